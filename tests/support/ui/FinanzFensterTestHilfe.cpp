/*
 * Shared set-up of the finance window tests. initTestCase grants every right, loads the names and
 * registers the finance windows once per test class. oeffneDemo puts DBase on a new demo copy with
 * its settings, caches and locale formats and fixes the working day.
 */
#include "FinanzFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uSettings.h"

#include <QDate>
#include <QLocale>

void TFinanzFensterTest::initTestCase()
{
    nRechte = nAlleRechte;
    ladeTagUndMonatsnamen();
    registriereFinanzFenster();
}

TTestDialoge& TFinanzFensterTest::oeffneDemo()
{
    // The previous database is closed before its file is replaced by the new copy.
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    ladeSettings(*DBase);
    puffer_Zahlungsarten(*DBase);
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    sBenutzer = QStringLiteral("tester");
    return installiereTestDialoge();
}
