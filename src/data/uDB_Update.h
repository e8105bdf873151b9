#pragma once
// uDB_Update: the schema version of the company database and the driver of
// its upgrade. A database records its version in table _dbversion, one row
// per completed upgrade step. The check compares it with the version the
// program needs; an older database is copied into "savebase" and, with the
// user's consent, upgraded step by step; a newer one is refused.
//
// The caller authenticates the user before the check: the upgrade is a
// change to the database like any other.
#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class TDBase;

// Schema version of the open company database: set by the check, advanced
// by the upgrade as each step completes.
extern double fDbVersion;
// The version as the title bar, the status bar and the about box show it,
// in the form the upgrade's messages give it: as versions are written, with
// a point whatever the number format ("8.8", "7.95").
QString dbVersionText();

// Progress of the long upgrade work: kind 0 prepares the display (all other
// arguments 0); kind 1 begins item `eintrag` of `gesamt` with `anzahl` units
// of work; kind 2 reports `position` units done of `anzahl`. May be empty.
using TFortschrittProc =
    std::function<void(quint8 art, quint16 gesamt, quint16 eintrag, quint16 position, qint32 anzahl)>;

// One upgrade step: it runs when the database's version + 0.01 is below its
// guard value (normally its own number) and then records its number.
struct TUpgradeSchritt {
    double nummer = 0;
    double waechter = 0;
    std::function<void(TDBase& db, const TFortschrittProc& fortschritt)> ausfuehren;
};

// The version recorded in the database: 1.0 without a _dbversion table, 0.0
// when the table has no row, else the greatest db_version (compared as a
// number). Reads only. EConvertError when that text is not a number.
double leseDbVersion(TDBase& db);

// Whether the database's version lies below the required one by more than
// the 0.01 the check forgives: it must be upgraded before the program works
// with it, and nothing is written into it before the user agreed. Reads only.
bool istAeltereVersion(TDBase& db, double erforderlich);

// Whether the database is a company database of this program: it has the
// version table, or (a database of the first version, which has none) the
// tables of customers, horses and orders. Reads only.
bool istFirmenDatenbank(TDBase& db);

// Why the program must not work with this database at all, or empty: the
// message for a file that is no company database, or for a database of a
// newer version than the required one (an older program would misread its
// tables and could damage them). Reads only; the caller shows the message
// and leaves the file as it is.
QString datenbankAblehnung(TDBase& db, double erforderlich);

// Sets fDbVersion from the database and returns true when the database is at
// the required version (a version less than 0.01 below it counts). A file
// that datenbankAblehnung refuses is left untouched with its message (false).
// An older database is copied
// into "savebase" (no copy: error message and false), then the user is asked;
// No gives false and leaves the file as it was, Yes runs the upgrade. An
// error of the upgrade, or steps that end below the required version, are
// raised as EFehler.
bool pruefeDbVersion(TDBase& db, const QString& benutzer, const TFortschrittProc& fortschritt,
                     double erforderlich, const std::vector<TUpgradeSchritt>& schritte);

// Runs, in their order, the steps whose guard holds, each in a transaction of
// its own with the journal off, and records each completed step in
// _dbversion. A failing step is rolled back and stops the upgrade with an
// EFehler naming the step; the steps before it stay done. True at the end.
bool aktualisiereDb(TDBase& db, const QString& benutzer, const TFortschrittProc& fortschritt,
                    const std::vector<TUpgradeSchritt>& schritte);

// Appends the version row of a completed step. The number is written in its
// single-precision form (8.8 as "8.80000019073486"), as every version of the
// program has written it.
void schreibeDbVersion(TDBase& db, float nummer, const QString& benutzer);
