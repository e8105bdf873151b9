#pragma once
// LIKE patterns from typed text (search fields, lookups). The text is bound
// as a parameter and its own '\', '%' and '_' are escaped with '\', so a
// typed "%" or "_" matches only itself; the statement writes the pattern as
// "x LIKE ?" followed by sLikeEscape.
#include <QString>

inline const QString sLikeEscape = QStringLiteral(" ESCAPE '\\'");

// The text with '\', '%' and '_' escaped.
QString likeMaskiert(const QString& text);
// Matches every value that begins with the text (case-insensitive for ASCII).
QString likeBeginntMit(const QString& text);
// Matches every value that ends with the text.
QString likeEndetMit(const QString& text);
