#pragma once
// Builds the two read-only side databases that the address windows look
// postcodes and bank codes up in, from public source files:
//
// Postcode database (table plz): a tab-separated UTF-8 file, a header line
// "plz<TAB>ort" and one line per postcode and town (data/d_plz.tsv, made from
// OpenStreetMap data; several towns per postcode are several lines).
//
// Bank-code database (table <country>_blz0004): the bank-code file of the
// Deutsche Bundesbank, fixed-width records of 168 characters (newer files
// 174) in ISO-8859-1, ended by CR LF, one record per bank or branch, so a
// bank code may stand on several records:
//   1-8 bank code, 9 feature (1 payment service provider, 2 branch),
//   10-67 name, 68-72 postcode, 73-107 town, 108-134 short name,
//   135-139 PAN, 140-150 BIC, 151-152 check-digit method,
//   153-158 record number, 159 change mark (A, D, U, M),
//   160 deletion announced (0/1), 161-168 successor bank code,
//   169-174 IBAN rule.
// Records marked D (deleted) are left out; a branch without a BIC gets the
// BIC of its provider's record (feature 1) of the same bank code. The file's date, taken from its
// name (blz_YYYYMMDD.txt), is kept in the table info.
//
// Both databases carry a table info (schluessel, wert) with the source
// ("quelle"), its licence ("lizenz") and the date of the data ("stand",
// YYYY-MM-DD, empty when unknown).
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

struct TBankleitzahlSatz {
    QString blz;
    int merkmal = 0;
    QString bezeichnung;
    QString plz;
    QString ort;
    QString kurzbezeichnung;
    QString pan;
    QString bic;
    QString pruefziffermethode;
    QString datensatznummer;
    QString aenderung;
    QString loeschung;
    QString nachfolgeBlz;
    QString ibanRegel;
};

// One record of the bank-code file (without its line end); nothing for a
// line that is too short or whose bank code is not eight digits.
std::optional<TBankleitzahlSatz> leseBankleitzahlSatz(const QByteArray& zeile);

// The date in a file name of the form blz_YYYYMMDD.txt; invalid otherwise.
QDate standAusDateiname(const QString& datei);

// The bank table's name for a country code ("D" -> "d_blz0004"); empty for
// a code that is not one to three letters.
QString blzTabelle(const QString& land);

// Each writes a new file under ziel (an existing one is replaced, and a
// failed run leaves none), read-only, and returns the number of rows.
// EFehler when the source cannot be read or holds no row.
int erzeugePLZDatenbank(const QString& tsvDatei, const QString& ziel);
int erzeugeBLZDatenbank(const QString& bundesbankDatei, const QString& land, const QString& ziel);
