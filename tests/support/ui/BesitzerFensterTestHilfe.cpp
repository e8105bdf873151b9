/*
 * Sets up the customer window's tests. initTestCase points the program folder at the test binaries
 * and replaces the URL opener with a recorder. init prepares the globals through
 * bereiteBesitzerFensterVor and opens the window through the registry. cleanup drops the window's
 * edits, closes it and waits until the global pointer is cleared. The helpers find controls by
 * name in the open window and drive it with keys and menu clicks.
 */
#include "BesitzerFensterTestHilfe.h"

#include "TestDemoDb.h"
#include "TestDateien.h"
#include "TestDialoge.h"
#include "TestFenster.h"
#include "TestOrdner.h"
#include "TestSeitenDb.h"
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

#include <QDir>
#include <QTest>

TListenAnsicht* TBesitzerFensterTest::liste()
{
    return kind<TListenAnsicht>("lstvBesitzer");
}

void TBesitzerFensterTest::klickeMenue(int ebene, int index)
{
    klickeSeitenMenue(m_fenster->seitenMenue(), ebene, index);
}

QStringList TBesitzerFensterTest::namen()
{
    QStringList ergebnis;
    // The list is looked up again on each pass, and the texts come from column 0.
    for (int i = 0; i < liste()->anzahl(); ++i) ergebnis << liste()->modell()->text(i, 0);
    return ergebnis;
}

void TBesitzerFensterTest::verlasse(QWidget* widget)
{
    widget->setFocus();
    // The tab key moves the focus on, so the code that runs when a control loses focus fires as it
    // does for a user.
    QTest::keyClick(widget, Qt::Key_Tab);
}

void TBesitzerFensterTest::initTestCase()
{
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sLand = QStringLiteral("D");
    // Each URL the window would open is recorded in m_geoeffnet and reported as opened.
    setzeUrlOeffner([this](const QUrl& url) {
        m_geoeffnet << url;
        return true;
    });
}

void bereiteBesitzerFensterVor(const QString& ordner)
{
    DBase = oeffneDemoKopie(ordner);
    sIniDatei = QDir(ordner).filePath(QStringLiteral("tarnisel.ini"));
    // An empty ini file keeps settings from other runs out of the window.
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
}

void TBesitzerFensterTest::init()
{
    bereiteBesitzerFensterVor(m_ordner.path());
    m_geoeffnet.clear();
    // The cast gives null for any other window type, which the next check catches. The global
    // frmBesitzer must be this same window.
    m_fenster = qobject_cast<TfrmBesitzer*>(oeffneArbeitsfenster(kFensterAdressen));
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
    // Processes events until frmBesitzer is cleared, before the database the window used is
    // closed.
    QTRY_VERIFY(!frmBesitzer);
    DBase.reset();
    schliesseTestSeitenDb();
    // A do-nothing callback replaces any one a test set, so none outlives that test.
    zeigeAdressenZahl = [](int) {};
}
