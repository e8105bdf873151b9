/*
 * Gives each quick-entry test a copy of the demo database in its own folder with fixed settings,
 * and afterwards empties the registry, closes the database and releases the clock; number formats
 * follow the system locale once per run.
 */
#include "SchnelleingabeTestHilfe.h"

#include "../../horses/PferdTestHilfe.h"
#include "TestOrdner.h"
#include "uAdressenAnzahl.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uUhr.h"
#include "ufrmBesitzer.h"

#include <QLocale>

void TSchnelleingabeTest::initTestCase()
{
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}

void TSchnelleingabeTest::init()
{
    DBase = oeffneDemoKopie(m_ordner.path());
    m_dialoge = &installiereTestDialoge();
    nRechte = nAlleRechte;
    sBenutzer = QStringLiteral("tester");
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    AutoDebitor = 1;
    StartDebitor = 10000;
    sWaehrungText = QStringLiteral("EUR");
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    MwSt = 19;
    MwSt2 = 7;
    tdArbeitsdatum = tDatumAus(tag(2025, 3, 3));
    setzeTestUhr(QDateTime(QDate(2025, 3, 3), QTime(9, 0)));
    registriereAdressenFenster();
    // An empty handler, so address counts go nowhere during the tests.
    zeigeAdressenZahl = [](int) {};
}

void TSchnelleingabeTest::cleanup()
{
    leereRegister();
    DBase.reset();
    setzeTestUhr({});
}
