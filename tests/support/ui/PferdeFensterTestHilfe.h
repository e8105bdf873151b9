#pragma once
// The set-up of the stables and horses windows' tests, for their own
// folder and for the shell tests that drive the same windows: each on a
// small company database of its own, in a fresh data folder with the tabs
// recorded and scripted dialogs.
#include "TestDialoge.h"

#include <QTemporaryDir>

class TTabProtokoll;
class TfrmPferde;
class TfrmStall;

// A fresh main ini in the folder, the tabs recorded, scripted dialogs (the
// service returned), no automatic postcode or bank code, the program folder
// of the build and Germany as the country.
TTestDialoge* bereiteStallTestVor(const QTemporaryDir& ordner, TTabProtokoll& tabs);
// DBase on a new company database: the stables 1 "Lindenhof" (Oyten),
// 2 "Isernhof", 3 "50% Hof" and 4 "500 Hof"; in the first the horses
// 1 "Bella" and 2 "Max" (deactivated) and the customer 7 "Brandt, Claudia".
void oeffneKleineStallDb(const QTemporaryDir& ordner);
// The stables window opened and shown, 1000 × 600.
TfrmStall* oeffneStallFenster();

// A fresh main ini in the folder, the tabs recorded, scripted dialogs (the
// service returned), the clock on 5 March 2025 10:00 and the working date
// 1 March 2025.
TTestDialoge* bereitePferdeTestVor(const QTemporaryDir& ordner, TTabProtokoll& tabs);
// DBase on a new company database: the horses 1 "Bella" (in stable 5
// "Lindenhof"), 2 "Max", 3 "Ilka", 4 "Jolly" (deactivated), 5 "Zorro" (in
// the recycle bin) and 6 "Emma" (of customer 7 "Brandt, Claudia"), and the
// stable 6 "Am Deich".
void oeffneKleinePferdeDb(const QTemporaryDir& ordner);
// The horses window opened and shown, 1000 × 600.
TfrmPferde* oeffnePferdeFenster();

// The end of either: the stables and horses windows deleted, the database
// closed, the clock released, the tab hooks reset.
void schliessePferdeFensterTest();
