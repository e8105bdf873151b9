#pragma once
// The program's help pages: HTML in the folder "help" beside the program, the
// German ones in help/ itself, those of another language in help/<code>/
// (help/en/). Every window has its page; which page is whose is kept here,
// the showing is the windows' (uHilfe.h, common/ui).
#include <QString>

#include <span>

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
