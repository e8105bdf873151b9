#pragma once
// The lines of the bookkeeping files, one writer per target program. Every
// file is Windows-1252 text with CR LF line ends (the run writes the lines);
// amounts, dates and rates have the fixed forms of fibuTexteU.h; no text can
// shift a field (sicheresFeld).
//
// DATEV converter input "buchung.txt" (17 fields, each followed by ";"):
//   1 amount in cents with its side: "+" debit (invoice, cash income), "-"
//     credit (payment, expense); a negative amount turns the side
//   3 counter account, 4 receipt field (12), 6 date DDMM, 7 account,
//   11 cash discount in cents (invoices), 12 booking text (DATEV filter),
//   15 the main currency ("EUR"); the others empty.
// DATEV converter master data "deb_kred.txt": per new or changed person the
//   lines "101;1;" (new) or "101;2;" (changed), "102;<number>;" (not for 0),
//   "103;<name, first 40>;", "106;<postcode>;", "107;<town, 30>;",
//   "108;<street, 36>;", "203;<rest of the name>;" when the name is longer.
// DATEV-CSV "buchung.csv": a header of 93 quoted column names, then per
//   posting 93 fields, each followed by ";": 1 amount ("119,00", no sign),
//   2 "S" or "H" in quotes (a negative amount turns it), 3 the main
//   currency ("EUR") in quotes, 7 account, 8 counter account, 10 date
//   ddMMyyyy, 11 receipt field (12) in quotes, 14 booking text (DATEV
//   filter) in quotes.
// DATEV-CSV master data "deb_kred.txt": 30 fields per person (every live
//   person): 1 number (9), 2 name with first name or addition (50), 4 name
//   (30), 5 first name (30), 11 salutation (30), 16 street (36), 18 postcode
//   (10), 19 town (30), 20 country (2), 29 telephone (60).
// GRIPS bookings: 15 fields: "0", date dd.MM.yyyy, booking text, receipt
//   field (whole), amount, debtor number, account, four empty, debtor
//   number, two empty, "auto_import(dasTarnisel)". An expense carries the
//   supplier's number where an income carries the debtor's.
// GRIPS cost centres: "[<debtor number>;]<name[, first name]>;;".
// Banana: tab-separated, a header of the column titles, dates yyyy-MM-dd;
//   one column per entry of the column list. KONTO_SOLL and KONTO_HABEN:
//   invoice and income the person and the counter account, payment the
//   payment account and the debtor, expense the supplier and the entry's
//   account. A payment leaves MWST, MWST_CODE and MWST_SUMME empty: its
//   invoice's line books the VAT.
// FlexFibu: per entry of the column list its value and ";", no header,
//   dates dd.MM.yyyy, fixed accounts 1800 (money), 4120/4125 (0 %, Swiss or
//   other customers) and 4400 for automatic accounts, 1600 becomes 5400. A
//   payment leaves MWST empty and is never split.
#include "fibuBuchungU.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class TDBase;

// waehrung: the run's main currency (TFiBuEinstellungen::waehrung).
QString datevKonverterZeile(const TFiBuBuchung& b, const QString& waehrung);
QString datevCsvKopf();
// Appends the posting's line, Windows-1252 with CR LF, to the file's bytes;
// ersetzteZeilen counts it when a character had to become "?".
void haengeDatevCsvZeileAn(QByteArray& datei, const TFiBuBuchung& b, const QString& waehrung, int& ersetzteZeilen);
QString gripsZeile(const TFiBuBuchung& b);

// ---- Column lists of Banana and FlexFibu (flexFibu.ini) --------------------
// Sections Feld1 … Feld20 with the keys Typ and ExTitel; the first section
// without Typ ends the list.
struct TFlexFibuSpalte {
    QString typ;
    QString exTitel;
};
// The types a column may have.
const QStringList& flexFibuTypen();
// Reads the list; false with the reason in fehler when the file is missing
// or names a type no writer knows (every column must give a column, so a
// header and its lines always agree).
bool ladeFlexFibuSpalten(const QString& pfad, QList<TFlexFibuSpalte>& spalten, QString& fehler);

QString bananaKopf(const QList<TFlexFibuSpalte>& spalten);
QString bananaZeile(const TFiBuBuchung& b, const QList<TFlexFibuSpalte>& spalten, TDBase& db);
QString flexFibuZeile(const TFiBuBuchung& b, const QList<TFlexFibuSpalte>& spalten);

// ---- Master data -------------------------------------------------------------
struct TStammdaten {
    QStringList zeilen;
    QList<qint64> kunden;       // besitzer.id of the persons written
    QList<qint64> lieferanten;  // lieferant.id
    int anzahl() const { return int(kunden.size() + lieferanten.size()); }
};
// Converter master data of new and changed customers and suppliers (fibu not 1).
TStammdaten debKredKne(TDBase& db);
// DATEV-CSV master data of every live customer and supplier.
TStammdaten debKredCsv(TDBase& db);
// GRIPS cost centres of customers not yet handed over.
TStammdaten gripsKunden(TDBase& db);
