#pragma once
// Carrying data between the computers of one company: the whole database
// and the change journal on a USB stick (a folder: the stick's root), and a
// journal from a file.
//
// What every route keeps to (see uJournalMarken.h for key, signature, numbers
// and marks):
// - A journal leaves only as a signed copy (signierteJournalKopie); the
//   local journal moves aside into the journal folder only then (the stick's
//   journal save). Replaying another computer's journal, or sending or
//   loading the whole database, leaves the local journal where it is.
// - A journal that arrives is replayed with marks and signature
//   (uebernehmeFremdesJournal): lines already held are skipped, a gap is
//   refused, an unsigned one is refused (the main account may override it,
//   and even then the table kennwort is never written). Every journal that
//   leaves or is accepted is kept in the journal folder.
// - A whole-database load (ladeGanzeDatenbank) builds the result in a
//   temporary file: the loaded database plus every line the local database
//   held beyond it, replayed from the local and the kept journals; then it
//   replaces the database by rename. Where a needed journal is not kept, it
//   refuses and nothing changes.
// - Files are written under a temporary name, synced and renamed; a rename
//   never replaces a file of another content; the stick is synced before the
//   user is told that the transfer is done.
//
// The operations show nothing: they return their outcome with the messages
// for the user (TTransferErgebnis, uTransferErgebnis.h), which the commands
// and the sync wizard show; they raise EFehler (with the reason) when a file
// operation fails; what was done up to
// then is consistent, and running the same command again completes it. They
// ask nothing themselves: a question in the middle of the work (the main
// account's override, a database of another company) goes to the caller's
// TTransferFragen (uTransferFragen.h); nullptr answers it "no". Choosing the
// stick is the commands' (src/exchange/ui).
#include "uTransferErgebnis.h"
#include "uTransferFragen.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class TDBase;
struct TJournalAbgleich;

// The files that travel with the whole database.
struct TTransferDateien {
    QString datenbank;        // the database file
    QString rechnungVorlage;  // invoice template (.qr2)
    QString mahnungVorlage;   // dunning-letter template (.qr2)
    QString logo;             // logo file (may be empty: no logo)
};

// Called after each copy, sync, ini write, rename and commit of a transfer:
// the crash tests end the process there.
extern std::function<void()> fTransferHaltepunkt;

// ---- Folders and files --------------------------------------------------------
// The folder "journal" beside the journal file (the database folder).
QString journalOrdner(const TDBase& db);
// Whether the name read from an ini file or a stick is a bare file name
// (no folder part, not "." or "..").
bool istBloserDateiname(const QString& name);

// ---- Sync mode and id bases ------------------------------------------------------
// This computer's identifier as it heads the journal: computer and id base.
QString syncKennung();
// Why computers may not exchange: sync mode off here, or the other computer
// (its identifier as on the stick or in a journal's header,
// "<computer>_<base>") on the same id base: both would draw the same ids.
// Empty when they may. The texts are the sync wizard's (German only).
QString syncModusFehler(const QString& andererRechner);
// Journals that lie in a temporary folder (a download): the name messages
// give each journal (by its path), as the temporary folder is gone when they
// are read. Empty: each named by its path.
struct TJournalHerkunft {
    QHash<QString, QString> namen;
};
// The same for journals about to be applied, each by its header. Every
// route that applies a journal asks it before it changes anything. Raises
// EFehler, naming the journal as herkunft does, when one cannot be read.
QString journalSyncFehler(const QStringList& pfade, const TJournalHerkunft& herkunft = {});
// The same for a journal's bytes (its header line is enough).
QString journalSyncFehler(const QByteArray& inhalt);

// ---- Journals leaving and arriving ------------------------------------------------
// A journal's computer and the numbers of its first and last line (the
// signature line left out); none for a journal without numbers.
struct TJournalUmfang {
    QString datei;
    QString rechner;
    qint64 erste = 0;
    qint64 letzte = -1;  // erste - 1 when it holds no line
};
std::optional<TJournalUmfang> journalUmfang(const QByteArray& inhalt);
// The local journal as it leaves: its committed bytes (a header of an
// earlier version gets its numbers) followed by the signature line.
QByteArray signierteJournalKopie(TDBase& db);
// Replays a journal from elsewhere with marks and signature. An unsigned one
// is offered to the main account (hauptkonto) through fragen, when there is
// anyone to ask, unless it was taken once before. An accepted journal is kept
// in the journal folder, and so are its lines that fail, as "<the name it is
// kept under>_fehler.sql" (never beside the journal: a stick may be
// write-protected, a mailed file may lie in a folder of anyone's). It shows
// nothing: the result tells what happened, a refusal with its message.
TJournalAbgleich uebernehmeFremdesJournal(TDBase& db, const QString& datei, bool hauptkonto,
                                          TTransferFragen* fragen = nullptr, const TJournalHerkunft& herkunft = {});
