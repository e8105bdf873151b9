#pragma once
// The text import: a text or CSV file from another program cut into records
// and fields, and the chosen records inserted as new rows of one table.
//
// Reading follows RFC 4180 for every separator the user chooses: a field
// that begins with a double quote runs to the closing quote, so record and
// field separators (and line breaks) inside it belong to the value, and a
// doubled quote inside it stands for one quote. The last record counts even
// without a separator after it; an empty rest after the last separator is no
// record. The number of fields is the largest over all records. A quote still
// open at the end of the text would swallow every record after it, so such a
// text gives no records at all and names the line where the quote opened.
//
// The file is outside input: only the tables of importTabellen() are
// offered, a column must be one of the table's own, each value is read as
// its column's type asks and bound, and the whole import is one transaction,
// so a value that is none of its column's kind, or a record the database
// refuses, leaves nothing behind and is named in the report. A record without a value
// in its table's required column (pflichtSpalte) becomes no row, as the
// table's own window saves none without it.
#include "uFortschritt.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDBase;

// Record separator codes of the separator chooser. kZeilenende stands for
// every line end (CR LF, LF or CR); the others stand for their character.
inline const QString kZeilenende = QStringLiteral("CHR1310");
inline const QString kTabstopp = QStringLiteral("TABSTOPP");
inline const QString kLeerzeichen = QStringLiteral("LEERZEICHEN");

// The text a separator code stands for ("" for kZeilenende, which is no
// single text); any other code is its own text.
QString trennerText(const QString& code);

struct TTextSaetze {
    QList<QStringList> saetze;
    QList<int> zeilen;             // the line of the text (from 1) each record begins on
    int anzahlFelder = 0;          // the largest number of fields of a record
    int offenesAnfuehrungsZeichen = 0;  // line (from 1) of a quote never closed; 0 when none
};

// Cuts the text; an empty record separator gives no records. An empty field
// separator keeps each record whole as one field.
TTextSaetze schneideText(const QString& text, const QString& satzTrennerCode, const QString& feldTrenner);

// The file's text: UTF-16 when it begins with its byte order mark (spreadsheet
// programs write "Unicode text" so), UTF-8 when it begins with that byte order
// mark (dropped) or its bytes are valid UTF-8, else Windows-1252. A Ctrl-Z
// (0x1A) that ends the file, the end mark of old DOS programs, is dropped.
// False, with the reason in fehler when given, when there is no such file
// ("wurde nicht gefunden"), when leseDatei refuses it (a pipe, a device, over
// the bound of an import file) or it cannot be read, is empty or is no text:
// a file marked as UTF-8 with bytes that are no UTF-8, or one holding a
// control character other than tab, CR and LF (pictures, databases, random
// bytes), named with its first such line.
bool leseImportDatei(const QString& pfad, QString& text, QString* fehler = nullptr);

// Why the cut text cannot be imported; empty when it can.
QString schnittFehler(const TTextSaetze& schnitt);

// The tables a text import may write, in the order offered.
const QStringList& importTabellen();
// The column of an offered table that its own window refuses to save
// without ("name" for customers, "bezeichnung" for services); empty for any
// other table.
QString pflichtSpalte(const QString& tabelle);
// The columns of an offered table that an import may fill (all but the id),
// at most 100, in the table's order; empty for any other table.
QStringList importZielSpalten(TDBase& db, const QString& tabelle);

struct TFeldZuordnung {
    int feld = 0;     // 0-based field of the record
    QString spalte;   // column of the table
};

struct TImportErgebnis {
    int eingefuegt = 0;
    int ohneNamen = 0;  // chosen records skipped: their required column was empty
    QString fehler;     // empty when the import succeeded; nothing was written otherwise
};

// Inserts each chosen record (0-based indices into saetze) as a new row, in
// one transaction, and reports each record done to fortschritt. A record
// whose field mapped to the table's required column is empty (or blank) is
// skipped and counted; an import that maps no field to that column writes
// nothing. Each field is stored as its column's declared type asks, read as
// the program reads what is typed into such a field: whole numbers, numbers
// as amounts with the settings' decimal and thousands separators, days in
// the settings' date format, texts as they stand; a blank field leaves a
// number or date column to its default. For "besitzer" a new customer keeps
// every value its record gives; where the record leaves the column out or
// blank it gets the person type (status -1 for "Alle": none), the working
// date as day of joining, creation time and user, and with AutoDebitor,
// when it gives neither customer nor debtor number, its debtor number from
// this computer's block as both (ergaenzeNeuenKunden). A field that is no
// value of its column's kind stops the import with the conversion error,
// naming the record, its line in the file (dateiZeilen, the line of each
// record, when given), the field and the column; a record the database
// refuses is named by its number and name and the column in words. Nothing
// is written then.
TImportErgebnis importiereSaetze(TDBase& db, const QString& tabelle, const QList<QStringList>& saetze,
                                 const QList<int>& auswahl, const QList<TFeldZuordnung>& zuordnung,
                                 int status, const TFortschritt& fortschritt = {},
                                 const QList<int>& dateiZeilen = {});

// The final message of an import into the table that succeeded: the count
// and the records skipped for lack of the required column.
QString textImportMeldung(const TImportErgebnis& ergebnis, const QString& tabelle);
