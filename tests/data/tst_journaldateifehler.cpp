// What the user reads when the journal or the id file cannot be created,
// opened, read or written: a German sentence naming the file, on a full disk
// a sentence of its own, then the system's text; and nothing is stored.
// Something in the file's way stands in for a folder without rights (which
// the tests, run as any user, could not rely on); /dev/full is a disk
// without room, and so is a small tmpfs filled to the last byte where the
// test may mount one.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

QByteArray zaehlerDatei()
{
    return "[idMax]\r\nkunde=5\r\n; " + QByteArray(128 * 1024, 'x') + "\r\n";
}

}  // namespace

class TestJournalDateiFehler : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        installiereTestDialoge();
        sRechnerID = QStringLiteral("ABCD1234");
        nIdBasis = 0;
    }
    void cleanup() { bOffsetIni = false; }

    void meldung_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("datei");   // the file the message names, in the database's folder
        QTest::addColumn<QString>("erwartet");  // the message's start, %1 the file
        QTest::addColumn<bool>("voll");
        QTest::newRow("anlegen") << "anlegen" << "firma.sql" << "Das Journal %1 kann nicht angelegt werden.\n" << false;
        QTest::newRow("öffnen") << "oeffnen" << "firma.sql" << "Das Journal %1 kann nicht geöffnet werden.\n" << false;
        QTest::newRow("Datenträger voll")
            << "voll" << "firma.sql"
            << "Das Journal %1 kann nicht geschrieben werden. Der Datenträger ist voll. Bitte schaffen Sie dort "
               "Platz und versuchen Sie es erneut.\n"
            << true;
        // The file reader's refusal names the file.
        QTest::newRow("lesen") << "lesen" << "fremd.sql" << "Das Journal kann nicht gelesen werden.\nDie Datei %1 " << false;
        QTest::newRow("Zähler-Datei") << "ini" << "tbloffset.ini" << "Die Datei %1 kann nicht geschrieben werden.\n"
                                      << false;
        QTest::newRow("Zähler-Datei, Datenträger voll")
            << "ini-voll" << "tbloffset.ini"
            << "Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll. Bitte schaffen Sie dort "
               "Platz und versuchen Sie es erneut.\n"
            << true;
    }
    void meldung()
    {
        QFETCH(QString, fall);
        QFETCH(QString, datei);
        QFETCH(QString, erwartet);
        QFETCH(bool, voll);
        const QString ordner = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(ordner));
        const QString pfad = ordner + QLatin1Char('/') + datei;
        // The whole folder on a disk of its own, filled once the files stand.
        std::optional<TKleinePlatte> platte;
        if (fall == QLatin1String("ini-voll")) {
            platte.emplace(ordner);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
        }
        auto db = kleineDb(ordner + QStringLiteral("/firma.db3"));
        const QString journal = ordner + QStringLiteral("/firma.sql");
        if (fall != QLatin1String("anlegen")) db->setzeJournal(true);

        if (fall == QLatin1String("anlegen")) {
            QVERIFY(QFile::link(ordner + QStringLiteral("/fehlt/firma.sql"), journal));
        } else if (fall == QLatin1String("oeffnen") || fall == QLatin1String("lesen")) {
            if (fall == QLatin1String("oeffnen")) QVERIFY(QFile::remove(journal));
            QVERIFY(QDir().mkdir(pfad));
        } else if (fall == QLatin1String("voll")) {
            if (!QFileInfo(QStringLiteral("/dev/full")).exists()) QSKIP("no /dev/full on this machine");
            QVERIFY(QFile::remove(journal));
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), journal));
        } else if (fall == QLatin1String("ini-voll")) {
            // Room left for the database's own writes, not for the counter
            // file, which a long comment makes larger than that room.
            bOffsetIni = true;
            schreibeDatei(pfad, zaehlerDatei());
            platte->fuelle(64 * 1024);
        } else {
            bOffsetIni = true;
            QVERIFY(QDir().mkdir(pfad));
        }

        QString meldung;
        try {
            if (fall == QLatin1String("anlegen")) {
                db->setzeJournal(true);
            } else if (fall == QLatin1String("lesen")) {
                uebernehmeJournal(*db, pfad, {.still = true}, nullptr);
            } else {
                sFelder = QStringLiteral("name");
                sWerte = QStringLiteral("'Anna'");
                db->fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
            }
            QFAIL("no error");
        } catch (const EFehler& e) {
            meldung = e.meldung();
        }
        const QString anfang = erwartet.arg(QDir::toNativeSeparators(pfad));
        QVERIFY2(meldung.startsWith(anfang), qPrintable(meldung));
        QVERIFY2(meldung.size() > anfang.size(), "the system's text follows");
        QVERIFY2(meldung.count(QDir::toNativeSeparators(pfad)) == 1, qPrintable(meldung));  // named once
        QCOMPARE(meldung.contains(QStringLiteral("Datenträger ist voll")), voll);
        QCOMPARE(zahl(*db, QStringLiteral("SELECT count(*) FROM kunde")), 0);
        QCOMPARE(db->transaktionsTiefe(), 0);
        if (platte) QCOMPARE(liesDatei(pfad), zaehlerDatei());
    }
};

TARNISEL_TEST_MAIN(TestJournalDateiFehler)
#include "tst_journaldateifehler.moc"
