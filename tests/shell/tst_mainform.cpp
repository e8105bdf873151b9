#include "TestMain.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDebugProtokoll.h"
#include "uIni.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uI.h"
#include "uMainForm.h"
#include "uOrdner.h"
#include "uProzess.h"
#include "uSettings.h"
#include "loginU.h"
#include "uRechte.h"
#include "uStart.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrmDebug.h"

#include <QAction>
#include <QCloseEvent>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>

namespace {

class TArbeitsfenster : public QWidget {
public:
    explicit TArbeitsfenster(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A work window that keeps its placement, as every list window does.
class TPlatzFenster : public QWidget {
public:
    explicit TPlatzFenster(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("frmPlatz"));
        resize(300, 200);
    }
    bool schliessenErlaubt = true;

protected:
    void closeEvent(QCloseEvent* ereignis) override
    {
        if (!schliessenErlaubt) {
            ereignis->ignore();
            return;
        }
        entferneTab(_("Pferde"));
        speichereFensterposition(this);
        QWidget::closeEvent(ereignis);
    }
};

}  // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_daten;

    static bool meldeDemoAn()
    {
        ladeStartIni();
        bereiteDatenbankPfadVor();
        return anmelden(sLoginDatum, sHauptkonto, QString(), {});
    }

private Q_SLOTS:
    void init()
    {
        setzeOrdner(m_daten.path(), QStringLiteral(TARNISEL_BIN_DIR));
        setzeSprachabhaengigeNamen();
        setzeTestUhr(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(heute()));
    }

    void cleanup()
    {
        DBase.reset();
        setzeUrlOeffner({});
        bDebug = false;
    }

