#include "uTextFormat.h"

#include "uFormat.h"

QString formatiere(const QString& vorlage, const QVariantList& werte)
{
    QString ergebnis;
    ergebnis.reserve(vorlage.size() + 16);
    int naechster = 0;
    for (qsizetype i = 0; i < vorlage.size(); ++i) {
        const QChar c = vorlage[i];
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
        int breite = 0;
        while (j < vorlage.size() && vorlage[j].isDigit())
            breite = breite * 10 + vorlage[j++].digitValue();
        int stellen = -1;
        if (j < vorlage.size() && vorlage[j] == QLatin1Char('.')) {
            stellen = 0;
            ++j;
            while (j < vorlage.size() && vorlage[j].isDigit())
                stellen = stellen * 10 + vorlage[j++].digitValue();
        }
        if (j >= vorlage.size() || naechster >= werte.size()) {
            ergebnis += c;
            continue;
        }
        const QChar typ = vorlage[j];
        QString wert;
        if (typ == QLatin1Char('s'))
            wert = werte[naechster].toString();
        else if (typ == QLatin1Char('d'))
            wert = QString::number(werte[naechster].toLongLong());
        else if (typ == QLatin1Char('f'))
            wert = QString::number(werte[naechster].toDouble(), 'f', stellen < 0 ? 6 : stellen)
                       .replace(QLatin1Char('.'), formatEinstellungen().dezimalTrenner);
        else {
            ergebnis += c;
            continue;
        }
        ++naechster;
        ergebnis += links ? wert.leftJustified(breite) : wert.rightJustified(breite);
        i = j;
    }
    return ergebnis;
}
