#pragma once
// The quick entry of a new customer with one or more horses and, optionally,
// the stable where they stand ("Schnelleingabe [ Besitzer, Pferd und Stall ]").
// One save writes all of it (schnellEingabeU.h); "OK" closes, "OK >>" empties
// the dialog for the next customer, "OK + Rechnung" opens the new-order
// dialog on the new customer.
#include "schnellEingabeU.h"
#include "uAdressFelder.h"
#include "uFensterAbbau.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class THtmlComboBox;

class TfrmQuick : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmQuick(QWidget* parent = nullptr);

    // Saves the entry; the new customer's id, 0 when nothing was saved (the
    // user was told why).
    int speichere();

private:
    void baueOberflaeche();
    void leereAlles();
    void leerePferdSeite();
    void speichereSeite();
    void ladeSeite(int seite);
    void zeigeSeitenText();
    void btnPlusClick();
    void seiteGewechselt(int seite);
    void rhythmusGewaehlt();
    void btnStallClick();
    void btnOKClick();
    void btnWeiterClick();
    void btnRechnungClick();
    void pruefeDoppelt();

    TKundenKurzFelder m_kunde;
    QLabel* m_lblName = nullptr;

    QLabel* m_lblPferdName = nullptr;
    QLineEdit* m_editPferdName = nullptr;
    QComboBox* m_cmbRasse = nullptr;
    QLineEdit* m_editAlter = nullptr;
    QComboBox* m_cmbRhythmus = nullptr;
    QLineEdit* m_editNaechster = nullptr;
    QToolButton* m_btnDatum = nullptr;
    QScrollBar* m_sbSeiten = nullptr;
    QLabel* m_lblSeite = nullptr;

    QLineEdit* m_editStallName = nullptr;
    QLineEdit* m_editStallStrasse = nullptr;
    QLineEdit* m_editStallLand = nullptr;
    QLineEdit* m_editStallPLZ = nullptr;
    QComboBox* m_cmbStallOrt = nullptr;
    QComboBox* m_cmbStallAnrede = nullptr;
    QLineEdit* m_editAnsprechpartner = nullptr;
    int m_gewaehlterStall = 0;

    QList<recPferd> m_seiten;   // one record per horse page
    int m_seite = 0;            // the page shown
};

// Opens the dialog modally on the main window; the new customer's id, 0 when
// nothing was saved.
int zeigeSchnelleingabe(QWidget* eltern);

// After a quick entry: the open customer, stables and horses windows show
// the new records (an id of 0 leaves its window as it is); a window whose
// detail holds unsaved changes keeps its record and the changes.
void aktualisiereOffeneListen(int besitzerId, int stallId, int pferdId);
