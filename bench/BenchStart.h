#pragma once
// What every benchmark that formats numbers sets up after its QApplication:
// the German locale and the program's number and date formats from it; and
// the number of rounds, which BENCH_RUNDEN overrides.
#include "uFormat.h"

#include <QLocale>

inline void richteDeutschesFormatEin()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}

inline int benchRunden(int vorgabe)
{
    const int runden = qEnvironmentVariableIntValue("BENCH_RUNDEN");
    return runden > 0 ? runden : vorgabe;
}
