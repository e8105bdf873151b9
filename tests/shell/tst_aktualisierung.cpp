// The update check against a download server over HTTPS on the loopback
// address: versions compared as version numbers, the notes between them, a
// missing file and no connection, and no stale local file ever compared.
// Also the side databases of the first steps, fetched only when their
// checksum, integrity and table are right, and the local copies of the
// notice's files on a full disk.
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestWebDav.h"
#include "erstSchritteU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "ufrmInternet.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

#include <optional>

// Every test runs against one WebDAV test server, started once for the class, whose files live in
// the server folder of the temporary directory; files written under its download folder are what
// the code under test fetches over HTTPS.
class TestAktualisierung : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TTestWebDav m_server{m_dir.filePath(QStringLiteral("server")), false};
    QString m_daten;

    // The base points at the test server's download folder, and the server's own CA file is passed
    // so its certificate is accepted; keineVerbindung clears it to show the opposite.
    TUpdateServer server() const
    {
        TUpdateServer s;
        s.basis = m_server.adresse() + QStringLiteral("/download/");
        s.zugang.caDatei = m_server.caDatei();
        return s;
    }
    // Maps a path below the download base to the file on disk that the server sends for it.
    QString aufDemServer(const QString& relativ) const { return m_server.wurzel() + QStringLiteral("/download/") + relativ; }

    // A side database as the build makes them: the table and one row.
    QByteArray nebenDatenbank(const QString& name, const QString& tabelle)
    {
        // The database is built in the bau folder, not on the server, and only its bytes are
        // returned, so each test decides where they go and can change them first.
        const QString pfad = m_dir.filePath(QStringLiteral("bau/") + name);
        QDir().mkpath(m_dir.filePath(QStringLiteral("bau")));
        // Both %1 take the same table name from the one arg call.
        neueDb(pfad, QStringLiteral("CREATE TABLE %1 (plz TEXT, ort TEXT); INSERT INTO %1 VALUES ('1010', 'Wien');")
                         .arg(tabelle));
        return liesDatei(pfad);
    }

