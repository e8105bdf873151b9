#pragma once
// Fills the list forms of the master data over the rows the print run
// prepared: horses (form 1), customers (2, 29, and 30 with their horses),
// stables (3, 31 with their horses, 32 the horses of one stable with their
// owners), suppliers (14), staff (15) and tasks (26). One detail band per
// row; forms 30 and 31 print one band per customer or stable with the names
// of all its horses joined by ", " (the rows come ordered by customer or
// stable, then horse).
//
// Form 32 prints one stable: its own lines (name, address, contact) go into
// the page header, filled from the first row, and each band is one horse
// with one owner (a horse with two owners gives two bands, one without owner
// prints "-"). The row of a stable without horses is skipped; when it is
// the only row the stable's lines print alone.
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <vector>

class TDBase;
class TDBTable;

bool istStammlistenFormular(int formular);
// The components the filler of such a form writes, with what it writes
// there (the templates' contract).
std::vector<TVertragsName> stammlistenKomponenten(int formular);

// A label that takes one column of the row as it stands, and what it shows.
struct TFuellerSpalte {
    const char* label;
    const char* spalte;
    QString zweck;
};
// The lines of a staff member, QRLabel1 … QRLabel10: the staff list prints
// them per row, the staff deployments at the head of each member's pages.
std::vector<TFuellerSpalte> mitarbeiterSpalten();

class TStammlistenFueller : public TReportEreignisse {
public:
    TStammlistenFueller(TDBase& db, TDBTable* daten, int formular);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleZeile(TReport& r);
    void fuelleGruppe(TReport& r, const char* schluessel, const char* trenner);
    void fuelleStallKopf(TReport& r);
    void fuellePferdMitBesitzer(TReport& r);

    TDBase& m_db;
    TDBTable* m_daten;
    int m_formular;
};
