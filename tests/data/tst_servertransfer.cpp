// The journal exchange over a real WebDAV folder on HTTPS: uploads and
// downloads between two and three copies of one company database, what a
// failed upload or a broken download must leave untouched, and the journal
// of another company.
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestWebDav.h"
#include "TransferTestHilfe.h"
#include "uFehler.h"
#include "uIni.h"
#include "uServerTransfer.h"
#include "uSync.h"
#include "uZip.h"

#include <QDir>
#include <QScopeGuard>

namespace {

QString textServertransfer(const TTestDialoge& d)
{
    return d.texte().join(QStringLiteral("\n---\n"));
}

}  // namespace

class TestServerTransfer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{transferTestOrdner()};
    TTestWebDav m_server{m_dir.filePath(QStringLiteral("server"))};
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    TRechner c{QStringLiteral("CCCC0003"), 20000000, {}, {}};
    QString m_austausch;

    THttpsZugang zugang() const
    {
        THttpsZugang z;
        z.konto = TTestWebDav::konto();
        z.kennwort = TTestWebDav::kennwort();
        z.caDatei = m_server.caDatei();
        return z;
    }
    TServerZiel ziel() const { return {m_server.adresse(), m_austausch, zugang()}; }
    QString ablage() const { return m_server.wurzel() + QStringLiteral("/mob/transfer"); }
    QStringList archive() const
    {
        return QDir(ablage()).entryList({QStringLiteral("journal_") + m_austausch + QStringLiteral("_*")}, QDir::Files,
                                        QDir::Name);
    }
    bool hoch(TRechner& r) { return zeigeTransferErgebnis(journalHochladen(r.aktiv(), ziel())); }
    bool runter(TRechner& r) { return zeigeTransferErgebnis(journalHerunterladen(r.aktiv(), ziel(), false)); }
    QString wert(TRechner& r, const QString& spalte, const QString& name)
    {
        auto t = r.db->oeffneAbfrage(QStringLiteral("SELECT %1 AS w FROM kunde WHERE name=%2").arg(spalte, sqlText(name)));
        return t->istEnde() ? QStringLiteral("<keine Zeile>") : t->feldAlsText(u"w");
    }

