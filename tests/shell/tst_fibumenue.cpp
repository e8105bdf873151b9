// The main menu's bookkeeping settings items following the chosen program.
#include "FibuFensterTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "fibuEinstellungenU.h"
#include "fibuLaufU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uIni.h"
#include "uMandant.h"
#include "uNachschlageMelder.h"
#include "uRechte.h"
#include "ufrmFiBu.h"
#include "ufrmFiBuEinstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

class TestFiBuMenue : public TFibuFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a program key with the expected verdict of fiBuEinstellungGilt for the three
    // program-specific items. The first two keys share the one mnuDatev1 item, and the last key
    // matches none of them.
    void menueFolgtDemProgramm_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QList<bool>>("erlaubt");  // mnuDatev1, mnuGrips1, mnuBanana1
        QTest::newRow("DATEV-CSV") << "DATEVCSV" << QList<bool>{true, false, false};
        QTest::newRow("DATEV") << "DATEV" << QList<bool>{true, false, false};
        QTest::newRow("Grips") << "Grips" << QList<bool>{false, true, false};
        QTest::newRow("Banana") << "Banana" << QList<bool>{false, false, true};
        QTest::newRow("FlexFibu") << "FlexFibu" << QList<bool>{false, false, false};
    }
    void menueFolgtDemProgramm()
    {
        QFETCH(QString, system);
        QFETCH(QList<bool>, erlaubt);
        // The three verdicts are gathered in the same order as the data column so that one
        // QCOMPARE reports the whole row. For example, the third row expects false, true, false,
        // so only mnuGrips1 may apply.
        const QList<bool> ist{fiBuEinstellungGilt(QStringLiteral("mnuDatev1"), system),
                              fiBuEinstellungGilt(QStringLiteral("mnuGrips1"), system),
                              fiBuEinstellungGilt(QStringLiteral("mnuBanana1"), system)};
        QCOMPARE(ist, erlaubt);
        // The general bookkeeping settings item mnuFiBuEinst is required to hold under every
        // program key in the table, including the last row, which enables none of the three
        // specific items.
        QVERIFY(fiBuEinstellungGilt(QStringLiteral("mnuFiBuEinst"), system));
    }
};

// The .moc include below is needed because the test class declares Q_OBJECT inside this .cpp file.
TARNISEL_TEST_MAIN(TestFiBuMenue)
#include "tst_fibumenue.moc"
