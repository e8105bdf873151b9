#pragma once
// The shell's windows (current-day view, notes window) open the windows of
// other subsystems only through the main window's registry, so its rights
// check applies, and then ask the opened window for the record. The
// customers window is asked through its own functions (ufrmBesitzer.h), the
// others as record windows (uDatensatzFenster.h): zeigeDatensatzIn(
// kFensterPferde, id), legeNeuAnIn(kFensterStaelle), mahneAutomatisch of
// kFensterOffenePosten …
// While a window is not built, the user is told so; a window that does not
// take the request does nothing.
#include "uFensterRegister.h"

#include <QString>


// A new customer in the customers window (a customer is shown there by
// zeigeBesitzerFenster, ufrmBesitzer.h).
void neuerKunde();
void zeigePferdFenster(int pferdId);
