#pragma once
// The order record (table auftrag) and its horse links (vbauftragpferd): the
// small lookups every part of the program reads. An order's lines hang on its
// horse links (verbindauftrag.nvbauftragindex); an order without horses has
// one link with horse 0. Creating an order is in auftragNeuU.h.
#include <QString>

class TDBase;
class TDatensatz;

// The logged update of a row of the order tables; a failure raises EFehler
// with the engine's message, so the caller's transaction rolls back.
void aendereZeile(TDBase& db, const QString& tabelle, const QString& idSpalte, qint64 id, const TDatensatz& zeile);

// Links a new horse line without a horse (horse 0, no hoof protocol) to the
// order on that date; the orders window sets the horse afterwards. The new
// nid.
qint64 fuegePferdZuAuftrag(TDBase& db, qint64 auftragId, double datum);
// The shoeing date of a horse link (0 without one); the general input dialog
// sets it ("AllgEingabe.vbauftragpferd").
double pferdTermin(TDBase& db, qint64 verbindung);
// The order's first horse link, or a new one without a horse on the order's
// date when it has none.
qint64 erstePferdVerbindung(TDBase& db, qint64 auftragId);

bool istAuftragImPapierkorb(TDBase& db, qint64 auftragId);
// The order's customer (or supplier) id; 0 when there is no order.
qint64 holeAuftragsKunde(TDBase& db, qint64 auftragId);
// Whether the order carries one header VAT rate (orders of older databases).
bool hatFesteMwSt(TDBase& db, qint64 auftragId);
// That header rate; 0 when the order has none (or there is no order).
double festerMwStSatz(TDBase& db, qint64 auftragId);
// SUM(anzahl × dauer) of the order's lines in minutes; 0 without lines.
int holeArbeitsdauer(TDBase& db, qint64 auftragId);
// Whether the order may no longer change: billed (abgerechnet <> 0) or
// posted to the bookkeeping (nfibu <> 0). A missing order counts as locked.
bool istAuftragGesperrt(TDBase& db, qint64 auftragId);

// What a new order of a customer starts with: price level (1..5, capped as
// gueltigePreisstufe caps it), payment kind and staff member of the
// customer; 0 where the customer sets none or there is no such customer.
struct TKundenVorgaben {
    int preisstufe = 0;
    int zahlungsweise = 0;
    int mitarbeiter = 0;
};
TKundenVorgaben holeKundenVorgaben(TDBase& db, qint64 besitzerId);
