#include "uPferdLink.h"
#include "uAllgemein.h"

namespace {

const QString sLinkAnfang = QStringLiteral("<a href=\"pferd;");

} // namespace

QString pferdLink(int pferdId, const QString& name)
{
    return sLinkAnfang + QString::number(pferdId) + QStringLiteral("\">") + name.toHtmlEscaped() +
           QStringLiteral("</a>");
}

void zerlegePferdLink(const QString& html, int& pferdId, QString& name)
{
    const qsizetype anfang = html.indexOf(sLinkAnfang);
    if (anfang < 0)
        return;
    pferdId = 0;
    name.clear();
    const qsizetype idAnfang = anfang + sLinkAnfang.size();
    const qsizetype anfz = html.indexOf(QLatin1Char('"'), idAnfang);
    // The quote, then exactly one character (the ">"), then the name up to "<".
    const qsizetype nameAnfang = anfz + 2;
    if (anfz < 0 || nameAnfang > html.size())
        return;
    const qsizetype nameEnde = html.indexOf(QLatin1Char('<'), nameAnfang);
    if (nameEnde < 0)
        return;
    bool zahl = false;
    const int id = QStringView(html).mid(idAnfang, anfz - idAnfang).toInt(&zahl);
    if (!zahl)
        return;
    pferdId = id;
    name = htmlZuText(html.mid(nameAnfang, nameEnde - nameAnfang));
}
