#pragma once
// The structure file of a bank's statement files: an ini file the user picks
// (one per bank or account) that says how the bank's delimited text files
// are laid out. It is outside input, so every value is checked and a file
// that asks for something impossible is refused with a message naming the
// key; nothing is guessed.
//
//   [Main]     name, konto                    shown in the account box
//   [Aufbau]   fuehrende_zeilen  0..255       lines skipped at the top
//              titel_zeile       0/1          the next line holds the titles
//              anz_felder        1..255       fields of a record
//              trennzeichen      one char     field separator ("TAB" or \t for a tab); it
//                                             may be the decimal separator when amounts are quoted
//              dezimaltrenner    , or .       decimal separator of the amounts (required)
//              tausendertrenner  one char     thousands separator (none when missing)
//              prefix_feld, postfix_feld      cut from the start / end of every field
//              format_datum      dd mm yyyy   mask of the booking date (mm is the month)
//              summenzeilen, satz_pro, bankref_tag   kept, no reading rule uses them
//   [Felder]   f_buchungsdatum, f_info, f_betrag, f_soll, f_haben, f_waehrung,
//              f_name            field numbers from 1; 255 = not in the file
//
// Gaps are filled in this order: no f_soll takes f_betrag; no f_haben takes
// f_betrag; no f_betrag takes f_soll when f_soll and f_haben are equal; no
// f_name takes f_info.
//
// The amounts of a file are read with the structure's own separators, never
// the workstation's: a file does not change its meaning with the computer
// that reads it.
#include "geldU.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

inline constexpr int kFeldFehlt = 255;

struct THBCIDaten {
    QString name = QStringLiteral("Bank");
    QString konto = QStringLiteral("9999");
    int fuehrendeZeilen = 0;
    int summenZeilen = 0;
    QString satzPro = QStringLiteral("Zeile");
    QChar trennzeichen = QLatin1Char(';');
    bool titelZeile = true;
    int anzFelder = 0;
    QString prefixFeld;
    QString postfixFeld;
    QString formatDatum;
    QChar dezimaltrenner;          // null: missing (the structure is then refused)
    QChar tausendertrenner;        // null: the amounts have none
    QString bankrefTag = QStringLiteral("VESR Zahlung");
    int fBuchungsdatum = kFeldFehlt;
    int fInfo = kFeldFehlt;
    int fBetrag = kFeldFehlt;
    int fSoll = kFeldFehlt;
    int fHaben = kFeldFehlt;
    int fWaehrung = kFeldFehlt;
    int fName = kFeldFehlt;
};

struct TBankStruktur {
    QString pfad;
    bool vorhanden = false;        // the file exists and was read
    THBCIDaten daten;
    QStringList fehler;            // why the file cannot be used or was not read, one text per fault
    // Usable for delimited files: the file exists, holds fields and no fault.
    bool nutzbar() const { return vorhanden && fehler.isEmpty() && daten.anzFelder > 0; }
};

// Reads and checks the structure file; a missing file gives the defaults
// (no fields, so not usable) and no fault text.
TBankStruktur ladeBankStruktur(const QString& pfad);

// An amount text of a bank file read by the structure's separators: blanks
// around it and a leading "+" are dropped, a "-" before or after the digits
// makes it negative, a thousands separator is allowed only between groups of
// three digits, more than two decimals are rounded half away from zero.
// Empty text is 0; anything else (letters, a stray separator) is nullopt.
std::optional<TCent> textZuBetrag(const QString& text, const THBCIDaten& struktur);

// A booking date by the structure's format_datum, or when it is empty by the
// German short forms (dd.MM.yyyy, dd.MM.yy) or ISO (yyyy-MM-dd). Two-digit
// years 00 to 49 are 2000 to 2049, 50 to 99 are 1950 to 1999. Invalid for
// a text that does not fit.
QDate textZuBankDatum(const QString& text, const THBCIDaten& struktur);
