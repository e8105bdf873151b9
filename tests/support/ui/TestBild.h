#pragma once
// Pictures of windows: what a picture must show is checked (PRUEFE_BILD),
// and the picture itself is written for a look by eye only when
// TARNISEL_BILDER names a folder: tests write nothing outside their temporary
// folders otherwise. The folder for pictures of pages is bildOrdner()
// (TestOrdner.h), which needs no widget.
#include "TestOrdner.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

inline void speichereBild(QWidget* fenster, const QString& name)
{
    const QString ordner = qEnvironmentVariable("TARNISEL_BILDER");
    if (!ordner.isEmpty())
        fenster->grab().save(QDir(ordner).filePath(name));
}

// What is wrong with the window as the user sees it, one line per fault:
//  - each widget named in `schluessel` (objectNames) is there, shown, of some
//    size, not hidden outside its parents, and filled: a text, a chosen
//    entry, rows, a picture, whatever its kind shows;
//  - no caption of a shown label, button, check box, group box or tab is
//    cut: each has the room its text needs and lies inside its parents.
// Empty when the window shows what it must.
QStringList maengelDerAnsicht(QWidget* fenster, const QStringList& schluessel = {});

// Writes the picture (when asked for) and returns the faults of
// maengelDerAnsicht, each led by the picture's name. For a dialog that runs
// modally: check the result after it closed, so a fault cannot leave it open.
inline QStringList pruefeBild(QWidget* fenster, const QString& datei, const QStringList& schluessel = {})
{
    speichereBild(fenster, datei);
    QStringList maengel = maengelDerAnsicht(fenster, schluessel);
    for (QString& m : maengel) m.prepend(datei + QStringLiteral(": "));
    return maengel;
}

// Writes the picture (when asked for) and fails the running test with the
// faults of maengelDerAnsicht.
#define PRUEFE_BILD(fenster, datei, ...)                                                          \
    do {                                                                                          \
        const QStringList maengel_ = pruefeBild((fenster), (datei), __VA_ARGS__);                 \
        QVERIFY2(maengel_.isEmpty(), qPrintable(maengel_.join(QStringLiteral("; "))));            \
    } while (false)
