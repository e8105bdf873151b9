#pragma once
// uSettings: the settings that travel with the company's data. The tables
// settings (one row), settingsplaner (one row) and settings2 (one row per
// activity of a horse's weekly programme) are read into the program-wide
// values of uGlobal.h; the settings pages write the columns they changed.
// Every other unit reads the program-wide values, never the tables.
#include "uDatensatz.h"

#include <QString>

class TDBase;

// The first row of settings; no row leaves every value as it was.
void ladeSettings(TDBase& db);
// The first row of settingsplaner; then, row or not, the active planner
// hours are put in order (see uSettings.cpp).
void ladeSettingsPlaner(TDBase& db);
// Every row of settings2 whose var is one of the letters W, L, R, S, F, V
// sets that activity's value and abbreviation; a later row of the same letter
// wins, a letter without a row keeps what it had.
void ladeSettings2(TDBase& db);

// Writes the columns into the table's one row (journaled when the journal is
// on), then reads the row back into the program-wide values; no column
// writes nothing. Only what a page changed is given: a column written from a
// value loaded earlier would undo what another computer changed since. A
// table without its row gets one, every column from its program-wide value
// with the given ones over them, so a save is never lost. settings takes
// the captions and texts of the dunning levels too (mahnstufe1caption,
// mahnstufe1text … mahnstufe4text), which have no program-wide value: a row
// made new holds only the given ones. A column that is not one of the
// table's settings is a programming error (EAssertionFailed).
void speichereSettings(TDBase& db, const TDatensatz& spalten);
void speichereSettingsPlaner(TDBase& db, const TDatensatz& spalten);

// The main currency's short name as the settings give it: "EUR" when the
// euro is the main currency (Hauptwaehrung), else the base currency.
QString hauptwaehrungsText();
