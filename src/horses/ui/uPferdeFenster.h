#pragma once
// Openers of the horses and stables windows and the registration of both
// with the main window. Windows of other subsystems reach them through the
// main window's registry (captions "Pferde" and "Ställe") and ask them as
// record windows (uDatensatzFenster.h).
class QWidget;
class TfrmPferde;
class TfrmStall;

// Announces the horses and stables windows and the count of due
// vaccinations (the side menu's badge) to the main window's registry.
void registrierePferdeFenster();

// Opens the horses window, or brings it up; with a horse id not 0 shows
// that horse. None when the user lacks the right (after the message), so
// the caller's window stays as it was.
TfrmPferde* oeffnePferde(int pferdId = 0);
// Opens the stables window, or brings it up; with a stable id not 0 shows
// that stable. None when the user lacks the right (after the message).
TfrmStall* oeffneStaelle(int stallId = 0);
