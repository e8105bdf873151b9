#include "TestFenster.h"
#include "TestMaus.h"
#include "TestOrdner.h"

#include "VL_Menu.h"
#include "uFensterRegister.h"
#include "uRechte.h"

QPoint seitenMenuePunkt(const TVL_Menu* menu, int ebene, int index)
{
    // Entries run along the menu from its offset on both levels; across it,
    // the second level lies beside (or below) the first.
    const int entlang = menu->versatz() + index * menu->stufe(ebene) + menu->stufe(ebene) / 2;
    return menu->Direction() == mdVertical
               ? QPoint(ebene == 0 ? menu->zellBreite(0) / 2 : menu->zellBreite(0) + menu->zellBreite(1) / 2, entlang)
               : QPoint(entlang, ebene == 0 ? menu->zellHoehe(0) / 2 : menu->zellHoehe(0) + menu->zellHoehe(1) / 2);
}

void klickeSeitenMenue(TVL_Menu* menu, int ebene, int index)
{
    menu->grab();  // lays the entries out
    const QPoint punkt = seitenMenuePunkt(menu, ebene, index);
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
