#pragma once
// The overview map "Übersichtskarte": a window of fixed size showing the map
// of Germany "deutschlandkarte.bmp" from the program folder (drawn at build
// time by tools/karte). Its menu item is hidden; the command
// "mnuUebersichtskarte" (ufrmInternet.h) opens it modally.
#include "uFensterAbbau.h"

class QLabel;

class TfrmKarte : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKarte(QWidget* parent = nullptr);

    // The map, or the message naming the missing picture.
    QLabel* Image1;
};
