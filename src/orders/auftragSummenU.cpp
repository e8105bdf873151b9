/*
 * Computes an order's totals from its lines in whole cents, and stores or checks the amounts kept
 * on the order row. holePosten reads the lines and summenRahmen builds the frame from the order
 * row and the global settings. berechneSummen turns both into totals without touching the
 * database, and speichereAuftragsSummen writes the net, gross and working time through
 * schreibeBetraege. The maintenance pair reads every line in a single query and compares each
 * order's result with its stored columns; korrigiereAuftragsBetraege then rewrites the open orders
 * among the differences.
 */
#include "auftragSummenU.h"

#include "auftragU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uGlobal.h"

#include <QHash>
#include <cmath>

namespace {

// Rates compare after rounding away the noise of REAL columns.
qint64 satzSchluessel(double satz)
{
    // Scales to ten-thousandths of a percent and rounds, so 19.0 and 18.9999999 both give 190000
    // and share one rate entry; only rates that differ by at least about 0.00005 stay apart.
    return qRound64(satz * 10000.0);
}

const QString kPostenSql =
    QStringLiteral("SELECT auftragindex, anzahl, preis, mwst, dauer FROM verbindauftrag WHERE auftragindex = ?1");

void schreibeBetraege(TDBase& db, qint64 auftragId, double netto, double brutto, int dauer)
{
    aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), auftragId,
                 TDatensatz()
                     .setze(QStringLiteral("rechbetrag"), netto)
                     .setze(QStringLiteral("rechbetrag2"), brutto)
                     .setze(QStringLiteral("arbeitsdauer"), dauer));
}

// Maps columns by name onto TPosten, so both holePosten and pruefeAuftragsBetraege must select
// anzahl, preis, mwst and dauer.
TPosten postenAus(const TDBTable& t)
{
    return {t.feldAlsFloat("anzahl"), t.feldAlsFloat("preis"), t.feldAlsFloat("mwst"), t.feldAlsFloat("dauer")};
}

}  // namespace

// A positive stored payment on a counter-record becomes negative (50 reads as -50), while a
// negative one stays as it is. Under net accounting with a header rate, the stored net is grossed
// up: 100 at 19 % reads as 119.
TCent bezahltAusGespeichert(double davonBezahlt, bool storno, double festerSatz, int abrechnungstyp)
{
    double bezahlt = storno && davonBezahlt > 0 ? -davonBezahlt : davonBezahlt;
    if (festerSatz != 0.0 && abrechnungstyp == 0)
        bezahlt *= 1.0 + festerSatz / 100.0;
    return inCent(bezahlt);
}

TAuftragsSummen berechneSummen(const std::vector<TPosten>& posten, const TSummenRahmen& rahmen)
{
    TAuftragsSummen s;
    s.vorhanden = true;
    s.storno = rahmen.storno;
    s.festeMwSt = rahmen.festerSatz != 0.0;
    s.festerSatz = rahmen.festerSatz;
    s.waehrung = rahmen.waehrung;
    const bool brutto = rahmen.abrechnungstyp == 1;

    // Line amounts per rate (net or gross as stored), and the VAT of each
    // line where the lines print gross.
    const bool mwstJeZeile = rahmen.bruttoZeilen && !brutto;
    struct TSatzSumme {
        double satz;
        TCent summe;
        TCent zeilenMwSt;
    };
    std::vector<TSatzSumme> jeSatz;
    double dauer = 0;
    for (const TPosten& p : posten) {
        // A non-zero header rate replaces every line's own rate, so all lines fall into one entry.
        const double satz = s.festeMwSt ? rahmen.festerSatz : p.mwst;
        const TCent betrag = zeilenBetrag(p.anzahl, p.preis);
        const TCent zeilenMwSt = mwstJeZeile ? prozentVon(betrag, satz) : 0;
        // A linear search keeps the entries in the order each rate first appears, which is the
        // order of s.mwst.
        auto it = std::find_if(jeSatz.begin(), jeSatz.end(),
                               [&](const TSatzSumme& e) { return satzSchluessel(e.satz) == satzSchluessel(satz); });
        if (it == jeSatz.end()) {
            jeSatz.push_back({satz, betrag, zeilenMwSt});
        } else {
            it->summe += betrag;
            it->zeilenMwSt += zeilenMwSt;
        }
        s.positionen += betrag;
        // Working time is summed unrounded and rounded once at the end: 3 units of 12.5 minutes
        // give 37.5, which becomes 38.
        dauer += p.anzahl * p.dauer;
    }
    for (const TSatzSumme& e : jeSatz) {
        TMwStAnteil anteil;
        anteil.satz = e.satz;
        if (brutto) {
            // Gross sums hold the VAT inside them. The /100 turns cents into units before inCent:
            // 11900 cents at 19 % gives 19.00, so the VAT is 1900 cents and the net is 10000.
            anteil.mwst = inCent(double(e.summe) * e.satz / (100.0 + e.satz) / 100.0);
            anteil.netto = e.summe - anteil.mwst;
        } else {
            anteil.netto = e.summe;
            // With mwstJeZeile the rate's VAT is the sum of the per-line rounded amounts, not one
            // rounding of the rate's sum, so the two can differ by cents.
            anteil.mwst = mwstJeZeile ? e.zeilenMwSt : prozentVon(e.summe, e.satz);
        }
        s.netto += anteil.netto;
        s.mwstSumme += anteil.mwst;
        s.mwst.push_back(anteil);
    }
    s.bruttoVorSkonto = s.netto + s.mwstSumme;
    s.rechnungsbetrag = rundeKassenbetrag(s.bruttoVorSkonto, rahmen.rundungsModus);
    s.skonto = inCent(rahmen.skonto);
    s.brutto = rundeKassenbetrag(s.rechnungsbetrag - s.skonto, rahmen.rundungsModus);
    // rundung collects both cash roundings, the one of the invoice amount and the one after the
    // discount, as a single amount.
    s.rundung = s.brutto - (s.bruttoVorSkonto - s.skonto);
    s.bezahlt = bezahltAusGespeichert(rahmen.davonBezahlt, rahmen.storno, rahmen.festerSatz, rahmen.abrechnungstyp);
    s.arbeitsdauer = int(std::llround(dauer));

    // bezahlt is left out of the negation because bezahltAusGespeichert already signs it for a
    // counter-record.
    if (s.storno) {
        // Cash rounding of a negated amount is the negated rounding, so
        // negating the results equals computing with negated lines.
        for (TCent* betrag : {&s.positionen, &s.netto, &s.mwstSumme, &s.bruttoVorSkonto, &s.rechnungsbetrag,
                              &s.skonto, &s.rundung, &s.brutto})
            *betrag = -*betrag;
        for (TMwStAnteil& anteil : s.mwst) {
            anteil.netto = -anteil.netto;
            anteil.mwst = -anteil.mwst;
        }
    }
    return s;
}

