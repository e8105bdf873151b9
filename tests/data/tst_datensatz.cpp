// The typed record writer: literals of every value kind, the insert with a
// new id and the logged update of the changed columns, both journaled and
// replayed to the same row.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <limits>

class TestDatensatz : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TDBase> m_db;

    QStringList zeilen() const { return journalZeilen(m_db->journalDatei()); }

    // The stored row as quote()d cells, for exact comparisons of type and value.
    QString zeileAlsText(TDBase& db, int id)
    {
        auto t = db.oeffneAbfrage(QStringLiteral("SELECT quote(name)||'|'||quote(ort)||'|'||quote(notiz)||'|'||"
                                                 "quote(geburt)||'|'||quote(papierkorb) AS z FROM kunde WHERE id=?1"),
                                  {id});
        return t->istEnde() ? QString() : t->feldAlsText(u"z");
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        sRechnerID = QStringLiteral("ABCD1234");
        nIdBasis = 0;
        QFile::remove(m_dir.filePath(QStringLiteral("firma.sql")));
        m_db = kleineDb(m_dir.filePath(QStringLiteral("firma.db3")));
    }
    void cleanup()
    {
        m_db.reset();
        nIdBasis = 0;
    }

    void literale_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QString>("literal");
        QTest::newRow("ungültig") << QVariant() << QStringLiteral("NULL");
        QTest::newRow("null int") << QVariant(QMetaType::fromType<int>()) << QStringLiteral("NULL");
        QTest::newRow("wahr") << QVariant(true) << QStringLiteral("-1");
        QTest::newRow("falsch") << QVariant(false) << QStringLiteral("0");
        QTest::newRow("int") << QVariant(-42) << QStringLiteral("-42");
        QTest::newRow("int64") << QVariant(qint64(1) << 40) << QStringLiteral("1099511627776");
        QTest::newRow("double") << QVariant(12.5) << QStringLiteral("12.5");
        QTest::newRow("double klein") << QVariant(0.1) << QStringLiteral("0.1");
        QTest::newRow("nan") << QVariant(std::nan("")) << QStringLiteral("NULL");
        QTest::newRow("datum") << QVariant(QDate(2000, 1, 1)) << QStringLiteral("36526");
        QTest::newRow("datum ungültig") << QVariant(QDate()) << QStringLiteral("NULL");
        QTest::newRow("zeitpunkt") << QVariant(QDateTime(QDate(2000, 1, 1), QTime(12, 0))) << QStringLiteral("36526.5");
        QTest::newRow("uhrzeit") << QVariant(QTime(6, 0)) << QStringLiteral("0.25");
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien")) << QStringLiteral("'O''Brien'");
        QTest::newRow("leerer Text") << QVariant(QString()) << QStringLiteral("''");
        QTest::newRow("blob") << QVariant(QByteArray("\x01\xff", 2)) << QStringLiteral("X'01ff'");
    }
    void literale()
    {
        QFETCH(QVariant, wert);
        QTEST(sqlWert(wert), "literal");
    }

    void datensatzFelder()
    {
        TDatensatz z;
        QVERIFY(z.istLeer());
        z.setze(QStringLiteral("Name"), QStringLiteral("a")).setze(QStringLiteral("ort"), 5);
        z.setze(QStringLiteral("NAME"), QStringLiteral("b"));  // same column, keeps its place
        QCOMPARE(z.felder().size(), 2);
        QCOMPARE(z.felder()[0].first, QStringLiteral("Name"));
        QCOMPARE(z.wert(QStringLiteral("name")), QVariant(QStringLiteral("b")));
        QVERIFY(z.enthaelt(QStringLiteral("ORT")));
        QVERIFY(!z.enthaelt(QStringLiteral("notiz")));
        QVERIFY(!z.wert(QStringLiteral("notiz")).isValid());
    }

    void einfuegenUndAendernDurchDasJournal()
    {
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(b);
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("firma.db3")), b));
        m_db->setzeJournal(true);
        nIdBasis = 20000000;

        const QString text = QStringLiteral("Zeile 1\r\nZeile 2 mit ' und +! und %1 %s");
        TDatensatz z;
        z.setze(QStringLiteral("name"), QStringLiteral("O'Brien"))
            .setze(QStringLiteral("ort"), QVariant())
            .setze(QStringLiteral("notiz"), text)
            .setze(QStringLiteral("geburt"), QDate(2000, 1, 1))
            .setze(QStringLiteral("papierkorb"), true);
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), z);
        QCOMPARE(id, 20000001);
        QCOMPARE(zeileAlsText(*m_db, id),
                 QStringLiteral("'O''Brien'|NULL|'Zeile 1\r\nZeile 2 mit '' und +! und %1 %s'|36526.0|-1"));
        QStringList j = zeilen();
        QCOMPARE(j.size(), 3);
        QVERIFY(j[1].startsWith(QStringLiteral("INSERT INTO kunde ([name],[ort],[notiz],[geburt],[papierkorb]) VALUES (")));
        QCOMPARE(j[2], QStringLiteral("UPDATE kunde SET id=20000001 WHERE rowid=%d;"));

        // Unchanged values write nothing; changed ones only their columns.
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, z));
        QCOMPARE(zeilen().size(), 3);
        TDatensatz neu;
        neu.setze(QStringLiteral("name"), QStringLiteral("O'Brien"))
            .setze(QStringLiteral("ort"), QString())  // NULL -> '' is a change
            .setze(QStringLiteral("papierkorb"), false);
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, neu));
        j = zeilen();
        QCOMPARE(j.size(), 4);
        QCOMPARE(j[3], QStringLiteral("UPDATE kunde SET [ort]='',[papierkorb]=0 WHERE id = 20000001;"));

        const QString vorher = zeileAlsText(*m_db, id);
        m_db.reset();
        auto kopie = std::make_unique<TDBase>(b);
        TJournalAbgleich e;
        uebernehmeJournal(*kopie, m_dir.filePath(QStringLiteral("firma.sql")), {.still = true}, &e);
        QCOMPARE(e.fehler, 0);
        QCOMPARE(zeileAlsText(*kopie, id), vorher);
    }

    void fehlendeZeileUndFehler()
    {
        TDatensatz z;
        z.setze(QStringLiteral("name"), QStringLiteral("x"));
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), 99, z));
        QVERIFY(!m_db->letzterFehler().isEmpty());
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), z);
        QVERIFY(id > 0);
        TDatensatz falsch;
        falsch.setze(QStringLiteral("gibtsnicht"), 1);
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, falsch));
        QVERIFY(m_db->letzterFehler().contains(QStringLiteral("gibtsnicht")));
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, z));
        QVERIFY(m_db->letzterFehler().isEmpty());
        // Names are the program's own: anything else never reaches the SQL.
        TDatensatz boese;
        boese.setze(QStringLiteral("name) VALUES (1); --"), 1);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), boese));
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, boese));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
    }

    void leererDatensatz()
    {
        m_db->setzeJournal(true);
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), TDatensatz());
        QCOMPARE(id, 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT papierkorb FROM kunde WHERE id=1")), 0);  // the default
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, TDatensatz()));
        QCOMPARE(zeilen().size(), 3);
    }

    void typisierterVergleich_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("gespeichert");  // SQL literal
        QTest::addColumn<QVariant>("neu");
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("NULL zu leer") << QStringLiteral("ort") << QStringLiteral("NULL") << QVariant(QString()) << true;
        QTest::newRow("leer zu NULL") << QStringLiteral("ort") << QStringLiteral("''") << QVariant() << true;
        QTest::newRow("'null' zu NULL") << QStringLiteral("ort") << QStringLiteral("'null'") << QVariant() << true;
        QTest::newRow("NULL bleibt") << QStringLiteral("ort") << QStringLiteral("NULL") << QVariant() << false;
        QTest::newRow("0.3 genau") << QStringLiteral("geburt") << QStringLiteral("0.1+0.2") << QVariant(0.3) << true;
        QTest::newRow("12.5 bleibt") << QStringLiteral("geburt") << QStringLiteral("12.5") << QVariant(12.5) << false;
        QTest::newRow("0 zu NULL") << QStringLiteral("geburt") << QStringLiteral("0") << QVariant() << true;
        QTest::newRow("Ganzzahl in REAL") << QStringLiteral("geburt") << QStringLiteral("7") << QVariant(7) << false;
        QTest::newRow("Groß/klein") << QStringLiteral("name") << QStringLiteral("'abc'") << QVariant(QStringLiteral("ABC")) << true;
        QTest::newRow("Blanks") << QStringLiteral("name") << QStringLiteral("'abc'") << QVariant(QStringLiteral("abc ")) << true;
    }
    void typisierterVergleich()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, gespeichert);
        QFETCH(QVariant, neu);
        QFETCH(bool, geaendert);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, %1) VALUES (1, %2)").arg(spalte, gespeichert));
        m_db->setzeJournal(true);
        TDatensatz z;
        z.setze(spalte, neu);
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), 1, z));
        QCOMPARE(zeilen().size() == 2, geaendert);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT %1 IS (%2) FROM kunde WHERE id=1").arg(spalte, sqlWert(neu))), 1);
    }
};

TARNISEL_TEST_MAIN(TestDatensatz)
#include "tst_datensatz.moc"
