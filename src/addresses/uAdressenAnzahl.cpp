#include "uAdressenAnzahl.h"

#include "uAllgemeinDB.h"

std::function<void(int anzahl)> zeigeAdressenZahl = [](int) {};

void zeigeAdressenAnzahl()
{
    zeigeAdressenZahl(anzahlKunden());
}
