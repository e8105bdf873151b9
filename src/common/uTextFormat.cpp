/*
 * Walks the template once, copying characters and filling each placeholder with the next value in
 * werte; naechster advances only when a placeholder is filled. A placeholder that cannot be filled
 * puts just its '%' into the result, and the scan goes on with the next character, so its flag,
 * digits and type are copied as plain text. Amounts for %f are rounded and shown with the decimal
 * separator from formatEinstellungen.
 */
#include "uTextFormat.h"

#include "uFormat.h"

QString formatiere(const QString& vorlage, const QVariantList& werte)
{
    QString ergebnis;
    ergebnis.reserve(vorlage.size() + 16);
    int naechster = 0;
    for (qsizetype i = 0; i < vorlage.size(); ++i) {
        const QChar c = vorlage[i];
        // A lone '%' at the very end is copied as it is.
        if (c != QLatin1Char('%') || i + 1 >= vorlage.size()) {
            ergebnis += c;
            continue;
        }
        if (vorlage[i + 1] == QLatin1Char('%')) {
            ergebnis += QLatin1Char('%');
            ++i;
            continue;
        }
        // %[-][width][.precision]type
        qsizetype j = i + 1;
        const bool links = vorlage[j] == QLatin1Char('-');
        if (links)
            ++j;
        // Digits beyond the bounds are read on but no longer counted, so
        // the number can never overflow.
        const auto zahl = [&](int grenze) {
            int z = 0;
            for (; j < vorlage.size() && vorlage[j].isDigit(); ++j)
                if (z <= grenze) z = z * 10 + vorlage[j].digitValue();
            return z;
        };
        const int breite = zahl(kHoechsteFormatBreite);
        int stellen = -1;
        if (j < vorlage.size() && vorlage[j] == QLatin1Char('.')) {
            ++j;
            stellen = zahl(kHoechsteFormatStellen);
        }
        // Example: "%-5s" with "ab" gives "ab" and three blanks; "%300d" exceeds the width bound
        // and stays as written, and so does any placeholder once the values have run out.
        if (j >= vorlage.size() || naechster >= werte.size() || breite > kHoechsteFormatBreite
            || stellen > kHoechsteFormatStellen) {
            ergebnis += c;
            continue;
        }
        const QChar typ = vorlage[j];
        QString wert;
        if (typ == QLatin1Char('s'))
            wert = werte[naechster].toString();
        else if (typ == QLatin1Char('d'))
            wert = QString::number(werte[naechster].toLongLong());
        else if (typ == QLatin1Char('f')) {
            // Rounded as every amount is (half away from zero), not as the binary value lies.
            const int nachkomma = stellen < 0 ? 6 : stellen;
            const double zahl = werte[naechster].toDouble();
            // rundeBetrag is applied only up to nine decimals; beyond that the double is formatted
            // directly. The '.' from QString::number becomes the program's separator: 2.5 with
            // "%.2f" and a comma gives 2,50.
            wert = QString::number(nachkomma <= 9 ? rundeBetrag(zahl, nachkomma) : zahl, 'f', nachkomma)
                       .replace(QLatin1Char('.'), formatEinstellungen().dezimalTrenner);
        } else {
            ergebnis += c;
            continue;
        }
        ++naechster;
        // Padding only widens: a value longer than the width is not cut.
        ergebnis += links ? wert.leftJustified(breite) : wert.rightJustified(breite);
        // i moves to the type character; the loop's ++i then steps past it.
        i = j;
    }
    return ergebnis;
}
