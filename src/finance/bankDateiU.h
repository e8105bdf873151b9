#pragma once
// A bank statement file of either kind, told by its content and not by its
// name: German banks save MT940 statements as ".sta", ".mt940" or ".MT940",
// and a name says nothing sure about what a file holds.
//  - MT940 (mt940U.h): the first line that is not empty starts with ":20:"
//    or with a SWIFT block header "{1:" (a byte-order mark passed over, a
//    line ended by "@@" where the file uses it, bankZeilenU.h);
//  - camt (XML, "<Document" … "camt.053"): refused, naming the format, which
//    the program does not read;
//  - any other file is a delimited text file read by the structure file
//    (kontoauszugU.h); without a usable structure it is refused.
// A file of nothing but blanks, tabs and line ends (a byte-order mark
// perhaps) holds no statement, with or without a structure.
#include "bankStrukturU.h"
#include "kontoauszugU.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Whether the bytes are an MT940 statement.
bool istMT940(const QByteArray& inhalt);

// The statement in the bytes; datei names the file in the messages.
TKontoauszug leseBankAuszug(const QByteArray& inhalt, const TBankStruktur& struktur, const QString& datei = {});
// The same for a file; nullopt when there is none. A file that is no regular
// file, is over the bound of a statement or cannot be read is refused with
// the reason (leseDatei).
std::optional<TKontoauszug> leseBankAuszugDatei(const QString& pfad, const TBankStruktur& struktur);
