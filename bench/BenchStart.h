#pragma once
// What every benchmark that formats numbers sets up after its QApplication:
// the German locale and the program's number and date formats from it; the
// number of rounds, which BENCH_RUNDEN overrides; and the size of its data.
//
// BENCH_KLEIN=1 asks for the small run of the test bench/kleinlauf: one
// round on the small data each bench names beside its full size, enough to
// show that the bench still runs and prints its ratio, never a figure to
// compare.
#include "uFormat.h"

#include <QLocale>

inline void richteDeutschesFormatEin()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}

inline bool benchKlein()
{
    return qEnvironmentVariableIntValue("BENCH_KLEIN") != 0;
}

// The full size, or in the small run the small one.
inline int benchGroesse(int voll, int klein)
{
    return benchKlein() ? klein : voll;
}

inline int benchRunden(int vorgabe)
{
    const int runden = qEnvironmentVariableIntValue("BENCH_RUNDEN");
    if (runden > 0) return runden;
    return benchKlein() ? 1 : vorgabe;
}
