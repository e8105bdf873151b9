#pragma once
// TfrmTerminNeu, "Neuer Termin": the modal dialog in which appointments are
// created and changed. A new appointment starts on the page "Was für einen
// Termin möchten Sie anlegen?" with four kinds: a single appointment, a
// series, a horse's shoeing appointment, or an order together with its
// appointment. An existing appointment or series opens on its fields with
// the panel "Infos / Aktionen" beside them (owners, horse, stable, order,
// hoof protocol) whose links open those records.
//
// The rules live in terminDialogU.h; the window reads its fields into
// TTerminFelder, checks and saves through it.
#include "terminDialogU.h"
#include "uFensterAbbau.h"
#include "uTerminListe.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QTreeWidget;
class THtmlComboBox;
class TListenAnsicht;

class TfrmTerminNeu : public TDialogFenster {
    Q_OBJECT
public:
    // bAendern 0: a new appointment at the planner's selection (of kind art;
    // the start page unless startTaste is given, which opens the order page
    // and chooses the first customer with that letter).
    // bAendern 1: the appointment or series nTerminID of kind art.
    // zustand: the planner's view and selection a new appointment starts at.
    TfrmTerminNeu(int bAendern, int nTerminID, QWidget* parent = nullptr, const QString& startTaste = {},
                  const TPlanerZustand& zustand = {}, int art = nArtEinzel);

    int bAendern = 0;
    int nTerminID = 0;
    int nGespeichert = -1;   // 1 after a save (an appointment, or an order with its appointment)
    QString sHerkunft = QStringLiteral("TerminNeu");

    // ---- Controls (objectName as the field name) ----------------------------
    QStackedWidget* seiten = nullptr;
    QPushButton* btnEinmalig = nullptr;     // "Einmaliger Termin"
    QPushButton* btnSerie = nullptr;        // "Serien - Termin"
    QPushButton* btnBeschlag = nullptr;     // "Beschlags - Termin"
    QPushButton* btnVorgang = nullptr;      // "Termin + Vorgang"
    QLabel* lblMitarbeiter = nullptr;
    QComboBox* cmbMitarbeiter = nullptr;    // "Termin für"
    THtmlComboBox* cmbKategorie = nullptr;
    QLabel* lblBetreff = nullptr;
    QLineEdit* editBetreff = nullptr;
    QLabel* lblBetreffHtml = nullptr;       // the subject with its links
    QLineEdit* editOrt = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    QLabel* lblVergangenheit = nullptr;
    // single appointment
    QGroupBox* grpEinzel = nullptr;
    QLineEdit* editBeginnDatum = nullptr;
    QComboBox* cmbBeginnZeit = nullptr;
    QLineEdit* editEndeDatum = nullptr;
    QComboBox* cmbEndeZeit = nullptr;
    QCheckBox* chkGanztaegig = nullptr;
    QCheckBox* chkArbeitstag = nullptr;
    // series
    QGroupBox* grpSerie = nullptr;
    QRadioButton* rbRhythmisch = nullptr;
    QComboBox* cmbRhythmus = nullptr;
    QLineEdit* editRhythmusTage = nullptr;
    QRadioButton* rbWoechentlich = nullptr;
    QComboBox* cmbWochentag = nullptr;
    QRadioButton* rbMonatlich = nullptr;
    QComboBox* cmbMonatstag = nullptr;
    QRadioButton* rbJaehrlich = nullptr;
    QLineEdit* editJahrTag = nullptr;
    QComboBox* cmbJahrMonat = nullptr;
    QLineEdit* editSerienStart = nullptr;
    QPushButton* btnSerienStart = nullptr;  // "..."
    QComboBox* cmbSerieBeginn = nullptr;
    QComboBox* cmbSerieEnde = nullptr;
    QLineEdit* editDauer = nullptr;
    // shoeing
    QGroupBox* grpBeschlag = nullptr;
    QLineEdit* editBeschlagDatum = nullptr;
    QComboBox* cmbBeschlagZeit = nullptr;
    THtmlComboBox* cmbBeschlagPferd = nullptr;
    THtmlComboBox* cmbBeschlagKunde = nullptr;
    QPushButton* btnBeschlagPferdNeu = nullptr;   // "neu": a horse of the chosen customer
    QPushButton* btnBeschlagKundeNeu = nullptr;   // "neu": a customer
    // order with appointment
    QGroupBox* grpVorgang = nullptr;
    QLineEdit* editVorgangDatum = nullptr;
    QComboBox* cmbVorgangZeit = nullptr;
    QComboBox* cmbAuftragstyp = nullptr;
    THtmlComboBox* cmbVorgangKunde = nullptr;
    THtmlComboBox* cmbVorgangPferd = nullptr;
    QComboBox* cmbVorgangMitarbeiter = nullptr;
    QComboBox* cmbPreisstufe = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QCheckBox* chkProfil = nullptr;
    TListenAnsicht* lstKundenPferde = nullptr;
    QTreeWidget* lstVorgangPferde = nullptr;
    QPushButton* btnPferdHinzu = nullptr;   // "<-"
    QPushButton* btnVorgangKundeNeu = nullptr;   // "neu" beside the customer
    QPushButton* btnVorgangPferdNeu = nullptr;   // "neu" above "<-": a horse of the customer
    QGroupBox* grpWaehrung = nullptr;            // "Anlegen in", while a second currency is kept
    QRadioButton* rbWaehrung = nullptr;          // the base currency
    QRadioButton* rbEuro = nullptr;
    // info panel
    QGroupBox* grpInfo = nullptr;
    QTextBrowser* lblInfo = nullptr;
    QPushButton* btnSpeichern = nullptr;
    QPushButton* btnAbbrechen = nullptr;

