// The shoeing periods (stored values <-> dates of the working year) and the
// categories (kinds from the fixed list, new and changed rows).
#include "EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "einstellungenZeitKatU.h"

class TestEinstellungenZeitKat : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { bereiteEinstellungenVor(m_ordner); }
    void cleanup() { DBase.reset(); }

    // Period values are day offsets within the working year, counted from 1 January: 59 is 29
    // February, because 2024 is a leap year. A negative value -n is day n of the year before: -10
    // is 11.01.2023, and -364 is 31.12.2023.
    void wertUndDatum_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<QString>("datum");
        QTest::newRow("1. Januar") << 0 << "01.01.2024";
        QTest::newRow("31. Januar") << 30 << "31.01.2024";
        QTest::newRow("Schalttag") << 59 << "29.02.2024";
        QTest::newRow("Silvester") << 365 << "31.12.2024";
        QTest::newRow("Vorjahr") << -10 << "11.01.2023";
        QTest::newRow("Vorjahr Ende") << -364 << "31.12.2023";
    }
    void wertUndDatum()
    {
        QFETCH(int, wert);
        QFETCH(QString, datum);
        // Each row is checked both ways: value to date text, and date text back to value.
        QCOMPARE(datumZuText(zeitraumDatum(wert, 2024)), datum);
        QCOMPARE(zeitraumWert(datum, 2024), wert);
    }

    void ungueltigeDatenAbgelehnt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("kein Datum") << "Frühjahr";
        // Dates outside the range the rows above accept throw, as does text that is no date.
        QTest::newRow("zu spät") << "01.01.2025";
        QTest::newRow("zu früh") << "01.01.2023";
    }
    void ungueltigeDatenAbgelehnt()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(EFehler, zeitraumWert(text, 2024));
    }

    void zeitraumNeuUndGeaendert()
    {
        // Id 0 creates a new row; the start date lies in the year before.
        const int id = speichereZeitraum(*DBase, 0, QStringLiteral("11.01.2023"), QStringLiteral("31.03.2024"),
                                         QStringLiteral("Winter"), 2024);
        QVERIFY(id > 0);
        // Saving with the returned id changes that row, so only one period remains.
        speichereZeitraum(*DBase, id, QStringLiteral("01.04.2024"), QStringLiteral("30.09.2024"), QStringLiteral("Sommer"),
                          2024);
        const auto liste = ladeZeitraeume(*DBase);
        QCOMPARE(int(liste.size()), 1);
        // 01.04.2024 is 31+29+31 = 91 days after 1 January, and 30.09.2024 is day 273.
        QCOMPARE(liste[0].von, 91);
        QCOMPARE(liste[0].bis, 273);
        QCOMPARE(liste[0].text, QStringLiteral("Sommer"));
        // A start after the end throws, and no row is added.
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereZeitraum(*DBase, 0, QStringLiteral("30.09.2024"),
                                                            QStringLiteral("01.04.2024"), QString(), 2024));
        QCOMPARE(int(ladeZeitraeume(*DBase).size()), 1);
    }

    void kategorieNeuMitWeissUndGeaendert()
    {
        const int id = speichereKategorie(*DBase, {0, QStringLiteral("Kalender"), QStringLiteral("Notdienst"), kKategorieWeiss});
        // The white constant is stored as the decimal text 16777215.
        QCOMPARE(wert(QStringLiteral("SELECT farbe FROM zkategorie WHERE nid = ?1"), {id}), QStringLiteral("16777215"));
        speichereKategorie(*DBase, {id, QStringLiteral("Artikel"), QStringLiteral("Eisen"), 255});
        const auto artikel = ladeKategorien(*DBase, QStringLiteral("Artikel"));
        QCOMPARE(int(artikel.size()), 1);
        QCOMPARE(artikel[0].name, QStringLiteral("Eisen"));
        QCOMPARE(kategorieFarbe(*DBase, id), 255);
        // Id 0 has no category, so its colour is 0.
        QCOMPARE(kategorieFarbe(*DBase, 0), 0);
        // After the change to "Artikel", the row is no longer listed under "Kalender".
        for (const TKategorie& k : ladeKategorien(*DBase, QStringLiteral("Kalender"))) QVERIFY(k.id != id);
    }

    void kategorieNurMitBekannterTabelleUndName()
    {
        const QString vorher = wert(QStringLiteral("SELECT COUNT(*) FROM zkategorie"));
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereKategorie(*DBase, {0, QStringLiteral("besitzer"), QStringLiteral("x"), 0}));
        QVERIFY_THROWS_EXCEPTION(EFehler, speichereKategorie(*DBase, {0, QStringLiteral("Artikel"), QStringLiteral("  "), 0}));
        // Both refused saves leave the row count unchanged.
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM zkategorie")), vorher);
    }
};

TARNISEL_TEST_MAIN(TestEinstellungenZeitKat)
#include "tst_einstellungenzeitkat.moc"