TCent bruttoNachSkonto(const TAuftragsSummen& summen, double skonto)
{
    const TCent abzug = inCent(skonto);
    // For a counter-record rechnungsbetrag is already negative, so the discount is added back:
    // -10000 with a discount of 2.00 gives -9800 before rounding.
    return rundeKassenbetrag(summen.rechnungsbetrag - (summen.storno ? -abzug : abzug));
}

std::vector<TMwStAnteil> mwstDerZahlung(const TAuftragsSummen& summen, TCent bezahlt)
{
    // For a negative gross (a counter-record), a payment below it counts as over. Example: brutto
    // 9800, skonto 200, bezahlt 9800 gives 9800 taxable against 10000; a rate VAT of 1900 becomes
    // 19.00 × 0.98 = 18.62, which is 1862 cents.
    const bool ueber = summen.brutto >= 0 ? bezahlt > summen.brutto : bezahlt < summen.brutto;
    const TCent steuerbar = ueber ? summen.brutto : bezahlt;
    const TCent vorSkonto = summen.brutto + summen.skonto;
    std::vector<TMwStAnteil> anteile;
    for (const TMwStAnteil& s : summen.mwst) {
        // A zero base before the discount yields zero VAT per rate instead of dividing by zero;
        // netto is always 0 in the result.
        const TCent mwst = vorSkonto != 0 ? inCent(ausCent(s.mwst) * double(steuerbar) / double(vorSkonto)) : 0;
        anteile.push_back({.satz = s.satz, .netto = 0, .mwst = mwst});
    }
    return anteile;
}

TCent mwstSumme(const std::vector<TMwStAnteil>& jeSatz)
{
    TCent summe = 0;
    for (const TMwStAnteil& anteil : jeSatz) summe += anteil.mwst;
    return summe;
}

TSummenRahmen summenRahmen(const TDBTable& auftrag)
{
    TSummenRahmen r;
    r.abrechnungstyp = nabrechnungstyp;
    r.bruttoZeilen = RechpostenBrutto;
    r.rundungsModus = NachkommaRunden;
    r.festerSatz = auftrag.feldAlsFloat("mwst");
    // The storno flag is derived from the order type -99 alone.
    r.storno = auftrag.feldAlsInt("auftragstyp") == -99;
    r.skonto = auftrag.feldAlsFloat("skonto");
    r.davonBezahlt = auftrag.feldAlsFloat("davonbezahlt");
    r.waehrung = auftrag.feldAlsInt("waehrung");
    return r;
}

std::vector<TPosten> holePosten(TDBase& db, qint64 auftragId)
{
    std::vector<TPosten> posten;
    for (auto t = db.oeffneAbfrage(kPostenSql, {auftragId}); !t->istEnde(); t->naechster())
        posten.push_back(postenAus(*t));
    return posten;
}

