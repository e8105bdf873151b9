#pragma once
// The lookup-lists dialog "Einstellungen [2]": the small lookup tables the
// record windows offer their choices from, page by page (payment kinds,
// payment conditions, currency and VAT, animal kinds, breeds, diseases,
// horse states, keeping, shoeing rhythms, the hoof-protocol lists, address
// states, salutations, units, shipping kinds, delivery terms).
//
// "Ne&u", "Änd&ern" (or a double click) and "Löschen" act on the list of the
// page shown and are stored at once: the general input dialog, the disease
// editor or the payment-condition editor writes the entry, and the list,
// the lookup caches and the open windows follow (uNachschlageMelder.h). An
// entry that records still use is not deleted; the user is told how many use
// it. OK stores the currency page; the cash-book choice of the payment kinds
// is stored at once.
#include "uFensterAbbau.h"
#include "waehrungU.h"

#include <QPointer>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The page the dialog opens on (0 "Zahlungsart" … 18 "Lieferung 2"); kept
// between openings.
extern int nEinstellungen2Seite;

enum TEinstellungen2Seite {
    e2Zahlungsart = 0, e2Zahlungskond, e2Waehrung, e2Tierart, e2Rasse, e2Krankheit, e2PferdeStatus, e2Haltung,
    e2Rhythmus, e2Strahlfaeule, e2Hornqualitaet, e2Besonderheit, e2Pflegehinweis, e2Eisenart, e2AdressStatus,
    e2Anrede, e2Einheit, e2Lieferung1, e2Lieferung2, e2AnzahlSeiten
};

class TfrmEinstellungen2 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmEinstellungen2(QWidget* parent = nullptr);
    ~TfrmEinstellungen2() override;

    // The page shown.
    int seite() const;
    void zeigeSeite(int seite);

    // The buttons below the pages.
    void btnNeuPostenClick();
    void btnEditPostenClick();
    void btnDelPostenClick();

    // The list of a page (a list box or a list view), none for "Währung".
    QWidget* liste(int seite) const;

    QListWidget* cLstBox;
    QStackedWidget* PageControl1;
    QPushButton* btnNeu;
    QPushButton* btnAendern;
    QPushButton* btnLoeschen;
    QPushButton* btnOK;
    QPushButton* btnAbbruch;
    QPushButton* btnHilfe;
    QPushButton* btnE1;

    // "Zahlungsart"
    QTreeWidget* lstvZahlungsart;
    QRadioButton* rbKasseAlle;
    QRadioButton* rbKasseWaehle;
    QPushButton* btnZahlungsartKasse;
    // "Währung"
    QLineEdit* txtMwSt;
    QLineEdit* txtMwSt2;
    QComboBox* cmbWaehrung;
    QRadioButton* rbWaehrung;
    QRadioButton* rbEuro;
    QLabel* lblHauptwaehrungBasis;
    QLabel* lblHauptwaehrungEuro;
    QLineEdit* txtEuro1;
    QLineEdit* txtEuro1seit;
    QLineEdit* txtEuro2;
    QLineEdit* txtEuro2seit;
    // the state lists' colours
    QTreeWidget* lstvPfStatus;
    QTreeWidget* lstvAdrStatus;
    QTreeWidget* lstvBRhythmus;
    QPushButton* btnPfStatusFarbe;
    QPushButton* btnAdrStatusFarbe;

private:
    void baueOberflaeche();
    QWidget* baueListenSeite(int seite);
    QWidget* baueZahlungsartSeite();
    QWidget* baueWaehrungSeite();
    QTreeWidget* neueListenAnsicht(QWidget* eltern, const char* name, const QList<QPair<const char*, int>>& spalten);
    void fuelleListe(int seite, int auswahl = 0);
    void fuelleZahlungsarten(int auswahl = 0);
    void fuelleWaehrung();
    void cLstBoxClick(int seite);
    int gewaehlteId(int seite) const;
    QString gewaehlterText(int seite) const;
    void waehleFarbe(QTreeWidget* liste, const QString& tabelle);
    void faerbeStatusZeilen(QTreeWidget* liste);
    void zeigeKassenZeilen();
    void setzeKasseAlle(bool alle);
    void btnZahlungsartKasseClick();
    void kassenHakenGeaendert(QTreeWidgetItem* zeile);
    void zeigeHauptwaehrung();
    TWaehrungEingabe waehrungEingabe() const;
    void btnOKClick();
    void oeffneEigenschaften();

    bool m_fuellt = false;
    // The currency page as it showed the settings: OK writes what changed since.
    std::optional<TWaehrungEingabe> m_gezeigteWaehrung;
};

extern QPointer<TfrmEinstellungen2> frmEinstellungen2;

// Opens the dialog modally on the page (-1: the page of the last opening),
// or brings the open one to the front.
void oeffneEinstellungen2(QWidget* eltern, int seite = -1);
// The page named by its number or by its page's name ("tabWaehrung"); the
// page of the last opening for an empty text or an unknown name.
void oeffneEinstellungen2(QWidget* eltern, const QString& seite);
