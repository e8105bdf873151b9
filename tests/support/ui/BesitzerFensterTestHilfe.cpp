#include "BesitzerFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "TestDateien.h"
#include "TestDialoge.h"
#include "TestMaus.h"
#include "TestOrdner.h"
#include "TestSeitenDb.h"
#include "VL_Menu.h"
#include "plzBlzU.h"
#include "uAdressenAnzahl.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uListenModell.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uSettings.h"

#include <QTest>

namespace {

QPoint menueEintrag(const TVL_Menu* menu, int ebene, int index)
{
    if (ebene == 0) return {menu->versatz() + index * menu->stufe(0) + menu->stufe(0) / 2, menu->zellHoehe(0) / 2};
    return {index * menu->stufe(1) + menu->stufe(1) / 2, menu->zellHoehe(0) + menu->zellHoehe(1) / 2};
}

}  // namespace

TListenAnsicht* TBesitzerFensterTest::liste()
{
    return kind<TListenAnsicht>("lstvBesitzer");
}

void TBesitzerFensterTest::klickeMenue(int ebene, int index)
{
    TVL_Menu* menu = m_fenster->seitenMenue();
    menu->grab();  // lays the entries out
    const QPoint punkt = menueEintrag(menu, ebene, index);
    bewegeMaus(menu, punkt);
    QTest::mouseClick(menu, Qt::LeftButton, {}, punkt);
}

QStringList TBesitzerFensterTest::namen()
{
    QStringList ergebnis;
    for (int i = 0; i < liste()->anzahl(); ++i) ergebnis << liste()->modell()->text(i, 0);
    return ergebnis;
}

void TBesitzerFensterTest::verlasse(QWidget* widget)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Tab);
}

void TBesitzerFensterTest::initTestCase()
{
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sLand = QStringLiteral("D");
    setzeUrlOeffner([this](const QUrl& url) {
        m_geoeffnet << url;
        return true;
    });
}

void TBesitzerFensterTest::init()
{
    DBase = oeffneDemoKopie(m_ordner.path());
    sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
    schreibeDatei(sIniDatei, {});
    installiereTestDialoge();
    nIdBasis = 0;
    PLZAuto = BLZAuto = 1;
    AutoDebitor = 1;
    StartDebitor = 10000;
    oeffneTestSeitenDb();
    leereRegister();
    nRechte = nAlleRechte;
    registriereAdressenFenster();
    setzeBankAuswahl({});
    m_geoeffnet.clear();
    m_fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(QStringLiteral("Adressen")));
    QVERIFY(m_fenster);
    QCOMPARE(frmBesitzer.data(), m_fenster.data());
    m_fenster->resize(1100, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_fenster));
}

void TBesitzerFensterTest::cleanup()
{
    if (m_fenster) {
        m_fenster->verwirfAenderungen();
        m_fenster->schliesseFenster();
    }
    QTRY_VERIFY(!frmBesitzer);
    DBase.reset();
    schliesseTestSeitenDb();
    zeigeAdressenZahl = [](int) {};
}
