#pragma once

class TDBase;
// The shoeing dates of a horse and its shoeing appointments. Every part that
// records a shoeing (order creation, the hoof protocol, the horses of an
// order, the cash entry, the planner) goes through here:
//   setzeLetztenBeschlag(pferd, tag);
//   const double naechster = berechneNaechstenBeschlag(pferd, tag);
//   if (naechster > 0) verschiebeBeschlagTermine(pferd, naechster);
// A horse's shoeing appointments are the rows of termine with origin
// "pferd", its shoeing series the row of termineR with that origin. Writes
// go through the record writer, the rows of one call in one transaction.
// A horse that does not exist is left alone.

// This week's Monday at the present time of day, by the computer's clock
// (the working date plays no part): shoeing appointments that begin before it
// are history and are never moved.
double beschlagsStichtag();

void setzeLetztenBeschlag(TDBase& db, int pferdId, double tag);
// The next shoeing date of the horse and the start of its shoeing series.
void setzeNaechstenBeschlag(TDBase& db, int pferdId, double tag);
// setzeNaechstenBeschlag, and the horse's shoeing appointments from the cut-off
// on moved to that day (their times of day stay).
void verschiebeBeschlagTermine(TDBase& db, int pferdId, double tag);
// The next shoeing, the appointments from the cut-off on and the series one
// week later.
void verschiebeBeschlagUmWoche(TDBase& db, int pferdId);

// The calendar day of tag plus the days of the horse's shoeing rhythm; 0 when
// the horse has no rhythm (or one of 0 days) or does not exist.
double berechneNaechstenBeschlag(TDBase& db, int pferdId, double tag);
// The latest order-line date of the horse (orders in the recycle bin count);
// 0 when none.
double holeLetztenAuftragsTermin(TDBase& db, int pferdId);
