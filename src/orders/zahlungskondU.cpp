/*
 * Reads payment conditions from zskonto, either directly, through a payment kind of zzahlungsart,
 * or through an order's payment kind, and copies them into order rows. Billing first looks for the
 * condition the order window named (ladeAbrechnungsKond) and falls back to the payment kind's one;
 * kondAusAuftragsText reverses what was stored in the order. skontoAusBedingung turns the terms
 * into cents on an amount, and formatiereSkonto renders either the terms or the booked discount
 * for the order list.
 */
#include "zahlungskondU.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <cmath>

namespace {

// The condition's own columns in every mode, so "text" is always the
// condition's name and never the payment kind's.
const QString kKondSpalten =
    QStringLiteral("zskonto.text, zskonto.rechtext, zskonto.tage, zskonto.prozent, zskonto.betrag");

// The Kondition case and any value outside the enum both reach the query after the switch, which
// keys on the condition's own nid.
QString kondSql(TKondQuelle quelle)
{
    switch (quelle) {
    case TKondQuelle::Auftrag:
        return QStringLiteral("SELECT %1 FROM auftrag, zzahlungsart, zskonto WHERE auftrag.bezahltwie = zzahlungsart.nid "
                              "AND zzahlungsart.nskonto = zskonto.nid AND auftrag.id = ?1")
            .arg(kKondSpalten);
    case TKondQuelle::Zahlungsart:
        return QStringLiteral("SELECT %1 FROM zzahlungsart, zskonto WHERE zzahlungsart.nid = ?1 "
                              "AND zskonto.nid = zzahlungsart.nskonto")
            .arg(kKondSpalten);
    case TKondQuelle::Kondition:
        break;
    }
    return QStringLiteral("SELECT %1 FROM zskonto WHERE zskonto.nid = ?1").arg(kKondSpalten);
}

}  // namespace

// Without a row the default TZahlungskond is returned unchanged, so callers see tage 0 and an
// empty text rather than an error.
TZahlungskond ladeZahlungskond(TDBase& db, qint64 schluessel, TKondQuelle quelle)
{
    TZahlungskond kond;
    const auto t = db.oeffneAbfrage(kondSql(quelle), {schluessel});
    if (t->istEnde())
        return kond;
    kond.text = t->feldAlsText("text");
    kond.rechText = t->feldAlsText("rechtext");
    kond.tage = t->feldAlsInt("tage");
    kond.prozent = t->feldAlsFloat("prozent");
    // Only the fixed amount is rounded here; the percent is kept as stored.
    kond.betrag = rundeBetrag(t->feldAlsFloat("betrag"));
    return kond;
}

TZahlungskond ladeAbrechnungsKond(TDBase& db, qint64 auftragId)
{
    // The condition chosen by name wins: the lowest nid whose non-empty text equals
    // auftrag.zahlungsart, and nid 0 is never taken.
    const auto gewaehlt = db.oeffneAbfrage(
        QStringLiteral("SELECT zskonto.nid FROM auftrag, zskonto WHERE auftrag.id = ?1 AND zskonto.nid <> 0"
                       " AND zskonto.text <> '' AND zskonto.text = auftrag.zahlungsart ORDER BY zskonto.nid LIMIT 1"),
        {auftragId});
    if (!gewaehlt->istEnde())
        return ladeZahlungskond(db, gewaehlt->feldAlsInt64("nid"), TKondQuelle::Kondition);
    return ladeZahlungskond(db, auftragId, TKondQuelle::Auftrag);
}

qint64 kondAusAuftragsText(TDBase& db, const QString& zahlungsart)
{
    if (zahlungsart.isEmpty())
        return 0;
    // The ORDER BY puts a row whose name matches ahead of one whose invoice sentence matches, then
    // takes the lowest nid. Example: "30 Tage" is the rechtext of row 5 and the text of row 8, so
    // 8 is returned.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT nid FROM zskonto WHERE nid <> 0 AND (text = ?1 OR rechtext = ?1) "
                                                   "ORDER BY text = ?1 DESC, nid LIMIT 1"),
                                    {zahlungsart});
    return t->istEnde() ? 0 : t->feldAlsInt64("nid");
}

void setzeZahlungskond(TDatensatz& zeile, const TZahlungskond& kond)
{
    // The column zahlungsart receives the invoice sentence, not the name, which is why
    // kondAusAuftragsText also searches rechtext.
    zeile.setze(QStringLiteral("zahlungsart"), kond.rechText)
        .setze(QStringLiteral("skontotage"), kond.tage)
        .setze(QStringLiteral("skontoprozent"), kond.prozent)
        .setze(QStringLiteral("skontobetrag"), kond.betrag);
}

TCent skontoAusBedingung(TCent betrag, double festerBetrag, double prozent)
{
    // A fixed amount ignores the base amount entirely; otherwise the percent of 10000 cents at 2
    // gives 200.
    if (festerBetrag != 0.0)
        return inCent(festerBetrag);
    if (prozent != 0.0)
        return prozentVon(betrag, prozent);
    return 0;
}

TCent skontoAusBedingung(TCent betrag, const TZahlungskond& kond)
{
    return skontoAusBedingung(betrag, kond.betrag, kond.prozent);
}

QString formatiereSkonto(bool bedingungZeigen, const TDBTable& auftrag)
{
    // The terms are shown while unpaid (bezahlt 0) or when asked for; any other bezahlt value
    // shows the booked discount.
    if (bedingungZeigen || auftrag.feldAlsInt("bezahlt") == 0) {
        const double betrag = auftrag.feldAlsFloat("skontoBetrag");
        const double prozent = auftrag.feldAlsFloat("skontoProzent");
        // The fixed amount is preferred, so its sign alone decides the "K" prefix; with betrag -5
        // the column reads "K" followed by 5 and the currency text.
        const double wert = betrag != 0.0 ? betrag : prozent;
        if (wert == 0.0)
            return QStringLiteral("-");
        const QString einheit = betrag != 0.0 ? sWaehrungText : QStringLiteral("%");
        const QString zahl = zahlZuText(std::abs(wert)) + QLatin1Char(' ') + einheit;
        return wert < 0 ? QLatin1Char('K') + zahl : zahl;
    }
    TCent skonto = inCent(auftrag.feldAlsFloat("skonto"));
    // Only a positive value on a counter-record is flipped; a negative one is kept, so a booked
    // 3,20 there shows as a surcharge "K3,20".
    if (auftrag.feldAlsInt("auftragstyp") == -99 && skonto > 0)
        skonto = -skonto;
    if (skonto == 0)
        return QStringLiteral("-");
    return skonto < 0 ? QLatin1Char('K') + betragZuText(-skonto) : betragZuText(skonto);
}

QString leseZahlungsartText(TDBase& db, int nid)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT text FROM zzahlungsart WHERE nid = ?1"), {nid});
    return t->istEnde() ? QString() : t->feldAlsText("text");
}
