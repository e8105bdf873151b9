#pragma once
// The customer window ("Adressen"): the list of customers with search,
// letter buttons, person-type filter and sort, and the detail of one
// customer with the pages "Pferde", "Tel./Info", "Foto", "Ställe", "Bank",
// "Rechnung" and "Notizen"; a side menu across the top switches the views,
// saves, creates, deletes, moves through the list and opens what hangs on
// the customer. What the window does with the data is in besitzerListeU,
// besitzerDetailU and besitzerKontaktU; this class reads and fills its
// controls.
#include "besitzerDetailU.h"
#include "besitzerListeU.h"
#include "uDatensatzFenster.h"
#include "uFormMasterDetail.h"

#include <QMap>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TBankFelder;
class THtmlComboBox;
class TTagViewer;
class TVL_Menu;

class TfrmBesitzer : public TFormMasterDetail, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterAdressen;
    explicit TfrmBesitzer(QWidget* parent = nullptr);
    ~TfrmBesitzer() override;

    // The current customer (0 none).
    int nAktBesitzer = 0;
    // The customer of the selected row in the program's one form of his
    // name ("Meier, Anna", "Zappa"); empty without one.
    QString gewaehlterName() const;

    // Selects the row of nAktBesitzer, shows and loads its detail; false
    // (nothing changed) when the list does not hold it.
    bool zeigeBesitzer();
    // That customer, as other windows ask for one (links, "zeige Kunde"): a
    // list of a horse's owners or a search that hides him gives way first
    // (gibSucheFreiFuer); false when the other filters (status, deactivated)
    // hide him.
    bool zeigeBesitzer(int id);
    bool zeigeId(int id) override { return zeigeBesitzer(id); }
    // The same, a search the user typed first narrowed to the customer's
    // first letter (the open items' "zeige Kunde").
    bool zeigeIdMitSuche(int id, const QString& suchanfang) override;
    // The customer, the list filled anew with the owners of that horse
    // alone (until it is filled again), a typed search narrowed to his first
    // letter as zeigeIdMitSuche does.
    bool zeigeIdUnter(int id, int pferdId) override;
    // The query of the list as the filters stand; with einzelsatz only the
    // customer of that id. Used by the print dialog for the current list.
    TSqlAbfrage baueListenSQL(bool einzelsatz, int id);
    // The print dialog with the customer list.
    void drucke();
    // Rebuilds the list, or refreshes the one row of that id (appended when
    // the list does not hold it yet).
    void fuelleListe(bool nurZeile, int id);
    // Another window wrote that customer (a quick entry): his row is listed.
    // A detail with unsaved changes keeps its customer, his row selected and
    // the changes; otherwise the written customer becomes the current one,
    // shown whole under the detail.
    bool fuelleListeMit(int id) override;
    void neuerBesitzer();
    // Saves the detail; false when nothing was written (the user was told).
    bool speichereBesitzer();
    bool speichereAenderungen() override { return speichereBesitzer(); }
    void schalteDeaktiv();
    void btnKillClick();
    void leereDetail();

    TVL_Menu* seitenMenue() const { return m_menu; }

protected:
    void fuelleListe() override { fuelleListe(false, 0); }
    void ladeDetail(int id) override;
    int aktuelleId() const override { return nAktBesitzer; }
    void ansichtGewechselt() override;
    void geaendertMarkiert() override;
    void aenderungenVerworfen() override;
    void auswahlUebernommen(int id) override;
    void speichereEinstellungen() override;
    void fensterAktiviert() override;
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;


