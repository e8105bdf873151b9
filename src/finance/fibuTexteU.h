#pragma once
// The texts of the bookkeeping files: the character filters DATEV asks for,
// the receipt-number cleaning, and amounts and dates in fixed forms. The
// forms never follow the machine's locale, so a file written here reads the
// same on every computer: amounts with a decimal comma and two decimals, no
// thousands separator, exact to the cent at any size; dates in the pattern
// each writer names.
#include "geldU.h"

#include <QString>

// Keeps what DATEV takes in a text field, judged in Windows-1252: blank to
// "Z", "_", "`", "a" to "z", and €, •, §, Ä, Ö, Ü, ß, ä, ö, ü; every other
// character of the code page is dropped. A character the code page lacks
// stays: the file's encoding writes it as "?" (which DATEV takes) and counts
// it, as in every other bookkeeping file.
QString filtereDatevText(const QString& text);
// Filters and then cuts to the maximum length.
QString filtereDatevTextLaenge(const QString& text, int maxLaenge);

// Whether every character may stand in a DATEV receipt field (digits,
// letters A to Z and a to z, "$ % & * + - /"): empty text when all may,
// otherwise the text without the others (which can itself be empty).
QString pruefeBelegfeld(const QString& text);
// The text without the characters a receipt field may not hold.
QString bereinigeBelegfeld(const QString& text);
// The text without the letters A to Z and a to z.
QString entferneBuchstaben(const QString& text);

// A text as one field of a file whose fields are parted by `trenner`: the
// separator, double quotes and line breaks (and tabs) never reach the file,
// so no text can shift a field or end a quoted one. Separators and quotes
// are dropped, breaks and tabs become blanks.
QString sicheresFeld(const QString& text, QChar trenner);

// An amount as "1234,50" (cents exact, comma, no thousands separator).
QString fibuBetrag(TCent cent);
// The same without the comma ("123450"); amounts below 1,00 keep the zero
// in front ("064", "-050"), as readers of fixed-width fields expect.
QString fibuCent(TCent cent);
// A rate in its shortest decimal form with a comma ("19", "7", "7,5").
QString fibuSatz(double satz);

// A day number in a fixed pattern of QDate ("ddMMyyyy", "ddMM",
// "dd.MM.yyyy", "yyyy-MM-dd"); empty for 0.
QString fibuDatum(double tag, const QString& muster);
