// The cash-book window and the chart of accounts reached through their main
// menu items.
#include "KasseFensterTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "kassenEintragU.h"
#include "kassenListeU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uDruckAnfrage.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uKassenModell.h"
#include "uDruckFunctions.h"
#include "uDruckLauf.h"
#include "uMandant.h"
#include "uReportAusgabe.h"
#include "uRechte.h"
#include "uSettings.h"
#include "ufrmKasse.h"
#include "ufrmKasseNeu.h"

#include <QComboBox>
#include <QDate>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <QProcess>

class TestKasseMenue : public TKasseFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // The menu item "Kasse" (and the side menu's, the same command) opens the
    // window; the chart of accounts has its menu item too.
    void menue()
    {
        registriereFensterBefehle();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuKasse")));
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuFibuKontenrahmen")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuKasse")));
        QVERIFY(frmKasse);
        QCOMPARE(frmKasse->tabWort(), QStringLiteral("Kasse"));
    }

};

TARNISEL_TEST_MAIN(TestKasseMenue)
#include "tst_kassemenue.moc"
