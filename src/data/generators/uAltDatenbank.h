#pragma once
// A company database of the first version of a given size, for measuring
// the upgrade and for trying it by hand (tarnisel_dbgen --alt): the tables of
// uBasisSchema.h with customers, horses, stables, staff, suppliers, a
// catalogue, orders with their lines, horses and appointments, hoof
// protocols, cash entries, notes and invoice numbers. Ids run backwards
// against the rows, as the first versions left them after deletions, so the
// renumbering has to move every one. The same size and seed give the same
// file.
//
// Every order is a customer's invoice or a supplier order at the general VAT
// rate of 19 %, its lines whole quantities at prices in cents: the amounts
// the upgrade computes can be checked by plain arithmetic.
#include <QString>
#include <QtGlobal>

class TDBase;

struct TAltUmfang {
    int kunden = 5000;
    int pferde = 8000;
    int auftraege = 50000;
    int zeilen = 200000;  // order lines
    // Rows of each further table that refers to horses (hoof protocols,
    // diseases, profiles, cash entries with their horse, notes).
    int verweise = 20000;
    quint32 seed = 4711;
};

// Fills a database that holds the empty tables of the first version, in one
// transaction.
void fuelleAlteDatenbank(TDBase& db, const TAltUmfang& umfang);

// A new file (an existing one is replaced): the tables of the first version
// and the data.
void erzeugeAlteDatenbankDatei(const QString& pfad, const TAltUmfang& umfang);
