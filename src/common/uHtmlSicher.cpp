#include "uHtmlSicher.h"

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

    QString ergebnis;
    QList<bool> offeneAnker;  // per open <a>: whether it was kept
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const qsizetype ende = html.indexOf(QLatin1Char('>'), i);
            const QString tag = ende < 0 ? QString() : html.mid(i, ende - i + 1);
            if (!tag.isEmpty()) {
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
        } else if (c == QLatin1Char('"')) {
            ergebnis += QStringLiteral("&quot;");
        } else {
            ergebnis += c;
        }
        ++i;
    }
    for (bool behalten : std::as_const(offeneAnker))
        if (behalten)
            ergebnis += QStringLiteral("</a>");
    return ergebnis;
}
