#pragma once
// TfrmTerminplaner, "Terminplaner": the farrier's calendar. The planner
// control shows one day or one week (Monday to Sunday) with its time rows;
// "Monat" lists the single appointments from the planner date to the end of
// its month and every series. A side panel holds the due shoeings of the
// shown period (drag one onto a time to plan it) and the task block.
//
// From here the user creates, opens, moves, resizes and deletes
// appointments, follows their links to horses, customers, orders and cash
// entries, prints the view (form 18) and opens the planner settings. The
// window keeps the planner's view (TPlanerZustand: the shown day, the view,
// the selection) and hands it to the dialogs and the print.
#include "planerListeU.h"
#include "planerU.h"
#include "uArbeitsfenster.h"

#include <QPointer>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class THtmlDelegate;
class TPlanerAnsicht;

class TfrmTerminplaner : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterTerminplaner;
    explicit TfrmTerminplaner(QWidget* parent = nullptr);

    // ---- Controls (objectName as the field name) ----------------------------
    QToolButton* btnNeu = nullptr;
    QToolButton* btnLoeschen = nullptr;
    QToolButton* btnZurueck = nullptr;
    QToolButton* btnTag = nullptr;
    QToolButton* btnWoche = nullptr;
    QToolButton* btnMonat = nullptr;
    QToolButton* btnVor = nullptr;
    QCheckBox* chkOhneVorgang = nullptr;
    QToolButton* btnGeheZu = nullptr;
    QToolButton* btnSuche = nullptr;
    QToolButton* btnEinstellungen = nullptr;
    QToolButton* btnHilfe = nullptr;
    QToolButton* btnDrucken = nullptr;
    QToolButton* btnSchliessen = nullptr;
    QToolButton* btnSeite = nullptr;          // the up-down arrows: side panel on and off
    QStackedWidget* stapel = nullptr;          // planner or list
    TPlanerAnsicht* planer = nullptr;
    QTreeWidget* lstTermine = nullptr;         // the list view
    QWidget* pnlSeite = nullptr;               // the side panel
    QRadioButton* rbAufgaben = nullptr;
    QRadioButton* rbBeschlag = nullptr;
    QLabel* lblBeschlagKopf = nullptr;
    QTableWidget* grdBeschlag = nullptr;       // due shoeings
    QTableWidget* grdAufgaben = nullptr;       // the task block
    QLabel* lblStatus = nullptr;

    // ---- What the window does (also for tests) -------------------------------
    // Sets the view up for the view and the shown day of zustand(); with
    // scrollBehalten the first visible time stays.
    void setzeAnsicht(bool scrollBehalten);
    // Loads the day or the week (the list view: ladeListe).
    void zeigeTermine();
    void neuerTermin();
    void loescheTermin();
    void ladeListe(const QString& suchtext = {});
    void ladeAufgaben();
    void markiereGeplanteBeschlaege();
    void wechsleAnsicht(int ansicht);
    void blaettere(int richtung);
    void geheZu(double tag);
    void suche(const QString& text);
    void drucke();
    // Follows a link of an item, of the due list or of the list view.
    void folgeLink(const QString& ziel);
    // A due shoeing dropped on a cell.
    void faelligAbgelegt(const QString& schluessel, int position, int slot);
    // Takes row length, working hours and colours of the planner settings.
    void uebernimmEinstellungen();

    // Opens the planner on a day (the week view of it).
    void zeigeDatum(const QString& datumText);

    const std::vector<TFaelligerBeschlag>& faellige() const { return m_faellige; }
    const TPlanerZustand& zustand() const { return m_zustand; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void fensterAktiviert() override;

private:
    QWidget* baueKopfleiste();
    QWidget* baueSeitenleiste();
    void baueListe();
    void verbindePlaner();
    void zeigeStatus(const QString& text);
    // What the link under the mouse does (planerLinkWirkung), shown when the
    // link changes; nothing once the mouse left it.
    void zeigeLinkStatus(const QString& ziel);
    // The view anew after appointments were written (elsewhere, or a move
    // here whose horse's next shoeing the due list shows).
    void zeigeGespeicherteTermine();
    void zelleGeklickt(int position, int slot);
    void eintragGeklickt(int index);
    bool eintragVerschoben(const TPlanerEintrag& eintrag, int position, int ersterSlot, int endSlot, bool groesse);
    void oeffneEintrag(int index);
    void oeffneZelle(int position, int slot);
    void zeigeKontextmenue(int index, const QPoint& wo);
    void tasteGetippt(const QString& text);
    // The planner's selection as the place of a new appointment (the list
    // view: its first slot).
    void uebernimmAuswahl();
    // The appointment dialog: a new one (the start page, or with a typed
    // key the order page), or an existing appointment or series.
    bool oeffneNeuenTermin(const QString& startTaste = {});
    bool oeffneBestehendenTermin(int id, int terminArt);

    // The due-shoeing list and the task block.
    void fuelleFaellige();
    void zeigeLegende(const QPoint& wo);
    void aufgabeGeklickt(int zeile, int spalte);
    void aufgabeGeaendert(int zeile, int spalte);
    void aufgabenMenue(const QPoint& wo);

    // The list view.
    void fuelleListenZeile(QTreeWidgetItem* zeile, const TListenTermin& termin);
    void listeDoppelklick(QTreeWidgetItem* zeile);
    void loescheListenZeilen();
    void folgeListenLink(QTreeWidgetItem* zeile, const QString& ziel);

    TPlanerZustand m_zustand;
    std::vector<aTerminList> m_tagesListe;
    std::vector<TFaelligerBeschlag> m_faellige;
    QSplitter* m_teiler = nullptr;
    QStackedWidget* m_seiten = nullptr;
    THtmlDelegate* m_faelligDelegate = nullptr;
    THtmlDelegate* m_listenDelegate = nullptr;
    QTreeWidgetItem* m_gruppeTermine = nullptr;
    QTreeWidgetItem* m_gruppeSerien = nullptr;
    bool m_aufgabenFuellen = false;
    bool m_laedt = false;
    // The data layer's count of writes when the appointments and the tasks
    // were last loaded or written here; the search of the month list.
    quint64 m_standTermine = 0;
    quint64 m_standAufgaben = 0;
    QString m_suchtext;
    QString m_linkUnterMaus;
    int m_einheit = 0;
    int m_farbe = -1;
    int m_aktivVon = -1;
    int m_aktivBis = -1;
};

extern QPointer<TfrmTerminplaner> frmTerminplaner;
