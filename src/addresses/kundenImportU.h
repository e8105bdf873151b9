#pragma once
// What every import adds to a new customer row besides the imported
// columns: the person type, the day of joining (the working date), creation
// time and user, and with AutoDebitor the debtor number, drawn from this
// computer's block inside the caller's transaction (customer and debtor
// number alike, as the new-customer dialog does). Decided row by row: a
// value the row holds (not blank) stays, whatever the column; a column the
// row leaves out or blank gets what a row without it gets, and a row that
// holds the customer or the debtor number gets neither number drawn (the
// two are one number). A blank customer number then stays empty (NULL).
#include "uDatensatz.h"

class TDBase;

// status: the person type's nid, -1 for "Alle" (no person type written).
// Works on the given database.
void ergaenzeNeuenKunden(TDBase& db, TDatensatz& zeile, int status);
