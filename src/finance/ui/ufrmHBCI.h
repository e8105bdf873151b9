#pragma once
// The bank statement window: a statement file (MT940, or read by its
// structure) beside the unpaid and part-paid invoices, the payments matched,
// corrected by hand and booked. The rules live in the bank units of the
// finance logic (bankDateiU, bankStrukturU, kontoauszugU, mt940U,
// bankGebuchtU, zahlungsAbgleichU); the window reads its controls, calls
// them and shows the result. The column widths of both lists are kept in the
// main ini, never in the user's structure file.
#include "uArbeitsfenster.h"
#include "zahlungsAbgleichU.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;

class TfrmHBCI : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterHBCI;
    explicit TfrmHBCI(QWidget* parent = nullptr);

    // Reads a statement file (MT940 by its content, else by the structure),
    // matches it and shows both lists; false when it is missing or refused.
    bool ladeBuchungsdatei(const QString& pfad);
    // Loads the structure file, shows its path and fills the account box.
    void ladeStruktur(const QString& pfad);
    void waehleBuchungsdatei(); // btnBuchDatei
    void waehleStruktur();      // btnStruktDatei
    void aktualisiere();        // btnF5
    void weiseZuVonHand();      // btnZuweisen
    void buche();               // btnBuchen
    // "markieren" books the chosen row whole (a booked row is not booked a
    // second time); "Markierung aufheben" takes the marks of that row only.
    void markiere(bool gebucht);
    // The chosen row as an expense of the cash book (the cash entry dialog).
    void inDieKasse();

    QComboBox* cmbKonto = nullptr;
    QComboBox* cmbZahlungsart = nullptr;
    QLineEdit* editBuchdatei = nullptr;
    QLineEdit* editStrukt = nullptr;
    QPushButton* btnBuchDatei = nullptr;
    QPushButton* btnStruktDatei = nullptr;
    QPushButton* btnZeigeBuchDatei = nullptr;
    QPushButton* btnEditStruktDatei = nullptr;
    QTreeWidget* lstvAuftraege = nullptr;
    QTreeWidget* lstvBuchungen = nullptr;
    QPushButton* btnZuweisen = nullptr;
    QPushButton* btnF5 = nullptr;
    QPushButton* btnBuchen = nullptr;
    QToolButton* btnExport = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnQuit = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblBuchungsdatei = nullptr;
    QLabel* lblStrukturdatei = nullptr;
    QLabel* pnlBTop = nullptr;
    QFrame* pnlGrau = nullptr;   // beside "ZUWEISEN", shown with it
    QFrame* pnlGruen = nullptr;

private:
    // Until a statement is read the file label and the statement panel ask
    // for one, and the buttons that work on a statement are hidden.
    void zeigeDateiGeladen(bool geladen);
    // Empties the statement list (the invoices read anew) and shows the
    // cues of a window without a statement.
    void leereBuchungen();
    void oeffneImEditor(const QString& pfad);
    void fuelleRechnungen();
    void zeigeRechnungen();
    void zeigeBuchungen();
    void gleicheAb();
    // The lists after the rows' bookings changed: the matches kept but those
    // of rows booked now (behalteZuordnungen).
    void zeigeGebuchte();
    int gewaehlteRechnung() const;
    int gewaehlteBuchung() const;
    void folgeBuchung();
    void folgeRechnung();
    // Double-click on an invoice: every statement row that pays it selected.
    void zeigeZahlendeZeilen();

    TBankStruktur m_struktur;
    TKontoauszug m_auszug;
    QVector<TOffeneRechnung> m_rechnungen;
    // The widths kept from an earlier run were given to the statement list,
    // whose columns come with the first file read.
    bool m_buchungsBreitenGeladen = false;
};

extern QPointer<TfrmHBCI> frmHBCI;

void registriereHBCI();
