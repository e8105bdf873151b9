/*
 * Loads, checks and stores the currency and VAT page, and serves the payment-kind list.
 * ladeWaehrung turns the program-wide values into field texts; pruefeWaehrung reads every field
 * back and returns the first refusal; speichereWaehrung runs that check before anything is
 * written, then passes the settings columns built by waehrungsSpalten through
 * nurGeaendertSeitGezeigt to speichereSettings. ladeZahlungsarten reads the kinds with their
 * condition's text, then counts each kind's orders in a second pass.
 */
#include "waehrungU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uSettings.h"
#include "uSkontoZeile.h"
#include "uTranslate.h"

namespace {

QString faktorText(double faktor)
{
    // A factor of 0 shows as an empty field, which storing reads as 1 again.
    return faktor == 0.0 ? QString() : zahlZuText(faktor);
}

QString datumText(double datum)
{
    return datum == 0.0 ? QString() : datumZuText(datum);
}

// The page's columns of settings as OK stores the fields.
TDatensatz waehrungsSpalten(const TWaehrungEingabe& e)
{
    // Any other choice, such as -1, writes the program-wide Hauptwaehrung, so that column keeps
    // the value it holds now.
    const bool hauptwaehrungGewaehlt = e.hauptwaehrung == 0 || e.hauptwaehrung == 1;
    return TDatensatz()
        .setze(QStringLiteral("Basiswaehrung"), e.basiswaehrung.trimmed())
        .setze(QStringLiteral("Hauptwaehrung"), hauptwaehrungGewaehlt ? e.hauptwaehrung : int(Hauptwaehrung))
        .setze(QStringLiteral("Eurofaktor1"), eingabeZuZahl(e.euro1, 1))
        .setze(QStringLiteral("Eurofaktor1seit"), tagAusEingabe(e.euro1Seit))
        .setze(QStringLiteral("Eurofaktor2"), eingabeZuZahl(e.euro2, 1))
        .setze(QStringLiteral("Eurofaktor2seit"), tagAusEingabe(e.euro2Seit))
        .setze(QStringLiteral("MwSt"), eingabeZuZahl(e.mwst, 0))
        .setze(QStringLiteral("mwst2"), eingabeZuZahl(e.mwst2, 0));
}

}  // namespace

TWaehrungEingabe ladeWaehrung()
{
    TWaehrungEingabe e;
    e.mwst = zahlZuText(MwSt);
    e.mwst2 = zahlZuText(MwSt2);
    e.basiswaehrung = Basiswaehrung;
    // Any non-zero stored value shows as 1, so the page only ever sees 0 or 1.
    e.hauptwaehrung = Hauptwaehrung != 0 ? 1 : 0;
    e.euro1 = faktorText(Eurofaktor1);
    e.euro1Seit = datumText(Eurofaktor1seit);
    e.euro2 = faktorText(Eurofaktor2);
    e.euro2Seit = datumText(Eurofaktor2seit);
    return e;
}

std::optional<QString> pruefeWaehrung(const TWaehrungEingabe& e)
{
    try {
        for (const QString* satz : {&e.mwst, &e.mwst2}) {
            const double wert = eingabeZuZahl(*satz, 0);
            // 0 passes and 100 is refused: "19" is fine, "100" is not. An empty rate reads as 0.
            if (wert < 0 || wert >= 100) return _("Der Mehrwertsteuersatz muss zwischen 0 und 100 % liegen.");
        }
        // An empty factor reads as 1 and passes; "0" or "-2" is refused.
        for (const QString* faktor : {&e.euro1, &e.euro2})
            if (eingabeZuZahl(*faktor, 1) <= 0)
                return _("Der Eurofaktor muss größer als 0 sein: mit ihm werden die Preise der anderen Währung umgerechnet.");
        // The dates are read only so that one that does not read lands in the catch; their values
        // are not kept here.
        tagAusEingabe(e.euro1Seit);
        tagAusEingabe(e.euro2Seit);
    } catch (const EFehler& fehler) {
        return fehler.meldung();
    }
    return std::nullopt;
}

void speichereWaehrung(TDBase& db, const TWaehrungEingabe& e, const std::optional<TWaehrungEingabe>& gezeigt)
{
    if (const auto meldung = pruefeWaehrung(e)) throw EFehler(*meldung);
    // waehrungsSpalten is passed a second time so that the shown fields are turned into columns
    // the same way for the comparison.
    speichereSettings(db, nurGeaendertSeitGezeigt(gezeigt, waehrungsSpalten(e), waehrungsSpalten));
}

bool istInListe(const QString& id, const QString& liste)
{
    // Both sides are trimmed: id "3" is found in "1, 3,7".
    const QStringList eintraege = liste.split(QLatin1Char(','));
    for (const QString& eintrag : eintraege)
        if (eintrag.trimmed() == id.trimmed()) return true;
    return false;
}

int zaehleZahlungsartVerwendung(TDBase& db, int id)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anz FROM auftrag WHERE bezahltwie = ?1"), {id});
    // No row counts as 0.
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

QString zahlungsKonditionText(const QString& name, int tage, double betrag, double prozent, const QString& rechtext)
{
    // A condition with a name shows the name; otherwise the text comes from the days, amount,
    // percentage and invoice text.
    if (!name.isEmpty()) return name;
    return skontoZeile(tage, betrag, prozent, rechtext);
}

QList<TZahlungsartZeile> ladeZahlungsarten(TDBase& db)
{
    QList<TZahlungsartZeile> zeilen;
    // The LEFT JOIN keeps kinds that have no matching condition.
    const auto t = db.oeffneAbfrage(QStringLiteral(
        "SELECT DISTINCT zzahlungsart.nid, zzahlungsart.text, zskonto.text AS zText, tage, betrag, prozent, rechtext "
        "FROM zzahlungsart LEFT JOIN zskonto ON zzahlungsart.nskonto = zskonto.nid WHERE (zzahlungsart.nid <> 0)"));
    for (; !t->istEnde(); t->naechster()) {
        TZahlungsartZeile z;
        z.id = t->feldAlsInt("nid");
        z.text = t->feldAlsText("text");
        z.kondition = zahlungsKonditionText(t->feldAlsText("zText"), t->feldAlsInt("tage"), t->feldAlsFloat("betrag"),
                                            t->feldAlsFloat("prozent"), t->feldAlsText("rechtext"));
        zeilen << z;
    }
    // The counting runs after the reading loop, with one COUNT query per kind.
    for (TZahlungsartZeile& z : zeilen) z.anzahl = zaehleZahlungsartVerwendung(db, z.id);
    return zeilen;
}

void speichereZahlungsartKasse(const QString& wert)
{
    // The program-wide value is set first, then written to section Vorgang of the main ini.
    ZahlungsartKasse = wert;
    TIniDatei ini(sIniDatei);
    ini.schreibeText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"), wert);
    ini.speichere();
}
