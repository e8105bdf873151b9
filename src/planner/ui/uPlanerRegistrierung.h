#pragma once
// Announces the planner's windows and commands to the main window: the
// planner ("Terminplaner"), the staff absences ("Mit.zeiten") and the
// horse window's new shoeing appointment ("beschlagsTermin").
void registrierePlanerFenster();
