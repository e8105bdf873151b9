/*
 * Reads and changes the horse rows of an order (vbauftragpferd) or of a cash sale (vbkassepferd),
 * chosen by TPferdSatz. The loaders return TPferdZeile lists in two orders: one by date that keeps
 * the horseless link, and one by horse name that drops it. A change first checks that an order is
 * not locked, then runs in a transaction. After the change it rewrites the remark of every
 * appointment of the order from auftragsBemerkung, so the appointments list the horses that
 * remain. Deleting an order's horse row also removes the lines on that row and saves the order's
 * sums anew.
 */
#include "auftragPferdU.h"

#include "auftragSummenU.h"
#include "auftragU.h"
#include "besitzerU.h"
#include "planerLinkU.h"
#include "uDB.h"
#include "uDatensatz.h"
#include "uFehler.h"
#include "uPferdLink.h"
#include "uTranslate.h"

#include <QStringList>

namespace {

// The column that ties a horse row to its order or to its cash sale.
QString spalte(TPferdSatz satz)
{
    return satz == TPferdSatz::Auftrag ? QStringLiteral("nauftragindex") : QStringLiteral("nkasseindex");
}

void pruefeOffen(TDBase& db, TPferdSatz satz, qint64 satzId)
{
    // Only orders can be locked; cash sales always pass.
    if (satz == TPferdSatz::Auftrag && istAuftragGesperrt(db, satzId))
        throw EFehler(_("Der Vorgang ist abgerechnet oder gebucht und kann nicht mehr geändert werden."));
}

// The order's appointments name the horses the order has now.
void erneuereTerminBemerkung(TDBase& db, qint64 auftragId)
{
    const QString bemerkung = auftragsBemerkung(db, auftragId);
    const auto termine = db.oeffneAbfrage(QStringLiteral("SELECT id FROM termine WHERE nvorgang = ?1"), {auftragId});
    // Every appointment of the order gets the same remark; a failed update throws, and the
    // caller's transaction is not confirmed.
    for (; !termine->istEnde(); termine->naechster())
        if (!aendereDatensatz(db, QStringLiteral("termine"), QStringLiteral("id"), termine->feldAlsInt64("id"),
                              TDatensatz().setze(QStringLiteral("bemerkung"), bemerkung)))
            throw EFehler(db.letzterFehler());
}

}  // namespace

QList<TPferdZeile> ladeAuftragsPferdSeiten(TDBase& db, qint64 auftragId)
{
    QList<TPferdZeile> seiten;
    // The LEFT JOIN keeps rows whose horse is 0 or no longer exists, such as the horseless link
    // erstelleAuftrag makes; rows are sorted by date, then by nid.
    for (auto t = db.oeffneAbfrage(
             QStringLiteral("SELECT DISTINCT nid, npferdindex, vbauftragpferd.termin AS termin, pferd.name AS pfd_name "
                            "FROM vbauftragpferd LEFT JOIN pferd ON npferdindex = pferd.id "
                            "WHERE nauftragindex = ?1 ORDER BY vbauftragpferd.termin, nid"),
             {auftragId});
         !t->istEnde(); t->naechster())
        seiten.append({t->feldAlsInt64("nid"), int(t->feldAlsInt64("npferdindex")), t->feldAlsText("pfd_name"),
                       t->feldAlsFloat("termin")});
    return seiten;
}

QString pferdZeilenTabelle(TPferdSatz satz)
{
    return satz == TPferdSatz::Auftrag ? QStringLiteral("vbauftragpferd") : QStringLiteral("vbkassepferd");
}

double terminDerPferdZeile(TDBase& db, TPferdSatz satz, qint64 nid)
{
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT termin FROM ") + pferdZeilenTabelle(satz) + QStringLiteral(" WHERE nid = ?1"), {nid});
    // Gives 0 when no such row exists.
    return t->istEnde() ? 0 : t->feldAlsFloat("termin");
}

