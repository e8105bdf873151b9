/*
 * Checks the company's numbering and counting queries against a small database built for each data
 * row. Each row's SQL is appended to three bare tables (besitzer, lieferant, zzahlungsart), and
 * the result goes into the global DBase, which the function under test reads through *DBase. Start
 * values for debtor and creditor numbers come from the globals StartDebitor and StartKreditor, set
 * just before each call. cleanup drops DBase after every row, so no row sees another's data.
 */
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "uAllgemeinDB.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uSchema.h"

#include <QTemporaryDir>

class TestAllgemeinDb : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Builds firma.db3 in the test's folder from the three tables followed by zeilen, which may be
    // empty or may add indexes and INSERTs, and puts it in DBase.
    void firma(const QString& zeilen)
    {
        DBase = neueDb(m_ordner.filePath("firma.db3"),
                       "CREATE TABLE besitzer (id INTEGER, debitornr INTEGER, papierkorb INTEGER);"
                       "CREATE TABLE lieferant (id INTEGER, kreditornr INTEGER);"
                       "CREATE TABLE zzahlungsart (nid INTEGER, text TEXT);"
                           + zeilen);
    }

private Q_SLOTS:
    void cleanup()
    {
        DBase.reset();
    }

    void naechsteDebitorNr_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        // An empty table gives the start value, but a start of zero or below gives 1, as the next
        // two rows show.
        QTest::newRow("leer") << "" << 100 << 100;
        QTest::newRow("leer Start 0") << "" << 0 << 1;
        QTest::newRow("leer Start negativ") << "" << -5 << 1;
        QTest::newRow("hoechste 0") << "INSERT INTO besitzer VALUES (0,0,0),(1,0,0);" << 100 << 100;
        QTest::newRow("hoechste 0 Start 0") << "INSERT INTO besitzer VALUES (1,0,0);" << 0 << 1;
        // The highest number plus one wins over the start: 10004 + 1 = 10005, and the row with 7
        // plays no part.
        QTest::newRow("hoechste plus eins") << "INSERT INTO besitzer VALUES (1,10004,0),(2,7,0);" << 100 << 10005;
        // A negative highest number gives 1, not the start of 100.
        QTest::newRow("negativ") << "INSERT INTO besitzer VALUES (1,-9,0);" << 100 << 1;
    }
    void naechsteDebitorNr()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        firma(zeilen);
        StartDebitor = start;
        QCOMPARE(::naechsteDebitorNr(*DBase), erwartet);
    }

    void naechsteKreditorNr_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("leer") << "" << 70000 << 70000;
        // Unlike the debtor rows, a highest creditor number of 0 expects 1 rather than the start
        // of 70000.
        QTest::newRow("hoechste 0") << "INSERT INTO lieferant VALUES (1,0);" << 70000 << 1;
        QTest::newRow("hoechste plus eins") << "INSERT INTO lieferant VALUES (1,70003),(2,5);" << 70000 << 70004;
    }
    void naechsteKreditorNr()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, start);
        QFETCH(int, erwartet);
        firma(zeilen);
        StartKreditor = start;
        QCOMPARE(::naechsteKreditorNr(*DBase), erwartet);
    }

    // The count is every customer less those in the index of the ones left
    // out; it counts what the plain condition on the rows counts, whatever
    // the recycle bin's mark and the id hold.
    void anzahlKunden_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("Platzhalter und Papierkorb") << "INSERT INTO besitzer VALUES (0,0,0),(1,1,0),(2,2,1),(3,3,0);" << 2;
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("nur Platzhalter") << "INSERT INTO besitzer VALUES (0,0,0);" << 0;
        QTest::newRow("ohne Papierkorb-Wert") << "INSERT INTO besitzer VALUES (1,1,NULL),(2,2,0);" << 1;
        // Only the text '0' and 0.0 count, since the column's INTEGER affinity stores both as 0;
        // 'x', -1 and '' stay out.
        QTest::newRow("Papierkorb als Text und Komma")
            << "INSERT INTO besitzer VALUES (1,1,'0'),(2,2,0.0),(4,4,'x'),(5,5,-1),(6,6,'');" << 2;
        QTest::newRow("Id als Text") << "INSERT INTO besitzer VALUES ('0',0,0),(' 7',7,0),(NULL,8,0),('x',9,0);" << 2;
        // Duplicate ids each count, so the two (3,3,0) rows give 2, while a NULL id, an id of 0.0
        // and the binned rows stay out.
        QTest::newRow("Platzhalter im Papierkorb, doppelte Ids")
            << "INSERT INTO besitzer VALUES (0,0,1),(NULL,1,NULL),(3,3,0),(3,3,0),(3,3,1),(0.0,4,0);" << 2;
        // Ids run from 1 to 3000. The 30 multiples of 97 go to the bin and the 33 multiples of 89
        // get a NULL mark. No id up to 3000 is a multiple of both (97 × 89 = 8633), so 3000 − 30 −
        // 33 = 2937 count.
        QTest::newRow("viele, einige im Papierkorb")
            << "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
               "INSERT INTO besitzer SELECT i, i, CASE WHEN i % 97 = 0 THEN 1 WHEN i % 89 = 0 THEN NULL ELSE 0 END "
               "FROM n;"
            << 3000 - 30 - 33;
    }
    void anzahlKunden()
    {
        QFETCH(QString, zeilen);
        QFETCH(int, erwartet);
        firma(QStringLiteral("CREATE INDEX idx_besitzer_id ON besitzer(id);"
                             "CREATE INDEX idx_besitzer_nicht_gezaehlt ON besitzer(id, papierkorb) WHERE ") +
              sqlNichtGezaehlterKunde() + QStringLiteral(";") + zeilen);
        const auto alt =
            DBase->oeffneAbfrage(QStringLiteral("SELECT count(*) AS anz FROM Besitzer WHERE (id <> 0) AND (papierkorb = 0)"));
        QCOMPARE(alt->feldAlsInt("anz"), erwartet);
        QCOMPARE(::anzahlKunden(*DBase), erwartet);
        // The count must be answered from the partial index alone, so a condition from
        // sqlNichtGezaehlterKunde that no longer matches the index's WHERE fails here.
        auto plan = DBase->oeffneAbfrage(QStringLiteral("EXPLAIN QUERY PLAN SELECT count(*) FROM Besitzer WHERE ") +
                                         sqlNichtGezaehlterKunde());
        QCOMPARE(plan->feldAlsText("detail"),
                 QStringLiteral("SCAN Besitzer USING COVERING INDEX idx_besitzer_nicht_gezaehlt"));
    }

    void holeLastschriftId_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("vorhanden") << "INSERT INTO zzahlungsart VALUES (1,'bar'),(4,'Lastschrift');" << "4";
        QTest::newRow("fehlt") << "INSERT INTO zzahlungsart VALUES (1,'bar');" << "n/a";
        // With double-quoted strings a column named like the text would match.
        QTest::newRow("Spalte heisst nicht Lastschrift") << "" << "n/a";
    }
    void holeLastschriftId()
    {
        QFETCH(QString, zeilen);
        QFETCH(QString, erwartet);
        firma(zeilen);
        QCOMPARE(::holeLastschriftId(*DBase), erwartet);
    }
};

TARNISEL_TEST_MAIN(TestAllgemeinDb)
#include "tst_allgemeindb.moc"
