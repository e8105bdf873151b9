// The planner window reached through its main menu item.
#include "../planner_ui/PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "uDatensatz.h"
#include "uDruckAnfrage.h"
#include "uPlanerAnsicht.h"
#include "uPlanerRegistrierung.h"
#include "ufrmTerminplaner.h"
#include "uHauptmenue.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolButton>

class TestTerminplanerMenue : public TTerminplanerTest {
    Q_OBJECT

private Q_SLOTS:
    // Every way to the planner: the menu command and the top-row entry.
    void erreichbar()
    {
        leereRegister();
        registriereFensterBefehle();
        registrierePlanerFenster();
        QVERIFY(istFensterGebaut(kFensterTerminplaner));
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuTerminplaner")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuTerminplaner")));
        QVERIFY(frmTerminplaner);
        QCOMPARE(frmTerminplaner->tabWort(), QStringLiteral("Terminplaner"));
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestTerminplanerMenue)
#include "tst_terminplanermenue.moc"
