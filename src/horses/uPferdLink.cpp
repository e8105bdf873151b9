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

namespace {

// The first horse link of a text: whether there is one, whether it is whole
// (its id a number, its name closed by "<"), and then its id and where its
// name stands.
struct TLinkStellen {
    bool gefunden = false;
    bool ganz = false;
    int id = 0;
    qsizetype nameAnfang = 0;
    qsizetype nameEnde = 0;
};

TLinkStellen findePferdLink(const QString& html)
{
    TLinkStellen stellen;
    const qsizetype anfang = html.indexOf(sLinkAnfang);
    if (anfang < 0)
        return stellen;
    stellen.gefunden = true;
    const qsizetype idAnfang = anfang + sLinkAnfang.size();
    const qsizetype anfz = html.indexOf(QLatin1Char('"'), idAnfang);
    // The quote, then exactly one character (the ">"), then the name up to "<".
    const qsizetype nameAnfang = anfz + 2;
    if (anfz < 0 || nameAnfang > html.size())
        return stellen;
    const qsizetype nameEnde = html.indexOf(QLatin1Char('<'), nameAnfang);
    if (nameEnde < 0)
        return stellen;
    bool zahl = false;
    const int id = QStringView(html).mid(idAnfang, anfz - idAnfang).toInt(&zahl);
    if (!zahl)
        return stellen;
    stellen.ganz = true;
    stellen.id = id;
    stellen.nameAnfang = nameAnfang;
    stellen.nameEnde = nameEnde;
    return stellen;
}

} // namespace

void zerlegePferdLink(const QString& html, int& pferdId, QString& name)
{
    const TLinkStellen stellen = findePferdLink(html);
    if (!stellen.gefunden)
        return;
    pferdId = stellen.id;
    name = stellen.ganz ? htmlZuText(html.mid(stellen.nameAnfang, stellen.nameEnde - stellen.nameAnfang)) : QString();
}

int pferdIdAusLink(const QString& html)
{
    return findePferdLink(html).id;
}
