#pragma once
// The shell's windows (current-day view, notes window) open the windows of
// other subsystems only through the main window's registry, so its rights
// check applies, and then ask the opened window for the record through a
// function the window offers (Q_INVOKABLE):
//
//   window (tab)     functions
//   "Adressen"       zeigeBesitzer(int), neuerBesitzer()
//   "Pferde"         zeigePferd(int), neuesPferd()
//   "Ställe"         neuerStall()
//   "Vorgänge"       zeigeAuftrag(int)
//   "Kasse"          zeigeKassenEintrag(int), neueEinnahme()
//   "Offene Posten"  mahneAutomatisch()
//
// While a window is not built, or does not offer the function, nothing
// happens.
#include <QString>

// Opens the window of that tab caption and calls the function on it; false
// when the window could not be opened (not built, no right) or does not
// offer the function.
bool oeffneUndRufe(const QString& titel, const char* funktion);
bool oeffneUndRufe(const QString& titel, const char* funktion, int id);

// The customer in the customers window (its search emptied first, so the
// customer is in the list).
void zeigeKunde(int besitzerId);
void zeigePferdFenster(int pferdId);
