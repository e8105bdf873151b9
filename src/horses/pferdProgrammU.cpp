/*
 * Fills a TPferdProgramm with what its grid uses: activity short texts and names copied from the
 * global settings arrays, German time choices, and eleven column titles with their widths.
 */
#include "pferdProgrammU.h"

#include "uGlobal.h"

// Titles and widths share one index; the five columns with width -1 are TYP_ALG through ID_PLATZ.
TPferdProgramm::TPferdProgramm()
    : kuerzel(sAktivitaetKuerzel),
      zeiten{QString(), QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"),
             QStringLiteral("Donnerstag"), QStringLiteral("Freitag"), QStringLiteral("Samstag"),
             QStringLiteral("1x täglich"), QStringLiteral("2x täglich"), QStringLiteral("3x täglich")},
      namen(sAktivitaetWert),
      spaltenTitel{QStringLiteral("Ein"), QStringLiteral("Typ"), QStringLiteral("Leistung"), QStringLiteral("Zeiten"),
                   QStringLiteral("Mitarbeiter"), QStringLiteral("Platz"), QStringLiteral("TYP_ALG"),
                   QStringLiteral("ID_ALG"), QStringLiteral("I_ZEIT"), QStringLiteral("ID_MIT"),
                   QStringLiteral("ID_PLATZ")},
      spaltenBreiten{20, 80, 160, 75, 100, 75, -1, -1, -1, -1, -1}
{
}
