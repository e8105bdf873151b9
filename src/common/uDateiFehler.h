#pragma once
// The message of a file the program could not create, open, read or write:
// a sentence that names the file and what failed, on a full disk a sentence
// of its own (the one cause the user can mend at once), then the system's
// text on a line of its own.
#include <QString>

#include <sys/types.h>

// was: the sentence naming the file, for instance "Das Journal … kann
// nicht geschrieben werden."; fehlerNr: the system's error number (errno),
// said in the system's words except a folder under the file's name (EISDIR),
// which gets the sentence of schreibZielGrund.
QString dateiFehlerText(const QString& was, int fehlerNr);
// The same with the system's text of a QFile or QSaveFile (errorString).
// Qt reports a write that found no room as a ResourceError, and a failed
// open for too many open files the same way: only the caller knows which.
QString dateiFehlerText(const QString& was, const QString& systemText, bool platteVoll);

// The sentence that the file cannot be written, naming it: the first line of
// every message about a failed write of a file (dateiFehlerText adds the reason).
QString dateiNichtGeschrieben(const QString& pfad);

// Why a file could not be written (schreibeDateiAtomar): the system's text,
// and whether the disk had no room for it.
struct TSchreibFehler {
    QString systemText;
    bool platteVoll = false;
};
QString dateiFehlerText(const QString& was, const TSchreibFehler& fehler);
// The reason alone, for a message that names the file in its own way: the
// full-disk sentence where there was no room, and the system's text on a line of its own.
QString schreibFehlerGrund(const TSchreibFehler& fehler);

// What stands under a name, as the file reader and the write checks tell it
// apart: a regular file, a folder, a named pipe, a device (character or
// block), or another thing that is no file (a socket).
enum class TPfadArt { Datei, Ordner, Pipe, Geraet, Anderes };
// The kind a file status's mode (st_mode of stat or fstat) names.
TPfadArt pfadArt(mode_t modus);

// Why no file can be written under the name pfad because a folder stands
// there, or another thing that is no file (a named pipe, a device); empty
// when nothing or a file stands there. The reason alone, without the name,
// for the sentence that names the file: a save dialog's "replace?" question
// must not be asked for a folder, and a write that would replace a pipe or
// a device is no save.
QString schreibZielGrund(const QString& pfad);
// The reason a file could not be opened or written at pfad: schreibZielGrund
// when a folder or another thing that is no file stands there, else the
// system's text (a QFile's errorString).
QString schreibGrund(const QString& pfad, const QString& systemText);
// The same check for a message of its own that names pfad, the path the user
// chose: what stands there is no file (a folder, a named pipe, a device),
// which a rename could not replace or would take away. Empty when nothing or
// a regular file is there.
QString zielPruefung(const QString& pfad);
