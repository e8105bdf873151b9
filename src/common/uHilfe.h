#pragma once
// The program's help: HTML pages in the folder "help" beside the program,
// one page per context number, opened in the desktop's browser, or in the
// program's own help window where the desktop cannot open them.
#include <QString>
#include <QUrl>
#include <functional>

// Commands of zeigeHilfe.
constexpr int hhInhalt = 1;      // the start page with the table of contents
constexpr int hhKontext = 15;    // the page of a context number
constexpr int hhSchliessen = 18; // the end of the program; the browser stays

// The page of a window's context number ("datev.html"); empty when the help
// has none.
QString hilfeSeite(int kontext);

// The start page of the help beside the program.
QString hilfeStartseite();

// Shows the help: the start page (hhInhalt) or the page of the context number
// in daten (hhKontext); datei names another start page, its folder holds the
// context pages. A context without a page or a missing page file is reported.
// 1 when a page is shown (in the browser or the help window), otherwise 0.
int zeigeHilfe(int befehl, int daten, const QString& datei = {});
// The page of a window's context number, as its help button asks for it.
int zeigeHilfethema(int kontext);


