#pragma once
// The cash entry dialog (TfrmKasseNeu): one entry of the cash book made,
// changed, cancelled, booked again and its receipt printed. A new income can
// name a customer and a horse, record the horse's shoeing and put an
// appointment into the planner; an expense names a supplier. Saving goes
// through kassenEintragU (one transaction); the dialog reads its controls,
// converts the typed amount by "Eingabe als ..." and shows the result.
//
// Callers open it through zeigeKassenEintragDialog (uKassenEintragAufruf.h).
#include "kassenEintragU.h"
#include "preisU.h"
#include "uFensterAbbau.h"
#include "uKassenEintragAufruf.h"

#include <optional>

class QCheckBox;
class QComboBox;
class TDatumsFeld;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class THtmlComboBox;
class TTagViewer;

class TfrmKasseNeu : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKasseNeu(const TKassenEintragAufruf& aufruf, QWidget* parent = nullptr);

    // The public fields of the callers.
    QString sHerkunft;
    bool bAendern = false;
    bool bAnfangsbestand = false;
    qint64 nKassenEintragID = -1;  // the entry changed or last saved; -1 new
    double dDatum = 0;             // the date saved, 0 when nothing was saved

    // Checks and saves; false (a message shown) when a check stopped it.
    bool speichereEintrag();
    // The entry as the fields give it; EFehler for an amount or an account
    // that is none.
    TKassenFelder leseFelder() const;
    // Fills the controls from the entry nKassenEintragID.
    void ladeEintrag();
    // The controls emptied for the next new entry ("OK >>").
    void leereFelder();

    // The typed amount of the entry's currency; none when empty. A text that
    // is no amount raises EConvertError: OK tells it apart from an empty field.
    std::optional<double> betragEingabe() const;
    bool eingabeBrutto() const;

    QRadioButton* rbEingang = nullptr;
    QRadioButton* rbAusgang = nullptr;
    QPushButton* btnAutomatik = nullptr;
    QComboBox* cmbBezeichnung = nullptr;
    QLabel* lblBezeichnung = nullptr;
    QGroupBox* grpPerson = nullptr;
    QLabel* lblKunde = nullptr;
    THtmlComboBox* cmbKunde = nullptr;
    QToolButton* btnNeuPerson = nullptr;
    QToolButton* btnSonstige = nullptr;
    QLabel* lblPferd = nullptr;
    THtmlComboBox* cmbPferd = nullptr;
    QToolButton* btnPferdSort = nullptr;
    QWidget* pnlPferde = nullptr;
    QLabel* lblPferdeAnzahl = nullptr;
    QToolButton* btnPferde = nullptr;
    QLabel* lblBasis = nullptr;
    QLineEdit* editKosten = nullptr;
    QLabel* lblEuro = nullptr;
    QLineEdit* editKostenEuro = nullptr;
    QComboBox* cmbMwSt = nullptr;
    QComboBox* cmbEingabeAls = nullptr;
    TDatumsFeld* dtp = nullptr;
    QToolButton* btnTagZurueck = nullptr;
    QToolButton* btnTagVor = nullptr;
    QLineEdit* editBelegNr = nullptr;
    QLabel* lblAuto = nullptr;
    QToolButton* btnBelegNr = nullptr;
    QLineEdit* editKonto = nullptr;
    QToolButton* btnKonto = nullptr;
    QToolButton* btnStdKonto = nullptr;
    QTabWidget* pgcSeiten = nullptr;
    QCheckBox* chkTermin = nullptr;
    QComboBox* cmbUhrzeit = nullptr;
    QComboBox* cmbDauer = nullptr;
    QRadioButton* rbWaehrung = nullptr;
    QRadioButton* rbEuro = nullptr;
    QCheckBox* chkSkonto = nullptr;
    QComboBox* cmbSkonto = nullptr;
    QLineEdit* editSkonto = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    QLineEdit* editBezahltAm = nullptr;
    QToolButton* btnBezahltAm = nullptr;
    QToolButton* btnBezahltAmDatum = nullptr;
    QComboBox* cmbMitarbeiter = nullptr;
    QComboBox* cmbBezahltAuf = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QLineEdit* editBelegNr2 = nullptr;
    QLineEdit* editBuchungstext = nullptr;
    TTagViewer* tagViewer = nullptr;
    QLineEdit* editNeuerTag = nullptr;
    QToolButton* btnTagPlus = nullptr;
    QLabel* lblStorniert = nullptr;
    QPushButton* btnQuittung = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnOKWeiter = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnBreit = nullptr;
    QPushButton* btnStorno = nullptr;

    void btnOKClick();
    void btnOKWeiterClick();
    void btnStornoClick();
    void btnQuittungClick();
    void btnAutomatikClick();

private:
    QWidget* baueKopf();
    QWidget* bauePerson();
    QWidget* baueBetrag();
    QWidget* baueStandard();
    QWidget* baueFibu();
    QLayout* baueKnoepfe();
    void fuelleListen();
    void richtungGewaehlt();
    void personGewaehlt();
    void pferdGewaehlt();
    void textGeaendert();
    void eingabeArtGewechselt();
    void zeigeVorschau();
    void setzeGebucht(bool gebucht);
    void setzeStorniert(bool storniert);
    void fuellePersonen();
    void fuellePferde();
    int richtung() const;
    QLineEdit* betragsFeld() const;
    // The currency of the entry chosen: with the second currency hidden its
    // amount field is the one shown, whichever currency is the main one.
    void zeigeWaehrung(int waehrung);
    // A stored amount (as the cash book keeps it) shown in the input kind at
    // the rate, and remembered, so that OK unchanged stores it exactly.
    void zeigeGespeichertenBetrag(double betrag, double satz);
    // What the amount field of the entry's currency showed for the stored
    // amount; none for another currency or a new amount.
    std::optional<TGezeigterPreis> gezeigterBetrag() const;
    bool satzGeaendert() const;
    void zeigeTermin(bool zeigen);

    bool m_init = true;          // the dialog fills itself: handlers stay quiet
    bool m_pferdWahl = false;    // the horse choice refills the customers
    bool m_gebucht = false;      // posted: locked
    bool m_storniert = false;
    bool m_nachStall = false;    // horses by stable
    int m_eingabeArt = 1;        // the current "Eingabe als ...": 0 net, 1 gross
    qint64 m_kunde = 0;
    // Further horses of a new income entry, stored with it.
    QList<int> m_weiterePferde;
    qint64 m_lieferant = 0;
    qint64 m_mitarbeiter = -1;
    bool m_gespeichert = false;
    // What the amount field showed for a stored amount, with the rate and
    // currency; none while the amount is a new one.
    std::optional<TGezeigterPreis> m_gezeigterBetrag;
    double m_gezeigterSatz = 0;
    int m_gezeigteWaehrung = 0;
    // The stored entry's time and duration with the entries the boxes
    // showed for them (-1 none): an entry left as shown keeps them.
    int m_zeitGezeigt = -1;
    double m_uhrzeitGeladen = 0;
    int m_dauerGezeigt = -1;
    int m_dauerGeladen = 0;
    // The stored entry as the fields showed it when loaded: what the save
    // compares with. None for a new entry.
    std::optional<TKassenFelder> m_gezeigt;
    void merkeGezeigteFelder();
};

// Installs the dialog for zeigeKassenEintragDialog and registers it in the
// registry ("KassenEintrag", "KassenEinnahme", "KassenAusgabe").
void registriereKassenEintragDialog();
