// The groups window and the profile invoicing opened from their main menu
// items.
#include "../orders_ui/AuftragUiHilfe.h"
#include "KatalogFensterTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "besitzerU.h"
#include "leistgruppeU.h"
#include "profilU.h"
#include "uAuftragsRegistrierung.h"
#include "uBefehlsLeiste.h"
#include "uHauptmenue.h"
#include "uRechte.h"
#include "ufrmLeistgruppen.h"
#include "ufrmProfil.h"
#include "ufrmProfilNeu.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

class TestLeistgruppenMenue : public TLeistgruppenFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // Each data row pairs the object name of a main-menu command with the window key it must open,
    // here "mnuLeistgruppen" for the groups window and "mnuProfilNeu" for the profile invoicing.
    void menue_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Gruppen") << "mnuLeistgruppen" << kFensterLeistgruppen;
        QTest::newRow("Profile") << "mnuProfilNeu" << kFensterProfilNeu;
    }
    void menue()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        // The commands are registered in every row before one is run by its name; the row fails if
        // fuehreBefehlAus returns false or no work window with that key is open afterwards.
        registriereFensterBefehle();
        QVERIFY(fuehreBefehlAus(befehl));
        QWidget* offen = offenesArbeitsfenster(fenster);
        QVERIFY(offen);
        // The window found is deleted, so it does not stay open into the next row.
        delete offen;
    }

};

TARNISEL_TEST_MAIN(TestLeistgruppenMenue)
#include "tst_leistgruppenmenue.moc"
