// Connection and result sets.
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestVollePlatte.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uFehlerMeldung.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <chrono>
#include <numeric>
#include <thread>

namespace {

// Column names of every length up to 20, each the start of the next, and
// one with umlauts.
QStringList namenAllerLaengen()
{
    // Prefixes of this string give the names of length 1 to 20, in mixed case from the B and the
    // T.
    const QString alle = QStringLiteral("aBcdefghijklmnopqrsT");
    QStringList namen;
    for (int laenge = 1; laenge <= alle.size(); ++laenge) namen << alle.left(laenge);
    // Index 20, a name with characters outside ASCII.
    namen << QStringLiteral("Größe");
    return namen;
}

}  // namespace

// Tests of TDBase and its result sets on a database with the tables t and u, made fresh for each
// test.
class TestDBase : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // t has one column for each declared type the read rules tell apart, a lower-case boolean
        // and a VARCHAR(40) among them.
        m_db = neueDb(m_dir.filePath(QStringLiteral("t.db3")), QStringLiteral(
            "CREATE TABLE t (id INTEGER, name TEXT, preis REAL, bild BLOB, kurz VARCHAR(40), klein boolean, "
            "flag BOOLEAN, zahl NUMERIC);"
            "CREATE TABLE u (id INTEGER, v TEXT);"));
    }
    void cleanup() { m_db.reset(); }

    // What waits for the outermost COMMIT runs once with its outcome: after
    // the COMMIT, with false when the COMMIT itself failed; a rolled-back
    // transaction or savepoint drops what was given in it; outside a
    // transaction it runs at once.
    void nachCommit()
    {
        QStringList gelaufen;
        // merke builds a callback that logs its name with + for success or - for failure.
        const auto merke = [&gelaufen](const char* name) {
            return [&gelaufen, name](bool gelungen) {
                gelaufen << QLatin1String(name) + (gelungen ? QLatin1Char('+') : QLatin1Char('-'));
            };
        };
        // No transaction is open, so it runs at once, with true.
        m_db->nachCommit(merke("sofort"));
        {
            TTransaktion aussen(*m_db);
            m_db->nachCommit(merke("aussen"));
            {
                // Left without bestaetige: the savepoint is rolled back and its callback dropped.
                TTransaktion verworfen(*m_db);
                m_db->nachCommit(merke("verworfen"));
            }
            {
                TTransaktion innen(*m_db);
                m_db->nachCommit(merke("innen"));
                // A confirmed savepoint: its callback waits for the outer COMMIT.
                innen.bestaetige();
            }
            // Nothing given inside has run yet.
            QCOMPARE(gelaufen, QStringList{"sofort+"});
            aussen.bestaetige();
        }
        // The outer COMMIT runs the waiting ones in the order they were given.
        QCOMPARE(gelaufen, (QStringList{"sofort+", "aussen+", "innen+"}));

        gelaufen.clear();
        {
            // Left unconfirmed, the outermost transaction is rolled back, and its callback never
            // runs.
            TTransaktion zurueck(*m_db);
            m_db->nachCommit(merke("zurueck"));
        }
        QVERIFY(gelaufen.isEmpty());

        // A deferred foreign key broken in the transaction fails its COMMIT.
        m_db->fuehreSkriptAus(QStringLiteral(
            "PRAGMA foreign_keys = ON; CREATE TABLE e (id INTEGER PRIMARY KEY);"
            "CREATE TABLE k (e INTEGER REFERENCES e (id) DEFERRABLE INITIALLY DEFERRED);"));
        {
            TTransaktion scheitert(*m_db);
            // References e id 1, which does not exist; being deferred, it is checked only at
            // COMMIT.
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO k VALUES (1)"));
            m_db->nachCommit(merke("gescheitert"));
            // The COMMIT fails and throws; the callback still runs, with false.
            QVERIFY_THROWS_EXCEPTION(EFehler, scheitert.bestaetige());
        }
        QCOMPARE(gelaufen, QStringList{"gescheitert-"});
        // Depth 0 and no row in k: the failed COMMIT left no transaction open and nothing stored.
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM k"))->feldAlsInt("n"), 0);
    }

    // What waits for the end of the outermost transaction hears how it ended
    // and whether something done meanwhile left the program: committed,
    // rolled back, or failed at its COMMIT. What was given in a savepoint
    // that was rolled back hears nothing; a savepoint takes no mark; the next
    // transaction starts unmarked. One that fails after an end that did not
    // commit keeps none of the others from hearing it, and its failure
    // reaches the caller with the end: in the COMMIT's error, or in one the
    // rollback raises.
    void beimEnde_data()
    {
        // Three ends, each without and with the mark: six rows.
        QTest::addColumn<int>("ende");
        QTest::addColumn<bool>("hinaus");
        const std::pair<const char*, TDBase::TEndeArt> enden[] = {{"bestätigt", TDBase::TEndeArt::Bestaetigt},
                                                                  {"verworfen", TDBase::TEndeArt::Verworfen},
                                                                  {"COMMIT gescheitert", TDBase::TEndeArt::CommitGescheitert}};
        for (const auto& [name, ende] : enden)
            for (const bool hinaus : {false, true})
                QTest::newRow(qPrintable(QLatin1String(name) + (hinaus ? QStringLiteral(", hinaus") : QString())))
                    << int(ende) << hinaus;
    }
    void beimEnde()
    {
        QFETCH(int, ende);
        QFETCH(bool, hinaus);
        const auto art = TDBase::TEndeArt(ende);
        m_db->fuehreSkriptAus(QStringLiteral(
            "PRAGMA foreign_keys = ON; CREATE TABLE e (id INTEGER PRIMARY KEY);"
            "CREATE TABLE k (e INTEGER REFERENCES e (id) DEFERRABLE INITIALLY DEFERRED);"));
        // Every end heard, with the callback's name, to check which callbacks ran and what they
        // saw.
        std::vector<std::pair<QString, TDBase::TTransaktionsEnde>> gehoert;
        const auto merke = [&gehoert](const char* name) {
            return [&gehoert, name](const TDBase::TTransaktionsEnde& e) { gehoert.emplace_back(QLatin1String(name), e); };
        };
        QStringList folgen;  // what the end raised of those that failed after it
        {
            TTransaktion aussen(*m_db);
            // A callback that throws on every end but a commit; its error must reach the caller as
            // a follow-up error of the end.
            m_db->beimEnde([](const TDBase::TTransaktionsEnde& e) {
                if (e.art != TDBase::TEndeArt::Bestaetigt) throw EFehler(QStringLiteral("danach gescheitert"));
            });
            m_db->beimEnde(merke("aussen"));
            {
                TTransaktion innen(*m_db);
                m_db->beimEnde(merke("verworfen"));
                QVERIFY_THROWS_EXCEPTION(EAssertionFailed, m_db->markiereHinaus());
            }
            // Marked in the outer transaction only when the row asks for it.
            if (hinaus) m_db->markiereHinaus();
            // A broken deferred key makes the COMMIT fail.
            if (art == TDBase::TEndeArt::CommitGescheitert) m_db->fuehreSqlAus(QStringLiteral("INSERT INTO k VALUES (1)"));
            try {
                if (art == TDBase::TEndeArt::Verworfen)
                    aussen.verwerfe();
                else
                    aussen.bestaetige();
                // Reached only when nothing was thrown; a failed COMMIT must have thrown.
                QVERIFY(art != TDBase::TEndeArt::CommitGescheitert);
            } catch (const EFehler& e) {
                // Collects the texts of the errors that callbacks raised after the end.
                for (const std::exception_ptr& f : e.folgeFehler()) folgen << fehlerText(f);
            }
        }
        // After a commit nothing fails; after the other two ends the throwing callback's text is
        // the one follow-up error.
        QCOMPARE(folgen, art == TDBase::TEndeArt::Bestaetigt ? QStringList() : QStringList{"danach gescheitert"});
        // Only aussen is heard: the savepoint's callback went with it, and the throwing one
        // records nothing.
        QCOMPARE(gehoert.size(), size_t(1));
        QCOMPARE(gehoert.front().first, QStringLiteral("aussen"));
        QCOMPARE(int(gehoert.front().second.art), ende);
        QCOMPARE(gehoert.front().second.hinaus, hinaus);
        QCOMPARE(m_db->transaktionsTiefe(), 0);

        // The next transaction ends unconfirmed, and its callback hears hinaus false.
        gehoert.clear();
        {
            TTransaktion naechste(*m_db);
            m_db->beimEnde(merke("naechste"));
        }
        QCOMPARE(gehoert.size(), size_t(1));
        QVERIFY(!gehoert.front().second.hinaus);
        // Outside a transaction: at once, as committed; nothing to mark.
        m_db->markiereHinaus();
        m_db->beimEnde(merke("sofort"));
        QCOMPARE(gehoert.size(), size_t(2));
        QCOMPARE(int(gehoert.back().second.art), int(TDBase::TEndeArt::Bestaetigt));
        QVERIFY(!gehoert.back().second.hinaus);
    }

    // The message names the source file without the build machine's
    // folders, and its line in the user's language.
    void fehlendeDatei_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("deutsch") << "deutsch" << "Datenbank-Datei nicht gefunden!" << "Zeile";
        // english gives no fixed text; only the form of the place is checked.
        QTest::newRow("english") << "english" << "" << "line";
    }
    void fehlendeDatei()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, text);
        QFETCH(QString, zeile);
        // The language is switched for this test alone; the guard puts German back however the
        // test leaves.
        setzeUebersetzung(sprache, testBinOrdner() + QStringLiteral("/"));
        leiteSprachcodeAb();
        const auto deutsch = qScopeGuard([] {
            setzeUebersetzung(QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
            leiteSprachcodeAb();
        });
        std::unique_ptr<TDBase> db;
        try {
            db = std::make_unique<TDBase>(m_dir.filePath(QStringLiteral("gibtsnicht.db3")));
            QFAIL("no error");
        } catch (const EAssertionFailed& e) {
            if (!text.isEmpty()) QCOMPARE(e.text(), text);
            // The message must end with its text, then the bare file name uDB.cpp, the word for
            // line in the language set and a number.
            const QRegularExpression ort(QRegularExpression::escape(e.text()) +
                                         QStringLiteral(" \\(uDB\\.cpp, %1 [0-9]+\\)$").arg(zeile));
            QVERIFY2(ort.match(e.meldung()).hasMatch(), qPrintable(e.meldung()));
        }
        QVERIFY(!db);
        // Opening a missing file does not create it.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("gibtsnicht.db3"))));
    }

    void pragmasUndVersion()
    {
        auto t = m_db->oeffneAbfrage(QStringLiteral("PRAGMA synchronous"));
        QCOMPARE(t->feldAlsInt(u"synchronous"), 1);  // NORMAL
        auto t2 = m_db->oeffneAbfrage(QStringLiteral("PRAGMA temp_store"));
        QCOMPARE(t2->feldAlsInt(u"temp_store"), 2);  // MEMORY
        QVERIFY(TDBase::holeVersion().startsWith(QStringLiteral("SQLite 3.")));
        // The journal is off by default, and its file name then reads undef.
        QVERIFY(!m_db->journalAn());
        QCOMPARE(m_db->journalDatei(), QStringLiteral("undef."));
        QVERIFY(!m_db->istNurLesbar());
    }

    // A write waits while another connection reads (a backup being taken,
    // the start's password check) instead of failing with "locked".
    void schreibenWartetAufEinenLeser()
    {
        // A second, read-only connection through the library itself.
        sqlite3* leser = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_dir.filePath(QStringLiteral("t.db3"))).constData(), &leser,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        // BEGIN plus a SELECT keeps the reader's transaction, and its lock, open.
        QCOMPARE(sqlite3_exec(leser, "BEGIN; SELECT COUNT(*) FROM t;", nullptr, nullptr, nullptr), SQLITE_OK);
        // Ends the read after 200 ms from another thread, while the insert below waits.
        std::thread ende([leser] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            sqlite3_exec(leser, "COMMIT;", nullptr, nullptr, nullptr);
        });
        // Must wait for the reader to finish instead of throwing.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO u (id, v) VALUES (1, 'x');"));
        ende.join();
        sqlite3_close_v2(leser);
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM u"))->feldAlsInt(u"n"), 1);
    }

    void nurErsteAnweisung()
    {
        // Only the first statement of each string runs.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (1); INSERT INTO u (id) VALUES (1);"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE t SET name='a'; UPDATE u SET v='b';"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT name FROM t"));
        QCOMPARE(t->feld(u"name"), QStringLiteral("a"));
        auto u = m_db->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM u"));
        // u stays empty: neither its INSERT nor its UPDATE ran.
        QCOMPARE(u->feldAlsInt(u"n"), 0);
        // 1 from the UPDATE of t's one row.
        QCOMPARE(m_db->anzahlGeaendert(), 1);
        QCOMPARE(m_db->letzteRowId(), qint64(1));
    }

    // The user reads in German what failed; the engine's message and the
    // statement follow as the detail.
    void fehlerTexte()
    {
        // The heading for a failed execution; the detail follows after a blank line.
        const QString ausfuehren = QStringLiteral("Die Datenbank-Anweisung konnte nicht ausgeführt werden.\n\n");
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
        try {
            // A SELECT run through fuehreSqlAus fails, and the detail is only the statement, with
            // no engine text.
            m_db->fuehreSqlAus(QStringLiteral("SELECT * FROM t"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), ausfuehren + QStringLiteral("SELECT * FROM t"));
        }
        try {
            m_db->fuehreSqlAus(QStringLiteral("SELEKT x"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), ausfuehren + QStringLiteral("near \"SELEKT\": syntax error\nSELEKT x"));
        }
        try {
            // A comment alone prepares to no statement, which gives the preparing heading.
            m_db->fuehreSqlAus(QStringLiteral("  -- nur ein Kommentar"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Die Datenbank-Anweisung konnte nicht vorbereitet werden.\n\n"
                                                 "  -- nur ein Kommentar"));
        }
        try {
            m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM gibtsnicht"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), ausfuehren + QStringLiteral("no such table: gibtsnicht\nSELECT * FROM gibtsnicht"));
        }
        // A statement that writes, run through a result set, fails as a save
        // does; a read keeps the reading heading.
        m_db->fuehreSqlAus(QStringLiteral("PRAGMA query_only = ON"));
        try {
            m_db->oeffneAbfrage(QStringLiteral("INSERT INTO t (id) VALUES (2) RETURNING id"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), ausfuehren + QStringLiteral("attempt to write a readonly database\n"
                                                              "INSERT INTO t (id) VALUES (2) RETURNING id"));
        }
        m_db->fuehreSqlAus(QStringLiteral("PRAGMA query_only = OFF"));
        try {
            // abs of the smallest 64-bit integer overflows while the row is fetched, so the
            // reading heading.
            m_db->oeffneAbfrage(QStringLiteral("SELECT abs(-9223372036854775807 - 1)"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Die Daten konnten nicht aus der Datenbank gelesen werden.\n\n"
                                                 "integer overflow\nSELECT abs(-9223372036854775807 - 1)"));
        }
        try {
            // A failed script has the plural heading.
            m_db->fuehreSkriptAus(QStringLiteral("CREATE TABLE t (id INTEGER);"));
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Die Datenbank-Anweisungen konnten nicht ausgeführt werden.\n\n"
                                                 "table t already exists\nCREATE TABLE t (id INTEGER);"));
        }
    }

    // When the database itself finds no room on its disk (its journal still
    // had some), the message says so in the program's words, as the
    // journal's does: no statement with the user's values, no engine English.
    // Nothing is stored, no journal line stays, and the connection goes on.
    void platteVoll_data()
    {
        // Two amounts of free room times three ways of writing: a statement, a script, and a
        // statement with the journal on.
        QTest::addColumn<int>("frei");
        QTest::addColumn<QString>("weg");
        for (const int frei : {8 * 1024, 64 * 1024})
            for (const char* weg : {"Anweisung", "Skript", "mit Journal"})
                QTest::addRow("%d KB frei, %s", frei / 1024, weg) << frei << QString::fromLatin1(weg);
    }
    void platteVoll()
    {
        QFETCH(int, frei);
        QFETCH(QString, weg);
        TKleinePlatte platte(m_dir.filePath(QStringLiteral("platte")));
        // Skipped where no small disk can be made.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString datei = m_dir.filePath(QStringLiteral("platte/firma.db3"));
        auto db = neueDb(datei, QStringLiteral("CREATE TABLE u (id INTEGER, v TEXT);"));
        // A first row that fits, written before the disk is filled.
        db->fuehreSqlAus(QStringLiteral("INSERT INTO u (id, v) VALUES (1, 'erster')"));
        QByteArray journalVorher;
        if (weg == QLatin1String("mit Journal")) {
            // With the journal on, its content is kept, to check later that no line was added.
            sRechnerID = QStringLiteral("ABCD1234");
            db->setzeJournal(true);
            journalVorher = liesDatei(db->journalDatei());
        }
        // Leaves only frei bytes free.
        platte.fuelle(frei);
        // A short statement whose row needs more room than there is.
        const QString sql = QStringLiteral("INSERT INTO u (id, v) VALUES (2, hex(zeroblob(200000)))");
        // hex() of 200000 zero bytes is a text of 400000 characters, far beyond 8 or 64 KB.
        try {
            if (weg == QLatin1String("Skript")) db->fuehreSkriptAus(sql);
            else db->fuehreSqlAus(sql);
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            // The program's own message, with the path in native separators.
            QCOMPARE(e.meldung(), QStringLiteral("Die Datenbank %1 kann nicht geschrieben werden. Der Datenträger ist "
                                                 "voll. Bitte schaffen Sie dort Platz und versuchen Sie es erneut.")
                                      .arg(QDir::toNativeSeparators(datei)));
            QVERIFY(e.istPlatteVoll());
        }
        // Only the first row, no transaction left open and an unchanged journal: the connection
        // goes on.
        QCOMPARE(db->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM u"))->feldAlsInt("n"), 1);
        QCOMPARE(db->transaktionsTiefe(), 0);
        if (!journalVorher.isEmpty()) QCOMPARE(liesDatei(db->journalDatei()), journalVorher);
        db.reset();
    }

    // The journal holds every change (customer data, a new user's password
    // hash): no wider than the database, yet always the owner's to read and
    // write, beside a read-only database too. One an earlier version left
    // readable by all is narrowed when its first line is written.
    void journalNichtWeiterAlsDatenbank_data()
    {
        // Modes in octal. The journal takes the database's mode but always keeps read and write
        // for the owner, so 0440 gives 0640.
        QTest::addColumn<int>("datenbank");
        QTest::addColumn<bool>("altesJournal");
        QTest::addColumn<int>("journal");
        QTest::newRow("nur der Besitzer") << 0600 << false << 0600;
        QTest::newRow("Gruppe liest") << 0640 << false << 0640;
        QTest::newRow("nur lesbar") << 0440 << false << 0640;
        QTest::newRow("altes Journal für alle lesbar") << 0640 << true << 0640;
    }
    void journalNichtWeiterAlsDatenbank()
    {
        QFETCH(int, datenbank);
        QFETCH(bool, altesJournal);
        QFETCH(int, journal);
        const TUeblicheMaske maske;
        sRechnerID = QStringLiteral("ABCD1234");
        const QString pfad = m_dir.filePath(QStringLiteral("t.sql"));
        QFile::remove(pfad);
        // A journal already there with one line before the first write of this connection.
        if (altesJournal) schreibeDatei(pfad, "Rechner-ID=ABCD1234_0\r\n");
        // The database's mode is set before the journal is switched on.
        setzeDateiModus(m_db->datei(), datenbank);
        m_db->setzeJournal(true);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO u (id, v) VALUES (1, 'geheim')"));
        // The statement reaches the journal with its values, ending in CR LF.
        QVERIFY(liesDatei(pfad).endsWith("INSERT INTO u (id, v) VALUES (1, 'geheim')\r\n"));
        // Compared as octal text, so a failure shows the modes as 0640 and not in decimal.
        QCOMPARE(QString::number(dateiModus(pfad), 8), QString::number(journal, 8));
        m_db.reset();
        // Removed so the next data row starts without a journal.
        QFile::remove(pfad);
    }

    void doppeltAngefuehrtIstKeinText()
    {
        // Double-quoted strings are off: a slip fails loudly.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, name) VALUES (1, 'x')"));
        QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                 m_db->fuehreSqlAus(QStringLiteral("UPDATE t SET kurz=\"hallo\"")));
        // A text equal to a column name is stored as that text.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE t SET kurz=") + sqlText(QStringLiteral("name")));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT kurz FROM t"));
        QCOMPARE(t->feld(u"kurz"), QStringLiteral("name"));
    }

    void leseRegeln_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("wert");  // SQL literal
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("alsText");
        QTest::addColumn<int>("alsInt");
        QTest::addColumn<double>("alsFloat");

        // NULL reads as "0" through feld in a numeric column, but as empty text through
        // feldAlsText.
        QTest::newRow("NULL integer") << "id" << "null" << "0" << "" << 0 << 0.0;
        QTest::newRow("NULL real") << "preis" << "null" << "0" << "" << 0 << 0.0;
        QTest::newRow("NULL boolean") << "flag" << "null" << "0" << "" << 0 << 0.0;
        // 4294967297 is 2^32 + 1; read in 32 bits it wraps to 1, and all four readers give 1.
        QTest::newRow("2^32+1") << "id" << "4294967297" << "1" << "1" << 1 << 1.0;
        QTest::newRow("negativ") << "id" << "-5" << "-5" << "-5" << -5 << -5.0;
        // feld and feldAlsText write the decimal comma.
        QTest::newRow("real 12.5") << "preis" << "12.5" << "12,5" << "12,5" << 12 << 12.5;
        // feldAlsInt cuts toward zero: -12.7 gives -12.
        QTest::newRow("real -12.7 zur Null") << "preis" << "-12.7" << "-12,7" << "-12,7" << -12 << -12.7;
        // 1E20 does not fit an int; the expected int is 0.
        QTest::newRow("real 1E20") << "preis" << "1E20" << "1E20" << "1E20" << 0 << 1e20;
        QTest::newRow("numeric") << "zahl" << "0.1" << "0,1" << "0,1" << 0 << 0.1;
        // 7.9 put into an INTEGER column reads as 7 through every reader.
        QTest::newRow("integer aus real") << "id" << "7.9" << "7" << "7" << 7 << 7.0;
        QTest::newRow("boolean") << "flag" << "-1" << "-1" << "-1" << -1 << -1.0;
    }
    void leseRegeln()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, wert);
        // The other columns stay NULL; SELECT * reads the one row.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (%1) VALUES (%2)").arg(spalte, wert));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        QTEST(t->feld(spalte), "feld");
        QTEST(t->feldAlsText(spalte), "alsText");
        QTEST(t->feldAlsInt(spalte), "alsInt");
        QTEST(t->feldAlsFloat(spalte), "alsFloat");
    }

    void nachIndexUndVariant()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, name, preis) VALUES (3, 'x', 12.5)"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id, name, preis, bild FROM t"));
        QCOMPARE(t->feldNachIndex(0), QStringLiteral("3"));
        QCOMPARE(t->feldNachIndex(1), QStringLiteral("x"));
        // feldNachIndex writes the comma like feld; feldSql keeps the SQL dot.
        QCOMPARE(t->feldNachIndex(2), QStringLiteral("12,5"));
        QCOMPARE(t->feldSql(u"preis"), QStringLiteral("12.5"));
        // Integers come in the variant as qint64.
        QCOMPARE(t->feldAlsVariant(u"id"), QVariant(qint64(3)));
        QCOMPARE(t->feldAlsVariant(u"preis"), QVariant(12.5));
        QCOMPARE(t->feldAlsVariant(u"name"), QVariant(QStringLiteral("x")));
        QVERIFY(t->feldAlsVariant(u"bild").isNull());
        QVERIFY(t->istNull(u"bild"));
        QVERIFY(!t->istNull(u"id"));
        // An index beyond the four columns throws.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, t->feldNachIndex(9));
    }

    void textSpalten()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (name, kurz, klein, bild) VALUES (null, 'x', 5, null)"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        QCOMPARE(t->feld(u"name"), QString());
        QCOMPARE(t->feld(u"bild"), QString());
        QCOMPARE(t->feld(u"kurz"), QStringLiteral("x"));
        // a lower-case declared type counts as text (SQLite itself spells
        // the standard names INTEGER, REAL, TEXT, BLOB in upper case)
        QCOMPARE(t->feld(u"klein"), QStringLiteral("5"));
        // As a text column, klein refuses feldAlsInt although it holds 5.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, t->feldAlsInt(u"klein"));
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, t->feldAlsFloat(u"kurz"));
        try {
            // The message of that refusal.
            t->feldAlsInt(u"kurz");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Not an integer or numeric field"));
        }
    }

    void namenOhneGrossKlein()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, name) VALUES (42, 'x')"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id, Name FROM t"));
        // Every case of the name finds the column, from UTF-16, char*, QString and Latin-1 strings
        // alike.
        QCOMPARE(t->feld(u"ID"), QStringLiteral("42"));
        QCOMPARE(t->feld(u"id"), QStringLiteral("42"));
        QCOMPARE(t->feld("Id"), QStringLiteral("42"));
        QCOMPARE(t->feld(QStringLiteral("iD")), QStringLiteral("42"));
        QCOMPARE(t->feld(QLatin1String("NAME")), QStringLiteral("x"));
        // spaltenName gives the name in upper case, whatever spelling the query used.
        QCOMPARE(t->spaltenName(1), QStringLiteral("NAME"));
        QCOMPARE(t->spaltenIndex(u"name"), 1);
        QCOMPARE(t->spaltenIndex(u"fehlt"), -1);
    }

    void doppelteSpaltennamen()
    {
        // With two columns of one name the first one answers, on every row.
        for (int i = 1; i <= 3; ++i)
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, name) VALUES (%1, 'n%1')").arg(i));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO u (id, v) VALUES (1, 'v')"));
        // u has only id 1, so u.id is NULL on rows 2 and 3; id still answers with t.id at index 0.
        auto t = m_db->oeffneAbfrage(
            QStringLiteral("SELECT t.id, u.id, t.name FROM t LEFT JOIN u ON u.id = t.id ORDER BY t.id"));
        for (int zeile = 1; !t->istEnde(); t->naechster(), ++zeile) {
            QCOMPARE(t->feldAlsInt(u"id"), zeile);
            QCOMPARE(t->feld(u"ID"), QString::number(zeile));
            QCOMPARE(t->spaltenIndex(u"id"), 0);
        }
    }

    void vieleZeilenUndLangeTexte()
    {
        // Rows across many cell and text blocks, a text longer than a block
        // part, and a second load reusing the memory of the first.
        const QString lang = QString(40000, QLatin1Char('x')) + QStringLiteral("ä");
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO u (id, v) VALUES (1, ") + sqlText(lang) + QStringLiteral(")"));
        // 40000 rows from a recursive CTE; lang is NULL on every row but the last.
        const QString sql = QStringLiteral(
            "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 40000) "
            "SELECT x, 'Zeile ' || x || ' ü' AS s, x * 0.5 AS h, CASE WHEN x = 40000 THEN (SELECT v FROM u) END AS lang FROM n");
        // The second round opens the same query again after the first set is gone.
        for (int runde = 0; runde < 2; ++runde) {
            auto t = m_db->oeffneAbfrage(sql);
            QCOMPARE(t->zeilenAnzahl(), 40000);
            for (int zeile = 1; !t->istEnde(); t->naechster(), ++zeile) {
                // Checks rows 1, 998, 1995 and so on, and the last one.
                if (zeile % 997 != 1 && zeile != 40000) continue;
                QCOMPARE(t->feldAlsInt(u"x"), zeile);
                QCOMPARE(t->feld(u"s"), QStringLiteral("Zeile %1 ü").arg(zeile));
                QCOMPARE(t->feldAlsFloat(u"h"), zeile * 0.5);
            }
            // The last row holds the long text.
            t->letzterSatz();
            QCOMPARE(t->feldAlsText(u"lang"), lang);
            // Jumps across the cell blocks, both ways.
            for (int zeile : {1, 4096, 4097, 40000, 4096, 20000, 1, 39999}) {
                // geheZuSatz counts from 0, so row n is at index n - 1.
                t->geheZuSatz(zeile - 1);
                QCOMPARE(t->feldAlsInt(u"x"), zeile);
                QCOMPARE(t->feld(u"s"), QStringLiteral("Zeile %1 ü").arg(zeile));
            }
        }
    }

    // Columns whose names differ in case only: the first answers each
    // spelling, in each kind of string view, read in the order of a row loop.
    void gleicheNamenAndererSchreibung()
    {
        // Three columns named Name, NAME and name holding 1, 2 and 3, over two rows.
        auto t = m_db->oeffneAbfrage(
            QStringLiteral("SELECT 1 AS Name, 2 AS NAME, 3 AS name, 4 AS x FROM (SELECT 1 UNION ALL SELECT 2)"));
        for (; !t->istEnde(); t->naechster()) {
            for (const char* name : {"Name", "NAME", "name"}) {
                const QString utf16 = QString::fromLatin1(name);
                // Every spelling and every string view answers the first column, value 1.
                QCOMPARE(t->feldAlsInt(utf16), 1);
                QCOMPARE(t->feldAlsInt(QUtf8StringView(name)), 1);
                QCOMPARE(t->feldAlsInt(QLatin1StringView(name)), 1);
                QCOMPARE(t->spaltenIndex(utf16), 0);
            }
            QCOMPARE(t->feldAlsInt(u"x"), 4);
        }
    }

    void feldFehler()
    {
        // t has no rows: the set is at its end at once and reports no columns.
        auto leer = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        QVERIFY(leer->istEnde());
        QCOMPARE(leer->anzahlSpalten(), 0);
        try {
            leer->feld(u"id");
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Field id Not found. Empty dataset"));
        }
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        try {
            t->feld(u"gibtsnicht");
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Field not found in dataset: gibtsnicht"));
        }
        // Past the one row, the set is at its end.
        t->naechster();
        try {
            t->feld(u"id");
            QFAIL("no error");
        } catch (const ESQLiteException& e) {
            QCOMPARE(e.meldung(), QStringLiteral("Table is at End of File"));
        }
    }

    void cursor()
    {
        for (int i = 1; i <= 3; ++i)
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (%1)").arg(i));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id FROM t ORDER BY id"));
        // Three rows counted from the first row.
        QCOMPARE(t->anzahlSaetze(), 3);
        QCOMPARE(t->anzahlSpalten(), 1);
        QCOMPARE(t->feldAlsInt(u"id"), 1);
        t->letzterSatz();
        QCOMPARE(t->feldAlsInt(u"id"), 3);
        t->naechster();
        QVERIFY(t->istEnde());
        QCOMPARE(t->anzahlSaetze(), 0);  // behind the last row
        t->naechster();                  // nothing happens
        QVERIFY(t->istEnde());
        t->ersterSatz();
        QCOMPARE(t->feldAlsInt(u"id"), 1);
        QCOMPARE(t->anzahlSaetze(), 3);
    }

    // Rows put in order by the result set come in the order the engine's
    // ORDER BY gives, across every kind of value: NULL, whole numbers and
    // reals compared exactly (also beyond 2^53), texts and blobs by their
    // bytes, empty ones first. A missing column is the field error, also
    // where no row came.
    void zeilenfolgeWieOrderBy()
    {
        // 17 values: NULL, integers and reals on both sides of 2^53, texts, blobs, -0.0 and 1e300;
        // every pair of them becomes one row.
        const QStringList werte = {
            "NULL", "1", "1.0", "-2", "2.5", "9007199254740993", "9007199254740992.0", "''", "'a'",
            "'B'", "'ä'", "'ab'", "X''", "X'00'", "X'0001'", "-0.0", "1e300"};
        m_db->fuehreSkriptAus(QStringLiteral("CREATE TABLE v (a, b);"));
        // Inserted in an order of their own, so that the rows' order is none of the keys'.
        for (int i = 0; i < werte.size() * werte.size(); ++i) {
            // 7 shares no factor with 289 = 17 * 17, so k takes each value from 0 to 288 exactly
            // once.
            const int k = (i * 7 + 3) % int(werte.size() * werte.size());
            // a is value k / 17 and b value k % 17.
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO v (a, b) VALUES (%1, %2)")
                                   .arg(werte[k / werte.size()], werte[k % werte.size()]));
        }
        // The rowids read at the given row positions, in that order.
        const auto reihen = [](TDBTable& t, const std::vector<int>& folge) {
            QList<qint64> r;
            for (const int zeile : folge) {
                t.geheZuSatz(zeile);
                r << t.feldAlsInt64(u"r");
            }
            return r;
        };
        // The engine's order; the rowid as last key makes it total.
        auto engine = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r, a, b FROM v ORDER BY a, b, r"));
        // 0, 1, 2 and so on: the engine's rows as they come.
        std::vector<int> nacheinander(size_t(engine->zeilenAnzahl()));
        std::iota(nacheinander.begin(), nacheinander.end(), 0);
        auto ungeordnet = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r, a, b FROM v"));
        // zeilenfolge returns the row positions in sorted order; the rowids read along them must
        // match the engine's.
        QCOMPARE(reihen(*ungeordnet, ungeordnet->zeilenfolge({u"a", u"b", u"r"})), reihen(*engine, nacheinander));
        // Rows alike in every column named keep their order.
        auto nurA = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r, a FROM v"));
        // Sorting on a alone: ties must keep their rowid order, as ORDER BY a, r gives.
        const QList<qint64> nachA = reihen(*nurA, nurA->zeilenfolge({u"a"}));
        auto engineA = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r, a FROM v ORDER BY a, r"));
        QCOMPARE(nachA, reihen(*engineA, nacheinander));

        // A column of a declared type is compared as the result set reads it:
        // a text in a REAL column as its number.
        m_db->fuehreSkriptAus(QStringLiteral("CREATE TABLE w (z REAL);"
                                             "INSERT INTO w (z) VALUES ('08:30'), (1.5), (NULL), ('x'), (-1), (''), (2);"));
        auto real = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r, z FROM w"));
        // The engine's CAST to REAL is the yardstick for the texts in z.
        auto alsZahl = m_db->oeffneAbfrage(QStringLiteral("SELECT rowid AS r FROM w ORDER BY CAST(z AS REAL), r"));
        // Positions 0 to 6 read the CAST query's rows as they come.
        QCOMPARE(reihen(*real, real->zeilenfolge({u"z"})), reihen(*alsZahl, {0, 1, 2, 3, 4, 5, 6}));

        QVERIFY_THROWS_EXCEPTION(ESQLiteException, ungeordnet->zeilenfolge({u"fehlt"}));
        auto leer = m_db->oeffneAbfrage(QStringLiteral("SELECT a FROM v WHERE 0"));
        // No rows gives an empty order, yet an unknown column still throws.
        QVERIFY(leer->zeilenfolge({u"a"}).empty());
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, leer->zeilenfolge({u"fehlt"}));
    }

    void spaltenTypen()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id, preis, name, bild, kurz, klein, 1+1 AS x FROM t"));
        // Codes by declared type: INTEGER 1, REAL 2, TEXT 3, BLOB 4; VARCHAR, the lower-case
        // boolean and an expression give 0.
        QCOMPARE(t->spaltenTyp(0), 1);
        QCOMPARE(t->spaltenTyp(1), 2);
        QCOMPARE(t->spaltenTyp(2), 3);
        QCOMPARE(t->spaltenTyp(3), 4);
        QCOMPARE(t->spaltenTyp(4), 0);
        QCOMPARE(t->spaltenTyp(5), 0);
        QCOMPARE(t->spaltenTyp(6), 0);
    }

    void ausdruckSpaltenJeZelle()
    {
        // Fixed: a column without declared type keeps each cell's storage class.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, preis) VALUES (1, null)"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, preis) VALUES (2, 2.5)"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, preis) VALUES (3, 7)"));
        // p is NULL, 2.5 and 7 on the three rows; q puts 0 in place of NULL.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT preis * 1 AS p, IFNULL(preis, 0) AS q FROM t ORDER BY id"));
        QCOMPARE(t->feld(u"p"), QString());  // NULL expression: empty text
        QCOMPARE(t->feld(u"q"), QStringLiteral("0"));
        t->naechster();
        QCOMPARE(t->feld(u"p"), QStringLiteral("2,5"));  // not lost after a NULL first row
        QCOMPARE(t->feldAlsFloat(u"q"), 2.5);             // not cut after an integer first row
        t->naechster();
        QCOMPARE(t->feld(u"p"), QStringLiteral("7"));
    }

    void datum()
    {
        // The day number 36526 reads as a date; the fraction .75 in preis is dropped.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, preis, name) VALUES (36526, 36526.75, '')"));
        // 0 and NULL give an empty date.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, preis, name) VALUES (0, null, 'abc')"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        QCOMPARE(t->feldAlsDatum(u"id"), QStringLiteral("01.01.2000"));
        QCOMPARE(t->feldAlsDatum(u"preis"), QStringLiteral("01.01.2000"));
        // A text, empty or not, does not convert to a date.
        QVERIFY_THROWS_EXCEPTION(EConvertError, t->feldAlsDatum(u"name"));
        t->naechster();
        QCOMPARE(t->feldAlsDatum(u"id"), QString());
        QCOMPARE(t->feldAlsDatum(u"preis"), QString());
        QVERIFY_THROWS_EXCEPTION(EConvertError, t->feldAlsDatum(u"name"));
    }

    void utf8UndAlteBytes()
    {
        // Raw inserts through the library bypass TDBase, so the bytes arrive as given.
        sqlite3* h = m_db->handle();
        // valid UTF-8: read as UTF-8, feld and feldAlsText equal
        sqlite3_exec(h, "INSERT INTO t (id, name) VALUES (1, CAST(X'54C3BC72' AS TEXT))", nullptr, nullptr, nullptr);
        // Windows-1252 bytes of an earlier version
        sqlite3_exec(h, "INSERT INTO t (id, name) VALUES (2, CAST(X'54FC72' AS TEXT))", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "INSERT INTO t (id, name) VALUES (3, CAST(X'3580' AS TEXT))", nullptr, nullptr, nullptr);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT name FROM t ORDER BY id"));
        QCOMPARE(t->feld(u"name"), QStringLiteral("Tür"));
        QCOMPARE(t->feldAlsText(u"name"), QStringLiteral("Tür"));
        t->naechster();
        // Rows 2 and 3 hold bytes that are not valid UTF-8, and the expected texts show them read
        // one byte per character.
        QCOMPARE(t->feld(u"name"), QStringLiteral("Tür"));
        QCOMPARE(t->feldAlsText(u"name"), QStringLiteral("Tür"));
        t->naechster();
        QCOMPARE(t->feld(u"name"), QStringLiteral("5€"));
    }

    void geschlossenJeVerbindung()
    {
        // Fixed: closing one connection leaves the others answering.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
        // A second connection, to another file.
        auto plz = neueDb(m_dir.filePath(QStringLiteral("plz.db3")));
        plz->schliesse();
        plz->schliesse();  // harmless
        QVERIFY(plz->istGeschlossen());
        // A closed connection answers a query with an empty set.
        auto leer = plz->oeffneAbfrage(QStringLiteral("SELECT 1"));
        QVERIFY(leer->istEnde());
        QCOMPARE(leer->anzahlSaetze(), 0);
        leer.reset();
        // A statement on it throws.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, plz->fuehreSqlAus(QStringLiteral("CREATE TABLE x (a)")));
        // m_db still answers, before and after the other connection is destroyed.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id FROM t"));
        QVERIFY(!t->istEnde());
        plz.reset();
        auto t2 = m_db->oeffneAbfrage(QStringLiteral("SELECT id FROM t"));
        QVERIFY(!t2->istEnde());
    }

    void ohneVerbindung()
    {
        // A null connection also gives an empty set.
        TDBTable t(QStringLiteral("SELECT 1"), nullptr);
        QVERIFY(t.istEnde());
        QCOMPARE(t.anzahlSaetze(), 0);
    }

    void spaltenNamenUndVorhanden()
    {
        QStringList namen;
        // The 8 columns of t, id first; the third argument limits the count.
        QCOMPARE(m_db->leseSpaltennamen(QStringLiteral("t"), namen), 8);
        QCOMPARE(namen.first(), QStringLiteral("id"));
        QCOMPARE(m_db->leseSpaltennamen(QStringLiteral("t"), namen, 3), 3);
        QVERIFY(m_db->spalteVorhanden(QStringLiteral("T"), QStringLiteral("PREIS")));
        QVERIFY(!m_db->spalteVorhanden(QStringLiteral("t"), QStringLiteral("fehlt")));
        // The free function spalteVorhanden works on the global DBase, so m_db is lent to it and
        // taken back.
        DBase = std::move(m_db);
        QVERIFY(spalteVorhanden(QStringLiteral("t"), QStringLiteral("Name")));
        m_db = std::move(DBase);
    }

    // The answer follows every change of the schema after the first question:
    // by this connection, by another one, and inside a transaction that is
    // rolled back and followed by another change. Views are no tables; case
    // does not count.
    void tabelleVorhandenNachAenderungen()
    {
        TDBase& db = *m_db;
        const auto hat = [&db](const char* name) { return db.tabelleVorhanden(QString::fromLatin1(name)); };
        QVERIFY(hat("T"));
        QVERIFY(!hat("neu"));
        db.fuehreSqlAus(QStringLiteral("CREATE TABLE Neu (a)"));
        QVERIFY(hat("neu"));
        db.fuehreSqlAus(QStringLiteral("DROP TABLE u"));
        QVERIFY(!hat("u"));
        db.fuehreSqlAus(QStringLiteral("CREATE VIEW sicht AS SELECT 1"));
        QVERIFY(!hat("sicht"));

        // A second connection to the same file changes the schema, and the first must see each
        // change.
        auto andere = std::make_unique<TDBase>(db.datei());
        QVERIFY(andere->tabelleVorhanden(QStringLiteral("neu")));
        andere->fuehreSqlAus(QStringLiteral("CREATE TABLE vonAnderen (a)"));
        QVERIFY(hat("VONANDEREN"));
        andere->fuehreSqlAus(QStringLiteral("DROP TABLE vonAnderen"));
        QVERIFY(!hat("vonanderen"));
        andere.reset();

        // Inside a transaction the new table is seen, then gone after the rollback.
        db.beginneTransaktion();
        db.fuehreSqlAus(QStringLiteral("CREATE TABLE verworfen (a)"));
        QVERIFY(hat("verworfen"));
        db.verwerfeTransaktion();
        QVERIFY(!hat("verworfen"));
        db.beginneTransaktion();
        db.fuehreSqlAus(QStringLiteral("CREATE TABLE danach (a)"));
        QVERIFY(!hat("verworfen"));
        QVERIFY(hat("danach"));
        db.bestaetigeTransaktion();
        QVERIFY(hat("danach"));
        QVERIFY(!hat("verworfen"));

        // A closed connection finds no table.
        db.schliesse();
        QVERIFY(!hat("t"));
    }

    void parameter()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id, name) VALUES (1, 'O''Brien')"));
        // ?1 is bound, so the quote needs no doubling.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT id FROM t WHERE name=?1"), {QStringLiteral("O'Brien")});
        QCOMPARE(t->feldAlsInt(u"id"), 1);
    }

    void blob()
    {
        // Raw inserts of a three-byte blob and an empty one.
        sqlite3_exec(m_db->handle(), "INSERT INTO t (id, bild) VALUES (1, X'00FF10')", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db->handle(), "INSERT INTO t (id, bild) VALUES (2, X'')", nullptr, nullptr, nullptr);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT bild FROM t ORDER BY id"));
        QCOMPARE(t->feldAlsBlob(u"bild"), QByteArray("\x00\xff\x10", 3));
        t->naechster();
        // An empty blob reads as empty text.
        QCOMPARE(t->feld(u"bild"), QString());
    }

    // Texts are stored as the engine's bytes and decoded when read.
    void texteJederArt_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");

        // a, NUL, b.
        const QString nul = QString(QLatin1Char('a')) + QChar(0) + QLatin1Char('b');
        QTest::newRow("leer") << "name" << QByteArray() << QString();
        QTest::newRow("ASCII") << "name" << QByteArray("Hufschmied") << "Hufschmied";
        QTest::newRow("ASCII über 8 Bytes") << "name" << QByteArray("0123456789abcdef!") << "0123456789abcdef!";
        QTest::newRow("Umlaute") << "name" << QStringLiteral("Müller").toUtf8() << QStringLiteral("Müller");
        QTest::newRow("Umlaut nach 8 Bytes") << "name" << QStringLiteral("abcdefghü").toUtf8()
                                             << QStringLiteral("abcdefghü");
        QTest::newRow("Umlaut im letzten Byte") << "name" << QByteArray("abcdefgh\xC3\x9F") << QStringLiteral("abcdefghß");
        QTest::newRow("Emoji") << "name" << QStringLiteral("Pferd 🐴").toUtf8() << QStringLiteral("Pferd 🐴");
        QTest::newRow("NUL darin") << "name" << QByteArray("a\0b", 3) << nul;
        // A leading byte order mark is kept as U+FEFF, not dropped.
        QTest::newRow("BOM vorn") << "name" << QByteArray("\xEF\xBB\xBF" "A") << QString(QChar(0xFEFF)) + u'A';
        // Bytes not valid as UTF-8 read as the single-byte code page.
        QTest::newRow("Windows-1252") << "name" << QByteArray("M\xFCller") << QStringLiteral("Müller");
        QTest::newRow("Blob als Text") << "bild" << QStringLiteral("Tür").toUtf8() << QStringLiteral("Tür");
        // Bytes that make no text: the null expected text skips the feld check.
        QTest::newRow("Blob mit NUL") << "bild" << QByteArray("\0\xFF\x10", 3) << QString();
    }
    void texteJederArt()
    {
        QFETCH(QString, spalte);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Bound through the library, as text or blob by column; SQLITE_TRANSIENT has the library
        // copy the bytes.
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = QStringLiteral("INSERT INTO t (id, %1) VALUES (1, ?1)").arg(spalte).toUtf8();
        QCOMPARE(sqlite3_prepare_v2(m_db->handle(), sql.constData(), -1, &st, nullptr), SQLITE_OK);
        if (spalte == QLatin1String("bild"))
            sqlite3_bind_blob(st, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_text(st, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        QCOMPARE(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);

        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM t"));
        // feldAlsBlob gives back the stored bytes in every row.
        QCOMPARE(t->feldAlsBlob(spalte), bytes);
        QVERIFY(!t->istNull(spalte));
        if (spalte == QLatin1String("bild")) {
            QCOMPARE(t->feldAlsVariant(spalte), QVariant(bytes));
            if (!text.isNull()) QCOMPARE(t->feld(spalte), text);
            return;
        }
        // Every text reader must agree with the decoded text.
        QCOMPARE(t->feld(spalte), text);
        QCOMPARE(t->feldAlsText(spalte), text);
        QCOMPARE(t->feldNachIndex(t->spaltenIndex(spalte)), text);
        QCOMPARE(t->feldAlsVariant(spalte), QVariant(text));
    }

    // NULL in a column of each declared type, and in an expression.
    void nullJedesTyps_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("feld");

        // feld shows NULL as 0 for numeric declared types, and as empty for text, blob, VARCHAR,
        // the lower-case boolean and an expression.
        QTest::newRow("INTEGER") << "id" << "0";
        QTest::newRow("REAL") << "preis" << "0";
        QTest::newRow("NUMERIC") << "zahl" << "0";
        QTest::newRow("BOOLEAN") << "flag" << "0";
        QTest::newRow("TEXT") << "name" << "";
        QTest::newRow("BLOB") << "bild" << "";
        QTest::newRow("VARCHAR") << "kurz" << "";
        QTest::newRow("boolean klein") << "klein" << "";
        QTest::newRow("Ausdruck") << "x" << "";
    }
    void nullJedesTyps()
    {
        QFETCH(QString, spalte);
        // id NULL leaves every column of the row NULL.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO t (id) VALUES (null)"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT *, NULL AS x FROM t"));
        QTEST(t->feld(spalte), "feld");
        QCOMPARE(t->feldAlsText(spalte), QString());
        QCOMPARE(t->feldAlsInt(spalte), 0);
        QCOMPARE(t->feldAlsInt64(spalte), 0);
        QCOMPARE(t->feldAlsFloat(spalte), 0.0);
        QCOMPARE(t->feldAlsBlob(spalte), QByteArray());
        QVERIFY(t->istNull(spalte));
        QVERIFY(!t->feldAlsVariant(spalte).isValid());
        // zellArt of row 0 reports Null.
        QCOMPARE(t->zellArt(0, t->spaltenIndex(spalte)), TDBZelle::Null);
    }

    // Names of every length up to 20, each the start of the next, asked as
    // the engine spells them, in another case, in each kind of string view,
    // and with one letter changed; asked alone, after the column before the
    // one they are made from (where a row loop would ask for that one), and
    // after the last column.
    void namenJederLaenge_data()
    {
        QTest::addColumn<QString>("frage");
        QTest::addColumn<int>("art");  // 0 UTF-16, 1 UTF-8, 2 Latin-1
        QTest::addColumn<int>("herkunft");  // the column the name is made from
        QTest::addColumn<int>("spalte");    // the one it answers, -1 none

        const QStringList namen = namenAllerLaengen();
        for (int c = 0; c < namen.size(); ++c) {
            const QString& name = namen[c];
            QString gross = name;  // letter by letter: ß stays
            for (QChar& zeichen : gross) zeichen = zeichen.toUpper();
            // For each name and view: three spellings that match, three with one letter changed to
            // x, and one with x appended, seven rows.
            for (int art = 0; art < 3; ++art) {
                const QByteArray z = name.toUtf8() + '/' + QByteArray::number(art);
                QTest::newRow(z + " so") << name << art << c << c;
                QTest::newRow(z + " gross") << gross << art << c << c;
                QTest::newRow(z + " klein") << name.toLower() << art << c << c;
                // For a one-letter name all three positions are 0.
                for (int stelle : {0, int(name.size()) / 2, int(name.size()) - 1}) {
                    QString falsch = name;
                    falsch[stelle] = QLatin1Char('x');
                    QTest::newRow(z + " falsch an " + QByteArray::number(stelle)) << falsch << art << c << -1;
                }
                QTest::newRow(z + " länger") << name + QLatin1Char('x') << art << c << -1;
            }
        }
        for (int art = 0; art < 3; ++art)
            QTest::newRow("GRÖSSE/" + QByteArray::number(art)) << QStringLiteral("GRÖSSE") << art << 20 << -1;
    }
    void namenJederLaenge()
    {
        QFETCH(QString, frage);
        QFETCH(int, art);
        QFETCH(int, herkunft);
        QFETCH(int, spalte);
        const QStringList namen = namenAllerLaengen();
        QStringList werte;
        // Column c holds c, so the value read shows which column answered.
        for (int c = 0; c < namen.size(); ++c) werte << QStringLiteral("%1 AS \"%2\"").arg(c).arg(namen[c]);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT ") + werte.join(QLatin1Char(',')) +
                                     QStringLiteral(" FROM (SELECT 1 UNION ALL SELECT 2)"));
        // The bytes live outside the lambda, so the views it returns stay valid.
        const QByteArray utf8 = frage.toUtf8();
        const QByteArray latin1 = frage.toLatin1();
        const auto frageAls = [&]() -> QAnyStringView {
            if (art == 1) return QUtf8StringView(utf8);
            if (art == 2) return QLatin1StringView(latin1);
            return frage;
        };
        for (; !t->istEnde(); t->naechster()) {
            // Asked before and after reads of other columns, the answer must not change.
            QCOMPARE(t->spaltenIndex(frageAls()), spalte);
            // The column before the origin, the one a row loop would have asked last.
            if (herkunft > 0) QCOMPARE(t->feldAlsInt(namen[herkunft - 1]), herkunft - 1);
            QCOMPARE(t->spaltenIndex(frageAls()), spalte);
            if (herkunft > 0) QCOMPARE(t->feldAlsInt(namen[herkunft - 1]), herkunft - 1);
            if (spalte >= 0)
                QCOMPARE(t->feldAlsInt(frageAls()), spalte);
            else
                QVERIFY_THROWS_EXCEPTION(ESQLiteException, t->feldAlsInt(frageAls()));
            // The last column is read, then the question is asked once more.
            QCOMPARE(t->feldAlsInt(namen.last()), int(namen.size()) - 1);
            QCOMPARE(t->spaltenIndex(frageAls()), spalte);
        }
    }

    // A wide result read cell by cell in order, backwards and by index.
    void breitesErgebnis()
    {
        // 1500 columns, s0 to s1499, each x * c.
        constexpr int nSpalten = 1500;
        QStringList werte;
        for (int c = 0; c < nSpalten; ++c) werte << QStringLiteral("x * %1 AS s%1").arg(c);
        auto t = m_db->oeffneAbfrage(QStringLiteral("WITH n(x) AS (VALUES (1), (2), (3)) SELECT ") +
                                     werte.join(QLatin1Char(',')) + QStringLiteral(" FROM n"));
        QCOMPARE(t->anzahlSpalten(), nSpalten);
        for (int zeile = 1; !t->istEnde(); t->naechster(), ++zeile) {
            for (int c = 0; c < nSpalten; ++c) QCOMPARE(t->feldAlsInt(QStringLiteral("s%1").arg(c)), zeile * c);
            // Backwards in steps of 7, with the name in upper case.
            for (int c = nSpalten - 1; c >= 0; c -= 7) QCOMPARE(t->feldAlsInt(QStringLiteral("S%1").arg(c)), zeile * c);
            QCOMPARE(t->feldNachIndex(nSpalten - 1), QString::number(zeile * (nSpalten - 1)));
        }
        t->letzterSatz();
        // 3 * 1499 = 4497 on the last row.
        QCOMPARE(t->feldAlsInt(u"s1499"), 3 * 1499);
    }
};

TARNISEL_TEST_MAIN(TestDBase)
#include "tst_dbase.moc"
