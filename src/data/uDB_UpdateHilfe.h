#pragma once
// The building blocks of the upgrade steps: the guards a step asks before a
// statement or a group of statements, and the few statement forms the steps
// repeat. Column definitions are written "name TYPE[ DEFAULT value]",
// several separated by ", "; every name is put in square brackets.
#include "uDB_Update.h"

#include <QString>

class TDBase;

// A step whose guard is its own number.
TUpgradeSchritt schritt(double nummer, std::function<void(TDBase& db, const TFortschrittProc& fortschritt)> arbeit);

// Names compared without regard to case; a column of a missing table is
// missing (adding it fails loudly).
bool spalteFehlt(TDBase& db, const char* tabelle, const char* spalte);
bool tabelleFehlt(TDBase& db, const char* tabelle);
// A column of the old box table: missing only while that table is there
// (step 7.8 moves the boxes into stallboxen_neu and drops it).
bool boxSpalteFehlt(TDBase& db, const char* spalte);

// "ALTER TABLE t ADD COLUMN [a] TYPE;" for each definition, in order.
void fuegeSpaltenHinzu(TDBase& db, const char* tabelle, const char* definitionen);
// The same, but each column only where it is missing.
void ergaenzeSpalten(TDBase& db, const char* tabelle, const char* definitionen);
// "CREATE TABLE "t" ([a] TYPE,…);" where the table is missing; true when created.
bool legeTabelleAn(TDBase& db, const char* tabelle, const char* definitionen);
// Drops the table where it exists.
void entferneTabelle(TDBase& db, const char* tabelle);

// The table's row in _tblOffsets (idMax 0), where it has none.
void ergaenzeTabellenOffset(TDBase& db, const QString& tabelle);

// Gives every row of the table without an id the next ids of this
// computer's counter, in the order of the rows; the counter is advanced.
void vergibFehlendeIds(TDBase& db, const QString& tabelle, const QString& idSpalte);

// Drops the indexes of a table that is about to be renamed or rebuilt: its
// indexes would otherwise keep their names on the old table and stop the
// new one from getting them.
void entferneIndizes(TDBase& db, const QString& tabelle);
