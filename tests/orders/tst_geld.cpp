// Cents, cash rounding and the second currency.
#include "TestMain.h"
#include "geldU.h"
#include "uGlobal.h"

class TestGeld : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kassenRundung_data()
    {
        QTest::addColumn<int>("modus");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<qint64>("gerundet");
        // Mode 1: x.01 and x.99 to x.00.
        QTest::newRow("1: 12,01") << 1 << qint64(1201) << qint64(1200);
        QTest::newRow("1: 12,99") << 1 << qint64(1299) << qint64(1300);
        // Mode 1 moves only cents ending in 01 or 99. So 12,98 stays, and 99,99 carries over to
        // 100,00.
        QTest::newRow("1: 12,98 bleibt") << 1 << qint64(1298) << qint64(1298);
        QTest::newRow("1: -12,99") << 1 << qint64(-1299) << qint64(-1300);
        QTest::newRow("1: -12,01") << 1 << qint64(-1201) << qint64(-1200);
        QTest::newRow("1: 0,01") << 1 << qint64(1) << qint64(0);
        QTest::newRow("1: 99,99") << 1 << qint64(9999) << qint64(10000);
        // -0,01 rounds to 0, and its negation in kassenRundung must also be 0.
        QTest::newRow("1: -0,01") << 1 << qint64(-1) << qint64(0);
        // Mode 2: the last cent digit to 0 or 5.
        QTest::newRow("2: 12,02") << 2 << qint64(1202) << qint64(1200);
        QTest::newRow("2: 12,03") << 2 << qint64(1203) << qint64(1205);
        QTest::newRow("2: 12,07") << 2 << qint64(1207) << qint64(1205);
        QTest::newRow("2: 12,08") << 2 << qint64(1208) << qint64(1210);
        QTest::newRow("2: 12,05 bleibt") << 2 << qint64(1205) << qint64(1205);
        QTest::newRow("2: 12,01") << 2 << qint64(1201) << qint64(1200);
        QTest::newRow("2: 12,04") << 2 << qint64(1204) << qint64(1205);
        QTest::newRow("2: 12,06") << 2 << qint64(1206) << qint64(1205);
        QTest::newRow("2: 12,09") << 2 << qint64(1209) << qint64(1210);
        QTest::newRow("2: 12,99") << 2 << qint64(1299) << qint64(1300);
        QTest::newRow("2: -12,03") << 2 << qint64(-1203) << qint64(-1205);
        QTest::newRow("2: -12,08") << 2 << qint64(-1208) << qint64(-1210);
        // Mode 0 and unknown modes leave the amount alone.
        QTest::newRow("0: 12,01") << 0 << qint64(1201) << qint64(1201);
        QTest::newRow("3: 12,99") << 3 << qint64(1299) << qint64(1299);
        QTest::newRow("-1: 12,03") << -1 << qint64(1203) << qint64(1203);
    }
    void kassenRundung()
    {
        QFETCH(int, modus);
        QFETCH(qint64, betrag);
        QFETCH(qint64, gerundet);
        QCOMPARE(rundeKassenbetrag(betrag, modus), gerundet);
        // A negated amount rounds to the negated result.
        QCOMPARE(rundeKassenbetrag(-betrag, modus), -gerundet);
    }

    // The one-argument overload takes its mode from the global NachkommaRunden. The test leaves it
    // at 0.
    void kassenRundungNachEinstellung()
    {
        NachkommaRunden = 1;
        QCOMPARE(rundeKassenbetrag(TCent(1201)), TCent(1200));
        NachkommaRunden = 0;
        QCOMPARE(rundeKassenbetrag(TCent(1201)), TCent(1201));
    }

    void cent_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<qint64>("cent");
        QTest::newRow("12,34") << 12.34 << qint64(1234);
        // Exact half cents round away from zero: 0.125 gives 13 and -0.125 gives -13.
        QTest::newRow("halber Cent von null weg") << 0.125 << qint64(13);
        QTest::newRow("negativ") << -0.125 << qint64(-13);
        // 0.285 is stored in binary as slightly less than 0.285, yet must still give 29 cents.
        QTest::newRow("binär knapp unter") << 0.285 << qint64(29);
        // Digits beyond the half cent round normally: 1.1781 gives 118.
        QTest::newRow("1,1781") << 1.1781 << qint64(118);
    }
    void cent()
    {
        QFETCH(double, betrag);
        QFETCH(qint64, cent);
        QCOMPARE(inCent(betrag), cent);
        // ausCent is checked as a plain division by 100.
        QCOMPARE(ausCent(cent), double(cent) / 100.0);
    }

    void prozent_data()
    {
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<qint64>("anteil");
        QTest::newRow("2 % von 119,00") << qint64(11900) << 2.0 << qint64(238);
        // Half cents of a share round up. 2 % of 118,75 is 237.5 and gives 238. 2 % of 118,25 is
        // 236.5 and gives 237.
        QTest::newRow("2 % von 118,75 halb aufwärts") << qint64(11875) << 2.0 << qint64(238);
        QTest::newRow("2 % von 118,25 halb aufwärts") << qint64(11825) << 2.0 << qint64(237);
        QTest::newRow("2 % von 112,25 halb aufwärts") << qint64(11225) << 2.0 << qint64(225);
        QTest::newRow("-3 % von 119,00") << qint64(11900) << -3.0 << qint64(-357);
        // 19 % of 99 cents is 18.81, which rounds to 19.
        QTest::newRow("19 % von 0,99") << qint64(99) << 19.0 << qint64(19);
    }
    void prozent()
    {
        QFETCH(qint64, betrag);
        QFETCH(double, prozent);
        QFETCH(qint64, anteil);
        QCOMPARE(prozentVon(betrag, prozent), anteil);
    }

    void zweitwaehrung_data()
    {
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("waehrung");
        QTest::addColumn<qint64>("betrag");
        QTest::addColumn<qint64>("umgerechnet");
        // Currency 0 divides by the factor: 19558 / 1.95583 ≈ 9999.85, giving 10000. Currency 1
        // multiplies: 10000 × 1.95583 = 19558.3, giving 19558.
        QTest::newRow("DM nach Euro") << 1.95583 << 0 << qint64(19558) << qint64(10000);
        QTest::newRow("Euro nach DM") << 1.95583 << 1 << qint64(10000) << qint64(19558);
        QTest::newRow("Faktor 0 wie 1") << 0.0 << 1 << qint64(12345) << qint64(12345);
    }
    void zweitwaehrung()
    {
        QFETCH(double, faktor);
        QFETCH(int, waehrung);
        QFETCH(qint64, betrag);
        QFETCH(qint64, umgerechnet);
        // Eurofaktor1 is global. It is put back to 1 after each row so later rows and tests see
        // the neutral factor.
        Eurofaktor1 = faktor;
        QCOMPARE(inZweitwaehrung(betrag, waehrung), umgerechnet);
        Eurofaktor1 = 1;
    }

    void betragText()
    {
        // Amounts are shown with a dot for thousands and a comma before the cents.
        QCOMPARE(betragZuText(TCent{123456}), QStringLiteral("1.234,56"));
        QCOMPARE(betragZuText(TCent{-320}), QStringLiteral("-3,20"));
        // Basiswaehrung names currency 0, and currency 1 is always "Euro".
        Basiswaehrung = QStringLiteral("DM");
        QCOMPARE(waehrungsText(0), QStringLiteral("DM"));
        QCOMPARE(waehrungsText(1), QStringLiteral("Euro"));
        // Any other value is Euro, as its amounts are converted as Euro.
        QCOMPARE(waehrungsText(2), QStringLiteral("Euro"));
        QCOMPARE(inHauptwaehrung(TCent{1000}, 2), inHauptwaehrung(TCent{1000}, 1));
    }
};

TARNISEL_TEST_MAIN(TestGeld)
#include "tst_geld.moc"
