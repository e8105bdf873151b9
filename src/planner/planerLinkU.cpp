/*
 * Reads and writes the targets of the planner's links. linkTeile splits a target at its semicolons
 * into views. zerlegePlanerLink picks the kind from the number of parts and the first word, and
 * returns Keiner with id 0 for anything it does not read. planerLinkZiel writes forms that
 * zerlegePlanerLink reads back. istPlanerLink is the filter that planerHtml hands to
 * bereinigeHtml, and planerLinksIn scans stored HTML for href targets.
 */
#include "planerLinkU.h"

#include "uAllgemein.h"
#include "uHtmlSicher.h"
#include "uTranslate.h"

#include <QStringView>
#include <algorithm>
#include <array>

namespace {

// The parts of a link target between its semicolons; a fourth part is kept
// only to tell that there are too many.
struct TLinkTeile {
    std::array<QStringView, 4> teil;
    qsizetype anzahl = 0;
    // An index past the stored parts gives an empty view, so a missing argument reads as empty and
    // fails toInt.
    QStringView value(qsizetype i) const { return i < std::min<qsizetype>(anzahl, 4) ? teil[size_t(i)] : QStringView(); }
};

TLinkTeile linkTeile(QStringView rest)
{
    TLinkTeile t;
    while (true) {
        const qsizetype ende = rest.indexOf(QLatin1Char(';'));
        // For example, "vorgang;1;30" gives the parts "vorgang", "1" and "30" with anzahl 3.
        // "a;b;c;d;e" stores four parts but counts 5. An empty target is one empty part.
        if (t.anzahl < qsizetype(t.teil.size())) t.teil[size_t(t.anzahl)] = ende < 0 ? rest : rest.left(ende);
        ++t.anzahl;
        if (ende < 0) return t;
        rest = rest.mid(ende + 1);
    }
}

}  // namespace

TPlanerLink zerlegePlanerLink(QStringView ziel)
{
    // Views into the target, not copies, and no list: every link of a loaded
    // list passes here.
    const TLinkTeile teile = linkTeile(ziel);
    const QStringView wort = teile.value(0).trimmed();
    const auto zahl = [&teile](int i, bool& ok) { return teile.value(i).trimmed().toInt(&ok); };
    bool ok = false;
    TPlanerLink link;
    // A single part is read only as "legende", after trimming.
    if (teile.anzahl == 1) {
        if (wort == QLatin1String("legende"))
            link.art = TPlanerLink::Legende;
        return link;
    }
    if (teile.anzahl == 2) {
        // The argument must parse as an int after trimming, so "pferd;x" stays Keiner.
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
        // The id is kept only for a recognised word.
        link.id = link.art == TPlanerLink::Keiner ? 0 : id;
        return link;
    }
    if (teile.anzahl != 3)
        return link;
    const QStringView modus = teile.value(1).trimmed();
    const int id = zahl(2, ok);
    // The middle part must be exactly "0" or "1" after trimming; any other value rejects the link.
    if (!ok || (modus != QLatin1String("0") && modus != QLatin1String("1")))
        return link;
    const bool vorhanden = modus == QLatin1String("1");
    // Any first word starting with "vorg" in any case is an order, so both "Vorg." and "vorgang"
    // match. "kasse" needs the whole word, in any case, and mode 1; "kasse;0;…" stays Keiner.
    // "hufprotokoll" must match exactly.
    if (wort.startsWith(QLatin1String("vorg"), Qt::CaseInsensitive))
        link.art = vorhanden ? TPlanerLink::Vorgang : TPlanerLink::NeuerVorgang;
    else if (wort.compare(QLatin1String("kasse"), Qt::CaseInsensitive) == 0 && vorhanden)
        link.art = TPlanerLink::Kasse;
    else if (wort == QLatin1String("hufprotokoll"))
        link.art = vorhanden ? TPlanerLink::Hufprotokoll : TPlanerLink::NeuesHufprotokoll;
    link.id = link.art == TPlanerLink::Keiner ? 0 : id;
    return link;
}

bool istPlanerLink(QStringView ziel)
{
    return zerlegePlanerLink(ziel).art != TPlanerLink::Keiner;
}

