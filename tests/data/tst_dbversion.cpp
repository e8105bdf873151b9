/*
 * Tests the check that runs when a company database is opened: it reads the stored version and
 * accepts a current file, refuses a newer one, and upgrades an older one after a backup copy and a
 * yes/no question. Each test starts from a fresh empty company database in its own temporary
 * folder, with test dialogs that record messages and answer queued questions, a fixed program
 * version and computer ID, and a clock fixed at one second. Upgrade steps are built here as small
 * lambdas, so the tests can see which ones ran and make one fail on purpose. Backup copies land in
 * the savebase folder beside the database. The tests check how those copies are named, ordered and
 * protected.
 */
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uDB.h"
#include "uDB_Sicherung.h"
#include "uDB_Update.h"
#include "uGlobal.h"
#include "uSchema.h"
#include "uUhr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

namespace {

// The required version passed to every pruefeDbVersion call; the expected messages print it as
// "8.8".
const double erforderlich = 8.8;

// Only plain files are listed, so a savebase that holds a stray folder still counts as having no
// copies.
QStringList dateienIn(const QString& ordner)
{
    return QDir(ordner).entryList(QDir::Files);
}

// A step of the test's own that only records that it ran.
TUpgradeSchritt schritt(double nummer, QStringList& gelaufen, double waechter = 0)
{
    // A guard of 0 falls back to the step's own number, so schritt(5.5, g) runs under the same
    // condition as a step whose guard is 5.5. The lambda holds gelaufen by reference, so that list
    // must outlive the upgrade run.
    return {nummer, waechter ? waechter : nummer, [nummer, &gelaufen](TDBase&, const TFortschrittProc&) {
                gelaufen << QString::number(nummer);
            }};
}

// Step 2.0 creates the version table on a database that has none.
TUpgradeSchritt versionsTabelle(QStringList& gelaufen)
{
    // Without the check the step would fail on the "leere Versionstabelle" row, where the table
    // exists but is empty and the upgrade still starts at step 2.
    return {2.0, 2.0, [&gelaufen](TDBase& db, const TFortschrittProc&) {
                gelaufen << QStringLiteral("2");
                if (!db.tabelleVorhanden(QStringLiteral("_dbversion")))
                    db.fuehreSqlAus(QStringLiteral(
                        "CREATE TABLE \"_dbversion\" ([nID] INTEGER, [db_version] TEXT, [prog_version] TEXT, "
                        "[changedate] REAL, [user] TEXT, [rechnerid] TEXT, [rechnerid2] TEXT, [rechnerid3] TEXT, "
                        "[rechnerid4] TEXT, [rechnerid5] TEXT);"));
            }};
}

TUpgradeSchritt tabelleAnlegen(double nummer, const QString& tabelle)
{
    // The table name goes into the SQL unquoted, so the tests pass only plain identifiers.
    return {nummer, nummer, [tabelle](TDBase& db, const TFortschrittProc&) {
                db.fuehreSqlAus(QStringLiteral("CREATE TABLE %1 (id INTEGER);").arg(tabelle));
            }};
}

} // namespace

// Each slot runs between init and cleanup, so no test sees another's database, copies, clock or
// dialog answers.
class TestDbVersion : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_ordner;
    std::unique_ptr<TDBase> m_db;
    QString m_datei;
    TTestDialoge* m_dialoge = nullptr;

    // Runs the SQL on the test database, which is open for the whole test.
    void setze(const QString& sql) { m_db->fuehreSqlAus(sql); }
    // Deleting first leaves exactly one version row, with rowid 1. The upgrade tests rely on this
    // and read their own rows as rowid>1.
    void setzeVersion(const QString& version)
    {
        setze(QStringLiteral("DELETE FROM _dbversion"));
        setze(QStringLiteral("INSERT INTO _dbversion (nID,db_version) VALUES (1,'%1')").arg(version));
    }
    // The backup folder the code under test uses, inside the per-test temporary folder. The tests
    // check it by path without creating it.
    QString savebase() const { return m_ordner->filePath(QStringLiteral("savebase")); }
    bool hatTabelle(const QString& name) { return m_db->tabelleVorhanden(name); }