TAuftragsSummen berechneAuftragsSummen(TDBase& db, qint64 auftragId)
{
    const auto auftrag = db.oeffneAbfrage(
        QStringLiteral("SELECT id, mwst, auftragstyp, skonto, davonbezahlt, waehrung FROM auftrag WHERE id = ?1"),
        {auftragId});
    // A missing order gives default totals with vorhanden false.
    if (auftrag->istEnde())
        return {};
    return berechneAuftragsSummen(db, *auftrag);
}

TAuftragsSummen berechneAuftragsSummen(TDBase& db, const TDBTable& auftrag)
{
    return berechneSummen(holePosten(db, auftrag.feldAlsInt64("id")), summenRahmen(auftrag));
}

bool speichereAuftragsSummen(TDBase& db, qint64 auftragId, bool trotzSperre)
{
    const auto auftrag = db.oeffneAbfrage(
        QStringLiteral("SELECT id, mwst, auftragstyp, skonto, davonbezahlt, waehrung, abgerechnet, nfibu "
                       "FROM auftrag WHERE id = ?1"),
        {auftragId});
    if (auftrag->istEnde())
        return false;
    // A billed or posted order is left untouched and reported as not written; the overload at 618
    // checks nothing, so its callers must check the lock first.
    if (!trotzSperre && (auftrag->feldAlsInt("abgerechnet") != 0 || auftrag->feldAlsInt("nfibu") != 0))
        return false;
    speichereAuftragsSummen(db, auftragId, summenRahmen(*auftrag));
    return true;
}

void speichereAuftragsSummen(TDBase& db, qint64 auftragId, const TSummenRahmen& rahmen)
{
    const TAuftragsSummen s = berechneSummen(holePosten(db, auftragId), rahmen);
    schreibeBetraege(db, auftragId, ausCent(s.netto), ausCent(s.brutto), s.arbeitsdauer);
}

std::vector<TBetragsAbweichung> pruefeAuftragsBetraege(TDBase& db)
{
    QHash<qint64, std::vector<TPosten>> postenJeAuftrag;
    // Lines are grouped by order id in memory; an order with no lines gets an empty list from
    // value() and computes as zero.
    for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT auftragindex, anzahl, preis, mwst, dauer FROM verbindauftrag"));
         !t->istEnde(); t->naechster())
        postenJeAuftrag[t->feldAlsInt64("auftragindex")].push_back(postenAus(*t));

    std::vector<TBetragsAbweichung> abweichungen;
    const auto auftraege = db.oeffneAbfrage(
        QStringLiteral("SELECT id, termin, mwst, auftragstyp, skonto, davonbezahlt, waehrung, rechbetrag, "
                       "arbeitsdauer, abgerechnet, nfibu FROM auftrag ORDER BY id"));
    for (; !auftraege->istEnde(); auftraege->naechster()) {
        const qint64 id = auftraege->feldAlsInt64("id");
        const TAuftragsSummen s = berechneSummen(postenJeAuftrag.value(id), summenRahmen(*auftraege));
        TBetragsAbweichung a;
        a.id = id;
        a.termin = auftraege->feldAlsFloat("termin");
        a.nettoGespeichert = auftraege->feldAlsFloat("rechbetrag");
        a.dauerGespeichert = auftraege->feldAlsInt("arbeitsdauer");
        a.nettoBerechnet = ausCent(s.netto);
        a.dauerBerechnet = s.arbeitsdauer;
        a.gesperrt = auftraege->feldAlsInt("abgerechnet") != 0 || auftraege->feldAlsInt("nfibu") != 0;
        // The net may differ by up to 0.05 in currency units before it counts, while the working
        // time must match exactly.
        if (std::abs(a.nettoGespeichert - a.nettoBerechnet) > 0.05 || a.dauerGespeichert != a.dauerBerechnet)
            abweichungen.push_back(a);
    }
    return abweichungen;
}

int korrigiereAuftragsBetraege(TDBase& db, const std::vector<TBetragsAbweichung>& abweichungen)
{
    // All rewrites share one transaction. Locked orders are skipped, only rechbetrag and
    // arbeitsdauer are written (rechbetrag2 stays), and the count excludes the skipped ones.
    TTransaktion transaktion(db);
    int anzahl = 0;
    for (const TBetragsAbweichung& a : abweichungen) {
        if (a.gesperrt)
            continue;
        aendereZeile(db, QStringLiteral("auftrag"), QStringLiteral("id"), a.id,
                     TDatensatz()
                         .setze(QStringLiteral("rechbetrag"), a.nettoBerechnet)
                         .setze(QStringLiteral("arbeitsdauer"), a.dauerBerechnet));
        ++anzahl;
    }
    transaktion.bestaetige();
    return anzahl;
}
