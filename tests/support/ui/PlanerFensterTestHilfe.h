#pragma once
// The frames of the planner windows' tests, on the set-up of
// PlanerUiHilfe.h: each test in a data folder of its own with a copy of the
// demo database, scripted dialogs, and the clock and database released
// afterwards. A test class derives from one of them and adds its test slots.
#include "TestDialoge.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>
#include <utility>

class TfrmTerminplaner;

// The rights as the program starts with them.
class TPlanerTest : public QObject {
    Q_OBJECT

protected:
    // A live horse of the demo with exactly one owner: its id and the owner's.
    static std::pair<int, int> pferdMitBesitzer();

    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;

protected Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};

// With every right.
class TPlanerTestAlleRechte : public TPlanerTest {
    Q_OBJECT

protected Q_SLOTS:
    void init();
};

// The planner window's tests: the window the test opened is deleted after it.
class TTerminplanerTest : public TPlanerTest {
    Q_OBJECT

protected:
    // A new planner window, sized and shown.
    TfrmTerminplaner* oeffne();

protected Q_SLOTS:
    void cleanup();
};
