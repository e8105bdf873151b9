#pragma once
// TAuftragDetail, the header part of the orders window's detail: number,
// type, date and time, customer or supplier, staff member and title on the
// left; the pages Info (currency, amount, duration), Rech-Nr., Lieferung,
// Zahlung, FiBu, Bemerkung and the notice of a posted order on the right.
// It shows a stored header and reads the header back as a record
// (TAuftragsKopf); when to load, save and lock is the window's, which also
// answers the customer box and the buttons that open other windows (the
// signals). What the header changes on its own behalf (a type's title, a
// customer's defaults, the account's radio buttons) is reported by
// geaendert(); a text typed, pasted or picked into a field and a choice in
// one of its boxes or radio buttons that changed the value the window marks
// itself, as in every list-and-detail window. What leaves a field as it was
// (a letter typed over itself, the entry shown chosen again) is no change.
#include "auftragKopfU.h"
#include "zahlungskondU.h"

#include <QWidget>

struct TKundenVorgaben;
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

    // The lookup boxes filled, and kept following the settings dialogs; the
    // way invoice numbers are given (auto or manual) beside their field.
    void richteEin();
    // Every field empty, as for no order.
    void leere();
    // The stored header in the fields. typText: the caption of the order's
    // type; lieferant: a supplier order, whose box lists the suppliers.
    void zeigeKopf(const TGespeicherterKopf& kopf, const QString& typText, bool lieferant);
    // The fields refuse changes (a billed or posted order).
    void sperre(bool sperren);
    // The order's currency: its radio button and amount field.
    void zeigeWaehrung(int waehrung);
    // Whether the order's currency is the euro.
    bool istEuro() const;
    // The order's amount in the field of its currency (the other one
    // emptied) and its duration in minutes.
    void zeigeKosten(const QString& betrag, int dauer);
    // The terms of d days (-1 "sofort"), a fixed amount b and a percent p.
    void zeigeZahlungsbedingung(int tage, double betrag, double prozent);
    // What a customer chosen in the box brings along: his price level and,
    // when he has one, his payment kind with its terms.
    void zeigeKundenVorgaben(const TKundenVorgaben& vorgaben);
    // The condition the two boxes choose: the condition's own entry, or with
    // the empty entry the condition of the chosen payment kind.
    TZahlungskond gewaehlteZahlungskond() const;
    // The header as the fields hold it; EFehler for a field that is no number.
    TAuftragsKopf liesKopf() const;
    // The payment kind in its box (0 or an unknown kind: none chosen).
    void zeigeZahlungsart(int bezahltwie);
    // The payment kind and the terms as the boxes choose them, into the header.
    void liesZahlung(TAuftragsKopf& kopf) const;

    // ---- Single fields the window needs ---------------------------------------------
    // The customer (or supplier) chosen in the box; 0 for none.
    int kundeId() const;
    QString auftragsNr() const;
    // The order's date as a day number; 0 while the field is empty.
    double termin() const;
    // The remark printed on the invoice, as RTF.
    QString bemerkung() const;
    void setzeBemerkung(const QString& rtf);

Q_SIGNALS:
    // The user changed a field of the header.
    void geaendert();
    // The user chose a customer (or supplier) in the box.
    void kundeGewaehlt();
    // ">": the customer (or supplier) in his window.
    void kundeZeigen();
    // "+": the remark in the editor.
    void bemerkungBearbeiten();

private:
    QWidget* baueKopf();
    QWidget* baueKopfSeiten();
    void fuelleCombos();
    void folgeEinstellungen();
    void cmbZahlungsartChange();
    void cmbZahlungskondChange();
    void cmbTypChange();
    void editKontoChange();

    // The controls, objectName as the field name.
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
    QButtonGroup* m_waehrungGruppe = nullptr;
    QButtonGroup* m_kontoGruppe = nullptr;
};