private Q_SLOTS:
    void initTestCase()
    {
        STARTE_TEST_WEBDAV(m_server);
        m_daten = m_dir.filePath(QStringLiteral("daten"));
        QDir().mkpath(m_daten);
        const QByteArray notizen = "8.9.0.1\r\n- Rechnungen als PDF\r\n\r\n8.8.0.5\r\n- Kalender schneller\r\n\r\n"
                                   "8.8.0.0\r\n- erste Ausgabe\r\n";
        schreibeDatei(aufDemServer(QStringLiteral("v8.8/Aenderungen.txt")), notizen);
        // This second notes file uses LF lines and serves the row whose installed version is
        // 7.9.0.1.
        schreibeDatei(aufDemServer(QStringLiteral("v7.9/Aenderungen.txt")), "7.10.0.1\n- neu\n7.9.0.1\n- alt\n");
    }

    void versionen_data()
    {
        QTest::addColumn<QString>("installiert");
        QTest::addColumn<QByteArray>("versionTxt");  // empty: no file on the server
        QTest::addColumn<int>("stand");
        QTest::addColumn<QString>("serverVersion");
        QTest::newRow("neuer") << "8.8.0.0" << QByteArray("8.9.0.1\r\n") << int(TUpdateStand::Neuer) << "8.9.0.1";
        QTest::newRow("gleich mit Blanks") << "8.8.0.0" << QByteArray("  8.8.0.0 \r\n") << int(TUpdateStand::Aktuell) << "8.8.0.0";
        QTest::newRow("älter") << "8.8.0.0" << QByteArray("8.7.9.9") << int(TUpdateStand::Aelter) << "8.7.9.9";
        // As text "7.10" sorts before "7.9"; Neuer here proves each part is compared as a number.
        QTest::newRow("7.10 nach 7.9") << "7.9.0.1" << QByteArray("7.10.0.1") << int(TUpdateStand::Neuer) << "7.10.0.1";
        // A body with no version number, such as an error page, counts as not found, and the
        // answer must quote it (checked below).
        QTest::newRow("Seite not found") << "8.8.0.0" << QByteArray("<html><body>File not found</body></html>")
                                         << int(TUpdateStand::NichtGefunden) << "not found";
        QTest::newRow("fehlt (404)") << "8.8.0.0" << QByteArray() << int(TUpdateStand::NichtGefunden) << "not found";
        QTest::newRow("keine Versionsnummer") << "8.8.0.0" << QByteArray("Wartung") << int(TUpdateStand::NichtGefunden)
                                              << "not found";
    }
    void versionen()
    {
        QFETCH(QString, installiert);
        QFETCH(QByteArray, versionTxt);
        QFETCH(int, stand);
        QFETCH(QString, serverVersion);
        const QString datei = aufDemServer(versionsOrdner(installiert) + QStringLiteral("version.txt"));
        // The file is removed first so a row without one gets a 404 rather than the previous row's
        // file.
        QFile::remove(datei);
        if (!versionTxt.isEmpty()) schreibeDatei(datei, versionTxt);
        const TUpdatePruefung p = pruefeNeueVersion(server(), installiert, m_daten, true);
        QCOMPARE(int(p.stand), stand);
        QCOMPARE(p.serverVersion, serverVersion);
        if (p.stand == TUpdateStand::Neuer && installiert == QLatin1String("8.8.0.0"))
            QCOMPARE(p.notizen, QStringLiteral("8.9.0.1\r\n- Rechnungen als PDF\r\n\r\n8.8.0.5\r\n- Kalender schneller"));
        if (p.stand == TUpdateStand::NichtGefunden && !versionTxt.isEmpty()) QVERIFY(p.antwort.contains(QString::fromUtf8(versionTxt)));
    }

    // Without connection no file of an earlier run is compared.
    void keineVerbindung()
    {
        schreibeDatei(m_daten + QStringLiteral("/version.txt"), "9.9.9.9");
        TUpdateServer s = server();
        // Port 1 on the loopback address, where the test expects no listener.
        s.basis = QStringLiteral("https://127.0.0.1:1/download/");
        const TUpdatePruefung p = pruefeNeueVersion(s, QStringLiteral("8.8.0.0"), m_daten, true);
        QCOMPARE(int(p.stand), int(TUpdateStand::KeineVerbindung));
        QVERIFY(!QFileInfo::exists(m_daten + QStringLiteral("/version.txt")));
        QVERIFY(p.antwort.contains(QStringLiteral("Keine Verbindung")));
        // A server whose certificate is not trusted is no connection either.
        s = server();
        // Without the CA file the test server's certificate is not trusted, which is reported like
        // no connection.
        s.zugang.caDatei.clear();
        QCOMPARE(int(pruefeNeueVersion(s, QStringLiteral("8.8.0.0"), m_daten, true).stand), int(TUpdateStand::KeineVerbindung));
        // An empty base means no server is set up at all, a state apart from no connection.
        s.basis.clear();
        QCOMPARE(int(pruefeNeueVersion(s, QStringLiteral("8.8.0.0"), m_daten, true).stand), int(TUpdateStand::NichtEingerichtet));
    }

    void notizen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("dazwischen") << "8.8.0.10\nzehn\n8.8.0.1\neins\n" << "8.8.0.10\nzehn";
        QTest::newRow("installierte fehlt") << "8.8.0.10\nzehn\n" << "";
        QTest::newRow("Reihenfolge falsch") << "8.8.0.1\neins\n8.8.0.10\nzehn\n" << "";
    }
    void notizen()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(notizenZwischen(text, QStringLiteral("8.8.0.10"), QStringLiteral("8.8.0.1")), erwartet);
    }

    // The local copies of version.txt and Aenderungen.txt on a full disk:
    // the check goes on from what it fetched; a check the user started says
    // the refused write in a box, the start's check (and the dialog it
    // opens) writes it to the error output.
    void vollePlatteBeimHinweis_data()
    {
        QTest::addColumn<QString>("anlass");
        QTest::addColumn<QString>("serverVersion");
        QTest::newRow("Benutzer") << "Benutzer" << "8.9.0.1";
        QTest::newRow("Dialog vom Start") << "Dialog vom Start" << "8.9.0.1";
        // Here the server has the installed version, so only the refused write is under test.
        QTest::newRow("Prüfung beim Start") << "Start" << "8.8.0.0";
    }
    void vollePlatteBeimHinweis()
    {
        QFETCH(QString, anlass);
        QFETCH(QString, serverVersion);
        // The scripted dialogs keep boxes shown to the user (texte, meldungen) apart from lines
        // sent to the error output (protokoll).
        TTestDialoge& dialoge = installiereTestDialoge();
        QTemporaryDir ordner;
        TKleinePlatte platte(ordner.filePath(QStringLiteral("daten")));
        // Where no small full volume can be made on this machine, the test is skipped with the
        // reason.
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        sDatenPfad = ordner.filePath(QStringLiteral("daten"));
        sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
        sVersion = QStringLiteral("8.8.0.0");
        AutoCheckUpdateInternet = true;
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeText(QStringLiteral("Server"), QStringLiteral("DownloadBasis"), server().basis);
            ini.schreibeText(QStringLiteral("Server"), QStringLiteral("CADatei"), server().zugang.caDatei);
            QVERIFY(ini.speichere());
        }
        schreibeDatei(aufDemServer(QStringLiteral("v8.8/version.txt")), serverVersion.toUtf8());
        // The disk is filled last so the ini and the server file are written, and only the local
        // copies in the data folder are refused.
        platte.fuelle();

        if (anlass == QLatin1String("Start")) {
            leereRegister();
            registriereInfoBefehle();
            QVERIFY(fuehreBefehlAus(QStringLiteral("StartUpdatePruefung")));
        } else {
            TfrmInternet dialog(nullptr, anlass == QLatin1String("Benutzer") ? TPruefAnlass::Benutzer : TPruefAnlass::Start);
            dialog.pruefeVersion();
            // In spite of the refused write, the dialog shows the fetched server version and notes
            // beginning at 8.9.0.1.
            QCOMPARE(int(dialog.ergebnis().stand), int(TUpdateStand::Neuer));
            QCOMPARE(dialog.lblBugfix->text(), serverVersion);
            QVERIFY(dialog.Memo1->toPlainText().startsWith(QLatin1String("8.9.0.1")));
        }
        // A check the user started must say the error once in a box and nothing in the error
        // output; the start's checks the other way round.
        const QStringList gesagt = anlass == QLatin1String("Benutzer") ? dialoge.texte() : dialoge.protokoll;
        const QStringList anderswo = anlass == QLatin1String("Benutzer") ? dialoge.protokoll : dialoge.texte();
        QCOMPARE(gesagt.size(), 1);
        QVERIFY(anderswo.isEmpty());
        // The path is shown with native separators, as the message names it.
        const QString datei = QDir::toNativeSeparators(sDatenPfad + QStringLiteral("/version.txt"));
        QVERIFY2(gesagt[0].startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                                          .arg(datei)),
                 qPrintable(gesagt[0]));
        if (anlass == QLatin1String("Benutzer")) QCOMPARE(int(dialoge.meldungen[0].art), int(TMeldungsArt::Fehler));
        // Only the filler file remains, so no partial version.txt or Aenderungen.txt is left;
        // QDir::Hidden lists it despite its leading dot.
        QCOMPARE(QDir(sDatenPfad).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".fuellung")});
    }

    void nebenDatenbanken_data()
    {
        QTest::addColumn<QString>("fehler");  // what goes wrong on the server
        QTest::addColumn<QString>("meldung");
        QTest::newRow("alles gut") << "" << "";
        QTest::newRow("falsche Prüfsumme") << "summe" << "Prüfsumme";
        QTest::newRow("keine Prüfsumme") << "ohneSumme" << "keine Prüfsumme";
        QTest::newRow("kaputte Datenbank") << "kaputt" << "beschädigt";
        QTest::newRow("falsche Tabelle") << "tabelle" << "a_blz0004";
        QTest::newRow("Datei fehlt") << "fehlt" << "a_plz.db3";
        // Named as the user knows it, not as its unfinished copy.
        QTest::newRow("volle Platte") << "voll" << "a_blz.db3 kann nicht geschrieben werden. Der Datenträger ist voll.";
    }
    void nebenDatenbanken()
    {
        QFETCH(QString, fehler);
        QFETCH(QString, meldung);
        const QString ziel = m_dir.filePath(QStringLiteral("ziel_") + fehler);
        QDir().mkpath(ziel);
        // A full volume is made only for the "voll" row.
        std::optional<TKleinePlatte> platte;
        if (fehler == QLatin1String("voll")) {
            platte.emplace(ziel);
            if (!platte->warumNicht().isEmpty()) QSKIP(qPrintable(platte->warumNicht()));
        }
        // An old a_blz.db3 that every failure must leave untouched; it is written before the disk
        // is filled.
        schreibeDatei(ziel + QStringLiteral("/a_blz.db3"), "die alte Datei");
        if (platte) platte->fuelle();
        // For "tabelle" the table is named blz, and the message must name the expected a_blz0004.
        QByteArray blz = nebenDatenbank(QStringLiteral("a_blz.db3"), fehler == QLatin1String("tabelle") ? QStringLiteral("blz") : QStringLiteral("a_blz0004"));
        const QByteArray plz = nebenDatenbank(QStringLiteral("a_plz.db3"), QStringLiteral("plz"));
        // Checksum lines take either separator, two spaces or space and star, and both forms are
        // used.
        QByteArray summen = QCryptographicHash::hash(blz, QCryptographicHash::Sha256).toHex() + "  a_blz.db3\n" +
                            QCryptographicHash::hash(plz, QCryptographicHash::Sha256).toHex() + " *a_plz.db3\n";
        if (fehler == QLatin1String("kaputt")) {
            // For "kaputt" the bytes are changed and cut to 1124, then the sums recomputed, so the
            // checksum passes and only the integrity check can refuse the file.
            blz[blz.size() / 2] = 'X';
            blz.replace(0, 16, "SQLite format 3");
            blz = blz.left(1024 + 100);
            summen = QCryptographicHash::hash(blz, QCryptographicHash::Sha256).toHex() + "  a_blz.db3\n" +
                     QCryptographicHash::hash(plz, QCryptographicHash::Sha256).toHex() + "  a_plz.db3\n";
        }
        if (fehler == QLatin1String("summe")) summen.replace(0, 4, "0000");
        // Only the first line stays, so a_plz.db3 has no sum.
        if (fehler == QLatin1String("ohneSumme")) summen = summen.left(summen.indexOf('\n') + 1);
        schreibeDatei(aufDemServer(QStringLiteral("datenbank/SHA256SUMS")), summen);
        schreibeDatei(aufDemServer(QStringLiteral("datenbank/a_blz.db3")), blz);
        // Removed first so the "fehlt" row gets a 404 instead of the previous row's file.
        QFile::remove(aufDemServer(QStringLiteral("datenbank/a_plz.db3")));
        if (fehler != QLatin1String("fehlt")) schreibeDatei(aufDemServer(QStringLiteral("datenbank/a_plz.db3")), plz);

        const QString ergebnis = ladeNebenDatenbanken(server(), QStringLiteral("a"), ziel);
        if (meldung.isEmpty()) {
            QCOMPARE(ergebnis, QString());
            QCOMPARE(liesDatei(ziel + QStringLiteral("/a_blz.db3")), blz);
            QCOMPARE(liesDatei(ziel + QStringLiteral("/a_plz.db3")), plz);
        } else {
            QVERIFY2(ergebnis.contains(meldung), qPrintable(ergebnis));
            QCOMPARE(liesDatei(ziel + QStringLiteral("/a_blz.db3")), QByteArray("die alte Datei"));
            QVERIFY(!QFileInfo::exists(ziel + QStringLiteral("/a_plz.db3")));
        }
        // No unfinished download copy may remain, whether the load succeeded or not.
        QCOMPARE(QDir(ziel).entryList({QStringLiteral("*.unfertig")}, QDir::Files), QStringList());
    }
};

TARNISEL_TEST_MAIN(TestAktualisierung)
#include "tst_aktualisierung.moc"
