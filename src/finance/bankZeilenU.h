#pragma once
// The lines of a bank statement file. A line ends at CR, LF or CR LF. Some
// banks and converters end each line of an MT940 file with "@@" instead (or
// with "@@" and CR LF): in a file whose first line that is not empty holds
// "@@", the MT940 reader and the recognition of a file's kind end a line at
// "@@" too, together with a CR, LF or CR LF right after it, and the "@@" is no
// part of the line's bytes, so a row's hash is that of the same statement
// saved with CR LF. In any other file "@@" is text. A UTF-8 byte-order mark
// is passed over where the first line is looked at; the delimited reader
// keeps the bytes of its records as they stand, a mark included.
#include <QByteArray>
#include <QVector>

struct TDateiZeile {
    int nr = 0;                    // from 1
    QByteArray bytes;              // without the line end
};

struct TZeilenGrenze {
    qsizetype ende = 0;            // after the line's last byte
    qsizetype weiter = 0;          // where the next line begins
};

// The line that begins at pos; mitDoppelAt: "@@" ends it too.
TZeilenGrenze zeilenGrenze(const QByteArray& inhalt, qsizetype pos, bool mitDoppelAt = false);
// Where the line after the one at pos begins, a line ending at CR, LF or CR LF
// alone (the delimited reader's lines).
inline qsizetype naechsteZeile(const QByteArray& inhalt, qsizetype pos)
{
    return zeilenGrenze(inhalt, pos).weiter;
}

// The bytes after a UTF-8 byte-order mark (all of them when there is none).
QByteArray ohneBom(const QByteArray& inhalt);

// Whether the file ends its lines with "@@": its first line that is not
// empty holds "@@" (the bytes without a byte-order mark).
bool trenntMitDoppelAt(const QByteArray& inhalt);

// The lines of an MT940 file (without a byte-order mark), "@@" ending them
// where the file uses it.
QVector<TDateiZeile> mt940Zeilen(const QByteArray& inhalt);

// The first line that holds more than blanks, the byte-order mark passed
// over and "@@" ending it where the file uses it; empty for none.
QByteArray ersteZeile(const QByteArray& inhalt);
