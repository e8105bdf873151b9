// The write idiom, the logged update, record ids and the
// journal lines they write; transactions and the scoped guards.
#include "DBTestHilfe.h"
#include "TestAnweisungen.h"
#include "TestMain.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uIni.h"

#include <sqlite3.h>

// Each test gets a fresh small database from kleineDb in a temporary directory. The globals
// sRechnerID, nIdBasis and bOffsetIni are reset around every test, because id drawing, the journal
// header and the ini counter all read them.
class TestDBIds : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // m_db is rebuilt in each init. basisUndIdMax hands it to the global DBase and takes it back.
    std::unique_ptr<TDBase> m_db;

    QString journal() const { return m_db->journalDatei(); }
    QStringList zeilen() const { return journalZeilen(journal()); }

    // neuerKunde fills the globals sFelder and sWerte, which fuegeEin reads. Field names are
    // separated by "%s", and the values are SQL literals in the same order. geburt goes through
    // floatZuSqlPunkt so a fraction is written with a dot. The method returns the id that fuegeEin
    // assigned.
    int neuerKunde(const QString& name, const QString& ort, const QString& notiz = {}, double geburt = 0)
    {
        sFelder = QStringLiteral("name%s ort%s notiz%s geburt");
        sWerte = sqlText(name) + QStringLiteral(", ") + sqlText(ort) + QStringLiteral(", ") + sqlText(notiz) +
                 QStringLiteral(", ") + floatZuSqlPunkt(geburt);
        return m_db->fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The journal header checked in journalDateiUndKopf is built from this computer id
        // together with nIdBasis.
        sRechnerID = QStringLiteral("ABCD1234");
        nIdBasis = 0;
        bOffsetIni = false;
        // The journal and tbloffset.ini are removed so no counter or journal line from an earlier
        // test carries over.
        QFile::remove(m_dir.filePath(QStringLiteral("firma.sql")));
        QFile::remove(m_dir.filePath(QStringLiteral("tbloffset.ini")));
        m_db = kleineDb(m_dir.filePath(QStringLiteral("firma.db3")));
    }
    void cleanup()
    {
        m_db.reset();
        // If a test stops between the two moves in basisUndIdMax, DBase still holds the
        // connection, so both pointers are reset.
        DBase.reset();
        nIdBasis = 0;
        bOffsetIni = false;
    }

    void journalDateiUndKopf()
    {
        // The journal file sits beside the database and takes its name with the ending .sql.
        QCOMPARE(m_db->journalDatei(), QStringLiteral("undef."));
        nIdBasis = 20000000;
        m_db->setzeJournal(true);
        QCOMPARE(m_db->journalDatei(), m_dir.filePath(QStringLiteral("firma.sql")));
        QByteArray roh;
        // The first line of a new journal is the header, with computer id and id base joined by
        // "_" and Nr=1. It is written with a CRLF line end.
        QCOMPARE(journalZeilen(journal(), &roh), QStringList{QStringLiteral("Rechner-ID=ABCD1234_20000000;Nr=1")});
        QCOMPARE(roh, QByteArray("Rechner-ID=ABCD1234_20000000;Nr=1\r\n"));
        // Switching on again does not create it anew.
        m_db->setzeJournal(false);
        m_db->setzeJournal(true);
        QCOMPARE(journalZeilen(journal()).size(), 1);
    }

    void basisUndIdMax()
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE _tblOffsets SET idMax=41 WHERE tbl='kunde'"));
        nIdBasis = 20000000;
        // The id is nIdBasis plus the stored counter plus one. idMax 41 gives 20000000 + 42 =
        // 20000042, and the counter is left at 42.
        QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 20000042);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='kunde'"));
        QCOMPARE(t->feldAlsInt(u"idMax"), 42);
        // mixed case finds the row in lower case
        QCOMPARE(m_db->naechsteId(QStringLiteral("KUNDE")), 20000043);
        // A counter that was never used holds 0, so its first id is the base plus one.
        QCOMPARE(m_db->naechsteId(QStringLiteral("artikel")), 20000001);  // row 'Artikel'
        // The free functions naechsteIdTabelle, erhoeheIdMax and naechsteId work on the global
        // DBase. The connection is moved there and must be moved back before the test ends.
        DBase = std::move(m_db);
        QCOMPARE(naechsteIdTabelle(QStringLiteral("kunde")), 20000044);
        erhoeheIdMax(QStringLiteral("kunde"));
        QCOMPARE(naechsteId(QStringLiteral("kunde")), 20000045);
        m_db = std::move(DBase);
    }

    // Each id drawn is the highest counter of its table plus one, read
    // plainly before the draw; that counter moves by one, those of other
    // tables stay, and a rolled-back transaction takes the draw back.
    void zaehlerWieIhreLesung_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::newRow("eine Zeile") << QStringLiteral("('kunde', 41)");
        QTest::newRow("grosse Buchstaben") << QStringLiteral("('KUNDE', 7)");
        QTest::newRow("zwei Zeilen, die hoehere zaehlt") << QStringLiteral("('kunde', 5), ('Kunde', 41)");
        QTest::newRow("zwei gleich hohe") << QStringLiteral("('kunde', 41), ('kunde', 41)");
        QTest::newRow("andere Tabellen daneben") << QStringLiteral("('kunden', 900), ('kunde', 3), ('kund', 800)");
        // Starting five below nIdBereich leaves room for the three draws and the rolled-back one
        // below the range limit.
        QTest::newRow("nahe am Ende des Bereichs") << QStringLiteral("('kunde', %1)").arg(nIdBereich - 5);
    }
    void zaehlerWieIhreLesung()
    {
        QFETCH(QString, zeilen);
        // The script replaces every counter row, so each data row starts from exactly the rows it
        // lists.
        m_db->fuehreSkriptAus(QStringLiteral("DELETE FROM _tblOffsets; INSERT INTO _tblOffsets (tbl, idMax) VALUES %1;")
                                  .arg(zeilen));
        nIdBasis = 20000000;
        const QString hoechster = QStringLiteral("SELECT MAX(idMax) FROM _tblOffsets WHERE LOWER(tbl)='kunde'");
        // TOTAL gives 0.0 rather than NULL when no other rows exist, so andereVorher is defined
        // for every data row.
        const QString andere = QStringLiteral("SELECT TOTAL(idMax) FROM _tblOffsets WHERE LOWER(tbl)<>'kunde'");
        const qint64 andereVorher = zahl(*m_db, andere);
        for (int i = 0; i < 3; ++i) {
            const qint64 vorher = zahl(*m_db, hoechster);
            const qint64 id = m_db->naechsteId(QStringLiteral("kunde"));
            QCOMPARE(id, nIdBasis + vorher + 1);
            QCOMPARE(zahl(*m_db, hoechster), vorher + 1);
            QCOMPARE(zahl(*m_db, andere), andereVorher);
        }
        const qint64 stand = zahl(*m_db, hoechster);
        {
            // The transaction is left without bestaetige, so the draw inside it must be undone
            // together with it.
            TTransaktion transaktion(*m_db);
            QCOMPARE(qint64(m_db->naechsteId(QStringLiteral("kunde"))), nIdBasis + stand + 1);
        }
        QCOMPARE(zahl(*m_db, hoechster), stand);
    }

    // The value a connection drew last is used again only while the counter
    // still holds it: whatever moved the counter in between, the next id
    // follows the counter as it now stands.
    void naechsterZugFolgtDemZaehler_data()
    {
        QTest::addColumn<QString>("dazwischen");
        QTest::addColumn<qint64>("erwartet");  // the counter before the last draw
        QTest::newRow("nichts") << QString() << qint64(43);
        // A second connection on the same file draws 44 from the shared counter, so this
        // connection must not reuse the 43 it drew last.
        QTest::newRow("andere Verbindung zieht") << QStringLiteral("andere") << qint64(44);
        QTest::newRow("zurückgerollter Zug") << QStringLiteral("zurueck") << qint64(43);
        QTest::newRow("Zähler gesetzt") << QStringLiteral("UPDATE _tblOffsets SET idMax=500 WHERE tbl='kunde'")
                                        << qint64(500);
        // The counter's row gone and its row id taken by another table's
        // counter at the same value: that one stays as it is.
        QTest::newRow("Zeile einer anderen Tabelle")
            << QStringLiteral("DELETE FROM _tblOffsets WHERE tbl='kunde'; UPDATE _tblOffsets SET rowid=%1, idMax=43 "
                              "WHERE LOWER(tbl)='artikel'; INSERT INTO _tblOffsets (tbl, idMax) VALUES ('kunde', 7)")
            << qint64(7);
        QTest::newRow("höhere Zeile der Tabelle") << QStringLiteral("INSERT INTO _tblOffsets (tbl, idMax) VALUES ('Kunde', 500)")
                                               << qint64(500);
    }
    void naechsterZugFolgtDemZaehler()
    {
        QFETCH(QString, dazwischen);
        QFETCH(qint64, erwartet);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE _tblOffsets SET idMax=41 WHERE tbl='kunde'"));
        // The first draws of a connection read the counter; later ones
        // know it.
        QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 42);
        QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 43);
        // The counter row's rowid feeds the "%1" of the "Zeile einer anderen Tabelle" script. That
        // script gives the artikel row this rowid and the value 43, the one this connection drew
        // last, and re-creates kunde at 7.
        const qint64 zeile = zahl(*m_db, QStringLiteral("SELECT rowid FROM _tblOffsets WHERE tbl='kunde'"));
        const qint64 artikelVorher = zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE LOWER(tbl)='artikel'"));
        if (dazwischen == QLatin1String("andere")) {
            // A second TDBase opened on the same database file.
            TDBase andere(m_db->datei());
            QCOMPARE(andere.naechsteId(QStringLiteral("kunde")), 44);
        } else if (dazwischen == QLatin1String("zurueck")) {
            TTransaktion transaktion(*m_db);
            QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 44);
        } else if (!dazwischen.isEmpty()) {
            m_db->fuehreSkriptAus(dazwischen.contains(QLatin1String("%1")) ? dazwischen.arg(zeile) : dazwischen);
        }
        {
            // TAnweisungsKosten records the statements run on the handle. With nothing in between,
            // the draw must be a single UPDATE of _tblOffsets, without a read first.
            TAnweisungsKosten kosten(m_db->handle());
            QCOMPARE(qint64(m_db->naechsteId(QStringLiteral("kunde"))), erwartet + 1);
            // Nothing moved the counter: the draw is its UPDATE alone.
            if (dazwischen.isEmpty()) {
                QCOMPARE(kosten.anweisungen().size(), 1);
                QVERIFY(kosten.anweisungen().constFirst().startsWith(QLatin1String("UPDATE _tblOffsets")));
            }
        }
        // Whatever ran in between, the highest kunde counter now sits one above the expected
        // value. The artikel counter is only changed where the script itself set it to 43.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT MAX(idMax) FROM _tblOffsets WHERE LOWER(tbl)='kunde'")), erwartet + 1);
        if (dazwischen.contains(QLatin1String("artikel")))
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE LOWER(tbl)='artikel'")), 43);
        else
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE LOWER(tbl)='artikel'")), artikelVorher);
    }

    void iniZaehler()
    {
        bOffsetIni = true;
        nIdBasis = 30000000;
        // With bOffsetIni set, the counter lives in tbloffset.ini under section idMax, keyed by
        // the table name in lower case, so "Kunde" and "kunde" share one counter.
        QCOMPARE(m_db->naechsteId(QStringLiteral("Kunde")), 30000001);
        {
            TIniDatei ini(m_dir.filePath(QStringLiteral("tbloffset.ini")));
            QCOMPARE(ini.liesInt(QStringLiteral("idMax"), QStringLiteral("kunde"), -1), 1);
        }
        QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 30000002);
        // The table's counter is untouched.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='kunde'"));
        // The ini counter is kept apart from the database, so the table's _tblOffsets row still
        // holds 0.
        QCOMPARE(t->feldAlsInt(u"idMax"), 0);
    }

    void iniZaehlerOhneSchluesselAusHoechsterId()
    {
        // Fixed: a lost tbloffset.ini (a new installation) must not give this
        // computer's earlier ids a second time.
        bOffsetIni = true;
        nIdBasis = 30000000;
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (30000005, 'hier')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (40000009, 'anderer Rechner')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (nid, text) VALUES (30000003, 'hier')"));
        // Without an ini key, the counter starts from the highest id inside this computer's range.
        // 30000005 is in the range and 40000009 is not, so the next id is 30000006.
        QCOMPARE(m_db->naechsteId(QStringLiteral("Kunde")), 30000006);
        // For artikel the highest value is taken from nid, the key column, giving 30000004.
        QCOMPARE(m_db->naechsteId(QStringLiteral("artikel")), 30000004);  // keyed by nid
        TIniDatei ini(m_dir.filePath(QStringLiteral("tbloffset.ini")));
        // The ini stores the id minus the base, here 6, not the whole id.
        QCOMPARE(ini.liesInt(QStringLiteral("idMax"), QStringLiteral("kunde"), -1), 6);
        // once the key exists it counts on by itself
        QCOMPARE(m_db->naechsteId(QStringLiteral("kunde")), 30000007);
    }

    // A damaged counter in tbloffset.ini never gives a new record the id of a
    // row that is there: a value that is no counter of this computer's range
    // counts from the highest id of the range, and a counter below it goes on
    // above it. A sound counter above it is kept.
    void iniZaehlerBeschaedigt_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("kein Zahlwert") << "abc" << 10000006;
        QTest::newRow("leer") << "" << 10000006;
        QTest::newRow("nur Blanks") << "   " << 10000006;
        QTest::newRow("negativ") << "-3" << 10000006;
        QTest::newRow("ganze Id statt Zähler") << "10000002" << 10000006;
        QTest::newRow("unter der höchsten Id") << "2" << 10000006;
        QTest::newRow("Zahl mit Rest") << "2x" << 10000006;
        QTest::newRow("über der höchsten Id") << "9" << 10000010;
    }
    void iniZaehlerBeschaedigt()
    {
        QFETCH(QString, wert);
        QFETCH(int, erwartet);
        bOffsetIni = true;
        nIdBasis = 10000000;
        // Among ids in this computer's range the highest is 10000005. 20000007 lies outside the
        // range and is ignored.
        m_db->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO kunde (id, name) VALUES (10000001, 'a'), (10000002, 'b'), (10000005, 'c'), "
            "(20000007, 'anderer Rechner');"));
        {
            TIniDatei ini(m_dir.filePath(QStringLiteral("tbloffset.ini")));
            ini.schreibeText(QStringLiteral("idMax"), QStringLiteral("kunde"), wert);
            QVERIFY(ini.speichere());
        }
        const int id = neuerKunde(QStringLiteral("neu"), QStringLiteral("Köln"));
        // Every value that is rejected, or that lies below 5, leads to 10000006. A valid 9 lies
        // above 5 and gives 10000010.
        QCOMPARE(id, erwartet);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM kunde WHERE id = %1").arg(id)), qint64(1));
        TIniDatei ini(m_dir.filePath(QStringLiteral("tbloffset.ini")));
        // The ini then holds the new id minus the base, so the next draw continues from the id
        // just used.
        QCOMPARE(ini.liesInt(QStringLiteral("idMax"), QStringLiteral("kunde"), -1), erwartet - 10000000);
    }

    void einfuegenOhneZeile()
    {
        // Fixed: an INSERT that adds no row must not number the row of an
        // earlier insert, nor journal anything.
        m_db->setzeJournal(true);
        neuerKunde(QStringLiteral("erster"), QStringLiteral("Köln"));
        const QStringList vorher = zeilen();
        // WHERE 0 selects nothing, so the INSERT adds no row.
        const int id = m_db->fuegeEinSql(QStringLiteral("INSERT INTO kunde (name) SELECT name FROM kunde WHERE 0;"),
                                         QStringLiteral("kunde"), QStringLiteral("id"));
        // With no row added, fuegeEinSql returns 0, writes no journal line, leaves the counter at
        // 1 from the first insert and ends outside any transaction.
        QCOMPARE(id, 0);
        QCOMPARE(zeilen(), vorher);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id, (SELECT idMax FROM _tblOffsets WHERE tbl='kunde') AS m FROM kunde"));
        QCOMPARE(t->zeilenAnzahl(), 1);
        QCOMPARE(t->feldAlsInt(u"id"), 1);
        QCOMPARE(t->feldAlsInt(u"m"), 1);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
    }

    void tabelleOhneZaehlerZeile()
    {
        // Fixed: a table without a _tblOffsets row no longer gives one id to every row.
        m_db->fuehreSqlAus(QStringLiteral("CREATE TABLE neu (id INTEGER, t TEXT)"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO neu (id, t) VALUES (7, 'a')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO neu (id, t) VALUES (20000003, 'fremd')"));
        // With no counter row, the first draw counts on from the highest id, 7, giving 8. The next
        // draw gives 9 from the counter row now present.
        QCOMPARE(m_db->naechsteId(QStringLiteral("neu")), 8);
        QCOMPARE(m_db->naechsteId(QStringLiteral("neu")), 9);
        nIdBasis = 20000000;
        // The same counter then continues to 10 under the new base, so the stored counter does not
        // depend on nIdBasis.
        QCOMPARE(m_db->naechsteId(QStringLiteral("neu")), 20000010);  // the counter is per table
        sFelder = QStringLiteral("t");
        sWerte = QStringLiteral("'x'");
        // Two inserts through fuegeEin into a table without a prior counter row must still get
        // different ids.
        const int a = m_db->fuegeEin(QStringLiteral("neu"), QStringLiteral("id"));
        const int b = m_db->fuegeEin(QStringLiteral("neu"), QStringLiteral("id"));
        QVERIFY(a != b);
    }

    void zaehlerZeileAusHoechsterId()
    {
        m_db->fuehreSqlAus(QStringLiteral("CREATE TABLE neu2 (nid INTEGER, t TEXT)"));
        nIdBasis = 20000000;
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO neu2 (nid, t) VALUES (20000005, 'a')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO neu2 (nid, t) VALUES (30000009, 'anderer Rechner')"));
        // Only ids inside the range of base 20000000 count. 30000009 is skipped and 20000005 leads
        // to 20000006.
        QCOMPARE(m_db->naechsteId(QStringLiteral("neu2")), 20000006);
    }

    void einfuegenSchreibtZweiZeilen()
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE _tblOffsets SET idMax=41 WHERE tbl='kunde'"));
        m_db->setzeJournal(true);
        nIdBasis = 20000000;
        const int vorher = zeilen().size();
        const int id = neuerKunde(QStringLiteral("Müller"), QStringLiteral("Köln"));
        QCOMPARE(id, 20000042);
        const QStringList z = zeilen();
        QCOMPARE(z.size(), vorher + 2);
        // The insert is journaled without its id, with sFelder's "%s" separators written as ", ".
        QCOMPARE(z[vorher],
                 QStringLiteral("INSERT INTO kunde (name, ort, notiz, geburt) VALUES ('Müller', 'Köln', '', 0);"));
        // The id is journaled as a separate UPDATE keyed by rowid. "%d" stays literally in the
        // journal line.
        QCOMPARE(z[vorher + 1], QStringLiteral("UPDATE kunde SET id=20000042 WHERE rowid=%d;"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM kunde"));
        QCOMPARE(t->feldAlsInt(u"id"), 20000042);
        QCOMPARE(t->feld(u"name"), QStringLiteral("Müller"));
        // the counters are not journaled
        for (const QString& zeile : z) QVERIFY(!zeile.contains(QLatin1String("_tblOffsets")));
    }

    void einfuegenSqlInAeussererTransaktion()
    {
        m_db->setzeJournal(true);
        const int vorher = zeilen().size();
        {
            TTransaktion aussen(*m_db);
            // Both inserts draw from the same counter inside one transaction, so the second id is
            // the first plus one.
            const int a = m_db->fuegeEinSql(QStringLiteral("INSERT INTO kunde (name) VALUES ('A');"),
                                            QStringLiteral("kunde"), QStringLiteral("id"));
            const int b = m_db->fuegeEinSql(QStringLiteral("INSERT INTO kunde (name) VALUES ('B');"),
                                            QStringLiteral("kunde"), QStringLiteral("id"));
            QCOMPARE(b, a + 1);
            QCOMPARE(zeilen().size(), vorher);  // held back
            aussen.bestaetige();
        }
        // Each insert writes two lines, so the two committed inserts add four lines at once.
        QCOMPARE(zeilen().size(), vorher + 4);
        {
            TTransaktion aussen(*m_db);
            // The guard ends without bestaetige, so its row, counter draw and journal lines all
            // disappear.
            m_db->fuegeEinSql(QStringLiteral("INSERT INTO kunde (name) VALUES ('C');"), QStringLiteral("kunde"),
                              QStringLiteral("id"));
            // left without commit: rolled back
        }
        QCOMPARE(zeilen().size(), vorher + 4);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 2);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
    }

    void fehlerStelltJournalUndTransaktionWiederHer()
    {
        m_db->setzeJournal(true);
        const int vorher = zeilen().size();
        // The insert into a missing table throws ESQLiteException. Afterwards the journal must
        // still be on and the connection back in autocommit with depth 0.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                 m_db->fuegeEinSql(QStringLiteral("INSERT INTO gibtsnicht (a) VALUES (1);"),
                                                   QStringLiteral("gibtsnicht"), QStringLiteral("id")));
        QVERIFY(m_db->journalAn());
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
        // fuegeEin fails here on an unknown column.
        sFelder = QStringLiteral("name%s gibtsnicht");
        sWerte = QStringLiteral("'a', 1");
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, m_db->fuegeEin(QStringLiteral("kunde"), QStringLiteral("id")));
        QVERIFY(m_db->journalAn());
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
        // Neither failed insert leaves a journal line.
        QCOMPARE(zeilen().size(), vorher);
        // the counter did not move either
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='kunde'"));
        QCOMPARE(t->feldAlsInt(u"idMax"), 0);
        // and later changes are journaled again
        neuerKunde(QStringLiteral("x"), QStringLiteral("y"));
        // A normal insert afterwards writes its two lines, showing the journal still records
        // changes.
        QCOMPARE(zeilen().size(), vorher + 2);
    }

    void journalAusWaechter()
    {
        m_db->setzeJournal(true);
        try {
            // TJournalAus switches the journal off for its scope. It must switch it back on when
            // the scope is left by an exception.
            TJournalAus aus(*m_db);
            QVERIFY(!m_db->journalAn());
            throw EFehler(QStringLiteral("x"));
        } catch (const EFehler&) {
        }
        QVERIFY(m_db->journalAn());
    }

    void kopieren()
    {
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (nid, text, preis, menge, [Alter]) VALUES "
                                          "(5, 'Eisen \"groß\" O''Brien', 12.5, 3, 4)"));
        const int vorher = zeilen().size();
        // The copy gets a new key from the counter, here 1 since the counter starts at 0. The
        // excluded column is named "NID" while the column is nid, so the names match regardless of
        // case.
        const int neu = m_db->kopiereDatensatz(QStringLiteral("artikel"), QStringLiteral("nid"), {QStringLiteral("NID")}, 5);
        QCOMPARE(neu, 1);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM artikel WHERE nid=%1").arg(neu));
        QVERIFY(!t->istEnde());
        QCOMPARE(t->feldAlsText(u"text"), QStringLiteral("Eisen \"groß\" O'Brien"));
        QCOMPARE(t->feldAlsFloat(u"preis"), 12.5);
        // feld formats the number with the settings' decimal comma, while the journal line below
        // must hold the dotted SQL form.
        QCOMPARE(t->feld(u"preis"), QStringLiteral("12,5"));
        QCOMPARE(t->feldAlsInt(u"menge"), 3);
        QCOMPARE(t->feldAlsInt(u"Alter"), 4);
        const QStringList z = zeilen();
        QCOMPARE(z.size(), vorher + 2);
        QVERIFY2(z[vorher].contains(QLatin1String("12.5")), qPrintable(z[vorher]));
        QVERIFY(!z[vorher].contains(QLatin1String("12,5")));
        // A missing source row gives 0, writes no journal line and adds no row.
        QCOMPARE(m_db->kopiereDatensatz(QStringLiteral("artikel"), QStringLiteral("nid"), {QStringLiteral("nid")}, 999), 0);
        QCOMPARE(zeilen().size(), vorher + 2);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM artikel")), 2);
    }

    void geloggtesUpdate()
    {
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (nid, text, preis, menge) VALUES (1, 'Eisen', 12.5, 3)"));
        const int vorher = zeilen().size();
        auto schreibe = [&](const QString& text, double preis, int menge) {
            sFelder = QStringLiteral("text%s preis%s menge");
            sWerte = sqlText(text) + QStringLiteral(", ") + floatZuSqlPunkt(preis) + QStringLiteral(", ") +
                     QString::number(menge);
            // Each "%s" in sFelder becomes "=%s" and a final "=%s" is appended. fuelleVorlage then
            // yields "text='Eisen', preis=12.5, menge=3".
            const QString set = fuelleVorlage(sFelder.replace(QLatin1String("%s"), QLatin1String("=%s")) +
                                                  QStringLiteral("=%s"),
                                              sWerte);
            sFelder = QStringLiteral("text%s preis%s menge");
            return m_db->fuehreUpdateAus(QStringLiteral("UPDATE artikel SET ") + set + QStringLiteral(" WHERE nid=1"),
                                         QStringLiteral("artikel"), 1, QStringLiteral("nid"));
        };
        // unchanged: nothing to journal
        QVERIFY(schreibe(QStringLiteral("Eisen"), 12.5, 3));
        QCOMPARE(zeilen().size(), vorher);
        // one changed price: that one column
        QVERIFY(schreibe(QStringLiteral("Eisen"), 13.75, 3));
        QCOMPARE(zeilen().size(), vorher + 1);
        // Only the changed column is journaled, with the key written as "nid = 1".
        QCOMPARE(zeilen().last(), QStringLiteral("UPDATE artikel SET preis=13.75 WHERE nid = 1"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT preis FROM artikel WHERE nid=1"));
        QCOMPARE(t->feldAlsFloat(u"preis"), 13.75);
    }

    void geloggtesUpdateSonderfaelle()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (nid, text, preis, menge) VALUES (1, 'Eisen', 0, null)"));
        sFelder = QStringLiteral("text%s preis%s menge");
        // Compared as the values they are: 0.0 is the stored 0, null the stored NULL ...
        sWerte = QStringLiteral("'Eisen', 0.0, null");
        // Each value is compared with the stored value as an SQL value, so 0.0 equals the stored 0
        // and null equals the stored NULL.
        QVERIFY(m_db->bildeAenderungsUpdate(QStringLiteral("artikel"), QStringLiteral("nid"), 1).isEmpty());
        // ... while NULL and 0, or NULL and '', differ although they read alike
        sWerte = QStringLiteral("'Eisen', null, 0");
        QCOMPARE(m_db->bildeAenderungsUpdate(QStringLiteral("artikel"), QStringLiteral("nid"), 1),
                 QStringLiteral("UPDATE artikel SET preis=null,menge=0 WHERE nid = 1"));
        // a missing row gives nothing, and the execute still runs
        QVERIFY(m_db->bildeAenderungsUpdate(QStringLiteral("artikel"), QStringLiteral("nid"), 99).isEmpty());
        m_db->setzeJournal(true);
        const int vorher = zeilen().size();
        QVERIFY(m_db->fuehreUpdateAus(QStringLiteral("UPDATE artikel SET menge=7 WHERE nid=1"), QStringLiteral("artikel"),
                                      99, QStringLiteral("nid")));
        QCOMPARE(zeilen().size(), vorher);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT menge FROM artikel WHERE nid=1"));
        QCOMPARE(t->feldAlsInt(u"menge"), 7);
    }

    void geloggtesUpdateFehler()
    {
        // Fixed: a failing update journals nothing and reports false.
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (nid, text, preis) VALUES (1, 'Eisen', 1)"));
        const int vorher = zeilen().size();
        sFelder = QStringLiteral("text%s preis");
        sWerte = QStringLiteral("'Neu', 2");
        // The statement fails on an unknown column. fuehreUpdateAus reports false and sets
        // letzterFehler, and neither the journal nor the row changes.
        QVERIFY(!m_db->fuehreUpdateAus(QStringLiteral("UPDATE artikel SET text='Neu', preis=2 WHERE gibtsnicht=1"),
                                       QStringLiteral("artikel"), 1, QStringLiteral("nid")));
        QVERIFY(!m_db->letzterFehler().isEmpty());
        QCOMPARE(zeilen().size(), vorher);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT text FROM artikel"));
        QCOMPARE(t->feld(u"text"), QStringLiteral("Eisen"));
    }

    void texteKommenGenauZurueck()
    {
        m_db->setzeJournal(true);
        const QStringList texte = {QStringLiteral("O'Brien"),
                                   QStringLiteral("\"zitiert\""),
                                   QStringLiteral("a+!b +! '+!'"),
                                   QStringLiteral("x; y, z"),
                                   QStringLiteral("100%s %d %"),
                                   QStringLiteral("Zeile 1\r\nZeile 2\nZeile 3\r"),
                                   QStringLiteral("Größe ÄÖÜ äöü ß"),
                                   QStringLiteral("€ 漢字 \U0001F434"),
                                   QStringLiteral("name"),
                                   QStringLiteral("ort"),
                                   QStringLiteral(" WHERE rowid=%d;"),
                                   QString()};
        for (const QString& text : texte) {
            const int id = neuerKunde(text, QStringLiteral("ort"), text);
            auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM kunde WHERE id=%1").arg(id));
            QCOMPARE(t->feld(u"name"), text);
            QCOMPARE(t->feldAlsText(u"notiz"), text);
            QCOMPARE(t->feld(u"ort"), QStringLiteral("ort"));
            // logged update with another text
            const QString anders = QStringLiteral("Neu: ") + text + QStringLiteral("'\n");
            sFelder = QStringLiteral("name%s notiz");
            sWerte = sqlText(anders) + QStringLiteral(", ") + sqlText(text);
            // The values are filled into "name=%s notiz=%s", which gives the comma-separated SET
            // list.
            const QString set = fuelleVorlage(QStringLiteral("name=%s notiz=%s"), sWerte);
            QVERIFY(m_db->fuehreUpdateAus(QStringLiteral("UPDATE kunde SET ") + set +
                                              QStringLiteral(" WHERE id=%1").arg(id),
                                          QStringLiteral("kunde"), id, QStringLiteral("id")));
            auto t2 = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM kunde WHERE id=%1").arg(id));
            QCOMPARE(t2->feld(u"name"), anders);
            QCOMPARE(t2->feld(u"notiz"), text);
            // only the changed column was journaled
            QVERIFY2(zeilen().last().startsWith(QLatin1String("UPDATE kunde SET name=")), qPrintable(zeilen().last()));
            // notiz is written with its old value, so the change check leaves it out of the
            // journal line.
            QVERIFY(!zeilen().last().contains(QLatin1String("notiz=")));
        }
        // every statement stayed on one line
        QByteArray roh;
        const QStringList z = journalZeilen(journal(), &roh);
        // Every line feed in the file is part of a CRLF line end, so no text added a raw break.
        QCOMPARE(roh.count('\n'), roh.count("\r\n"));
        // The expected count is one header line plus three lines per text: two for the insert and
        // one for the update.
        QCOMPARE(z.size(), 1 + 3 * int(texte.size()));
    }

    // A step of an operation takes no savepoint of its own; when it fails,
    // the operation cannot commit, so none of its writes is kept. Alone, the
    // step is a transaction.
    void teilEinerOperation()
    {
        m_db->setzeJournal(true);
        const int vorher = zeilen().size();
        const qint64 kunden = zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde"));
        {
            TAnweisungsKosten kosten(m_db->handle());
            TTransaktion operation(*m_db);
            neuerKunde(QStringLiteral("Teil 1"), QString());
            {
                TTransaktion teil(*m_db, TTransaktion::Teil);
                m_db->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort = 'Verden' WHERE name = 'Teil 1'"));
                teil.bestaetige();
            }
            operation.bestaetige();
            // A Teil guard inside an open operation opens no SAVEPOINT, so the whole block runs
            // under one BEGIN.
            QCOMPARE(kosten.anzahl(QStringLiteral("SAVEPOINT")), 0);
            QCOMPARE(kosten.anzahl(QStringLiteral("BEGIN")), 1);
        }
        // The operation adds three lines: two for the insert and one for the update.
        QCOMPARE(zeilen().size(), vorher + 3);

        {
            TTransaktion operation(*m_db);
            neuerKunde(QStringLiteral("Teil 2"), QString());
            {
                TTransaktion teil(*m_db, TTransaktion::Teil);
                m_db->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort = 'halb' WHERE name = 'Teil 2'"));
                // left without bestaetige, as by an exception the caller caught
            }
            // The Teil guard ended without bestaetige, so the operation can no longer commit.
            // bestaetige throws EFehler and the outer guard rolls everything back.
            QVERIFY_THROWS_EXCEPTION(EFehler, operation.bestaetige());
        }
        // Only "Teil 1" from the first block remains, and no line was added.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), kunden + 1);
        QCOMPARE(zeilen().size(), vorher + 3);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));

        {
            TAnweisungsKosten kosten(m_db->handle());
            // A Teil guard with no enclosing transaction opens its own BEGIN and COMMIT and
            // journals its one update.
            TTransaktion allein(*m_db, TTransaktion::Teil);
            m_db->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort = 'allein' WHERE name = 'Teil 1'"));
            allein.bestaetige();
            QCOMPARE(kosten.anzahl(QStringLiteral("BEGIN")), 1);
            QCOMPARE(kosten.anzahl(QStringLiteral("COMMIT")), 1);
        }
        QCOMPARE(zeilen().size(), vorher + 4);
        m_db->setzeJournal(false);
    }

    void journalInTransaktionen()
    {
        m_db->setzeJournal(true);
        const int vorher = zeilen().size();
        {
            TTransaktion tr(*m_db);
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a')"));
            {
                TTransaktion innen(*m_db);
                m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (2, 'b')"));
                // verwerfe on the inner guard drops its row and its line, while the outer
                // transaction goes on.
                innen.verwerfe();  // drops only its own line
            }
            {
                TTransaktion innen(*m_db);
                m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (3, 'c')"));
                innen.bestaetige();
            }
            // Lines are held back until the outermost transaction commits.
            QCOMPARE(zeilen().size(), vorher);
            tr.bestaetige();
        }
        QStringList z = zeilen();
        QCOMPARE(z.size(), vorher + 2);
        QVERIFY(z[vorher].contains(QLatin1String("'a'")));
        QVERIFY(z[vorher + 1].contains(QLatin1String("'c'")));
        // the texts BEGIN/END TRANSACTION work nested and are never journaled
        m_db->fuehreSqlAus(QStringLiteral("BEGIN TRANSACTION;"));
        m_db->fuehreSqlAus(QStringLiteral("BEGIN TRANSACTION;"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (4, 'd')"));
        m_db->fuehreSqlAus(QStringLiteral("END TRANSACTION;"));
        m_db->fuehreSqlAus(QStringLiteral("ROLLBACK;"));
        QCOMPARE(zeilen().size(), vorher + 2);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 2);
    }

    void fehlendeJournalDatei()
    {
        m_db->setzeJournal(true);
        // The journal is deleted while it is switched on.
        QFile::remove(journal());
        try {
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a')"));
            QFAIL("no error");
        } catch (const EAssertionFailed& e) {
            // A write without its journal file raises EAssertionFailed with this text, and the
            // change is not kept.
            QCOMPARE(e.text(), QStringLiteral("DB-Journal-Datei nicht gefunden. Bitte starten Sie das Programm erneut."));
        }
        // nothing changed without its line
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 0);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, neuerKunde(QStringLiteral("x"), QStringLiteral("y")));
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
        // the transfer code creates it anew
        m_db->erzeugeJournal();
        neuerKunde(QStringLiteral("x"), QStringLiteral("y"));
        QCOMPARE(zeilen().size(), 3);
    }

    void journalWeggeschoben()
    {
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a')"));
        const QString weg = m_dir.filePath(QStringLiteral("weg.sql"));
        QFile::remove(weg);
        QVERIFY(QFile::rename(journal(), weg));
        // After the rename, erzeugeJournal starts a new file with its own header. The renamed file
        // keeps its header and the line for 'a'.
        m_db->erzeugeJournal();
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (2, 'b')"));
        QCOMPARE(journalZeilen(weg).size(), 2);
        QCOMPARE(zeilen().size(), 2);
        QVERIFY(zeilen().last().contains(QLatin1String("'b'")));
    }

    void nichtsOhneJournal()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a')"));
        // With the journal off, no journal file is created.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("firma.sql"))));
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("PRAGMA user_version=3"));
        m_db->fuehreSqlAus(QStringLiteral("SAVEPOINT x"));
        m_db->fuehreSqlAus(QStringLiteral("RELEASE x"));
        QCOMPARE(zeilen().size(), 1);
    }
};

TARNISEL_TEST_MAIN(TestDBIds)
#include "tst_dbids.moc"
