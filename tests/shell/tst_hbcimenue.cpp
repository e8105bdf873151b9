// The bank statement window opened from its main menu item.
#include "HbciFensterTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "bankGebuchtU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "TagViewer.h"
#include "TestWidgets.h"
#include "uIni.h"
#include "uProzess.h"
#include "ufrmKasseNeu2.h"
#include "../orders/AuftragTestHilfe.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uRechte.h"
#include "uSettings.h"
#include "ufrmHBCI.h"
#include "zahlungsAbgleichU.h"

#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

// Opens the bank statement window through its main menu command and checks that the command is
// offered, that running it creates the global window and that the window's tab is labelled "HBCI".
class TestHBCIMenue : public THbciFensterTest {
    Q_OBJECT

private Q_SLOTS:
    void menue()
    {
        // The window commands are registered first, so that the availability check and the run
        // below look at the registered set.
        registriereFensterBefehle();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuHBCI")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuHBCI")));
        // Running the command is expected to set the global window pointer; a null pointer here
        // means the command reported success without opening the window.
        QVERIFY(frmHBCI);
        // The tab label is what the main window shows for this window, so it is compared exactly,
        // including case.
        QCOMPARE(frmHBCI->tabWort(), QStringLiteral("HBCI"));
    }

};

TARNISEL_TEST_MAIN(TestHBCIMenue)
#include "tst_hbcimenue.moc"
