#pragma once
// Numbers that people see and that must never repeat (order, invoice and
// receipt numbers, debtor, creditor, contract and staff numbers) stay unique across
// computers the way ids do: each computer draws from its own block of every
// number circle. Computer n (its index in the id ranges, 0 for a computer
// without a base) adds n times the circle's block size to the circle's start
// value, so a business with one computer keeps exactly its numbers.
//
// The block sizes travel with the data, so every computer reads the same:
// table settings2, one row per kind, var "NrBlockAuftrag", "NrBlockRechnung",
// "NrBlockBeleg", "NrBlockDebitor", "NrBlockKreditor", "NrBlockVertrag" or "NrBlockMitarbeiter",
// the size as an integer text in wert. Without a row (or with a value that is
// no positive number) the default holds: 100000 for orders, invoices,
// receipts and contracts, 1000 for debtors, creditors and staff.
//
// Draw each number in the same transaction as the row that uses it.
#include <QString>
#include <QStringList>
#include <QVariant>

class TDBase;

enum class TNummernArt { Auftrag, Rechnung, Beleg, Debitor, Kreditor, Vertrag, Mitarbeiter };

int rechnerIndex();                        // this computer's index in the id ranges: nIdBasis / nIdBereich
// The block size of the kind, read from settings2 of the company database
// (DBase; the default when none is open).
qint64 nummernBlockGroesse(TNummernArt art);
qint64 nummernBlockGroesse(TDBase& db, TNummernArt art);
// The settings2 key of the kind ("NrBlockAuftrag" …).
QString nummernBlockSchluessel(TNummernArt art);
qint64 nummernStart(TNummernArt art, qint64 startwert); // startwert + rechnerIndex()*blockgroesse
qint64 nummernStart(TDBase& db, TNummernArt art, qint64 startwert);
// This computer's block of the circle: its first and its last number.
struct TNummernBereich {
    qint64 start = 0;
    qint64 ende = 0;
};
TNummernBereich nummernBereich(TDBase& db, TNummernArt art, qint64 startwert);

// The highest integer number in the columns spalten of tabelle inside this computer's block
// [start, start+block-1] plus one, or start when none (bound parameters, whitelisted names):
// columns that share one circle of numbers are read in one pass over the table.
// Only values that are whole numbers count (a text must be digits only). bedingung, when
// given, is further SQL of the program's own (never outside input) joined with AND; its values
// come as bound parameters ?3, ?4 … in parameter. A full block raises EFehler with a message
// for the user. Table and column must exist (else EAssertionFailed).
qint64 naechsteNummerImBlock(TDBase& db, const QString& tabelle, const QStringList& spalten, TNummernArt art,
                             qint64 startwert, const QString& bedingung = {},
                             const QVariantList& parameter = {});
