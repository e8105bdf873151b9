// The groups window and the profile invoicing opened from their main menu
// items.
#include "../orders_ui/AuftragUiHilfe.h"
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

class TestLeistgruppenMenue : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TfrmLeistgruppen* gruppen()
    {
        auto* f = qobject_cast<TfrmLeistgruppen*>(oeffneArbeitsfenster(QStringLiteral("L+A-Gruppen")));
        f->resize(1100, 620);
        f->show();
        return f;
    }

private Q_SLOTS:
    void initTestCase()
    {
        nRechte = nAlleRechte;
        registriereAuftragsFenster();
    }
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        nabrechnungstyp = 0;
        installiereTestDialoge();
    }
    void cleanup()
    {
        delete frmLeistgruppen.data();
        delete frmProfilNeu.data();
        schliesseAuftragsTest();
    }

    void menue_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Gruppen") << "mnuLeistgruppen" << "L+A-Gruppen";
        QTest::newRow("Profile") << "mnuProfilNeu" << "Profil-Bestätigen-Abrechnen";
    }
    void menue()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        registriereFensterBefehle();
        QVERIFY(fuehreBefehlAus(befehl));
        QWidget* offen = offenesArbeitsfenster(fenster);
        QVERIFY(offen);
        delete offen;
    }

};

TARNISEL_TEST_MAIN(TestLeistgruppenMenue)
#include "tst_leistgruppenmenue.moc"
