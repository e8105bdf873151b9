#include "uHtmlSicher.h"

#include <algorithm>

#include <QList>
#include <QRegularExpression>

QString bereinigeHtml(const QString& html, const std::function<bool(const QString& ziel)>& linkErlaubt)
{
    static const QRegularExpression einfach(QStringLiteral("^<\\s*(/?)\\s*(b|i|u|br)\\s*/?\\s*>$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression anker(QStringLiteral("^<\\s*a\\s+href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')\\s*>$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ankerEnde(QStringLiteral("^<\\s*/\\s*a\\s*>$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression entitaet(QStringLiteral("^&(?:[a-zA-Z]{2,8}|#\\d{1,6}|#[xX][0-9a-fA-F]{1,5});"));

    const auto besonders = [](QChar c) {
        return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"');
    };
    // Plain text, the common case of lists, has nothing to escape.
    if (std::none_of(html.cbegin(), html.cend(), besonders))
        return html;
    static const QString einfacheFormen[] = {QStringLiteral("<br>"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                                             QStringLiteral("<i>"),  QStringLiteral("</i>"), QStringLiteral("<u>"),
                                             QStringLiteral("</u>")};
    static const QString ankerAnfang = QStringLiteral("<a href=\"");
    QString ergebnis;
    ergebnis.reserve(html.size() + 16);
    QList<bool> offeneAnker;  // per open <a>: whether it was kept
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (!besonders(c)) {
            // A run of plain characters goes over as it is, in one piece.
            const qsizetype ab = i;
            while (i < html.size() && !besonders(html.at(i)))
                ++i;
            ergebnis += QStringView(html).mid(ab, i - ab);
            continue;
        }
        if (c == QLatin1Char('<')) {
            const qsizetype ende = html.indexOf(QLatin1Char('>'), i);
            const QStringView tag = ende < 0 ? QStringView() : QStringView(html).mid(i, ende - i + 1);
            if (!tag.isEmpty()) {
                // The forms our own code writes, without a regular expression.
                if (std::find(std::begin(einfacheFormen), std::end(einfacheFormen), tag) != std::end(einfacheFormen)) {
                    ergebnis += tag;
                    i = ende + 1;
                    continue;
                }
                if (tag.startsWith(ankerAnfang) && tag.endsWith(QLatin1String("\">")) &&
                    tag.indexOf(QLatin1Char('"'), ankerAnfang.size()) == tag.size() - 2) {
                    const QString ziel = tag.mid(ankerAnfang.size(), tag.size() - ankerAnfang.size() - 2).toString();
                    const bool behalten = linkErlaubt && linkErlaubt(ziel);
                    if (behalten) {
                        ergebnis += ankerAnfang;
                        ergebnis += std::none_of(ziel.cbegin(), ziel.cend(), besonders) ? ziel : ziel.toHtmlEscaped();
                        ergebnis += QLatin1String("\">");
                    }
                    offeneAnker.append(behalten);
                    i = ende + 1;
                    continue;
                }
                if (tag == QLatin1String("</a>")) {
                    if (!offeneAnker.isEmpty() && offeneAnker.takeLast())
                        ergebnis += QLatin1String("</a>");
                    i = ende + 1;
                    continue;
                }
                if (const auto m = einfach.match(tag); m.hasMatch()) {
                    ergebnis += QStringLiteral("<%1%2>").arg(m.captured(1), m.captured(2).toLower());
                    i = ende + 1;
                    continue;
                }
                if (const auto m = anker.match(tag); m.hasMatch()) {
                    const QString ziel = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
                    const bool behalten = linkErlaubt && linkErlaubt(ziel);
                    if (behalten)
                        ergebnis += QStringLiteral("<a href=\"%1\">").arg(ziel.toHtmlEscaped());
                    offeneAnker.append(behalten);
                    i = ende + 1;
                    continue;
                }
                if (ankerEnde.match(tag).hasMatch()) {
                    if (!offeneAnker.isEmpty() && offeneAnker.takeLast())
                        ergebnis += QStringLiteral("</a>");
                    i = ende + 1;
                    continue;
                }
            }
            ergebnis += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('&')) {
            const auto m = entitaet.match(QStringView(html).mid(i, 12));
            ergebnis += m.hasMatch() ? m.captured(0) : QStringLiteral("&amp;");
            i += m.hasMatch() ? m.capturedLength(0) : 1;
            continue;
        } else if (c == QLatin1Char('>')) {
            ergebnis += QStringLiteral("&gt;");
        } else {
            ergebnis += QStringLiteral("&quot;");
        }
        ++i;
    }
    for (bool behalten : std::as_const(offeneAnker))
        if (behalten)
            ergebnis += QStringLiteral("</a>");
    return ergebnis;
}
