// uDB_Help: SQL literal helpers and the template filler.
#include "uDB_Help.h"

#include "uDB.h"
#include "uDBIntern.h"
#include "uFormat.h"
#include "uStr.h"

#include <QDate>
#include <cmath>
#include <iterator>

namespace {

// The characters a literal cannot carry as they are, each written as the
// marker and a letter and restored by one replace() around the literal.
struct TLiteralErsatz {
    char buchstabe;
    const char* sql;
};
constexpr TLiteralErsatz kErsatz[] = {
    {'c', "char(13,10)"}, {'r', "char(13)"}, {'n', "char(10)"}, {'0', "char(0)"}, {'p', "char(43,33)"}};

}  // namespace

bool textBrauchtErsatz(const QString& text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n' || c == 0 || (c == u'+' && i + 1 < n && text[i + 1] == QLatin1Char('!')))
            return true;
    }
    return false;
}

namespace {

// A character the text does not hold: the pilcrow where it can, else one of
// the private use area. Null when the text holds them all.
QChar freieMarke(const QString& text)
{
    if (!text.contains(QChar(0x00B6))) return QChar(0x00B6);
    for (char16_t c = 0xE000; c <= 0xF8FF; ++c)
        if (!text.contains(QChar(c))) return QChar(c);
    return {};
}

}  // namespace

QString sqlText(const QString& text)
{
    const qsizetype n = text.size();
    if (!textBrauchtErsatz(text)) {
        QString r;
        r.reserve(n + 2);
        r += QLatin1Char('\'');
        for (QChar c : text) {
            if (c == QLatin1Char('\'')) r += QLatin1Char('\'');
            r += c;
        }
        r += QLatin1Char('\'');
        return r;
    }
    const QChar marke = freieMarke(text);
    if (marke.isNull())
        return QStringLiteral("CAST(X'") + QString::fromLatin1(text.toUtf8().toHex()) + QStringLiteral("' AS TEXT)");

    QString r;
    r.reserve(n + 64);
    r += QLatin1Char('\'');
    bool benutzt[std::size(kErsatz)] = {};
    auto ersetze = [&](size_t art) {
        r += marke;
        r += QLatin1Char(kErsatz[art].buchstabe);
        benutzt[art] = true;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\'':
            r += QLatin1String("''");
            break;
        case u'\r':
            if (i + 1 < n && text[i + 1] == QLatin1Char('\n')) {
                ersetze(0);
                ++i;
            } else {
                ersetze(1);
            }
            break;
        case u'\n':
            ersetze(2);
            break;
        case 0:
            ersetze(3);
            break;
        case u'+':
            // "+!" is the quote mask of the write idiom: never let a literal carry it.
            if (i + 1 < n && text[i + 1] == QLatin1Char('!')) {
                ersetze(4);
                ++i;
            } else {
                r += c;
            }
            break;
        default:
            r += c;
        }
    }
    r += QLatin1Char('\'');
    for (size_t art = 0; art < std::size(kErsatz); ++art) {
        if (!benutzt[art]) continue;
        r = QStringLiteral("replace(") + r + QStringLiteral(",'") + marke + QLatin1Char(kErsatz[art].buchstabe) +
            QStringLiteral("',") + QLatin1String(kErsatz[art].sql) + QLatin1Char(')');
    }
    return r;
}

QString sqlTextOderNull(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("null") : sqlText(text);
}

QString dbErsetzeAlle(const QString& text, const QString& alt, const QString& neu)
{
    return ersetzeAlle(text, alt, neu);
}

QString floatZuSql(double wert)
{
    return zahlZuText(wert, QLatin1Char('.'));
}

QString zahlZuSql(double wert)
{
    return floatZuSql(wert);
}

QString floatZuSqlPunkt(double wert)
{
    return floatZuSql(wert);
}

QString datumZuSql(int jahr, int monat, int tag)
{
    const QDate d(jahr, monat, tag);
    if (!d.isValid()) keinGueltigesDatum(QStringLiteral("%1.%2.%3").arg(tag).arg(monat).arg(jahr));
    return floatZuSqlPunkt(tagesnummerAusDatum(d));
}

QString datumTextZuSql(const QString& datumText)
{
    const QString t = datumText.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) return QStringLiteral("null");
    return floatZuSqlPunkt(datumTextZuTagesnummer(t));
}

QString textOderNull(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("null") : text;
}

QString zahlTextOderNull(const QString& text)
{
    if (text.isEmpty()) return QStringLiteral("null");
    // Only a number may reach the SQL text; anything else would change the statement.
    return floatZuSqlPunkt(eingabeZuZahl(text));
}

QString textZuSqlZahl(const QString& text)
{
    if (text.isEmpty()) return QStringLiteral("0.0");
    return floatZuSqlPunkt(textZuZahl(text));
}

// ---------------------------------------------------------------------------
// Value lists
// ---------------------------------------------------------------------------

namespace {

// The end (exclusive) of the value that starts at i: up to the next comma
// outside quotes and brackets, or the end of the text. A '…' literal may hold
// '' and +! (both stand for one quote); a "…" literal (old form) may hold "".
qsizetype endeDesWerts(const QString& w, qsizetype i)
{
    const qsizetype n = w.size();
    int tiefe = 0;
    while (i < n) {
        const QChar c = w[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const QChar q = c;
            ++i;
            while (i < n) {
                if (w[i] == q) {
                    if (i + 1 < n && w[i + 1] == q) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            if (i < n) ++i;  // the closing quote
            continue;
        }
        if (c == QLatin1Char('(')) ++tiefe;
        else if (c == QLatin1Char(')')) tiefe = tiefe > 0 ? tiefe - 1 : 0;
        else if (c == QLatin1Char(',') && tiefe == 0) return i;
        ++i;
    }
    return n;
}

bool istLeerzeichen(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

}  // namespace

QStringList teileWerte(const QString& werte)
{
    QStringList ergebnis;
    const qsizetype n = werte.size();
    qsizetype i = 0;
    if (werte.trimmed().isEmpty()) return ergebnis;
    for (;;) {
        const qsizetype ende = endeDesWerts(werte, i);
        ergebnis.append(werte.mid(i, ende - i).trimmed());
        if (ende >= n) break;
        i = ende + 1;
    }
    return ergebnis;
}

QString fuelleVorlage(const QString& vorlage, const QString& werte)
{
    QString ergebnis = vorlage;
    qsizetype p = ergebnis.indexOf(QLatin1String("%s"));
    qsizetype i = 0;
    const qsizetype n = werte.size();
    while (p >= 0) {
        while (i < n && istLeerzeichen(werte[i])) ++i;
        if (i >= n) break;  // values used up: the remaining %s stay
        const qsizetype ende = endeDesWerts(werte, i);
        QString token = werte.mid(i, ende - i);
        while (!token.isEmpty() && istLeerzeichen(token.back())) token.chop(1);
        if (ende < n) token += QLatin1Char(',');  // a token keeps its comma
        i = ende < n ? ende + 1 : n;
        token = maskeZuAnfzPaar(token);
        ergebnis.replace(p, 2, token);
        // Search on behind the inserted value: a "%s" inside a text stays text.
        p = ergebnis.indexOf(QLatin1String("%s"), p + token.size());
    }
    return ergebnis;
}
