#pragma once
// The repair and conversion tools of the maintenance window, without a
// window. Each tool runs in one transaction: a tool that fails leaves
// nothing half done.
//
// Two tools delete rows by their local rowid (the duplicate finder and the
// cash-book duplicate fix). Rowids differ from computer to computer, so
// these deletes are never journaled: each computer repairs its own copy.
#include "uFortschritt.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDBase;

// ---- "Anpassungen vornehmen" ---------------------------------------------
struct TOhneMwSt {
    int artikel = 0;
    int leistungen = 0;
};
// Articles and services whose VAT rate is 0 or not a rate at all.
TOhneMwSt zaehleOhneMwSt(TDBase& db);
void setzeMwStOhne(TDBase& db, double satz);

// Puts the appointments of orders in the bin beside their order (and back),
// then moves every horse's next shoeing to its last order plus the rhythm.
struct TTerminAbgleich {
    int termine = 0;
    int pferde = 0;
};
TTerminAbgleich gleicheTermineAb(TDBase& db);

int anzahlAllerKunden(TDBase& db);
void setzeZahlungsartAllerKunden(TDBase& db, int zahlungsartId);

// ---- Page "2" ------------------------------------------------------------
struct TDoubletten {
    QString tabelle;
    int anzahl = 0;
};
// Removes rows that repeat another row of the same table in every column
// (the first stays); only the company's own tables with an id column.
std::vector<TDoubletten> entferneDoubletten(TDBase& db, const TFortschritt& fortschritt = {});

// Service-group lines of billed orders not yet frozen.
int zaehleUngefroreneGruppen(TDBase& db);
int friereAlleGruppenEin(TDBase& db);

// Invoice-number rows with an empty number whose order has one.
int zaehleLeereRechnungsNrn(TDBase& db);
int setzeLeereRechnungsNrn(TDBase& db);

// Customers without customer and debtor number get the next debtor number
// as both; the count assigned.
int ergaenzeKundenNummern(TDBase& db, const TFortschritt& fortschritt = {});

// "Meier, Hans" in name becomes name "Meier" and first name "Hans"; the
// count of customers split.
int teileNamen(TDBase& db, const TFortschritt& fortschritt = {});

// The quantity of order lines and the stock of articles become REAL columns.
void wandleAnzahlenZuReal(TDBase& db);

// ---- Page "1" ------------------------------------------------------------
// The columns and tables of the sibling product, each added only when missing.
void erweitereFuerHalvoren(TDBase& db);

// ---- Page "4" ------------------------------------------------------------
// Of several cash rows with one id only the last inserted stays; the count removed.
int entferneKassenDoubletten(TDBase& db);

// "_tblOffsets aktualisieren" raises the counters: aktualisiereIdZaehler
// (uDB.h), which the sync settings and the login run too.

// The column-width sections of the orders window's lists, erased from the ini.
QStringList spaltenBreitenDesAuftragsfensters();

// ---- SQL box ---------------------------------------------------------------
// Runs one statement in a transaction; journaled only when asked (the other
// computers would run it too). Engine errors are raised, nothing is changed then.
void fuehreServiceSqlAus(TDBase& db, const QString& sql, bool journalieren);
