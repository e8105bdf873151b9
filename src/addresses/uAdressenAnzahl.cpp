#include "uAdressenAnzahl.h"

#include "uAllgemein.h"

std::function<void(int anzahl)> zeigeAdressenZahl = [](int) {};

void zeigeAdressenAnzahl()
{
    zeigeAdressenZahl(anzahlKunden());
}
