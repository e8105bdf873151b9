/*
 * Returns the trimmed, lowercased column when the table has it, otherwise "name".
 */
#include "uSortierSpalte.h"

#include "uDB.h"

QString sortierSpalte(TDBase& db, const QString& tabelle, const QString& feld)
{
    const QString spalte = feld.trimmed().toLower();
    if (!spalte.isEmpty() && db.spalteVorhanden(tabelle, spalte))
        return spalte;
    return QStringLiteral("name");
}
