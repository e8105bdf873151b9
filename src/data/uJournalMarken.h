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
// Checks the last line. A file whose line ends a mail program turned from
// CR LF into LF still verifies; after the signature line only blank lines
// may follow. ohneSignatur gets the bytes before the line.
TSignatur pruefeSignatur(const QByteArray& inhalt, const QByteArray& schluessel, QByteArray* ohneSignatur);

// ---- Replaying journals from other computers -----------------------------------------
struct TJournalAbgleich : TJournalErgebnis {
    bool abgelehnt = false;   // refused whole, nothing applied; meldung says why
    QString meldung;
    bool unsigniert = false;  // the company's signature is missing or wrong
    bool eigenes = false;     // this computer's own journal: nothing applied
    bool ohneNummern = false; // an earlier version's journal, applied without marks
    QString rechner;          // computer of a numbered journal
    qint64 ersteNr = 0;       // its first and last line number
    qint64 letzteNr = 0;
    int schonVorhanden = 0;   // lines the database held already (skipped)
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
    // but never writes the table kennwort (the users and their rights).
    bool ohneSignatur = false;
    // A whole-database load: this computer's own lines apply too.
    bool eigeneZeilen = false;
};

// uebernehmeJournal with the rules for journals from other computers. A
// refusal is not shown: it comes back in the result (abgelehnt, meldung).
int uebernehmeJournal(TDBase& db, const QString& datei, const TJournalOptionen& optionen,
                      TJournalAbgleich* ergebnis);
// "Fertig! …" with what was skipped and what failed.
QString journalErgebnisText(const TJournalAbgleich& ergebnis);
