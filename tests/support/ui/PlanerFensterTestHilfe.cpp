/*
 * Each planner test gets a new temporary folder prepared by bereitePlanerTestVor and scripted
 * dialogs, with formats taken from the system locale once per run. The all-rights frame raises the
 * rights after that set-up, and the planner frame deletes its window before the shared close.
 */
#include "PlanerFensterTestHilfe.h"

#include "../../planner_ui/PlanerUiHilfe.h"
#include "uDB.h"
#include "uRechte.h"
#include "ufrmTerminplaner.h"

#include <QLocale>
#include <QTest>

std::pair<int, int> TPlanerTest::pferdMitBesitzer()
{
    // Takes the lowest horse id that is neither deactivated (NULL counts as active) nor in the
    // recycle bin and has exactly one owner row; min() then yields that one owner.
    const auto t = DBase->oeffneAbfrage(QStringLiteral(
        "SELECT v.pferdindex, min(v.besitzerindex) AS b FROM verbind v JOIN pferd p ON p.id = v.pferdindex "
        "WHERE ifnull(p.deaktiv, 0) = 0 AND p.papierkorb = 0 GROUP BY v.pferdindex HAVING count(*) = 1 ORDER BY v.pferdindex LIMIT 1"));
    return {t->feldAlsInt("pferdindex"), t->feldAlsInt("b")};
}

void TPlanerTest::initTestCase()
{
    uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
}

void TPlanerTest::init()
{
    m_ordner = std::make_unique<QTemporaryDir>();
    bereitePlanerTestVor(*m_ordner);
    m_dialoge = &installiereTestDialoge();
}

void TPlanerTest::cleanup()
{
    schliessePlanerTest();
}

void TPlanerTestAlleRechte::init()
{
    TPlanerTest::init();
    nRechte = nAlleRechte;
}

TfrmTerminplaner* TTerminplanerTest::oeffne()
{
    auto* f = new TfrmTerminplaner;
    f->resize(1200, 760);
    f->show();
    // Lets the events from showing and resizing run before the test uses the window.
    QTest::qWait(1);
    return f;
}

void TTerminplanerTest::cleanup()
{
    delete frmTerminplaner.data();
    TPlanerTest::cleanup();
}
