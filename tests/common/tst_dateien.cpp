/*
 * Tests the file and drive helpers: file sizes, checking and creating folders, reading text files
 * into lists, writing a whole file where a folder is in the way, choosing a folder through queued
 * test dialogs, picking removable drives from a fake sysfs tree, a substitute drive, and where
 * file dialogs start. Every test works inside one temporary directory. A folder chosen through the
 * test dialogs comes from a queue: an empty queue answers like a cancelled dialog. cleanup clears
 * the substitute drive after each test, so the one set in ersatzStick does not carry over.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "uDateien.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uLaufwerke.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

class TestDateien : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;

private Q_SLOTS:
    // An empty value clears the substitute drive that ersatzStick sets.
    void cleanup() { setzeErsatzLaufwerk({}); }

    void dateiGroesse()
    {
        schreibeDatei(m_tmp.filePath(QStringLiteral("b.txt")), "12345");
        schreibeDatei(m_tmp.filePath(QStringLiteral("a.txt")), "123");
        QCOMPARE(holeDateiGroesse(m_tmp.filePath(QStringLiteral("b.txt"))), qint64(5));
        // With a wildcard the expected 3 is the size of a.txt, although b.txt (5 bytes) was
        // written first, so the match does not follow the order of writing.
        QCOMPARE(holeDateiGroesse(m_tmp.filePath(QStringLiteral("*.txt"))), qint64(3));
        QCOMPARE(holeDateiGroesse(m_tmp.filePath(QStringLiteral("fehlt.txt"))), qint64(-1));
    }
    void ordner()
    {
        QVERIFY(ordnerVorhanden(m_tmp.path()));
        // Asking about a folder does not create it, as the next line checks.
        QVERIFY(!ordnerVorhanden(m_tmp.filePath(QStringLiteral("neu"))));
        QVERIFY(!QFileInfo::exists(m_tmp.filePath(QStringLiteral("neu"))));
        QVERIFY(!ordnerVorhanden(QString()));
    }

    // A folder where a file is to be written: the whole-file writer and a
    // failed rename say so in the program's words, not the system's, and
    // the folder stays.
    void ordnerImWegDesSchreibens()
    {
        const QString pfad = m_tmp.filePath(QStringLiteral("buchung.txt"));
        QVERIFY(QDir().mkpath(pfad + QStringLiteral("/alt")));
        TSchreibFehler fehler;
        QVERIFY(!schreibeDateiAtomar(pfad, "neu", &fehler));
        QCOMPARE(fehler.systemText, QStringLiteral("Unter diesem Namen steht ein Ordner."));
        QVERIFY(!fehler.platteVoll);
        QVERIFY(QFileInfo(pfad + QStringLiteral("/alt")).isDir());
        // dateiFehlerText keeps the given first line and adds the program's own sentence for
        // EISDIR below it.
        QCOMPARE(dateiFehlerText(dateiNichtGeschrieben(pfad), EISDIR),
                 dateiNichtGeschrieben(pfad) + QStringLiteral("\nUnter diesem Namen steht ein Ordner."));
    }

    // A folder that cannot be made names itself and the part of its path
    // that stands there as a file; one that can is made with its parents.
    void ordnerAnlegen_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("datei");  // the file in the way, empty for none
        QTest::newRow("Datei an seiner Stelle") << "anlegen/belegt" << "anlegen/belegt";
        QTest::newRow("Datei darüber") << "anlegen/datei/unten/ganz" << "anlegen/datei";
        QTest::newRow("frei") << "anlegen/neu/unten" << "";
    }
    void ordnerAnlegen()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, datei);
        const QString pfad = m_tmp.filePath(ordner);
        // The shared parent exists in every row, so only the file written next decides the
        // outcome.
        QVERIFY(QDir().mkpath(m_tmp.filePath(QStringLiteral("anlegen"))));
        if (!datei.isEmpty()) schreibeDatei(m_tmp.filePath(datei), "kein Ordner");
        QString fehler;
        // Creation succeeds exactly in the row without a file in the way.
        QCOMPARE(legeOrdnerAn(pfad, &fehler), datei.isEmpty());
        if (datei.isEmpty()) {
            QVERIFY(fehler.isEmpty());
            QVERIFY(QFileInfo(pfad).isDir());
        } else {
            QCOMPARE(fehler, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.\n%2 ist kein Ordner.")
                                 .arg(pfad, m_tmp.filePath(datei)));
        }
    }
    void textdatei()
    {
        const QString pfad = m_tmp.filePath(QStringLiteral("import.txt"));
        // The first line ends in CRLF, Müller uses the single Latin-1 byte, Höhe uses UTF-8 bytes,
        // and the last line has no newline.
        schreibeDatei(pfad, "erste\r\nM\xfcller\n\nH\xc3\xb6he\nohne Ende");
        QStringList liste{QStringLiteral("vorher")};
        QVERIFY(leseTextdateiInListe(pfad, liste));
        // Lines are appended after "vorher". The CR stays on the first line. Both encodings decode
        // to umlauts. The unterminated "ohne Ende" does not appear in the list.
        QCOMPARE(liste, (QStringList{"vorher", "erste\r", "Müller", "", "Höhe"}));
        QStringList leer;
        // A missing file returns false and leaves the list untouched.
        QVERIFY(!leseTextdateiInListe(m_tmp.filePath(QStringLiteral("fehlt.txt")), leer));
        QVERIFY(leer.isEmpty());
    }
    void langeZeile()
    {
        const QString pfad = m_tmp.filePath(QStringLiteral("lang.txt"));
        // A 5000-character line is read whole, and the trailing newline adds no empty third entry.
        schreibeDatei(pfad, QByteArray(5000, 'x') + "\nkurz\n");
        QStringList liste;
        QVERIFY(leseTextdateiInListe(pfad, liste));
        QCOMPARE(liste.size(), 2);
        QCOMPARE(liste[0].size(), 5000);
    }
    void ordnerWahl()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        QString ordner = QStringLiteral("/alt");
        // With nothing queued the dialog counts as cancelled: false, and the old folder stays.
        QVERIFY(!waehleOrdner(ordner, QStringLiteral("Ziel")));
        QCOMPARE(ordner, QStringLiteral("/alt"));
        dialoge.dateien.enqueue(m_tmp.path());
        QVERIFY(waehleOrdner(ordner, QStringLiteral("Ziel")));
        QCOMPARE(ordner, m_tmp.path());
    }
    void desktop()
    {
        const QString pfad = desktopOderHeimordner();
        QVERIFY(!pfad.isEmpty());
    }

    void wechselbar()
    {
        // A fake sysfs tree: each removable file holds 0 or 1 for its block device.
        const QString sys = m_tmp.filePath(QStringLiteral("sys"));
        schreibeDatei(sys + QStringLiteral("/block/sda/removable"), "0\n");
        schreibeDatei(sys + QStringLiteral("/block/sdb/removable"), "1\n");
        schreibeDatei(sys + QStringLiteral("/block/mmcblk0/removable"), "1\n");
        schreibeDatei(sys + QStringLiteral("/block/nvme0n1/removable"), "0\n");
        const QList<TVolume> volumes = {
            {"/", "/dev/nvme0n1p2", "root"},
            {"/home", "/dev/sda1", "home"},
            {"/mnt/stick", "/dev/sdb1", "STICK"},
            {"/mnt/karte", "/dev/mmcblk0p1", "KARTE"},
            {"/media/anna/USB", "/dev/sdc1", "USB"},
            {"/proc", "proc", ""},
            {"/tmp", "tmpfs", ""},
        };
        QStringList pfade;
        for (const TVolume& v : wechseldatentraeger(volumes, sys))
            pfade.append(v.pfad);
        // The sda and nvme0n1 mounts are dropped (marked 0), and so are proc and tmpfs. sdb1 and
        // mmcblk0p1 stay through their devices marked 1, and /media/anna/USB stays although sdc
        // has no entry in the tree.
        QCOMPARE(pfade, (QStringList{"/mnt/stick", "/mnt/karte", "/media/anna/USB"}));
    }
    void ersatzStick()
    {
        const QString stick = m_tmp.filePath(QStringLiteral("stick"));
        QDir().mkpath(stick);
        setzeErsatzLaufwerk(stick);
        QStringList liste{QStringLiteral("alt")};
        // The call replaces the list's contents rather than appending to them, and returns their
        // count.
        const int anzahl = laufwerkeNachTyp(TLaufwerksTyp::Wechseldatentraeger, liste);
        QCOMPARE(anzahl, int(liste.size()));
        QCOMPARE(liste.value(0), stick);
        QVERIFY(!liste.contains(QStringLiteral("alt")));
        // The substitute drive's name is its folder name in brackets.
        QCOMPARE(holeLaufwerksName(stick), QStringLiteral("[stick]"));
        QVERIFY(laufwerkGueltig(stick));
        QVERIFY(!laufwerkGueltig(m_tmp.filePath(QStringLiteral("weg"))));
    }
    // File dialogs start where asked when that exists, then in the folder
    // chosen last, then in the data folder: never in the folder the program
    // was started from.
    void dateiDialogStartOrdner()
    {
        const QString daten = m_tmp.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        QVERIFY(QDir().mkpath(daten + QStringLiteral("hbci")));
        sDatenPfad = daten;
        // An existing folder given with a slash comes back unchanged; a file path inside it gives
        // the folder without the slash, as the next line shows.
        QCOMPARE(dateiDialogStart(daten + QStringLiteral("hbci/")), daten + QStringLiteral("hbci/"));
        QCOMPARE(dateiDialogStart(daten + QStringLiteral("hbci/auszug.csv")), daten + QStringLiteral("hbci"));
        // An empty path, a relative one and a missing one all fall back to the data folder.
        for (const QString& weg : {QString(), QStringLiteral("relativ"), m_tmp.filePath(QStringLiteral("gibt/es/nicht"))})
            QCOMPARE(dateiDialogStart(weg), daten);
        // A bare file name is proposed inside the data folder.
        QCOMPARE(speicherDialogVorschlag(QStringLiteral("liste.csv")), QDir(daten).filePath(QStringLiteral("liste.csv")));
        QCOMPARE(speicherDialogVorschlag(daten + QStringLiteral("liste.csv")), daten + QStringLiteral("liste.csv"));

        // The folder of the file chosen last wins over the data folder.
        const QString anderswo = m_tmp.filePath(QStringLiteral("anderswo"));
        QVERIFY(QDir().mkpath(anderswo));
        // Remembering a chosen file makes its folder the start point whenever the requested one is
        // unusable.
        merkeDateiDialogOrdner(anderswo + QStringLiteral("/auszug.mt940"));
        QCOMPARE(dateiDialogStart(QString()), anderswo);
        QCOMPARE(speicherDialogVorschlag(QStringLiteral("/gibt/es/nicht/liste.csv")),
                 QDir(anderswo).filePath(QStringLiteral("liste.csv")));
        // An existing requested folder still wins over the remembered one.
        QCOMPARE(dateiDialogStart(daten + QStringLiteral("hbci/")), daten + QStringLiteral("hbci/"));
    }
    void keinLaufwerk()
    {
        try {
            // "1" is rejected with EConvertError rather than with a false result.
            laufwerkGueltig(QStringLiteral("1"));
            QFAIL("keine Ausnahme");
        } catch (const EConvertError& f) {
            QCOMPARE(f.meldung(), QStringLiteral("Not a valid drive ID"));
        }
    }
};

TARNISEL_TEST_MAIN(TestDateien)
#include "tst_dateien.moc"