QList<TPferdZeile> holePferdZeilen(TDBase& db, TPferdSatz satz, qint64 satzId)
{
    // The join with pferd leaves out the horseless link and rows of deleted horses; rows are
    // sorted by name under the DEUTSCH collation, with nid breaking ties.
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT DISTINCT %1.nid, %1.npferdindex, %1.termin, pferd.name FROM %1, pferd "
                       "WHERE (%2 = ?1) AND (pferd.id = %1.npferdindex) ORDER BY pferd.name COLLATE DEUTSCH, %1.nid")
            .arg(pferdZeilenTabelle(satz), spalte(satz)),
        {satzId});
    QList<TPferdZeile> zeilen;
    for (; !t->istEnde(); t->naechster())
        zeilen << TPferdZeile{t->feldAlsInt64("nid"), t->feldAlsInt("npferdindex"), t->feldAlsText("name"),
                              t->feldAlsFloat("termin")};
    return zeilen;
}

qint64 kundeDesSatzes(TDBase& db, TPferdSatz satz, qint64 satzId)
{
    const auto t = db.oeffneAbfrage(satz == TPferdSatz::Auftrag
                                        ? QStringLiteral("SELECT besitzerindex FROM auftrag WHERE id = ?1")
                                        : QStringLiteral("SELECT besitzerindex FROM kasse WHERE id = ?1"),
                                    {satzId});
    // Gives 0 when the record does not exist.
    return t->istEnde() ? 0 : t->feldAlsInt64("besitzerindex");
}

void loeschePferdZeile(TDBase& db, TPferdSatz satz, qint64 satzId, qint64 nid)
{
    // The lock check runs before the transaction opens, so a locked order throws with nothing
    // begun.
    pruefeOffen(db, satz, satzId);
    TTransaktion transaktion(db);
    // Journaled, so that the other computers delete the same rows.
    if (satz == TPferdSatz::Auftrag) {
        // The order's lines on this horse link are deleted first, and the sums are saved without
        // them before the link itself goes.
        db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag WHERE auftragindex = %1 AND nvbauftragindex = %2")
                            .arg(QString::number(satzId), QString::number(nid)));
        speichereAuftragsSummen(db, satzId);
    }
    db.fuehreSqlAus(QStringLiteral("DELETE FROM %1 WHERE nid = %2").arg(pferdZeilenTabelle(satz), QString::number(nid)));
    // The deletion stands at once, "Abbrechen" too: so does the remark.
    if (satz == TPferdSatz::Auftrag)
        erneuereTerminBemerkung(db, satzId);
    transaktion.bestaetige();
}

void speichereNeuePferdZeilen(TDBase& db, TPferdSatz satz, qint64 satzId, const QList<int>& pferde, double tag)
{
    // An empty list returns before the lock check, so it never throws.
    if (pferde.isEmpty())
        return;
    pruefeOffen(db, satz, satzId);
    TTransaktion transaktion(db);
    // Every horse gets a row on the same day; a failed insert (nid 0) throws the database's error,
    // and the transaction is not confirmed.
    for (int pferd : pferde)
        if (fuegeDatensatzEin(db, pferdZeilenTabelle(satz), QStringLiteral("nid"),
                              TDatensatz()
                                  .setze(spalte(satz), satzId)
                                  .setze(QStringLiteral("npferdindex"), pferd)
                                  .setze(QStringLiteral("nhufprotokoll"), 0)
                                  .setze(QStringLiteral("termin"), tag))
            == 0)
            throw EFehler(db.letzterFehler());
    if (satz == TPferdSatz::Auftrag)
        erneuereTerminBemerkung(db, satzId);
    transaktion.bestaetige();
}

QString auftragsBemerkung(TDBase& db, qint64 auftragId)
{
    const qint64 kunde = holeAuftragsKunde(db, auftragId);
    QStringList pferde;
    // Horses without a name are left out of the list.
    for (const TPferdZeile& z : holePferdZeilen(db, TPferdSatz::Auftrag, auftragId))
        if (!z.name.isEmpty())
            pferde << pferdLink(z.pferd, z.name);
    // The customer's name is HTML-escaped because the remark is HTML that holds planner and horse
    // links.
    return _("Kunde") + QStringLiteral(" => ")
           + planerLink({TPlanerLink::Kunde, int(kunde)}, holeBesitzerName(db, int(kunde), 2).toHtmlEscaped())
           + QStringLiteral("<br>") + _("Pferd(e)") + QStringLiteral(" => ") + pferde.join(QStringLiteral(", "));
}
