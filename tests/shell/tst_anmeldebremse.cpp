// The brake on password guessing: how long the login waits after each
// failure, from when, and that a success starts afresh.
#include "TestMain.h"
#include "anmeldeBremseU.h"

#include <QScopeGuard>

class TestAnmeldeBremse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wartezeit_data()
    {
        QTest::addColumn<int>("fehlversuche");
        QTest::addColumn<int>("wartezeitMs");
        QTest::newRow("keiner") << 0 << 0;
        QTest::newRow("erster") << 1 << 1000;
        QTest::newRow("zweiter") << 2 << 2000;
        QTest::newRow("dritter") << 3 << 4000;
        QTest::newRow("fünfter") << 5 << 16000;
        QTest::newRow("sechster: die längste") << 6 << 30000;
        QTest::newRow("zwanzigster") << 20 << 30000;
        QTest::newRow("zehntausendster") << 10000 << 30000;
    }
    void wartezeit()
    {
        QFETCH(int, fehlversuche);
        QFETCH(int, wartezeitMs);
        TAnmeldeBremse bremse;
        for (int i = 0; i < fehlversuche; ++i) bremse.fehlversuch();
        QCOMPARE(bremse.wartezeitMs(), wartezeitMs);
        bremse.erfolg();
        QCOMPARE(bremse.wartezeitMs(), 0);
        bremse.fehlversuch();
        QCOMPARE(bremse.wartezeitMs(), 1000);  // after a success the first wait again
    }

    // The next try may come when the later of two waits is over: the
    // failures' from the last failed try, the database's from when the
    // login measured it (the program's clock, pinned here).
    void freiAb()
    {
        const QDateTime jetzt(QDate(2025, 3, 14), QTime(10, 0));
        setzeTestUhr(jetzt);
        const auto echteUhr = qScopeGuard([] { setzeTestUhr({}); });
        TAnmeldeBremse bremse;
        QVERIFY(!bremse.freiAb().isValid());
        bremse.fehlversuch(jetzt.addSecs(-5));
        QCOMPARE(bremse.freiAb(), jetzt.addSecs(-4));
        bremse.setzeGespeicherteWartezeit(2500);
        QCOMPARE(bremse.freiAb(), jetzt.addMSecs(2500));
        bremse.fehlversuch(jetzt.addSecs(1));  // the second waits 2 seconds
        QCOMPARE(bremse.freiAb(), jetzt.addSecs(3));
        bremse.erfolg();
        QVERIFY(!bremse.freiAb().isValid());
    }
};

TARNISEL_TEST_MAIN(TestAnmeldeBremse)
#include "tst_anmeldebremse.moc"
