#pragma once
// The windows and commands of the main window's own subsystem that the
// registry offers: the current-day view ("Aktuell"), the notes window
// ("Notizen"), the company dialog (command "mnuMandanten") and the e-mail
// to the maker ("mnuEMailandenHersteller"). Called once by
// registriereSubsysteme.
void registriereShellFenster();
