#pragma once
// Stock of articles. Stock moves only by differences: a line that is added,
// changed or deleted books out (or back) the difference between its old and
// its new count, so any sequence of edits leaves the stock exact. Bookings
// are relative updates, so a stock booked meanwhile by another window or
// computer is never overwritten.
#include <QtGlobal>

class TDBase;

// lagerbestand − anzahl (an empty stock counts as 0).
void bucheLagerAb(TDBase& db, qint64 artikelId, double anzahl);
// lagerbestand + anzahl.
void bucheLagerZu(TDBase& db, qint64 artikelId, double anzahl);

// Books the stock of an order line (line kinds 0 group, 1 service, 2
// article, 99 manual) whose count goes from alteAnzahl to neueAnzahl: an
// article moves by the difference, a group moves each of its articles by the
// difference times the member's count; services and manual lines hold no
// stock. Adding a line is 0 -> n, deleting it n -> 0.
void bucheLagerFuerPosten(TDBase& db, int typ, qint64 index, double alteAnzahl, double neueAnzahl);
