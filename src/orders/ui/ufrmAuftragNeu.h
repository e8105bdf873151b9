#pragma once
// TfrmAuftragNeu, "Neuer Vorgang / Rechnung": the modal dialog in which the
// user starts an order, offer, invoice or supplier order: the customer (or
// supplier), the horses that take part with the date of each, the type and
// title, date, time and length of the planner appointment, the staff member,
// and on the page "Erweitert" price level, payment kind, currency and
// account. OK creates the order in one transaction (erstelleAuftrag) and
// opens the orders window on it.
//
// Openers hand over where they are: the main menu and the current-day view
// nothing, the customer window "besitzer;" + id (the customer is fixed, his
// horses are offered), the horse window "pferd;" + id (the horse's owner is
// the party and the horse stands in the order's list), the orders window
// "Vorgang", the planner "terminplaner;" + id with the hoof protocol. Windows
// of other subsystems run the command "mnuNewAuftrag" with that text
// (fuehreBefehlAus in uFensterRegister.h).
#include "auftragNeuDialogU.h"
#include "uFensterAbbau.h"

class QCheckBox;
class QComboBox;
class TDatumsFeld;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class THtmlComboBox;
class TListenAnsicht;

class TfrmAuftragNeu : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmAuftragNeu(QWidget* parent = nullptr);

    // Set by the opener before showing.
    QString sUrsprung;
    qint64 nHufprotokoll = 0;
    // The order OK made; 0 until then.
    qint64 nNeuerAuftrag = 0;

    // ---- Controls (objectName as the field name) -----------------------------
    QLabel* Label1 = nullptr;                // "Kunde" or "Lieferant"
    THtmlComboBox* cmbKunde_o_Lief = nullptr;
    QPushButton* btnKundeNeu = nullptr;
    QPushButton* btnOP = nullptr;
    QLabel* lblOP = nullptr;
    QFrame* shpOP = nullptr;
    THtmlComboBox* cmbPferd = nullptr;
    QToolButton* btnSortPferdStall = nullptr;
    QComboBox* cmbMitarbeiter = nullptr;
    QComboBox* cmbTyp = nullptr;
    QTabWidget* TabSet1 = nullptr;
    // "Standard"
    TListenAnsicht* lstvQuelle = nullptr;
    QTreeWidget* lstvZiel = nullptr;
    QPushButton* btnHinzu = nullptr;
    QPushButton* btnWeg = nullptr;
    QPushButton* btnPferdNeu = nullptr;
    QCheckBox* chkProfil = nullptr;
    // "Erweitert"
    QComboBox* cmbPreisStufe = nullptr;
    QLineEdit* editBezeichnung = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QLineEdit* editSkontoTage = nullptr;
    QLabel* lblSkontoTage = nullptr;
    QLineEdit* editSkontoProzent = nullptr;
    QLabel* lblSkontoProzent = nullptr;
    QLabel* lblZKond = nullptr;
    QGroupBox* grpBoxWaehrung = nullptr;
    QRadioButton* rbWaehrung = nullptr;
    QRadioButton* rbEuro = nullptr;
    QRadioButton* rbAutoKonto = nullptr;
    QRadioButton* rbKonto = nullptr;
    QLineEdit* editKonto = nullptr;
    QToolButton* btnKonten = nullptr;
    // The appointment
    TDatumsFeld* DateTimePicker1 = nullptr;
    QToolButton* btnTagZurueck = nullptr;    // the day arrows (UpDown1)
    QToolButton* btnTagVor = nullptr;
    QComboBox* cmbUhrzeit = nullptr;
    QComboBox* cmbDauer = nullptr;
    QTextBrowser* HTMListbox1 = nullptr;     // the appointments of the day
    QLabel* Label12 = nullptr;               // "Eingetragene Termine am …"
    QLabel* Label14 = nullptr;               // Sunday or holiday
    QPushButton* btnOK = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnHilfe = nullptr;

    // ---- What the controls do (also for tests) ---------------------------------
    void btnOKClick();
    void btnAbbruchClick();
    void cmbTypChange();
    void cmbPferdChange();
    // A party was chosen in cmbKunde_o_Lief.
    void parteiGewaehlt();
    void btnHinzuClick();
    void btnWegClick();
    // "Termin ändern" for the selected row of lstvZiel.
    void lstvZielDblClick();
    void DateTimePicker1Change();
    void UpDown1Click(bool vor);
    void HTMListbox1AnchorClick(const QString& ziel);
    void btnKundeNeuClick();
    void btnPferdNeuClick();
    void btnOPClick();
    void btnSortPferdStallClick();
    void cmbZahlungsartChange();
    void btnKontenClick();

    // The chosen date as a day number.
    double datum() const;
    void setzeDatum(double tag);
    // The party chosen; 0 when none.
    int partei() const;
    bool istLieferantenModus() const { return m_lieferantenModus; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    QWidget* bauePartei();
    QWidget* baueStandardSeite();
    QWidget* baueErweitertSeite();
    QWidget* baueTermin();
    void ladeVorgaben();
    // What the first showing does: the party list by origin, the horse of a
    // horse origin, the profile check box.
    void aktiviere();
    void fuelleParteien();
    void setzeKundenVorgaben(int kundeId);
    void zeigeOffenePosten(int kundeId);
    // Copies the horse to the order's list (once) with the chosen date.
    void uebernimmPferd(int pferdId, const QString& name);
    void uebernimmGewaehltesPferd();
    // The horse's name of the row chosen in the list to choose from.
    QString gewaehlterPferdName() const;
    void zeigeTag();
    TVorgangsEingabe eingabe() const;
    void oeffneAuftraegeAufNeuem(double tag);

    TVorgangsUrsprung m_ursprung;
    bool m_aktivierung = true;        // until the first showing is done
    bool m_lieferantenModus = false;
    int m_letztePartei = -1;
    int m_offenePosten = 0;
};

// Shows the dialog modally for the origin (and the planner's hoof protocol);
// the new order's id, 0 when it was cancelled.
qint64 neuerVorgang(QWidget* eltern, const QString& ursprung, qint64 hufprotokoll = 0);

// The dialog for an appointment that has no order yet (the context text of
// vorgangZuTerminKontext): its day and time, its hoof protocol, its horse
// and the horse's owners; OK links the new order to the appointment.
qint64 neuerVorgangZuTermin(QWidget* eltern, const QString& kontext);

// Announces the dialog to the main window as the command "mnuNewAuftrag",
// which takes the origin as its context text, and the order for an
// appointment as "vorgangZuTermin".
void registriereAuftragNeu();
