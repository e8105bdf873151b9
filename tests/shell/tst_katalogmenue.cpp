// The service and article windows opened from their main menu items.
#include "../orders_ui/AuftragUiHilfe.h"
#include "KatalogFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "katalogU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uDruckAnfrage.h"
#include "uHauptmenue.h"
#include "uKassenEintragAufruf.h"
#include "uKatalogTeile.h"
#include "uRechte.h"
#include "ufrmArtikel.h"
#include "ufrmLeistungen.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

// Each data row runs the command of one window's menu item and expects that window to be open
// afterwards.
class TestKatalogMenue : public TLeistungenFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // The menu items of both windows open them.
    void menue_data()
    {
        // The command run, and the name the opened window is then looked up by.
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Leistungen") << "mnuLeistungen" << kFensterLeistungen;
        QTest::newRow("Artikel") << "mnuArtikel" << kFensterArtikel;
    }
    void menue()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        // The window commands are registered before the command is checked for availability and
        // run.
        registriereFensterBefehle();
        QVERIFY(istBefehlVerfuegbar(befehl));
        QVERIFY(fuehreBefehlAus(befehl));
        QWidget* offen = offenesArbeitsfenster(fenster);
        QVERIFY(offen);
        // The window found is deleted before the next row runs, which calls the same registration
        // and command lookup again.
        delete offen;
    }

};

TARNISEL_TEST_MAIN(TestKatalogMenue)
#include "tst_katalogmenue.moc"