private Q_SLOTS:
    void init()
    {
        m_ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(m_ordner->isValid());
        // The file name appears in every expected backup name, as in
        // "2016-03-07-09-05-41_firma.db3".
        m_datei = m_ordner->filePath(QStringLiteral("firma.db3"));
        m_db = leereFirmenDb(m_datei);
        m_dialoge = &installiereTestDialoge();
        // These globals reach the version rows an upgrade writes: prog_version and rechnerid are
        // checked against them in anpassungSchreibtVersionszeilenOhneJournal.
        sVersion = QStringLiteral("8.8.0.1");
        sRechnerID = QStringLiteral("RECHNER1");
        // A fixed clock puts every backup of a test in the same second, which the copy names and
        // the changedate value depend on.
        setzeTestUhr(QDateTime(QDate(2016, 3, 7), QTime(9, 5, 41)));
    }

    void cleanup()
    {
        // The clock is reset first, and the database is closed before its temporary folder is
        // removed.
        setzeTestUhr({});
        m_db.reset();
        m_ordner.reset();
    }

    void leseVersion_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<double>("version");
        // With no table the version reads as 1.0, and an empty table reads as 0.0. Both start the
        // upgrade at step 2.
        QTest::newRow("ohne Versionstabelle") << QStringList{"DROP TABLE _dbversion"} << 1.0;
        QTest::newRow("leere Versionstabelle") << QStringList{"DELETE FROM _dbversion"} << 0.0;
        // A fresh database stores 8.8 in single precision, so the value read back is double(8.8f),
        // about 8.80000019, not 8.8.
        QTest::newRow("neue Datenbank") << QStringList{} << double(8.8f);
        // The rows are compared as numbers: '10.0' wins over '9.5', which would come first as
        // text.
        QTest::newRow("als Zahl verglichen")
            << QStringList{"INSERT INTO _dbversion (db_version) VALUES ('9.5')",
                           "INSERT INTO _dbversion (db_version) VALUES ('10.0')"}
            << 10.0;
        QTest::newRow("ganze Zahl") << QStringList{"DELETE FROM _dbversion",
                                                   "INSERT INTO _dbversion (db_version) VALUES ('2')"}
                                    << 2.0;
    }
    void leseVersion()
    {
        QFETCH(QStringList, sql);
        for (const QString& anweisung : sql)
            setze(anweisung);
        // QTEST compares the read value with the row's "version" column.
        QTEST(leseDbVersion(*m_db), "version");
    }

    void versionOhneZahlMeldetSich()
    {
        setzeVersion(QStringLiteral("acht"));
        // A version that is not a number throws before any backup, so savebase must not exist
        // afterwards.
        QVERIFY_THROWS_EXCEPTION(EConvertError, pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, {}));
        QVERIFY(!QDir(savebase()).exists());
    }

    void aktuelleDatenbankGehtDurch_data()
    {
        QTest::addColumn<QString>("version");
        // Values within about 0.005 of 8.8 count as current: 8.795 and 8.805 both pass without a
        // question or a backup.
        QTest::newRow("8.8 einfach genau") << "8.80000019073486";
        QTest::newRow("knapp darunter") << "8.795";
        QTest::newRow("knapp darüber") << "8.805";
    }
    void aktuelleDatenbankGehtDurch()
    {
        QFETCH(QString, version);
        setzeVersion(version);
        QVERIFY(pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, {}));
        QVERIFY(m_dialoge->texte().isEmpty());
        QVERIFY(!QDir(savebase()).exists());
        // The global fDbVersion takes the value as read, not the required 8.8.
        QCOMPARE(fDbVersion, version.toDouble());
    }

    void neuereDatenbankWirdAbgelehnt()
    {
        setzeVersion(QStringLiteral("9.5"));
        // The file's bytes are taken before the check, to prove afterwards that refusing a newer
        // database writes nothing.
        const QByteArray vorher = liesDatei(m_datei);
        QVERIFY(!pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, {}));
        QVERIFY(m_dialoge->fragen.isEmpty());
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY2(m_dialoge->meldungen[0].text.startsWith(QStringLiteral(
                     "Datenbank-Version = 9.5; dieses Programm kennt nur Versionen bis 8.8!")),
                 qPrintable(m_dialoge->meldungen[0].text));
        QVERIFY(!QDir(savebase()).exists());
        QCOMPARE(liesDatei(m_datei), vorher);
    }

    void neinLaesstDieDateiUnveraendert()
    {
        setzeVersion(QStringLiteral("5.40000009536743"));
        const QByteArray vorher = liesDatei(m_datei);
        // One queued No answers the single upgrade question.
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        QStringList gelaufen;
        QVERIFY(!pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, {schritt(6.0, gelaufen)}));

        // The stored 5.4f (5.40000009536743) is shown as 5.4 in the question.
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral(
                                        "Datenbank-Version = 5.4; mind. Version 8.8 erforderlich!\n\n"
                                        "Anpassung jetzt vornehmen?")});
        QVERIFY(gelaufen.isEmpty());
        QCOMPARE(liesDatei(m_datei), vorher);

        // The copy is named by the zero-padded moment and the file name and is a sound database.
        QCOMPARE(dateienIn(savebase()), QStringList{QStringLiteral("2016-03-07-09-05-41_firma.db3")});
        TDBase kopie(savebase() + QStringLiteral("/2016-03-07-09-05-41_firma.db3"));
        QCOMPARE(kopie.oeffneAbfrage(QStringLiteral("PRAGMA integrity_check"))->feldNachIndex(0),
                 QStringLiteral("ok"));
        // The copy holds the version as stored, full single-precision digits included.
        QCOMPARE(kopie.oeffneAbfrage(QStringLiteral("SELECT db_version FROM _dbversion"))->feldAlsText("db_version"),
                 QStringLiteral("5.40000009536743"));
    }

    void ohneSicherungKeineAnpassung()
    {
        setzeVersion(QStringLiteral("5.4"));
        // A plain file at the savebase path stops the folder from being made. The check then
        // reports the failed backup and never asks the question, so no step runs.
        schreibeDatei(savebase());  // a file where the folder should go
        const QByteArray vorher = liesDatei(m_datei);
        QStringList gelaufen;
        QVERIFY(!pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, {schritt(6.0, gelaufen)}));
        QVERIFY(m_dialoge->fragen.isEmpty());
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY(m_dialoge->meldungen[0].text.startsWith(
            QStringLiteral("Die Sicherungskopie der Datenbank konnte nicht angelegt werden")));
        QVERIFY(gelaufen.isEmpty());
        QCOMPARE(liesDatei(m_datei), vorher);
    }

    void kaputteDateiGibtKeineSicherung()
    {
        // A file that is no database cannot be copied soundly: the caller
        // learns it, and no half copy stays in savebase.
        const QString kaputt = m_ordner->filePath(QStringLiteral("kaputt.db3"));
        // 8192 bytes of 'x' is a file of database size that is not a database. sichereDatenbank
        // must throw and leave savebase without files.
        schreibeDatei(kaputt, QByteArray(8192, 'x'));
        QVERIFY_THROWS_EXCEPTION(EFehler, sichereDatenbank(kaputt));
        QVERIFY(dateienIn(savebase()).isEmpty());
    }

    // The title bar and the about box give the version as the upgrade's
    // messages do, also one read back in single precision.
    void versionsTextImTitel_data()
    {
        QTest::addColumn<double>("version");
        QTest::addColumn<QString>("text");
        QTest::newRow("8.8") << 8.8 << "8.8";
        QTest::newRow("7.95") << 7.95 << "7.95";
        // 6.1f widened to double is about 6.0999999; the text must still read "6.1".
        QTest::newRow("6.1 einfach genau") << double(6.1f) << "6.1";
    }
    void versionsTextImTitel()
    {
        QFETCH(double, version);
        // The global is restored before QTEST, which returns on a mismatch and would otherwise
        // leave the next test with a changed fDbVersion.
        const double vorher = fDbVersion;
        fDbVersion = version;
        const QString text = dbVersionText();
        fDbVersion = vorher;
        QTEST(text, "text");
    }

    // A copy that cannot take its place (a folder there, a full disk) says
    // which file and why; an earlier file of that name stays as it was, and
    // nothing is left under a temporary name.
    void kopieOhnePlatz_data()
    {
        QTest::addColumn<bool>("voll");
        // meldung is a prefix with %1 for the copy's path in native separators; the full message
        // may go on after it.
        QTest::addColumn<QString>("meldung");  // its start, %1 the copy's name
        QTest::newRow("Ordner") << false << "%1 ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle.";
        QTest::newRow("volle Platte")
            << true << "Die Kopie kann nicht als %1 gespeichert werden. Der Datenträger ist voll.";
    }
    void kopieOhnePlatz()
    {
        QFETCH(bool, voll);
        QFETCH(QString, meldung);
        const QString ordner = m_ordner->filePath(QStringLiteral("mail"));
        const QString ziel = ordner + QStringLiteral("/firma.db3");
        std::optional<TKleinePlatte> platte;
        const QByteArray vorher("die Kopie vom letzten Mal");
        if (voll) {
            // TKleinePlatte gives the folder a small volume of its own. When that cannot be set
            // up, warumNicht gives the reason and the row is skipped.
            platte.emplace(ordner);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
            // The earlier copy is written before the volume is filled, so the failed copy has an
            // existing file it must leave unchanged.
            schreibeDatei(ziel, vorher);
            platte->fuelle();
        } else {
            // mkpath on the target path itself puts a folder where the copy should go.
            QVERIFY(QDir().mkpath(ziel));
        }
        try {
            kopiereDatenbank(m_datei, ziel);
            QFAIL("no error");
        } catch (const EFehler& f) {
            const QString anfang = meldung.arg(QDir::toNativeSeparators(ziel));
            QVERIFY2(f.meldung().startsWith(anfang), qPrintable(f.meldung()));
            // On a full disk the reason follows the prefix, so the message is longer than the
            // prefix plus one separator character.
            if (voll) QVERIFY2(f.meldung().size() > anfang.size() + 1, "the reason follows");
        }
        if (voll) QCOMPARE(liesDatei(ziel), vorher);
        else QVERIFY(QFileInfo(ziel).isDir());
        // The copy is first written under the target name plus ".part"; no such file may be left
        // behind after either failure.
        QVERIFY(!QFileInfo::exists(ziel + QStringLiteral(".part")));
    }

    // Copies within one second never replace each other: the first one,
    // taken of the untouched file, stays as it was.
    void zweiSicherungenInEinerSekunde()
    {
        // All three copies fall in the fixed clock's second. The second and third get the counters
        // -2 and -3 rather than replacing the first.
        const QString erste = sichereDatenbank(m_datei);
        setze(QStringLiteral("CREATE TABLE spaeter (id INTEGER)"));
        const QString zweite = sichereDatenbank(m_datei);
        const QString dritte = sichereDatenbank(m_datei);
        QCOMPARE(QFileInfo(erste).fileName(), QStringLiteral("2016-03-07-09-05-41_firma.db3"));
        QCOMPARE(QFileInfo(zweite).fileName(), QStringLiteral("2016-03-07-09-05-41-2_firma.db3"));
        QCOMPARE(QFileInfo(dritte).fileName(), QStringLiteral("2016-03-07-09-05-41-3_firma.db3"));
        QCOMPARE(dateienIn(savebase()).size(), 3);
        // The first copy was taken before table spaeter existed and must still lack it. The second
        // must have it.
        QVERIFY(!TDBase(erste).tabelleVorhanden(QStringLiteral("spaeter")));
        QVERIFY(TDBase(zweite).tabelleVorhanden(QStringLiteral("spaeter")));
    }

    // A copy in savebase is no wider than the database it copies.
    void sicherungNichtWeiterAlsDatenbank_data()
    {
        // modusZeilen supplies the int column modus, one row per file mode tried.
        modusZeilen();
    }
    void sicherungNichtWeiterAlsDatenbank()
    {
        QFETCH(int, modus);
        // maske stays in scope for the whole test, so the mode checks below run under it.
        const TUeblicheMaske maske;
        setzeDateiModus(m_datei, modus);
        // Both sides are printed in octal, so a mismatch shows readable permission bits such as
        // 600 against 644.
        QCOMPARE(QString::number(dateiModus(sichereDatenbank(m_datei)), 8), QString::number(modus, 8));
    }

    // The newest copy first: by moment, then by its counter as a number, so
    // the tenth copy of a second comes before the ninth.
    void kopienNeuesteZuerst()
    {
        QVERIFY(QDir().mkpath(savebase()));
        // Empty files are enough, since only the names are sorted. The copy of andere.db3 belongs
        // to another database and must be left out.
        for (const char* name : {"2016-03-07-09-05-41_firma.db3", "2016-03-07-09-05-41-9_firma.db3",
                                 "2016-03-07-09-05-41-10_firma.db3", "2016-03-06-23-59-59_firma.db3",
                                 "2016-03-08-00-00-00_andere.db3"}) {
            QFile datei(QDir(savebase()).filePath(QString::fromLatin1(name)));
            QVERIFY(datei.open(QIODevice::WriteOnly));
        }
        QStringList namen;
        for (const QString& pfad : sicherungsKopien(m_datei)) namen << QFileInfo(pfad).fileName();
        // A counter of 10 sorts before 9 by number, and a copy without a counter comes after the
        // numbered copies of its second.
        QCOMPARE(namen, (QStringList{"2016-03-07-09-05-41-10_firma.db3", "2016-03-07-09-05-41-9_firma.db3",
                                     "2016-03-07-09-05-41_firma.db3", "2016-03-06-23-59-59_firma.db3"}));
    }

    void schritteNachWaechter_data()
    {
        QTest::addColumn<QStringList>("vorbereitung");
        QTest::addColumn<QStringList>("gelaufen");
        QTest::newRow("ohne Versionstabelle (1.0)")
            << QStringList{"DROP TABLE _dbversion"} << QStringList{"2", "5.5", "7.9", "7.95", "8", "8.8"};
        QTest::newRow("leere Versionstabelle (0.0)")
            << QStringList{"DELETE FROM _dbversion"} << QStringList{"2", "5.5", "7.9", "7.95", "8", "8.8"};
        QTest::newRow("ab 5.4")
            << QStringList{"UPDATE _dbversion SET db_version='5.40000009536743'"}
            << QStringList{"5.5", "7.9", "7.95", "8", "8.8"};
        // Step 7.9 has guard 8.0, so it runs again on a database already at 7.9f. It also runs
        // from 7.95f, which is still below that guard.
        QTest::newRow("7.9 läuft noch einmal")
            << QStringList{"UPDATE _dbversion SET db_version='7.90000009536743'"}
            << QStringList{"7.9", "7.95", "8", "8.8"};
        QTest::newRow("ab 7.95")
            << QStringList{"UPDATE _dbversion SET db_version='7.94999980926514'"}
            << QStringList{"7.9", "7.95", "8", "8.8"};
        // At version 8 neither step 8.0 nor step 7.9 runs (guard 8.0), because a step runs only
        // while the version is below its guard.
        QTest::newRow("ab 8.0") << QStringList{"UPDATE _dbversion SET db_version='8'"} << QStringList{"8.8"};
    }
    void schritteNachWaechter()
    {
        QFETCH(QStringList, vorbereitung);
        for (const QString& anweisung : vorbereitung)
            setze(anweisung);
        QStringList gelaufen;
        // The steps are listed in ascending order; gelaufen records the order in which they
        // actually ran.
        std::vector<TUpgradeSchritt> schritte = {versionsTabelle(gelaufen),
                                                 schritt(5.5, gelaufen),
                                                 schritt(7.9, gelaufen, 8.0),
                                                 schritt(7.95, gelaufen),
                                                 schritt(8.0, gelaufen),
                                                 schritt(8.8, gelaufen)};
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, schritte));
        QTEST(gelaufen, "gelaufen");
        // The global holds the exact target 8.8, while the stored value reads back as the
        // single-precision 8.8f.
        QCOMPARE(fDbVersion, 8.8);
        QCOMPARE(leseDbVersion(*m_db), double(8.8f));
    }

    void anpassungSchreibtVersionszeilenOhneJournal()
    {
        setzeVersion(QStringLiteral("5.40000009536743"));
        // The journal is on while the upgrade runs, to check that the upgrade's own changes bypass
        // it and that it is on again afterwards.
        m_db->setzeJournal(true);
        QList<int> fortschritt;
        std::vector<TUpgradeSchritt> schritte = {
            tabelleAnlegen(6.0, QStringLiteral("t60")),
            {7.9, 8.0,
             [](TDBase& db, const TFortschrittProc& melde) {
                 // Only step 7.9 reports progress. The callback below records art and anzahl, so
                 // the expected list is {1, 10}.
                 melde(1, 1, 1, 0, 10);
                 db.fuehreSqlAus(QStringLiteral("CREATE TABLE t79 (id INTEGER);"));
             }},
            tabelleAnlegen(8.8, QStringLiteral("t88"))};
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        const auto melde = [&fortschritt](quint8 art, quint16, quint16, quint16, qint32 anzahl) {
            fortschritt << art << anzahl;
        };
        // The user name contains a quote, to check that it is written into the version rows
        // intact.
        QVERIFY(pruefeDbVersion(*m_db, QStringLiteral("O'Neil"), melde, erforderlich, schritte));

        QVERIFY(hatTabelle(QStringLiteral("t60")) && hatTabelle(QStringLiteral("t79"))
                && hatTabelle(QStringLiteral("t88")));
        QCOMPARE(fortschritt, (QList<int>{1, 10}));
        QVERIFY(m_db->journalAn());
        // The journal file must not mention table t60, which shows that the upgrade's SQL was not
        // journaled.
        QVERIFY(!liesDatei(m_db->journalDatei()).contains("t60"));

        // Rows past rowid 1 are the ones the upgrade added, one for each step.
        const auto zeilen = m_db->oeffneAbfrage(QStringLiteral(
            "SELECT nID,rowid AS r,db_version,prog_version,changedate,user,rechnerid,rechnerid2 "
            "FROM _dbversion WHERE rowid>1 ORDER BY rowid"));
        QStringList versionen;
        for (; !zeilen->istEnde(); zeilen->naechster()) {
            versionen << zeilen->feldAlsText("db_version");
            // nID must equal rowid in every row the upgrade writes.
            QCOMPARE(zeilen->feldAlsInt("nID"), zeilen->feldAlsInt("r"));
            QCOMPARE(zeilen->feldAlsText("prog_version"), QStringLiteral("8.8.0.1"));
            QCOMPARE(zeilen->feldAlsText("user"), QStringLiteral("O'Neil"));
            QCOMPARE(zeilen->feldAlsText("rechnerid"), QStringLiteral("RECHNER1"));
            QVERIFY(zeilen->istNull("rechnerid2"));
            // changedate is a day number with the time as a fraction: 09:05:41 gives 32741/86400
            // of a day on top of the test clock's day.
            QCOMPARE(zeilen->feldAlsFloat("changedate"), 42436.0 + (9 * 3600 + 5 * 60 + 41) / 86400.0);
        }
        // Each row stores its step number: 6 prints as "6", while 7.9 and 8.8 are stored in
        // single-precision form.
        QCOMPARE(versionen, (QStringList{"6", "7.90000009536743", "8.80000019073486"}));
    }

    void fehlschlagenderSchrittWirdZurueckgenommen()
    {
        setzeVersion(QStringLiteral("5.40000009536743"));
        m_db->setzeJournal(true);
        std::vector<TUpgradeSchritt> schritte = {
            tabelleAnlegen(6.0, QStringLiteral("t60")),
            {7.5, 7.5,
             [](TDBase& db, const TFortschrittProc&) {
                 db.fuehreSqlAus(QStringLiteral("CREATE TABLE t75 (id INTEGER);"));
                 // The insert into a missing table makes step 7.5 fail after it has already
                 // created t75.
                 db.fuehreSqlAus(QStringLiteral("INSERT INTO gibtsnicht VALUES (1);"));
             }},
            tabelleAnlegen(8.8, QStringLiteral("t88"))};
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        try {
            pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, schritte);
            QFAIL("the failing step must stop the upgrade");
        } catch (const EFehler& fehler) {
            QVERIFY2(fehler.meldung().contains(QStringLiteral("Version 7.5 ")), qPrintable(fehler.meldung()));
            QVERIFY2(fehler.meldung().contains(QStringLiteral("gibtsnicht")), qPrintable(fehler.meldung()));
        }
        QVERIFY(hatTabelle(QStringLiteral("t60")));
        QVERIFY(!hatTabelle(QStringLiteral("t75")));
        QVERIFY(!hatTabelle(QStringLiteral("t88")));
        // Step 6.0 stays committed and step 7.5 is rolled back whole, t75 included; step 8.8 never
        // runs. The transaction depth back at 0 shows no transaction is left open.
        QCOMPARE(fDbVersion, 6.0);
        QCOMPARE(leseDbVersion(*m_db), 6.0);
        QCOMPARE(m_db->transaktionsTiefe(), 0);
        QVERIFY(m_db->journalAn());
    }

    // The message of a failed step names the version the database stays at
    // in the step's own form: 6.1 beside 6.2, never 6.10, whether the version
    // was read back in single precision or reached by a step of this run;
    // the question before names the version read in that form too.
    void fehlschlagNenntVersionInSchrittForm_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<double>("vorSchritt");  // a step that runs first; 0: none
        QTest::addColumn<double>("fehlschritt");
        QTest::addColumn<QString>("gefragt");  // the version the question names
        QTest::addColumn<QString>("erwartet");
        // The stored 6.1f is named 6.1 in the error message, beside the failing step 6.2.
        QTest::newRow("6.1 gelesen, 6.2 scheitert") << "6.09999990463257" << 0.0 << 6.2 << "6.1"
                                                   << "auf Version 6.2 ist fehlgeschlagen; die Änderungen dieses Schritts "
                                                      "wurden zurückgenommen. Die Datenbank bleibt auf Version 6.1;";
        // Here 6.1 is reached by a step of this run; the question still names the stored 6, and
        // the error names 6.1.
        QTest::newRow("6.1 erreicht, 6.2 scheitert") << "6" << 6.1 << 6.2 << "6"
                                                    << "auf Version 6.2 ist fehlgeschlagen; die Änderungen dieses Schritts "
                                                       "wurden zurückgenommen. Die Datenbank bleibt auf Version 6.1;";
        QTest::newRow("7.9 gelesen, 7.95 scheitert") << "7.90000009536743" << 0.0 << 7.95 << "7.9"
                                                    << "auf Version 7.95 ist fehlgeschlagen; die Änderungen dieses "
                                                       "Schritts wurden zurückgenommen. Die Datenbank bleibt auf Version 7.9;";
        QTest::newRow("8 gelesen, 8.1 scheitert") << "8" << 0.0 << 8.1 << "8"
                                                 << "auf Version 8.1 ist fehlgeschlagen; die Änderungen dieses Schritts "
                                                    "wurden zurückgenommen. Die Datenbank bleibt auf Version 8;";
    }
    void fehlschlagNenntVersionInSchrittForm()
    {
        QFETCH(QString, gespeichert);
        QFETCH(double, vorSchritt);
        QFETCH(double, fehlschritt);
        QFETCH(QString, gefragt);
        QFETCH(QString, erwartet);
        setzeVersion(gespeichert);
        std::vector<TUpgradeSchritt> schritte;
        // A vorSchritt of 0 means no step runs before the failing one.
        if (vorSchritt > 0) schritte.push_back(tabelleAnlegen(vorSchritt, QStringLiteral("vorher")));
        schritte.push_back({fehlschritt, fehlschritt, [](TDBase& db, const TFortschrittProc&) {
                                db.fuehreSqlAus(QStringLiteral("INSERT INTO gibtsnicht VALUES (1);"));
                            }});
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QString meldung;
        try {
            pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich, schritte);
        } catch (const EFehler& fehler) {
            meldung = fehler.meldung();
        }
        // The message starts with "Die Anpassung der Datenbank " followed by the row's expected
        // text.
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Anpassung der Datenbank ") + erwartet), qPrintable(meldung));
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Datenbank-Version = %1; mind. Version 8.8 erforderlich!\n\n"
                                                               "Anpassung jetzt vornehmen?")
                                                    .arg(gefragt)});
    }

    void schritteDieNichtAnsZielFuehren()
    {
        setzeVersion(QStringLiteral("5.4"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        try {
            pruefeDbVersion(*m_db, QStringLiteral("quosk"), {}, erforderlich,
                            {tabelleAnlegen(6.0, QStringLiteral("t60"))});
            QFAIL("an upgrade that stops short must not count as done");
        } catch (const EFehler& fehler) {
            QCOMPARE(fehler.meldung(), QStringLiteral("Die Datenbank konnte nur bis Version 6 angepasst werden; "
                                                      "erforderlich ist Version 8.8."));
        }
    }
};

TARNISEL_TEST_MAIN(TestDbVersion)
#include "tst_dbversion.moc"
