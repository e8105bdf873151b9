#pragma once
// TAuftragDetail, the header part of the orders window's detail: number,
// type, date and time, customer or supplier, staff member and title on the
// left; the pages Info (currency, amount, duration), Rech-Nr., Lieferung,
// Zahlung, FiBu, Bemerkung and the notice of a posted order on the right.
// It shows and reads the header's fields; loading, saving and the lock are
// the window's, which also answers the customer box and the buttons that
// open other windows. A field the user changes is reported by geaendert().
#include "auftragKopfU.h"
#include "zahlungskondU.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTextEdit;
class QToolButton;
class THtmlComboBox;

class TAuftragDetail : public QWidget {
    Q_OBJECT
public:
    explicit TAuftragDetail(QWidget* parent = nullptr);

    // The lookup boxes filled, and kept following the settings dialogs.
    void fuelleCombos();
    void folgeEinstellungen();
    // Every field empty, as for no order.
    void leere();
    // The fields refuse changes (a billed or posted order).
    void sperre(bool sperren);
    // The order's currency: its radio button and amount field.
    void zeigeWaehrung(int waehrung);
    // The terms of d days (-1 "sofort"), a fixed amount b and a percent p.
    void zeigeZahlungsbedingung(int tage, double betrag, double prozent);
    // The condition the two boxes choose: the condition's own entry, or with
    // the empty entry the condition of the chosen payment kind.
    TZahlungskond gewaehlteZahlungskond() const;
    // The header as the fields hold it; EFehler for a field that is no number.
    TAuftragsKopf liesKopf() const;

    // ---- Controls (objectName as the field name) ---------------------------------
    QWidget* Shape1 = nullptr;
    QLineEdit* editAuftragsNr = nullptr;
    QComboBox* cmbTyp = nullptr;
    QLineEdit* editDate = nullptr;
    QToolButton* btnKalender = nullptr;
    QComboBox* cmbUhrzeit = nullptr;
    QLabel* lblBesitzer = nullptr;
    THtmlComboBox* cmbBesitzer = nullptr;
    QToolButton* btnZeigeKunde = nullptr;
    QComboBox* cmbMitarbeiter = nullptr;
    QRadioButton* rbWaehrung = nullptr;
    QRadioButton* rbEuro = nullptr;
    QLineEdit* editKosten = nullptr;
    QLineEdit* editKostenEuro = nullptr;
    QLabel* lblWaehrung2 = nullptr;
    QLabel* lblEuro = nullptr;
    QLineEdit* editDauer = nullptr;
    QLineEdit* editBezeichnung = nullptr;
    QTabWidget* PageControl3 = nullptr;  // the header pages
    QLineEdit* editRechNr = nullptr;
    QLabel* lblRechNrAuto = nullptr;
    QWidget* shpAbgerechnet = nullptr;
    QComboBox* cmbVersandart = nullptr;
    QComboBox* cmbLieferbed = nullptr;
    QLineEdit* editLieferdatum = nullptr;
    QToolButton* btnLieferdatum = nullptr;
    QLineEdit* editPreisStufe = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QComboBox* cmbZahlungskond = nullptr;
    QLineEdit* editSkontoTage = nullptr;
    QLineEdit* editSkontoProzent = nullptr;
    QLabel* lblZKond = nullptr;
    QLabel* lblSkontoTage = nullptr;
    QLabel* lblSkontoProzent = nullptr;
    QRadioButton* rbAutoKonto = nullptr;
    QRadioButton* rbKonto = nullptr;
    QLineEdit* editKonto = nullptr;
    QToolButton* btnKonten = nullptr;
    QLineEdit* editBelegNr = nullptr;
    QLineEdit* editBuchungstext = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QToolButton* btnEditBemerkung = nullptr;
    QWidget* tabMeldung = nullptr;

    // The payment kind chosen: its terms shown.
    void cmbZahlungsartChange();

Q_SIGNALS:
    // The user changed a field of the header.
    void geaendert();

private:
    QWidget* baueKopf();
    QWidget* baueKopfSeiten();
    void cmbZahlungskondChange();
    void cmbTypChange();
    void editKontoChange();

    QButtonGroup* m_waehrungGruppe = nullptr;
    QButtonGroup* m_kontoGruppe = nullptr;
};
