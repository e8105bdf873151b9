/*
 * Writes a horse's stable link into verbindstall and mirrors it on the pferd row, all inside one
 * TTransaktion whose bestaetige is reached only after every step has returned.
 */
#include "uStallZuordnung.h"

#include "uDB.h"
#include "uNeueZeile.h"

void speichereStallZuordnung(TDBase& db, int pferdId, int stallId)
{
    TTransaktion transaktion(db);
    const auto verbindung =
        db.oeffneAbfrage(QStringLiteral("SELECT id FROM verbindstall WHERE pferdindex = ? ORDER BY id"), {pferdId});
    // Stable 0 deletes all of the horse's link rows.
    if (stallId == 0) {
        if (!verbindung->istEnde())
            db.fuehreSqlAus(QStringLiteral("DELETE FROM verbindstall WHERE pferdindex = %1").arg(pferdId));
    } else if (verbindung->istEnde()) {
        fuegeDatensatzEin(db, QStringLiteral("verbindstall"), QStringLiteral("id"),
                          TDatensatz().setze(QStringLiteral("stallindex"), stallId).setze(QStringLiteral("pferdindex"), pferdId));
    } else {
        // Every existing row of the horse gets the new stable and none is added.
        for (; !verbindung->istEnde(); verbindung->naechster())
            schreibeAenderung(db, QStringLiteral("verbindstall"), QStringLiteral("id"),
                              verbindung->feldAlsInt64("id"), TDatensatz().setze(QStringLiteral("stallindex"), stallId));
    }
    // Stable 0, or an id without a stable row, finds no name, so pferd gets that id and an empty
    // stable name.
    const auto stall = db.oeffneAbfrage(QStringLiteral("SELECT name FROM stall WHERE id = ?"), {stallId});
    aendereFallsVorhanden(db, QStringLiteral("pferd"), QStringLiteral("id"), pferdId,
                          TDatensatz()
                              .setze(QStringLiteral("idStall"), stallId)
                              .setze(QStringLiteral("stall"), stall->istEnde() ? QString() : stall->feldAlsText("name")));
    transaktion.bestaetige();
}
