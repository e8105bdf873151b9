// A crash never parts the database from its journal: a child process saves
// through every write path with the journal on and is killed at random
// moments; after each kill the crashed database is opened again and its
// journal, replayed on a copy of the start database, gives every table row
// for row. Failed appends and failed COMMITs leave neither the change nor a
// line, and the journal always ends on a whole line.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

// Quotes, "+!", CR LF, a null string and percent markers, indexed by the generator.
const QStringList kTexteJournalabsturz = {QStringLiteral("Müller"), QStringLiteral("O'Brien"), QStringLiteral("a+!b"),
                            QStringLiteral("Zeile 1\r\nZeile 2"), QString(), QStringLiteral("100% %d")};

// This returns the id of a random kunde row by stepping forward bounded(count) times from the
// first row. For three rows and a draw of 2 it steps twice and returns the third id. An empty
// table gives 0, and the callers skip their write then.
int irgendeinKunde(TDBase& db, QRandomGenerator& z)
{
    auto t = db.oeffneAbfrage(QStringLiteral("SELECT id FROM kunde ORDER BY id"));
    if (t->zeilenAnzahl() == 0) return 0;
    for (int i = int(z.bounded(t->zeilenAnzahl())); i > 0; --i) t->naechster();
    return t->feldAlsInt(u"id");
}

// One save of a kind the program makes, chosen by the generator.
void speichereEinmal(TDBase& db, QRandomGenerator& z)
{
    // A number from 0 to 999 is appended so repeated picks of one text still differ.
    const QString text = kTexteJournalabsturz[z.bounded(kTexteJournalabsturz.size())] + QString::number(z.bounded(1000));
    const int id = irgendeinKunde(db, z);
    // Each of the eight cases takes a different write path, so a kill can land inside any of them.
    switch (z.bounded(8)) {
    case 0:
        sFelder = QStringLiteral("name%s ort%s geburt");
        sWerte = sqlText(text) + QStringLiteral(", 'Köln', ") + floatZuSqlPunkt(30000.5 + z.bounded(100));
        db.fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
        break;
    case 1: {
        TDatensatz d;
        d.setze(QStringLiteral("name"), text).setze(QStringLiteral("notiz"), kTexteJournalabsturz[3]).setze(QStringLiteral("papierkorb"), false);
        fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), d);
        break;
    }
    case 2:
        if (id) db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort=%1 WHERE id=%2").arg(sqlText(text)).arg(id));
        break;
    case 3:
        if (id) {
            // The logged update sets ort to null. Its result is ignored, since only the database
            // and journal are compared later.
            sFelder = QStringLiteral("name%s ort");
            sWerte = sqlText(text) + QStringLiteral(", null");
            (void)db.fuehreUpdateAus(
                QStringLiteral("UPDATE kunde SET name=%1, ort=null WHERE id=%2").arg(sqlText(text)).arg(id),
                QStringLiteral("kunde"), id, QStringLiteral("id"));
        }
        break;
    case 4:
        if (id) {
            TDatensatz d;
            // geburt gets 40000.25 when the draw is 1 or 2, and a null QVariant when it is 0.
            d.setze(QStringLiteral("notiz"), text).setze(QStringLiteral("geburt"), z.bounded(3) ? QVariant(40000.25) : QVariant());
            (void)aendereDatensatz(db, QStringLiteral("kunde"), QStringLiteral("id"), id, d);
        }
        break;
    case 5: {
        // several writes of one operation, with an inner step given up
        TTransaktion tr(db);
        sFelder = QStringLiteral("text%s preis%s menge");
        sWerte = sqlText(text) + QStringLiteral(", 12.5, 3");
        // The new nid is used by the UPDATE below within the same outer transaction.
        const int a = db.fuegeEin(QStringLiteral("artikel"), QStringLiteral("nid"));
        {
            // innen ends without bestaetige, so the DELETE is rolled back and must leave no line.
            TTransaktion innen(db);
            db.fuehreSqlAus(QStringLiteral("DELETE FROM kunde"));
        }
        db.fuehreSqlAus(QStringLiteral("UPDATE artikel SET menge=menge+1 WHERE nid=%1").arg(a));
        tr.bestaetige();
        break;
    }
    case 6:
        if (id) db.kopiereDatensatz(QStringLiteral("kunde"), QStringLiteral("id"), {QStringLiteral("id")}, id);
        break;
    case 7:
        // Only one draw in three deletes, so customers pile up and irgendeinKunde keeps finding
        // rows.
        if (id && z.bounded(3) == 0) db.fuehreSqlAus(QStringLiteral("DELETE FROM kunde WHERE id=%1").arg(id));
        break;
    }
}

