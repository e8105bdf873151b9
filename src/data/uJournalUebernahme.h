#pragma once
// The replay of a journal from elsewhere in three steps, each with its own
// input and output; uebernehmeJournal (uJournalMarken.h, in
// uJournalUebernahme.cpp) runs them in turn and shows the result:
//
//   leseJournalDatei   (uJournalLesen.cpp)      the file: its bytes, the
//                      signature line, the header and the numbered lines
//   entscheideJournal  (uJournalEntscheid.cpp)  what to take: refusals
//                      (signature, gap, taken before), one's own journal,
//                      the lines held already, the mark to raise, the tables
//                      a line may write
//   wendeJournalAn     (uJournalAnwenden.cpp)   the replay of the chosen
//                      lines in one transaction under the authorizer, the
//                      compiled forms and the time and length limits; the
//                      failed lines kept in the journal folder beside the
//                      database; the mark raised
//
// Nothing before wendeJournalAn changes the database or a file.
#include "uJournalMarken.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

struct TJournalZeile {
    QByteArray sql;  // UTF-8, without line end
    QByteArray roh;  // as it stood in the file
    int nr = 0;      // line number in the file, from 1
};

// ---- Read ------------------------------------------------------------------------
struct TGelesenesJournal {
    bool leer = true;                   // no file, or an empty one: nothing to do
    TSignatur signatur = TSignatur::Fehlt;  // checked against the key given
    // One statement a line, blank lines left out, the signature line too;
    // the header lines first.
    std::vector<TJournalZeile> zeilen;
    int kopfZeilen = 0;                 // "Rechner-ID…" and an old "idBasis…" line: 0 to 2
    std::optional<TJournalKopf> kopf;   // the header, when the first line is one
    bool altesFormat = false;           // Windows-1252 lines or a statement over several lines
};
// The bytes of a journal file; nullopt with leseDatei's reason in grund when
// it cannot be read. The reason names the journal by name (TJournalOptionen::
// name: a journal in a temporary folder by where it came from), by its path
// when name is empty. With anfang, only its first anfang bytes are read.
std::optional<QByteArray> leseJournalBytes(const QString& datei, const QString& name, QString* grund,
                                           qint64 anfang = -1);
// Reads the file (a UTF-8 byte order mark dropped) and checks its signature
// line against schluessel (empty: not checked, the result is Fehlt or
// Falsch). An earlier version's statement whose literal or comment stays
// open at the end of a line is joined with the following lines. Raises
// EFehler when the file cannot be read, naming it as leseJournalBytes does.
TGelesenesJournal leseJournalDatei(const QString& datei, const QByteArray& schluessel, const QString& name = {});

// ---- Decide ----------------------------------------------------------------------
struct TJournalPlan {
    enum class TAusgang {
        Anwenden,     // lines from start on are replayed
        NichtsNeues,  // nothing to replay: the result is shown as it is
        Fertig,       // one's own journal: nothing applied, nothing shown
        Abgelehnt,    // refused whole: ergebnis.abgelehnt and meldung say why
    } ausgang = TAusgang::NichtsNeues;
    int start = 0;              // the first line to replay (after the header and the lines held)
    bool mitMarke = false;      // raise the mark of the journal's computer to its last number
    QSet<QByteArray> tabellen;  // lower case: the tables a replayed line may write
    // An unsigned journal taken under the override: the hash of its lines,
    // recorded with the replay so that it applies only once.
    QByteArray fremdHash;
    QString fehlerDatei;    // where the lines that fail are kept
    QByteArray fehlerKopf;  // the header line a new file of them begins with
    QString name;         // the journal as messages name it
};
// Decides from the journal, the options and the database's marks what to
// take; fills the computer, numbers, lines held, eigenes, unsigniert and
// ohneNummern of ergebnis, and abgelehnt with meldung on a refusal. Reads
// the database (and the header of a failed-lines file there), changes
// nothing.
TJournalPlan entscheideJournal(TDBase& db, const QString& datei, const TGelesenesJournal& journal,
                               const TJournalOptionen& optionen, TJournalAbgleich& ergebnis);

// ---- Apply -----------------------------------------------------------------------
// Replays the plan's lines in one transaction (journal off) and commits
// them with the raised mark and the recorded hash; sets fehler, fehlerTexte,
// fehlerDateien, altesFormat and markeBleibt of ergebnis. A line that reads a
// secret or writes the users in another form refuses the whole journal:
// abgelehnt and meldung are set and nothing is changed.
void wendeJournalAn(TDBase& db, const QString& datei, const TGelesenesJournal& journal, const TJournalPlan& plan,
                    TJournalAbgleich& ergebnis);
