#pragma once
// Fills the order list (form 6) and the invoice list (form 8) over the rows
// of the orders window's list: one band per order with its number, text,
// customer, horses and dates, and its amount; the sums end the list.
//
// The order list shows the amount as the window does (gross with the gross
// display on); a supplier order ("Bestellung an Lieferant") counts negative.
// The invoice list shows the cash-rounded amount, gross only when the gross
// display is on and prices are stored net, the paid amount always gross for
// a row with a rate when prices are stored net, and the open rest when gross.
// Every sum adds the amounts as printed, in the main currency.
#include "geldU.h"
#include "uDruckAnfrage.h"
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <vector>

class TDBase;
class TDBTable;

// The components the filler of form 6 or 8 writes, with what it writes there
// (the templates' contract).
std::vector<TVertragsName> auftragslistenKomponenten(int formular);

// The window's sort ("<column> ASC" or "<column> DESC") taken apart; the
// column may have blanks ("Nr. Lieferant"), the direction is the last word,
// and a text without one is the column alone.
struct TSortierAngabe {
    QString spalte;
    bool aufsteigend = false;
    bool absteigend = false;
};
TSortierAngabe teileSortierung(const QString& sortierung);
// "Sortierkriterium: <column>, aufst." from the window's sort; no direction
// for any other text.
QString sortierZeile(const QString& sortierung);

class TAuftragslistenFueller : public TReportEreignisse {
public:
    TAuftragslistenFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage, int formular);

    void vorDruck(TReport& r) override;
    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleAuftrag(TReport& r);
    void fuelleRechnung(TReport& r);

    TDBase& m_db;
    TDBTable* m_daten;
    const TDruckAnfrage& m_anfrage;
    int m_formular;
    TCent m_summe = 0, m_bezahlt = 0;
};
