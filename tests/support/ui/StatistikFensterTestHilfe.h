#pragma once
// The frame of the statistics window's tests, on the finance windows' frame:
// a copy of the demo database with its settings, every right, the working
// date of 30 June 2025, German, statistic 1 preset without a year and
// scripted dialogs; afterwards the printers of the system back and the window
// closed. A test class derives from TStatistikFensterTest and adds its test
// slots.
#include "FinanzFensterTestHilfe.h"
#include "ufrmStatistik.h"

class TStatistikFensterTest : public TFinanzFensterTest {
    Q_OBJECT

protected:
    TfrmStatistik* fenster() { return frmStatistik.data(); }
    // The window opened as the registry opens it, sized and shown.
    TfrmStatistik* oeffne();

private Q_SLOTS:
    void init();
    void cleanup();
};
