/*
 * Records a move into the recycle bin as one new papierkorb row. The row holds the caption, the
 * kind word, the current day number and the record's id.
 */
#include "uPapierkorbEintrag.h"

#include "uDB.h"
#include "uDatensatz.h"
#include "uFormat.h"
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
