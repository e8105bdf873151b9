#include "planerLinkU.h"

#include "uAllgemein.h"
#include "uHtmlSicher.h"

#include <QList>
#include <QStringView>

TPlanerLink zerlegePlanerLink(const QString& ziel)
{
    // Views into the target, not copies: every link of a loaded week passes here.
    const QList<QStringView> teile = QStringView(ziel).split(QLatin1Char(';'));
    const QStringView wort = teile.value(0).trimmed();
    const auto zahl = [&teile](int i, bool& ok) { return teile.value(i).trimmed().toInt(&ok); };
    bool ok = false;
    TPlanerLink link;
    if (teile.size() == 1) {
        if (wort == QLatin1String("legende"))
            link.art = TPlanerLink::Legende;
        return link;
    }
    if (teile.size() == 2) {
        const int id = zahl(1, ok);
        if (!ok)
            return link;
        if (wort == QLatin1String("pferd"))
            link.art = TPlanerLink::Pferd;
        else if (wort == QLatin1String("kunde"))
            link.art = TPlanerLink::Kunde;
        else if (wort == QLatin1String("stall"))
            link.art = TPlanerLink::Stall;
        else if (wort == QStringView(u"näWo"))
            link.art = TPlanerLink::NaechsteWoche;
        link.id = link.art == TPlanerLink::Keiner ? 0 : id;
        return link;
    }
    if (teile.size() != 3)
        return link;
    const QStringView modus = teile.value(1).trimmed();
    const int id = zahl(2, ok);
    if (!ok || (modus != QLatin1String("0") && modus != QLatin1String("1")))
        return link;
    const bool vorhanden = modus == QLatin1String("1");
    if (wort.startsWith(QLatin1String("vorg"), Qt::CaseInsensitive))
        link.art = vorhanden ? TPlanerLink::Vorgang : TPlanerLink::NeuerVorgang;
    else if (wort.compare(QLatin1String("kasse"), Qt::CaseInsensitive) == 0 && vorhanden)
        link.art = TPlanerLink::Kasse;
    else if (wort == QLatin1String("hufprotokoll"))
        link.art = vorhanden ? TPlanerLink::Hufprotokoll : TPlanerLink::NeuesHufprotokoll;
    link.id = link.art == TPlanerLink::Keiner ? 0 : id;
    return link;
}

bool istPlanerLink(const QString& ziel)
{
    return zerlegePlanerLink(ziel).art != TPlanerLink::Keiner;
}

QString planerHtml(const QString& html)
{
    return bereinigeHtml(html, istPlanerLink);
}

QString planerKlartext(const QString& html)
{
    return htmlZuText(QString(html).replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive)).trimmed();
}
