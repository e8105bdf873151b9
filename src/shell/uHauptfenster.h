#pragma once
// What the main window computes and keeps without a widget: the counts it
// shows, the user's rights and the texts of its title and status bar. Its
// keys in the main ini and the place of its frame are read and written with
// the other ini values (uIniLaden.h).
#include <QList>
#include <QString>

class TDBase;
struct TDatum;
struct TMandant;

// Vehicles whose maintenance (naewartung) or inspection (hu) falls into the
// month of the day number.
int zaehleFuhrparkFaellig(TDBase& db, double datum);
// Sets nOffeneRechnungen and nFaelligeMahnungen (zaehleMahnungen), and
// nFaelligeImpfungen and nFaelligeFahrzeuge for the day number through the
// registered counters.
void zaehleAlles(double datum);
// Registers the counters this subsystem owns (vehicles due).
void registriereHauptfensterZaehler();

// Title: program, version and the schema version of the open database.
QString bildeTitel();

// Texts of the status panels.
QString statusBenutzer();
QString statusArbeitsdatum(const TDatum& datum);
QString statusAdressen(int anzahl);
QString statusMandant(const TMandant& mandant);
QString statusDatenbank();

// The panel whose accumulated right edge first lies beyond x; -1 beyond the
// last panel.
int panelBeiX(const QList<int>& breiten, int x);
