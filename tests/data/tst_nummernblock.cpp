// Numbers people see, per computer: the block of each number circle, its
// size from settings2 and the next number drawn inside this computer's block.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uNummernBlock.h"

// Each test gets a new database with empty settings2, auftrag and besitzer tables. nIdBasis is
// reset around every test because the index and the starts follow it.
class TestNummernBlock : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        nIdBasis = 0;
        m_db = neueDb(m_dir.filePath(QStringLiteral("n.db3")),
                      QStringLiteral("CREATE TABLE settings2 (id INTEGER, var TEXT, wert TEXT, kuerzel TEXT);"
                                     "CREATE TABLE auftrag (id INTEGER, auftragsnr TEXT, art INTEGER);"
                                     "CREATE TABLE besitzer (id INTEGER, debitornr INTEGER);"));
    }
    void cleanup()
    {
        m_db.reset();
        DBase.reset();
        nIdBasis = 0;
    }

    void indexUndStart()
    {
        // nIdBasis 0 gives index 0, where every start stays as passed.
        QCOMPARE(rechnerIndex(), 0);
        QCOMPARE(nummernStart(TNummernArt::Auftrag, 10000), 10000);  // one computer: the numbers as they were
        // nIdBasis 20000000 gives index 2, and each start moves by index times block size:
        // Rechnung 10000 + 2*100000 = 210000, Debitor 10000 + 2*1000 = 12000, Kreditor 70000 +
        // 2000, Beleg and Vertrag 1 + 200000.
        nIdBasis = 20000000;
        QCOMPARE(rechnerIndex(), 2);
        QCOMPARE(nummernStart(TNummernArt::Rechnung, 10000), 210000);
        QCOMPARE(nummernStart(TNummernArt::Debitor, 10000), 12000);
        QCOMPARE(nummernStart(TNummernArt::Kreditor, 70000), 72000);
        QCOMPARE(nummernStart(TNummernArt::Beleg, 1), 200001);
        QCOMPARE(nummernStart(TNummernArt::Vertrag, 1), 200001);
    }

    void groesseAusSettings2()
    {
        // Without settings, Auftrag blocks hold 100000 numbers and Debitor blocks 1000.
        QCOMPARE(nummernBlockGroesse(*m_db, TNummernArt::Auftrag), 100000);
        QCOMPARE(nummernBlockGroesse(*m_db, TNummernArt::Debitor), 1000);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO settings2 (id, var, wert) VALUES (1, 'NrBlockDebitor', '500')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO settings2 (id, var, wert) VALUES (2, 'NrBlockAuftrag', 'x')"));
        QCOMPARE(nummernBlockGroesse(*m_db, TNummernArt::Debitor), 500);
        // A wert that is no number falls back to the default.
        QCOMPARE(nummernBlockGroesse(*m_db, TNummernArt::Auftrag), 100000);  // no number: the default
        // The overloads without a database read the global DBase, so the database is lent to it;
        // with index 1 the Debitor start is 10000 + 500 = 10500.
        DBase = std::move(m_db);
        nIdBasis = 10000000;
        QCOMPARE(nummernStart(TNummernArt::Debitor, 10000), 10500);
        QCOMPARE(nummernBlockGroesse(TNummernArt::Kreditor), 1000);
        m_db = std::move(DBase);
        QCOMPARE(nummernBlockGroesse(TNummernArt::Debitor), 1000);  // no database open
    }

    void naechsteNummer()
    {
        // Index 1: the Auftrag block begins at 10000 + 100000 = 110000, the first number of an
        // empty table.
        nIdBasis = 10000000;
        QCOMPARE(naechsteNummerImBlock(*m_db, QStringLiteral("auftrag"), {QStringLiteral("auftragsnr")},
                                       TNummernArt::Auftrag, 10000),
                 110000);
        // Numbers of other computers' blocks, texts that are no whole number and
        // rows the condition leaves out do not count.
        m_db->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO auftrag VALUES (1, '10005', 1), (2, '210007', 1), (3, '110004', 1), (4, '110009x', 1),"
            "(5, '110050', 2), (6, '', 1), (7, NULL, 1), (8, 110006.5, 1);"));
        // With art=1, only 110004 lies in the block as a whole number, so 110005 is next.
        QCOMPARE(naechsteNummerImBlock(*m_db, QStringLiteral("auftrag"), {QStringLiteral("auftragsnr")},
                                       TNummernArt::Auftrag, 10000, QStringLiteral("art=?3"), {1}),
                 110005);
        // Without the condition, the art 2 row 110050 counts too, giving 110051.
        QCOMPARE(naechsteNummerImBlock(*m_db, QStringLiteral("auftrag"), {QStringLiteral("auftragsnr")},
                                       TNummernArt::Auftrag, 10000),
                 110051);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer VALUES (1, 10998), (2, 11001)"));
        // Index 0: the Debitor block runs from 10000 to 10999, so 10998 leads to 10999.
        nIdBasis = 0;
        QCOMPARE(naechsteNummerImBlock(*m_db, QStringLiteral("besitzer"), {QStringLiteral("debitornr")},
                                       TNummernArt::Debitor, 10000),
                 10999);  // 11001 is the next computer's
    }

    void vollerBlock()
    {
        // 10999 is the last number of the 1000-wide block, so none is left and EFehler is thrown.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer VALUES (1, 10999)"));
        QVERIFY_THROWS_EXCEPTION(EFehler, naechsteNummerImBlock(*m_db, QStringLiteral("besitzer"),
                                                                {QStringLiteral("debitornr")}, TNummernArt::Debitor,
                                                                10000));
        // With size 2000, the block runs to 11999 and 11000 follows.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO settings2 (id, var, wert) VALUES (1, 'NrBlockDebitor', '2000')"));
        QCOMPARE(naechsteNummerImBlock(*m_db, QStringLiteral("besitzer"), {QStringLiteral("debitornr")},
                                       TNummernArt::Debitor, 10000),
                 11000);
    }

    void namenNurAusDerDatenbank()
    {
        // Table or column names that the database does not have raise EAssertionFailed.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 naechsteNummerImBlock(*m_db, QStringLiteral("auftrag; DROP TABLE auftrag"),
                                                       {QStringLiteral("auftragsnr")}, TNummernArt::Auftrag, 1));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, naechsteNummerImBlock(*m_db, QStringLiteral("auftrag"),
                                                                         {QStringLiteral("gibtsnicht")},
                                                                         TNummernArt::Auftrag, 1));
    }
};

TARNISEL_TEST_MAIN(TestNummernBlock)
#include "tst_nummernblock.moc"
