#pragma once
// What every benchmark that formats numbers sets up after its QApplication:
// the German locale and the program's number and date formats from it.
#include "uFormat.h"

#include <QLocale>

inline void richteDeutschesFormatEin()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}
