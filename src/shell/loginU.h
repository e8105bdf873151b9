#pragma once
// loginU: opening the work with a company database. It reads the start-up
// values of the main ini, settles the database folder and file, lists the
// database files for the login dialog, and holds the login routine anmelden.
//
// anmelden checks the file, opens it, authenticates the user before anything
// is written to the database (the schema upgrade included), then has the
// schema checked and upgraded, loads the settings, opens the side databases
// read-only and switches the change journal on. The user who logged in is
// the user of the run (sBenutzer), for rights, "erstelltvon" and the version
// rows alike.
#include "uDB_Update.h"

#include <QString>
#include <QStringList>
#include <vector>

// The database file name (main ini Allgemein/db_name), a bare name inside
// the database folder Pfad.
extern QString db_name;
inline const QString sDemoDatenbank = QStringLiteral("tarnisel_demo.db3");

// The locale formats, db_name, sBenutzer (Allgemein/Anmeldung_User), the
// login date text (today) and the working date (now).
void ladeStartIni();
// Pfad from the main ini (setzeDatenbankPfad); on the first start the demo
// database is copied there from the program folder.
void bereiteDatenbankPfadVor();
// The names of the "*.db3" files of the folder (any case), sorted, without
// folders and without the postcode and bank-code databases ("plz", "blz").
QStringList datenbankDateien(const QString& ordner);
// The file the login opens for db_name: Pfad + db_name when the name ends in
// ".db3" as written; otherwise the ".db3" file of its base name, found in any
// case (".DB3" or ".sql" names its twin, which the login switches to), or
// Pfad + db_name when there is none.
QString datenbankDatei();
// Begins taking the lock of that file on a thread, for the login to take up
// (beginneDatenbankSperre); a name of another ending than ".db3" (in any
// case), whose twin the login may take instead, and a database that is
// missing get no lock file.
void beginneSperreDerDatenbank();
// Whether that file exists, and the message when it does not.
bool datenbankVorhanden();
QString datenbankFehltMeldung();
// Writes Pfad and db_name to the main ini as the standard.
void speichereStandardDB();
// Once per program version: runs updateAktion and marks the version done in
// section Update of the main ini.
void pruefeUpdateIni();
void updateAktion(const QString& version);

// The id base of this computer and its counter source (section DB of the
// main ini: idBASIS, bOffsetIni).
void ladeIdBasis();

// How a login ended. Only a refused user name or password is a guess, which
// the login brake counts; a try that came too soon after one waits out the
// rest; a login refused for any other reason (the file missing, damaged,
// locked or in a folder that cannot be written, a newer version, a declined
// upgrade) is no guess at all.
struct TAnmeldung {
    enum TAusgang { angemeldet, abgewiesen, zuFrueh, gescheitert };
    TAusgang ausgang = gescheitert;
    explicit operator bool() const { return ausgang == angemeldet; }
};

// The login routine. Refused with the reason shown (without melden the
// reasons are kept quiet: the start without the dialog then goes on to the
// dialog, which shows them). A database file that cannot be read is refused
// with that said; other errors of the engine are raised. A connection left
// by an earlier call is closed first, and a failed call leaves none open.
TAnmeldung anmelden(const QString& datumText, const QString& benutzer, const QString& kennwort,
                    const TFortschrittProc& fortschritt, bool melden = true);

// The login's date field: a day other than today becomes the working date
// until the next start (today keeps its time of day); an empty text or one
// that is no date leaves the working date as it is.
void uebernimmLoginDatum(const QString& datumText);

// Closes the company database and the side databases.
void schliesseDatenbanken();

// Steps that anmelden runs on an older database in place of the program's
// own upgrade steps (tests); empty, as it starts: the program's own.
std::vector<TUpgradeSchritt>& upgradeSchritteDerAnmeldung();
