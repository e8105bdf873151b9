#pragma once
// Fills the invoice templates (forms 7, 34, 35 and the order receipt 25)
// for each order of a print list: the header at the first page of each
// order, one record per printed row, then the totals, which end the order's
// document (its pages are archived alone, under "<order id>_R"). Every order
// starts on a new page with its own header.
//
// With commit (an output that leaves the program: printer, PDF, e-mail) the
// header bills an unbilled invoice (rechneAuftragAb), stamps the first print
// date (gedrucktam) and, for an offer, the offer date (angebotam). The caller
// runs the whole report in one transaction and commits it only once the
// output succeeded. Without commit (the preview) nothing is written: an
// unbilled invoice shows "beim "Ausdruck"" for its number.
//
// A document that runs over several pages carries its line total: the foot
// of each page it goes on from shows "bitte wenden!" and, while lines are
// still to come, "Übertrag" with the sum of the amounts of the lines laid
// out so far, which the head of the next page repeats. The sum counts a line only once its band is on the
// page, so a line pushed to the next page is carried there.
//
// A supplier order names the supplier's creditor number ("Kred-Nr.") and
// its own order number ("Auftr.-Nr.") and prints no payment terms.
//
// A cancellation (the counter-record of a cancelled invoice) prints as one:
// "Storno zur Rechnung <number>" with the number and date of the invoice it
// takes back, negated amounts throughout, a note in place of the payment
// terms, no discount and no payment kind's remark.
#include "uDruckAnfrage.h"
#include "uRechnungPosten.h"
#include "uReport.h"

#include <QHash>
#include <optional>
#include <vector>

class TDBase;

class TRechnungFueller : public TReportEreignisse {
public:
    // pferd: the horse whose hoof protocol the summary shows (1 or more), or -1.
    TRechnungFueller(TDBase& db, std::vector<aDruckList> auftraege, int formular, bool commit, qint64 pferd = -1);

    void vorDruck(TReport& r) override;
    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;
    void seitenEnde(TReport& r) override;

    // The archive name of an order's document.
    static QString belegSchluessel(qint64 auftragId);

private:
    void oeffneAuftrag(int index);
    void fuelleKopf(TReport& r, qint64 auftragId);
    void fuelleZeile(TReport& r, const TRechnungsZeile& z);
    void fuelleSummen(TReport& r);
    void leereZeile(TReport& r);
    void setzeEntworfen(TReport& r, const QString& name);
    void zeileGelegt();
    QString uebertragText() const;

    TDBase& m_db;
    std::vector<aDruckList> m_auftraege;
    int m_formular;
    bool m_commit;
    qint64 m_pferd;

    int m_index = 0;                       // the order being filled
    std::vector<TRechnungsZeile> m_zeilen; // its rows
    size_t m_naechste = 0;                 // its next row
    bool m_summenGeschrieben = false;
    bool m_neuerBeleg = true;              // the next page begins an order
    int m_seiteImBeleg = 0;
    int m_postenZaehler = 0;               // rows of the current order laid out
    TCent m_uebertrag = 0;                 // their amounts
    std::optional<TCent> m_zeileOffen;     // the row filled, not yet laid out
    bool m_zeilenBand = false;             // the template's row band reports its layout
    QString m_waehrungText;
    TZahlungsbedingung m_bedingung;
    bool m_vorlageGewarnt = false;
    QHash<QString, QString> m_entworfen;   // designed captions the header may change
};
