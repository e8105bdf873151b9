#pragma once
// What the tests of the bank statement, cash-book and bookkeeping windows
// share: every right, the day and month names, the finance windows
// registered, and a data folder of the test class's own.
#include <QObject>
#include <QTemporaryDir>

class TFinanzFensterTest : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir m_ordner;

protected Q_SLOTS:
    void initTestCase();
};
