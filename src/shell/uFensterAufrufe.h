#pragma once
// The shell's windows (current-day view, notes window) open the windows of
// other subsystems only through the main window's registry, so its rights
// check applies, and then ask the opened window for the record. The
// customers and orders windows are asked through their own functions
// (ufrmBesitzer.h, ufrmAuftrag.h), the others through a function they offer
// (Q_INVOKABLE):
//
//   window (tab)     functions
//   "Pferde"         zeigePferd(int), neuesPferd()
//   "Ställe"         neuerStall()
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
// customer is in the list), and a new customer there.
void zeigeKunde(int besitzerId);
void neuerKunde();
void zeigePferdFenster(int pferdId);
