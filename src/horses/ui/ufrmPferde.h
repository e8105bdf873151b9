#pragma once
// The horses window ("Pferde"): the list of horses with its search, letter
// buttons, sort, status filter and column chooser, and the detail of one
// horse with its head (name, kind, status, stable, vet, paddock, rhythm and
// next shoeing), its owners and its pages (more data and illnesses,
// history, hoof stances; notes and photos, and the pages kept hidden).
// Other windows open it on a record through its record-window functions
// (uDatensatzFenster.h) on the window the main window's registry opened, so
// they need not link this library.
#include "pferdDetailU.h"
#include "uDB_Suche.h"
#include "uDatensatzFenster.h"
#include "uStammFenster.h"

#include <QPointer>

class TPferdFotoSeite;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class THtmlComboBox;
class TListenAnsicht;
class TStellungsBild;

class TfrmPferde : public TStammFenster, public TDatensatzFenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterPferde;
    explicit TfrmPferde(QWidget* parent = nullptr);
    ~TfrmPferde() override;

    // The current horse (0 none) and its list caption.
    int nAktPferd = 0;
    QString sAktPferd;

    // --- Opening on a record -------------------------------------------------
    // Selects the horse in the list and shows its detail; "Datensatz nicht
    // gefunden!" and false when the list does not hold it.
    bool zeigePferd(int pferdId);
    bool zeigeId(int id) override { return zeigePferd(id); }
    // The customers window asks for one of his horses: the list becomes
    // his horses (the search emptied), then the horse is shown.
    bool zeigeIdUnter(int pferdId, int besitzerId) override;
    // The list shows the customer's horses until it is filled anew.
    void zeigePferdeVonBesitzer(int besitzerId);
    // Fills the list; with einzelsatz the row of that horse (a new one from
    // the quick entry) is refreshed, shown even when the search hid it, and
    // selected.
    void fuelleListe(bool einzelsatz, int pferdId);
    bool fuelleListeMit(int id) override
    {
        fuelleListe(true, id);
        return true;
    }
    // Starts a new horse that its save links to the customer, then closes.
    void neuesPferdFuer(int besitzerId, const QString& besitzerName);
    // Choose mode: the horse the user opens is linked to the customer and
    // the window closes.
    void waehlePferdFuer(int besitzerId, const QString& besitzerName);
    // One of the two for the customer; the link is reported to his window.
    bool verknuepfeMitBesitzer(const TBesitzerVerknuepfung& verknuepfung) override;
    // Starts a new horse.
    void neuesPferd();
    bool legeNeuAn() override
    {
        neuesPferd();
        return true;
    }

    // The list's query as shown (the print dialog prints it); with
    // einzelsatz only that horse.
    TSqlBedingung baueListenSQL(bool einzelsatz, int id) const;

    // Saves the detail; false when nothing was saved (the user was told).
    bool speicherePferd();
    void schalteDeaktiv();
    void btnKillClick();

    TListenAnsicht* liste() const { return lstvPferde; }

    bool tasteGedrueckt(QKeyEvent* taste) override;

Q_SIGNALS:
    // A horse was linked to the customer (choose mode or a new horse for him).
    void pferdMitBesitzerVerbunden(int pferdId, int besitzerId);

protected:
    void fuelleListe() override;
    void ladeDatensatz(int id) override;
    void drucke() override;
    void druckeFormular(int formular);
    void speichereEinstellungen() override;
    bool speichereDatensatz() override { return speicherePferd(); }
    void neuerDatensatz() override { neuesPferd(); }
    void loescheDatensatz() override { btnKillClick(); }
    void merkeAktuell(int id) override;
    int aktuelleId() const override;
    // The kind of mark (the button's caption).
    TFeldTexte weitereFelder() const override;
    void zeigeWeitereFelder(const TFeldTexte& felder) override;
    void baueZweiteEbene() override;
    void zweiteEbeneGeklickt(int id) override;
    void merkeGezeigteWerte() override;

