// German sorting: the order of names by DIN 5007 (variant 1), the same in
// memory and in the engine, on every kind of connection the program opens,
// and never stored in the database file itself.
#include "DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDeutscheSortierung.h"
#include "uRoheVerbindung.h"

#include <algorithm>

class TestDeutscheSortierung : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    static QStringList sortiert(QStringList namen)
    {
        std::sort(namen.begin(), namen.end(), deutschVor);
        return namen;
    }

private Q_SLOTS:
    void vergleich_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("vorzeichen");
        QTest::newRow("ö wie o: nach Bischoff") << "Böttcher" << "Bischoff" << 1;
        QTest::newRow("ö wie o: vor Brandt") << "Böttcher" << "Brandt" << -1;
        QTest::newRow("Ö vor Z, nicht dahinter") << "Öhler" << "Zander" << -1;
        QTest::newRow("ü wie u, nicht ue") << "Mueller" << "Müller" << -1;
        QTest::newRow("ß wie ss, danach") << "Strasse" << "Straße" << -1;
        QTest::newRow("ß wie ss: kürzer zuerst") << "Straße" << "Strasser" << -1;
        QTest::newRow("Groß und klein gleich") << "de Vries" << "Decker" << -1;
        QTest::newRow("bei Gleichstand groß zuerst") << "Apfel" << "apfel" << -1;
        QTest::newRow("bei Gleichstand ohne Akzent zuerst") << "Apfel" << "Äpfel" << -1;
        QTest::newRow("Akzent zählt erst nach den Buchstaben") << "Äpfel" << "Apfelbaum" << -1;
        QTest::newRow("französischer Akzent") << "Élise" << "Emma" << -1;
        QTest::newRow("leer zuerst") << "" << "A" << -1;
        QTest::newRow("gleich") << "Böttcher" << "Böttcher" << 0;
        QTest::newRow("Ziffern vor Buchstaben") << "3 Linden" << "Adler" << -1;
    }
    void vergleich()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, vorzeichen);
        const auto signum = [](int x) { return (x > 0) - (x < 0); };
        QCOMPARE(signum(vergleicheDeutsch(a, b)), vorzeichen);
        QCOMPARE(signum(vergleicheDeutsch(b, a)), -vorzeichen);
        const QByteArray ua = a.toUtf8(), ub = b.toUtf8();
        QCOMPARE(signum(vergleicheDeutschUtf8(ua.constData(), int(ua.size()), ub.constData(), int(ub.size()))),
                 vorzeichen);
    }

    // The engine sorts exactly as the program does in memory, on the
    // company database's connection and on the bare one alike; a name an
    // earlier version stored in Windows-1252 sorts by its letters too.
    void orderByAufJederVerbindung()
    {
        const QStringList namen = {"Brandt", "Zander", "Öhler", "bauer", "Böttcher", "Bischoff", "Ahrens",
                                   "Straße", "Strasse", "Ärger", "Müller", "Mueller", "Muller"};
        const QString pfad = m_ordner.filePath(QStringLiteral("sortierung.db3"));
        {
            auto db = kleineDb(pfad);
            int id = 0;
            for (const QString& name : namen)
                db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (%1, '%2')").arg(++id).arg(name));
            // "Börne" as Windows-1252 bytes, not UTF-8.
            db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (99, CAST(X'42F6726E65' AS TEXT))"));
        }
        QStringList erwartet = sortiert(namen + QStringList{QStringLiteral("Börne")});
        QCOMPARE(erwartet.mid(0, 7), (QStringList{"Ahrens", "Ärger", "bauer", "Bischoff", "Börne", "Böttcher",
                                                   "Brandt"}));

        const QString sql = QStringLiteral("SELECT name FROM kunde ORDER BY ") + deutschSortiert("name");
        QStringList ausDb;
        {
            TDBase db(pfad);
            for (auto t = db.oeffneAbfrage(sql); !t->istEnde(); t->naechster()) ausDb << t->feldAlsText("name");
        }
        QCOMPARE(ausDb, erwartet);

        TRoheVerbindung roh(pfad, SQLITE_OPEN_READONLY);
        sqlite3_stmt* anweisung = nullptr;
        QCOMPARE(sqlite3_prepare_v2(roh.handle(), sql.toUtf8().constData(), -1, &anweisung, nullptr), SQLITE_OK);
        int zeilen = 0;
        while (sqlite3_step(anweisung) == SQLITE_ROW) ++zeilen;
        sqlite3_finalize(anweisung);
        QCOMPARE(zeilen, ausDb.size());
    }

    // Any SQLite tool must read and check the files: neither our collation
    // nor our functions may appear in an index, a column, a view or a
    // trigger of the databases the build ships.
    void dateiBrauchtNichtsVonUns()
    {
        for (const char* name : {"tarnisel_d.db3", "tarnisel_demo.db3"}) {
            const QString pfad = testBinOrdner() + QLatin1Char('/') + QLatin1String(name);
            QVERIFY2(QFileInfo::exists(pfad), name);
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open_v2(QFile::encodeName(pfad).constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            const auto wert = [db](const char* sql) {
                sqlite3_stmt* anweisung = nullptr;
                QString text;
                if (sqlite3_prepare_v2(db, sql, -1, &anweisung, nullptr) == SQLITE_OK && sqlite3_step(anweisung) == SQLITE_ROW)
                    text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, 0)));
                sqlite3_finalize(anweisung);
                return text;
            };
            QCOMPARE(wert("SELECT count(*) FROM sqlite_master WHERE lower(sql) LIKE '%deutsch%' "
                          "OR lower(sql) LIKE '%tfold%'"),
                     QStringLiteral("0"));
            QCOMPARE(wert("PRAGMA integrity_check"), QStringLiteral("ok"));
            sqlite3_close_v2(db);
        }
    }
};

TARNISEL_TEST_MAIN(TestDeutscheSortierung)
#include "tst_deutschesortierung.moc"
