#pragma once
// The general helpers that read a company database: customer count, next
// debtor and creditor numbers, the direct-debit payment kind.
#include <QString>

class TDBase;

// Customers not in the recycle bin, without the reserved row 0.
int anzahlKunden(TDBase& db);
// Highest debitornr + 1; StartDebitor when there is none or it is 0; at least 1.
int naechsteDebitorNr(TDBase& db);
// kreditornr of the row with the highest one + 1; StartKreditor without rows.
int naechsteKreditorNr(TDBase& db);
// nid of the payment kind "Lastschrift" as text, or "n/a".
QString holeLastschriftId(TDBase& db);
