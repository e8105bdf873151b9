/*
 * Registers the cash book's form fillers, the chart of accounts, the cash-book window and the cash
 * entry dialog, in that order.
 */
#include "uFinanzRegistrierung.h"

#include "uKassenDruck.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"
#include "ufrmKontenrahmen.h"

void registriereFinanzFenster()
{
    registriereKassenFueller();
    registriereKontenrahmen();
    registriereKasse();
    registriereKassenEintragDialog();
}
