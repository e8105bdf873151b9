#include "uBesitzerName.h"

QString nameKommaVorname(const QString& name, const QString& vorname)
{
    return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

QString nameKommaVornameSql()
{
    return QStringLiteral("IFNULL(name,'')||CASE WHEN IFNULL(vorname,'')='' THEN '' ELSE ', '||vorname END");
}

QString nenntBesitzerSql(const QString& text)
{
    return QStringLiteral("(%1=%2 OR (IFNULL(vorname,'')='' AND IFNULL(name,'')||', '=%1))").arg(text, nameKommaVornameSql());
}
