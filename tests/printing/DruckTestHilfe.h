#pragma once
// Print requests recorded instead of shown, for the tests of the windows
// whose buttons ask for a print.
#include "uDruckAnfrage.h"

// From now on the print dialog records each request: the last one and their count.
inline void protokolliereDrucke(TDruckAnfrage& letzte, int& anzahl)
{
    setzeDruckDialog([&letzte, &anzahl](const TDruckAnfrage& a, QWidget*) {
        letzte = a;
        ++anzahl;
        return TDruckErgebnis{};
    });
}
