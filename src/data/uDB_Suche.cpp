/*
 * Builds search conditions that match text case-insensitively beyond ASCII, using one folding in
 * two forms. faltAusdruck nests SQLite's replace() and lower() calls around a column, so an index
 * can use the result; beginntMit compares that key against a range. tfold is a C function
 * registered on a connection, which enthaelt uses inside LIKE; a connection must call
 * registriereSuchFunktionen before it runs such a condition. faltText folds the typed text with
 * the same pairs, so both sides agree. Every condition carries its values as bound parameters, and
 * haengeAn adds them to a query with AND.
 */
#include "uDB_Suche.h"

#include "uKodierung.h"

#include <QStringList>
#include <sqlite3.h>

namespace {

// The capitals beyond ASCII that the folded key turns into small letters,
// before lower() folds ASCII: the umlauts and the capital sharp s, and the
// accented capitals names bring most often. Few on purpose: each is one more
// nested replace(), and SQLite's parser refuses an expression nested too
// deep (in the index as in any tool that reads the schema).
struct TFaltPaar {
    char16_t gross;
    char16_t klein;
};
// faltZeichen and faltAusdruck both read this one table, so the C fold and the SQL fold change
// only together.
constexpr TFaltPaar kFaltPaare[] = {{u'Ä', u'ä'}, {u'Ö', u'ö'}, {u'Ü', u'ü'}, {u'ẞ', u'ß'}, {u'É', u'é'},
                                    {u'È', u'è'}, {u'À', u'à'}, {u'Ç', u'ç'}, {u'Å', u'å'}, {u'Ø', u'ø'}};

QChar faltZeichen(QChar c)
{
    const char16_t u = c.unicode();
    // ASCII capitals move by 32: 'M' becomes 'm'.
    if (u >= u'A' && u <= u'Z')
        return QChar(char16_t(u + (u'a' - u'A')));
    // All other ASCII characters stay unchanged, so the table is searched only for code units of
    // 0x80 and above.
    if (u < 0x80)
        return c;
    for (const TFaltPaar& p : kFaltPaare)
        if (p.gross == u)
            return QChar(p.klein);
    return c;
}

void tfold(sqlite3_context* kontext, int, sqlite3_value** argumente)
{
    sqlite3_value* wert = argumente[0];
    // NULL input gives NULL, so a NULL column never matches a LIKE pattern.
    if (sqlite3_value_type(wert) == SQLITE_NULL) {
        sqlite3_result_null(kontext);
        return;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(wert));
    const int laenge = sqlite3_value_bytes(wert);
    if (!bytes) {
        sqlite3_result_null(kontext);
        return;
    }
    // Most names are plain ASCII: fold them without leaving the bytes.
    bool ascii = true;
    // A single byte of 0x80 or more sends the value down the decoding path below.
    for (int i = 0; i < laenge && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii) {
        QByteArray klein(bytes, laenge);
        for (char& c : klein)
            if (c >= 'A' && c <= 'Z') c = char(c + ('a' - 'A'));
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because klein is destroyed when the
        // function returns.
        sqlite3_result_text(kontext, klein.constData(), int(klein.size()), SQLITE_TRANSIENT);
        return;
    }
    // Non-ASCII text is decoded, folded by faltText and encoded back to UTF-8.
    const QByteArray gefaltet = faltText(textAusBytes(bytes, laenge)).toUtf8();
    sqlite3_result_text(kontext, gefaltet.constData(), int(gefaltet.size()), SQLITE_TRANSIENT);
}

// The trailing ")" closes the "(" that muster puts in front of this text.
const QString kLike = QStringLiteral("tfold(%1) LIKE ? ESCAPE '\\')");

TSqlBedingung muster(const QString& spalte, const QString& vorn, const QString& text, const QString& hinten)
{
    // enthaelt("name", "Mü_") gives "(tfold(name) LIKE ? ESCAPE '\')" with the single parameter
    // "%mü\_%".
    return {QLatin1Char('(') + kLike.arg(spalte),
            {vorn + likeMaskiert(faltText(text)) + hinten}};
}

}  // namespace

