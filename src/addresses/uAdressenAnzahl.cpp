/*
 * Passes the live-customer count to a hook that does nothing until replaced.
 */
#include "uAdressenAnzahl.h"

#include "uAllgemeinDB.h"

std::function<void(int anzahl)> zeigeAdressenZahl = [](int) {};

void zeigeAdressenAnzahl(TDBase& db)
{
    zeigeAdressenZahl(anzahlKunden(db));
}
