#pragma once
// Which statement rows were booked. The table buchung keeps one row per
// booking of a statement row. Its Hash holds the statement row's hash when
// the booking took the whole row (a payment that used it up, the mark
// "markieren", the row taken into the cash book), and the hash, "/" and the
// cents when a payment took only part of it: the rest of such a row can
// still pay another invoice, and a file read again shows it open for that
// rest only.
//
// Two rows of a file with the same texts (two equal instalments on one day)
// have the same hash. The bookings of a hash go to its rows in file order,
// oldest booking first, each row taking them until it is booked whole; a
// file read again therefore shows as many of them booked as were booked.
#include "kontoauszugU.h"

#include <optional>

class TDBase;

// Marks the rows of the statement booked whole or in part (see above) and
// notes the rows of buchung that account for each; one query for the whole
// file, its hashes bound.
void markiereGebuchte(TDBase& db, TKontoauszug& auszug);

// The number of rows of buchung that book a row of this hash whole.
int anzahlGebucht(TDBase& db, const QString& hash);

// A new row of buchung (journaled): the statement row booked whole, or the
// part of it a payment took.
void merkeGebucht(TDBase& db, const QString& hash, std::optional<TCent> teil = std::nullopt);

// The rows of buchung that account for this statement row go (journaled):
// it shows as open again; other rows of the same texts stay as they are.
void hebeGebuchtAuf(TDBase& db, const TAuszugsZeile& zeile);
