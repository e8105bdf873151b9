/*
 * Does cent arithmetic, cash rounding and currency conversion on TCent values, reading the global
 * settings NachkommaRunden, Eurofaktor1, Hauptwaehrung and Basiswaehrung.
 */
#include "geldU.h"

#include "uFormat.h"
#include "uGlobal.h"


TCent zeilenBetrag(double anzahl, double preis)
{
    return inCent(anzahl * preis);
}

TCent prozentVon(TCent betrag, double prozent)
{
    return inCent(double(betrag) * prozent / 10000.0);
}

TCent rundeKassenbetrag(TCent cent, int modus)
{
    // The double modulo keeps c within 0..99 for negative amounts too: -1299 % 100 is -99, plus
    // 100 gives 1, so -12.99 has c 1 and mode 1 yields -1300.
    const TCent c = ((cent % 100) + 100) % 100;  // cents above the floor
    switch (modus) {
    case 1:
        if (c == 1)
            return cent - 1;
        if (c == 99)
            return cent + 1;
        return cent;
    case 2:
        // Only the last cent digit counts: 1234 ends in 4 and becomes 1235, and 1237 ends in 7 and
        // also becomes 1235.
        switch (c % 10) {
        case 1: case 6: return cent - 1;
        case 2: case 7: return cent - 2;
        case 3: case 8: return cent + 2;
        case 4: case 9: return cent + 1;
        default: return cent;
        }
    default:
        return cent;
    }
}

TCent rundeKassenbetrag(TCent cent)
{
    return rundeKassenbetrag(cent, NachkommaRunden);
}

TCent inZweitwaehrung(TCent cent, int waehrung)
{
    const double faktor = Eurofaktor1 == 0.0 ? 1.0 : Eurofaktor1;
    return waehrung == 0 ? inCent(ausCent(cent) / faktor) : inCent(ausCent(cent) * faktor);
}

bool wirdUmgerechnet(int waehrung)
{
    // Both sides are reduced to 0 or 1 first, so any non-zero code counts as Euro, and a
    // conversion is needed only when exactly one side is 0.
    return (waehrung != 0 ? 1 : 0) != (Hauptwaehrung != 0 ? 1 : 0);
}

TCent inHauptwaehrung(TCent cent, int waehrung)
{
    return wirdUmgerechnet(waehrung) ? inZweitwaehrung(cent, waehrung != 0 ? 1 : 0) : cent;
}

QString waehrungsText(int waehrung)
{
    return waehrung == 0 ? Basiswaehrung : QStringLiteral("Euro");
}

QString betragZuText(TCent cent)
{
    return betragZuText(ausCent(cent), 2);
}
