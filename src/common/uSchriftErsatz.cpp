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
    // Trimmed and lowercased, so " Arial " matches "arial"; a name not in the table comes back as
    // given, untrimmed.
    const auto it = tabelle.constFind(familie.trimmed().toLower());
    if (it != tabelle.constEnd()) return *it;
    // Only a name that is exactly empty gets Liberation Sans; a name of blanks comes back as it
    // is.
    return {familie.isEmpty() ? QStringLiteral("Liberation Sans") : familie};
}

namespace {

// Installed under that very name. QFontDatabase::hasFamily would ask the font
// configuration for the family's aliases first, which costs as much as the
// replacement list this is meant to spare.
bool istInstalliert(const QString& familie)
{
    // Case-insensitive, so "arial" finds an installed "Arial".
    return QFontDatabase::families().contains(familie, Qt::CaseInsensitive);
}

}  // namespace

QFont bildschirmSchrift(const QString& familie)
{
    if (istInstalliert(familie)) return QFont(familie);
    const TSchriftErsatz ersatz = schriftErsatz(familie);
    if (!istInstalliert(ersatz.familie)) return QFont(familie);
    QFont schrift(ersatz.familie);
    // Condensed for "arial narrow", Unstretched for every other entry and for names not in the
    // table.
    schrift.setStretch(ersatz.breite);
    return schrift;
}