private Q_SLOTS:
    void initTestCase()
    {
        STARTE_TEST_WEBDAV(m_server);
        QVERIFY(QDir().mkpath(ablage()));
    }
    void init()
    {
        bOffsetIni = true;  // the computers are set up for sync
        installiereTestDialoge();
        const QString name = QString::fromLatin1(QTest::currentTestFunction()) +
                             QString::fromUtf8(QTest::currentDataTag()).remove(QLatin1Char(' '));
        // Each test meets under its own exchange name, with a blank and an
        // umlaut, so the names travel percent-encoded.
        m_austausch = QStringLiteral("Schmiede Müller ") + name;
        const QString wurzel = m_dir.filePath(name);
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        c.ordner = wurzel + QStringLiteral("/c");
        richteFirmaEin(wurzel, {&a, &b, &c});
    }
    void cleanup()
    {
        bOffsetIni = false;
        a.schliesse();
        b.schliesse();
        c.schliesse();
    }

    void archivNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("erwartet");  // computer:first-last, empty: not of this exchange
        QTest::newRow("eigener Austausch") << "journal_Firma_AAAA0001_1-12.zip" << "AAAA0001:1-12";
        QTest::newRow("Unterstrich im Namen") << "journal_Firma_X_AAAA0001_3-3.zip" << "";
        QTest::newRow("anderer Austausch") << "journal_Firma2_AAAA0001_1-12.zip" << "";
        QTest::newRow("ohne Nummern") << "journal_Firma.zip" << "";
        QTest::newRow("rückwärts") << "journal_Firma_AAAA0001_5-4.zip" << "";
        QTest::newRow("Zeile 0") << "journal_Firma_AAAA0001_0-4.zip" << "";
        QTest::newRow("Pfad im Rechner") << "journal_Firma_..%2F_1-2.zip" << "";
        QTest::newRow("andere Endung") << "journal_Firma_AAAA0001_1-2.sql" << "";
    }
    void archivNamen()
    {
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        const auto a = leseJournalArchivName(name, QStringLiteral("Firma"));
        QCOMPARE(a ? QStringLiteral("%1:%2-%3").arg(a->rechner).arg(a->erste).arg(a->letzte) : QString(), erwartet);
        QCOMPARE(journalArchivName(QStringLiteral("Firma"), QStringLiteral("AAAA0001"), 1, 12),
                 QStringLiteral("journal_Firma_AAAA0001_1-12.zip"));
    }

    // Two computers change different records and different fields of one
    // record; after each uploaded and downloaded, both hold the same rows.
    // The same field changed on both stays apart on this route.
    void zweiRechner()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        b.neuerKunde(QStringLiteral("Bert"));
        QVERIFY(hoch(a));
        QVERIFY(hoch(b));
        QVERIFY(runter(a));
        QVERIFY(runter(b));
        QCOMPARE(tabellenInhalt(*a.db), tabellenInhalt(*b.db));
        QCOMPARE(a.kunden(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert")}));

        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE name='Anna'"));
        b.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET notiz='Stute lahmt' WHERE name='Anna'"));
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Aachen' WHERE name='Bert'"));
        b.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Berlin' WHERE name='Bert'"));
        QVERIFY(hoch(b));
        QVERIFY(hoch(a));
        QVERIFY(runter(b));
        QVERIFY(runter(a));
        QCOMPARE(wert(a, QStringLiteral("ort"), QStringLiteral("Anna")), QStringLiteral("Bonn"));
        QCOMPARE(wert(a, QStringLiteral("notiz"), QStringLiteral("Anna")), QStringLiteral("Stute lahmt"));
        QCOMPARE(wert(b, QStringLiteral("ort"), QStringLiteral("Anna")), QStringLiteral("Bonn"));
        QCOMPARE(wert(b, QStringLiteral("notiz"), QStringLiteral("Anna")), QStringLiteral("Stute lahmt"));
        QCOMPARE(wert(a, QStringLiteral("ort"), QStringLiteral("Bert")), QStringLiteral("Berlin"));
        QCOMPARE(wert(b, QStringLiteral("ort"), QStringLiteral("Bert")), QStringLiteral("Aachen"));
        QVERIFY(a.journalStimmt());
        QVERIFY(b.journalStimmt());
    }

    // The archive holds one entry, the signed journal under its bare name;
    // the journal that left and the one that came are kept in the journal
    // folders, and the local journal starts anew.
    void archivUndJournalOrdner()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        auto& dialoge = installiereTestDialoge();
        QVERIFY(hoch(a));
        const QString name = QStringLiteral("journal_%1_AAAA0001_1-2.zip").arg(m_austausch);
        QCOMPARE(archive(), QStringList{name});
        QVERIFY2(textServertransfer(dialoge).contains(name), qPrintable(textServertransfer(dialoge)));
        const auto eintrag = entpackeEinzeln(liesDatei(ablage() + QLatin1Char('/') + name), 1 << 20);
        QVERIFY(eintrag);
        QCOMPARE(eintrag->name, QStringLiteral("firma.sql"));
        QCOMPARE(int(pruefeSignatur(eintrag->daten, firmenSchluessel(*a.db), nullptr)), int(TSignatur::Richtig));
        const QString behalten = name.left(name.size() - 4) + QStringLiteral(".sql");
        QCOMPARE(liesDatei(a.journalOrdner() + QLatin1Char('/') + behalten), eintrag->daten);
        QCOMPARE(journalZeilen(a.journal()), QStringList{QStringLiteral("Rechner-ID=AAAA0001_0;Nr=3")});

        QVERIFY(runter(b));
        QCOMPARE(liesDatei(b.journalOrdner() + QLatin1Char('/') + behalten), eintrag->daten);
        QVERIFY(TIniDatei(b.journalOrdner() + QStringLiteral("/journal.ini")).hatAbschnitt(QStringLiteral("From_Server")));
        // Nothing but the kept journal and the log: no leftovers of the download.
        QCOMPARE(QDir(b.journalOrdner()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    }

    // A line the download could not apply stays in the journal folder under
    // the archive's name, and the message names that file.
    void fehlerZeilenImJournalOrdner()
    {
        const QByteArray journal = bildeJournalKopf(a.id, a.basis, 1) +
                                   "\r\nINSERT INTO kunde ([id],[name]) VALUES (5,'Anna');"
                                   "\r\nUPDATE kunde SET gibtEsNicht=1 WHERE id=5;\r\n";
        const QString name = journalArchivName(m_austausch, a.id, 1, 2);
        schreibeDatei(ablage() + QLatin1Char('/') + name,
                      packeEinzeln(QStringLiteral("firma.sql"), signiereJournal(journal, firmenSchluessel(*b.db))));
        auto& dialoge = installiereTestDialoge();
        QVERIFY(runter(b));
        const QString fehlerDatei = b.journalOrdner() + QLatin1Char('/') + name.chopped(4) + QStringLiteral("_fehler.sql");
        QVERIFY2(textServertransfer(dialoge).contains(
                     QStringLiteral("1 Zeile konnte nicht übernommen werden; sie steht in der Datei %1:")
                         .arg(QDir::toNativeSeparators(fehlerDatei))),
                 qPrintable(textServertransfer(dialoge)));
        QVERIFY(liesDatei(fehlerDatei).contains("UPDATE kunde SET gibtEsNicht=1 WHERE id=5;"));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});
    }

    // The second of two downloaded journals cannot be read when its turn
    // comes (a folder stands in its place): the message names the archive
    // on the server, not the temporary folder that is gone when it is read.
    void unlesbarerDownloadNenntArchiv()
    {
        QStringList namen;
        for (TRechner* r : {&a, &c}) {
            const QByteArray journal = bildeJournalKopf(r->id, r->basis, 1) +
                                       QStringLiteral("\r\nINSERT INTO kunde ([id],[name]) VALUES (%1,'%2');\r\n")
                                           .arg(QString::number(r->basis + 5), r->id)
                                           .toUtf8();
            namen << journalArchivName(m_austausch, r->id, 1, 1);
            schreibeDatei(ablage() + QLatin1Char('/') + namen.last(),
                          packeEinzeln(QStringLiteral("firma.sql"), signiereJournal(journal, firmenSchluessel(*b.db))));
        }
        QString zweites;
        fTransferHaltepunkt = [&] {
            if (!zweites.isEmpty()) return;
            for (const QFileInfo& fi : QDir(b.journalOrdner()).entryInfoList({QStringLiteral(".vom-server-*")},
                                                                              QDir::Dirs | QDir::Hidden)) {
                const QString pfad = fi.filePath() + QLatin1Char('/') + namen[1].chopped(4) + QStringLiteral(".sql");
                if (QFile::remove(pfad) && QDir().mkdir(pfad)) zweites = pfad;
            }
        };
        const auto ohneHaltepunkt = qScopeGuard([] { fTransferHaltepunkt = nullptr; });
        QString meldung;
        try {
            journalHerunterladen(b.aktiv(), ziel(), false);
        } catch (const EFehler& f) {
            meldung = f.meldung();
        }
        QVERIFY(!zweites.isEmpty());
        QVERIFY2(meldung.contains(namen[1]), qPrintable(meldung));
        QVERIFY2(!meldung.contains(QStringLiteral(".vom-server-")), qPrintable(meldung));
    }

    // Two archives of one download that each fail a line: each keeps its
    // lines in its own file, and the message names both.
    void fehlerZeilenZweierArchive()
    {
        QStringList dateien;
        for (TRechner* r : {&a, &c}) {
            const QByteArray journal = bildeJournalKopf(r->id, r->basis, 1) +
                                       QStringLiteral("\r\nINSERT INTO kunde ([id],[name]) VALUES (%1,'%2');"
                                                      "\r\nUPDATE kunde SET gibtEsNicht=1 WHERE id=%1;\r\n")
                                           .arg(QString::number(r->basis + 5), r->id)
                                           .toUtf8();
            const QString name = journalArchivName(m_austausch, r->id, 1, 2);
            schreibeDatei(ablage() + QLatin1Char('/') + name,
                          packeEinzeln(QStringLiteral("firma.sql"), signiereJournal(journal, firmenSchluessel(*b.db))));
            dateien << QDir::toNativeSeparators(b.journalOrdner() + QLatin1Char('/') + name.chopped(4) +
                                                QStringLiteral("_fehler.sql"));
        }
        auto& dialoge = installiereTestDialoge();
        QVERIFY(runter(b));
        QVERIFY2(textServertransfer(dialoge).contains(
                     QStringLiteral("2 Zeilen konnten nicht übernommen werden; sie stehen in den Dateien %1, %2:")
                         .arg(dateien[0], dateien[1])),
                 qPrintable(textServertransfer(dialoge)));
        for (const QString& datei : dateien) QVERIFY(liesDatei(datei).contains("UPDATE kunde SET gibtEsNicht=1"));
        QCOMPARE(b.kunden(), (QStringList{a.id, c.id}));
    }

    // An unsigned archive the main account took once is refused at the next
    // download without the override question, and the message names the
    // archive on the server, not the temporary file that is gone by then.
    void ohneSignaturZweimalVomServer()
    {
        const QByteArray journal =
            bildeJournalKopf(a.id, a.basis, 1) + "\r\nINSERT INTO kunde ([id],[name]) VALUES (5,'Anna');\r\n";
        const QString name = journalArchivName(m_austausch, a.id, 1, 1);
        schreibeDatei(ablage() + QLatin1Char('/') + name, packeEinzeln(QStringLiteral("firma.sql"), journal));
        auto& erstes = installiereTestDialoge();
        erstes.antworten.enqueue(TAntwort::Ja);
        QVERIFY(zeigeTransferErgebnis(journalHerunterladen(b.aktiv(), ziel(), true, &dialogTransferFragen())));
        QCOMPARE(erstes.fragen.size(), 1);
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});

        auto& zweites = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalHerunterladen(b.aktiv(), ziel(), true, &dialogTransferFragen())));
        QVERIFY2(zweites.fragen.isEmpty(), qPrintable(zweites.fragen.join('\n')));
        const QString text = textServertransfer(zweites);
        QVERIFY2(text.contains(QStringLiteral("Das Journal %1 ohne Signatur wurde hier schon einmal übernommen").arg(name)),
                 qPrintable(text));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});
    }

    // Two uploads of one computer before a download: both arrive, in order;
    // downloading again, or one's own archives, apply nothing.
    void zweiUploadsVorDemDownload()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(hoch(a));
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE name='Anna'"));
        a.neuerKunde(QStringLiteral("Bert"));
        QVERIFY(hoch(a));
        QCOMPARE(archive().size(), 2);

        auto& dialoge = installiereTestDialoge();
        QVERIFY(runter(b));
        QVERIFY2(textServertransfer(dialoge).contains(QStringLiteral("Fertig! 5 Änderungen")), qPrintable(textServertransfer(dialoge)));
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
        QCOMPARE(leseMarke(*b.db, a.id), 5);

        for (TRechner* r : {&b, &a}) {
            auto& wieder = installiereTestDialoge();
            QVERIFY(!runter(*r));
            QCOMPARE(wieder.texte(), QStringList{QStringLiteral("Keine Änderungen vorhanden.")});
        }
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
    }

    // Three computers, each changing its own records and fields: one round
    // of uploads and one of downloads leaves all three alike.
    void dreiRechner()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(hoch(a));
        QVERIFY(runter(b));
        QVERIFY(runter(c));
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE name='Anna'"));
        b.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET notiz='Hufrehe' WHERE name='Anna'"));
        c.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET geburt=40000 WHERE name='Anna'"));
        b.neuerKunde(QStringLiteral("Bert"));
        c.neuerKunde(QStringLiteral("Carla"));
        for (TRechner* r : {&a, &b, &c}) QVERIFY(hoch(*r));
        for (TRechner* r : {&c, &a, &b}) QVERIFY(runter(*r));
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
        QCOMPARE(tabellenInhalt(*c.db), tabellenInhalt(*a.db));
        QCOMPARE(a.kunden(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Carla")}));
        QCOMPARE(wert(c, QStringLiteral("ort") + QStringLiteral("||notiz||geburt"), QStringLiteral("Anna")),
                 QStringLiteral("BonnHufrehe40000.0"));
    }

    // A and B upload; their journals then lie only on the server and in the
    // journal folders beside their databases. The network sync on A with B
    // and C, then on B with A and C, takes them from there: all three end
    // with the same tables, each customer once.
    void netzwerkNachUpload()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        b.neuerKunde(QStringLiteral("Bert"));
        c.neuerKunde(QStringLiteral("Carla"));
        QVERIFY(hoch(a));
        QVERIFY(hoch(b));
        b.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE name='Bert'"));
        b.schliesse();
        c.schliesse();
        a.aktiv();
        auto e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + '\n' + e[1].meldung));
        QCOMPARE(e[0].anzahl, 3);
        QCOMPARE(e[1].anzahl, 2);
        b.oeffne();
        c.oeffne();
        b.neuerKunde(QStringLiteral("Berta"));
        c.neuerKunde(QStringLiteral("Cora"));
        a.schliesse();
        c.schliesse();
        b.aktiv();
        e = synchronisiereNetzwerk(*b.db, {a.datei(), c.datei()});
        QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + '\n' + e[1].meldung));
        QCOMPARE(e[0].anzahl, 0);
        QCOMPARE(e[1].anzahl, 2);
        a.oeffne();
        c.oeffne();
        const QStringList alle{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Berta"),
                               QStringLiteral("Carla"), QStringLiteral("Cora")};
        for (TRechner* r : {&a, &b, &c}) {
            QCOMPARE(r->kunden(), alle);
            QCOMPARE(zahl(*r->db, QStringLiteral("SELECT count(*) - count(DISTINCT id) FROM kunde")), 0);
            QCOMPARE(tabellenInhalt(*r->db), tabellenInhalt(*b.db));
            QVERIFY(r->journalStimmt());
        }
        QCOMPARE(wert(c, QStringLiteral("ort"), QStringLiteral("Bert")), QStringLiteral("Bonn"));
        // The server's journals change nothing more.
        for (TRechner* r : {&a, &b, &c}) {
            const QString vorher = tabellenInhalt(*r->db).value(QStringLiteral("kunde")).join(QLatin1Char(';'));
            runter(*r);
            QCOMPARE(tabellenInhalt(*r->db).value(QStringLiteral("kunde")).join(QLatin1Char(';')), vorher);
        }
    }

    // A journal of a database made apart under the same exchange name is
    // refused: nothing of it is applied.
    void fremdeFirma()
    {
        TRechner d{QStringLiteral("DDDD0004"), 30000000, m_dir.filePath(QStringLiteral("fremd/d")), {}};
        richteFirmaEin({}, {&d});
        d.neuerKunde(QStringLiteral("Fremd"));
        QVERIFY(zeigeTransferErgebnis(journalHochladen(d.aktiv(), ziel())));
        d.schliesse();

        auto& dialoge = installiereTestDialoge();
        QVERIFY(!runter(b));
        QVERIFY2(textServertransfer(dialoge).contains(QStringLiteral("stammt nicht von einem Rechner dieser Firma")), qPrintable(textServertransfer(dialoge)));
        QVERIFY(b.kunden().isEmpty());
        QCOMPARE(leseMarke(*b.db, d.id), 0);
    }

    // An upload the server did not store moves nothing aside.
    void fehlgeschlagenerUpload_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("falsches Kennwort") << "kennwort" << "Benutzername oder Kennwort";
        QTest::newRow("Zertifikat nicht vertraut") << "ca" << "Keine Verbindung zum Server";
        QTest::newRow("kein Server") << "port" << "Keine Verbindung zum Server";
        QTest::newRow("http statt https") << "http" << "https://";
    }
    void fehlgeschlagenerUpload()
    {
        QFETCH(QString, fall);
        QFETCH(QString, meldung);
        a.neuerKunde(QStringLiteral("Anna"));
        const QByteArray vorher = liesDatei(a.journal());
        TServerZiel z = ziel();
        if (fall == QLatin1String("kennwort")) z.zugang.kennwort = QStringLiteral("falsch");
        if (fall == QLatin1String("ca")) z.zugang.caDatei.clear();
        if (fall == QLatin1String("port")) z.adresse = QStringLiteral("https://127.0.0.1:1");
        if (fall == QLatin1String("http")) z.adresse.replace(QStringLiteral("https:"), QStringLiteral("http:"));
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalHochladen(a.aktiv(), z)));
        QVERIFY2(textServertransfer(dialoge).contains(QStringLiteral("es bleibt hier")), qPrintable(textServertransfer(dialoge)));
        QVERIFY2(textServertransfer(dialoge).contains(meldung), qPrintable(textServertransfer(dialoge)));
        QCOMPARE(liesDatei(a.journal()), vorher);
        QVERIFY(!QFileInfo::exists(a.journalOrdner()));
        QVERIFY(archive().isEmpty());
    }

    // One archive of the download is broken: nothing is replayed, not even
    // the good ones, and the marks stay.
    void kaputterDownloadUebernimmtNichts_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("kein ZIP") << QByteArray("<html>not found</html>");
        QTest::newRow("abgeschnitten") << QByteArray("abgeschnitten");
        QTest::newRow("fremder Rechner im Journal") << QByteArray("anderer");
    }
    void kaputterDownloadUebernimmtNichts()
    {
        QFETCH(QByteArray, inhalt);
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(hoch(a));
        if (inhalt == "abgeschnitten") {
            const QByteArray ganz = packeEinzeln(QStringLiteral("firma.sql"), signierteJournalKopie(c.aktiv()));
            inhalt = ganz.left(ganz.size() - 30);
        } else if (inhalt == "anderer") {
            inhalt = packeEinzeln(QStringLiteral("firma.sql"), signierteJournalKopie(b.aktiv()));
        }
        schreibeDatei(ablage() + QLatin1Char('/') + journalArchivName(m_austausch, c.id, 1, 2), inhalt);

        auto& dialoge = installiereTestDialoge();
        QVERIFY(!runter(b));
        QVERIFY2(textServertransfer(dialoge).contains(QStringLiteral("es wurde nichts übernommen")), qPrintable(textServertransfer(dialoge)));
        QVERIFY(b.kunden().isEmpty());
        QCOMPARE(leseMarke(*b.db, a.id), 0);
        QVERIFY(!QFileInfo::exists(b.journalOrdner() + QStringLiteral("/journal.ini")));
    }

    // No room for the downloaded journal in the journal folder: the message
    // says the disk is full, nothing is replayed and the marks stay.
    void vollePlatteBeimDownload()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(hoch(a));
        TKleinePlatte platte(b.journalOrdner());
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        platte.fuelle();

        QString meldung;
        try {
            runter(b);
        } catch (const EFehler& e) {
            meldung = e.meldung();
        }
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei ")) &&
                     meldung.contains(QStringLiteral(" kann nicht geschrieben werden. Der Datenträger ist voll.")),
                 qPrintable(meldung));
        QVERIFY(b.kunden().isEmpty());
        QCOMPARE(leseMarke(*b.db, a.id), 0);
    }
};

TARNISEL_TEST_MAIN(TestServerTransfer)
#include "tst_servertransfer.moc"
