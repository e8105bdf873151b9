// A connection keeps the compiled statements of its queries: what a query
// answers never depends on what ran before it.
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDBIntern.h"

#include <QTemporaryDir>

#include <limits>

class TestAnweisungsPuffer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TDBase> m_db;

    QString pfad() const { return m_dir.filePath(QStringLiteral("t.db3")); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_db = neueDb(pfad(), QStringLiteral("CREATE TABLE t (id INTEGER, name TEXT);"
                                             "INSERT INTO t VALUES (1, 'eins');"));
    }
    void cleanup()
    {
        m_db.reset();
        QFile::remove(pfad());
    }

    // The same text again: the values bound last time are gone, so a
    // parameter left out is NULL, not the earlier value.
    void werteJeLauf()
    {
        const QString sql = QStringLiteral("SELECT ?1 IS NULL AS leer, ?2 AS zwei");
        const struct {
            QVariantList werte;
            int leer;
            QString zwei;
        } laeufe[] = {{{1, QStringLiteral("a")}, 0, QStringLiteral("a")},
                      {{}, 1, QString()},
                      {{QVariant(), QStringLiteral("b")}, 1, QStringLiteral("b")},
                      {{7}, 0, QString()}};
        for (const auto& l : laeufe) {
            const auto t = m_db->oeffneAbfrage(sql, l.werte);
            QCOMPARE(t->feldAlsInt(u"leer"), l.leer);
            QCOMPARE(t->feldAlsText(u"zwei"), l.zwei);
        }
    }

    // A kept "SELECT *" shows the columns the table has now, whether this
    // connection or another one changed it.
    void schemaGeaendert()
    {
        const QString sql = QStringLiteral("SELECT * FROM t");
        QCOMPARE(m_db->oeffneAbfrage(sql)->anzahlSpalten(), 2);

        m_db->fuehreSqlAus(QStringLiteral("ALTER TABLE t ADD COLUMN ort TEXT DEFAULT 'Celle'"));
        auto t = m_db->oeffneAbfrage(sql);
        QCOMPARE(t->anzahlSpalten(), 3);
        QCOMPARE(t->feldAlsText(u"ort"), QStringLiteral("Celle"));

        {
            TDBase andere(pfad());
            andere.fuehreSkriptAus(QStringLiteral("DROP TABLE t; CREATE TABLE t (nr INTEGER, wert REAL);"
                                                  "INSERT INTO t VALUES (5, 2.5);"));
        }
        t = m_db->oeffneAbfrage(sql);
        QCOMPARE(t->anzahlSpalten(), 2);
        QCOMPARE(t->spaltenName(0), QStringLiteral("NR"));
        QCOMPARE(t->feldAlsFloat(u"wert"), 2.5);
    }

    // A result set keeps what it read of its columns with the kept
    // statement, for the next load of the same text: a table built anew with
    // as many columns, under other names or other declared types, by this
    // connection or another, is read as a fresh connection reads it.
    void gleichVieleSpaltenNeuGebaut()
    {
        const QString sql = QStringLiteral("SELECT * FROM t");
        const struct {
            const char* schema;
            bool andereVerbindung;
        } faelle[] = {
            {"DROP TABLE t; CREATE TABLE t (nr INTEGER, wert REAL); INSERT INTO t VALUES (5, 2.5);", false},
            {"DROP TABLE t; CREATE TABLE t (wert TEXT, nr BLOB); INSERT INTO t VALUES ('2.50', x'41');", true},
            {"ALTER TABLE t RENAME COLUMN wert TO betrag;", false},
            {"ALTER TABLE t RENAME COLUMN nr TO NR2;", true},
            {"DROP TABLE t; CREATE TABLE t (a, b INTEGER); INSERT INTO t VALUES (7, '8');", false},
        };
        QCOMPARE(m_db->oeffneAbfrage(sql)->anzahlSpalten(), 2);
        for (const auto& f : faelle) {
            if (f.andereVerbindung) {
                TDBase andere(pfad());
                andere.fuehreSkriptAus(QString::fromLatin1(f.schema));
            } else {
                m_db->fuehreSkriptAus(QString::fromLatin1(f.schema));
            }
            const auto t = m_db->oeffneAbfrage(sql);
            TDBase frisch(pfad());
            const auto soll = frisch.oeffneAbfrage(sql);
            QCOMPARE(t->anzahlSpalten(), soll->anzahlSpalten());
            for (int c = 0; c < soll->anzahlSpalten(); ++c) {
                QCOMPARE(t->spaltenNameOriginal(c), soll->spaltenNameOriginal(c));
                QCOMPARE(t->spaltenName(c), soll->spaltenName(c));
                QCOMPARE(t->spaltenTyp(c), soll->spaltenTyp(c));
                QCOMPARE(t->zellArt(0, c), soll->zellArt(0, c));
                QCOMPARE(t->feldNachIndex(c), soll->feldNachIndex(c));
                QCOMPARE(t->feldAlsVariant(soll->spaltenNameOriginal(c)), soll->feldAlsVariant(soll->spaltenNameOriginal(c)));
            }
        }
    }

    // A run that fails raises each time and leaves the text usable.
    void fehlerImLauf()
    {
        const QString sql = QStringLiteral("SELECT abs(?1) AS betrag");
        for (int i = 0; i < 2; ++i)
            QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                     m_db->oeffneAbfrage(sql, {std::numeric_limits<qint64>::min()}));
        QCOMPARE(m_db->oeffneAbfrage(sql, {-5})->feldAlsInt(u"betrag"), 5);
    }

    // More texts than places: the oldest give way, every answer stays right.
    void mehrTexteAlsPlaetze()
    {
        const int anzahl = TAnweisungsPuffer::kPlaetze + 10;
        for (int runde = 0; runde < 2; ++runde)
            for (int i = 0; i < anzahl; ++i) {
                const auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT %1 + ?1 AS n").arg(i), {runde});
                QCOMPARE(t->feldAlsInt(u"n"), i + runde);
            }
        QCOMPARE(TDBaseIntern::anweisungen(*m_db).anzahl(), TAnweisungsPuffer::kPlaetze);
    }

    // A query inside a transaction that is rolled back keeps no lock and no
    // rows: the file can be written by another connection at once.
    void keineSperreNachDerAbfrage()
    {
        {
            TTransaktion transaktion(*m_db);
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t VALUES (2, 'zwei')"));
            QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM t"))->feldAlsInt(u"n"), 2);
        }
        TDBase andere(pfad());
        andere.fuehreSqlAus(QStringLiteral("INSERT INTO t VALUES (3, 'drei')"));
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM t"))->feldAlsInt(u"n"), 2);
    }
};

TARNISEL_TEST_MAIN(TestAnweisungsPuffer)
#include "tst_anweisungspuffer.moc"
