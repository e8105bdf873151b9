#pragma once
// The page list on the left of the two settings dialogs: one entry per page
// with its picture, the chosen entry showing its page of the stacked widget
// on the right. The dialogs keep the page they open on in a program-wide
// number, so an opener that names no page gets the page of the last opening.
#include <QString>

class QListWidget;
class QStackedWidget;
class QWidget;

struct TSeitenEintrag {
    const char* titel;  // translated when shown
    const char* icon;   // name of a built-in icon
};

// The list with its entries; choosing an entry shows the page of the same
// index.
QListWidget* baueSeitenListe(QWidget* eltern, const TSeitenEintrag* eintraege, int anzahl, QStackedWidget* seiten);
// A page with its bold heading above the content.
QWidget* baueSeite(QWidget* eltern, const char* objektName, const QString& ueberschrift);
