/*
 * Converts payment conditions of the zskonto table between the stored row and the editor's input,
 * suggests their invoice wording and checks the input. A row holds signed values: betrag or
 * prozent positive for a discount, negative for a surcharge on credit, and tage -1 for a discount
 * on immediate payment. ladeSkontoEingabe splits these into kind, effect and magnitudes, and
 * skontoZeileAus puts them back together for speichereSkonto.
 */
#include "skontoU.h"

#include "geldU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <cmath>

namespace {

// Whole amounts drop the cents: 300 cents gives "3" and the currency text; other amounts go
// through betragZuText. Percentages show one decimal; any other kind gives an empty text, which
// makes skontoVorschlag return nothing.
QString wertText(const TSkontoEingabe& e)
{
    if (e.art == TWertArt::Festbetrag) {
        const TCent cent = inCent(e.betrag);
        const QString zahl = cent % 100 == 0 ? QString::number(cent / 100) : betragZuText(cent);
        return zahl + QLatin1Char(' ') + sWaehrungText;
    }
    if (e.art == TWertArt::Prozent) return formatiere(_("%.1f %%"), {e.prozent});
    return {};
}

}  // namespace

TSkontoEingabe ladeSkontoEingabe(TDBase& db, int id)
{
    TSkontoEingabe e;
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT * FROM zskonto WHERE nid = ?1"), {id});
    if (t->istEnde()) return e;
    e.bezeichnung = t->feldAlsText("text");
    const double betrag = t->feldAlsFloat("betrag");
    const double prozent = t->feldAlsFloat("prozent");
    // A non-zero amount decides the sign before the percentage; with both zero the effect keeps
    // its default.
    const double wert = betrag != 0 ? betrag : prozent;
    if (wert > 0) e.wirkung = TWirkung::Skonto;
    if (wert < 0) e.wirkung = TWirkung::Kredit;
    e.betrag = std::abs(betrag);
    e.prozent = std::abs(prozent);
    if (betrag != 0)
        e.art = TWertArt::Festbetrag;
    else if (prozent != 0)
        e.art = TWertArt::Prozent;
    else
        e.art = TWertArt::NurText;
    e.tage = t->feldAlsInt("tage");
    // Negative days mean immediate payment and override the effect read from the sign.
    if (e.tage < 0) e.wirkung = TWirkung::Sofort;
    e.rechtext = t->feldAlsText("rechtext");
    e.bemerkung = t->feldAlsText("rechbemerkung");
    return e;
}

QString skontoVorschlag(const TSkontoEingabe& e)
{
    const QString wert = wertText(e);
    if (wert.isEmpty()) return {};
    switch (e.wirkung) {
    case TWirkung::Sofort:
        return formatiere(_("%s Skonto"), {wert});
    case TWirkung::Skonto:
        return formatiere(_("%s Skonto bei Zahlung innerhalb von %d Tagen"), {wert, e.tage});
    case TWirkung::Kredit:
        return formatiere(_("auf Kredit, %s Aufschlag bei Zahlung > %d Tage"), {wert, e.tage});
    case TWirkung::Keine:
        break;
    }
    return {};
}

TSkontoFehler pruefeSkonto(const TSkontoEingabe& e)
{
    if (e.art == TWertArt::Keine) return TSkontoFehler::KeineArt;
    // Only a text-only condition may lack an effect.
    if (e.art != TWertArt::NurText && e.wirkung == TWirkung::Keine) return TSkontoFehler::KeineWirkung;
    return TSkontoFehler::Keiner;
}

TSkontoZeile skontoZeileAus(const TSkontoEingabe& e)
{
    TSkontoZeile z;
    // The reverse of loading: 2 % on credit after 30 days stores prozent -2 and tage 30, which
    // loads back as Kredit with 2 %.
    z.tage = e.wirkung == TWirkung::Sofort ? -1 : e.tage;
    const double vorzeichen = e.wirkung == TWirkung::Kredit ? -1.0 : 1.0;
    // The amount is rounded to whole cents before it takes its sign.
    if (e.art == TWertArt::Festbetrag) z.betrag = vorzeichen * ausCent(inCent(std::abs(e.betrag)));
    if (e.art == TWertArt::Prozent) z.prozent = vorzeichen * std::abs(e.prozent);
    return z;
}

namespace {

TDatensatz skontoDatensatz(const TSkontoEingabe& e)
{
    const TSkontoZeile z = skontoZeileAus(e);
    return TDatensatz()
        .setze(QStringLiteral("text"), e.bezeichnung)
        .setze(QStringLiteral("tage"), z.tage)
        .setze(QStringLiteral("betrag"), z.betrag)
        .setze(QStringLiteral("prozent"), z.prozent)
        .setze(QStringLiteral("rechtext"), e.rechtext)
        .setze(QStringLiteral("rechbemerkung"), e.bemerkung);
}

}  // namespace

int speichereSkonto(TDBase& db, int id, const TSkontoEingabe& e, const std::optional<TSkontoEingabe>& gezeigt)
{
    const TDatensatz zeile = skontoDatensatz(e);
    if (id == 0) return fuegeDatensatzEin(db, QStringLiteral("zskonto"), QStringLiteral("nid"), zeile);
    if (!aendereDatensatz(db, QStringLiteral("zskonto"), QStringLiteral("nid"), id,
                          nurGeaendertSeitGezeigt(gezeigt, zeile, skontoDatensatz)))
        throw EFehler(db.letzterFehler());
    return id;
}
