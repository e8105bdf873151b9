#pragma once
// Where the subsystems announce their work windows, commands and counters to
// the main window (uFensterRegister.h). The start calls it once, after the
// login and before the main window is created.
void registriereSubsysteme();
