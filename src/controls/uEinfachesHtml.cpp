/*
 * Parses a narrow subset of HTML into plain text plus format ranges for a QTextLayout, and gives
 * no result for anything outside it. einfachesHtml scans the source, passes text runs through
 * mitEntitaeten and builds the next TZustand at each tag. Its wechsle lambda closes the range
 * written under the old state and records a format only when that state was bold or a link.
 * istFaltbar turns away results whose spaces a document would fold, so the layout shows the text a
 * QTextDocument would.
 */
#include "uEinfachesHtml.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTextCharFormat>

#include <algorithm>

namespace {

// The character an entity stands for; none for one the program does not write.
std::optional<QChar> entitaet(QStringView name)
{
    if (name == u"amp") return QChar(u'&');
    if (name == u"lt") return QChar(u'<');
    if (name == u"gt") return QChar(u'>');
    if (name == u"quot") return QChar(u'"');
    if (name == u"#39" || name == u"apos") return QChar(u'\'');
    if (name == u"nbsp") return QChar(QChar::Nbsp);
    return std::nullopt;
}

// Text with its entities read; none when it holds an unknown one.
std::optional<QString> mitEntitaeten(QStringView roh)
{
    QString text;
    text.reserve(roh.size());
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] != u'&') {
            text += roh[i];
            continue;
        }
        // The entity runs to the next semicolon: "&amp;x" gives '&' and goes on with 'x'; a '&'
        // with no later semicolon fails.
        const qsizetype ende = roh.indexOf(u';', i);
        if (ende < 0) return std::nullopt;
        const std::optional<QChar> zeichen = entitaet(roh.mid(i + 1, ende - i - 1));
        if (!zeichen) return std::nullopt;
        text += *zeichen;
        // The loop's ++i then steps past the semicolon.
        i = ende;
    }
    return text;
}

// The tags open at a point of the text, innermost last: a closing tag ends
// the innermost one, as a document reads it only when they are nested.
struct TZustand {
    // Used as a stack, so a closing tag must match the tag opened last: "<b><a href=\"x\"></b>"
    // fails.
    QList<char> offen;  // 'b' or 'a'
    QString anker;

    // Nested bold tags keep the text bold until every one of them is closed.
    bool fett() const { return offen.contains('b'); }
};

QTextCharFormat formatVon(const TZustand& zustand)
{
    QTextCharFormat format;
    if (zustand.fett()) format.setFontWeight(QFont::Bold);
    if (!zustand.anker.isEmpty()) {
        // As QTextDocument marks a link.
        format.setAnchor(true);
        format.setAnchorHref(zustand.anker);
        format.setForeground(QGuiApplication::palette().link());
        format.setFontUnderline(true);
    }
    return format;
}

// White space that a document folds or breaks a line at: all but the plain
// space and the no-break space.
bool istFaltendesLeerzeichen(QChar c)
{
    return c.isSpace() && c != u' ' && c != QChar::Nbsp;
}

bool istFaltbar(const QString& text)
{
    const QChar umbruch = QChar::LineSeparator;
    if (text.isEmpty() || text.front() == u' ' || text.back() == u' ' || text.front() == umbruch ||
        text.back() == umbruch)
        return true;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar a = text[i - 1], b = text[i];
        // A run of two spaces, or a space beside a line break, is what a document would fold.
        if (a == u' ' && (b == u' ' || b == umbruch)) return true;
        if (a == umbruch && b == u' ') return true;
    }
    return false;
}

}  // namespace

std::optional<TEinfachesHtml> einfachesHtml(const QString& html)
{
    TEinfachesHtml ergebnis;
    TZustand zustand;
    qsizetype bereichAnfang = 0;
    const auto wechsle = [&](const TZustand& neu) {
        // The range runs from the last tag change to the current end. A <br> adds text without
        // calling wechsle, so a line break inside bold falls into the bold range.
        const qsizetype laenge = ergebnis.text.size() - bereichAnfang;
        if (laenge > 0 && (zustand.fett() || !zustand.anker.isEmpty()))
            ergebnis.formate.append({int(bereichAnfang), int(laenge), formatVon(zustand)});
        bereichAnfang = ergebnis.text.size();
        zustand = neu;
    };
    const QStringView quelle(html);
    qsizetype i = 0;
    while (i < quelle.size()) {
        if (quelle[i] != u'<') {
            qsizetype ende = quelle.indexOf(u'<', i);
            if (ende < 0) ende = quelle.size();
            const QStringView stueck = quelle.mid(i, ende - i);
            // A stray '>' or any folding white space in the text makes the whole HTML fall back to
            // a document.
            if (stueck.contains(u'>') || std::any_of(stueck.begin(), stueck.end(), istFaltendesLeerzeichen))
                return std::nullopt;
            const std::optional<QString> text = mitEntitaeten(stueck);
            if (!text) return std::nullopt;
            ergebnis.text += *text;
            i = ende;
            continue;
        }
        const qsizetype ende = quelle.indexOf(u'>', i);
        if (ende < 0) return std::nullopt;
        const QStringView tag = quelle.mid(i + 1, ende - i - 1);
        i = ende + 1;
        TZustand neu = zustand;
        if (tag == u"br") {
            ergebnis.text += QChar::LineSeparator;
            // Skips wechsle, because the state does not change.
            continue;
        }
        if (tag == u"b") {
            neu.offen.append('b');
        } else if (tag == u"/b" || tag == u"/a") {
            const char art = tag == u"/b" ? 'b' : 'a';
            if (neu.offen.isEmpty() || neu.offen.last() != art) return std::nullopt;
            neu.offen.removeLast();
            if (art == 'a') neu.anker.clear();
        } else if (tag.startsWith(u"a href=\"") && tag.endsWith(u'"') && tag.size() > 9) {
            // For the tag a href="x.html" (15 characters), mid(8, 6) gives x.html; size > 9
            // ensures the target has at least one character.
            const QStringView ziel = tag.mid(8, tag.size() - 9);
            // A link inside a link, or a quote in the target, fails.
            if (!neu.anker.isEmpty() || ziel.contains(u'"')) return std::nullopt;
            const std::optional<QString> href = mitEntitaeten(ziel);
            if (!href || href->isEmpty()) return std::nullopt;
            neu.offen.append('a');
            neu.anker = *href;
        } else {
            return std::nullopt;
        }
        wechsle(neu);
    }
    // Every tag must be closed at the end.
    if (!zustand.offen.isEmpty() || istFaltbar(ergebnis.text)) return std::nullopt;
    return ergebnis;
}
