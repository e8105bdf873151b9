#pragma once
// Every running program holds a lock file beside the database it has open
// ("<database>.lock"), so that a network sync started on another computer
// never replaces a database that a program is working on.
#include <QString>

#include <memory>

class TDBase;

// The lock file of a database.
QString sperrDatei(const QString& datenbank);
// Why a database could not be locked: another running program holds its
// lock, or its folder does not take the lock file (read-only, no rights).
enum class TSperrFehler { keiner, belegt, ordnerNichtBeschreibbar };
// Takes the lock of the database for this program (the previous one is
// given up); false when it cannot, the reason in fehler when given.
bool sperreDatenbank(const QString& datenbank, TSperrFehler* fehler = nullptr);
// Begins taking the lock of the database on a thread of its own and, once
// it is taken, opening the database under it: the lock file is written
// through to the disk and the connection reads the schema, which takes a
// while, and the start builds its window meanwhile. sperreDatenbank takes
// that lock up for the same database and gives it up for any other.
void beginneDatenbankSperre(const QString& datenbank);
// The connection opened under the lock begun ahead, once sperreDatenbank
// took that lock up (so of the database it locked); otherwise none (also for
// a database that could not be opened there). Handed out once.
std::unique_ptr<TDBase> nimmVorabVerbindung();
// Gives up a lock begun ahead that no login took, with its connection: the
// dialog that follows a failed quiet login may open another database, and
// until then nothing of this program holds the file.
void verwirfVorabSperre();
// Gives the lock up (closing the database), with a connection opened ahead
// under it that the login did not take.
void gibDatenbankFrei();