QString planerLinkZiel(const TPlanerLink& link)
{
    // Legende writes no id. Every other kind writes the id as it stands.
    const QString id = QString::number(link.id);
    switch (link.art) {
    case TPlanerLink::Keiner: return {};
    case TPlanerLink::Pferd: return QStringLiteral("pferd;") + id;
    case TPlanerLink::Kunde: return QStringLiteral("kunde;") + id;
    case TPlanerLink::Stall: return QStringLiteral("stall;") + id;
    case TPlanerLink::Vorgang: return QStringLiteral("vorgang;1;") + id;
    case TPlanerLink::NeuerVorgang: return QStringLiteral("vorgang;0;") + id;
    case TPlanerLink::Kasse: return QStringLiteral("kasse;1;") + id;
    case TPlanerLink::Hufprotokoll: return QStringLiteral("hufprotokoll;1;") + id;
    case TPlanerLink::NeuesHufprotokoll: return QStringLiteral("hufprotokoll;0;") + id;
    case TPlanerLink::Legende: return QStringLiteral("legende");
    case TPlanerLink::NaechsteWoche: return QStringLiteral("näWo;") + id;
    }
    // Reached only for a value outside the enum.
    return {};
}

QString planerLinkWirkung(const TPlanerLink& link)
{
    switch (link.art) {
    case TPlanerLink::Keiner: return {};
    case TPlanerLink::Pferd: return _("Pferd anzeigen");
    case TPlanerLink::Kunde: return _("Kunden anzeigen");
    case TPlanerLink::Stall: return _("Stall anzeigen");
    case TPlanerLink::Vorgang: return _("Vorgang anzeigen");
    case TPlanerLink::NeuerVorgang: return _("Vorgang zum Termin anlegen");
    case TPlanerLink::Kasse: return _("Kassenbuch-Eintrag ändern");
    case TPlanerLink::Hufprotokoll: return _("Hufprotokoll anzeigen");
    case TPlanerLink::NeuesHufprotokoll: return _("Hufprotokoll zum Termin anlegen");
    case TPlanerLink::Legende: return _("Legende anzeigen");
    case TPlanerLink::NaechsteWoche: return _("Beschlag des Pferdes um eine Woche verschieben");
    }
    return {};
}

QString planerLink(const TPlanerLink& link, const QString& textHtml)
{
    // Neither the target nor the text is escaped here.
    return QStringLiteral("<a href=\"") + planerLinkZiel(link) + QStringLiteral("\">") + textHtml + QStringLiteral("</a>");
}

QString herkunftsLink(const QString& ursprung, int id, const QString& textHtml)
{
    // The origin word is HTML-escaped and written in the three-part form. For example, "Vorg." and
    // 30 give the target "Vorg.;1;30", which reads back as Vorgang.
    return QStringLiteral("<a href=\"%1;1;%2\">%3</a>").arg(ursprung.toHtmlEscaped(), QString::number(id), textHtml);
}

QList<TPlanerLink> planerLinksIn(QStringView html)
{
    static const QString anfang = QStringLiteral("href=\"");
    QList<TPlanerLink> links;
    // Each search starts one past the last match. An href without a closing quote ends the scan.
    for (qsizetype i = html.indexOf(anfang); i >= 0; i = html.indexOf(anfang, i + 1)) {
        const qsizetype zielAnfang = i + anfang.size();
        const qsizetype ende = html.indexOf(QLatin1Char('"'), zielAnfang);
        if (ende < 0)
            break;
        if (const TPlanerLink link = zerlegePlanerLink(html.mid(zielAnfang, ende - zielAnfang)); link.art != TPlanerLink::Keiner)
            links << link;
    }
    return links;
}

QString planerHtml(const QString& html)
{
    return bereinigeHtml(html, istPlanerLink);
}

QString planerKlartext(const QString& html)
{
    // The exact tag "<br>", in any case, becomes a line break before htmlZuText, so the breaks
    // survive. The copy is needed because the input is const.
    return htmlZuText(QString(html).replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive)).trimmed();
}
