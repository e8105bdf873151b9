#pragma once
// Fills the catalogue lists over the rows of the asking window's list:
// services (form 11), articles with their stock (12) and service-and-article
// groups with their members (13). Prices are those of the window's price
// level in the main currency, shown net or gross as the window shows them
// (TDruckAnfrage::preisStufe, ::brutto); an article at or below its minimum
// stock prints its stock in red. The article list names its sort order at
// the top of every page.
#include "uDruckAnfrage.h"
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <vector>

class TDBase;
class TDBTable;

bool istKatalogListenFormular(int formular);
// The components the filler of such a form writes, with what it writes
// there (the templates' contract).
std::vector<TVertragsName> katalogListenKomponenten(int formular);

class TKatalogListenFueller : public TReportEreignisse {
public:
    TKatalogListenFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage, int formular);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleLeistung(TReport& r);
    void fuelleArtikel(TReport& r);
    void fuelleGruppe(TReport& r);

    TDBase& m_db;
    TDBTable* m_daten;
    const TDruckAnfrage& m_anfrage;
    int m_formular;
};
