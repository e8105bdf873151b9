/*
 * Holds the date picker's state without a window: the constructor reads the start text or falls
 * back to the working date, and every move (waehleMonat, blaettereJahre) ends in zeige, which
 * keeps the date within the picker's years. The grid start and the week numbers follow from the
 * shown month, and bestaetige copies the shown date into the text handed back.
 */
#include "uKalenderAuswahl.h"

#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uUhr.h"

#include <algorithm>

TKalenderAuswahl::TKalenderAuswahl(const QString& startText)
    : m_datumText(startText)
{
    QDate start = arbeitsdatumOderHeute();
    if (!startText.isEmpty() && startText != QLatin1String("0")) {
        try {
            start = datumTextZuDatum(startText);
        } catch (const EConvertError&) {
            // no date: the working date is shown, without a message
        }
    }
    zeige(start);
}

void TKalenderAuswahl::zeige(const QDate& datum)
{
    const QDate erstes(kErstesJahr, 1, 1);
    const QDate letztes(kLetztesJahr, 12, 31);
    // An invalid date falls back to the working date instead of being clamped.
    m_datum = datum.isValid() ? std::clamp(datum, erstes, letztes) : arbeitsdatumOderHeute();
}

void TKalenderAuswahl::waehleMonat(int monat)
{
    monat = std::clamp(monat, 1, 12);
    // Example: 31 January 2010 and month 2 gives min(31, 28), so 28 February.
    const int tag = std::min<int>(m_datum.day(), tageImMonat(m_datum.year(), monat));
    zeige(QDate(m_datum.year(), monat, tag));
}

void TKalenderAuswahl::blaettereJahre(int jahre)
{
    const int jahr = std::clamp(m_datum.year() + jahre, kErstesJahr, kLetztesJahr);
    const int tag = std::min<int>(m_datum.day(), tageImMonat(jahr, m_datum.month()));
    zeige(QDate(jahr, m_datum.month(), tag));
}

QDate TKalenderAuswahl::ersterTagDerAnzeige() const
{
    const QDate erster(m_datum.year(), m_datum.month(), 1);
    const int vorTage = erster.dayOfWeek() - 1;
    // Example: a month beginning on a Wednesday gives dayOfWeek 3 and goes two days back to
    // Monday. A Monday start gives 0 and goes back a full week.
    return erster.addDays(vorTage == 0 ? -7 : -vorTage);
}

QList<int> TKalenderAuswahl::wochenNummern() const
{
    QList<int> wochen;
    const QDate erster = ersterTagDerAnzeige();
    // Each row starts on a Monday, seven days after the row above.
    for (int zeile = 0; zeile < 6; ++zeile)
        wochen.append(kalenderwoche(tagesnummerAusDatum(erster.addDays(7 * zeile))));
    return wochen;
}

QString TKalenderAuswahl::beschriftung() const
{
    return QStringLiteral("%1. %2 %3").arg(QString::number(tag()), aMonatsNamen[monat() - 1], QString::number(jahr()));
}

void TKalenderAuswahl::bestaetige()
{
    m_datumText = datumZuText(m_datum);
}
