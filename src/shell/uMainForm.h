#pragma once
// The main window: an MDI frame with the menu bar, the side menu on the left
// (with the quick-search result list beside it), the work windows in the
// middle, the tab strip of the open work windows below them and the status
// bar with user, working date, customer count, company, notices and the
// database. It loads the caches, the counts and the company when its session
// begins, runs the first-shown actions once after its first paint, and on
// closing saves its place and keys and frees the caches and the database.
#include "mainU.h"

#include <QMainWindow>

#include <future>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QSplitter;
class QTabBar;
class TStatusLeiste;
class TVL_List;
class TVL_Menu;

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and loads the session's data; the login must have
    // succeeded.
    explicit TMainForm(QWidget* parent = nullptr);
    // Builds only the window, which needs no database: the start builds it
    // while the login's password check runs, and calls beginneSitzung()
    // once the login has succeeded.
    struct TOhneSitzung {};
    explicit TMainForm(TOhneSitzung, QWidget* parent = nullptr);
    // Loads the caches, counts, company, rights and settings of the session
    // and fills the side menu and the status bar with them.
    void beginneSitzung();
    // Whether the first-shown actions (the side menu's counts, the windows
    // the settings open at the start, the printer check, the questions) have
    // run; they follow the window's first paint and the session's start,
    // whichever comes later.
    bool ersteAnzeigeErledigt() const { return m_ersteAnzeigeErledigt; }
    ~TMainForm() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    QTabBar* tabLeiste() const { return m_tabs; }
    TVL_Menu* seitenMenue() const { return m_mnu; }
    TStatusLeiste* statusLeiste() const { return m_status; }

    // Lets the user pick another working date with the date picker.
    void waehleArbeitsdatum();
    // Runs a menu item: the main window's own ones, else the registered
    // command of that name.
    void fuehreMenuepunktAus(const QString& name);
    // The side menu's click: a top-row cell, a group or an item.
    void mnuClick();
    // Group g, item i (-1 for the group itself): runs the item's command.
    void mnuAktion(int gruppe, int item);
    // Status panel clicked.
    void panelKlick(int panel);
    // The chosen bookkeeping program: checks its item, enables its settings
    // and, unless the window is being created, stores it.
    void waehleFiBu(const QString& name);
    // Panel texts that follow the data (customers, company, notices).
    void aktualisiereStatus();
    // Closes every work window (asking once about unsaved records); false
    // when one stays open.
    bool schliesseArbeitsfenster();
    // The quick search after a key in the side menu's search field: the
    // hit list is shown from two characters on.
    void sucheSchnell();
    // A click on a hit: the note editor for a new note of its customer or horse.
    void lstSucheClick();
    // Asks the print system for a printer on a thread of its own, unless
    // that has begun already; the first showing takes up the answer. It
    // begins by itself with the first paint: while the print system loads
    // its libraries, the window's building and painting would wait for the
    // loader to load theirs.
    void beginneDruckerPruefung();
    // Whether a usable printer exists; tests and machines without a print
    // system answer through this.
    static void setzeDruckerPruefung(std::function<bool()> pruefung);

Q_SIGNALS:
    // The window has been painted for the first time, and the event loop
    // has turned since.
    void erstmalsGezeichnet();
    // The first-shown actions have run: the start is complete.
    void ersteAnzeigeFertig();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void moveEvent(QMoveEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void baueOberflaeche();
    void baueMenue();
    void installiereTabHaken();
    void ladeEinstellungen();
    void wendePlatzAn();
    void planeErsteAnzeige();
    void ersteAnzeige();
    void oeffneErsteGruppe();
    // The counts behind the side menu's alarm colours (due vaccinations,
    // reminders, vehicles); they come right after the first paint.
    void zeigeZaehler();
    void richteSuchlisteEin();
    void zeigeArbeitsdatum();
    void zeigeHinweis();
    void merkeMitte();
    void schliesseTab(int index);
    void fuelleFensterMenue(QMenu* menue);
    int tabIndex(const QString& titel) const;
    QMdiSubWindow* fensterMitTitel(const QString& titel) const;

    QSplitter* m_teiler;
    TVL_Menu* m_mnu;
    TVL_List* m_lstSuche;
    QMdiArea* m_mdi;
    QTabBar* m_tabs;
    QWidget* m_pnl;
    TVL_List* m_lst;
    TStatusLeiste* m_status;
    QMenu* m_popup = nullptr;
    std::future<TMenuIconBilder> m_icons;
    bool m_laden = true;  // while created: the bookkeeping choice is not stored
    bool m_gezeichnet = false;
    bool m_sitzungBegonnen = false;
    bool m_ersteAnzeigeGeplant = false;
    bool m_ersteAnzeigeErledigt = false;
    // Whether the print system has a printer: loading its module and
    // asking it takes a while.
    std::future<bool> m_druckerDa;
    bool m_druckerFehlt = false;
    std::future<void> m_malFaeden;
};

// Fills a card list with the tasks of table aufgaben, "task (id)" each.
void fuelleAufgaben(TVL_List& liste);

// The main window while one is open; none else.
TMainForm* offenesHauptfenster();