private:
    // A search the user typed becomes suchanfang, the first letter of the
    // customer asked for, so the list stays narrowed around him.
    void engeSucheEin(const QString& suchanfang);

    // ---- Construction (ufrmBesitzer.cpp, ufrmBesitzerDetail.cpp) ----------
    QWidget* baueListenTeil();
    QWidget* baueDetailTeil();
    QWidget* baueAdressFelder();
    QWidget* baueSeitePferde();
    QWidget* baueSeiteInfo();
    QWidget* baueSeiteFoto();
    QWidget* baueSeiteStaelle();
    QWidget* baueSeiteReitstunden();
    QWidget* baueSeiteBank();
    QWidget* baueSeiteRechnung();
    QWidget* baueSeiteNotizen();
    void baueSeitenMenue();
    void fuelleDetailCombos();
    void folgeEinstellungen();
    // A field of the detail, bound to its column of besitzer.
    QLineEdit* feld(const char* name, const char* spalte);
    void bindeFeld(QWidget* widget, const char* spalte);

    // ---- List ----------------------------------------------------------------
    TBesitzerListenFilter listenFilter() const;
    void uebernimmZeile();
    void vorigerOderNaechster(bool naechster);
    void zeigeZeilenMenue(const QPoint& punkt);

    // ---- Side menu -------------------------------------------------------------
    void seitenMenueKlick();
    void aktualisiereSeitenMenue();
    void setzeSpeichernFarbe(bool geaendert);

    // ---- Detail (ufrmBesitzerDetail.cpp) ----------------------------------------
    TBesitzerFelder liesFelder() const;
    void zeigeFelder(const TBesitzerFelder& felder);
    // The record as stored now, with the user's unsaved changes kept.
    void zeigeGespeichertenStand();
    // The stored record in the fields, as the one the user's changes are told from.
    void zeigeGespeichert(const TBesitzerFelder& gespeichert);
    void zeigeDeaktivStatus();
    void zeigeOffenePosten();
    void editNameChange();
    void editNameExit(bool vorname);
    void editPLZExit();
    void cmbOrtExit();
    void chkAccountClick();

    // ---- Linked records, documents, contacts (ufrmBesitzerVerweise.cpp) --------
    bool istGespeichert() const;
    void fuellePferde(int id);
    void fuelleStaelle(int id);
    void fuelleNotizen(int id);
    void zeigeFoto(const QString& datei);
    void btnPferdMinusClick();
    void btnStallMinusClick();
    void lstvPferdeDblClick();
    void lstvStallDblClick();
    void btnTagClick();
    void btnFotoLadenClick();
    void btnKeinFotoClick();
    // The photo dropped or none: shown, then taken as nimmFoto takes it.
    void setzeFoto(const QString& datei);
    // A photo the panel shows already; fehler: why it is not taken, and the
    // panel goes back to the stored photo.
    void nimmFoto(const QString& datei, const QString& fehler);
    void btnAdresseClick();
    void btnWWWClick();
    void btnSkypeClick();
    void btnKarteClick();
    void oeffneVerweis(const QString& titel);
    void verknuepfeUeber(const char* fensterTitel, bool neu);
    // A horse or stable window linked a record to the customer.
    void verbindungGemacht(int besitzerId);
    void aktualisiereVerweisKnoepfe();
    // The boarding contract of the current customer, filled and opened.
    void btnEinstellvertragClick();
    // The orders window on the customer's orders.
    void zeigeVorgaenge();

    // ---- Controls ------------------------------------------------------------------
    TVL_Menu* m_menu = nullptr;
    QWidget* m_pnlListe = nullptr;
    QWidget* m_pnlDetail = nullptr;
    QLineEdit* m_editSuche = nullptr;
    THtmlComboBox* m_cmbStatus1 = nullptr;
    QComboBox* m_cmbSortier = nullptr;
    QToolButton* m_btnSort = nullptr;
    QCheckBox* m_chkAlle = nullptr;
    QPushButton* m_btnEinstellvertrag = nullptr;
    TListenAnsicht* m_lstvBesitzer = nullptr;
    QLabel* m_lblLoad = nullptr;
    QMenu* m_zeilenMenue = nullptr;

    QTabWidget* m_pcBesitzer = nullptr;
    THtmlComboBox* m_cmbStatus = nullptr;
    QComboBox* m_cmbAnrede = nullptr;
    QCheckBox* m_chkDuzen = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editVorname = nullptr;
    QLineEdit* m_editPLZ = nullptr;
    QComboBox* m_cmbOrt = nullptr;
    QLabel* m_lblName = nullptr;
    QLabel* m_lblLandHinweis = nullptr;
    QLineEdit* m_editLand = nullptr;
    QLabel* m_lblLand = nullptr;
    QGroupBox* m_grpAnhaenger = nullptr;
    TTagViewer* m_tagViewer = nullptr;
    QLineEdit* m_editBLZ[2] = {};
    QLineEdit* m_editBank[2] = {};
    QLineEdit* m_editBIC[2] = {};
    QLineEdit* m_editKonto[2] = {};
    QLineEdit* m_editIBAN[2] = {};
    QFrame* m_shpIBAN[2] = {};
    TBankFelder* m_bank[2] = {};
    QLineEdit* m_editDebitorNr = nullptr;
    QComboBox* m_cmbPreisstufe = nullptr;
    QComboBox* m_cmbZahlungsart = nullptr;
    QComboBox* m_cmbMitarbeiter = nullptr;
    QCheckBox* m_chkAccount = nullptr;
    QLineEdit* m_editAccount = nullptr;
    QPlainTextEdit* m_memoAdresse2 = nullptr;
    QPlainTextEdit* m_memoBemerkung = nullptr;

    TListenAnsicht* m_lstvPferde = nullptr;
    QLabel* m_lblPferde = nullptr;
    TListenAnsicht* m_lstvStall = nullptr;
    QLabel* m_pnlHinweisPferde = nullptr;
    QLabel* m_pnlHinweisStaelle = nullptr;
    QTableWidget* m_grdNotizen = nullptr;
    QGroupBox* m_grpFoto = nullptr;
    QWidget* m_pnlFoto = nullptr;
    QLabel* m_imgFoto = nullptr;
    QLabel* m_lblFotoDrop = nullptr;
    QList<QPushButton*> m_verweisKnoepfe;  // need a saved customer

    // The detail's fields by column (texts, combos with ids, flags).
    QMap<QString, QWidget*> m_felder;
    QString m_foto;             // the picture shown
    bool m_deaktiv = false;     // the shown customer is deactivated
    TBesitzerFelder m_geladen;   // the stored record as last loaded; empty without one
    TBesitzerFelder m_angezeigt; // the fields as they showed it, to tell the user's own changes
    bool m_profil = false;
    int m_offenePosten = 0;     // counted when the detail was filled
    bool m_erzeugen = true;     // set while the window is created
};

extern QPointer<TfrmBesitzer> frmBesitzer;

// The colour of a list row's text from a stored colour value, readable on
// the list's light background; none for the list's own colour.
QVariant lesbareSchrift(const QString& farbe);

// The opening protocol of the other windows: opens the customer window or
// brings it to the front, makes the customer current and shows it.
TfrmBesitzer* zeigeBesitzerFenster(int besitzerId);

// Registers the customer window ("Adressen"), the supplier, staff and phone
// book windows and the commands of the postcode and bank windows with the main window's registry, and installs
// the bank choice dialog.
void registriereAdressenFenster();
