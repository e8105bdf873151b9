#pragma once
// Fills the hoof-protocol forms over rows of verbindbeschlag: one protocol
// with the horse, its owners, its shoeing rhythm and up to four photos
// (form 16), and all protocols of a horse, one band each under the horse's
// name and rhythm (form 17). A photo place without photo loses its frame.
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <vector>

class TDBase;
class TDBTable;

bool istHufprotokollFormular(int formular);
// The components the filler of such a form writes, with what it writes
// there (the templates' contract).
std::vector<TVertragsName> hufprotokollKomponenten(int formular);

class THufprotokollFueller : public TReportEreignisse {
public:
    THufprotokollFueller(TDBase& db, TDBTable* daten, int formular);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleProtokoll(TReport& r);
    void fuelleFotos(TReport& r, qint64 protokoll);
    void fuelleListenKopf(TReport& r);
    void fuelleListenZeile(TReport& r);

    TDBase& m_db;
    TDBTable* m_daten;
    int m_formular;
};