    void arbeitsfensterBekommtSeinenTab()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QPointer<TArbeitsfenster> arbeitsfenster;
        oeffneFenster(arbeitsfenster, QStringLiteral("Pferde"));
        QVERIFY(arbeitsfenster);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        QCOMPARE(fenster.tabLeiste()->tabText(0), QStringLiteral("Pferde"));
        oeffneFenster(arbeitsfenster, QStringLiteral("Pferde"));
        QCOMPARE(fenster.tabLeiste()->count(), 1);
    }

    // The tab strip finds a window by the caption it was opened with, whatever
    // title the form shows in its frame.
    void tabKlickHoltSeinFensterNachVorne()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QPointer<TArbeitsfenster> pferde, staelle;
        oeffneFenster(pferde, QStringLiteral("Pferde"));
        oeffneFenster(staelle, QStringLiteral("Ställe"));
        staelle->setWindowTitle(QStringLiteral("Ställe - Hof Linde"));
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
        QCOMPARE(fenster.tabLeiste()->currentIndex(), 1);

        QTabBar* tabs = fenster.tabLeiste();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), pferde.data());
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
        // Beside the tabs nothing happens.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() - 2, tabs->height() / 2));
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
    }

    void debugFensterZeigtDieStartZeilen_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("b_debug_win 1") << true;
        QTest::newRow("b_debug_win 0") << false;
    }
    void debugFensterZeigtDieStartZeilen()
    {
        QFETCH(bool, debug);
        bDebug = debug;
        beginneStartProtokoll();
        debugZeile(QStringLiteral(" Start: Datenordner"));
        TMainForm fenster;
        QVERIFY(!frmDebug);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        if (!debug) {
            QVERIFY(!frmDebug);
            QVERIFY(fenster.mdiArea()->subWindowList().isEmpty());
            QVERIFY(nimmStartProtokoll().isEmpty());
            return;
        }
        QVERIFY(frmDebug);
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 1);
        QCOMPARE(fenster.mdiArea()->subWindowList().first()->widget(), frmDebug);
        const QString stempel = QStringLiteral("2026-03-05- 9- 0- 0");
        QCOMPARE(frmDebug->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{stempel + " Start: Datenordner", stempel + " Main: TranslateProperties()",
                              stempel + " Main: Hauptfenster erzeugt", stempel + " Main: FormShow()..."}));
        // Shown again (after being minimised) it opens no second window.
        fenster.hide();
        fenster.show();
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 1);
    }

    // Closing the main window closes its work windows first, so they keep
    // their placement; one that refuses keeps the main window open.
    void schliessenSpeichertDiePlatzierungDerArbeitsfenster()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QPointer<TPlatzFenster> platz;
        oeffneFenster(platz, QStringLiteral("Pferde"));
        fensterRahmen(platz)->setGeometry(20, 30, 320, 240);

        platz->schliessenErlaubt = false;
        QVERIFY(!fenster.close());
        QVERIFY(fenster.isVisible());
        QVERIFY(platz);

        platz->schliessenErlaubt = true;
        QVERIFY(fenster.close());
        QTRY_VERIFY(!platz);
        QCOMPARE(fenster.tabLeiste()->count(), 0);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("frmPlatz"), QStringLiteral("Fenster")),
                 QStringLiteral("30,20,240,320"));
    }

    // After the main window has gone the tab hooks do nothing.
    void hakenNachDemHauptfenster()
    {
        { TMainForm fenster; }
        QPointer<TPlatzFenster> platz;
        oeffneFenster(platz, QStringLiteral("Pferde"));
        QVERIFY(platz && platz->isWindow());
        QVERIFY(platz->close());
        QTRY_VERIFY(!platz);
    }

    void englischesHauptfenster()
    {
        setzeUebersetzung(QStringLiteral("english"), QStringLiteral(TARNISEL_BIN_DIR "/"));
        TranslateProperties(qApp);
        {
            TMainForm fenster;
            QCOMPARE(fenster.findChild<QMenu*>(QStringLiteral("mnuDatei"))->title(), QStringLiteral("&File"));
            QCOMPARE(fenster.findChild<QAction*>(QStringLiteral("mnuBeenden"))->text(), QStringLiteral("Exit"));
            auto* datum = fenster.findChild<QLabel*>(QStringLiteral("lblArbeitsdatum"));
            QCOMPARE(datum->text(), QStringLiteral("Working date: 05.03.2026"));
            QCOMPARE(datum->toolTip(), QStringLiteral("Change working date"));
        }
        setzeUebersetzung(QStringLiteral("deutsch"), QStringLiteral(TARNISEL_BIN_DIR "/"));
        TranslateProperties(qApp);
    }

    void hauptfensterLiestIdBasisUndPuffer()
    {
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("20000000"));
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), QStringLiteral("1"));
        QVERIFY(ini.speichere());
        QVERIFY(meldeDemoAn());
        nIdBasis = 0;
        TMainForm fenster;
        QCOMPARE(nIdBasis, 20000000);
        QVERIFY(bOffsetIni);
        QVERIFY(!personentypenImPuffer().empty());
        nIdBasis = 0;
        bOffsetIni = false;
    }

    void statusleisteZeigtDasArbeitsdatum()
    {
        TMainForm fenster;
        auto* datum = fenster.findChild<QLabel*>(QStringLiteral("lblArbeitsdatum"));
        QVERIFY(datum);
        QCOMPARE(datum->text(), QStringLiteral("Arbeitsdatum: 05.03.2026"));
    }

    void doppelklickAufsDatumWaehltEinNeuesArbeitsdatum()
    {
        TMainForm fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        auto* datum = fenster.findChild<QLabel*>(QStringLiteral("lblArbeitsdatum"));
        QTimer::singleShot(0, [] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            auto* kalender = dialog->findChild<QCalendarWidget*>(QStringLiteral("Calendar1"));
            QVERIFY(kalender);
            kalender->setSelectedDate(QDate(2026, 3, 20));
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
        QTest::mouseDClick(datum, Qt::LeftButton);
        QCOMPARE(tdArbeitsdatum.tag, std::uint16_t(20));
        QCOMPARE(datum->text(), QStringLiteral("Arbeitsdatum: 20.03.2026"));
    }

    void hilfeMenueOeffnetDieStartseite()
    {
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) { geoeffnet << url; return true; });
        TMainForm fenster;
        auto* inhalt = fenster.findChild<QAction*>(QStringLiteral("mnuHilfeInhalt"));
        QVERIFY(inhalt);
        inhalt->trigger();
        QCOMPARE(geoeffnet.size(), 1);
        QVERIFY(geoeffnet.first().toLocalFile().endsWith(QStringLiteral("help/index.html")));
    }
};

TARNISEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
