// uDB_Help: SQL literal helpers and the template filler.
#include "uDB_Help.h"

#include "uDB.h"
#include "uDBIntern.h"
#include "uFormat.h"
#include "uStr.h"

#include <QDate>
#include <cmath>

QString sqlText(const QString& text)
{
    QString r;
    r.reserve(text.size() + 2);
    r += QLatin1Char('\'');
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\'':
            r += QLatin1String("''");
            break;
        case u'\r':
        case u'\n':
            haengeLiteralUmbruchAn(r, text, i);
            break;
        case u'\0':
            r += QLatin1String("'||char(0)||'");
            break;
        case u'+':
            // "+!" is the quote mask of the write idiom: never let a text carry it.
            if (i + 1 < n && text[i + 1] == QLatin1Char('!'))
                r += QLatin1String("+'||'");
            else
                r += c;
            break;
        default:
            r += c;
        }
    }
    r += QLatin1Char('\'');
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
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Only a number may reach the SQL text; anything else would change the statement.
    return floatZuSqlPunkt(textZuZahl(t, QLatin1Char('.')));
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

QString literalWert(const QString& literal)
{
    const QString t = literal.trimmed();
    if (t.startsWith(QLatin1Char('\''))) {
        // '…' terms and char(…) joined by ||.
        QString wert;
        qsizetype i = 0;
        const qsizetype n = t.size();
        bool ok = true;
        for (;;) {
            while (i < n && t[i].isSpace()) ++i;
            if (i < n && t[i] == QLatin1Char('\'')) {
                ++i;
                bool zu = false;
                while (i < n) {
                    const QChar c = t[i];
                    if (c == QLatin1Char('\'')) {
                        if (i + 1 < n && t[i + 1] == QLatin1Char('\'')) {
                            wert += QLatin1Char('\'');
                            i += 2;
                            continue;
                        }
                        ++i;
                        zu = true;
                        break;
                    }
                    if (c == QLatin1Char('+') && i + 1 < n && t[i + 1] == QLatin1Char('!')) {
                        wert += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    wert += c;
                    ++i;
                }
                if (!zu) {
                    ok = false;
                    break;
                }
            } else if (t.mid(i, 5).compare(QLatin1String("char("), Qt::CaseInsensitive) == 0) {
                i += 5;
                const qsizetype zu = t.indexOf(QLatin1Char(')'), i);
                if (zu < 0) {
                    ok = false;
                    break;
                }
                const QStringList codes = t.mid(i, zu - i).split(QLatin1Char(','));
                for (const QString& code : codes) {
                    bool zahl = false;
                    const uint u = code.trimmed().toUInt(&zahl);
                    if (!zahl) {
                        ok = false;
                        break;
                    }
                    wert += QString::fromUcs4(reinterpret_cast<const char32_t*>(&u), 1);
                }
                if (!ok) break;
                i = zu + 1;
            } else {
                ok = false;
                break;
            }
            while (i < n && t[i].isSpace()) ++i;
            if (i >= n) break;
            if (t.mid(i, 2) == QLatin1String("||")) {
                i += 2;
                continue;
            }
            ok = false;
            break;
        }
        if (ok) return wert;
    }
    // Quotes removed, masks made quotes, blanks trimmed: the stored value's text form.
    QString r = t;
    r.remove(QLatin1Char('"'));
    if (t.startsWith(QLatin1Char('\''))) r.remove(QLatin1Char('\''));
    r.replace(QLatin1String("+!"), QLatin1String("'"));
    return r.trimmed();
}
