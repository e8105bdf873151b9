// The service and article windows opened from their main menu items.
#include "../orders_ui/AuftragUiHilfe.h"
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

class TestKatalogMenue : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDruckAnfrage m_anfrage;
    int m_drucke = 0;
    TKassenEintragAufruf m_kasse;
    int m_kassen = 0;

    TfrmLeistungen* leistungen()
    {
        auto* f = qobject_cast<TfrmLeistungen*>(oeffneArbeitsfenster(QStringLiteral("Leistungen")));
        f->resize(1000, 560);
        f->show();
        return f;
    }
    TfrmArtikel* artikel()
    {
        auto* f = qobject_cast<TfrmArtikel*>(oeffneArbeitsfenster(QStringLiteral("Artikel")));
        f->resize(1100, 600);
        f->show();
        return f;
    }

private Q_SLOTS:
    void initTestCase()
    {
        nRechte = nAlleRechte;
        registriereAuftragsFenster();
        setzeDruckDialog([this](const TDruckAnfrage& a, QWidget*) {
            m_anfrage = a;
            ++m_drucke;
            return TDruckErgebnis{};
        });
        setzeKassenEintragDialog([this](const TKassenEintragAufruf& a, QWidget*) {
            m_kasse = a;
            ++m_kassen;
            return TKassenEintragErgebnis{};
        });
    }
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        nabrechnungstyp = 0;
        installiereTestDialoge();
    }
    void cleanup()
    {
        delete frmLeistungen.data();
        delete frmArtikel.data();
        schliesseAuftragsTest();
    }
    void cleanupTestCase()
    {
        setzeDruckDialog({});
        setzeKassenEintragDialog({});
    }

    // The menu items of both windows open them.
    void menue_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Leistungen") << "mnuLeistungen" << "Leistungen";
        QTest::newRow("Artikel") << "mnuArtikel" << "Artikel";
    }
    void menue()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, fenster);
        registriereFensterBefehle();
        QVERIFY(istBefehlVerfuegbar(befehl));
        QVERIFY(fuehreBefehlAus(befehl));
        QWidget* offen = offenesArbeitsfenster(fenster);
        QVERIFY(offen);
        delete offen;
    }

};

TARNISEL_TEST_MAIN(TestKatalogMenue)
#include "tst_katalogmenue.moc"