// Saves until it is killed; writes one byte to meldung after the first save.
[[noreturn]] void speichereBisZumEnde(const QString& pfad, quint32 saat, int meldung)
{
    // Any exception ends the child with code 2. _exit skips the atexit handlers and static
    // destructors the child inherited from the parent's copy.
    try {
        // The journal is switched on with base 0, and ids then start from 10000000.
        nIdBasis = 0;
        TDBase db(pfad);
        db.setzeJournal(true);
        nIdBasis = 10000000;
        QRandomGenerator z(saat);
        speichereEinmal(db, z);
        const char bereit = 1;
        // The byte tells the parent that one save is done. If it cannot be written, the child
        // exits with 3.
        if (::write(meldung, &bereit, 1) != 1) _exit(3);
        // The loop bound only caps the run. The parent expects to kill the child long before it
        // ends.
        for (int i = 0; i < 100000; ++i) speichereEinmal(db, z);
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

}  // namespace

class TestJournalAbsturz : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_start;

    QString pfad(const QString& name) const { return m_dir.filePath(name); }
    // This removes the database and its journal (same name, .sql), so a journal left from an
    // earlier round never meets a fresh copy. A failed copy aborts the test run.
    QString frischeKopie(const QString& name)
    {
        const QString p = pfad(name);
        QFile::remove(p);
        QFile::remove(QString(p).replace(QLatin1String(".db3"), QLatin1String(".sql")));
        if (!QFile::copy(m_start, p)) qFatal("copy failed");
        return p;
    }
    // Replays the journal on a fresh copy of the start database and compares it with the database.
    void pruefeGleich(const QString& datenbank, const QString& journal)
    {
        QMap<QString, QStringList> erwartet;
        {
            // Opening the crashed database may cut its journal back to the committed length. The
            // block closes it before the journal is read and replayed.
            TDBase db(datenbank);
            erwartet = tabellenInhalt(db);
        }
        const QByteArray j = liesDatei(journal);
        // The journal must be empty or end on CR LF. On failure its last 40 bytes are shown.
        QVERIFY2(j.isEmpty() || j.endsWith("\r\n"), j.right(40).constData());
        auto kopie = std::make_unique<TDBase>(frischeKopie(QStringLiteral("b.db3")));
        TJournalAbgleich e;
        uebernehmeJournal(*kopie, journal, {.still = true}, &e);
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));
        const auto inhalt = tabellenInhalt(*kopie);
        QCOMPARE(inhalt.keys(), erwartet.keys());
        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
            // Both row lists are printed before QCOMPARE, which shows only the first difference.
            if (inhalt.value(it.key()) != it.value())
                qWarning("table %s: replayed\n%s\ncrashed\n%s", qPrintable(it.key()),
                         qPrintable(inhalt.value(it.key()).join(QLatin1Char('\n'))), qPrintable(it.value().join(QLatin1Char('\n'))));
            QCOMPARE(inhalt.value(it.key()), it.value());
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        sRechnerID = QStringLiteral("ABSTURZ1");
        m_start = pfad(QStringLiteral("start.db3"));
        // The start database holds one kunde row (id 1), so the first save already has a customer
        // to change.
        auto db = kleineDb(m_start);
        db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'erster')"));
    }
    void cleanup()
    {
        DBase.reset();
        nIdBasis = 0;
    }

    void getoetetZuZufaelligenZeitpunkten()
    {
        // A fixed seed fixes the kill delays, and the child's seed is 1000+runde, so a failing
        // round can be repeated.
        QRandomGenerator zufall(20240611);
        int abgeschnitten = 0;  // rounds killed between the append and the COMMIT
        // Sixty rounds, and more (up to 300) while fewer than four kills have
        // landed between a line and its COMMIT: a slower build (the sanitizers')
        // saves at another pace, and the window is hit less often.
        for (int runde = 0; runde < 300 && (runde < 60 || abgeschnitten <= 3); ++runde) {
            const QString a = frischeKopie(QStringLiteral("a.db3"));
            int rohr[2];
            QVERIFY(::pipe(rohr) == 0);
            const pid_t kind = ::fork();
            QVERIFY(kind >= 0);
            // The child never returns from here. It saves until killed.
            if (kind == 0) speichereBisZumEnde(a, 1000 + quint32(runde), rohr[1]);
            char bereit = 0;
            // The parent blocks until the first save is done, so each kill lands after at least
            // one save.
            const bool gestartet = ::read(rohr[0], &bereit, 1) == 1;
            ::close(rohr[0]);
            ::close(rohr[1]);
            // The delay is 0 to 19999 µs. Times 1000 it stays below one second in tv_nsec, e.g.
            // 12345 µs gives 12345000 ns.
            const long mikro = long(zufall.bounded(20000));
            const timespec warte{0, mikro * 1000};
            ::nanosleep(&warte, nullptr);
            ::kill(kind, SIGKILL);
            int status = 0;
            ::waitpid(kind, &status, 0);
            // A normal exit would mean the child finished its saves or hit an exception, and then
            // the kill tested nothing.
            QVERIFY2(gestartet && WIFSIGNALED(status), "the saving child ended on its own");
            const QString journal = pfad(QStringLiteral("a.sql"));
            // The length is taken before pruefeGleich reopens the database. If reopening shrank
            // the journal, the kill fell between an append and its COMMIT.
            const qint64 laenge = QFileInfo(journal).size();
            pruefeGleich(a, journal);
            if (QFileInfo(journal).size() < laenge) ++abgeschnitten;
            // The test stops at the first failing round and logs its number and delay.
            if (QTest::currentTestFailed()) {
                qWarning("round %d, killed after %ld us", runde, mikro);
                return;
            }
        }
        QVERIFY(abgeschnitten > 3);
    }

    void restEinesAbsturzesWirdAbgeschnitten()
    {
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        const QString journal = pfad(QStringLiteral("a.sql"));
        qint64 laenge = 0;
        {
            TDBase db(a);
            db.setzeJournal(true);
            db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE id=1"));
            laenge = QFileInfo(journal).size();
            // the lines of a transaction whose COMMIT never came
            QFile f(journal);
            QVERIFY(f.open(QIODevice::Append));
            // These are two uncommitted lines and a torn one that ends without CR LF.
            f.write("INSERT INTO kunde (name) VALUES ('nie gespeichert');\r\nUPDATE kunde SET id=5 WHERE rowid=%d;\r\nUPDA");
        }
        TDBase db(a);
        // Reopening drops everything past the committed length.
        QCOMPARE(QFileInfo(journal).size(), laenge);
        QCOMPARE(journalZeilen(journal).last(), QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE id=1"));
        db.setzeJournal(true);
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Köln' WHERE id=1"));
        // There are three lines: header, 'Bonn' and 'Köln'. The cut-off lines never returned.
        QCOMPARE(journalZeilen(journal).size(), 3);
    }

    void restImLaufendenBetriebWirdAbgeschnitten()
    {
        // Lines beyond the committed length while the database is open (a cut
        // back that failed) never stay in front of the next lines.
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        const QString journal = pfad(QStringLiteral("a.sql"));
        TDBase db(a);
        db.setzeJournal(true);
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='A' WHERE id=1"));
        QFile f(journal);
        QVERIFY(f.open(QIODevice::Append));
        // These lines are written behind the open database's back, past the length it recorded.
        f.write("DELETE FROM kunde;\r\nUPDA");
        f.close();
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='B' WHERE id=1"));
        // The next write removes the stray lines before appending, so the journal holds just the
        // header and both updates.
        QCOMPARE(journalZeilen(journal),
                 (QStringList{QStringLiteral("Rechner-ID=ABSTURZ1_0;Nr=1"), QStringLiteral("UPDATE kunde SET ort='A' WHERE id=1"),
                              QStringLiteral("UPDATE kunde SET ort='B' WHERE id=1")}));
    }

    void fremdeJournaleBleibenUnberuehrt()
    {
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        const QString journal = pfad(QStringLiteral("a.sql"));
        const QString sicherung = pfad(QStringLiteral("sicherung.db3"));
        // This is where a transfer moves a journal. The test only creates the folder and renames
        // into it.
        const QString weggelegt = pfad(QStringLiteral("journal/2024-01-02- 3- 4- 5_a.sql"));
        QFile::remove(sicherung);
        QFile::remove(weggelegt);
        QDir().mkpath(pfad(QStringLiteral("journal")));
        {
            TDBase db(a);
            db.setzeJournal(true);
            db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='A' WHERE id=1"));
            QVERIFY(QFile::copy(a, sicherung));  // a backup tied to this journal
            // A copy elsewhere, with a journal of its own that is longer than the recorded length.
            const QString c = pfad(QStringLiteral("c.db3"));
            QFile::remove(c);
            QVERIFY(QFile::copy(a, c));
            // c.sql is a's journal plus one more line, so it is longer than the length recorded in
            // c.
            schreibeDatei(pfad(QStringLiteral("c.sql")), liesDatei(journal) + "UPDATE kunde SET ort='C' WHERE id=1;\r\n");
            { TDBase kopie(c); }
            // Opening c leaves its own longer journal whole at three lines.
            QCOMPARE(journalZeilen(pfad(QStringLiteral("c.sql"))).size(), 3);
            // A transfer moves the journal away and starts a new one.
            QVERIFY(QFile::rename(journal, weggelegt));
            // After the rename a new journal is started beside the database for the next writes.
            db.erzeugeJournal();
            db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='B' WHERE id=1"));
            db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='B2' WHERE id=1"));
        }
        // The moved journal keeps header and 'A'. The new one has header, 'B' and 'B2'.
        QCOMPARE(journalZeilen(weggelegt).size(), 2);
        QCOMPARE(journalZeilen(journal).size(), 3);
        // The backup restored over the database: its row names the journal moved away.
        QFile::remove(a);
        QVERIFY(QFile::copy(sicherung, a));
        {
            TDBase db(a);
            // Opening the restored backup cuts neither journal, though its recorded length belongs
            // to the moved one.
            QCOMPARE(journalZeilen(journal).size(), 3);
            QCOMPARE(journalZeilen(weggelegt).size(), 2);
            db.setzeJournal(true);  // the database now belongs to the journal beside it
        }
        QFile f(journal);
        QVERIFY(f.open(QIODevice::Append));
        f.write("UPDATE kunde SET ort='nie' WHERE id=1;\r\n");
        f.close();
        { TDBase db(a); }
        // After setzeJournal the recorded length is that of this journal, so reopening cuts the
        // appended line away.
        QCOMPARE(journalZeilen(journal).size(), 3);
    }

    void fehlgeschlagenesAnhaengenNimmtDieAenderungZurueck()
    {
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        const QString journal = pfad(QStringLiteral("a.sql"));
        // A long journal, so the file size limit below stops only its append.
        QByteArray inhalt = "Rechner-ID=ABSTURZ1_0\r\n";
        while (inhalt.size() < 300000) inhalt += "UPDATE kunde SET ort='x' WHERE id=-1;\r\n";
        // The journal is large so that the limit set below, relative to it, stops only the append.
        schreibeDatei(journal, inhalt);
        TDBase db(a);
        db.setzeJournal(true);
        const qint64 laenge = QFileInfo(journal).size();

        // With SIGXFSZ ignored, a write past the size limit fails with an error instead of killing
        // the test process.
        const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit alt{};
        ::getrlimit(RLIMIT_FSIZE, &alt);
        rlimit grenze = alt;
        // The limit is 30 bytes past the current end. Any line carrying the 200-character name
        // exceeds it.
        grenze.rlim_cur = rlim_t(laenge + 30);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &grenze) == 0);
        const QString lang = QString(200, QLatin1Char('x'));
        bool geworfen = false;
        try {
            sFelder = QStringLiteral("name");
            sWerte = sqlText(lang);
            db.fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
        } catch (const EFehler&) {
            geworfen = true;
        }
        sFelder = QStringLiteral("name");
        sWerte = sqlText(lang);
        const bool update = db.fuehreUpdateAus(QStringLiteral("UPDATE kunde SET name=%1 WHERE id=1").arg(sqlText(lang)),
                                               QStringLiteral("kunde"), 1, QStringLiteral("id"));
        // The error text is taken before the limits are restored. The limits are restored before
        // any QVERIFY, since a failing check returns early and would leave them in place.
        const QString fehler = db.letzterFehler();
        ::setrlimit(RLIMIT_FSIZE, &alt);
        std::signal(SIGXFSZ, alterHandler);

        QVERIFY(geworfen);
        QVERIFY(!update);
        QVERIFY2(fehler.contains(QStringLiteral("Das Journal %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(journal))), qPrintable(fehler));
        // Neither the insert nor the update reached the table. Only the unchanged start row
        // remains.
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE name='erster'")), 1);
        QCOMPARE(QFileInfo(journal).size(), laenge);
        // and the next save writes whole lines again
        TDatensatz d;
        d.setze(QStringLiteral("name"), QStringLiteral("danach"));
        QVERIFY(fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), d) > 0);
        const QStringList zeilen = journalZeilen(journal);
        // The INSERT must be the second-to-last line. The last line is not checked here.
        QVERIFY(zeilen[zeilen.size() - 2].startsWith(QStringLiteral("INSERT INTO kunde ([name]) VALUES ('danach')")));
    }

    void fehlgeschlagenesCommitSchneidetDieZeilenAb()
    {
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        const QString journal = pfad(QStringLiteral("a.sql"));
        TDBase db(a);
        db.setzeJournal(true);
        const qint64 laenge = QFileInfo(journal).size();
        // Another program reads the database: the COMMIT cannot take its lock.
        sqlite3* leser = nullptr;
        // A second connection, read-only and outside TDBase, keeps a read transaction open on the
        // file. The test expects the COMMIT below to fail while it lasts.
        QCOMPARE(sqlite3_open_v2(a.toUtf8().constData(), &leser, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(leser, "BEGIN; SELECT COUNT(*) FROM kunde;", nullptr, nullptr, nullptr), SQLITE_OK);
        QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                 db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='gesperrt' WHERE id=1")));
        // The failed COMMIT left the journal at its old length, and no transaction is left open.
        QCOMPARE(QFileInfo(journal).size(), laenge);
        QCOMPARE(db.transaktionsTiefe(), 0);
        sqlite3_exec(leser, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(leser);
        // Once the reader is gone, the failed change is shown to be absent.
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE ort='gesperrt'")), 0);
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='frei' WHERE id=1"));
        // A later write is journaled normally.
        QCOMPARE(journalZeilen(journal).last(), QStringLiteral("UPDATE kunde SET ort='frei' WHERE id=1"));
    }

    void derStandKommtNieAusEinemJournal()
    {
        const QString a = frischeKopie(QStringLiteral("a.db3"));
        { TDBase db(a); db.setzeJournal(true); }
        const QString j = pfad(QStringLiteral("fremd.sql"));
        // Both lines of this foreign journal target _journalstand.
        schreibeDatei(j, "Rechner-ID=X_0\r\nUPDATE _journalstand SET laenge=0;\r\n"
                         "INSERT INTO _journalstand (nr, kennung, laenge) VALUES (2, 'x', 0);\r\n");
        TDBase db(a);
        TJournalAbgleich e;
        uebernehmeJournal(db, j, {.still = true}, &e);
        // Both lines are refused, one error each. The row with the recorded length stays, so
        // replay never changes the journal state.
        QCOMPARE(e.fehler, 2);
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM _journalstand WHERE laenge>0")), 1);
    }
};

TARNISEL_TEST_MAIN(TestJournalAbsturz)
#include "tst_journalabsturz.moc"
