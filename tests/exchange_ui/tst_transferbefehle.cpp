// The main menu's transfer commands reach the stick (the stand-in folder of
// the main ini) and the file route, on the open company database.
#include "../controls/ControlsTestHilfe.h"
#include "TestMain.h"
#include "TestWebDav.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uJournalMarken.h"
#include "uLaufwerke.h"
#include "uRechte.h"
#include "uServerZugang.h"
#include "uTransferBefehle.h"
#include "ufrmServerZugang.h"

#include <QLineEdit>
#include <QPushButton>

#include <QFile>

class TestTransferBefehle : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString m_stick;

    QString stickIni(const QString& abschnitt, const QString& schluessel) const
    {
        return TIniDatei(m_stick + QStringLiteral("/__usb_stick.ini")).liesText(abschnitt, schluessel);
    }
    QString ortVonKunde1() const
    {
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT Ort FROM besitzer WHERE id=1"));
        return t->feldAlsText(u"Ort");
    }

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        // What an earlier test left: journals, backups of loads, the stick.
        DBase.reset();
        QDir(m_ordner.filePath(QStringLiteral("journal"))).removeRecursively();
        QFile::remove(m_ordner.filePath(QStringLiteral("demo.sql")));
        for (const QString& sicherung : QDir(m_ordner.path()).entryList({QStringLiteral("*_demo.db3")}, QDir::Files))
            QFile::remove(m_ordner.filePath(sicherung));
        QDir(m_ordner.filePath(QStringLiteral("stick"))).removeRecursively();
        oeffneDemoKopie(m_ordner);
        sRechnerID = QStringLiteral("MENUE001");
        nIdBasis = 0;
        bOffsetIni = true;  // journals move only between computers set up for sync
        stelleFirmenSchluesselSicher(*DBase);
        DBase->setzeJournal(true);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sReportPfad = QStringLiteral("reports");
        for (const char* name : {"reports/lstRechnung.qr2", "reports/lstMahnung.qr2"})
            schreibeDatei(m_ordner.filePath(QString::fromLatin1(name)), "vorlage");
        m_stick = m_ordner.filePath(QStringLiteral("stick"));
        QDir().mkpath(m_stick);
        TIniDatei(sIniDatei).schreibeText(QStringLiteral("USB"), QStringLiteral("Ersatzordner"), m_stick);
        nRechte = 0xFFFF;
        sBenutzer = sHauptkonto;
        leereRegister();
        registriereTransferBefehle();
    }
    void cleanup()
    {
        DBase.reset();
        bOffsetIni = false;
        leereRegister();
        setzeArbeitsfensterSchliessen({});
        setzeErsatzLaufwerk({});
    }

    // "Daten auf USB-Stick (->)" writes the stamped database and its keys.
    void datenbankAufStick()
    {
        auto& dialoge = installiereTestDialoge();
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuUSBStick")));
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuUSBStick")));
        const QString db = stickIni(QStringLiteral("Sicherung"), QStringLiteral("db"));
        QVERIFY2(db.endsWith(QStringLiteral("_demo.db3")), qPrintable(dialoge.texte().join('\n')));
        QVERIFY(QFileInfo::exists(m_stick + QLatin1Char('/') + db));
        QVERIFY(dialoge.texte().value(0).startsWith(QStringLiteral("Datenbank + Reports (Rechn,Mahn) erfolgreich auf Stick")));
    }

    // "Daten von USB-Stick (<-)" closes the work windows only after every
    // question and refusal of the load: a stick without a save, "Nein" to the
    // database of another company and a stick that lacks this computer's
    // lines leave them open, and so does a window that will not close; a
    // load that goes on closes them once, after its question, and loads.
    void datenVomStickFragtZuerst_data()
    {
        QTest::addColumn<QString>("stick");     // what the stick holds: nichts, eigene, fremde, ohneZeilen
        QTest::addColumn<int>("antwort");       // to the question about another company: -1 none asked
        QTest::addColumn<bool>("schliessen");   // the work windows agree to close
        QTest::addColumn<QString>("meldung");   // the start of the first message shown
        QTest::addColumn<bool>("geladen");
        const QString erfolg = QStringLiteral("Datenbank + Reports (Rechn,Mahn) erfolgreich vom Stick");
        QTest::newRow("ohne Sicherung") << "nichts" << -1 << true << "Kann Datei(en) nicht ermitteln." << false;
        QTest::newRow("eigene Sicherung") << "eigene" << -1 << true << erfolg << true;
        QTest::newRow("andere Firma, Nein") << "fremde" << int(TAntwort::Nein) << true << QString() << false;
        QTest::newRow("andere Firma, Ja") << "fremde" << int(TAntwort::Ja) << true << erfolg << true;
        QTest::newRow("Zeilen fehlen")
            << "ohneZeilen" << -1 << true
            << "Die Datenbank auf dem Stick wird nicht geladen: ihr fehlen Änderungen von Rechner MENUE001" << false;
        QTest::newRow("Fenster bleiben offen") << "eigene" << -1 << false << QString() << false;
    }
    void datenVomStickFragtZuerst()
    {
        QFETCH(QString, stick);
        QFETCH(int, antwort);
        QFETCH(bool, schliessen);
        QFETCH(QString, meldung);
        QFETCH(bool, geladen);
        installiereTestDialoge();
        if (stick == QLatin1String("eigene") || stick == QLatin1String("ohneZeilen")) {
            QVERIFY(fuehreBefehlAus(QStringLiteral("mnuUSBStick")));
        } else if (stick == QLatin1String("fremde")) {
            // A copy of the demo set up on its own: another company key.
            const QString datei = m_ordner.filePath(QStringLiteral("fremd/fremd.db3"));
            QDir(QFileInfo(datei).absolutePath()).removeRecursively();
            QVERIFY(QDir().mkpath(QFileInfo(datei).absolutePath()));
            QVERIFY(QFile::copy(DBase->datei(), datei));
            TDBase fremd(datei);
            fremd.fuehreSkriptAus(QStringLiteral("DELETE FROM _firmenschluessel; UPDATE besitzer SET Ort='Fremd' WHERE id=1;"));
            stelleFirmenSchluesselSicher(fremd);
            TTransferDateien dateien = transferDateien();
            dateien.datenbank = datei;
            QVERIFY(sichereAufUsbStick(fremd, m_stick, dateien));
        }
        if (stick == QLatin1String("ohneZeilen")) {
            // A change after the save leaves by stick; the journal it is kept
            // in is gone, so only this database holds it.
            DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET Ort='Danach' WHERE id=1"));
            QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalaufUSBStick")));
            QVERIFY(QDir(m_ordner.filePath(QStringLiteral("journal"))).removeRecursively());
        }
        const QString ortVorher = ortVonKunde1();
        int geschlossen = 0;
        qsizetype fragenBeimSchliessen = -1;
        auto& dialoge = installiereTestDialoge();
        if (antwort >= 0) dialoge.antworten.enqueue(TAntwort(antwort));
        setzeArbeitsfensterSchliessen([&] {
            ++geschlossen;
            fragenBeimSchliessen = dialoge.fragen.size();
            return schliessen;
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuUSBStick2")));

        QCOMPARE(dialoge.fragen.size(), antwort >= 0 ? 1 : 0);
        QVERIFY(dialoge.antworten.isEmpty());
        const bool fragenBeantwortet = stick != QLatin1String("nichts") && stick != QLatin1String("ohneZeilen") &&
                                       antwort != int(TAntwort::Nein);
        QCOMPARE(geschlossen, fragenBeantwortet ? 1 : 0);
        if (geschlossen) QCOMPARE(fragenBeimSchliessen, dialoge.fragen.size());
        const QString gezeigt = dialoge.texte().value(0);
        QVERIFY2(meldung.isEmpty() ? dialoge.texte().isEmpty() : gezeigt.startsWith(meldung),
                 qPrintable(dialoge.texte().join('\n')));
        const QStringList sicherungen = QDir(m_ordner.path()).entryList({QStringLiteral("*_demo.db3")}, QDir::Files);
        QCOMPARE(sicherungen.size(), geladen ? 1 : 0);
        QVERIFY(!QFileInfo::exists(DBase->datei() + QStringLiteral(".laden")));
        QCOMPARE(ortVonKunde1(), geladen && stick == QLatin1String("fremde") ? QStringLiteral("Fremd") : ortVorher);
    }

    // The journal goes to the stick signed; the file route takes a signed
    // journal of another computer of the company once, and refuses it unsigned.
    void journalAufStickUndVonDatei()
    {
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET Ort='Vorher' WHERE id=1"));
        installiereTestDialoge();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalaufUSBStick")));
        const QString name = stickIni(QStringLiteral("Journal"), QStringLiteral("datei"));
        const QByteArray gesendet = liesDatei(m_stick + QLatin1Char('/') + name);
        QVERIFY(gesendet.contains("--Signatur="));
        QCOMPARE(int(pruefeSignatur(gesendet, firmenSchluessel(*DBase), nullptr)), int(TSignatur::Richtig));

        const QByteArray inhalt = "Rechner-ID=ANDERS02_10000000;Nr=1\r\nUPDATE besitzer SET Ort='Signiert' WHERE id=1;\r\n";
        const QString unsigniert = m_ordner.filePath(QStringLiteral("unsigniert.sql"));
        schreibeDatei(unsigniert, inhalt);
        auto& abgelehnt = installiereTestDialoge();
        abgelehnt.dateien.enqueue(unsigniert);
        abgelehnt.antworten.enqueue(TAntwort::Nein);  // the main account does not override
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalvonDatei")));
        QCOMPARE(ortVonKunde1(), QStringLiteral("Vorher"));

        const QString signiert = m_ordner.filePath(QStringLiteral("signiert.sql"));
        schreibeDatei(signiert, signiereJournal(inhalt, firmenSchluessel(*DBase)));
        for (int mal = 0; mal < 2; ++mal) {
            auto& dialoge = installiereTestDialoge();
            dialoge.dateien.enqueue(signiert);
            QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalvonDatei")));
            QVERIFY(dialoge.fragen.isEmpty());
            QCOMPARE(ortVonKunde1(), QStringLiteral("Signiert"));
            QCOMPARE(leseMarke(*DBase, QStringLiteral("ANDERS02")), 1);
        }
    }

    // "auf Server (->)" asks for the server the first time and sends the
    // signed journal; "von Server (<-)" finds only this computer's own.
    void journalUeberDenServer()
    {
        TTestWebDav server(m_ordner.filePath(QStringLiteral("server")));
        STARTE_TEST_WEBDAV(server);
        QVERIFY(QDir().mkpath(server.wurzel() + QStringLiteral("/mob/transfer")));
        DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET Ort='Vorher' WHERE id=1"));
        auto& dialoge = installiereTestDialoge();
        bool eingerichtet = false;
        beimModalenDialog<TfrmServerZugang>([&](TfrmServerZugang* d) {
            d->editAdresse->setText(server.adresse());
            d->editKonto->setText(TTestWebDav::konto());
            d->editKennwort->setText(TTestWebDav::kennwort());
            d->editAustauschname->setText(QStringLiteral("Demo"));
            d->editCADatei->setText(server.caDatei());
            d->btnOK->click();
            eingerichtet = true;
        });
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalaufServer")));
        QVERIFY(eingerichtet);
        QVERIFY2(dialoge.texte().value(0).contains(QStringLiteral("erfolgreich auf den Server")),
                 qPrintable(dialoge.texte().join('\n')));
        const QStringList archive = QDir(server.wurzel() + QStringLiteral("/mob/transfer")).entryList(QDir::Files);
        QCOMPARE(archive.size(), 1);
        QVERIFY(archive.first().startsWith(QStringLiteral("journal_Demo_MENUE001_")));
        QCOMPARE(liesServerKennwort(sDatenPfad), TTestWebDav::kennwort());

        auto& zurueck = installiereTestDialoge();
        QVERIFY(fuehreBefehlAus(QStringLiteral("mnuJournalvonServer")));
        QCOMPARE(zurueck.texte(), QStringList{QStringLiteral("Keine Änderungen vorhanden.")});
    }
};

TARNISEL_TEST_MAIN(TestTransferBefehle)
#include "tst_transferbefehle.moc"
