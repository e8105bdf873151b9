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
// A cancellation (the counter-record of a cancelled invoice) prints as one:
// "Storno zur Rechnung <number>" with the number and date of the invoice it
// takes back, negated amounts throughout, a note in place of the payment
// terms, no discount and no payment kind's remark.
#include "uDruckAnfrage.h"
#include "uRechnungPosten.h"
#include "uReport.h"

#include <QHash>
#include <vector>

class TDBase;

// The component names the invoice fillers write; a shipped invoice template
// carries every one of them.
QStringList rechnungsKomponenten();
// The components of the company footer.
QStringList firmenFussKomponenten();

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
    int m_postenZaehler = 0;               // rows filled of the current order
    QString m_waehrungText;
    TZahlungsbedingung m_bedingung;
    bool m_vorlageGewarnt = false;
    QHash<QString, QString> m_entworfen;   // designed captions the header may change
};
