#pragma once
// MT940 statement files, read by the public SWIFT grammar (which files are
// MT940 is decided by their content, bankDateiU.h). A file holds one or
// more statements, each a run of tagged fields; a tag stands only at the
// start of a line (":20:", ":25:", ":28C:", ":60F:"/":60M:", ":61:", ":86:",
// ":62F:"/":62M:", ":64:"; others of two digits and ":NS:" are passed over
// with their lines), a line without a tag continues the field before it,
// and a line "-" (or "-}") ends a statement. Lines starting with "{" (SWIFT
// block headers) are passed over. A UTF-8 byte-order mark is passed over, and
// a file that ends its lines with "@@" is read by them (bankZeilenU.h).
//
//   :61: YYMMDD [MMDD] (C|D|RC|RD) [funds code letter] amount (N|F|S)xxx
//        reference [//bank reference] [line 2: supplementary details]
//   Value date: years 00-49 are 2000-2049, 50-99 are 1950-1999; day 29 or
//   30 of February (banks count months of 30 days) is the last day of that
//   February, in the balances' dates too. C and RD are money received, D
//   and RC money paid out (negative). The amount has a decimal comma ("50,"
//   is 50.00) and is followed at once by the transaction type: "N", "F" or
//   "S" and three letters or digits.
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
// transaction read again shows as booked.
//
// No transaction may vanish or be misread, so any of these refuses the whole
// file, naming file and line, and nothing of it is listed:
//  - a statement whose opening or closing balance is missing or cannot be
//    read (a file cut off ends before its closing balance);
//  - a statement whose opening balance and transactions do not add up to
//    its closing balance (a :61: tag that lost its colons is read as text,
//    its amount is missing from the sum);
//  - a line within a :61: or :86: field that starts like the tag of a
//    balance, a transaction or its text without one of its colons ("61:…",
//    ":61 …", "62F:…"; 60, 61, 62, 64, 65 and 86 with or without their
//    letter); other lines there are text ("09:41 Debitk.1", "10:00 Uhr");
//  - a :61: line that does not fit the grammar (an amount of more than 15
//    characters, "1.428,00" or "65.50" written with a point);
//  - a tag whose first two characters are not digits (":6l:", ":6:"),
//    ":NS:" excepted.
// A file without a statement, a UTF-16 one and one with null bytes are
// refused too (kontoauszugU.h).
#include "kontoauszugU.h"

// datei names the file in the messages.
TKontoauszug leseMT940(const QByteArray& inhalt, const QString& datei = {});

// The ten columns of an MT940 statement's rows (TAuszugsZeile::felder), in
// their order.
enum TMT940Spalte {
    mtReferenz = 0, mtKonto, mtNummer, mtAnfangssaldo, mtValuta, mtBetrag, mtBankreferenz,
    mtMehrzweckfeld, mtSchlusssaldo, mtValutensaldo, mtAnzahl
};

// Their captions.
QStringList mt940Spalten();
