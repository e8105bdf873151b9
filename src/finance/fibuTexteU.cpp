#include "fibuTexteU.h"

#include "uFormat.h"

#include <QDate>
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
    const char16_t u = c.unicode();
    if (u >= 32 && u <= 90) return true;
    if (u >= 95 && u <= 122) return true;  // _ ` a … z
    return istErlaubtesSonderzeichen(c);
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
    QString r;
    r.reserve(text.size());
    for (const QChar c : text)
        if (istDatevZeichen(c)) r += c;
    return r;
}

QString filtereDatevTextLaenge(const QString& text, int maxLaenge)
{
    return filtereDatevText(text).left(maxLaenge);
}

QString bereinigeBelegfeld(const QString& text)
{
    QString r;
    r.reserve(text.size());
    for (const QChar c : text)
        if (istBelegZeichen(c)) r += c;
    return r;
}

QString pruefeBelegfeld(const QString& text)
{
    const QString sauber = bereinigeBelegfeld(text);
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
    QString r;
    r.reserve(text.size());
    for (const QChar c : text) {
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
    const bool negativ = cent < 0;
    const quint64 betrag = negativ ? quint64(-(cent + 1)) + 1 : quint64(cent);
    const QString cents = QStringLiteral("%1").arg(betrag % 100, 2, 10, QLatin1Char('0'));
    return (negativ ? QStringLiteral("-") : QString()) + QString::number(betrag / 100) + QLatin1Char(',') + cents;
}

QString fibuCent(TCent cent)
{
    return QString::number(cent);
}

QString fibuSatz(double satz)
{
    QString text = QString::number(satz, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString fibuDatum(double tag, const QString& muster)
{
    if (tag == 0) return {};
    return datumAusTagesnummer(std::floor(tag)).toString(muster);
}
