#include "FinanzFensterTestHilfe.h"

#include "uDatum.h"
#include "uFinanzRegistrierung.h"
#include "uRechte.h"

void TFinanzFensterTest::initTestCase()
{
    nRechte = nAlleRechte;
    ladeTagUndMonatsnamen();
    registriereFinanzFenster();
}
