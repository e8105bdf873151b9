// The planner window reached through its main menu item.
#include "../planner_ui/PlanerUiHilfe.h"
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

class TestTerminplanerMenue : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_ordner;
    TTestDialoge* m_dialoge = nullptr;

    TfrmTerminplaner* oeffne()
    {
        auto* f = new TfrmTerminplaner;
        f->resize(1200, 760);
        f->show();
        QTest::qWait(1);
        return f;
    }

private Q_SLOTS:
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }

    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        bereitePlanerTestVor(*m_ordner);
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup()
    {
        delete frmTerminplaner.data();
        schliessePlanerTest();
    }

    // Every way to the planner: the menu command and the top-row entry.
    void erreichbar()
    {
        leereRegister();
        registriereFensterBefehle();
        registrierePlanerFenster();
        QVERIFY(istFensterGebaut(QStringLiteral("Terminplaner")));
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuTerminplaner")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuTerminplaner")));
        QVERIFY(frmTerminplaner);
        QCOMPARE(frmTerminplaner->tabWort(), QStringLiteral("Terminplaner"));
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestTerminplanerMenue)
#include "tst_terminplanermenue.moc"
