/*
 * Filters stored text so that only a small set of markup survives. The scan jumps from one of the
 * four markup characters to the next. At each "<" it reads a whole tag up to the next ">". The
 * common simple tags are kept or brought into one compact form. Anchors are kept only when the
 * caller's predicate accepts their target, and a stack pairs each closing tag with its opening
 * one. Everything else is escaped. THtmlErsetzungen collects the replacements in text order and
 * copies the text only once one of them really changes something.
 */
#include "uHtmlSicher.h"

#include <algorithm>

#include <QRegularExpression>
#include <QTextDocument>
#include <QVarLengthArray>

namespace {

// The only characters that can start markup or need escaping; every other character is passed over
// without a look.
bool istHtmlZeichen(QChar c)
{
    return c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&') || c == QLatin1Char('"');
}

// The filtered text as the stored one with some of its pieces replaced.
// Lists filter thousands of texts whose markup is all kept (their links and
// line breaks): until a piece really changes nothing is copied, and a text
// that comes through unchanged is handed back shared, without a copy.
class THtmlErsetzungen {
public:
    explicit THtmlErsetzungen(const QString& quelle) : m_quelle(quelle) {}

    // The source from `von` to `bis` shows as `neu`; the pieces between the
    // replacements stay as they are. Replacements come in the text's order.
    void ersetze(qsizetype von, qsizetype bis, QStringView neu)
    {
        // Equal pieces are skipped, so markup kept as written never starts a copy. Calls must not
        // start before the previous call's end.
        if (QStringView(m_quelle).sliced(von, bis - von) == neu)
            return;
        if (!m_geaendert) {
            // A little room beyond the source, since each escape lengthens the text.
            m_ergebnis.reserve(m_quelle.size() + 16);
            m_geaendert = true;
        }
        m_ergebnis += QStringView(m_quelle).sliced(m_uebernommen, von - m_uebernommen);
        m_ergebnis += neu;
        m_uebernommen = bis;
    }
    // At the end the source piece is empty, so any non-empty text is added after the rest of the
    // source.
    void haengeAn(QStringView neu) { ersetze(m_quelle.size(), m_quelle.size(), neu); }

    // Only callable on a temporary, so the built text can be moved out rather than copied.
    QString ergebnis() &&
    {
        if (!m_geaendert)
            return m_quelle;
        m_ergebnis += QStringView(m_quelle).sliced(m_uebernommen);
        return std::move(m_ergebnis);
    }

private:
    // A reference, not a copy: the source must outlive this object, as the caller's parameter
    // does.
    const QString& m_quelle;
    QString m_ergebnis;
    qsizetype m_uebernommen = 0;  // the source is taken over up to here
    bool m_geaendert = false;
};

} // namespace

