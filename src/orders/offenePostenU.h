#pragma once
// The open items: billed invoices not yet paid, each with its dunning level,
// whether a letter is due, the fee, what was paid and what is still open,
// as the open-items window and the dunning list show them. Every value comes
// from the dunning rules of mahnungU (levels, due state, mahnBetrag), so the
// window, the list and the letters agree to the cent.
#include "mahnungU.h"
#include "uDB_Suche.h"

#include <array>
#include <vector>

class TDBase;
class TDBTable;

// What the window's list shows.
struct TOffenePostenFilter {
    qint64 kundeId = 0;          // only this customer's invoices (0: all)
    int jahr = 0;                // only orders dated in this year (0: all)
    QString suchSpalte;          // a column of auftrag the caller took from its whitelist
    QString suchText;
    QString sortKlausel;         // " ORDER BY …" the caller built from its whitelist
    bool keineAusgeglichenen = true;  // leaves paid invoices out
};

// The date columns, whose search text is read as a date; a text that is no
// date searches the invoice number instead.
bool istDatumsSpalte(const QString& spalte);

// The query of the list: billed invoices of orders that are neither in the
// recycle bin, nor cancelled, nor counter-records, printed or billed at
// least once. The search, the year and the customer are bound values.
TSqlBedingung offenePostenAbfrage(const TOffenePostenFilter& filter);

struct TOffenerPosten {
    qint64 id = 0;
    QString bezeichnung;
    QString rechnungsNr;
    qint64 besitzer = 0;
    int waehrung = 0;
    double termin = 0;
    double abgerechnetam = 0;
    TMahnDaten daten;
    TMahnBetrag betrag;   // the fee of the highest printed letter
    int tage = -1;        // whole days since the first print; -1 when never printed
    int stufe = 0;        // 0 while never printed or not old enough
    bool faellig = false; // a letter is due
    bool bezahlt = false; // booked as fully paid
    QString skonto;       // the discount or surcharge as the list shows it
};

// One row of the query (with every auftrag column) on the working date.
TOffenerPosten offenerPosten(const TDBTable& zeile, double arbeitsdatum);
// The rows of the query.
std::vector<TOffenerPosten> ladeOffenePosten(TDBase& db, const TSqlBedingung& abfrage, double arbeitsdatum);

// A letter's print date as the list shows it: empty while never printed.
QString briefDatum(const TOffenerPosten& posten, int brief);

// Sums of amounts and payments, each row converted into the main currency
// (Hauptwaehrung) first, so invoices in both currencies add up.
struct TOffenePostenSumme {
    TCent betrag = 0;
    TCent bezahlt = 0;
    TCent offen() const { return betrag - bezahlt; }
};
TOffenePostenSumme summiereOffenePosten(const std::vector<TOffenerPosten>& posten);
