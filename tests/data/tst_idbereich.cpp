// The end of this computer's id range: the last id is handed out, the next
// request stops with a clear error and leaves the counter and the table as
// they were, whichever counter source is in use.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDB_Help.h"
#include "uIni.h"

class TestIdBereich : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TDBase> m_db;

    void setzeZaehler(bool ini, qint64 stand)
    {
        bOffsetIni = ini;
        if (ini) {
            TIniDatei datei(m_dir.filePath(QStringLiteral("tbloffset.ini")));
            datei.schreibeInt(QStringLiteral("idMax"), QStringLiteral("kunde"), int(stand));
            QVERIFY(datei.speichere());
        } else {
            m_db->fuehreSqlAus(QStringLiteral("UPDATE _tblOffsets SET idMax=%1 WHERE tbl='kunde'").arg(stand));
        }
    }

    int neuerKunde()
    {
        sFelder = QStringLiteral("name");
        sWerte = sqlText(QStringLiteral("Weber"));
        return m_db->fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
    }

private Q_SLOTS:
    void init()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("tbloffset.ini")));
        m_db = kleineDb(m_dir.filePath(QStringLiteral("firma.db3")));
    }
    void cleanup()
    {
        m_db.reset();
        nIdBasis = 0;
        bOffsetIni = false;
    }

    void letzteIdDannFehler_data()
    {
        QTest::addColumn<bool>("ini");
        QTest::addColumn<int>("basis");
        QTest::newRow("Tabelle, erster Rechner") << false << 0;
        QTest::newRow("Tabelle, dritter Rechner") << false << 20000000;
        QTest::newRow("tbloffset.ini, zweiter Rechner") << true << 10000000;
    }
    void letzteIdDannFehler()
    {
        QFETCH(bool, ini);
        QFETCH(int, basis);
        nIdBasis = basis;
        setzeZaehler(ini, nIdBereich - 2);
        QCOMPARE(neuerKunde(), int(basis + nIdBereich - 1));

        try {
            neuerKunde();
            QFAIL("no error at the end of the range");
        } catch (const EFehler& fehler) {
            QCOMPARE(fehler.meldung(),
                     QStringLiteral("Für die Tabelle \"kunde\" sind auf diesem Rechner alle Nummern vergeben "
                                    "(höchste Nummer %1). Es kann kein weiterer Datensatz angelegt werden.")
                         .arg(basis + nIdBereich - 1));
        }
        // Nothing half-written: one row, and the counter still at the last id.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT MAX(id) FROM kunde")), basis + nIdBereich - 1);
        if (ini)
            QCOMPARE(TIniDatei(m_dir.filePath(QStringLiteral("tbloffset.ini")))
                         .liesInt(QStringLiteral("idMax"), QStringLiteral("kunde"), -1),
                     int(nIdBereich - 1));
        else
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='kunde'")), nIdBereich - 1);
    }

    // A table without a counter row takes the highest id of this computer's
    // range; a full range is refused there too.
    void volleTabelleOhneZaehlerZeile()
    {
        nIdBasis = 10000000;
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM _tblOffsets WHERE tbl='kunde'"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (%1, 'letzter')").arg(nIdBasis + nIdBereich - 1));
        QVERIFY_THROWS_EXCEPTION(EFehler, neuerKunde());
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
    }
};

TARNISEL_TEST_MAIN(TestIdBereich)
#include "tst_idbereich.moc"
