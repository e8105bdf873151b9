#pragma once
// The frame of the bookkeeping window's tests: a copy of the demo database
// whose chart of accounts names the tax adviser and whose orders and cash
// entries are not bound to accounts yet, DATEV-CSV as the program, invoices
// and cash book handed on, and a fresh data folder holding the main ini. A test class derives from TFibuFensterTest and adds its test
// slots.
#include "FinanzFensterTestHilfe.h"
#include "ufrmFiBu.h"

#include <QObject>
#include <QStringList>

class QTreeWidget;

class TFibuFensterTest : public TFinanzFensterTest {
    Q_OBJECT

protected:
    // The window opened as the registry opens it on April to June 2025 of the demo.
    TfrmFiBu* oeffne();
    // The texts of the list's column s, top to bottom.
    QStringList spalte(QTreeWidget* liste, int s);


private Q_SLOTS:
    void init();
    void cleanup();
};
