#pragma once
// The data migrations of the upgrade steps: the work that is no fixed list
// of statements, because it reads existing rows and writes derived values or
// changes a column's type by copying its table. Each runs inside the
// transaction of its step, with the journal off; errors of the engine reach
// the caller. Every migration works on whole tables at once, so its time
// grows with the rows it touches and not with their product.
#include "uDB_Update.h"

#include <QString>

struct TUpgradeDienste;

// The invoice-number circle and its start of the main ini (section
// Abrechnung, keys RechKreis, default "RE", and RechStart, default 10000).
void leseRechKreis(QString& kreis, int& start);

// Marks the circle's latest invoice number (the greatest number after the
// circle's text, compared as a number) with circle, start and running number
// (the number less the start), and tells the user the next invoice number.
// Returns that running number; 0 when the circle has no number yet.
int migriereRechnungsKreis(TDBase& db);

// The same for the cash book's receipt circle "E" (income) or "A" (expense),
// whose prefix and start the main ini keeps (section Kasse); without the
// message. Returns the running number of the latest receipt, 0 when none.
int migriereBelegKreis(TDBase& db, const QString& art);

// Each horse's last shoeing: the latest date among its order links, where
// that date is not 0.
void berechneLetztenBeschlag(TDBase& db, const TFortschrittProc& fortschritt);

// The stored CREATE statement of the table (found in any case); empty when
// the table does not exist.
QString holeCreateSql(TDBase& db, const QString& tabelle);

// The quantity of order lines and the stock of articles from INTEGER to
// REAL: the table is copied into one of the new shape, its rows kept. A
// column that is REAL already is left as it is.
void aendereAnzahlZuReal(TDBase& db);
void aendereLagerbestandZuReal(TDBase& db);

// The tables of treatments and their lines, where missing.
void erzeugeBehandlungTabellen(TDBase& db);

// Amounts (net and gross) and the address text of every order, through the
// services handed in.
void berechneAlleAuftraege(TDBase& db, const TUpgradeDienste& dienste, const TFortschrittProc& fortschritt);

// The boxes of table stallboxen into stallboxen_neu, one box per stable and
// box number (blocked and empty boxes too, each with its price), and the
// activities of each horse's box onto the horse.
void migriereStallboxen(TDBase& db);

// Vaccinations from one row per horse into one row per horse and calendar
// year: each date goes into the row of its year, at its own column. The old
// table is kept as pferdimpfung_OLD; a database that has it is done already.
void migrierePferdimpfung(TDBase& db);
