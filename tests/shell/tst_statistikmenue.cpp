// The statistics window through each opener, the main menu's items among
// them, with its preset type and year.
#include "StatistikFensterTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uRechte.h"
#include "uReportDrucker.h"
#include "uSettings.h"
#include "ufrmKasse.h"
#include "ufrmStatistik.h"

#include <QAbstractBarSeries>
#include <QAbstractAxis>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineSeries>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QToolButton>
#include <QValueAxis>

Q_DECLARE_METATYPE(TStatistikArt)

class TestStatistikMenue : public TStatistikFensterTest {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a command, its context, the index expected in cmbStat and the year expected
    // in cmbJahr.
    void oeffner_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("kontext");
        QTest::addColumn<int>("eintrag");
        QTest::addColumn<QString>("jahr");
        // The four menu items pass an empty context, and each of them shows the year 2025.
        QTest::newRow("Kunden") << "mnuStatistik1" << QString() << 6 << "2025";
        QTest::newRow("Mitarbeiter") << "mnuStatistikMit" << QString() << 8 << "2025";
        QTest::newRow("Abrechnung") << "mnuStatistik2" << QString() << 3 << "2025";
        QTest::newRow("Extras") << "mnuStatistik3" << QString() << 4 << "2025";
        // The "Statistik" command takes a context of type index and year split by ';': "3;2023"
        // gives entry 3 and the year 2023.
        QTest::newRow("Vorgänge mit Jahr") << "Statistik" << "3;2023" << 3 << "2023";
        // "* Alle *" passes the preset 0: the working date's year.
        QTest::newRow("Kasse mit allen Jahren") << "Statistik" << "4;* Alle *" << 4 << "2025";
        // A year missing from the list leaves the year at 2025, just as the preset 0 of the row
        // above does.
        QTest::newRow("Jahr, das die Liste nicht hat") << "Statistik" << "4;1950" << 4 << "2025";
    }

    // Registers the window commands and the finance windows before it runs the command with its
    // context. It then checks that a statistics window is open with the preset type, year and tab
    // word.
    void oeffner()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, kontext);
        QFETCH(int, eintrag);
        QFETCH(QString, jahr);
        registriereFensterBefehle();
        registriereFinanzFenster();
        QVERIFY(istBefehlVerfuegbar(befehl));
        QVERIFY(fuehreBefehlAus(befehl, kontext));
        QVERIFY(fenster());
        QCOMPARE(fenster()->cmbStat->currentIndex(), eintrag);
        QCOMPARE(fenster()->cmbJahr->currentText(), jahr);
        QCOMPARE(fenster()->tabWort(), QStringLiteral("Statistik"));
    }

};

TARNISEL_TEST_MAIN(TestStatistikMenue)
#include "tst_statistikmenue.moc"
