#pragma once
// The cash book's forms of the print dialog (print context 14): the list of
// the cash book (form 20, template "lstKassenbuch") and the receipt of a cash
// entry or a paid order (forms 21 and 22, "lstQuittung" and "lstQuittungA5").
//
// The list prints what the cash-book window shows: the window builds its rows
// (kassenListeU.h) and hands them with the header of its page to the print
// request as TKassenDruckDaten. The header names the period (date page) or
// the person (customer, supplier and staff pages); each row is one band; after
// the rows come the closing stock, the income and expense of the period, the
// balance and one line of VAT per rate, income first.
//
// A receipt prints on two pages alike, one for the payer and one to keep. It
// shows the payer (income: the customer) or payee (expense: the supplier)
// with the address block, the text, the receipt or invoice number, net, VAT
// and gross in cents (an order's as stored with its invoice), the date and
// currency and the horses (a cash entry's, an order's with their dates). A
// paid order whose payment differs from its gross by a cent or more (a part
// payment) shows the amount paid in the paid box; otherwise the box is left
// out.
#include "kassenListeU.h"
#include "uDruckAnfrage.h"
#include "uReport.h"

#include <QStringList>
#include <memory>
#include <optional>

class TDBase;
class TDBTable;

// What the cash-book window hands to its list print.
struct TKassenDruckDaten : TDruckListenDaten {
    enum class TSeite { Datum, Kunde, Lieferant, Mitarbeiter, Andere };
    TKassenListe liste;
    TSeite seite = TSeite::Datum;
    QString zeitraum;      // date page: "März 2024", "15.03.2024", "2024", "Q1 2024"
    QString zeitraumArt;   // "monat", "tag" or empty: how the header words it
    QString person;        // the person of a person page, as the header prints it
};

// The cash book of one day as the window's date page shows it; none when
// the day has neither rows nor an opening stock. The cash entry dialog
// prints it for the day of its entry.
std::optional<TKassenDruckDaten> kassenbuchDesTages(TDBase& db, double tag);

// The components the fillers write; the shipped templates carry them all.
QStringList kassenbuchKomponenten();
QStringList quittungsKomponenten();

// The text of a VAT sum for the header and the end: "USt.E = 12,34".
QString mwstSummenText(const QString& wort, TCent betrag);
// One VAT line of the end: "Eingang USt 19 %".
QString mwstZeilenText(const QString& seite, double satz);

class TKassenbuchFueller : public TReportEreignisse {
public:
    explicit TKassenbuchFueller(std::shared_ptr<const TKassenDruckDaten> daten);

    void vorDruck(TReport& r) override;
    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    void fuelleZeile(TReport& r, const aList& z);
    void fuelleSchluss(TReport& r);

    std::shared_ptr<const TKassenDruckDaten> m_daten;
    size_t m_index = 0;   // the next row to print
    size_t m_ende = 0;    // the first summary row
};

// The horses of a cash entry: "Name - date" per horse ("Name" without a
// date), by date and name, joined by ", ".
QString pferdeZuKasse(TDBase& db, qint64 kasseId);

class TQuittungFueller : public TReportEreignisse {
public:
    // quelle: 1 a cash entry, 2 an order; daten stands on its row.
    TQuittungFueller(TDBase& db, int quelle, TDBTable* daten);

    void seitenAnfang(TReport& r) override;
    void datensatz(TReport& r, bool& weitere) override;

private:
    TDBase& m_db;
    int m_quelle;
    TDBTable* m_daten;
    int m_seiten = 0;                // receipts laid out: the first, then its copy
    bool m_ohneBezahltBox = false;   // the paid box taken out of the run
};

// Installs the fillers of forms 20, 21 and 22 in the print dialog.
void registriereKassenFueller();
