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

// The path of relativ inside ordner as it lies on disk: each part of relativ
// that exists in another case (copied from Windows: "Tarnisel.ini",
// "LANG.INI") is taken in that case, an exact match first; parts that do not
// exist stay as given, so the file is created in the program's own case.
QString pfadOhneGrossKlein(const QString& ordner, const QString& relativ);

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
// The first start in another language finds no main ini of its own: it
// starts from a copy of the German one, so the database folder, the window
// placements and every other setting survive the switch. The message when
// the copy fails (the German ini refused, or the new one not written), naming
// the file and the reason; empty otherwise.
QString uebernimmEinstellungenInNeueSprache();

// Pfad := key db_pfad of section Allgemein of the main ini when it is not
// blank (a relative folder taken inside the data folder), else the data
// folder; with a trailing '/'.
void setzeDatenbankPfad();
