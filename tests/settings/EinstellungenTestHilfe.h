#pragma once
// Set-up shared by the tests of the settings dialogs and their rules: a fresh
// copy of the empty company database (or of the demo, whose rows the
// pictures show) with its journal on, a data folder with its own
// main ini, the settings of both loaded into the program-wide values, the
// working date, and the scripted dialogs.
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uSettings.h"
#include "uUhr.h"

#include <QDir>
#include <QTemporaryDir>

inline TTestDialoge& bereiteEinstellungenVor(const QTemporaryDir& ordner, bool demo = false)
{
    DBase = demo ? oeffneDemoKopie(ordner.path()) : oeffneLeereFirmenKopie(ordner.path());
    DBase->setzeJournal(true);
    sDatenPfad = ordner.filePath(QStringLiteral("daten")) + QLatin1Char('/');
    QDir(sDatenPfad).removeRecursively();
    QDir().mkpath(sDatenPfad);
    sReportPfad = QStringLiteral("reports");
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
    sSprache = QStringLiteral("deutsch");
    sSpracheKurz = QStringLiteral("de");
    sLand = QStringLiteral("D");
    setzeTestUhr(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2024, 3, 1)));
    ladeSettings(*DBase);
    ladeSettingsPlaner(*DBase);
    ladeRechKreis(RechKreis, RechStart);
    ladeEinstellungenIni();
    {
        TIniDatei ini(sIniDatei);
        ladeHauptfensterEinstellungen(ini);
    }
    puffer_Personentypen(*DBase);
    puffer_Beschlagsrhythmus(*DBase);
    puffer_Pferdestatus(*DBase);
    puffer_Zahlungsarten(*DBase);
    return installiereTestDialoge();
}

// The first value of a query as text; empty without a row.
inline QString wert(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? QString() : t->feldAlsText(t->spaltenName(0));
}
