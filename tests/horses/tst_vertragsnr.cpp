// Contract numbers: letter, working year and a running number of at least
// three digits, counted as a number and in this computer's block.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uVertragsNr.h"

#include <QTemporaryDir>

class TestVertragsNr : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Stores one horse per given contract number in einst_vertrag, with ids counting up from 101.
    void gespeichert(const QStringList& nummern)
    {
        int id = 100;
        for (const QString& n : nummern)
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, name, einst_vertrag) VALUES (%1, 'x', '%2')")
                                    .arg(++id)
                                    .arg(n));
    }

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // The working date fixes the year in each expected number at 2025.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 1)));
        nIdBasis = 0;
    }
    // nIdBasis is reset here too, because zweiterRechner changes it.
    void cleanup()
    {
        DBase.reset();
        nIdBasis = 0;
    }

    // The next number is the highest running number for that letter and year plus one, padded to
    // three digits. Numbers compare as numbers: after 999 and 1000 the next is 1001, not 1000
    // again. Another year, another letter, lower-case "e" and tails that are not all digits
    // ("12a", empty) are not counted.
    void naechste_data()
    {
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("die erste des Jahres") << QStringList{} << "E-2025-001";
        QTest::newRow("nach 007") << QStringList{"E-2025-007", "E-2025-003"} << "E-2025-008";
        QTest::newRow("nach 999 kommt 1000") << QStringList{"E-2025-999"} << "E-2025-1000";
        QTest::newRow("1000 zählt mehr als 999") << QStringList{"E-2025-999", "E-2025-1000"} << "E-2025-1001";
        QTest::newRow("andere Jahre und Buchstaben zählen nicht")
            << QStringList{"E-2024-050", "B-2025-070", "e-2025-090"} << "E-2025-001";
        QTest::newRow("von Hand Geschriebenes übergangen") << QStringList{"E-2025-12a", "E-2025-", "E-2025-004"}
                                                            << "E-2025-005";
    }
    void naechste()
    {
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, erwartet);
        gespeichert(vorhanden);
        QCOMPARE(holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("einst_vertrag")), erwartet);
    }

    // The second computer counts in its own block, so numbers drawn on
    // both never meet when their changes are exchanged.
    void zweiterRechner()
    {
        gespeichert({QStringLiteral("E-2025-004")});
        // In the second block, 004 from the first block does not count, so counting starts in this
        // block at 100001.
        nIdBasis = nIdBereich;
        QCOMPARE(holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("einst_vertrag")),
                 QStringLiteral("E-2025-100001"));
        gespeichert({QStringLiteral("E-2025-100001")});
        QCOMPARE(holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("einst_vertrag")),
                 QStringLiteral("E-2025-100002"));
        // Back in block 0, the second block's 100001 is not counted, so the next number follows
        // 004.
        nIdBasis = 0;
        QCOMPARE(holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("einst_vertrag")),
                 QStringLiteral("E-2025-005"));
    }

    void blockVoll()
    {
        // With NrBlockVertrag set to '5' and 005 already stored, drawing the next number throws
        // EFehler.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO settings2 (var, wert) VALUES ('NrBlockVertrag', '5')"));
        gespeichert({QStringLiteral("E-2025-005")});
        QVERIFY_THROWS_EXCEPTION(EFehler, holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("einst_vertrag")));
        // Asking for a column other than a contract column fails an assertion.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, holeNaechsteVertragsNr(*DBase, QStringLiteral("E"), QStringLiteral("name")));
    }
};

TARNISEL_TEST_MAIN(TestVertragsNr)
#include "tst_vertragsnr.moc"
