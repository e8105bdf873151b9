#include "StatistikFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestDialoge.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uReportDrucker.h"
#include "uSettings.h"

#include <QApplication>
#include <QLocale>

TfrmStatistik* TStatistikFensterTest::oeffne()
{
    return oeffneRegistriertGezeigt<TfrmStatistik>(QStringLiteral("Statistik"), 900, 560);
}

void TStatistikFensterTest::initTestCase()
{
    registriereFinanzFenster();
}

void TStatistikFensterTest::init()
{
    nRechte = nAlleRechte;
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    ladeSettings(*DBase);
    puffer_Zahlungsarten(*DBase);
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    sSpracheKurz = QStringLiteral("de");
    nStatistikTyp = 1;
    nStatistikJahr = 0;
    installiereTestDialoge();
}

void TStatistikFensterTest::cleanup()
{
    setzeDruckerQuelle({}, {});
    if (frmStatistik) frmStatistik->schliesseFenster();
    QApplication::processEvents();
}
