#pragma once
// What every import adds to a new customer row besides the imported
// columns: the person type, the day of joining (the working date), creation
// time and user, and with AutoDebitor the debtor number, drawn from this
// computer's block inside the caller's transaction (customer and debtor
// number alike, as the new-customer dialog does).
#include "uDatensatz.h"

class TDBase;

// status: the person type's nid, -1 for "Alle" (no person type written).
// Works on the given database.
void ergaenzeNeuenKunden(TDBase& db, TDatensatz& zeile, int status);
