#pragma once
// The frame of the cash-book window's tests: a copy of the demo database
// with its settings and the working date of 30 June 2025, scripted dialogs,
// and the print requests recorded instead of printed. A test class derives
// from TKasseFensterTest and adds its test slots.
#include "FinanzFensterTestHilfe.h"
#include "uDruckAnfrage.h"
#include "ufrmKasse.h"

#include <QObject>

class TDBase;

class TKasseFensterTest : public TFinanzFensterTest {
    Q_OBJECT

protected:
    TDBase& db();
    // The window opened as the registry opens it, sized and shown.
    TfrmKasse* oeffne();

    TDruckAnfrage m_anfrage;  // the last print request
    int m_drucke = 0;

protected Q_SLOTS:
    void initTestCase();

private Q_SLOTS:
    void init();
    void cleanup();
};
