#pragma once
// The program's help shown: a window's help button passes its context
// number, F1 finds the page by the window's object name (the pages and their
// windows are in uHilfeSeiten.h). The pages are shown in the program's own
// help window (ufrmHilfe.h), so help never depends on a browser being set up.
#include "uHilfeSeiten.h"

#include <QString>

class QWidget;

// Commands of zeigeHilfe.
constexpr int hhInhalt = 1;      // the start page with the table of contents
constexpr int hhKontext = 15;    // the page of a context number
constexpr int hhSchliessen = 18; // the end of the program: the help window closes

// Shows the help: the start page (hhInhalt) or the page of the context number
// in daten (hhKontext); datei names another start page, its folder holds the
// context pages. hhSchliessen closes the help window. A context without a
// page or a missing page file is reported. 1 when a page is shown, otherwise 0.
int zeigeHilfe(int befehl, int daten, const QString& datei = {});
// The page of a window's context number, as its help button asks for it.
int zeigeHilfethema(int kontext);
// The page of the window around the widget (the widget's own or that of the
// nearest window holding it that has one); the start page when none has.
int zeigeHilfeZu(const QWidget* widget);

// F1 anywhere in the program shows the page of the window that has the
// keyboard focus (zeigeHilfeZu); installed once by the start.
void installiereHilfeTaste();
