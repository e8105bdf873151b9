#pragma once
// TfrmAuftrag, the work window "Vorgänge": the orders, offers, invoices, cash
// receipts and supplier orders of a month and year, or of a context another
// window sets (one customer, supplier, staff member, horse or order), with a
// state picture per row and the sums below; and the detail of one order: its
// header, its lines per horse with the catalogue beside them, manual lines
// and the booking of payments.
//
// It is built of three parts: the list (TAuftragListe: the bar, the period,
// the search, the sort, filling the list and its sum rows), the header of
// the detail (TAuftragDetail) and the lines with the catalogue
// (TAuftragZeilen). Each part keeps its controls to itself and offers the
// operations the window needs (liste(), detail(), zeilen()); tests find the
// controls by objectName inside the part. The window ties the parts
// together: it loads, locks and saves an order, runs the side menu and the
// keys, and hears from the parts through their signals (a row chosen, the
// list filled anew, the lines changed, a button that opens another window).
//
// In the service mode (bServiceModus, uRechte.h) billed and posted orders
// stay editable.
//
// Other windows open it on a record through oeffneAuftraege (a context,
// TAuftragKontext, and the order to show), through the registry
// (zeigeKontextIn with the context's text), or set the context of
// listenStand() and call fuelleListe / zeigeAuftrag on the open window.
#include "auftragFensterU.h"
#include "auftragListeU.h"
#include "uDruckAnfrage.h"
#include "uDatensatzFenster.h"
#include "uFormMasterDetail.h"
#include "auftragKopfU.h"
#include "ufrmAuftragDetail.h"
#include "ufrmAuftragListe.h"
#include "ufrmAuftragZeilen.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <vector>

class TVL_Menu;

class TfrmAuftrag : public TFormMasterDetail, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterVorgaenge;
    // The list reads its rows in windows of this many (TListenModell::setzeStueckweise).
    static constexpr int nListenFenster = TAuftragListe::nListenFenster;
    explicit TfrmAuftrag(QWidget* parent = nullptr);
    ~TfrmAuftrag() override;

    // The list's context, period and current order. One for the program:
    // it outlives the window, so a reopened window shows the period chosen
    // last, and the windows that open this one set the context before.
    static TAuftragListenStand& listenStand();

    // ---- What other windows call -------------------------------------------
    // Fills the list anew from the list's context, the period, the search and the
    // sort; the order selected before stays selected while it is listed.
    void fuelleListe() override;
    // Selects the order and opens its detail; "Datensatz nicht gefunden!"
    // when the list does not hold it.
    void zeigeAuftrag(qint64 id);
    // The list of another window's context, as the registry carries it
    // (TAuftragKontext::text(): "kunden;17", "pferde;40" …): the detail
    // emptied, the first order of the list selected and loaded.
    bool zeigeKontext(const QString& kontext) override;
    // An order just made: the list of its day's month, by appointment date,
    // with the order selected and shown.
    void zeigeNeuenAuftrag(qint64 id, const QDate& tag);
    // The new-order dialog opened from here ("NEU", F2).
    void neuerVorgang();
    // The catalogue lists beside the lines, anew (after the catalogue
    // windows saved or deleted an entry).
    void fuelleKatalog() { m_zeilen->fuelleKatalog(); }
    // The header of the order (ladeDetail) and its lines (zeilen()->fuellePosten).
    void ladeAuftrag(qint64 id);
    void leereDetail();
    void ladeDetail(qint64 id);
    // Saves the header of the current order; refused while the order is locked.
    bool speichereAuftrag();
    bool speichereAenderungen() override { return speichereAuftrag(); }
    // A locked order has nothing to save.
    bool hatUngespeicherteAenderungen() const override
    {
        return TFormMasterDetail::hatUngespeicherteAenderungen() && !bGesperrt;
    }

    // ---- The side menu ---------------------------------------------------------
    // Level 0: 1 Detail/Gesamt, 2 Speichern, 3 NEU, 4 Ausblenden, 5 and 6
    // the month arrows (the row arrows in the detail), 7 Drucken, 8 Hilfe,
    // 9 Aktualisieren. Level 1: 1 "1-Klick", 2 "Brutto", 3 Buchen,
    // 4 Stornieren, 5 Hufprotokoll, 6 Rechn.heute, 7 Einstellungen,
    // 8 Statistik.
    void menueGeklickt(int ebene, int id);
    TVL_Menu* seitenMenue() const { return mnu; }

    // The period (the list part's arrows).
    void vorigerMonat();
    void naechsterMonat();
    // The payment of the selected order ("Buchen").
    void oeffneZahlungseingang();

    // ---- Printing, cancellation, recycle bin and links (ufrmAuftragAktionen.cpp)
    // The selected rows as the print list needs them (sum rows with id -1).
    std::vector<TAuftragsZeile> gewaehlteZeilen() const;
    // The selected orders through the print dialog (forms of the orders,
    // the invoice preselected); an invoice that went out reloads the list
    // and locks the detail.
    void druckeAuswahl();
    // The selected invoices as PDF without the print dialog: all in one file
    // that is opened afterwards (als PDF ausgeben), or one file and one mail
    // each (per Email versenden); reloads and locks like a print.
    void gibAuswahlAlsPdfAus(bool perEmail);
    // Cancels the selected invoice by a counter-record after asking.
    void storniereAuswahl();
    // Moves the selected order with its appointments to the recycle bin
    // after asking; billed and posted invoices are refused.
    void verschiebeAuswahlInPapierkorb();
    // The customer (or supplier) of the detail in its window.
    void zeigeKunde();
    // The remark printed on the invoice, edited in the rich-text editor and
    // stored at once.
    void btnEditBemerkungClick();
    // Asks for the shoeing date of the active horse page ("Termin ändern");
    // a page without horse link gets one on the order's date first.
    void aendereTermin();
    // The delivery of the supplier order shown ("Lieferung"); the list and
    // the detail show what it stored.
    void btnLieferungClick();
    // The hoof protocol of the order's horse, and the horses of the order.
    void oeffneHufprotokoll();
    void oeffnePferde();

    // ---- State -----------------------------------------------------------------
    bool bBruttoAnzeige = false;     // amounts shown gross
    bool b1click = false;            // one click opens the detail
    bool bLieferantenAuftrag = false;
    qint64 nKundeID = 0;             // customer (or supplier) of the order in the detail
    bool bAuftragAbgerechnet = false;
    bool bGesperrt = false;          // the detail refuses changes
    bool bFesteMwSt = false;         // the order has a header VAT rate
    double dFesteMwSt = -1;
    double dKundenUst1 = -1;
    double dKundenUst2 = -1;
    int nListenFuellungen = 0;       // how often the list was filled (the delayed search)

    // ---- Controls (objectName as the field name) ---------------------------------
    // The window's own; the list view is the list part itself.
    TVL_Menu* mnu = nullptr;
    QWidget* pnlDetail = nullptr;

    // ---- The three parts --------------------------------------------------------
    TAuftragListe* liste() const { return m_liste; }
    TAuftragDetail* detail() const { return m_detail; }
    TAuftragZeilen* zeilen() const { return m_zeilen; }

