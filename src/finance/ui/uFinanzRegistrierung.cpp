#include "uFinanzRegistrierung.h"

#include "uKassenDruck.h"
#include "ufrmKontenrahmen.h"

void registriereFinanzFenster()
{
    registriereKassenFueller();
    registriereKontenrahmen();
}
