#include "uPapierkorbEintrag.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
#include "uNeueZeile.h"
#include "uUhr.h"

void legeInPapierkorb(const QString& name, const QString& tabelle, int id)
{
    fuegeDatensatzEin(*DBase, QStringLiteral("papierkorb"), QStringLiteral("id"),
                      TDatensatz()
                          .setze(QStringLiteral("name"), name)
                          .setze(QStringLiteral("tabelle"), tabelle)
                          .setze(QStringLiteral("loeschdatum"), tagesnummerAusDatumZeit(jetzt()))
                          .setze(QStringLiteral("index"), id));
}

void verschiebeDatensatzInPapierkorb(const QString& tabelle, int id, const QString& name, const QString& eintrag)
{
    TTransaktion transaktion(*DBase);
    schreibeAenderung(*DBase, tabelle, QStringLiteral("id"), id, TDatensatz().setze(QStringLiteral("papierkorb"), 1));
    legeInPapierkorb(name, eintrag, id);
    transaktion.bestaetige();
}