    // ---- What the dialog does (also for tests) ------------------------------
    void waehleArt(int art);
    void waehleSerienTyp(int typ);
    void speichereTermin();
    void oeffneLink(const QString& ziel);
    // The shoeing page for that horse (the horse window's new shoeing
    // appointment): its owners offered, the first chosen.
    void waehleBeschlagPferd(int pferdId);
    // The fields as the user left them.
    TTerminFelder felder() const;

private:
    QWidget* baueStartseite();
    QWidget* baueFelder();
    QGroupBox* baueEinzel();
    QGroupBox* baueSerie();
    QGroupBox* baueBeschlag();
    QGroupBox* baueVorgang();
    void fuelleListen();
    void zeigeNeu();
    void zeigeTerminInfo();
    void setzeBetreffFarbe();
    void setzeSerienStart();
    void aktualisiereDauer();
    void beginnZeitGeaendert();
    void beschlagPferdGewaehlt();
    void beschlagKundeGewaehlt();
    void vorgangKundeGewaehlt();
    void vorgangPferdGewaehlt();
    void uebernimmPferd();
    struct TNeuesKundenPferd {
        int kunde = 0;
        int pferd = 0;
    };
    bool neuerKundeIn(THtmlComboBox* kunden);
    TNeuesKundenPferd neuesPferdVon(QComboBox* kunden);
    void neuerBeschlagKunde();
    void neuesBeschlagPferd();
    void neuerVorgangKunde();
    void neuesVorgangPferd();
    void showEvent(QShowEvent* ereignis) override;
    void speichereVorgang();
    int m_art = nArtEinzel;
    int m_pferd = 0;
    bool m_laedt = true;
    bool m_listeGezeigt = false;
    QString m_startTaste;
    QString m_ursprung;
    TPlanerZustand m_zustand;
};

// Opens the dialog modally (the planner's four openings) at the planner's
// view for an appointment of kind art; nGespeichert afterwards.
int zeigeTerminDialog(QWidget* eltern, int bAendern, int terminId, const QString& startTaste,
                      const TPlanerZustand& zustand, int art);
// A new shoeing appointment for the horse on the working date at the start
// of the working day.
int zeigeBeschlagsDialog(QWidget* eltern, int pferdId);
