#pragma once
// The main function of every test program: headless, German locale, and the
// scripted dialog service, so no test can block on a message box.
#include "TestDialoge.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

void bereiteTestUmgebungVor();

#define TARNISEL_TEST_MAIN(TestKlasse)                      \
    int main(int argc, char** argv)                         \
    {                                                       \
        qputenv("QT_QPA_PLATFORM", "offscreen");            \
        QApplication app(argc, argv);                       \
        bereiteTestUmgebungVor();                           \
        TestKlasse test;                                    \
        QTEST_SET_MAIN_SOURCE_PATH                          \
        return QTest::qExec(&test, argc, argv);             \
    }
