#pragma once
// The contents of the help and the search in its pages. A folder of help
// pages holds one language: the start page index.html lists the pages in a
// bulleted list, every page names itself in its <title>. No widgets here, so the search is tested
// without a window.
#include <QList>
#include <QString>
#include <QStringList>

struct THilfeSeite {
    QString datei;  // file name within the folder ("pferde.html")
    QString titel;  // the page's <title>
    QString text;   // the page as plain text, title and headings included
};

struct THilfeEintrag {
    QString titel;
    QString datei;  // as the start page links it, relative to its folder
};

struct THilfeTreffer {
    QString datei;
    QString titel;
    QString auszug;   // the text around the first place found, on one line
    int gewicht = 0;  // the number of places found; a word in the title counts ten
};

// The pages of the folder (*.html), sorted by file name; a file that cannot
// be read is left out.
QList<THilfeSeite> ladeHilfeSeiten(const QString& ordner);

// The links of the start page's bulleted lists in their order: the contents
// of the help. Links in its text or in numbered steps are no entries.
QList<THilfeEintrag> hilfeInhalt(const QString& startseite);

// The words of a search text: split at blanks and punctuation, empty ones
// dropped.
QStringList suchWoerter(const QString& suche);

// The pages that hold every word of the search, best first (more places
// found, then by title). A word is found inside longer words too, upper and
// lower case alike, and an umlaut or ß matches its spelled-out form
// ("Staelle" finds "Ställe", "Strasse" finds "Straße").
QList<THilfeTreffer> sucheInHilfe(const QList<THilfeSeite>& seiten, const QString& suche);
