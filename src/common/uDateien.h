#pragma once
// Files and folders as the program asks about them.
#include "uDateiFehler.h"

#include <QString>
#include <QStringList>

enum class TDateiArt;

// Where a document made for the user goes: the desktop folder, or the home
// folder where the desktop folder does not exist. Never raises.
QString desktopOderHeimordner();
// Size in bytes of the first file (by name) matching the name or wildcard
// pattern, -1 when there is none.
qint64 holeDateiGroesse(const QString& dateiOderMuster);
// Creates nothing.
bool ordnerVorhanden(const QString& ordner);
// Makes the folder and every folder above it that is missing. False with the
// message in fehler (when given): the sentence that the folder cannot be
// made, naming it, and why: the part of the path that stands there and is no
// folder, or the system's reason (a full disk as such). folge, when given,
// stands after that sentence: what the failure means for the caller's work.
bool legeOrdnerAn(const QString& ordner, QString* fehler = nullptr, const QString& folge = {});
// Why the folder cannot be made, once QDir::mkpath failed: the first part
// of its path that is no folder, or the system's reason for the first one
// that cannot be made (making the missing ones on its way). Empty when it
// could be made after all.
TSchreibFehler ordnerFehlerGrund(const QString& ordner);
// Appends one text per line ended by a line feed (a carriage return before it
// stays part of the line; bytes after the last line feed are not returned).
// Lines are decoded as UTF-8, else Windows-1252. False when the file is missing.
bool leseTextdateiInListe(const QString& datei, QStringList& liste);
// Writes the bytes as the whole file, atomically: into a temporary file
// beside it, which replaces the file only once every byte is on the disk.
// False when that fails (the old file stays whole, no temporary file is left),
// with the reason in fehler when given: a full disk is reported as such, a
// folder or device under the name as schreibZielGrund says it.
bool schreibeDateiAtomar(const QString& pfad, const QByteArray& inhalt, TSchreibFehler* fehler = nullptr);
// Why a copy failed, telling the two sides apart: lesen holds leseDatei's
// sentence, which names the source, when the source was refused or could not
// be read; it is empty when the target could not be written, and schreiben
// says why.
struct TKopierFehler {
    QString lesen;
    TSchreibFehler schreiben;
};
// The message of a failed copy: the source's refusal as it stands, or was
// (the sentence naming the target as the user knows it, dateiNichtGeschrieben
// for most) with the reason of the write.
QString kopierFehlerText(const TKopierFehler& fehler, const QString& was);
// A copy of the file quelle as the whole file ziel, written by
// schreibeDateiAtomar: ziel is the whole copy or stays as it was. quelle is
// read by leseDatei as a file of its kind. False with the reason in fehler
// when quelle is refused or cannot be read, or ziel cannot be written.
bool kopiereDateiAtomar(const QString& quelle, const QString& ziel, TDateiArt art, TKopierFehler* fehler = nullptr);
// A file that holds the database's data (the change journal, the lines a
// replay could not apply, the copies kept aside before a transfer replaces
// a file, the journals kept in the journal folder, the savebase copies) is
// for no one who may not read the database: its permission bits become no
// wider than the database's, nor than those it was created with (the
// umask), and its owner always reads and writes it, so that a read-only
// database does not make its journal unwritable. Called on the new file
// before its data is written. datenbank: the database, or, for a copy of
// another file kept aside (a template, the logo), the file it copies.
// Nothing changes where the file system keeps no modes (a stick's FAT) or
// where there is no database to go by. 0, or the system's error number of
// the change that failed.
int modusWieDatenbank(const QString& datei, const QString& datenbank);
// The folder dialog of the dialog service; on OK the chosen path goes into
// ordner and the result is true; on cancel ordner stays.
bool waehleOrdner(QString& ordner, const QString& titel);

// Where an open or folder dialog starts: the folder or file the caller asks
// for when it exists (or the folder it would lie in); otherwise the folder the
// user chose last in a file dialog during this run; otherwise the data
// folder. Never the folder the program was started from.
QString dateiDialogStart(const QString& gewuenscht);
// The same for a save dialog's suggestion: kept when its folder exists,
// otherwise its file name in the folder dateiDialogStart falls back to.
QString speicherDialogVorschlag(const QString& vorschlag);
// Remembers the folder of a file (or the folder) the user has just chosen.
void merkeDateiDialogOrdner(const QString& gewaehlt);
