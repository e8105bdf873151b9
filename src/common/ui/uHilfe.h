#pragma once
// The program's help: HTML pages in the folder "help" beside the program, the
// German ones in help/ itself, those of another language in help/<code>/
// (help/en/). Every window has its page; a window's help button passes its
// context number, F1 finds the page by the window's object name. The pages
// are shown in the program's own help window (ufrmHilfe.h), so help never
// depends on a browser being set up.
#include <QString>

#include <span>

class QWidget;

// Commands of zeigeHilfe.
constexpr int hhInhalt = 1;      // the start page with the table of contents
constexpr int hhKontext = 15;    // the page of a context number
constexpr int hhSchliessen = 18; // the end of the program: the help window closes

// A window's help: its context number (0 when its help button passes none),
// its object name and its page, with an anchor where the window is a section
// of a larger page ("pferde.html#neu").
struct THilfeThema {
    int kontext;
    const char* fenster;
    const char* seite;
};

// Every window's help, the windows still to be built included.
std::span<const THilfeThema> hilfeThemen();

// The page of a context number ("datev.html"); empty when the help has none.
QString hilfeSeite(int kontext);
// The page of a window by its object name ("frmPferdNeu" gives
// "pferde.html#neu"); empty when the help has none.
QString hilfeSeiteDesFensters(const QString& objektName);

// The folder of the pages in the language in use, ending in "/": help/ for
// German, help/<code>/ for another language whose pages are there, help/
// otherwise.
QString hilfeOrdner();
// Whether the help speaks the language in use; the help buttons are shown
// only then.
bool hilfeInSprache();
// The start page of the help in the language in use.
QString hilfeStartseite();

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
