#pragma once
// Shared set-up of the list-plumbing tests: a temporary data folder with its
// main ini, the tab hooks recorded, and DBase on a copy of the demo database
// or on an empty company database with a few customers of the test's own.
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uI.h"

#include <QDir>
#include <QFile>
#include <QWidget>
#include <QTest>
#include <QStringList>
#include <QTemporaryDir>

struct TTabProtokoll {
    QStringList hinzugefuegt, gewaehlt, entfernt;

    void installiere()
    {
        hinzugefuegt.clear();
        gewaehlt.clear();
        entfernt.clear();
        fuegeTabHinzu = [this](const QString& t) { hinzugefuegt << t; };
        waehleTab = [this](const QString& t) { gewaehlt << t; };
        entferneTab = [this](const QString& t) { entfernt << t; };
    }
    static void entferne()
    {
        fuegeTabHinzu = waehleTab = entferneTab = [](const QString&) {};
        mdiHauptbereich = nullptr;
    }
};

// The main ini in the folder, empty.
inline void neueHauptIni(const QTemporaryDir& ordner)
{
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    QFile::remove(sIniDatei);
}

// DBase on a fresh copy of the demo database the build writes.
inline void oeffneDemoKopie(const QTemporaryDir& ordner)
{
    const QString ziel = ordner.filePath(QStringLiteral("demo.db3"));
    DBase.reset();
    QFile::remove(ziel);
    QVERIFY(QFile::copy(testBinOrdner() + QStringLiteral("/tarnisel_demo.db3"), ziel));
    QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner);
    DBase = std::make_unique<TDBase>(ziel);
}

// DBase on an empty company database holding these customers (name, first
// name, place; the fourth field "1" deactivates one), ids 1, 2, 3 … in order.
inline void oeffneKundenDb(const QTemporaryDir& ordner, const QList<QStringList>& kunden)
{
    DBase.reset();
    DBase = leereFirmenDb(ordner.filePath(QStringLiteral("kunden.db3")));
    int id = 0;
    for (const QStringList& k : kunden)
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, ort, deaktiv, papierkorb) "
                                           "VALUES (%1, %2, %3, %4, %5, 0)")
                                .arg(++id)
                                .arg(sqlText(k.value(0)), sqlText(k.value(1)), sqlText(k.value(2)))
                                .arg(k.value(3) == QLatin1String("1") ? 1 : 0));
}

