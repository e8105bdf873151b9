#pragma once
// Loads the workstation settings of the ini files in the data folder into the
// program-wide values (uGlobal.h): the main ini and the settings file of each
// bookkeeping target below "fibu". Every key is read with its default; a
// missing file gives the defaults. The login runs ladeDatevIni,
// ladeGripsIni, ladeBananaIni, ladeRechKreis, ladeEinstellungenIni in this
// order; the options dialog runs the last two again.
#include <QRect>
#include <QString>

class TIniDatei;

void ladeDatevIni();
void ladeGripsIni();
void ladeBananaIni();
// RechKreis ("RE") and RechStart (10000) of section Abrechnung of the main ini.
void ladeRechKreis(QString& kreis, int& start);
void ladeEinstellungenIni();
// Once per ini file: below iniVersion 1 the stored layout of the dunning
// list is erased and iniVersion 1 written.
void migriereIni(TIniDatei& ini);

// The company logo of the main ini (key Logo of section Allgemein): the
// report folder's "Tarnisel.bmp" by default; a bare or relative name lies in
// the data folder.
QString liesLogoPfad(const TIniDatei& ini);

// The settings files of the bookkeeping targets.
QString datevIniDatei();
QString gripsIniDatei();
QString bananaIniDatei();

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
