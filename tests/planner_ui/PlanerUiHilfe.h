#pragma once
// Shared set-up of the planner window tests: a data folder with its main
// ini, DBase on a copy of the demo database with its settings, caches and
// names loaded, the working date and the clock on Monday 30 June 2025 (the
// demo's "today"), 15-minute rows from 07:00 to 19:00.
#include "../controls/ControlsTestHilfe.h"
#include "TestDialoge.h"
#include "terminU.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSettings.h"
#include "uTerminListe.h"
#include "uUhr.h"

#include <QApplication>
#include <QTest>

inline double tagNr(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

inline void bereitePlanerTestVor(const QTemporaryDir& ordner, double arbeitstag = tagNr(2025, 6, 30))
{
    neueHauptIni(ordner);
    oeffneDemoKopie(ordner);
    ladeSettings(*DBase);
    ladeSettingsPlaner(*DBase);
    puffer_Beschlagsrhythmus(*DBase);
    puffer_MitarbeiterFarben(*DBase);
    puffer_Pferdestatus(*DBase);
    ladeTagUndMonatsnamen();
    tdArbeitsdatum = tDatumAus(arbeitstag);
    setzeTestUhr(QDateTime(datumAusTagesnummer(arbeitstag), QTime(10, 0)));
    sBenutzer = QStringLiteral("quosk");
    sSpracheKurz = QStringLiteral("de");
    nzeiteinheit = 15;
    naktivvon = 28;
    naktivbis = 76;
    nfarbe = 0;
    DBase->fuehreSqlAus(QStringLiteral("UPDATE settingsplaner SET nzeiteinheit = 15, naktivvon = 28, naktivbis = 76, nfarbe = 0"));
}

// The demo's series (each horse's rhythm, weekly and monthly dates) show in
// every week and month; a test that counts what it wrote itself starts
// without them.
inline void entferneDemoSerien()
{
    DBase->fuehreSqlAus(QStringLiteral("DELETE FROM termineR"));
}

inline void schliessePlanerTest()
{
    setzeTestUhr({});
    DBase.reset();
}

template <class T>
T* planerKind(QWidget* eltern, const char* name)
{
    T* w = eltern->findChild<T*>(QLatin1String(name));
    if (!w)
        qWarning("missing child %s", name);
    return w;
}
