#include "uBesitzerName.h"

QString nameKommaVorname(const QString& name, const QString& vorname)
{
    return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

QString nameKommaVornameSql()
{
    return QStringLiteral("IFNULL(name,'')||CASE WHEN IFNULL(vorname,'')='' THEN '' ELSE ', '||vorname END");
}
