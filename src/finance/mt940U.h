#pragma once
// MT940 statement files (extension ".mt940"), read by the public SWIFT
// grammar. A file holds one or more statements, each a run of tagged fields;
// a tag stands only at the start of a line (":20:", ":25:", ":28C:",
// ":60F:"/":60M:", ":61:", ":86:", ":62F:"/":62M:", ":64:"; others of two
// digits are passed over with their lines), a line without a tag continues the field
// before it, and a line "-" (or "-}") ends a statement. Lines starting with
// "{" (SWIFT block headers) are passed over.
//
//   :61: YYMMDD [MMDD] (C|D|RC|RD) [funds code letter] amount N|F|S xxx
//        reference [//bank reference] [line 2: supplementary details]
//   Value date: years 00-49 are 2000-2049, 50-99 are 1950-1999. C and RD
//   are money received, D and RC money paid out (negative). The amount has
//   a decimal comma ("50," is 50.00).
//   :60x:/:62x:/:64: (C|D) YYMMDD currency amount.
//   :86: the transaction's text, shown whole (codes, IBAN and BIC of a
//   structured one included); its lines are joined by a blank, except after
//   a line of the full 65 characters, which the bank cut by width. A
//   structured text ("166?00GUTSCHRIFT?20…") is split at its subfields for
//   the matching: ?20-?29 and ?60-?63 are the purpose and ?32-?33 the name,
//   each the bank's fixed-width pieces of one text and so joined without a
//   blank.
//
// Each transaction gives one row, with its statement's reference, account,
// number and balances; a statement without transactions gives one row of
// its own texts. Its hash is SHA-1 over the bytes of the account line and
// the transaction's :61: and :86: lines (line ends left out), so the same
// transaction read again shows as booked. A statement that ends before its
// closing balance (a file cut off) is reported and none of its rows is
// read; a :61: line that does not fit the grammar (an amount of more than
// 15 characters among them) is reported with its line and left out. A tag
// whose first two characters are not digits (":6l:", ":NS:") stops the read:
// nothing of the file is listed. Tags of two digits that are not read here
// (":21:", ":65:", ":13D:") are passed over. A file without a statement, a
// UTF-16 one and one with null bytes are refused (kontoauszugU.h).
#include "kontoauszugU.h"

#include <optional>

// datei names the file in the messages.
TKontoauszug leseMT940(const QByteArray& inhalt, const QString& datei = {});
// nullopt when the file does not exist or cannot be read.
std::optional<TKontoauszug> leseMT940Datei(const QString& pfad);

// The captions of the ten columns of an MT940 statement.
QStringList mt940Spalten();
