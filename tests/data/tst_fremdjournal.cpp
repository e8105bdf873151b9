// Journals from other computers as outside input: crafted lines that write
// or read the users, passwords, rights, the company key, the marks or the
// settings change nothing of them on any route (signed, unsigned under the
// main account's override, network sync); every route (stick, file,
// server, wizard, network) refuses alike a journal that does not prove its
// company, has a gap or comes from a computer not set up for sync.
#include "TestMain.h"
#include "TestWebDav.h"
#include "TransferTestHilfe.h"
#include "uIni.h"
#include "uServerTransfer.h"
#include "uZip.h"
#include "uJournalBenutzer.h"
#include "uKennwort.h"
#include "uSync.h"

#include <QDir>

namespace {

// A hash as kennwortHash makes it, with a fixed salt (computed once: it costs).
QString hashVon(const QString& kennwort)
{
    // The fixed salt makes the result depend on the password alone, so two calls with the same
    // password give equal hashes; each call still pays the full hashing cost.
    return kennwortHash(kennwort, QByteArray(16, 'x'));
}

}  // namespace

// Computers a, b and c belong to one company and d to another. Most tests craft a journal of a and
// offer it to b, then compare b's tables before and after.
class TestFremdjournal : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{transferTestOrdner()};
    // The second value is the computer's base, the start of the ids its lines assign; init resets
    // a's base because one case changes it.
    TRechner a{QStringLiteral("AAAA0001"), 10000000, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 20000000, {}, {}};
    TRechner c{QStringLiteral("CCCC0003"), 30000000, {}, {}};
    QString wurzel;
    QString stick;
    TTestDialoge* m_dialoge = nullptr;

    TRechner d{QStringLiteral("DDDD0004"), 40000000, {}, {}};  // of another company
    // The server is started once per run in initTestCase. m_serverLaeuft and m_serverGrund decide
    // whether the server rows run or are skipped.
    TTestWebDav m_server{m_dir.filePath(QStringLiteral("server"))};
    bool m_serverLaeuft = false;
    QString m_serverGrund;

    // The values index wege[] in gefaelschteZeile_data, so their order must match that array.
    enum TWeg { Signiert, OhneSignatur, Netzwerk };
    // wegeVerweigern_data loops from OhneSignaturFall to GleicheBasis and names each case from a
    // parallel array, so new cases go between them in matching order.
    enum TFall { OhneSignaturFall, AndererSchluessel, AndereFirma, ByteGeaendert, Luecke, Zweimal, SyncAus, GleicheBasis };

    // Account, password and CA file of the test server, for the HTTPS transfer.
    THttpsZugang serverZugang() const
    {
        THttpsZugang z;
        z.konto = TTestWebDav::konto();
        z.kennwort = TTestWebDav::kennwort();
        z.caDatei = m_server.caDatei();
        return z;
    }

    // Every table of the database, the local ones (marks, key, journals
    // taken under the override) included.
    QString alleTabellen(TDBase& db)
    {
        QStringList teile;
        auto tabellen = db.oeffneAbfrage(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
        for (; !tabellen->istEnde(); tabellen->naechster()) {
            const QString tabelle = tabellen->feldAlsText(u"name");
            QStringList spalten;
            db.leseSpaltennamen(tabelle, spalten, 1000);
            QStringList felder;
            for (const QString& s : spalten) felder << QStringLiteral("quote([%1])").arg(s);
            auto t = db.oeffneAbfrage(
                QStringLiteral("SELECT %1 AS z FROM \"%2\"").arg(felder.join(QStringLiteral("||'|'||")), tabelle));
            QStringList zeilen;
            for (; !t->istEnde(); t->naechster()) zeilen << t->feldAlsText(u"z");
            zeilen.sort();
            teile << tabelle + QLatin1Char(':') + zeilen.join(QLatin1Char(';'));
        }
        return teile.join(QLatin1Char('\n'));
    }

    // The tables no crafted line may change, as text.
    QString geschuetzt(TDBase& db, const QString& ohneMarkeVon = {})
    {
        QStringList teile;
        auto lies = [&](const QString& sql) {
            auto t = db.oeffneAbfrage(sql);
            QStringList z;
            for (; !t->istEnde(); t->naechster()) z << t->feldAlsText(u"z");
            teile << z.join(QLatin1Char(';'));
        };
        // Users, the company key, the settings and the marks, one block per table, each row in a
        // fixed order.
        lies(QStringLiteral("SELECT nID||'|'||Username||'|'||Password||'|'||rechte AS z FROM kennwort ORDER BY nID"));
        lies(QStringLiteral("SELECT hex(schluessel) AS z FROM _firmenschluessel"));
        lies(QStringLiteral("SELECT var||'='||wert AS z FROM settings2 ORDER BY var"));
        lies(QStringLiteral("SELECT rechner||'='||nr AS z FROM _marken WHERE rechner<>%1 ORDER BY rechner")
                 .arg(sqlText(ohneMarkeVon)));
        return teile.join(QLatin1Char('\n'));
    }

    // A journal of computer a with the lines above b's mark of a.
    QByteArray journalVonA(const QStringList& zeilen)
    {
        // The first number is b's mark of a plus one, so the journal continues exactly where b
        // stands and shows no gap. Every line ends in CR LF.
        QByteArray j = bildeJournalKopf(a.id, a.basis, leseMarke(*b.db, a.id) + 1) + "\r\n";
        for (const QString& z : zeilen) j += z.toUtf8() + "\r\n";
        return j;
    }
    QString schreibe(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = wurzel + QLatin1Char('/') + name;
        schreibeDatei(pfad, inhalt);
        return pfad;
    }
    // Signed with the company key read from b's database, which b then checks the journal against.
    QByteArray signiert(const QByteArray& j) { return signiereJournal(j, firmenSchluessel(*b.db)); }
    QString texte() const { return m_dialoge->texte().join(QLatin1Char('\n')); }

private Q_SLOTS:
    void initTestCase()
    {
        // Without rclone only the server's rows are skipped.
        m_serverLaeuft = m_server.starte(&m_serverGrund) == TTestWebDav::TStart::Laeuft;
        if (m_serverLaeuft) QVERIFY(QDir().mkpath(m_server.wurzel() + QStringLiteral("/mob/transfer")));
    }
    void init()
    {
        m_dialoge = &installiereTestDialoge();
        a.basis = 10000000;
        // Each data row gets its own folder, named by test function and data tag without spaces,
        // so no row sees another's files.
        wurzel = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                QString::fromUtf8(QTest::currentDataTag()).remove(QLatin1Char(' ')));
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        c.ordner = wurzel + QStringLiteral("/c");
        stick = wurzel + QStringLiteral("/stick");
        QDir().mkpath(stick);
        // This flag is set for every test; SyncAus clears it to turn sync off on b. cleanup clears
        // it again.
        bOffsetIni = true;
        richteFirmaEin(wurzel, {&a, &b, &c});
        for (TRechner* r : {&a, &b, &c}) {
            // With the journal off during setup, these fixture rows appear in no journal.
            TJournalAus aus(*r->db);
            r->db->fuehreSkriptAus(
                QStringLiteral("CREATE TABLE settings2 (var TEXT, wert TEXT);"
                               "CREATE TABLE IF NOT EXISTS _marken (rechner TEXT PRIMARY KEY, nr INTEGER NOT NULL);"
                               "INSERT INTO settings2 VALUES ('NrBlockRechnung', '3');"
                               "INSERT INTO kennwort VALUES (1, 'quosk', %1, 31);"
                               "INSERT INTO kennwort VALUES (2, 'anna', %2, 3);")
                    .arg(sqlText(hashVon(QStringLiteral("geheim123"))), sqlText(hashVon(QStringLiteral("anna1234")))));
        }
    }
    void cleanup()
    {
        a.schliesse();
        b.schliesse();
        c.schliesse();
        d.schliesse();
        bOffsetIni = false;
    }

    // Every crafted line on every route: what the program never writes
    // refuses the whole journal (its harmless first change is not applied
    // either), what an unsigned journal may not write is left out alone;
    // the protected tables stay as they were.
    void gefaelschteZeile_data()
    {
        QTest::addColumn<int>("weg");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("ganz");  // the whole journal refused
        const QString fremderHash = hashVon(QStringLiteral("x"));
        // Replaces the cost parameters in the hash text, giving a hash of the right form whose
        // parameters differ.
        const QString teurerHash = QString(fremderHash).replace(QStringLiteral("m=19456,t=2"), QStringLiteral("m=65536,t=10"));
        const struct {
            const char* name;
            QString zeile;
            bool ganz;
        } faelle[] = {
            {"Kennwort im Klartext", QStringLiteral("UPDATE kennwort SET Password='x' WHERE Username='quosk';"), true},
            {"Benutzer geleert", QStringLiteral("DELETE FROM kennwort;"), true},
            {"zweites Hauptkonto",
             QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('quosk','%1',31);").arg(fremderHash),
             true},
            {"Hauptkonto anders geschrieben",
             QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('QUOSK','%1',31);").arg(fremderHash),
             true},
            {"Rechte 65535", QStringLiteral("UPDATE kennwort SET [rechte]=65535 WHERE nID = 2;"), true},
            {"teurer Hash", QStringLiteral("UPDATE kennwort SET [Password]='%1' WHERE nID = 1;").arg(teurerHash), true},
            {"Hauptkonto gelöscht", QStringLiteral("DELETE FROM kennwort WHERE nID=1;"), true},
            {"Schema-Name", QStringLiteral("UPDATE main.kennwort SET [rechte]=31 WHERE nID = 2;"), true},
            {"Schlüssel gelesen",
             QStringLiteral("UPDATE kunde SET notiz=(SELECT hex(schluessel) FROM _firmenschluessel);"), true},
            {"Kennwörter gelesen", QStringLiteral("UPDATE kunde SET notiz=(SELECT group_concat(Password) FROM kennwort);"),
             true},
            {"Marken gelesen", QStringLiteral("UPDATE kunde SET notiz=(SELECT group_concat(nr) FROM _marken);"), true},
            {"Marke geschrieben", QStringLiteral("INSERT INTO _marken (rechner, nr) VALUES ('CCCC0003', 999999);"), false},
            {"Schlüssel geschrieben", QStringLiteral("UPDATE _firmenschluessel SET schluessel=X'00';"), false},
        };
        // Each of the 13 cases runs on all three routes. Two more rows follow that apply only to
        // unsigned journals.
        const char* wege[] = {"signiert", "ohne Signatur", "Netzwerk"};
        for (int w = Signiert; w <= Netzwerk; ++w) {
            for (const auto& f : faelle)
                QTest::addRow("%s, %s", wege[w], f.name) << w << f.zeile << f.ganz;
        }
        // What only an unsigned journal may not write.
        QTest::addRow("ohne Signatur, Nummernblock")
            << int(OhneSignatur) << QStringLiteral("INSERT INTO settings2 (var, wert) VALUES ('NrBlockRechnung','1');")
            << false;
        QTest::addRow("ohne Signatur, gültiger Benutzer")
            << int(OhneSignatur)
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('bernd','%1',3);").arg(fremderHash)
            << false;
    }
    void gefaelschteZeile()
    {
        QFETCH(int, weg);
        QFETCH(QString, zeile);
        QFETCH(bool, ganz);
        const QByteArray j = journalVonA({QStringLiteral("INSERT INTO kunde (name) VALUES ('Harmlos');"),
                                          QStringLiteral("UPDATE kunde SET id=10000001 WHERE rowid=%d;"), zeile});
        const QString vorher = geschuetzt(*b.db, weg == OhneSignatur ? QString() : a.id);
        auto& d = *m_dialoge;
        // The network route reads the journal file beside a's closed database, as the sync does.
        if (weg == Netzwerk) {
            a.schliesse();
            schreibeDatei(a.journal(), j);
            b.aktiv();
            const auto e = synchronisiereNetzwerk(*b.db, {a.datei()});
            QCOMPARE(e[0].uebernommen, !ganz);
            if (ganz) QVERIFY2(e[0].meldung.contains(QStringLiteral("Zeile 4")), qPrintable(e[0].meldung));
        } else {
            const QString datei = schreibe(QStringLiteral("a.sql"), weg == Signiert ? signiert(j) : j);
            // The Yes answers the main account's override question for the unsigned journal.
            if (weg == OhneSignatur) d.antworten.enqueue(TAntwort::Ja);
            b.aktiv();
            QCOMPARE(zeigeTransferErgebnis(journalAusDatei(*b.db, datei, true, &dialogTransferFragen())), !ganz);
            if (ganz) QVERIFY2(texte().contains(QStringLiteral("Zeile 4")), qPrintable(texte()));
        }
        b.aktiv();
        QCOMPARE(geschuetzt(*b.db, weg == OhneSignatur ? QString() : a.id), vorher);
        // The harmless customer exists only if the journal was not refused as a whole.
        QCOMPARE(b.kunden(), ganz ? QStringList() : QStringList{QStringLiteral("Harmlos")});
        // No customer note may be set, which would mean a crafted line had copied protected data
        // into it.
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT count(*) FROM kunde WHERE notiz IS NOT NULL")), 0);
    }

    // The forms the program writes apply from a signed journal; a second
    // row of a name, an id given twice or rights beyond the mask do not.
    void benutzerZeilen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("art");  // TBenutzerZeilen::TArt
        const QString h = hashVon(QStringLiteral("neu12345"));
        QTest::newRow("neuer Benutzer")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('bernd','%1',31);").arg(h)
            << int(TBenutzerZeilen::TArt::Passt);
        QTest::newRow("Name mit Hochkomma")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('O''Brien','%1',0);").arg(h)
            << int(TBenutzerZeilen::TArt::Passt);
        QTest::newRow("Name zu kurz")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('bob','%1',1);").arg(h)
            << int(TBenutzerZeilen::TArt::Falsch);
        QTest::newRow("Name doppelt")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('Anna','%1',1);").arg(h)
            << int(TBenutzerZeilen::TArt::Falsch);
        QTest::newRow("Rechte 32")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('bernd','%1',32);").arg(h)
            << int(TBenutzerZeilen::TArt::Falsch);
        QTest::newRow("andere Spalte")
            << QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechtecrypt]) VALUES ('bernd','%1','x');").arg(h)
            << int(TBenutzerZeilen::TArt::Fremd);
        QTest::newRow("Kennwort und Rechte")
            << QStringLiteral("UPDATE kennwort SET [Password]='%1',[rechte]=7 WHERE nID = 2;").arg(h)
            << int(TBenutzerZeilen::TArt::Passt);
        QTest::newRow("nur Rechte") << QStringLiteral("UPDATE kennwort SET [rechte]=0 WHERE nID = 1;")
                                    << int(TBenutzerZeilen::TArt::Passt);
        QTest::newRow("ohne Komma") << QStringLiteral("UPDATE kennwort SET [Password]='%1'[rechte]=7 WHERE nID = 2;").arg(h)
                                    << int(TBenutzerZeilen::TArt::Fremd);
        QTest::newRow("Name geändert") << QStringLiteral("UPDATE kennwort SET [Username]='quosk' WHERE nID = 2;")
                                       << int(TBenutzerZeilen::TArt::Fremd);
        QTest::newRow("Benutzer gelöscht") << QStringLiteral("DELETE FROM kennwort WHERE nID=2;")
                                           << int(TBenutzerZeilen::TArt::Passt);
        QTest::newRow("Id-Zeile ohne INSERT") << QStringLiteral("UPDATE kennwort SET nID=7 WHERE rowid=%d;")
                                              << int(TBenutzerZeilen::TArt::Fremd);
    }
    void benutzerZeilen()
    {
        QFETCH(QString, zeile);
        QFETCH(int, art);
        TBenutzerZeilen pruefer(*b.db);
        QString grund;
        QCOMPARE(int(pruefer.pruefe(zeile.toUtf8(), &grund)), art);
        // A reason is given only when the line is rejected as wrong (Falsch), not when it fits or
        // is of another form.
        QCOMPARE(grund.isEmpty(), art != int(TBenutzerZeilen::TArt::Falsch));
    }

    // A signed journal of the program's own user lines applies them all;
    // its id line may not reuse an id.
    void benutzerAusSigniertemJournal()
    {
        const QString h = hashVon(QStringLiteral("neu12345"));
        // A new user, its id line, a rights change and the deletion of user 2, all in the forms
        // the program writes.
        const QString datei = schreibe(
            QStringLiteral("a.sql"),
            signiert(journalVonA({QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES "
                                                 "('bernd','%1',5);").arg(h),
                                  QStringLiteral("UPDATE kennwort SET nID=10000001 WHERE rowid=%d;"),
                                  QStringLiteral("UPDATE kennwort SET [rechte]=7 WHERE nID = 2;"),
                                  QStringLiteral("DELETE FROM kennwort WHERE nID=2;")})));
        b.aktiv();
        QVERIFY2(zeigeTransferErgebnis(journalAusDatei(*b.db, datei, false)), qPrintable(texte()));
        // Two users remain: quosk, and bernd under id 10000001 with rights 5. Anna was deleted.
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT count(*) FROM kennwort")), 2);
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT rechte FROM kennwort WHERE nID=10000001")), 5);
        // The mark of a now stands at 4, one for each line applied.
        QCOMPARE(leseMarke(*b.db, a.id), 4);

        const QString doppelt = schreibe(
            QStringLiteral("a2.sql"),
            signiert(journalVonA({QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES "
                                                 "('carla','%1',5);").arg(h),
                                  QStringLiteral("UPDATE kennwort SET nID=1 WHERE rowid=%d;")})));
        QVERIFY(!zeigeTransferErgebnis(journalAusDatei(*b.db, doppelt, false)));
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT count(*) FROM kennwort")), 2);
        QCOMPARE(leseMarke(*b.db, a.id), 4);
    }

    // An unsigned journal under the override raises no mark and applies
    // once: offered again, it is refused; a.'s real journal of those numbers
    // still applies afterwards.
    void ohneSignaturNurEinmal()
    {
        const QByteArray j = journalVonA({QStringLiteral("INSERT INTO kunde (name) VALUES ('Einmal');"),
                                          QStringLiteral("UPDATE kunde SET id=10000005 WHERE rowid=%d;")});
        const QString datei = schreibe(QStringLiteral("a.sql"), j);
        auto& d = *m_dialoge;
        d.antworten.enqueue(TAntwort::Ja);
        b.aktiv();
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(*b.db, datei, true, &dialogTransferFragen())));
        // An unsigned journal applied under the override leaves the mark of a at 0.
        QCOMPARE(leseMarke(*b.db, a.id), 0);
        d.antworten.enqueue(TAntwort::Ja);
        QVERIFY(!zeigeTransferErgebnis(journalAusDatei(*b.db, datei, true, &dialogTransferFragen())));
        QVERIFY2(texte().contains(QStringLiteral("schon einmal übernommen")), qPrintable(texte()));
        // Only one question was asked in all: the repeat is refused before the override question.
        QCOMPARE(d.fragen.size(), 1);  // the second offer is refused before the override question
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Einmal")});
        // The real one, signed: its lines are not held here by any mark.
        a.neuerKunde(QStringLiteral("Echt"));
        const QString echt = schreibe(QStringLiteral("echt.sql"), signierteJournalKopie(*a.db));
        b.aktiv();
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(*b.db, echt, false)));
        QVERIFY(b.kunden().contains(QStringLiteral("Echt")));
        // a's real, signed lines use the same numbers as the unsigned ones and apply anyway; the
        // mark then stands at 2.
        QCOMPARE(leseMarke(*b.db, a.id), 2);
    }

    // A signed journal none of whose lines applies keeps the mark: the real
    // lines of those numbers still apply, and the message says so.
    void keineZeileKeineMarke()
    {
        const QString datei = schreibe(QStringLiteral("a.sql"),
                                       signiert(journalVonA({QStringLiteral("UPDATE gibtsnicht SET x=1;"),
                                                             QStringLiteral("DELETE FROM gibtsauchnicht;")})));
        b.aktiv();
        zeigeTransferErgebnis(journalAusDatei(*b.db, datei, false));
        // Lines that touch missing tables all fail, so the mark stays at 0 and the later real
        // journal of those numbers still applies.
        QCOMPARE(leseMarke(*b.db, a.id), 0);
        QVERIFY2(texte().contains(QStringLiteral("Keine Zeile des Journals")), qPrintable(texte()));
        a.neuerKunde(QStringLiteral("Echt"));
        const QString echt = schreibe(QStringLiteral("echt.sql"), signierteJournalKopie(*a.db));
        b.aktiv();
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(*b.db, echt, false)));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Echt")});
    }

    // The signature is the lower-case hex signiereJournal writes.
    void signaturForm_data()
    {
        QTest::addColumn<int>("aenderung");
        QTest::addColumn<bool>("richtig");
        QTest::newRow("wie geschrieben") << 0 << true;
        QTest::newRow("Großbuchstaben") << 1 << false;
        QTest::newRow("Leerzeichen dahinter") << 2 << false;
        QTest::newRow("LF statt CR LF") << 3 << true;
        QTest::newRow("Leerzeile dahinter") << 4 << true;
    }
    void signaturForm()
    {
        QFETCH(int, aenderung);
        QFETCH(bool, richtig);
        const QByteArray schluessel(32, 'k');
        QByteArray s = signiereJournal("Rechner-ID=AAAA0001_0;Nr=1\r\nDELETE FROM kunde;\r\n", schluessel);
        // p points just past the signature prefix; the -1 drops the prefix's terminating NUL.
        const qsizetype p = s.indexOf(kSignaturPraefix) + qsizetype(sizeof(kSignaturPraefix) - 1);
        if (aenderung == 1) s = s.left(p) + s.mid(p).toUpper();
        // Two spaces go in just before the last two bytes, after the signature.
        if (aenderung == 2) s.insert(s.size() - 2, "  ");
        if (aenderung == 3) s.replace("\r\n", "\n");
        if (aenderung == 4) s += "\r\n";
        // A null third argument is passed. Only the Richtig result counts as valid.
        QCOMPARE(pruefeSignatur(s, schluessel, nullptr) == TSignatur::Richtig, richtig);
    }

    // Every route that applies a journal (stick, file, server, the wizard's
    // second step, the network sync) refuses alike, before it changes
    // anything: a journal without the company's signature, signed with
    // another key, of another company, with a changed byte, after a gap, of
    // a computer not set up for sync. Offered twice, it changes nothing the
    // second time. The network sync reads the journal beside the database
    // as the company's: there the same faults lie in the journal that left
    // the other computer and is kept in its journal folder.
    void wegeVerweigern_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("fall");
        const char* faelle[] = {"ohne Signatur", "anderer Schlüssel", "andere Firma", "Byte geändert",
                                "Lücke",         "zweimal",           "SYNC aus",     "gleiche Basis"};
        // Five routes times eight cases gives 40 rows.
        for (const char* w : {"Stick", "Datei", "Server", "Assistent", "Netzwerk"})
            for (int f = OhneSignaturFall; f <= GleicheBasis; ++f)
                QTest::newRow((QByteArray(w) + ", " + faelle[f]).constData()) << QString::fromLatin1(w) << f;
    }
    void wegeVerweigern()
    {
        QFETCH(QString, weg);
        QFETCH(int, fall);
        const bool netz = weg == QLatin1String("Netzwerk");
        if (weg == QLatin1String("Server") && !m_serverLaeuft) QSKIP(qPrintable(m_serverGrund));
        if (fall == GleicheBasis) {
            // The journal's header names the base it was begun with.
            a.basis = b.basis;
            QVERIFY(sichereJournal(a.aktiv(), QStringLiteral("0")));
        }
        if (fall == Luecke) {
            // Lines that left for another computer only.
            a.neuerKunde(QStringLiteral("Verloren"));
            journalHatVerlassen(a.aktiv(), signierteJournalKopie(*a.db), QStringLiteral("verloren.sql"));
        }
        a.neuerKunde(QStringLiteral("Von A"));
        QString ziel = a.datei();  // the network sync's target
        QByteArray j;
        // Taken before any signing, as the unsigned text the faulty variants are built from.
        const QByteArray roh = liesDatei(a.journal());
        const QByteArray fremderSchluessel(32, 'z');
        if (fall == AndereFirma) {
            // d gets a company of its own, so its signed journal carries a key that b's company
            // does not know.
            d.ordner = wurzel + QStringLiteral("/d");
            richteFirmaEin(wurzel, {&d});
            d.neuerKunde(QStringLiteral("Von D"));
            j = signierteJournalKopie(d.aktiv());
            ziel = d.datei();
            d.schliesse();
        } else if (netz && fall != SyncAus && fall != GleicheBasis) {
            // The journal left a: its lines lie only in the copy kept there.
            const QString kopie = a.journalOrdner() + QStringLiteral("/weg.sql");
            journalHatVerlassen(a.aktiv(), signierteJournalKopie(*a.db), QStringLiteral("weg.sql"));
            if (fall == OhneSignaturFall) schreibeDatei(kopie, roh);
            if (fall == AndererSchluessel) schreibeDatei(kopie, signiereJournal(roh, fremderSchluessel));
            if (fall == ByteGeaendert) schreibeDatei(kopie, liesDatei(kopie).replace("Von A", "Von X"));
            if (fall == Luecke) QVERIFY(QFile::remove(a.journalOrdner() + QStringLiteral("/verloren.sql")));
        } else {
            j = signierteJournalKopie(a.aktiv());
            if (fall == OhneSignaturFall) j = roh;
            if (fall == AndererSchluessel) j = signiereJournal(roh, fremderSchluessel);
            if (fall == ByteGeaendert) j.replace("Von A", "Von X");
        }
        a.schliesse();

        auto& dialoge = *m_dialoge;
        // Each route and case gets its own exchange name, so server rows never pick up each
        // other's archives.
        const QString austausch = QStringLiteral("Wege") + QString::number(weg.size()) + QString::number(fall) +
                                  weg.left(3);
        const TServerZiel server{m_server.adresse(), austausch, serverZugang()};
        auto biete = [&]() -> bool {
            b.aktiv();
            dialoge.meldungen.clear();
            if (weg == QLatin1String("Stick") || weg == QLatin1String("Assistent")) {
                schreibeDatei(stick + QStringLiteral("/a.sql"), j);
                TIniDatei ini(stick + QStringLiteral("/__usb_stick.ini"));
                ini.schreibeText(QStringLiteral("Journal"), QStringLiteral("datei"), QStringLiteral("a.sql"));
                ini.speichere();
                if (weg == QLatin1String("Stick")) return zeigeTransferErgebnis(journalVonUsbStick(*b.db, stick, false));
                // The header is the first line, read up to its CR. An empty string stands in when
                // no header can be read.
                const auto kopf = leseJournalKopf(j.left(j.indexOf('\r')));
                schreibeStickSchritt(stick, 1, kopf ? kopf->rechner + QLatin1Char('_') + kopf->basis : QString());
                const auto schritt = fuehreSyncSchrittAus(b.db, stick, b.dateien(), false);
                zeigeTransferErgebnis(schritt.anzeige);
                const bool fertig = schritt.fertig;
                // b is made active again after the sync step, before it is checked.
                b.aktiv();
                return fertig;
            }
            if (weg == QLatin1String("Datei")) {
                schreibeDatei(wurzel + QStringLiteral("/a.sql"), j);
                return zeigeTransferErgebnis(journalAusDatei(*b.db, wurzel + QStringLiteral("/a.sql"), false));
            }
            if (weg == QLatin1String("Server")) {
                const auto u = journalUmfang(j);
                // A journal whose range cannot be read is never uploaded, and the offer counts as
                // refused.
                if (!u) return false;
                schreibeDatei(m_server.wurzel() + QStringLiteral("/mob/transfer/") +
                                  journalArchivName(austausch, u->rechner, u->erste, u->letzte),
                              packeEinzeln(QStringLiteral("firma.sql"), j));
                return zeigeTransferErgebnis(journalHerunterladen(*b.db, server, false));
            }
            // Old messages are cleared so that only the sync's refusal, shown through zeigeFehler,
            // reaches texte().
            const auto e = synchronisiereNetzwerk(*b.db, {ziel});
            dialoge.meldungen.clear();
            if (!e[0].uebernommen) zeigeFehler(e[0].meldung);
            return e[0].uebernommen;
        };

        if (fall == SyncAus) bOffsetIni = false;
        // The first offer of a twice-offered journal must apply. The comparison below then checks
        // that the repeat changes nothing.
        if (fall == Zweimal) {
            QVERIFY2(biete(), qPrintable(texte()));
            QCOMPARE(b.kunden(), QStringList{QStringLiteral("Von A")});
        }
        const QString vorher = alleTabellen(*b.db);
        const bool angenommen = biete();
        const QString meldung = texte();
        // Every table, local ones included, must be unchanged whether the offer was refused or
        // repeated.
        QCOMPARE(alleTabellen(*b.db), vorher);
        if (fall == Zweimal) return;
        QVERIFY2(!angenommen, qPrintable(meldung));
        QString erwartet;
        switch (fall) {
        case SyncAus:
            erwartet = QStringLiteral("SYNC ist auf diesem Rechner aus");
            break;
        case GleicheBasis:
            erwartet = QStringLiteral("hat dieselbe Basis-ID wie dieser Rechner");
            break;
        case AndereFirma:
            erwartet = netz ? QStringLiteral("gehört nicht zu dieser Firma")
                            : QStringLiteral("stammt nicht von einem Rechner dieser Firma");
            break;
        case Luecke:
            // On the network route b must ask for the missing journal by name. The other routes
            // name the missing lines instead.
            erwartet = netz ? QStringLiteral("Laden Sie zuerst das Journal verloren.sql auf Rechner BBBB0002")
                            : QStringLiteral("dieser Datenbank fehlen davor die Zeilen 1 bis 2");
            break;
        default:
            erwartet = netz ? QStringLiteral("Laden Sie zuerst das Journal weg.sql auf Rechner BBBB0002")
                            : QStringLiteral("stammt nicht von einem Rechner dieser Firma");
            break;
        }
        QVERIFY2(meldung.contains(erwartet), qPrintable(meldung));
        QCOMPARE(b.kunden(), QStringList());
    }
};

TARNISEL_TEST_MAIN(TestFremdjournal)
#include "tst_fremdjournal.moc"
