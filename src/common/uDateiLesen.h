#pragma once
// Reading a file the user picked or typed, or one that lies where anyone may
// put anything (a stick, a folder of the data folder): imports, structure
// files, the chart of accounts, pictures and logos, templates, journals,
// certificates. Only a regular file is opened: a named pipe would hold the
// program in open() until some other program writes into it, and a device
// such as /dev/zero never ends. The file's type is asked before it is opened
// and again of the open file, so a pipe put in its place meanwhile is not
// read either. A file is read only up to the bound of its kind, which lies
// well above any real file of that kind, so a huge file is refused at once
// instead of filling the memory. Every refusal is a sentence of its own that
// names the file; the bound's names the bound.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

enum class TDateiArt {
    Kontoauszug,   // a bank statement: a year of a busy account is tens of MB
    Kontakte,      // a vCard file: thousands of cards are a few MB
    Textimport,    // a text or CSV file of records
    Kontenrahmen,  // a chart of accounts as text
    Einstellungen, // an ini file (structure files, settings) and other small records
    Brief,         // RTF notes and letter templates: a few pages of text
    Dokument,      // report and document templates, printed documents kept
    Bild,          // photos, logos, sketches
    Zertifikat,    // a server certificate (PEM)
    Journal,       // a change journal, this computer's or another's
    Datenbank,     // a company database, opened by the engine itself
    Buchungen,     // a bookkeeping file: a year's export, the converter's results
    Katalog,       // a language's message catalogue (.mo): every text of the program is well below 1 MB
};

// The bound of a kind in bytes.
qint64 dateiGrenze(TDateiArt art);

// The whole file; nullopt with the sentence why in fehler (when given): no
// file there (a folder is none either), a named pipe, a device or another special file, a file
// over the bound of its kind, or one that cannot be read (with the system's
// reason).
std::optional<QByteArray> leseDatei(const QString& pfad, TDateiArt art, QString* fehler = nullptr);
// Its first laenge bytes (all of a shorter file), refused as leseDatei
// refuses (a file over the bound too); nothing beyond them is read.
std::optional<QByteArray> leseDateiAnfang(const QString& pfad, TDateiArt art, qint64 laenge,
                                          QString* fehler = nullptr);

// The same checks without reading, for a file that another library opens by
// its path (the engine a database). The empty text when the file may be read.
QString dateiPruefung(const QString& pfad, TDateiArt art);

// A picture file read by leseDatei and decoded from its bytes, turned as its
// EXIF orientation says when drehen is set. Each window says in its own words
// that a file holds no picture; a refusal of the file is leseDatei's sentence.
struct TBildDatei {
    QByteArray inhalt;   // the file's bytes, for a copy of it
    QImage bild;         // null when the file was refused or holds no picture
    QString abgelehnt;   // why leseDatei refused the file
    QString leseFehler;  // why the picture reader knows no picture in the bytes
    bool ok() const { return !bild.isNull(); }
};
TBildDatei leseBildDatei(const QString& pfad, bool drehen = true);

// The filter of every dialog that picks a picture (logo, photos, sketches,
// pictures of templates and diseases): the kinds leseBildDatei reads, all of
// them first, then each alone. A kind the picture reader does not know
// (Windows metafiles) is not offered: a file the dialog offers must load.
QString bildDateiFilter();
