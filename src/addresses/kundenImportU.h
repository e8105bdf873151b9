#pragma once
// What every import adds to a new customer row besides the imported
// columns: the person type, the day of joining (the working date), creation
// time and user, and with AutoDebitor the debtor number, drawn from this
// computer's block inside the caller's transaction (customer and debtor
// number alike, as the new-customer dialog does). A column the file maps
// keeps the file's value: the day of joining is then not set, and a file
// that maps the customer or the debtor number gets neither number drawn
// (the two are one number).
#include "uDatensatz.h"

#include <QStringList>

class TDBase;

// status: the person type's nid, -1 for "Alle" (no person type written).
// zugeordnet: the columns of besitzer the file maps (any case).
// Works on the given database.
void ergaenzeNeuenKunden(TDBase& db, TDatensatz& zeile, int status, const QStringList& zugeordnet = {});
