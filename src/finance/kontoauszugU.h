#pragma once
// A bank statement as read from a file: its rows with the texts of their
// columns and what matching and booking need of each (date, amount, name,
// purpose, hash), and the rows that could not be read, each with its line.
//
// Delimited text files (.csv, .txt, .kto) are read by the structure file
// (bankStrukturU.h) as RFC 4180 records:
//  - a record ends at CR, LF or CR LF outside quotes; fields are split at the
//    structure's separator outside quotes; blanks around a field are dropped;
//  - a field that starts with a double quote runs to the closing quote and
//    keeps what stands inside, separators and line breaks included; a doubled
//    quote inside stands for one quote; text after the closing quote is kept;
//  - a quote that is not closed by the end of the file, or a quoted field
//    that would swallow records of more fields than the structure has, is an
//    error of the record it starts in: that record is reported and reading
//    goes on with the line after it;
//  - prefix_feld is cut from the start of an unquoted field, postfix_feld
//    from its end (only where the field ends with it); the quotes of a quoted
//    field already are its marks, and what stands inside them is kept;
//  - fuehrende_zeilen lines are skipped, then the title record when
//    titel_zeile is set; a record whose first field is "CLNR" is skipped with
//    the two records after it; a record whose first field is empty is a
//    continuation line: its texts join the purpose of the row before it;
//  - the title and every record that makes a row hold exactly anz_felder
//    fields (empty fields after them are allowed, as a closing separator
//    leaves one): a record of other shape means the structure does not fit
//    the file (an amount with the separator in it and no quotes, a line cut
//    off), and the file is refused naming that line; when already the first
//    record does not fit, the message says that the file is neither MT940
//    nor a file of this structure (files come here only when their content
//    is no MT940, bankDateiU.h);
//  - the amount is field f_haben, the date field f_buchungsdatum, read with
//    the structure's separators and date mask; a record whose amount or date
//    cannot be read is reported with its line and left out.
// The hash of a record is SHA-1 over the bytes of its field texts as they
// stand in the file (after the quotes, prefix and postfix are taken off),
// joined without separators, written as 40 upper-case hexadecimal digits:
// the table buchung keeps the hashes of booked rows, so a row booked once
// shows as booked when the file is read again. Texts are shown decoded: a
// file of valid UTF-8 as UTF-8, any other as Windows-1252; a UTF-16 file or
// one with null bytes (no text at all) is refused, and so is a file that
// holds no row.
#include "bankStrukturU.h"
#include "geldU.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

struct TAuszugsZeile {
    int zeile = 0;                 // line in the file where the row starts, from 1
    QStringList felder;            // the texts of the statement's columns
    QString hash;                  // 40 upper-case hex digits
    bool gebucht = false;          // booked whole (buchung, see bankGebuchtU.h)
    TCent gebuchtTeil = 0;         // what earlier bookings took of it when not booked whole
    QVector<qint64> buchungen;     // the rows of buchung that account for it
    QDate datum;                   // booking date; invalid when the row has none
    TCent betrag = 0;              // the amount received (negative: paid out)
    TCent rest = 0;                // what is still to be assigned
    QString name;                  // payer or payee
    QString verwendung;            // purpose text
    QString waehrung;
    QVector<int> rechnungen;       // invoices it pays (matching), by position
};

struct TLeseFehler {
    int zeile = 0;                 // from 1
    QString text;
};

struct TKontoauszug {
    QStringList spalten;           // captions of the field columns
    QVector<TAuszugsZeile> zeilen;
    QVector<TLeseFehler> fehler;   // rows left out, each with its line
    QString abgelehnt;             // why nothing of the file is read (names file and line); empty when read
    bool mt940 = false;
};

// SHA-1 of the bytes, 40 upper-case hexadecimal digits.
QString zeilenHash(const QByteArray& bytes);

// The statement in the bytes of a delimited file, read by a usable
// structure; datei names the file in the messages.
TKontoauszug leseKontoauszug(const QByteArray& inhalt, const THBCIDaten& struktur, const QString& datei = {});

// Runs of more than two blanks cut to two, as the window shows field texts.
QString kuerzeLeerraum(const QString& text);

// Why the bytes are no text a statement can stand in (UTF-16, null bytes),
// as the message naming the file; empty for text.
QString keinText(const QByteArray& inhalt, const QString& datei);
// The message for a file without a single statement row.
QString keineKontoauszuege(const QString& datei);
// A statement of which nothing is read, with the message saying why.
TKontoauszug abgelehnterAuszug(const QString& meldung);
// A text of the file as a message quotes it: at most 60 characters.
QString zitat(const QString& text);
