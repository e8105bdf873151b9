/*
 * Sets up and tears down each cash-book window test: the finance frame's start once, print
 * requests handed to m_anfrage and m_drucke, a demo database per test, and the window closed
 * afterwards.
 */
#include "KasseFensterTestHilfe.h"

#include "../../printing/DruckTestHilfe.h"
#include "TestFenster.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"

#include <QApplication>

TDBase& TKasseFensterTest::db()
{
    return *DBase;
}

TfrmKasse* TKasseFensterTest::oeffne()
{
    return oeffneRegistriertGezeigt<TfrmKasse>(kFensterKasse, 1100, 620);
}

void TKasseFensterTest::initTestCase()
{
    TFinanzFensterTest::initTestCase();
    protokolliereDrucke(m_anfrage, m_drucke);
}

void TKasseFensterTest::init()
{
    oeffneDemo();
    // Reset after the demo opens, so each test counts only its own prints.
    m_drucke = 0;
}

void TKasseFensterTest::cleanup()
{
    if (frmKasse) frmKasse->schliesseFenster();
    QApplication::processEvents();
}
