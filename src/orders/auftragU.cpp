/*
 * Reads and writes single facts of an order and its horse links by id, each through one
 * parameterised query. A lookup that finds no row falls back to 0, false or an empty default
 * rather than failing, except istAuftragGesperrt, which treats a missing order as locked.
 * erstePferdVerbindung calls fuegePferdZuAuftrag when an order has no link, so reading the first
 * link through it leaves the order with at least one.
 */
#include "auftragU.h"

#include "preisU.h"
#include "uDB.h"
#include "uDatensatz.h"

void aendereZeile(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id, const TDatensatz& zeile)
{
    // A false return becomes an exception carrying the engine's last message, so callers need no
    // result check.
    if (!aendereDatensatz(db, tabelle, idSpalte, id, zeile))
        throw EFehler(db.letzterFehler());
}

qint64 fuegePferdZuAuftrag(TDBase& db, qint64 auftragId, double datum)
{
    // Horse index and hoof protocol start at 0; the new row's nid is whatever fuegeDatensatzEin
    // returns.
    return fuegeDatensatzEin(db, QStringLiteral("vbauftragpferd"), QStringLiteral("nid"),
                             TDatensatz()
                                 .setze(QStringLiteral("nauftragindex"), auftragId)
                                 .setze(QStringLiteral("npferdindex"), 0)
                                 .setze(QStringLiteral("nhufprotokoll"), 0)
                                 .setze(QStringLiteral("termin"), datum));
}

double pferdTermin(TDBase& db, qint64 verbindung)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT termin FROM vbauftragpferd WHERE nid = ?1"), {verbindung});
    return t->istEnde() ? 0 : t->feldAlsFloat("termin");
}

qint64 erstePferdVerbindung(TDBase& db, qint64 auftragId)
{
    // ORDER BY nid LIMIT 1 picks the oldest link, so repeated calls on the same order return the
    // same one.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT nid FROM vbauftragpferd WHERE nauftragindex = ?1 ORDER BY nid LIMIT 1"), {auftragId});
    if (!t->istEnde())
        return t->feldAlsInt64("nid");
    // With no link yet, one is created on the order's own date, so the caller gets a link id
    // either way.
    const auto auftrag = db.oeffneAbfrage(QStringLiteral("SELECT termin FROM auftrag WHERE id = ?1"), {auftragId});
    return fuegePferdZuAuftrag(db, auftragId, auftrag->feldAlsFloat("termin"));
}

bool istAuftragImPapierkorb(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT papierkorb FROM auftrag WHERE id = ?1"), {auftragId});
    // Only a papierkorb value of exactly 1 counts as deleted; other non-zero values do not.
    return !t->istEnde() && t->feldAlsInt("papierkorb") == 1;
}

qint64 holeAuftragsKunde(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?1"), {auftragId});
    return t->istEnde() ? 0 : t->feldAlsInt64("besitzerindex");
}

bool hatFesteMwSt(TDBase& db, qint64 auftragId)
{
    return festerMwStSatz(db, auftragId) != 0.0;
}

double festerMwStSatz(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT mwst FROM auftrag WHERE id = ?1"), {auftragId});
    return t->istEnde() ? 0.0 : t->feldAlsFloat("mwst");
}

int holeArbeitsdauer(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT SUM(anzahl * dauer) AS dauer_sum FROM verbindauftrag WHERE auftragindex = ?1"), {auftragId});
    // The summed minutes are rounded to a whole number, for example 3 × 12.5 = 37.5 becomes 38.
    return t->istEnde() ? 0 : qRound(t->feldAlsFloat("dauer_sum"));
}

bool istAuftragGesperrt(TDBase& db, qint64 auftragId)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT abgerechnet, nfibu FROM auftrag WHERE id = ?1"), {auftragId});
    // Either flag being non-zero locks the order, and a missing order also returns true, so
    // callers refuse changes to it.
    return t->istEnde() || t->feldAlsInt("abgerechnet") != 0 || t->feldAlsInt("nfibu") != 0;
}

TKundenVorgaben holeKundenVorgaben(TDBase& db, qint64 besitzerId)
{
    TKundenVorgaben v;
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT preisstufe, zahlungsweise, mitarbeiterid FROM besitzer WHERE id = ?1"), {besitzerId});
    if (!t->istEnde()) {
        // Capped as every reader of a price level caps it (7 prices at 5).
        v.preisstufe = gueltigePreisstufe(t->feldAlsInt("preisstufe"));
        v.zahlungsweise = t->feldAlsInt("zahlungsweise");
        v.mitarbeiter = t->feldAlsInt("mitarbeiterid");
    }
    return v;
}
