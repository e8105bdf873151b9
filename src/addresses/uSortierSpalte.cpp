#include "uSortierSpalte.h"

#include "uDB.h"

QString sortierSpalte(const QString& tabelle, const QString& feld)
{
    const QString spalte = feld.trimmed().toLower();
    if (!spalte.isEmpty() && DBase && DBase->spalteVorhanden(tabelle, spalte))
        return spalte;
    return QStringLiteral("name");
}
