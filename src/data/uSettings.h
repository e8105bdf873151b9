#pragma once
// uSettings: the settings that travel with the company's data. The tables
// settings (one row), settingsplaner (one row) and settings2 (one row per
// activity of a horse's weekly programme) are read into the program-wide
// values of uGlobal.h and written back from them. Every other unit reads the
// program-wide values, never the tables.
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

// Write the program-wide values back (journaled when the journal is on). A
// table without its row gets one, so a save is never lost.
void speichereSettings(TDBase& db);
void speichereSettingsPlaner(TDBase& db);
void speichereSettings2(TDBase& db);

// The main currency's short name as the settings give it: "EUR" when the
// euro is the main currency (Hauptwaehrung), else the base currency.
QString hauptwaehrungsText();
