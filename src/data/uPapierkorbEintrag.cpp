/*
 * Moves a record into the recycle bin. verschiebeDatensatzInPapierkorb sets the record's
 * papierkorb mark through schreibeAenderung and adds its row to table papierkorb through
 * legeInPapierkorb, both inside one TTransaktion.
 */
#include "uPapierkorbEintrag.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uUhr.h"

void legeInPapierkorb(TDBase& db, const QString& name, const QString& tabelle, int id)
{
    fuegeDatensatzEin(db, QStringLiteral("papierkorb"), QStringLiteral("id"),
                      TDatensatz()
                          .setze(QStringLiteral("name"), name)
                          .setze(QStringLiteral("tabelle"), tabelle)
                          .setze(QStringLiteral("loeschdatum"), tagesnummerAusDatumZeit(jetzt()))
                          .setze(QStringLiteral("index"), id));
}

void verschiebeDatensatzInPapierkorb(TDBase& db, const QString& tabelle, int id, const QString& name,
                                     const QString& eintrag)
{
    TTransaktion transaktion(db);
    schreibeAenderung(db, tabelle, QStringLiteral("id"), id, TDatensatz().setze(QStringLiteral("papierkorb"), 1));
    legeInPapierkorb(db, name, eintrag, id);
    // Reached only when both writes have succeeded; an exception from either leaves before the
    // commit.
    transaktion.bestaetige();
}
