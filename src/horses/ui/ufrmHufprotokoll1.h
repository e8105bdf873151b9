#pragma once
// "Wählen Sie ein Pferd aus": the horses of an order whose hoof protocol the
// orders window opens when the order has more than one horse. A row with a
// protocol shows the protocol picture; "Hufprotokoll" or a double click
// opens the protocol of the chosen line (a new one when it has none).
#include "uFensterAbbau.h"

class QTreeWidget;

class TfrmHufprotokoll1 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmHufprotokoll1(qint64 auftragId, QWidget* parent = nullptr);

    QTreeWidget* lstvZiel = nullptr;
    // Whether a protocol was saved from here.
    bool bGespeichert = false;

    void fuelleListe();
    void oeffneProtokoll();

private:
    qint64 nAuftragID = 0;
};

// The hoof protocol of an order: its only horse line's directly, else through
// the chooser. False when nothing was saved (or the order has no horse).
bool zeigeHufprotokollDesAuftrags(qint64 auftragId, QWidget* eltern);
