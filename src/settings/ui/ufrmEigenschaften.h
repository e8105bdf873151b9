#pragma once
// The options dialog "Einstellungen": start-up, language and country,
// planner hours, list and button styles, invoice, debtor, creditor and
// receipt numbers, order types, what invoices print, dunning levels and
// fees, and the price increases, page by page (the list on the left chooses
// the page).
//
// OK checks every page first (eigenschaftenU.h) and only then writes, so a
// refused value leaves every setting OK writes as it was; the dialog then
// shows the page of the refused value. What the pages store at once keeps its
// effect whatever OK or "Abbruch" do: the price increases, the order types
// and the standard type, the dunning captions and texts, the number of
// decimals, the rounding mode and "neu hochzählen". The previews change
// nothing.
#include "eigenschaftenU.h"
#include "uFensterAbbau.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TListenAnsicht;

// The page the dialog opens on; kept between openings.
extern int nEigenschaftenSeite;

class TfrmEigenschaften : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmEigenschaften(QWidget* parent = nullptr);

    int seite() const;
    void zeigeSeite(int seite);
    // The number of the page of that name ("tabKasse"); -1 for none.
    int seiteNamens(const QString& name) const;
    // What the controls hold, as OK stores it.
    TEigenschaften eingabe() const;

    // The actions of the pages.
    void btnOKClick();
    void erhoehePreiseClick(bool artikel);
    void btnAufTypNeuClick();
    void btnAufTypEditClick();
    void btnAufTypDelClick();
    void btnStdVorgangsTypClick();
    void btnMahnClick(int stufe);
    void btnEditMahnClick(int stufe);

    QListWidget* cLstBox;
    QStackedWidget* PageControl1;
    QPushButton* btnOK;
    QPushButton* btnAbbruch;
    QPushButton* btnHilfe;
    QPushButton* btnE2;

    // Allgemeines, Allgemeines 2
    QCheckBox* chkEinfach;
    QRadioButton* rbAutoTerminplaner;
    QRadioButton* rbAutoAktuell;
    QRadioButton* rbAutoStaelle;
    QCheckBox* chkUpdateInternet;
    QRadioButton* rbDoppelklick0;
    QRadioButton* rbDoppelklick1;
    // International
    QComboBox* cmbSprache;
    QComboBox* cmbLand;
    QCheckBox* chkPLZAuto;
    QCheckBox* chkBLZAuto;
    QCheckBox* chkZweiteWaehrung;
    QPushButton* btnWaehrung;
    // Terminplaner
    QComboBox* cmbUhrAnfang;
    QComboBox* cmbUhrEnde;
    QComboBox* cmbZeitEinheit;
    QComboBox* cmbPlanerFarbe;
    QLabel* Label60;
    QLabel* Label61;
    // Listenansicht, Anzeige
    std::array<QToolButton*, 4> SpeedButton{};
    QToolButton* btnGrafik;
    QToolButton* btnText;
    QGroupBox* rgSchnelleingabe;
    QPushButton* btnFensterposition;
    // Buchhaltung 1, 2
    QLineEdit* editRechkreis;
    QLineEdit* editRechstart;
    QPushButton* btnAutoRechNr;
    QLineEdit* editNaechsteRechNr;
    QCheckBox* chkRechNrAuto;
    QCheckBox* chkRechNrWechsel;
    QLabel* pnlRechNr;
    QCheckBox* chkAutoDebitor;
    QLineEdit* editStartDeb;
    QCheckBox* chkAutoKreditor;
    QLineEdit* editStartKred;
    QRadioButton* rbNettoAbrechnung;
    QRadioButton* rbBruttoAbrechnung;
    // Vorgang
    TListenAnsicht* lstvAuftragstyp;
    QPushButton* btnStdVorgangsTyp;
    QPushButton* btnAufTypNeu;
    QPushButton* btnAufTypEdit;
    QPushButton* btnAufTypDel;
    QPushButton* btnVerzeichnis;
    // Rechnung … Rechnung 5
    std::array<QCheckBox*, 7> chkInfo{};
    QCheckBox* chkAlle;
    QCheckBox* chkOffeneRechnungen;
    QLineEdit* editZahlenBis;
    QPushButton* btnStdZahlenBis;
    QLineEdit* editZahlenBis2;
    QLineEdit* editBezahltText;
    QPushButton* btnBezahltText;
    QLineEdit* editBezahltText2;
    QGroupBox* rgRechnungPferdStall;
    QCheckBox* chkRechPostenBrutto;
    QPushButton* btnNachkommastellen;
    QGroupBox* rgNachkommaRunden;
    QLineEdit* editPreisArt;
    QPushButton* btnPreisArt;
    QLineEdit* editPreisLeist;
    QPushButton* btnPreisLeist;
    QGroupBox* rgLAGruppeRechnung;
    QGroupBox* rgLAReihenfolge;
    QCheckBox* chkUmsatzsteuer;
    std::array<QLineEdit*, 6> editSumme{};
    QPushButton* btnSummenzeilen;
    QLineEdit* editInfoZeile;
    // Mahnung 1, 2
    std::array<QLineEdit*, 4> editMahn{};
    QLineEdit* editMahnbiszum;
    std::array<QPushButton*, 4> btnMahn{};
    std::array<QPushButton*, 4> btnEditMahn{};
    std::array<QLineEdit*, 4> editMahnGeb{};
    QCheckBox* chkMahngebuehr;
    QLineEdit* editMahngebuehrText;
    QPushButton* btnMahngebuehr;
    QLineEdit* editMahngebuehrText2;
    // Kasse
    QCheckBox* chkBelegAuto;
    QLineEdit* editPraefixE;
    QLineEdit* editStartE;
    QLineEdit* editExBelegE;
    QLineEdit* editPraefixA;
    QLineEdit* editStartA;
    QLineEdit* editExBelegA;

private:
    void baueOberflaeche();
    QWidget* baueAllgemeines();
    QWidget* baueAllgemeines2();
    QWidget* baueInternational();
    QWidget* baueTerminplaner();
    QWidget* baueListenansicht();
    QWidget* baueAnzeige();
    QWidget* baueBuchhaltung1();
    QWidget* baueBuchhaltung2();
    QWidget* baueVorgang();
    QWidget* baueRechnung();
    QWidget* baueRechnung2();
    QWidget* baueRechnung3();
    QWidget* baueRechnung4();
    QWidget* baueRechnung5();
    QWidget* baueMahnung1();
    QWidget* baueMahnung2();
    QWidget* baueKasse();
    QWidget* baueBuchhaltungArt();
    void zeige(const TEigenschaften& e);
    void zeigeRechnungsNr();
    void zeigeBelegNr();
    void zeigeVorschauen();
    void chkRechNrAutoClick();
    void cmbUhrAnfangChange();
    void pruefeMahnstufenBeimVerlassen();
    void fuelleAuftragstypenListe(int auswahl = 0);
    void setzeFensterpositionZurueck();
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

    bool m_laedt = true;
    // The pages as they showed the stored settings: OK writes what changed since.
    std::optional<TEigenschaften> m_gezeigt;
};

extern QPointer<TfrmEigenschaften> frmEigenschaften;

// Opens the dialog modally on the page (-1: the page of the last opening),
// or brings the open one to the front on that page. The dialog's result.
int oeffneEigenschaftenDialog(QWidget* eltern, int seite = -1);
// The page named by its number or by its page's name ("tabKasse"); the
// first page for an empty text or a name the dialog does not know.
int oeffneEigenschaftenDialog(QWidget* eltern, const QString& seite);
