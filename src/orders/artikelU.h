#pragma once
// Stock of articles. Bookings are relative updates, so a stock booked
// meanwhile by another window or computer is never overwritten; order lines
// book by count differences (auftragPostenU.h): an article by the difference,
// a group's articles by the difference times their count in the group.
#include <QtGlobal>

class TDBase;

// lagerbestand − anzahl (an empty stock counts as 0).
void bucheLagerAb(TDBase& db, qint64 artikelId, double anzahl);
// lagerbestand + anzahl.
void bucheLagerZu(TDBase& db, qint64 artikelId, double anzahl);

