#pragma once
// The deterministic demo and benchmark data: a small farrier business in
// northern Germany with customers, horses, stables, staff, suppliers, a
// catalogue, years of orders with lines, invoices and payments, cash
// entries, appointments and the planner's series (each horse's shoeing
// rhythm, weekly and monthly fixed dates). The same seed and size give the same file byte
// for byte; every date is relative to a fixed reference date, never today.
#include "uSchema.h"

#include <QDate>

class TDBase;

struct TDemoUmfang {
    quint32 seed = 4711;
    QDate referenzDatum = QDate(2025, 6, 30);  // "today" of the demo
    int kunden = 150;
    int pferde = 300;
    int auftraege = 2600;  // spread over the years before the reference date
    int jahre = 2;         // the years of history the orders spread over
    int staelle = 8;
    int lieferanten = 6;
    bool mitHufprotokollen = true;
};

// The size of the shipped demo database.
TDemoUmfang demoUmfang();
// A benchmark database: the given counts, stables and suppliers scaled along,
// the orders spread over the given years before the reference date.
TDemoUmfang benchUmfang(int kunden, int pferde, int auftraege, quint32 seed = 4711, int jahre = 5);

// The version row written into generated databases (fixed moment, so the
// file is reproducible).
TVersionsZeile demoVersionsZeile(const TDemoUmfang& umfang);

// Fills a database just created by erzeugeLeereDatenbank, in one transaction.
void erzeugeDemoDaten(TDBase& db, const TDemoUmfang& umfang);

// A new file (an existing one is replaced): the empty schema, then the data.
void erzeugeDemoDatenbankDatei(const QString& pfad, const TDemoUmfang& umfang);
