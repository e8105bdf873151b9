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
#include <QByteArrayView>
#include <QVector>

struct TDateiZeile {
    int nr = 0;                    // from 1
    QByteArray bytes;              // without the line end
};

// Where the line after the one at pos begins, a line ending at CR, LF or CR LF
// alone (the delimited reader's lines).
qsizetype naechsteZeile(QByteArrayView inhalt, qsizetype pos);

// The lines of an MT940 file (without a byte-order mark), "@@" ending them
// where the file uses it.
QVector<TDateiZeile> mt940Zeilen(QByteArrayView inhalt);

// The first line that holds more than blanks, the byte-order mark passed
// over and "@@" ending it where the file uses it; empty for none.
QByteArray ersteZeile(QByteArrayView inhalt);
