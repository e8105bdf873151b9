/*
 * Reads the program's sources and scans their C++ text without a full parser. Comments are
 * stripped, literals are skipped whole through literalEnde, brackets are matched by klammerEnde,
 * and teileOben cuts lists only at their top level. eintraegeAb combines the last two for a brace
 * list, and literalText recognises a string-literal expression and reads its escapes.
 */
#include "TestQuellen.h"

#include "TestOrdner.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QList<TQuelle> programmQuellen()
{
    QList<TQuelle> quellen;
    QDirIterator dateien(testQuellOrdner() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (dateien.hasNext()) {
        QFile datei(dateien.next());
        // A file that cannot be opened is left out without a message.
        if (!datei.open(QIODevice::ReadOnly)) continue;
        quellen.append({QFileInfo(datei.fileName()).fileName(), ohneKommentare(QString::fromUtf8(datei.readAll()))});
    }
    return quellen;
}

QString ohneKommentare(const QString& quelle)
{
    QString ergebnis;
    ergebnis.reserve(quelle.size());
    // A line comment is dropped up to its newline but not including it, so the line structure
    // stays.
    for (qsizetype i = 0; i < quelle.size(); ++i) {
        const QChar c = quelle[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype ende = literalEnde(quelle, i);
            ergebnis += quelle.mid(i, ende - i + 1);
            i = ende;
        } else if (QStringView(quelle).mid(i, 2) == QLatin1String("//")) {
            while (i + 1 < quelle.size() && quelle[i + 1] != QLatin1Char('\n')) ++i;
        } else if (QStringView(quelle).mid(i, 2) == QLatin1String("/*")) {
            const qsizetype ende = quelle.indexOf(QLatin1String("*/"), i + 2);
            i = ende < 0 ? quelle.size() : ende + 1;
            ergebnis += QLatin1Char(' ');
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

qsizetype literalEnde(const QString& text, qsizetype anfang)
{
    const QChar zeichen = text[anfang];
    qsizetype i = anfang + 1;
    // A backslash skips the next character, so \" does not close the literal. Without a closing
    // quote the result is text.size(). Example: for "a\"b" starting at 0 the result is 5.
    for (; i < text.size() && text[i] != zeichen; ++i)
        if (text[i] == QLatin1Char('\\')) ++i;
    return i;
}

qsizetype klammerEnde(const QString& text, qsizetype ab, QChar auf, QChar zu)
{
    // The depth starts at 1 because the opening bracket lies before ab. Example: in f(a(b)) with
    // ab 2, the depth goes to 2 at index 3, back to 1 at 5, and reaches 0 at 6, which is returned.
    int tiefe = 1;
    for (qsizetype i = ab; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnde(text, i);
        } else if (c == auf) {
            ++tiefe;
        } else if (c == zu && --tiefe == 0) {
            return i;
        }
    }
    return text.size();
}

QStringList teileOben(const QString& liste, QChar trenner)
{
    QStringList teile;
    int tiefe = 0;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QChar c = liste[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            i = literalEnde(liste, i);
            continue;
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('{') || c == QLatin1Char('[')) ++tiefe;
        else if (c == QLatin1Char(')') || c == QLatin1Char('}') || c == QLatin1Char(']')) --tiefe;
        // When cutting at ';', a closing brace at depth 0 also ends a part and stays in it. So
        // "int a; void f() { x; } int b;" gives "int a", "void f() { x; }" and "int b".
        const bool koerperEnde = trenner == QLatin1Char(';') && c == QLatin1Char('}');
        if (tiefe == 0 && (c == trenner || koerperEnde)) {
            teile << liste.mid(anfang, i - anfang + (koerperEnde ? 1 : 0)).trimmed();
            anfang = i + 1;
        }
    }
    teile << liste.mid(anfang).trimmed();
    // This drops the empty parts, such as the one after a trailing separator.
    teile.removeAll(QString());
    return teile;
}

QStringList eintraegeAb(const QString& text, qsizetype auf)
{
    // The closing brace is searched from just after auf, and the text between the two braces is
    // split at its commas.
    const qsizetype zu = klammerEnde(text, auf + 1, QLatin1Char('{'), QLatin1Char('}'));
    return teileOben(text.mid(auf + 1, zu - auf - 1));
}

QStringList literaleIn(const QString& text)
{
    // Captures what lies between the quotes; an escaped character, including \", does not end the
    // match.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QStringList ergebnis;
    for (const auto& t : literal.globalMatch(text))
        ergebnis << t.captured(1);
    return ergebnis;
}

std::optional<QString> literalText(const QString& ausdruck)
{
    // This accepts an optional QStringLiteral, QLatin1String or QString::fromLatin1 wrapper around
    // one or more adjacent literals; anything else does not match.
    static const QRegularExpression form(QStringLiteral(
        "^\\s*(?:(?:QStringLiteral|QLatin1String|QString::fromLatin1)\\s*\\()?\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)?\\s*$"));
    const QRegularExpressionMatch treffer = form.match(ausdruck);
    if (!treffer.hasMatch()) return std::nullopt;
    QString text;
    for (QString teil : literaleIn(treffer.captured(1)))
        text += teil.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
                    .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                    .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return text;
}
