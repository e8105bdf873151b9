/*
 * Builds the planner's header text from its view state: one caption per shown day and a title line
 * naming the calendar week with its first and last day. The title is built for every view;
 * captions exist only for the day view (0) and the week view (1).
 */
#include "terminU.h"

#include "uDatum.h"
#include "uFormat.h"
#include "uTerminListe.h"
#include "uTranslate.h"

namespace {

// "   Mo, 03.03.2025" or "   Mo, 03.03."
QString spaltenTitel(double tag, const QString& datumText)
{
    // wochentag yields 1 for Monday up to 7 for Sunday, which indexes aTagNamen from 0; only the
    // first two letters are shown, for example "   Mo, 03.03.".
    return QStringLiteral("   ") + aTagNamen[std::size_t(wochentag(tag) - 1)].left(2) + QStringLiteral(", ") +
           datumText;
}

} // namespace

TPlanerKopf setzePlanerKopf(const TPlanerZustand& zustand)
{
    const std::array<double, 7> wochenTage = zustand.wochenTage();
    TPlanerKopf kopf;
    // The day view shows the date with its year, the week view seven dates without it; any other
    // view gets no captions but still gets a title.
    if (zustand.ansicht == 0)
        kopf.spalten << spaltenTitel(zustand.datum, datumZuText(zustand.datum));
    else if (zustand.ansicht == 1)
        for (double tag : wochenTage)
            kopf.spalten << spaltenTitel(tag, datumOhneJahr(tag));
    const double montag = wochenTage.front();
    // The week number is padded to two digits, so week 7 reads "07", followed by twelve spaces
    // before the date range.
    kopf.titel = QLatin1Char(' ') + _("Kalenderwoche") + QStringLiteral("  ") +
                 QStringLiteral("%1").arg(kalenderwoche(montag), 2, 10, QLatin1Char('0')) + QString(12, QLatin1Char(' ')) +
                 datumZuText(montag) + QStringLiteral(" - ") + datumZuText(wochenTage.back());
    return kopf;
}
