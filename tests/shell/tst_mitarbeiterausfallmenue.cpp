// The staff absences window reached through its main menu item.
#include "../planner_ui/PlanerUiHilfe.h"
#include "PlanerFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uHauptmenue.h"
#include "uPlanerRegistrierung.h"
#include "uRechte.h"
#include "ufrmMitarbeiterAusfall.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

// Runs in the setup inherited from TPlanerTestAlleRechte.
class TestMitarbeiterAusfallMenue : public TPlanerTestAlleRechte {
    Q_OBJECT

private Q_SLOTS:
    // The menu item "Mitarbeiter Zeiten" opens the window as "Mit.zeiten".
    void erreichbar()
    {
        // The registry is cleared before registering, so only the two registrations below supply
        // the command; it is cleared again at the end for later tests.
        leereRegister();
        registriereFensterBefehle();
        registrierePlanerFenster();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuMAAusfall")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuMAAusfall")));
        // Running the command must have built the window in the global frmMitarbeiterAusfall;
        // otherwise the test stops here, before the dereference.
        QVERIFY(frmMitarbeiterAusfall);
        QCOMPARE(frmMitarbeiterAusfall->tabWort(), QStringLiteral("Mit.zeiten"));
        // data() gives the raw window pointer, which delete needs.
        delete frmMitarbeiterAusfall.data();
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestMitarbeiterAusfallMenue)
#include "tst_mitarbeiterausfallmenue.moc"
