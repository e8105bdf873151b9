#pragma once
// What the main window computes and keeps without a widget: the counts it
// shows, the user's rights, the texts of its title and status bar, its keys
// in the main ini and the place of its frame.
#include <QList>
#include <QRect>
#include <QString>

class TDBase;
class TIniDatei;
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

// The main ini keys of the main window (section Hauptfenster and the values
// it loads when it is created); a Nachkommastellen below 2 is set to 2 and
// written back, reported by the flag.
struct THauptfensterPlatz {
    QString zustand = QStringLiteral("wsNormal");  // wsNormal, wsMinimized, wsMaximized
    QRect rechteck{100, 50, 990, 650};
};
THauptfensterPlatz liesHauptfensterPlatz(const TIniDatei& ini);
void schreibeHauptfensterPlatz(TIniDatei& ini, const THauptfensterPlatz& platz);
bool ladeHauptfensterEinstellungen(TIniDatei& ini);
void speichereFiBuSystem(const QString& name);
