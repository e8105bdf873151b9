/*
 * Fills the lookup tables of an empty company database with chosen rows once and loads every cache
 * from them. The slots then check the in-memory lookups for known ids, unknown ids, ids far above
 * the small ones (syncId), duplicate ids and unreadable colours. QtTest runs the slots in
 * declaration order, and all but the last only read the caches loaded in initTestCase.
 * leereTabellenUndFreigabe frees and reloads them, so it has to stay last.
 */
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uSchema.h"

#include <QTemporaryDir>

// Ids of rows created on the second computer of a sync group.
constexpr int syncId = 20000005;

class TestCaches : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    void setze(const QString& sql) { m_db->fuehreSqlAus(sql); }

    // Loads the five caches from m_db; apart from leereTabellenUndFreigabe, no slot loads them
    // again.
    void ladeAlle()
    {
        puffer_Personentypen(*m_db);
        puffer_Beschlagsrhythmus(*m_db);
        puffer_Pferdestatus(*m_db);
        puffer_MitarbeiterFarben(*m_db);
        puffer_Zahlungsarten(*m_db);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_ordner.isValid());
        m_db = leereFirmenDb(m_ordner.filePath(QStringLiteral("puffer.db3")));

        // Each table is emptied first, so only the rows set here reach the caches, whatever the
        // empty database brings with it.
        setze(QStringLiteral("DELETE FROM zbeschlagsrhythmus"));
        setze(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nID,text,tage) VALUES (3,'lang',300)"));
        setze(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nID,text,tage) VALUES (150,'sehr lang',365)"));
        setze(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nID,text,tage) VALUES (%1,'Sync',42)").arg(syncId));

        setze(QStringLiteral("DELETE FROM mitarbeiter"));
        // Each employee's colour is 1000 plus the id, ids -1 and 0 included.
        for (int id : {-1, 0, 1, 24, 25, syncId})
            setze(QStringLiteral("INSERT INTO mitarbeiter (id,Farbe) VALUES (%1,%2)").arg(id).arg(1000 + id));

        setze(QStringLiteral("DELETE FROM zzahlungsart"));
        setze(QStringLiteral("INSERT INTO zzahlungsart (nID,text) VALUES (1,'Bar')"));
        setze(QStringLiteral("INSERT INTO zzahlungsart (nID,text) VALUES (50,'Scheck')"));
        setze(QStringLiteral("INSERT INTO zzahlungsart (nID,text) VALUES (%1,'Lastschrift')").arg(syncId));

        setze(QStringLiteral("DELETE FROM zpferdestatus"));
        setze(QStringLiteral("INSERT INTO zpferdestatus (nID,text,farbe) VALUES (%1,'krank','255')").arg(syncId));

        setze(QStringLiteral("DELETE FROM zpersonentypen"));
        setze(QStringLiteral("INSERT INTO zpersonentypen (nID,text,farbe) VALUES (2,'Kunde','65280')"));
        setze(QStringLiteral("INSERT INTO zpersonentypen (nID,text,farbe) VALUES (%1,'Stall','kaputt')").arg(syncId));
        // A second row with nid 2, after the syncId row: the lookup expects this later one.
        setze(QStringLiteral("INSERT INTO zpersonentypen (nID,text,farbe) VALUES (2,'Stammkunde','255')"));
        ladeAlle();
    }

    void cleanupTestCase() { m_db.reset(); }

    void rhythmus_data()
    {
        QTest::addColumn<int>("nid");
        QTest::addColumn<int>("tage");
        QTest::addColumn<QString>("text");
        QTest::newRow("300 Tage") << 3 << 300 << "lang";
        QTest::newRow("nid 150") << 150 << 365 << "sehr lang";
        QTest::newRow("Sync-Id") << syncId << 42 << "Sync";
        // An unknown nid answers 0 days and an empty text.
        QTest::newRow("unbekannt") << 4 << 0 << "";
    }
    void rhythmus()
    {
        QFETCH(int, nid);
        QTEST(holeRhythmusTageAusPuffer(nid), "tage");
        QTEST(holeRhythmusTextAusPuffer(nid), "text");
    }

    void mitarbeiterFarbe_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<quint32>("farbe");
        // Rows with ids -1 and 0 exist, with colours 999 and 1000, yet white is expected.
        QTest::newRow("niemand -1") << -1 << quint32(clWhite);
        QTest::newRow("niemand 0") << 0 << quint32(clWhite);
        QTest::newRow("erster") << 1 << quint32(1001);
        QTest::newRow("24") << 24 << quint32(1024);
        QTest::newRow("25") << 25 << quint32(1025);
        QTest::newRow("Sync-Id") << syncId << quint32(1000 + syncId);
        QTest::newRow("unbekannt") << 7 << quint32(clWhite);
        QTest::newRow("weit daneben") << -50 << quint32(clWhite);
    }
    void mitarbeiterFarbe()
    {
        QFETCH(int, id);
        // The lookup is called with the id plus one: id 1 is asked for as 2 and answers row 1's
        // colour, 1001.
        QTEST(holeMitarbeiterFarbeAusPuffer(id + 1), "farbe");
    }

    void zahlungsart_data()
    {
        QTest::addColumn<int>("nid");
        QTest::addColumn<QString>("text");
        QTest::newRow("Bar") << 1 << "Bar";
        QTest::newRow("nid 50") << 50 << "Scheck";
        QTest::newRow("Sync-Id") << syncId << "Lastschrift";
        QTest::newRow("unbekannt") << 2 << "";
    }
    void zahlungsart()
    {
        QFETCH(int, nid);
        QTEST(holeZahlungsartTextAusPuffer(nid), "text");
    }

    void personentypen()
    {
        const auto kunde = holePersonentypAusPuffer(2);
        QVERIFY(kunde);
        QCOMPARE(kunde->text, QStringLiteral("Stammkunde"));  // the last row of the nid
        QCOMPARE(kunde->farbe, TFarbe(255));
        const auto stall = holePersonentypAusPuffer(syncId);
        QVERIFY(stall);
        QCOMPARE(stall->farbe, TFarbe(0));  // an unreadable colour draws black
        QVERIFY(!holePersonentypAusPuffer(3));
        // The list keeps all three rows, the duplicate nid 2 included, while the lookup gives only
        // the last.
        QCOMPARE(personentypenImPuffer().size(), std::size_t(3));
    }

    void pferdestatusFarbe()
    {
        QCOMPARE(holePferdestatusFarbeAusPuffer(syncId), QStringLiteral("255"));
        // Sets a colour in the cache only, since nid 60 has no row in zpferdestatus. Colours stay
        // text as stored, and an unknown nid gives an empty string.
        setzePferdestatusFarbeImPuffer(60, QStringLiteral("16711680"));
        QCOMPARE(holePferdestatusFarbeAusPuffer(60), QStringLiteral("16711680"));
        QCOMPARE(holePferdestatusFarbeAusPuffer(61), QString());
    }

    void leereTabellenUndFreigabe()
    {
        // Freeing empties the person-type cache at once, before any table changes.
        gibPersonentypenFrei();
        QVERIFY(!holePersonentypAusPuffer(2));
        setze(QStringLiteral("DELETE FROM zpersonentypen"));
        setze(QStringLiteral("DELETE FROM zzahlungsart"));
        puffer_Personentypen(*m_db);
        puffer_Zahlungsarten(*m_db);
        QVERIFY(!holePersonentypAusPuffer(2));
        QCOMPARE(holeZahlungsartTextAusPuffer(1), QString());  // a reload forgets rows that are gone
    }
};

TARNISEL_TEST_MAIN(TestCaches)
#include "tst_caches.moc"
