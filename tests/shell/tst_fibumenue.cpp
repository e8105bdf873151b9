// The main menu's bookkeeping settings items following the chosen program.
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

class TestFiBuMenue : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    TfrmFiBu* oeffne()
    {
        auto* f = qobject_cast<TfrmFiBu*>(oeffneArbeitsfenster(QStringLiteral("FiBu")));
        if (!f) return nullptr;
        // April to June 2025 of the demo.
        f->zeitraum.datum = QDate(2025, 6, 15);
        f->zeitraum.haken = {true, false, true};
        f->rbSoll->setChecked(true);
        f->setzeZeitraum();
        return f;
    }

    QStringList spalte(QTreeWidget* liste, int s)
    {
        QStringList r;
        for (int i = 0; i < liste->topLevelItemCount(); ++i) r << liste->topLevelItem(i)->text(s);
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        nRechte = nAlleRechte;
        ladeTagUndMonatsnamen();
        registriereFinanzFenster();
    }
    void init()
    {
        DBase.reset();
        DBase = oeffneDemoKopie(m_ordner.path());
        sDatenPfad = m_ordner.path() + QStringLiteral("/daten/");
        QDir(sDatenPfad).removeRecursively();
        QDir().mkpath(sDatenPfad);
        sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
        sFiBuSystem = QStringLiteral("DATEVCSV");
        RechInFiBu = KasseInFiBu = 1;
        RechNrAlpha = OPOSInFiBu = 0;
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO kontenrahmen (nid, kontenrahmen, standardkonto, standardkonto2, standardkontobuchen, "
            "standardkontokasse, BeraterEMail) VALUES (1, 'SKR03', 8400, 8300, 1200, 1000, 'berater@example.org')"));
    }
    void cleanup()
    {
        if (frmFiBu) frmFiBu->schliesseFenster();
        QApplication::processEvents();
    }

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
        const QList<bool> ist{fiBuEinstellungGilt(QStringLiteral("mnuDatev1"), system),
                              fiBuEinstellungGilt(QStringLiteral("mnuGrips1"), system),
                              fiBuEinstellungGilt(QStringLiteral("mnuBanana1"), system)};
        QCOMPARE(ist, erlaubt);
        QVERIFY(fiBuEinstellungGilt(QStringLiteral("mnuFiBuEinst"), system));
    }
};

TARNISEL_TEST_MAIN(TestFiBuMenue)
#include "tst_fibumenue.moc"
