#pragma once
// What the tests of the bank statement, cash-book and bookkeeping windows
// share: every right, the day and month names, the finance windows
// registered, and a data folder of the test class's own.
#include <QObject>
#include <QTemporaryDir>

class TTestDialoge;

class TFinanzFensterTest : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir m_ordner;

    // A copy of the demo company in the folder with its settings loaded,
    // the working day 30.06.2025, the user "tester" and the dialogs
    // answered by the test.
    TTestDialoge& oeffneDemo();

protected Q_SLOTS:
    void initTestCase();
};