void registriereSuchFunktionen(sqlite3* db)
{
    // The function takes exactly one argument and receives its text as UTF-8.
    sqlite3_create_function_v2(db, "tfold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                               &tfold, nullptr, nullptr, nullptr);
}

QString faltText(const QString& text)
{
    QString ergebnis(text);
    for (QChar& c : ergebnis)
        c = faltZeichen(c);
    return ergebnis;
}

QString faltAusdruck(const QString& spalte)
{
    QString ausdruck = spalte;
    // Each pair wraps the previous expression, so "name" ends up inside ten nested replace()
    // calls: the innermost turns char(196) into char(228), and lower() is outermost.
    for (const TFaltPaar& p : kFaltPaare)
        ausdruck = QStringLiteral("replace(%1,char(%2),char(%3))")
                       .arg(ausdruck, QString::number(int(p.gross)), QString::number(int(p.klein)));
    return QStringLiteral("lower(%1)").arg(ausdruck);
}

QString likeMaskiert(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() + 4);
    for (const QChar c : text) {
        // "50%" becomes "50\%", so the % is matched literally and is not a wildcard.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            ergebnis += QLatin1Char('\\');
        ergebnis += c;
    }
    return ergebnis;
}

TSqlBedingung beginntMit(const QString& spalte, const QString& text)
{
    // Every folded text that begins with the prefix lies between the prefix
    // and the prefix followed by the highest code point.
    const QString anfang = faltText(text);
    // For "Mü" the parameters are "mü" and "mü" followed by U+10FFFF, so "müller" lies between
    // them and "mz" does not.
    return {QStringLiteral("(%1 BETWEEN ? AND ?)").arg(faltAusdruck(spalte)),
            {anfang, anfang + QString::fromUcs4(U"\U0010FFFF")}};
}

TSqlBedingung enthaelt(const QString& spalte, const QString& text)
{
    return muster(spalte, QStringLiteral("%"), text, QStringLiteral("%"));
}

TSqlBedingung enthaeltEine(const QStringList& spalten, const QString& text)
{
    TSqlBedingung ergebnis;
    QStringList teile;
    for (const QString& spalte : spalten) {
        const TSqlBedingung teil = enthaelt(spalte, text);
        teile << teil.sql;
        ergebnis.parameter += teil.parameter;
    }
    // With no columns the sql stays empty, so the condition is empty and haengeAn adds nothing.
    if (!teile.isEmpty())
        ergebnis.sql = QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return ergebnis;
}

TSqlBedingung listenSuche(const QString& spalte, const QString& suchtext, bool schKnopf)
{
    if (spalte.isEmpty() || suchtext.isEmpty())
        return {};
    // Only single letters are used on each side: "A**B" searches for A (left(1)) and for B (the
    // one character after the stars).
    const qsizetype sterne = suchtext.indexOf(QStringLiteral("**"));
    if (sterne >= 0) {
        // "I**J": begins with I or with J.
        const TSqlBedingung erste = beginntMit(spalte, suchtext.left(1));
        const TSqlBedingung zweite = beginntMit(spalte, suchtext.mid(sterne + 2, 1));
        return {QLatin1Char('(') + erste.sql + QStringLiteral(" OR ") + zweite.sql + QLatin1Char(')'),
                erste.parameter + zweite.parameter};
    }
    TSqlBedingung ergebnis = beginntMit(spalte, suchtext);
    // "s" and "S" both qualify; the result carries four parameters in order: the two for S, then
    // the two for Sch.
    if (schKnopf && suchtext.toUpper() == QLatin1String("S")) {
        const TSqlBedingung sch = beginntMit(spalte, QStringLiteral("Sch"));
        ergebnis.sql = QLatin1Char('(') + ergebnis.sql + QStringLiteral(" AND NOT ") + sch.sql + QLatin1Char(')');
        ergebnis.parameter += sch.parameter;
    }
    return ergebnis;
}

void haengeAn(QString& sql, QVariantList& parameter, const TSqlBedingung& bedingung)
{
    // An empty condition adds neither " AND " nor any parameters, so the query stays valid.
    if (bedingung.leer())
        return;
    sql += QStringLiteral(" AND ") + bedingung.sql;
    parameter += bedingung.parameter;
}
