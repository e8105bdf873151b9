#include "TestFenster.h"
#include "TestMaus.h"
#include "TestOrdner.h"

#include "VL_Menu.h"
#include "uFensterRegister.h"
#include "uRechte.h"

void klickeSeitenMenue(TVL_Menu* menu, int ebene, int index)
{
    menu->grab();  // lays the entries out
    const QPoint punkt = ebene == 0 ? QPoint(menu->versatz() + index * menu->stufe(0) + menu->stufe(0) / 2,
                                             menu->zellHoehe(0) / 2)
                                    : QPoint(index * menu->stufe(1) + menu->stufe(1) / 2,
                                             menu->zellHoehe(0) + menu->zellHoehe(1) / 2);
    bewegeMaus(menu, punkt);
    QTest::mouseClick(menu, Qt::LeftButton, {}, punkt);
}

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
