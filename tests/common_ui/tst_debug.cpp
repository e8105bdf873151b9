/*
 * Checks the debug log: a switch read from the ini file, lines stamped with the clock's time, and
 * the window that shows them. While no window is open, lines are held in a start log. Opening the
 * window moves them into its text box and empties that log, and later lines go straight to the
 * window. init fixes the clock and starts a fresh start log; cleanup switches logging off and
 * frees the clock.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "uDebugProtokoll.h"
#include "uGlobal.h"
#include "uI.h"
#include "uUhr.h"
#include "ufrmDebug.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>

class TestDebug : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        beginneStartProtokoll();
    }
    void cleanup()
    {
        bDebug = false;
        setzeTestUhr({});
    }

    void schalterAusDerIni_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<bool>("ein");
        // The switch is b_debug_win in section Allgemein. Letter case of section and key does not
        // matter, and a missing key means off.
        QTest::newRow("on") << QByteArray("[Allgemein]\r\nb_debug_win=1\r\n") << true;
        QTest::newRow("off") << QByteArray("[Allgemein]\r\nb_debug_win=0\r\n") << false;
        QTest::newRow("missing") << QByteArray("[Allgemein]\r\nlogin=1\r\n") << false;
        QTest::newRow("other case") << QByteArray("[ALLGEMEIN]\r\nB_Debug_Win=1\r\n") << true;
    }
    void schalterAusDerIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(bool, ein);
        QTemporaryDir dir;
        schreibeDatei(dir.filePath(QStringLiteral("tarnisel.ini")), ini);
        setzeDebugSchalter(dir.filePath(QStringLiteral("tarnisel.ini")));
        QCOMPARE(bDebug, ein);
    }

    void ausgeschaltetNichts()
    {
        // With logging off, lines are neither held nor shown, and no window opens.
        bDebug = false;
        debugZeile(QStringLiteral(" Main: FormCreate()"));
        QMdiArea bereich;
        mdiHauptbereich = &bereich;
        QVERIFY(!oeffneDebugFenster());
        QVERIFY(bereich.subWindowList().isEmpty());
        QVERIFY(nimmStartProtokoll().isEmpty());
    }

    void startZeilenImFenster()
    {
        bDebug = true;
        debugZeile(QStringLiteral(" Main: FormCreate()"));
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(10, 17, 33)));
        debugZeile(QStringLiteral(" Main: FormShow()..."));

        QMdiArea bereich;
        bereich.show();
        mdiHauptbereich = &bereich;
        TfrmDebug* fenster = oeffneDebugFenster();
        QVERIFY(fenster);
        QCOMPARE(frmDebug, fenster);
        QCOMPARE(bereich.subWindowList().size(), 1);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("debug (switch on/off in tarnisel.ini)"));
        auto* memo = fenster->findChild<QPlainTextEdit*>("Memo1");
        // Each line is the plain zeitstempel followed directly by the text, so any space comes
        // from the text itself, as the later line beginning with an arrow shows.
        QCOMPARE(memo->toPlainText(),
                 QStringLiteral("2024-03-05- 9- 7- 3 Main: FormCreate()\n2024-03-05-10-17-33 Main: FormShow()..."));
        QVERIFY(nimmStartProtokoll().isEmpty());

        debugZeile(QStringLiteral("->fillaTerminListe"));
        QVERIFY(memo->toPlainText().endsWith(QStringLiteral("\n2024-03-05-10-17-33->fillaTerminListe")));

        bereich.subWindowList().first()->close();
        // The guard clears only after the event loop has run, hence QTRY_VERIFY. After that, lines
        // are no longer kept for a later window.
        QTRY_VERIFY(!frmDebug);
        debugZeile(QStringLiteral("->fillaTerminListeR"));
        QVERIFY(nimmStartProtokoll().isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestDebug)
#include "tst_debug.moc"
