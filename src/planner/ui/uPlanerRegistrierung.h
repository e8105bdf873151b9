#pragma once
// Announces the planner's windows and commands to the main window: the
// planner ("Terminplaner").
void registrierePlanerFenster();
