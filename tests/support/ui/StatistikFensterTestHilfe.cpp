/*
 * Opens the statistics window through the registry on a demo copy with every right, German, type 1
 * and year 0, and afterwards resets the printer source and closes the window.
 */
#include "StatistikFensterTestHilfe.h"

#include "TestFenster.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uReportDrucker.h"

#include <QApplication>

TfrmStatistik* TStatistikFensterTest::oeffne()
{
    return oeffneRegistriertGezeigt<TfrmStatistik>(kFensterStatistik, 900, 560);
}

void TStatistikFensterTest::init()
{
    nRechte = nAlleRechte;
    oeffneDemo();
    sSpracheKurz = QStringLiteral("de");
    nStatistikTyp = 1;
    nStatistikJahr = 0;
}

void TStatistikFensterTest::cleanup()
{
    setzeDruckerQuelle({}, {});
    if (frmStatistik) frmStatistik->schliesseFenster();
    QApplication::processEvents();
}
