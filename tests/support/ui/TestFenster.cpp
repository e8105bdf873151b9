#include "TestFenster.h"
#include "TestOrdner.h"

#include "uFensterRegister.h"
#include "uRechte.h"

void TFensterTest::richteFensterEin()
{
    neueHauptIni(m_ordner);
    m_tabs.installiere();
    m_dialoge = &installiereTestDialoge();
    nRechte = nAlleRechte;
    sProgPfad = testBinOrdner() + QStringLiteral("/");
}

void TFensterTest::raeumeFensterAuf()
{
    leereRegister();
    DBase.reset();
    TTabProtokoll::entferne();
}
