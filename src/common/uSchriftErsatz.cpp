#include "uSchriftErsatz.h"

#include <QFontDatabase>
#include <QHash>

TSchriftErsatz schriftErsatz(const QString& familie)
{
    static const QHash<QString, TSchriftErsatz> tabelle = {
        {QStringLiteral("microsoft sans serif"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("ms sans serif"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("arial"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("helvetica"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("tahoma"), {QStringLiteral("Liberation Sans")}},
        {QStringLiteral("arial narrow"), {QStringLiteral("Liberation Sans"), QFont::Condensed}},
        {QStringLiteral("times new roman"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("times"), {QStringLiteral("Liberation Serif")}},
        {QStringLiteral("courier new"), {QStringLiteral("Liberation Mono")}},
        {QStringLiteral("courier"), {QStringLiteral("Liberation Mono")}},
        {QStringLiteral("verdana"), {QStringLiteral("DejaVu Sans")}}};
    const auto it = tabelle.constFind(familie.trimmed().toLower());
    if (it != tabelle.constEnd()) return *it;
    return {familie.isEmpty() ? QStringLiteral("Liberation Sans") : familie};
}

QFont bildschirmSchrift(const QString& familie)
{
    if (QFontDatabase::hasFamily(familie)) return QFont(familie);
    const TSchriftErsatz ersatz = schriftErsatz(familie);
    if (!QFontDatabase::hasFamily(ersatz.familie)) return QFont(familie);
    QFont schrift(ersatz.familie);
    schrift.setStretch(ersatz.breite);
    return schrift;
}
