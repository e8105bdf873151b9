#pragma once
// Where the program's files live on this computer: the data folder, the
// program folder, the language files, the main ini and the database folder.
// The start-up calls these in order; tests call them with temporary folders.
#include <QString>

// "$APPDATA/dasTarnisel/" when APPDATA is set, else "dasTarnisel/" in the
// XDG data home; always with a trailing '/'.
QString ermittleDatenPfad();
// The folder of the running program file, with a trailing '/'.
QString ermittleProgPfad();

// A folder text with exactly one trailing '/' (empty stays empty).
QString mitSchraegstrich(const QString& ordner);

// Sets sDatenPfad and sProgPfad (each with a trailing '/').
void setzeOrdner(const QString& datenPfad, const QString& progPfad);

// Reads sSprache and sSpracheKurz from lang.ini in the data folder
// (section Allgemein; "deutsch" and "de" when missing).
void ladeSprache();

// "tarnisel.ini" for "de" (or no code), otherwise "tarnisel_" + code + ".ini".
QString iniDateiName(const QString& spracheKurz);

// From sDatenPfad and sSpracheKurz: sIniDatei (full path), sReportPfad
// ("reports" or "reports/" + code) and sOriginalPfad.
void setzeSprachabhaengigeNamen();

// Pfad := key db_pfad of section Allgemein of the main ini when it is not
// blank, else the data folder; with a trailing '/'.
void setzeDatenbankPfad();
