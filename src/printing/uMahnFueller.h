#pragma once
// Fills the dunning letters (form 9) for each order of a print list and the
// dunning list (form 10) over the open-items window's query.
//
// A letter prints the level the dunning rules give the order (druckMahnstufe;
// a manual print may fix one for all), that level's caption and text from
// the settings with its placeholders replaced, the fee and the amounts of
// mahnBetrag (the same the open-items window shows), the customer's address
// and salutation. Each letter is one document: it starts on a new page and
// is archived alone under "<order id>_M<level>".
//
// A dunned supplier order names the supplier's creditor number ("Kred-Nr.")
// and its own order number ("Auftr.-Nr."). A letter that runs over a page
// says "bitte wenden!" at the foot of the page it goes on from.
//
// With commit (printer, PDF, e-mail) the first letter of a level stamps the
// level's print date (mahnstufeNdruck); the print run commits that only once
// the output succeeded, so a failed output stamps nothing. A level printed
// again keeps its first date.
#include "uDruckAnfrage.h"
#include "uReport.h"

#include <vector>

class TDBase;
class TDBTable;

// A letter text with its placeholders replaced: "#name", "#biszum",
// "#mahn1datum" … "#mahn4datum" (empty for a level never printed) and
// "#mandant".
QString ersetzeMahnPlatzhalter(QString text, const QString& name, const QString& bisZum,
                               const std::array<double, 4>& briefGedruckt, const QString& mandant);

class TMahnungFueller : public TReportEreignisse {
public:
    TMahnungFueller(TDBase& db, std::vector<aDruckList> auftraege, int festeStufe, bool commit);

    void vorDruck(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;
    void seitenEnde(TReport& r) override;

    static QString belegSchluessel(qint64 auftragId, int stufe);

private:
    // Fills the letter of one order; the level it printed.
    int fuelleBrief(TReport& r, qint64 auftragId);

    TDBase& m_db;
    std::vector<aDruckList> m_auftraege;
    int m_festeStufe;
    bool m_commit;
    size_t m_index = 0;
    QString m_kundenNrTitel, m_rechnungsNrTitel;  // the captions as designed
};

class TMahnlisteFueller : public TReportEreignisse {
public:
    // The request's "only due" box, gross display and sort.
    TMahnlisteFueller(TDBase& db, TDBTable* daten, const TDruckAnfrage& anfrage);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    TDBase& m_db;
    TDBTable* m_daten;
    bool m_nurFaellige;
    bool m_brutto;
    QString m_sortierung;
    int m_anzahl = 0;
    qint64 m_betrag = 0, m_gebuehr = 0, m_bezahlt = 0;
};
