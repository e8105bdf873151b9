#pragma once
// The sync wizard's work without its window: the three-step exchange of two
// computers over one USB stick, and the network sync over shared folders.
//
// Stick exchange (the stick's __usb_stick.ini, section Sync: Step and
// Rechner-ID, the computer that wrote the step):
//   step 0 or 3: the first computer puts its journal on the stick (step 1);
//   step 1 on another computer: it replays that journal and puts its whole
//     database on the stick (step 2); its own journal stays in place;
//   step 2 on another computer: the first loads that database; the changes
//     it made meanwhile are replayed onto it (step 3).
// A step on the stick this computer wrote does nothing. A step refused
// because one computer lacks lines that went only to a third resets the
// stick to step 0 and names the computer to begin on; nothing changes.
//
// Network sync: the other computers' databases (files on shares) are
// checked first, all of them, before anything changes. A target is refused
// when a running program holds its lock, when it holds another company's
// key or none, or when it holds changes this database lacks that no journal
// at hand holds. The journals at hand are, for every target, the journal
// beside its database (read as this company's, like the database itself)
// and the journals kept in the folder "journal" beside it that carry the
// company's signature (those that left it by stick, file or server, and
// those it took). The lines a target holds beyond this database are
// replayed from them in number order, then its own journal; each is kept
// here (the one beside the database as a signed copy). Then its database is
// backed up into its journal folder and replaced by this one. The local
// journal stays in place. Where a line is in no journal at hand, the
// message names the journal to load here first (as the journal folders
// record the journals that left) or the computer to start on.
#include "uTransfer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TDBase;

// ---- The wizard's settings (main ini: [DB] bOffsetIni, idBASIS; [SYNC] PC2, PC3) ----
struct TSyncEinstellungen {
    bool an = false;   // SYNC on
    int basis = 0;     // this computer's id base
    QString pc2, pc3;  // the network targets last used
};
TSyncEinstellungen leseSyncEinstellungen(const QString& iniDatei);
// The id base as typed: a whole number from 0 up to the last base whose id
// range still fits; none for anything else.
std::optional<int> leseBasisId(const QString& text);
// Writes sync mode and base and takes them over for this session
// (bOffsetIni, nIdBasis); false when the ini cannot be written, with the
// reason in fehler (TIniDatei::speicherFehlerText), and then nothing is
// taken over. With SYNC off, the counters of db become the source of new
// ids: they are raised past every id of the new base's range first
// (hebeIdZaehlerAn); when that fails, false with its message in fehler,
// and neither the ini nor the session changes.
bool speichereSyncModus(const QString& iniDatei, bool an, int basis, QString& fehler, TDBase* db);
// Remembers the network targets that were used (an empty one is left as it is).
void merkeNetzZiele(const QString& iniDatei, const QString& pc2, const QString& pc3);
// The main ini's [USB] Ersatzordner: the folder that stands in for a stick.
void stelleErsatzStickEin(const QString& iniDatei);
// The stick's total size in gigabytes with two decimals, in the program's
// number format, as the wizard shows it beside the stick ("251,97").
QString stickGroesseText(const QString& stick);

// ---- Stick state ------------------------------------------------------------------

struct TStickStatus {
    QString journal;    // Journal/Datei: the journal's file name on the stick
    QString datenbank;  // Sicherung/db: the database copy's file name
    int schritt = 0;    // Sync/Step, 0 when the file is missing
    QString rechner;    // Sync/Rechner-ID: who wrote the step
    bool eigener = false;  // written by this computer
};
TStickStatus leseStickStatus(const QString& stick);
// Writes the step and its writer into the stick's ini (synced).
void schreibeStickSchritt(const QString& stick, int schritt, const QString& rechner);

// ---- The state machine ---------------------------------------------------------
enum class TSyncAktion {
    JournalAufStick,      // first computer begins
    JournalEinbinden,     // second computer: replay, then database onto the stick
    DatenbankLaden,       // first computer again: load the merged database
    Nichts,               // this computer wrote the step: close, change nothing
    Unbekannt,            // a step above 3: nothing is done
};
TSyncAktion syncAktion(int schritt, bool eigener);

// The three step labels and which are highlighted, for the stick's text
// (its drive, "E:") and the writer of its step.
struct TSyncSchrittAnzeige {
    QString text[3];
    bool gelb[3] = {false, false, false};   // the label of the step to do next
    bool gruen[3] = {false, false, false};  // step shapes done
};
TSyncSchrittAnzeige syncSchrittAnzeige(int schritt, bool eigener, const QString& stickText, const QString& schreiber);
// The labels before a stick is read.
TSyncSchrittAnzeige syncGrundAnzeige(const QString& stickText);
// The status text for the stick (journal or database on it, or done).
QString syncStatusText(const QString& stick, const TStickStatus& status);

// ---- One step by stick ------------------------------------------------------------
struct TSyncSchrittErgebnis {
    bool fertig = false;        // the step is done (or nothing to do): the wizard closes
    bool zurueckgesetzt = false;  // refused and the stick reset to step 0
    QString meldung;            // the wizard's own last line (what to do next, or why it was reset)
    TTransferErgebnis anzeige;  // every message for the user in order: the transfers', then meldung
};
// Runs the step the stick's state asks for. It shows nothing (the wizard
// shows anzeige); questions go to fragen (uTransferFragen.h); a failure
// leaves the step unchanged. The step that loads the database calls
// vorDemErsetzen as ladeGanzeDatenbank does.
TSyncSchrittErgebnis fuehreSyncSchrittAus(std::unique_ptr<TDBase>& db, const QString& stick,
                                          const TTransferDateien& dateien, bool hauptkonto,
                                          TTransferFragen* fragen = nullptr,
                                          const TVorDemErsetzen& vorDemErsetzen = {});

// ---- Network sync -------------------------------------------------------------------
struct TNetzZielErgebnis {
    QString datenbank;
    bool uebernommen = false;  // journal replayed and database replaced
    int anzahl = 0;            // lines applied from its journal
    QString meldung;           // the result line or why it was refused
    int fehler = 0;            // lines that failed: meldung names them and the file that keeps them
};
// The journal beside another computer's database (same name, ".sql").
QString netzJournal(const QString& datenbank);
// Checks every target, then replays and replaces the accepted ones.
std::vector<TNetzZielErgebnis> synchronisiereNetzwerk(TDBase& db, const QStringList& ziele);
