#pragma once
// Fills the forms of the appointment planning:
// - staff deployments of a month (form 23), over the orders of the month
//   ordered by staff member, date and time: each staff member begins a new
//   page headed by the month and his address and phone numbers, then one band per order
//   with its date, time, number and customer;
// - due shoeing appointments of the planner's day or week (form 24): one
//   band per due shoeing with its day, the horse, its owner and its stable,
//   under the title of the day or week.
#include "uDruckAnfrage.h"
#include "uReport.h"
#include "uVorlagenVertrag.h"

#include <vector>

class TDBase;
class TDBTable;

bool istTerminFormular(int formular);
// The components the filler of such a form writes, with what it writes
// there (the templates' contract).
std::vector<TVertragsName> terminKomponenten(int formular);

class TEinsatzFueller : public TReportEreignisse {
public:
    TEinsatzFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleMitarbeiterKopf(TReport& r);

    TDBase& m_db;
    TDBTable* m_daten;
    const TDruckAnfrage& m_anfrage;
    qint64 m_mitarbeiter = 0;  // of the last band; 0 before the first
};

// A due shoeing of the planner: its day and horse (0 when none is known).
struct TFaelligerTermin {
    double tag = 0;
    qint64 pferd = 0;
    QString thema;  // the appointment's subject as text, printed when no horse is known
};

// The due shoeings the planner shows on the day (view 0) or in the week
// of the day (view 1), by day; none for other views.
std::vector<TFaelligerTermin> faelligeBeschlagTermine(TDBase& db, int ansicht, double tag);

class TBeschlagFueller : public TReportEreignisse {
public:
    TBeschlagFueller(TDBase& db, const TDruckAnfrage& anfrage);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    TDBase& m_db;
    const TDruckAnfrage& m_anfrage;
    std::vector<TFaelligerTermin> m_termine;
    size_t m_index = 0;
};
