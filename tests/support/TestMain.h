#pragma once
// The test programs: the test files of one tests/<folder> are linked into one
// program, tst_<folder>, so the libraries are linked once per folder instead of
// once per file. Each file announces its QtTest class under its own name (the
// file name without "tst_"); `tst_<folder> <name> [QtTest options]` runs that one
// class in a process of its own, headless, with a German locale and the
// scripted dialog service, so no test can block on a message box.
//
// The application object is the program's main (TestProgramm.cpp) to choose:
// the tests of a logic library run in a QGuiApplication, as they link no
// QtWidgets; the window tests in a QApplication (ui/TestProgrammFenster.cpp).
#include "TestDialoge.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <memory>

void bereiteTestUmgebungVor();

using TTestLauf = int (*)(int argc, char** argv);

// Announces the test class of `datei` (its __FILE__); called before main.
bool meldeTestAn(const char* datei, TTestLauf lauf);

// Makes the application object of the test run (argc must outlive it).
using TAnwendungBau = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv);

// Runs the test named in argv[1] with the remaining arguments (the body of
// main), in the application object baueAnwendung makes.
int fuehreTestAus(int argc, char** argv, TAnwendungBau baueAnwendung);

#define TARNISEL_TEST_MAIN(TestKlasse)                                                      \
    namespace {                                                                             \
    [[maybe_unused]] const bool tarniselTestAngemeldet_##TestKlasse =                       \
        meldeTestAn(__FILE__, [](int argc, char** argv) {                                   \
            TestKlasse test;                                                                \
            QTEST_SET_MAIN_SOURCE_PATH                                                      \
            return QTest::qExec(&test, argc, argv);                                         \
        });                                                                                 \
    }
