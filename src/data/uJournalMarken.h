#pragma once
// What makes journals from other computers safe to take: the company key,
// the signature line, the numbered header and the marks.
//
// - The company key: 32 random bytes in the local table _firmenschluessel,
//   made when a database has none (firmenSchluessel... at the login). It is
//   never journaled and never compared, and travels only inside whole copies
//   of the database, so every computer of one company holds the same key.
// - A journal that leaves the computer gets one last line "--Signatur=<hex>",
//   HMAC-SHA256 under the key over every byte before that line.
// - Journal lines are numbered per computer: the header
//   "Rechner-ID=<id>_<base>;Nr=<first>" names the computer (the 8-character
//   identifier) and the number of its first statement line; each further
//   line counts one up.
// - The marks (local table _marken): per computer, the highest line number
//   whose change this database holds. The own mark is raised in the same
//   transaction as each journaled write; a replay applies only the lines
//   above the mark of the journal's computer and raises that mark.
#include "uDB.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <optional>

inline const QString sMarkenTabelle = QStringLiteral("_marken");
inline const QString sSchluesselTabelle = QStringLiteral("_firmenschluessel");

// ---- Company key ----------------------------------------------------------
// The key, empty when the database has none.
QByteArray firmenSchluessel(TDBase& db);
// Makes the key when the database has none (in a transaction of its own,
// never journaled); returns it.
QByteArray stelleFirmenSchluesselSicher(TDBase& db);

// ---- Marks ------------------------------------------------------------------
// The highest line number of that computer this database holds (0: none).
qint64 leseMarke(TDBase& db, const QString& rechner);
QMap<QString, qint64> leseMarken(TDBase& db);
// Raises the mark (never lowers it); runs in the caller's transaction.
void hebeMarke(TDBase& db, const QString& rechner, qint64 nr);
// Sets the mark as given (a whole-database load aligns the own mark).
void setzeMarke(TDBase& db, const QString& rechner, qint64 nr);

// ---- Unsigned journals taken under the override ---------------------------
// They carry no marks that could be trusted; the hash of their lines is kept
// (local table _fremdjournale) so that a second offer is refused.
bool istFremdjournalBekannt(TDBase& db, const QByteArray& hash);
// Runs in the replay's transaction.
void merkeFremdjournal(TDBase& db, const QByteArray& hash);

// The settings tables (settings, settings2 with the number blocks,
// settingsmandant, settingsplaner, SettingsSortier): an unsigned journal
// never writes them. Lower case.
bool istEinstellungsTabelle(const QByteArray& tabelle);

// ---- Header -------------------------------------------------------------------
struct TJournalKopf {
    QString rechner;        // 8-character identifier
    QString basis;          // id base as written
    qint64 ersteNr = 0;     // 0: a journal of an earlier version, without numbers
    bool nummeriert() const { return ersteNr > 0; }
};
// The header of a journal's first line; none when it is no header.
std::optional<TJournalKopf> leseJournalKopf(const QByteArray& zeile);
QByteArray bildeJournalKopf(const QString& rechner, qint64 basis, qint64 ersteNr);

// ---- Signature ------------------------------------------------------------------
inline constexpr char kSignaturPraefix[] = "--Signatur=";
// The bytes followed by the signature line.
QByteArray signiereJournal(const QByteArray& inhalt, const QByteArray& schluessel);
enum class TSignatur { Richtig, Fehlt, Falsch };
// Checks the last line: "--Signatur=" and 64 lower-case hex digits, nothing
// else (upper case or trailing blanks count as altered). A file whose line
// ends a mail program turned from CR LF into LF still verifies; after the
// signature line only empty lines may follow. ohneSignatur gets the bytes
// before the line.
TSignatur pruefeSignatur(const QByteArray& inhalt, const QByteArray& schluessel, QByteArray* ohneSignatur);

// ---- Replaying journals from other computers -----------------------------------------
struct TJournalAbgleich : TJournalErgebnis {
    bool abgelehnt = false;   // refused whole, nothing applied; meldung says why
    QString meldung;
    bool unsigniert = false;  // the company's signature is missing or wrong
    bool schonUebernommen = false;  // unsigned and taken once before: refused, the override not offered again
    bool eigenes = false;     // this computer's own journal: nothing applied
    bool ohneNummern = false; // an earlier version's journal, applied without marks
    QString rechner;          // computer of a numbered journal
    qint64 ersteNr = 0;       // its first and last line number
    qint64 letzteNr = 0;
    int schonVorhanden = 0;   // lines the database held already (skipped)
    int eigene = 0;           // journals of this computer among several (skipped)
    bool markeBleibt = false; // no line applied: the mark of its computer stays
};

struct TJournalOptionen {
    bool still = false;
    // Numbered journals apply only the lines above their computer's mark and
    // raise it in the same transaction; one whose first number lies beyond
    // the mark plus one is refused whole; one's own journal applies nothing.
    bool marken = false;
    // The journal must end in the company's signature line; without it, and
    // without numbers, it is refused.
    bool signatur = false;
    // The main account's override: an unsigned journal applies all the same,
    // without marks and only once (its hash is kept), and writes only the
    // business tables: never the users and their rights, the settings and
    // number blocks, nor any table beginning with "_".
    bool ohneSignatur = false;
    // A whole-database load: this computer's own lines apply too.
    bool eigeneZeilen = false;
    // The name the journal is kept under in the journal folder beside the
    // database (behalteJournal numbers a name another journal holds); the
    // lines that fail are kept in that folder (made when missing) as "<that
    // name>_fehler.sql", so that the lines of two computers whose journals
    // bear one name never meet in one file. Empty: the journal's own name.
    QString behaltenAls{};
    // The journal as messages name it; empty: its path. A journal that lies
    // in a temporary folder is named where it came from (the archive on the
    // server), as the folder is gone when the message is read.
    QString name{};
};

// Replays the journal file against db in one transaction, with the journal
// off and under an authorizer that allows only INSERT, UPDATE and DELETE on
// the company's own tables (none beginning with "_"; no recursive CTE; no
// random(), randomblob(), zeroblob(), printf() or format()) and reads of no
// secret (kennwort, the tables beginning with "_"), within the time and
// length limits of uDB.h. Lines of the users table apply only in the forms
// of uJournalBenutzer.h. A line that reads a secret or writes the users
// otherwise refuses the whole journal (nothing changed). Any other line that
// fails or is refused (a second statement, a NUL byte, RETURNING …) is
// counted, reported and kept in the journal folder beside the database (see
// behaltenAls); a line may end in CR LF,
// LF or CR. Shows "Keine Änderungen vorhanden." or "Fertig! …" unless
// still; a refusal is not shown: it comes back in the result (abgelehnt,
// meldung). A numbered journal raises its computer's mark to its last number
// unless none of its lines was applied or held (markeBleibt). It runs the
// read, decide and apply steps of uJournalUebernahme.h.
int uebernehmeJournal(TDBase& db, const QString& datei, const TJournalOptionen& optionen,
                      TJournalAbgleich* ergebnis);
// "Fertig! …" with what was skipped and what failed.
QString journalErgebnisText(const TJournalAbgleich& ergebnis);
