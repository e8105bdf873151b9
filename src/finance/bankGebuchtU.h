#pragma once
// Which statement rows were booked: the table buchung keeps one row per
// booked statement row, holding the row's hash. Two rows of a file with the
// same texts (two equal instalments on one day) have the same hash; the
// table then holds the hash once per booked row, and a file read again shows
// as many of them booked as the table holds, in file order.
#include "kontoauszugU.h"

class TDBase;

// Marks the rows of the statement whose hash buchung holds (see above); one
// query for the whole file, its hashes bound.
void markiereGebuchte(TDBase& db, TKontoauszug& auszug);

// The number of rows of buchung with the hash.
int anzahlGebucht(TDBase& db, const QString& hash);

// A new row of buchung for a booked statement row (journaled).
void merkeGebucht(TDBase& db, const QString& hash);

// Every row of buchung with the hash goes (journaled): the statement row
// shows as open again.
void hebeGebuchtAuf(TDBase& db, const QString& hash);
