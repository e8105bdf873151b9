#pragma once
// The one SELECT of the order list: the orders window fills its list from it,
// the print dialog prints the order list from it, and the bank-statement
// matching picks the open invoices with it.
//
// The view context (auftragKontextU.h) limits the list to a customer's, a
// supplier's, a staff member's or a horse's orders, or to one order; the
// plain list alone takes the unpaid filter, the search and the period.
//
// Whatever comes from outside reaches the SQL safely: the context id and the
// search pattern are bound parameters (a "%" or "_" typed in the search is
// searched for as such), the search and sort columns must be columns of
// auftrag (a sort on another name is dropped), and every column is written
// with its table.
//
// The query reads auftrag alone (a supplier's name comes by a subquery), so
// no row can come twice and none is sorted only to find doubles; it reads
// the columns the caller names, and the list's usual sorts and periods have
// indexes (auftragsnr, termin, gedrucktam, bezahltam).
#include "auftragKontextU.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

class TDBase;

// What the orders window's list shows: the view context, the period and
// the order in the detail. The window keeps it (TfrmAuftrag::listenStand);
// the windows that open it on a record set the context through it.
struct TAuftragListenStand {
    TAuftragKontext kontext;                        // none: the plain list
    QString anzeigeDatum = QStringLiteral("T");     // "T", "D" or "Z"
    int monat = 0;                                  // 0 = the whole year
    int jahr = 1997;                                // below 1998 = every year
    int tag = 0;
    qint64 auftragId = 0;                           // the current order; 0 or -1 = none
};

struct TAuftragAbfrage {
    TAuftragKontext kontext;       // the view context
    QString anzeigeDatum;          // "T" termin, "D" gedrucktam, "Z" bezahltam; empty = "T"
    int monat = 0;                 // 0 the whole year, 1..12
    int jahr = 1997;               // below 1998: no period
    QString sortierung;            // "termin DESC", "auftragsnr", "adresse asc, termin desc" …
    bool zeilen = true;            // false: the sums sum_r and sum_b
    bool nurAbgerechnete = false;  // abgerechnet -1 or 1
    bool bruttoSummen = false;     // sum_r from the gross column rechbetrag2
    bool nurUnbezahlte = false;
    bool mitStornierten = true;    // cancelled invoices and their counter-records
    QString suchText;
    QString suchSpalte;
    QStringList spalten;           // the columns of auftrag the rows carry; empty: all
};

// The columns of auftrag the orders window's list shows and reads (state
// picture, sums, colours).
const QStringList& auftragsListenSpalten();

struct TAuftragSQL {
    QString sql;
    QVariantList parameter;
    qint64 auftragId = -1;  // the order of a one-order context (the list state's auftragId), else -1
};

TAuftragSQL baueAuftragSQL(TDBase& db, const TAuftragAbfrage& abfrage);

// An order list query with the context, date kind and period of the list's
// state.
TAuftragAbfrage auftragAbfrageAusStand(const TAuftragListenStand& stand);

// What the order list and the invoice list print of the window's list: its
// context, period, date kind and sort, but not its search (which only helps
// to find a row), cancelled orders and their counter-records included and
// not limited to unpaid orders; the invoice list only billed orders.
TAuftragAbfrage auftragsDruckAbfrage(const TAuftragAbfrage& fenster, bool nurAbgerechnete);
