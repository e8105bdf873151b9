#pragma once
// The main window's status bar shows the number of live customers. Saving a
// customer, the new-customer dialog and a move into the recycle bin count
// them anew through this hook, which the main window installs to write its
// panel; until then it does nothing.
#include <functional>

class TDBase;

extern std::function<void(int anzahl)> zeigeAdressenZahl;

// Hands the number of the database's customers not in the recycle bin to the hook.
void zeigeAdressenAnzahl(TDBase& db);
