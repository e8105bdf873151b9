#include "KasseFensterTestHilfe.h"

#include "../../printing/DruckTestHilfe.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestDialoge.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uSettings.h"

#include <QApplication>
#include <QLocale>

TDBase& TKasseFensterTest::db()
{
    return *DBase;
}

TfrmKasse* TKasseFensterTest::oeffne()
{
    return oeffneRegistriertGezeigt<TfrmKasse>(QStringLiteral("Kasse"), 1100, 620);
}

void TKasseFensterTest::initTestCase()
{
    TFinanzFensterTest::initTestCase();
    protokolliereDrucke(m_anfrage, m_drucke);
}

void TKasseFensterTest::init()
{
    DBase.reset();
    DBase = oeffneDemoKopie(m_ordner.path());
    sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
    sDatenPfad = m_ordner.path() + QLatin1Char('/');
    ladeSettings(db());
    puffer_Zahlungsarten(db());
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 30)));
    sBenutzer = QStringLiteral("tester");
    installiereTestDialoge();
    m_drucke = 0;
}

void TKasseFensterTest::cleanup()
{
    if (frmKasse) frmKasse->schliesseFenster();
    QApplication::processEvents();
}
