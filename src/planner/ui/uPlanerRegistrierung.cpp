#include "uPlanerRegistrierung.h"

#include "uFensterRegister.h"
#include "ufrmTerminplaner.h"

void registrierePlanerFenster()
{
    registriereFenster(TModul::Frei, frmTerminplaner);
}
