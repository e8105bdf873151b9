#pragma once
// Two small rules every service that writes rows through the record writer
// follows: a new row carries its creation moment and the logged-in user, and
// a change that cannot be written stops the whole operation (its
// transaction is rolled back) instead of passing as done.
#include "uDatensatz.h"

class TDBase;

// Sets erstelltam (now, as day number) and erstelltvon (sBenutzer).
TDatensatz& setzeErstellung(TDatensatz& zeile);

// aendereDatensatz; raises EFehler with the engine's message when the row
// could not be changed.
void schreibeAenderung(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                       const TDatensatz& zeile);

// schreibeAenderung for a row that may be gone meanwhile (a record deleted
// on another computer): a missing row is left alone. True when it existed.
bool aendereFallsVorhanden(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id,
                           const TDatensatz& zeile);
