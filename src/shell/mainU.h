#pragma once
// What the main window puts into its side menu: the icons, the top row, the
// six groups and the items of the chosen group, and which command a click
// runs. A group the user has no right for shows as a free slot; an item
// whose window is not built yet, or that needs a right the user lacks, is
// shown greyed and does nothing.
#include "uFarben.h"

#include <QImage>
#include <QList>
#include <QString>

class TVL_Menu;

inline constexpr TFarbe kAlarmBlau = 16757681;   // RGB 177,179,255
inline constexpr TFarbe kAlarmGruen = 7471032;   // RGB 184,255,113
inline constexpr TFarbe kMenuGrau = 12369084;    // RGB 188,188,188

// Group ids of the first level.
enum TMenuGruppe { mgPferde = 5, mgAdressen = 6, mgTeam = 7, mgAbrechnung = 10, mgFinanzen = 11, mgInOut = 12 };

// The icons of the cells with their grey copies, as images: any thread may
// read them, and they need no session.
struct TMenuIconBilder {
    QList<QImage> farbe;
    QList<QImage> grau;
};
TMenuIconBilder leseMenuIcons();
// Gives the side menu its icons.
void ladeMenuIcons(TVL_Menu& menu, const TMenuIconBilder& bilder = leseMenuIcons());
// Fills the top row and the groups after the user's rights and the counts.
void mnu_Init(TVL_Menu& menu);
// The items of a group as the second level; any other id leaves it empty.
void baueMenuGruppe(TVL_Menu& menu, int gruppe);
// The command (main-menu item name) of a click on group g, item i (-1: the
// group itself), empty for none. Only the first matching row counts.
QString menuBefehl(int gruppe, int item, bool ueberPfeil);
// Rewrites the "Finanzen" group and, while it is open, its "Offene Posten"
// item after nFaelligeMahnungen.
void zeigeOffenePosten(TVL_Menu& menu);
