/*
 * Builds the texts of the bookkeeping files without the locale: DATEV character filters,
 * receipt-field cleaning, a field guard against separators and quotes, and amounts, rates and
 * dates in fixed forms. The filters first test every character with std::all_of and return the
 * text unchanged when all pass; only then do they copy the kept characters. fibuCent builds on
 * fibuBetrag, and filtereDatevTextLaenge on filtereDatevText.
 */
#include "fibuTexteU.h"

#include "uKodierung.h"

#include <QDate>
#include <algorithm>
#include <cmath>

namespace {

// The eight-bit characters of Windows-1252 DATEV accepts.
bool istErlaubtesSonderzeichen(QChar c)
{
    switch (c.unicode()) {
    case 0x20AC:  // €  (128)
    case 0x2022:  // •  (149)
    case 0x00A7:  // §
    case 0x00C4:  // Ä
    case 0x00D6:  // Ö
    case 0x00DC:  // Ü
    case 0x00DF:  // ß
    case 0x00E4:  // ä
    case 0x00F6:  // ö
    case 0x00FC:  // ü
        return true;
    default:
        return false;
    }
}

bool istDatevZeichen(QChar c)
{
    // Blank (32) to "Z" (90) and "_" (95) to "z" (122) pass, so the four characters 91 to 94 and
    // everything from 123 to 126 are dropped.
    const char16_t u = c.unicode();
    if (u >= 32 && u <= 90) return true;
    if (u >= 95 && u <= 122) return true;  // _ ` a … z
    if (istErlaubtesSonderzeichen(c)) return true;
    // Outside the code page: left for the encoding's "?".
    return u > 0xFF && !passtInCp1252(QStringView(&c, 1));
}

bool istBelegZeichen(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
    switch (u) {
    case '$': case '%': case '&': case '*': case '+': case '-': case '/':
        return true;
    default:
        return false;
    }
}

}  // namespace

QString filtereDatevText(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), istDatevZeichen)) return text;
    QString r;
    r.reserve(text.size());
    for (const QChar c : text)
        if (istDatevZeichen(c)) r += c;
    return r;
}

QString filtereDatevTextLaenge(const QString& text, int maxLaenge)
{
    // Cut after filtering, so dropped characters do not count: "a[b]c" at 3 gives "abc".
    return filtereDatevText(text).left(maxLaenge);
}

QString bereinigeBelegfeld(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), istBelegZeichen)) return text;
    QString r;
    r.reserve(text.size());
    for (const QChar c : text)
        if (istBelegZeichen(c)) r += c;
    return r;
}

QString pruefeBelegfeld(const QString& text)
{
    const QString sauber = bereinigeBelegfeld(text);
    // The cleaning only removes, so equal size means nothing was dropped: "A-1" gives empty, "A 1"
    // gives "A1".
    return sauber.size() == text.size() ? QString() : sauber;
}

QString entferneBuchstaben(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) continue;
        r += c;
    }
    return r;
}

QString sicheresFeld(const QString& text, QChar trenner)
{
    const char16_t t = trenner.unicode();
    // harmlos must reject every character the loop would change (below 32, the separator, the
    // quote, the two Unicode breaks), or such a text would come back unchanged.
    const auto harmlos = [t](char16_t c) { return c >= 32 && c != t && c != u'"' && c != 0x2028 && c != 0x2029; };
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    if (std::all_of(p, p + text.size(), harmlos)) return text;
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
        // The separator is tested first, so with a tab as separator a tab is dropped rather than
        // turned into a blank.
        if (c == trenner || c == QLatin1Char('"')) continue;
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t') ||
            c == QChar(0x2028) || c == QChar(0x2029)) {
            r += QLatin1Char(' ');
            continue;
        }
        if (c.unicode() < 32) continue;
        r += c;
    }
    return r;
}

QString fibuBetrag(TCent cent)
{
    // Written digit by digit: the export formats tens of thousands of them.
    const bool negativ = cent < 0;
    // Takes the magnitude as -(cent + 1) + 1 so the smallest TCent is never negated in its own
    // type: -5 gives 4 + 1 = 5.
    quint64 betrag = negativ ? quint64(-(cent + 1)) + 1 : quint64(cent);
    char16_t puffer[24];
    int i = 24;
    // Two digits always precede the comma and the loop writes at least one more, so 5 cents gives
    // "0,05" and 0 gives "0,00".
    puffer[--i] = char16_t('0' + betrag % 10);
    betrag /= 10;
    puffer[--i] = char16_t('0' + betrag % 10);
    betrag /= 10;
    puffer[--i] = u',';
    do {
        puffer[--i] = char16_t('0' + betrag % 10);
        betrag /= 10;
    } while (betrag > 0);
    if (negativ) puffer[--i] = u'-';
    return QString(reinterpret_cast<const QChar*>(puffer + i), 24 - i);
}

QString fibuCent(TCent cent)
{
    return fibuBetrag(cent).remove(QLatin1Char(','));
}

QString fibuSatz(double satz)
{
    // Format "g" with 15 digits drops trailing zeros: 19.0 gives "19", 7.5 gives "7.5" and then
    // "7,5".
    QString text = QString::number(satz, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString fibuDatum(double tag, const QString& muster)
{
    if (tag == 0) return {};
    int jahr = 0, monat = 0, t = 0;
    // Calendar days alone: no time zone is asked, which would cost a system
    // call per date.
    QDate(1899, 12, 30).addDays(qint64(std::floor(tag))).getDate(&jahr, &monat, &t);
    // Only the fixed patterns' parts, without the locale's date machinery.
    QString r;
    r.reserve(muster.size());
    const auto zweiStellen = [&r](int zahl) {
        r += QChar(u'0' + zahl / 10 % 10);
        r += QChar(u'0' + zahl % 10);
    };
    const qsizetype n = muster.size();
    const QChar* m = muster.constData();
    // How many times the character repeats from position i on.
    const auto folge = [&](qsizetype i) {
        qsizetype k = i + 1;
        while (k < n && m[k] == m[i]) ++k;
        return k - i;
    };
    for (qsizetype i = 0; i < n;) {
        const char16_t z = m[i].unicode();
        // Four or more "y" write the four-digit year and consume four; two of "y", "M" or "d"
        // write two digits; anything else is copied, so "yyy" gives the two-digit year and "y",
        // and "ddMM" on day 5 of month 3 gives "0503".
        const qsizetype lang = folge(i);
        if (z == u'y' && lang >= 4) {
            zweiStellen(jahr / 100);
            zweiStellen(jahr);
            i += 4;
        } else if ((z == u'y' || z == u'M' || z == u'd') && lang >= 2) {
            zweiStellen(z == u'y' ? jahr : z == u'M' ? monat : t);
            i += 2;
        } else {
            r += m[i++];
        }
    }
    return r;
}
