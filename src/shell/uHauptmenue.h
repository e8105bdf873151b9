#pragma once
// The menu bar of the main window as a table: every item with its name,
// caption, shortcut and marks. An item runs the command registered under its
// name (uFensterRegister.h); an item whose command is not built yet stays
// clickable and says that it is not available yet. Items the main window
// handles itself (end, window menu, help, working date, bookkeeping choice)
// are connected by the main window.
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The menu items that open a work window, registered as window commands
// (a subsystem's own command of the same name, registered before, stays).
void registriereFensterBefehle();
// Builds the menus into the bar; triggered items call `ausfuehren` with
// their name. Items marked hidden are made invisible, items marked "de"
// only while the language is German.
void baueHauptmenue(QMenuBar* leiste, const std::function<void(const QString&)>& ausfuehren);
// Shows the items that need a right only to users with that bit of nRechte,
// and those for the main account only to it; an item its marks hid stays
// hidden.
void wendeRechteAn(QMenuBar* leiste);
// Enables each item of the menu but those switched off; items the main
// window handles itself stay as they are.
void aktualisiereMenueZustand(QMenu* menue);
// Switches an item off for good: "Postleitzahlen (aus)" while its lookup
// database is not in use.
void schalteAus(QMenuBar* leiste, const QString& name);
// The item's caption without its accelerator mark; empty for none.
QString menuepunktText(QMenuBar* leiste, const QString& name);
// The popup of the side menu's fourth top button.
QMenu* bauePopupMenue(QWidget* eltern, const std::function<void(const QString&)>& ausfuehren);
// Whether a menu item may be chosen under the bookkeeping program: the
// settings items of DATEV, GRIPS and Banana only under their own program.
bool fiBuEinstellungGilt(const QString& punkt, const QString& system);
// Whether the main window handles this item itself.
bool istEigenerMenuepunkt(const QString& name);
