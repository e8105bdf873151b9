#include "uReportSchrift.h"

#include "uReportSeiten.h"

#include <QHash>
#include <QImage>

namespace {

struct TErsatz {
    QString familie;
    int breite = QFont::Unstretched;
};

TErsatz ersatzFuer(const QString& familie)
{
    static const QHash<QString, TErsatz> tabelle = {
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

}  // namespace

QFont reportSchrift(const QString& familie, double punktGroesse, bool fett, bool kursiv, bool unterstrichen)
{
    const TErsatz e = ersatzFuer(familie);
    QFont f(e.familie);
    f.setPointSizeF(punktGroesse > 0 ? punktGroesse : 10);
    f.setBold(fett);
    f.setItalic(kursiv);
    f.setUnderline(unterstrichen);
    f.setStretch(e.breite);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont reportSchrift(const TSchrift& s)
{
    return reportSchrift(s.familie, s.groesse, s.fett, s.kursiv, s.unterstrichen);
}

QFont reportSchrift(const QFont& font)
{
    return reportSchrift(font.family(), font.pointSizeF(), font.bold(), font.italic(), font.underline());
}

QPaintDevice* messGeraet()
{
    static QImage geraet = [] {
        QImage bild(1, 1, QImage::Format_ARGB32);
        const int proMeter = qRound(kPunkteJeZoll / 0.0254);
        bild.setDotsPerMeterX(proMeter);
        bild.setDotsPerMeterY(proMeter);
        return bild;
    }();
    return &geraet;
}
