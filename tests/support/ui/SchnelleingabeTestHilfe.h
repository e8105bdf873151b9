#pragma once
// The frame of the quick-entry dialogs' tests: a copy of the demo database,
// every right, scripted dialogs, euro with 19 and 7 % VAT, the working date
// and the clock on 3 March 2025 and the address windows registered;
// afterwards the registry emptied, the database closed and the clock
// released. A test class derives from TSchnelleingabeTest and adds its test
// slots.
#include "TestDialoge.h"

#include <QObject>
#include <QTemporaryDir>

class TSchnelleingabeTest : public QObject {
    Q_OBJECT

protected:
    QTemporaryDir m_ordner;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};
