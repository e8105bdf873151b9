#pragma once
// TfrmVerbuchen, "Zahlungseingang": books an incoming payment on an invoice
// (fully paid, paid and settled, or a part payment) with the date, the
// payment kind, where it was paid, the account, and the discount or surcharge
// of the invoice's terms. The amounts are the rules' of zahlungU.h; the
// dialog shows them and books through bucheZahlung.
//
// The opener sets sKontext ("vorgang;" and the order id from the orders
// window, "mahnung;" and the id from the open items), shows the dialog
// modally and reads bZahlungGebucht or bOPZahlungGebucht afterwards.
#include "uFensterAbbau.h"
#include "zahlungU.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QStackedWidget;
class QToolButton;

// Set when a payment was booked; the orders and the open-items window read them.
extern bool bZahlungGebucht;
extern bool bOPZahlungGebucht;

class TfrmVerbuchen : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmVerbuchen(QWidget* parent = nullptr);

    QString sKontext;            // "vorgang;17" or "mahnung;17"
    bool bVollBezahlt = false;   // booked as "bezahlt"

    // Loads the order of sKontext (also done when the dialog is shown).
    void ladeAuftrag();
    // "&Rechnung": the invoice of the orders window's selection through the
    // print dialog; the number it got is shown.
    void btnRechnungClick();
    // The amounts as now computed (for tests and the open items).
    const TZahlungsBetraege& betraege() const { return m_betraege; }

    QLabel* lblKopf = nullptr;
    QLabel* lblKunde = nullptr;
    QLabel* lblRechNr = nullptr;
    QLineEdit* editBelegNr = nullptr;
    QToolButton* btnBelegNr = nullptr;
    QLabel* lblBelegAuto = nullptr;
    QLineEdit* editKonto = nullptr;
    QToolButton* btnKonten = nullptr;
    QRadioButton* rbBezahlt = nullptr;
    QRadioButton* rbVollBezahlt = nullptr;
    QRadioButton* rbTeilbezahlt = nullptr;
    QLineEdit* editRBetrag = nullptr;
    QLineEdit* editRBetrag1 = nullptr;
    QLineEdit* editBezahlt = nullptr;
    QLineEdit* editBezahlt1 = nullptr;
    QCheckBox* chkSkonto = nullptr;
    QComboBox* cmbSkontoProzent = nullptr;
    QLabel* lblSkontoProzent = nullptr;
    QLabel* lblSkontoBisZum = nullptr;
    QLineEdit* editSkonto1 = nullptr;
    QLineEdit* editMahngebuehr = nullptr;
    QLineEdit* editEndbetrag1 = nullptr;
    QLineEdit* editTeilzahlung1 = nullptr;
    QLineEdit* editTeilzahlung = nullptr;
    QLineEdit* editRestBetrag1 = nullptr;
    QLineEdit* editBezahltam = nullptr;
    QToolButton* btnKalender = nullptr;
    QToolButton* btnBezahltAm = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QComboBox* cmbBezahltAuf = nullptr;
    QTabBar* TabSet1 = nullptr;
    QPushButton* btnRechnung = nullptr;
    QPushButton* btnEinstellungen = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnQuit = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void baueOberflaeche();
    QWidget* baueStandardSeite();
    QWidget* baueZahlungsSeite();
    QWidget* baueBetraege();
    void fuelleBezahltAuf();
    void rechne();
    void zeigeBedingung();
    void zeigeBetrag(QLineEdit* feld, TCent betrag);
    double faktor() const;
    void editTeilzahlung1Change();
    void chkSkontoClick();
    void cmbSkontoProzentChange();
    void cmbZahlungsartChange();
    void editBezahltamChange();
    void rbBezahltClick();
    void rbVollBezahltClick();
    void btnOKClick();
    QString restOffenFrage(TZahlungsWahl wahl) const;

    TZahlungsAuftrag m_auftrag;
    TZahlungsEingabe m_eingabe;
    TZahlungsBetraege m_betraege;
    QStackedWidget* m_seiten = nullptr;
    QString m_waehrung;
    bool m_geladen = false;
    bool m_setzt = false;  // the dialog itself writes the fields
};
