#include "uFinanzRegistrierung.h"

#include "uKassenDruck.h"
#include "ufrmHBCI.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmFiBu.h"
#include "ufrmFiBuEinstellungen.h"
#include "ufrmKontenrahmen.h"
#include "ufrmStatistik.h"

void registriereFinanzFenster()
{
    registriereKassenFueller();
    registriereKontenrahmen();
    registriereKasse();
    registriereKassenEintragDialog();
    registriereHBCI();
    registriereFiBu();
    registriereFiBuEinstellungen();
    registriereStatistik();
}
