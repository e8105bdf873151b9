/*
 * Builds LIKE patterns from typed text: each '\', '%' and '_' gets a backslash in front, and the
 * two helpers add one unescaped '%' on the open side.
 */
#include "uLikeMuster.h"

QString likeMaskiert(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + 4);
    for (const QChar c : text) {
        // Example: "10%_a" becomes "10\%\_a". The backslash itself is doubled so that it stays
        // literal under ESCAPE '\'.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_')) ergebnis += QLatin1Char('\\');
        ergebnis += c;
    }
    return ergebnis;
}

QString likeBeginntMit(const QString& text)
{
    return likeMaskiert(text) + QLatin1Char('%');
}

QString likeEndetMit(const QString& text)
{
    return QLatin1Char('%') + likeMaskiert(text);
}
