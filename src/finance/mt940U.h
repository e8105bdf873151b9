#pragma once
// MT940 statement files (extension ".mt940"), read by the public SWIFT
// grammar. A file holds one or more statements, each a run of tagged fields;
// a tag stands only at the start of a line (":20:", ":25:", ":28C:",
// ":60F:"/":60M:", ":61:", ":86:", ":62F:"/":62M:", ":64:", others are
// passed over with their lines), a line without a tag continues the field
// before it, and a line "-" (or "-}") ends a statement. Lines starting with
// "{" (SWIFT block headers) are passed over.
//
//   :61: YYMMDD [MMDD] (C|D|RC|RD) [funds code letter] amount N|F|S xxx
//        reference [//bank reference] [line 2: supplementary details]
//   Value date: years 00-49 are 2000-2049, 50-99 are 1950-1999. C and RD
//   are money received, D and RC money paid out (negative). The amount has
//   a decimal comma ("50," is 50.00).
//   :60x:/:62x:/:64: (C|D) YYMMDD currency amount.
//   :86: the transaction's text; lines of one text are joined by a blank.
//   A structured text ("166?00GUTSCHRIFT?20…") is split at its subfields:
//   ?20-?29 and ?60-?63 are the purpose and ?32-?33 the name, each the
//   bank's fixed-width pieces of one text and so joined without a blank.
//
// Each transaction gives one row, with its statement's reference, account,
// number and balances; a statement without transactions gives one row of
// its own texts. Its hash is SHA-1 over the bytes of the account line and
// the transaction's :61: and :86: lines (line ends left out), so the same
// transaction read again shows as booked. A statement that ends before its
// closing balance (a file cut off) is reported and none of its rows is
// read; a :61: line that does not fit the grammar is reported with its line
// and left out.
#include "kontoauszugU.h"

#include <optional>

TKontoauszug leseMT940(const QByteArray& inhalt);
// nullopt when the file does not exist or cannot be read.
std::optional<TKontoauszug> leseMT940Datei(const QString& pfad);

// The captions of the ten columns of an MT940 statement.
QStringList mt940Spalten();
