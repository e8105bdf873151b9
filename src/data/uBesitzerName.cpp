/*
 * Builds a customer's short name in C++ and as SQL, so a text written by either matches the other.
 */
#include "uBesitzerName.h"

QString nameKommaVorname(const QString& name, const QString& vorname)
{
    return vorname.isEmpty() ? name : name + QStringLiteral(", ") + vorname;
}

QString nameKommaVornameSql(const QString& tabelle)
{
    const QString t = tabelle.isEmpty() ? QString() : tabelle + QLatin1Char('.');
    // Example: name "Meier" with vorname NULL gives "Meier"; with "Anna" gives "Meier, Anna".
    return QStringLiteral("IFNULL(%1name,'')||CASE WHEN IFNULL(%1vorname,'')='' THEN '' ELSE ', '||%1vorname END").arg(t);
}

QString nenntBesitzerSql(const QString& text)
{
    return QStringLiteral("(%1=%2 OR (IFNULL(vorname,'')='' AND IFNULL(name,'')||', '=%1))").arg(text, nameKommaVornameSql());
}
