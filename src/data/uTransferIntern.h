#pragma once
// The file steps every transfer is built from (uTransfer.cpp), shared with
// the sync routes: temporary names, sync, renames that never replace
// another file, and the journal folder's keeping.
#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TDBase;
class TIniDatei;
struct TJournalUmfang;

namespace transfer {

// The stick's own ini, beside the database and journals it carries.
extern const QString kStickIni;

// Set by tests: files are copied through the loop of blocks that serves
// where the kernel refuses to copy them itself.
extern bool bKopieInBloecken;

void haltepunkt();
QString nativ(const QString& pfad);
QString imOrdner(const QString& ordner, const QString& name);
void syncePfad(const QString& pfad, bool ordner);
void synceDateisystem(const QString& ordner);
void benenneUm(const QString& von, const QString& nach);
// Renames von over nach, with the mode of nach.
void ersetze(const QString& von, const QString& nach);
// The writers of a transfer's files. With a datenbank the new file holds
// that database's data (or, kept aside, the data of that file) and gets its
// mode by modusWieDatenbank before a byte is written; without one (the
// files for the stick and the server) it gets the mode the umask gives, so
// that the user of another computer can read it.
QString schreibeZwischen(const QString& ziel, const QString* quelle, const QByteArray* bytes,
                         const QString& datenbank = {});
void raeumeAuf(const QString& ordner);
void kopiereNeu(const QString& quelle, const QString& ziel, const QString& datenbank = {});
void kopiereDatenbankDatei(const QString& datei, const QString& ziel, const QString& datenbank = {});
void speichereIni(TIniDatei& ini);
QString gestempelt(const QString& stempel, const QString& datei);
QString freierStempel(const std::vector<std::pair<QString, QString>>& ordnerUndDatei);
void stelleOrdnerSicher(const QString& ordner);
qint64 zaehleZeilen(const QByteArray& inhalt);
// A journal's header line lies in its first kKopfLaenge bytes.
inline constexpr qint64 kKopfLaenge = 200;
// The header line of a journal's bytes (or of their beginning), trimmed.
QByteArray ersteZeile(const QByteArray& inhalt);
// A journal's bytes (with anfang only its first anfang); EFehler naming it
// by name (empty: by its path) when it cannot be read.
QByteArray liesAlles(const QString& datei, const QString& name = {}, qint64 anfang = -1);
std::optional<TJournalUmfang> umfangVon(const QString& datei, const QString& name = {});
// The path in the journal folder under which behalteJournal keeps the
// journal (or, given, the bytes in its place): its own name, numbered where
// a file of that name holds other bytes; the journal itself when it lies
// there already.
QString behaltenerName(TDBase& db, const QString& datei, const QByteArray* inhalt = nullptr);
// Keeps the journal (or, given, the bytes in its place) in the journal
// folder as ziel, the name behaltenerName gave it (nothing to do when ziel
// is there: the same bytes).
void behalteJournal(TDBase& db, const QString& datei, const QString& ziel, const QByteArray* inhalt = nullptr);
// The journals that hold the lines (von, bis] of the computer, in order;
// none when a line is in none of them.
std::optional<std::vector<QString>> deckeAb(const std::vector<TJournalUmfang>& alle, const QString& rechner,
                                             qint64 von, qint64 bis);
// The numbered journals kept in a journal folder (not the files of failed
// lines); with a key only those that carry its signature.
std::vector<TJournalUmfang> behalteneJournale(const QString& ordner, const QByteArray& schluessel);
// The journals that left this computer, as the journal folder's journal.ini
// records them (section Verlassen: name = computer;first;last); the file
// that holds the line nr of the computer, empty when none is recorded.
QString verlassenesJournal(const QString& journalOrdner, const QString& rechner, qint64 nr);

}  // namespace transfer
