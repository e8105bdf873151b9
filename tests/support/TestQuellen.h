#pragma once
// The program's sources read by a test that checks them as a whole (every
// text translated, every icon built in): the files under src/ and the pieces
// of C++ such a check needs, read as text. String and character literals
// are skipped whole wherever brackets or commas are counted.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TQuelle {
    QString name;  // the file name without its folder ("ufrmAktuell.cpp")
    QString text;  // without comments
};

// Every .cpp and .h file under src/, comments taken out.
QList<TQuelle> programmQuellen();

// The source without its comments.
QString ohneKommentare(const QString& quelle);
// Where the literal opening at `anfang` ('"' or '\'') closes.
qsizetype literalEnde(const QString& text, qsizetype anfang);
// Where the bracket opened before `ab` closes; the end of the text when it
// does not.
qsizetype klammerEnde(const QString& text, qsizetype ab, QChar auf = QLatin1Char('('), QChar zu = QLatin1Char(')'));
// The parts of a list at its own level, trimmed, empty ones left out: a
// `trenner` inside brackets, braces or literals does not cut. Cut at ';',
// a body in braces ends its part too (a member function's).
QStringList teileOben(const QString& liste, QChar trenner = QLatin1Char(','));
// The entries of the brace list that opens at `auf`.
QStringList eintraegeAb(const QString& text, qsizetype auf);
// The contents of every string literal in the text, as written (escapes kept).
QStringList literaleIn(const QString& text);
// The text of a string literal, or of adjacent ones the compiler joins,
// wrapped in QStringLiteral, QLatin1String or QString::fromLatin1 or not,
// escapes read; nothing for any other expression.
std::optional<QString> literalText(const QString& ausdruck);