private:
    // Building (ufrmPferde.cpp).
    void baueOberflaeche();
    QWidget* baueListe();
    QWidget* baueDetail();
    QWidget* baueKopf(QWidget* parent);
    QWidget* baueSeiteWeiteres();
    QWidget* baueSeiteTermine();
    QWidget* baueSeiteStellungen();
    QWidget* baueSeiteNotizen();
    QWidget* baueSeiteFotos();
    QWidget* baueSeiteZuTun();
    QWidget* baueSeiteStall();
    QWidget* baueSeitePedigree();
    QWidget* baueSeiteDienstleistungen();
    void richteSpaltenEin();
    void zeigeSpaltenMenue();

    // Detail (ufrmPferdeDetail.cpp).
    void leereDetail();
    void fuelleListen();
    TPferdFelder sammleFelder() const;
    void zeigeStellung(bool vorne, int stellung);
    void waehleStellung(bool vorne);
    void loescheStellung(bool vorne);
    void zeigeDeaktivEintrag(bool deaktiv);
    void markiereGeaendert();
    void waehleVerbindung(int modus);
    // ">" beside the stable and the paddock: the stable in its window, or
    // the choice of one while none is entered.
    void oeffneStall();
    // ">" beside the vet: his customer record, or the choice of one while
    // none is entered.
    void zeigeVeterinaer();
    void besitzerPlus();
    // A new customer, made in the customers' quick entry, becomes an owner.
    void besitzerNeu();
    void besitzerMinus();
    void krankheit(bool aendern);
    void krankheitMinus();
    void hufprotokollMinus();
    void neuesHufprotokoll();
    // The customer window on the owner, its list limited to the horse's owners.
    void oeffneBesitzerFuerPferd(int besitzerId);
    void oeffneHistorienEintrag(QTreeWidgetItem* zeile);
    void neueRasse();
    void btnKennzClick();
    void zeigeKennzeichnung(const QString& kennzeichnung);
    void btnAutoClick();
    void rhythmusGewaehlt();
    void geburtstagGeaendert();
    void fuelleBesitzer();
    void fuelleKrankheiten();
    void fuelleHistorie();
    // The notes and photos of the stored horse (none and the buttons off for id 0).
    void fuelleNotizenVon(int pferdId);
    void zeigeHinweise(bool zeigen);
    void zeigeTitel();

    // Told of a horse linked to the customer who asked for it.
    std::function<void(int pferdId)> m_verbunden;

    // The loaded horse and the ids its fields stand for.
    TPferdFelder m_geladen;
    // The fields as they showed the stored horse.
    std::optional<TPferdFelder> m_gezeigt;
    int m_idStall = 0;
    int m_idKoppel = 0;
    int m_idVet = 0;
    bool m_deaktiv = false;
    bool m_besitzerGeaendert = false;  // an owner added or removed since the horse was loaded
    // The identification kind shown, as it is stored: "Chip-Nr." or
    // "Brandzeichen" in German, or an older text of its own.
    QString m_kennzeichnung;
    int m_stellungVo = 0;
    int m_stellungHi = 0;
    QList<bool> m_sichtbar;

    // List view.
    QWidget* pnlListe = nullptr;
    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    THtmlComboBox* cmbStatus1 = nullptr;
    QCheckBox* chkAlle = nullptr;
    TListenAnsicht* lstvPferde = nullptr;
    QLabel* lblLoad = nullptr;
    QMenu* mnuSpalten = nullptr;

    // Detail view.
    QWidget* pnlDetail = nullptr;
    QLabel* lblName = nullptr;
    QLineEdit* editName = nullptr;
    QComboBox* cmbTierart = nullptr;
    THtmlComboBox* cmbStatus = nullptr;
    QLineEdit* editStall = nullptr;
    QLineEdit* editVet = nullptr;
    QLineEdit* editKoppel = nullptr;
    QPushButton* btnKennz = nullptr;
    QLineEdit* editKennzNr = nullptr;
    QLabel* lblRhythmus = nullptr;
    QComboBox* cmbRhythmus = nullptr;
    QLabel* lblNaechsterTermin = nullptr;
    QLineEdit* editDate = nullptr;
    QTreeWidget* lstvBesitzer = nullptr;
    TPferdFotoSeite* m_fotoSeite = nullptr;
    QLabel* lblHinweisBesitzer = nullptr;
    QTabWidget* tabSeiten = nullptr;
    QComboBox* cmbRasse = nullptr;
    QComboBox* cmbGeschlecht = nullptr;
    QComboBox* cmbFarbe = nullptr;
    QComboBox* cmbHaltung = nullptr;
    QLineEdit* editAufnahme = nullptr;
    QLineEdit* editGeburtstag = nullptr;
    QLineEdit* editAlter = nullptr;
    QLineEdit* editTodestag = nullptr;
    QLineEdit* editGewicht = nullptr;
    QLineEdit* editStockmass = nullptr;
    QCheckBox* chkSchlachtpferd = nullptr;
    QLabel* lblTerminVet = nullptr;
    QLineEdit* editTerminVet = nullptr;
    QTreeWidget* lstvKrankheit = nullptr;
    QLabel* lblHinweisKrankheit = nullptr;
    QTreeWidget* lstvBeschlag = nullptr;
    TStellungsBild* imgVorne = nullptr;
    TStellungsBild* imgHinten = nullptr;
    QLabel* lblVorne = nullptr;
    QLabel* lblHinten = nullptr;
    QTableWidget* grdNotizen = nullptr;
    QList<QToolButton*> m_notizKnoepfe;
    QPlainTextEdit* Memo1 = nullptr;
    QLineEdit* editVersNr = nullptr;
    QLineEdit* editLebensNr = nullptr;
    QLineEdit* editSchrankNr = nullptr;
    QLineEdit* editHalsbandNr = nullptr;
    QLineEdit* editEinstVertrag = nullptr;
    QLineEdit* editBerittVertrag = nullptr;
    QLineEdit* editKoppelVertrag = nullptr;
    QTableWidget* sgPP = nullptr;
    QComboBox* cmbPP = nullptr;
};

extern QPointer<TfrmPferde> frmPferde;