// Replays journals from elsewhere, each computer's in the order of their
// numbers (those without numbers last), with the main account's question for
// unsigned ones; each accepted one is logged in the journal folder's
// journal.ini under logAbschnitt. The result holds the refusals and the sum;
// done when one was accepted.
// luecke is set when a journal was refused because lines before it are
// missing here (they went to a third computer only).
TTransferErgebnis uebernehmeJournale(TDBase& db, const QStringList& pfade, bool hauptkonto,
                                     const QString& logAbschnitt, bool* luecke = nullptr,
                                     TTransferFragen* fragen = nullptr, const TJournalHerkunft& herkunft = {});
// The local journal has left as the signed copy kopie: the copy is kept in
// the journal folder under name, the local journal removed and a fresh one
// started; false when the local journal could not be removed.
bool journalHatVerlassen(TDBase& db, const QByteArray& kopie, const QString& name);
// Moves the local journal into the journal folder under "<stamp>_<name>"
// (never over another file) and starts a fresh one; false when there is no
// journal or the move failed, and then fehler (given) is "Fehler beim
// Sichern des Datenbank-Journals".
bool sichereJournal(TDBase& db, const QString& stempel, QString* fehler = nullptr);
// The local journal must end on the own mark (the next line number is the
// mark plus one). Where it does not (a database loaded from elsewhere, a
// restored copy), it is moved aside and a fresh one started. Shows nothing:
// the message when moving it aside failed, empty otherwise.
QString gleicheJournalNummernAb(TDBase& db);

// ---- Whole database -------------------------------------------------------------
// Called by a whole-database load once every question is answered and every
// check has passed, before the connection is replaced: the caller ends what
// works on the connection (the work windows). False cancels the load, and
// nothing has changed.
using TVorDemErsetzen = std::function<bool()>;
// Replaces the database by the file quelle (a copy of another computer's
// database), keeping every change the local database held: see above. When
// the keys differ, asks fragen first (FremdeDatenbank) and replays no local
// lines. The connection is
// closed and opened anew (journal on); not done when refused or declined.
// stempel names the backup of the old database in its folder.
// luecke is set when it was refused because a journal it needs is not kept;
// a caller that passes it says where to begin anew, the message only why.
TTransferErgebnis ladeGanzeDatenbank(std::unique_ptr<TDBase>& db, const QString& quelle, const QString& stempel,
                                     bool* luecke = nullptr, TTransferFragen* fragen = nullptr,
                                     const TVorDemErsetzen& vorDemErsetzen = {});

// ---- USB stick (the stick's root folder) ---------------------------------------------
// Whether the stick can take the file (its folder is there, the file fits);
// when not, why.
TTransferErgebnis pruefeUsbStick(const QString& stick, const QString& datei);
// Database save: the database, the two templates and the logo under their
// stamped names, and the section Sicherung of __usb_stick.ini.
TTransferErgebnis sichereAufUsbStick(TDBase& db, const QString& stick, const TTransferDateien& dateien);
// Database load: the stick's database through ladeGanzeDatenbank, the
// templates and the logo over the local ones, each local file first copied
// under its stamped name. A stick without a save the load can take (its ini
// names the database and the two templates, and they are on the stick) is
// refused before vorDemErsetzen is called.
TTransferErgebnis ladeVonUsbStick(std::unique_ptr<TDBase>& db, const QString& stick, const TTransferDateien& dateien,
                                  bool* luecke = nullptr, TTransferFragen* fragen = nullptr,
                                  const TVorDemErsetzen& vorDemErsetzen = {});
// Journal save: the signed copy on the stick, the keys of section Journal and
// To_Stick, then the local journal moved aside.
TTransferErgebnis journalAufUsbStick(TDBase& db, const QString& stick);
// Journal load: every journal listed on the stick (To_Stick and Journal's
// datei), in number order per computer; SYNCed set.
TTransferErgebnis journalVonUsbStick(TDBase& db, const QString& stick, bool hauptkonto, bool* luecke = nullptr,
                                     TTransferFragen* fragen = nullptr);
// Journal from a file (the signed copy the journal save wrote). Shows
// nothing: the result holds the outcome and its messages.
TTransferErgebnis journalAusDatei(TDBase& db, const QString& datei, bool hauptkonto, TTransferFragen* fragen = nullptr);