QString bereinigeHtml(const QString& html, const std::function<bool(QStringView ziel)>& linkErlaubt)
{
    // Bold, italic, underline and line break, opening or closing, in any case and with blanks or a
    // trailing slash. For example "< B >" becomes "<b>" and "<br/>" becomes "<br>".
    static const QRegularExpression einfach(QStringLiteral("^<\\s*(/?)\\s*(b|i|u|br)\\s*/?\\s*>$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // An anchor with nothing but an href, in double or single quotes; the target is in capture 1
    // or 2.
    static const QRegularExpression anker(QStringLiteral("^<\\s*a\\s+href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')\\s*>$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ankerEnde(QStringLiteral("^<\\s*/\\s*a\\s*>$"), QRegularExpression::CaseInsensitiveOption);
    // The longest accepted entity has ten characters (an ampersand, eight letters and ";"), so the
    // 12-character window below is enough. "&amp;" stays, while "& " becomes "&amp; ".
    static const QRegularExpression entitaet(QStringLiteral("^&(?:[a-zA-Z]{2,8}|#\\d{1,6}|#[xX][0-9a-fA-F]{1,5});"));

    // Plain text, the common case of lists, has nothing to escape.
    const auto erstes = std::find_if(html.cbegin(), html.cend(), istHtmlZeichen);
    // Handed back shared, without any copy.
    if (erstes == html.cend())
        return html;
    static const QString einfacheFormen[] = {QStringLiteral("<br>"), QStringLiteral("<b>"), QStringLiteral("</b>"),
                                             QStringLiteral("<i>"),  QStringLiteral("</i>"), QStringLiteral("<u>"),
                                             QStringLiteral("</u>")};
    static const QString ankerAnfang = QStringLiteral("<a href=\"");
    // An empty predicate allows no link.
    const auto erlaubt = [&linkErlaubt](QStringView ziel) { return linkErlaubt && linkErlaubt(ziel); };
    THtmlErsetzungen aus(html);
    QVarLengthArray<bool, 8> offeneAnker;  // per open <a>: whether it was kept
    // False for a closing tag with no open anchor, or whose anchor was dropped; such a closing tag
    // is removed.
    const auto schliesseAnker = [&offeneAnker]() {
        if (offeneAnker.isEmpty())
            return false;
        const bool behalten = offeneAnker.back();
        offeneAnker.pop_back();
        return behalten;
    };
    qsizetype i = erstes - html.cbegin();
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (!istHtmlZeichen(c)) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('<')) {
            const qsizetype ende = html.indexOf(QLatin1Char('>'), i);
            // Without a later ">" the tag is empty, and the "<" is escaped below.
            const QStringView tag = ende < 0 ? QStringView() : QStringView(html).sliced(i, ende - i + 1);
            const qsizetype weiter = ende + 1;
            if (!tag.isEmpty()) {
                // The forms our own code writes, without a regular expression.
                if (tag.size() <= 4 &&
                    std::find(std::begin(einfacheFormen), std::end(einfacheFormen), tag) != std::end(einfacheFormen)) {
                    i = weiter;
                    continue;
                }
                // The exact form our code writes, with the closing quote as the only quote after
                // the prefix. For example `<a href="kunde:12">` gives the target "kunde:12" and,
                // when allowed, is left untouched.
                if (tag.startsWith(ankerAnfang) && tag.endsWith(QLatin1String("\">")) &&
                    tag.indexOf(QLatin1Char('"'), ankerAnfang.size()) == tag.size() - 2) {
                    const QStringView ziel = tag.sliced(ankerAnfang.size(), tag.size() - ankerAnfang.size() - 2);
                    const bool behalten = erlaubt(ziel);
                    // The anchor tag goes, but the text it wraps stays.
                    if (!behalten)
                        aus.ersetze(i, weiter, {});
                    else if (std::any_of(ziel.cbegin(), ziel.cend(), istHtmlZeichen))
                        aus.ersetze(i, weiter, ankerAnfang + ziel.toString().toHtmlEscaped() + QLatin1String("\">"));
                    offeneAnker.append(behalten);
                    i = weiter;
                    continue;
                }
                if (tag == QLatin1String("</a>")) {
                    if (!schliesseAnker())
                        aus.ersetze(i, weiter, {});
                    i = weiter;
                    continue;
                }
                if (const auto m = einfach.match(tag); m.hasMatch()) {
                    aus.ersetze(i, weiter, QStringLiteral("<%1%2>").arg(m.captured(1), m.captured(2).toLower()));
                    i = weiter;
                    continue;
                }
                if (const auto m = anker.match(tag); m.hasMatch()) {
                    // Capture 1 is null when the single-quoted alternative matched.
                    const QString ziel = m.captured(1).isNull() ? m.captured(2) : m.captured(1);
                    const bool behalten = erlaubt(ziel);
                    // Rewritten in the double-quoted form with the target escaped.
                    aus.ersetze(i, weiter, behalten ? QStringLiteral("<a href=\"%1\">").arg(ziel.toHtmlEscaped()) : QString());
                    offeneAnker.append(behalten);
                    i = weiter;
                    continue;
                }
                if (ankerEnde.match(tag).hasMatch()) {
                    aus.ersetze(i, weiter, schliesseAnker() ? QStringLiteral("</a>") : QString());
                    i = weiter;
                    continue;
                }
            }
            // Scanning resumes right after the "<", so a refused tag's contents are escaped one by
            // one: `<img src="x">` becomes `&lt;img src=&quot;x&quot;&gt;`.
            aus.ersetze(i, i + 1, u"&lt;");
        } else if (c == QLatin1Char('&')) {
            const auto m = entitaet.match(QStringView(html).mid(i, 12));
            if (m.hasMatch()) {
                i += m.capturedLength(0);
                continue;
            }
            aus.ersetze(i, i + 1, u"&amp;");
        } else if (c == QLatin1Char('>')) {
            aus.ersetze(i, i + 1, u"&gt;");
        } else {
            // The one case left is the double quote.
            aus.ersetze(i, i + 1, u"&quot;");
        }
        ++i;
    }
    // Anchors still open at the end are closed in the output, but only those that were kept.
    for (bool behalten : std::as_const(offeneAnker))
        if (behalten)
            aus.haengeAn(u"</a>");
    return std::move(aus).ergebnis();
}

QString klartextTipp(const QString& text)
{
    // Text that Qt would take for rich text is turned into escaped HTML; any other text comes back
    // as it is.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