protected:
    void ladeDetail(int id) override;
    int aktuelleId() const override { return int(m_stand.auftragId); }
    void ansichtGewechselt() override;
    void geaendertMarkiert() override;
    void aenderungenVerworfen() override;
    void auswahlUebernommen(int id) override;
    void speichereEinstellungen() override;
    bool tasteGedrueckt(QKeyEvent* taste) override;

private:
    // Selects the first row when none is; false for an empty list or a sum row.
    bool waehleDruckZeilen();
    // Reloads the list and shows the detail's order billed and locked.
    void zeigeAbgerechnet();
    // Set-up (ufrmAuftrag.cpp).
    void baueListenTeil();
    void baueDetailTeil();
    // What the lines part needs of the order in the detail.
    TAuftragZeilen::TAuftrag zeilenAuftrag() const;
    void baueMenue();
    void ladeIniWerte();
    // The list part filled its list anew.
    void listeGefuellt(int anzahl);
    void zeigeDetailOderListe();
    void waehleNachbarn(bool vor);
    void zeigeGewaehltenStatus();
    // Detail (ufrmAuftragDetail.cpp).
    void sperreDetail(bool sperren);
    void zeigeBetrag();
    // The terms as stored: a billed order's own, else what billing will copy.
    void zeigeGespeicherteBedingung(qint64 id, const TGespeicherterKopf& t);
    // After a payment booked for the order in the detail: its booked payment
    // kind and terms shown and taken as shown; the user's unsaved changes stay.
    void uebernehmeGebuchteZahlung(qint64 id);
    void cmbBesitzerChange();
    void zeigeKostenInListe();
    void editChanged();
    // The save entry of the side menu: as usual, changed (green) or refused (red).
    enum class TSpeichern { Normal, Geaendert, Gesperrt };
    void setzeSpeichernZustand(TSpeichern zustand);
    QString pferdSeitenTitel(const QString& name, qint64 pferd, double termin) const;

    TAuftragListenStand& m_stand = listenStand();
    TAuftragListe* m_liste = nullptr;
    TAuftragDetail* m_detail = nullptr;
    TAuftragZeilen* m_zeilen = nullptr;
    QList<QIcon> m_bilder;
    bool m_laedt = true;
    std::optional<TAuftragsKopf> m_angezeigterKopf;  // the header as loaded or last saved
    bool m_listeVeraltet = false;  // an order changed in the detail: refill when the list shows again
    TSpeichern m_speichern = TSpeichern::Normal;
};

// The one orders window.
extern QPointer<TfrmAuftrag> frmAuftrag;

// Opens the orders window (or brings it to the front) on a context (a
// customer's, a horse's orders, one order …; none: the period of the working
// date) and, for an id above 0, selects that order and opens its detail.
// An open window holding unsaved changes asks about them first; none when
// the user stays with them (nothing changes then).
TfrmAuftrag* oeffneAuftraege(const TAuftragKontext& kontext = {}, qint64 auftragId = 0);
