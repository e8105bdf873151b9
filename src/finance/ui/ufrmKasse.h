#pragma once
// The cash-book window ("Kasse"): on the left the pages that choose what the
// entry list shows (customers, suppliers, the date tree of a year with its
// months, days and quarters, staff, the entries grouped by text, a search),
// on the right the entries and paid orders with the opening and closing
// stock, the sums and the VAT per rate (kassenListeU.h, uKassenModell.h).
//
// Other windows open it (uDatensatzFenster.h) on a person with zeigeKontext
// ("kunden;17", "lieferanten;4", "mitarbeiter;2"), on an entry with zeigeId
// (the current-day view's "kasse;" links) and for a new income with
// legeNeuAn ("Neuer Kassenbuch-Eintrag"). The supplier page follows the
// stored suppliers.
#include "uArbeitsfenster.h"
#include "uDatensatzFenster.h"
#include "uKassenDruck.h"

#include <QPointer>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;
class TKassenModell;

class TfrmKasse : public TArbeitsfenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterKasse;
    explicit TfrmKasse(QWidget* parent = nullptr);

    bool zeigeKontext(const QString& kontext) override;
    void zeigeKassenEintrag(int id);
    void neueEinnahme();
    bool zeigeId(int id) override
    {
        zeigeKassenEintrag(id);
        return true;
    }
    bool legeNeuAn() override
    {
        neueEinnahme();
        return true;
    }
    void fuelleLieferanten();

    // The pages in their order.
    enum TSeite { sKunde = 0, sLieferant, sDatum, sMitarbeiter, sKategorie, sSuche };

    // What the current page and its selection ask the list for; none
    // without a selection.
    std::optional<TKassenAbfrage> abfrage() const;
    // The rows of the current page with the header of the list print.
    std::optional<TKassenDruckDaten> sammleEintraege() const;
    void zeigeEintraege();
    // The date tree of the year combo's year; month 1..12 expanded and
    // selected, a day of it selected (0: none).
    void fuelleDatumBaum(int monat, int tag);
    void fuelleKunden();
    void fuelleMitarbeiter();

    void oeffneEintrag(int zeile);
    void neuerEintrag(int richtung);
    void storniereEintrag();
    void kopiereEintrag();
    void druckeListe();
    void druckeQuittung();
    // The print dialog's request for the form, with the data of all its forms.
    TDruckAnfrage druckAnfrage(int formular) const;
    // The shown lines for the export menu.
    struct TExportListe exportDerListe() const;

    QTabWidget* pgcSeiten = nullptr;
    QWidget* pnlLinks = nullptr;
    class QSplitter* spltAuswahl = nullptr;
    QComboBox* cmbJahr = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QToolButton* btnDatumsArt = nullptr;
    QTreeWidget* lstvBesitzer = nullptr;
    QTreeWidget* lstvLieferanten = nullptr;
    QTreeWidget* lstvMitarbeiter = nullptr;
    QTreeWidget* tvDatum = nullptr;
    QComboBox* cmbSortKunde = nullptr;
    QComboBox* cmbSortLief = nullptr;
    QCheckBox* chkOhneDeaktive = nullptr;
    QPushButton* btnAnzeigen = nullptr;
    QComboBox* cmbSuche_in_Feld = nullptr;
    QLineEdit* editSuche_nach_Text = nullptr;
    QPushButton* btnSuche = nullptr;
    QTreeView* lstvKasse = nullptr;
    TKassenModell* modell = nullptr;
    QLabel* lblAnzahl = nullptr;
    QLabel* lblLadezeit = nullptr;
    QCheckBox* chkBruttoAnzeige = nullptr;
    QCheckBox* chk_Ignoriere_Zahldatum_Kasse = nullptr;
    QPushButton* btnNeuE = nullptr;
    QPushButton* btnNeuA = nullptr;
    QPushButton* btnStorno = nullptr;
    QPushButton* btnKassenListe = nullptr;
    QPushButton* btnQuittung = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnEinstellungen = nullptr;
    QPushButton* btnStatistik = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnSchliessen = nullptr;
    QToolButton* btnLinks = nullptr;
    QToolButton* btnRechts = nullptr;
    QMenu* mnuListe = nullptr;

    QChar datumsArt() const { return m_datumsArt; }
    void setzeDatumsArt(QChar art);

protected:
    void speichereEinstellungen() override;
    void showEvent(class QShowEvent* ereignis) override;
    void resizeEvent(class QResizeEvent* ereignis) override;

private:
    // The rate column at least as wide as the sums' captions ("USt.A=") in
    // the language shown and in the bold they may be drawn in, also over a
    // narrower stored width.
    void sichereSatzBreite();
    // The choice on the left keeps the room the list leaves when it shows
    // its amounts whole (m_listenBedarf), between its least and its wished
    // width, until the user moves the border.
    void teileBreiteAuf();
    // What the list needs for its amounts, measured over its rows once they
    // are laid out; a resize only shares the room out again.
    void messeListe();
    QLayout* baueFilter();
    QWidget* baueLinks();
    QWidget* baueListe();
    QLayout* baueKnoepfe();
    void verbinde();
    int jahr() const;
    void seiteGewechselt(int seite);
    void jahrGewechselt();
    bool taste(class QKeyEvent* taste);
    // The shown line whose row is the record; selects it.
    void waehleEintrag(quint8 art, qint64 id);
    // The date tree on the month and day of a date (January 1 for the
    // opening row), the list filled.
    void zeigeDatum(double datum);
    qint64 gewaehltePerson(QTreeWidget* liste) const;
    // The person lines sorted by name, count or sum; the person auswahl chosen again.
    void fuelleSortiert(QTreeWidget* liste, QList<QTreeWidgetItem*> zeilen, int sortierung, qint64 auswahl);
    bool istAnfangsbestandZeile(int zeile) const;
    int gewaehlteZeile() const;

    QChar m_datumsArt = QLatin1Char('T');
    bool m_aufbau = true;
    int m_linksGewuenscht = 0;
    int m_listenBedarf = 0;
    bool m_teilungGezogen = false;
};

extern QPointer<TfrmKasse> frmKasse;

// Registers the window "Kasse" (menu and side menu) and the entry dialog.
void registriereKasse();
