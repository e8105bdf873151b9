// The sync wizard's work without its window: the stick exchange's state
// machine, two and three computers exchanging in every order until they
// hold the same data, and the network sync with its refusals.
#include "TestDateien.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TransferTestHilfe.h"
#include "uDatenbankSperre.h"
#include "uDatensatz.h"
#include "uIni.h"
#include "uKennwort.h"
#include "uNummernBlock.h"
#include "uRoheVerbindung.h"
#include "uSync.h"
#include "uTranslate.h"

#include <QDirIterator>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <sys/stat.h>

Q_DECLARE_METATYPE(TSyncAktion)

class TestSync : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir{transferTestOrdner()};
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    TRechner c{QStringLiteral("CCCC0003"), 20000000, {}, {}};
    QString stick;
    QString wurzel;
    QStringList gemacht;  // every customer made on any computer
    int zaehler = 0;

    // A new customer and an invoice for it with a number of this computer's
    // block, in one transaction.
    void neu(TRechner& r)
    {
        const QString name = QStringLiteral("%1-%2").arg(r.id).arg(++zaehler);
        TTransaktion t(r.aktiv());
        r.neuerKunde(name);
        const qint64 nr = naechsteNummerImBlock(*r.db, QStringLiteral("rechnung"), {QStringLiteral("nr")},
                                                TNummernArt::Rechnung, 1000);
        sFelder = QStringLiteral("nr%skunde");
        sWerte = QStringLiteral("%1,%2").arg(nr).arg(sqlText(name));
        r.db->fuegeEin(QStringLiteral("rechnung"), QStringLiteral("id"));
        t.bestaetige();
        gemacht << name;
    }

    TSyncSchrittErgebnis schritt(TRechner& r, const TVorDemErsetzen& vorDemErsetzen = {})
    {
        r.aktiv();
        auto e = fuehreSyncSchrittAus(r.db, stick, r.dateien(), true, &dialogTransferFragen(), vorDemErsetzen);
        zeigeTransferErgebnis(e.anzeige);
        r.aktiv();
        return e;
    }

    // Each computer holds no change twice and only changes that were made.
    void pruefeEinmal(TRechner& r)
    {
        const QStringList k = r.kunden();
        QCOMPARE(QSet<QString>(k.begin(), k.end()).size(), k.size());
        for (const QString& n : k) QVERIFY2(gemacht.contains(n), qPrintable(n));
        auto nummern = r.db->oeffneAbfrage(
            QStringLiteral("SELECT count(*) - count(DISTINCT nr) AS n, count(*) - count(DISTINCT id) AS i, "
                           "count(*) AS z FROM rechnung"));
        QCOMPARE(nummern->feldAlsInt(u"n"), 0);
        QCOMPARE(nummern->feldAlsInt(u"i"), 0);
        QCOMPARE(nummern->feldAlsInt(u"z"), k.size());
        auto ids = r.db->oeffneAbfrage(QStringLiteral("SELECT count(*) - count(DISTINCT id) AS n FROM kunde"));
        if (ids->feldAlsInt(u"n") != 0) {
            auto t = r.db->oeffneAbfrage(QStringLiteral("SELECT id, name FROM kunde ORDER BY id"));
            for (; !t->istEnde(); t->naechster()) qWarning("%s %lld %s", qPrintable(r.id), t->feldAlsInt64(u"id"), qPrintable(t->feldAlsText(u"name")));
        }
        QCOMPARE(ids->feldAlsInt(u"n"), 0);
        QVERIFY(r.journalStimmt());
    }

    // One exchange with changes between the steps; a refused one begins
    // again, the other way round, on the computer the message names.
    void tausche(TRechner* erster, TRechner* zweiter, bool aendern = true)
    {
        auto aendere = [&](TRechner* r) {
            if (aendern) neu(*r);
        };
        for (int versuch = 0; versuch < 2; ++versuch) {
            aendere(erster);
            QVERIFY(schritt(*erster).fertig);
            aendere(zweiter);
            aendere(erster);
            auto e = schritt(*zweiter);
            if (!e.zurueckgesetzt) {
                QVERIFY(e.fertig);
                aendere(erster);
                aendere(zweiter);
                e = schritt(*erster);
            }
            for (TRechner* r : {&a, &b, &c})
                if (r->db) pruefeEinmal(*r);
            if (!e.zurueckgesetzt) {
                QVERIFY(e.fertig);
                QCOMPARE(leseStickStatus(stick).schritt, 3);
                return;
            }
            QVERIFY2(e.meldung.contains(zweiter->id), qPrintable(e.meldung));
            QCOMPARE(leseStickStatus(stick).schritt, 0);
            std::swap(erster, zweiter);
        }
        QFAIL("refused twice");
    }

    // Every entry of the folder and its subfolders (pipes and hidden files
    // too), with its size and time, by path.
    static QStringList alleEintraege(const QString& ordner)
    {
        QStringList eintraege;
        QDirIterator it(ordner, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo fi(it.next());
            eintraege << QDir(ordner).relativeFilePath(fi.filePath()) + QLatin1Char(' ') + QString::number(fi.size()) +
                             QLatin1Char(' ') + fi.lastModified().toString(Qt::ISODateWithMs);
        }
        eintraege.sort();
        return eintraege;
    }

private Q_SLOTS:
    void init()
    {
        installiereTestDialoge();
        wurzel = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')));
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        c.ordner = wurzel + QStringLiteral("/c");
        stick = wurzel + QStringLiteral("/stick");
        QDir().mkpath(stick);
        bOffsetIni = true;
        richteFirmaEin(wurzel, {&a, &b, &c});
        for (TRechner* r : {&a, &b, &c}) {
            TJournalAus aus(*r->db);
            r->db->fuehreSkriptAus(QStringLiteral("CREATE TABLE rechnung (id INTEGER, nr INTEGER, kunde TEXT);"));
        }
        gemacht.clear();
    }
    void cleanup()
    {
        a.schliesse();
        b.schliesse();
        c.schliesse();
        bOffsetIni = false;
    }

    void zustandsmaschine_data()
    {
        QTest::addColumn<int>("schritt");
        QTest::addColumn<bool>("eigener");
        QTest::addColumn<TSyncAktion>("aktion");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QString>("gelb");   // per label: 1 highlighted
        QTest::addColumn<QString>("gruen");  // per step shape: 1 done
        const QString j = QStringLiteral("Journal auf E: kopieren");
        const QString d = QStringLiteral("Journal von E: einbinden, Datenbank auf E: kopieren");
        const QString l = QStringLiteral("Synchronisierte Datenbank von E: einlesen");
        const QString jb = QStringLiteral("Journal von Rechner B_1");
        const QString db = QStringLiteral("Datenbank von Rechner B_1");
        const QString weiter = QStringLiteral("Zum Fortfahren Stick in den anderen Rechner");
        QTest::newRow("0 fremd") << 0 << false << TSyncAktion::JournalAufStick << QStringList{j, d, l} << "100" << "000";
        QTest::newRow("0 eigen") << 0 << true << TSyncAktion::JournalAufStick << QStringList{j, d, l} << "100" << "000";
        QTest::newRow("1 fremd") << 1 << false << TSyncAktion::JournalEinbinden << QStringList{jb, d, l} << "010" << "100";
        QTest::newRow("1 eigen") << 1 << true << TSyncAktion::Nichts
                                 << QStringList{QStringLiteral("Journal von diesem Rechner auf Stick"), weiter, QString()}
                                 << "010" << "100";
        QTest::newRow("2 fremd") << 2 << false << TSyncAktion::DatenbankLaden << QStringList{jb, db, l} << "001" << "110";
        QTest::newRow("2 eigen") << 2 << true << TSyncAktion::Nichts
                                 << QStringList{QStringLiteral("Journal kopiert"),
                                                QStringLiteral("Datenbank von diesem Rechner auf Stick"), weiter}
                                 << "001" << "110";
        QTest::newRow("3 fremd") << 3 << false << TSyncAktion::JournalAufStick << QStringList{jb, db, l} << "100" << "000";
        QTest::newRow("3 eigen") << 3 << true << TSyncAktion::JournalAufStick << QStringList{j, d, l} << "100" << "000";
        QTest::newRow("4") << 4 << false << TSyncAktion::Unbekannt << QStringList{j, d, l} << "000" << "000";
    }
    void zustandsmaschine()
    {
        QFETCH(int, schritt);
        QFETCH(bool, eigener);
        QFETCH(TSyncAktion, aktion);
        QFETCH(QStringList, texte);
        QFETCH(QString, gelb);
        QFETCH(QString, gruen);
        QCOMPARE(syncAktion(schritt, eigener), aktion);
        const TSyncSchrittAnzeige anz = syncSchrittAnzeige(schritt, eigener, QStringLiteral("E:"), QStringLiteral("B_1"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(anz.text[i], texte[i]);
            QCOMPARE(anz.gelb[i], gelb[i] == QLatin1Char('1'));
            QCOMPARE(anz.gruen[i], gruen[i] == QLatin1Char('1'));
        }
    }

    // Step 1 written by this computer does nothing; the status names the
    // journal the first computer put on the stick.
    void eigenerStickTutNichts()
    {
        neu(a);
        QVERIFY(schritt(a).fertig);
        const TStickStatus s = leseStickStatus(stick);
        QCOMPARE(s.schritt, 1);
        QVERIFY(s.eigener);
        QVERIFY(syncStatusText(stick, s).contains(QStringLiteral("Journal \"%1\" auf dem Stick, Größe = ").arg(s.journal)));
        const QByteArray ini = liesDatei(stick + QStringLiteral("/__usb_stick.ini"));
        const QStringList vorher = a.kunden();
        QVERIFY(schritt(a).fertig);
        QCOMPARE(liesDatei(stick + QStringLiteral("/__usb_stick.ini")), ini);
        QCOMPARE(a.kunden(), vorher);
        b.aktiv();
        QVERIFY(!leseStickStatus(stick).eigener);
    }

    // A stick from a computer of another company: its journal is refused at
    // step 2, nothing changes and the stick stays at step 1.
    void fremdeFirmaAbgelehnt()
    {
        c.schliesse();
        QFile::remove(c.datei());
        QFile::remove(c.journal());
        {
            auto db = kleineDb(c.datei());
            db->fuehreSkriptAus(QString::fromLatin1(kTransferSchema));
            db->fuehreSkriptAus(QStringLiteral("CREATE TABLE rechnung (id INTEGER, nr INTEGER, kunde TEXT);"));
            stelleFirmenSchluesselSicher(*db);
        }
        c.oeffne();
        neu(c);
        QVERIFY(schritt(c).fertig);
        auto& d = installiereTestDialoge();
        d.antworten.enqueue(TAntwort::Nein);  // the main account's override declined
        const QStringList vorher = b.kunden();
        const auto e = schritt(b);
        QVERIFY(!e.fertig && !e.zurueckgesetzt);
        QCOMPARE(b.kunden(), vorher);
        QCOMPARE(leseStickStatus(stick).schritt, 1);
        QVERIFY2(d.texte().join(QLatin1Char('\n')).contains(QStringLiteral("nicht von einem Rechner dieser Firma")),
                 qPrintable(d.texte().join(QLatin1Char('\n'))));
    }

    // Step 3 ends the work on the connection (the wizard closes the work
    // windows) only once the load's checks have passed: refused because the
    // stick's database lacks changes of this computer that no journal here
    // holds, nothing is closed; loaded, they close once, and a record a
    // window saves as it closes is in the loaded database.
    void schritt3SchliesstNachDenPruefungen_data()
    {
        QTest::addColumn<bool>("zeilenFehlen");
        QTest::newRow("geladen") << false;
        QTest::newRow("Zeilen fehlen") << true;
    }
    void schritt3SchliesstNachDenPruefungen()
    {
        QFETCH(bool, zeilenFehlen);
        neu(a);
        QVERIFY(schritt(a).fertig);
        QVERIFY(schritt(b).fertig);
        if (zeilenFehlen) {
            // A change of this computer that left on another stick; the
            // journal kept of it is gone.
            neu(a);
            const QString andererStick = wurzel + QStringLiteral("/anderer Stick");
            QVERIFY(QDir().mkpath(andererStick));
            QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), andererStick)));
            for (const QString& f : QDir(a.journalOrdner()).entryList({QStringLiteral("*.sql")}, QDir::Files))
                QVERIFY(QFile::remove(a.journalOrdner() + QLatin1Char('/') + f));
        }
        int geschlossen = 0;
        installiereTestDialoge();
        const auto e = schritt(a, [&] {
            ++geschlossen;
            neu(a);  // a window that saves its record as it closes
            return true;
        });
        if (zeilenFehlen) {
            QVERIFY(e.zurueckgesetzt);
            QCOMPARE(geschlossen, 0);
            return;
        }
        QVERIFY2(e.fertig, qPrintable(e.meldung));
        QCOMPARE(geschlossen, 1);
        QVERIFY(a.kunden().contains(gemacht.last()));
        pruefeEinmal(a);
    }

    // The database save of step 2 fails (a template is gone): the step stays
    // at 1, and repeating it replays nothing twice.
    void schritt2MeldetFehler()
    {
        neu(a);
        QVERIFY(schritt(a).fertig);
        QFile::remove(b.dateien().mahnungVorlage);
        QVERIFY(!schritt(b).fertig);
        QCOMPARE(leseStickStatus(stick).schritt, 1);
        schreibeDatei(b.dateien().mahnungVorlage, "Mahnung");
        QVERIFY(schritt(b).fertig);
        QCOMPARE(leseStickStatus(stick).schritt, 2);
        pruefeEinmal(b);
        QVERIFY(schritt(a).fertig);
        QCOMPARE(a.kunden(), b.kunden());
    }

    // Every order of starting computers, and the chain: at every step each
    // database holds each change at most once; after a closing round every
    // computer holds the same customers, each exactly once.
    void reihenfolgen_data()
    {
        QTest::addColumn<QString>("reihe");  // exchanges: first and second computer
        QTest::newRow("zwei A-B") << "AB";
        QTest::newRow("zwei B-A") << "BA";
        QTest::newRow("Kette A-B B-C C-A") << "AB BC CA";
        QTest::newRow("A-C C-B B-A") << "AC CB BA";
        QTest::newRow("B-A A-C C-B") << "BA AC CB";
        QTest::newRow("B-C C-A A-B") << "BC CA AB";
        QTest::newRow("C-A A-B B-C") << "CA AB BC";
        QTest::newRow("C-B B-A A-C") << "CB BA AC";
        QTest::newRow("A-B A-C B-C") << "AB AC BC";
    }
    void reihenfolgen()
    {
        QFETCH(QString, reihe);
        auto rechner = [&](QChar ch) { return ch == QLatin1Char('A') ? &a : ch == QLatin1Char('B') ? &b : &c; };
        const bool drei = reihe.contains(QLatin1Char('C'));
        if (!drei) c.schliesse();
        // A user and a password change on the first computer travel too.
        a.aktiv();
        // (in the forms the program writes: other lines on users are refused)
        const QString neu = kennwortHash(QStringLiteral("neues123"));
        const int lena = fuegeDatensatzEin(*a.db, QStringLiteral("kennwort"), QStringLiteral("nID"),
                                           TDatensatz()
                                               .setze(QStringLiteral("Username"), QStringLiteral("Lena"))
                                               .setze(QStringLiteral("Password"), kennwortHash(QStringLiteral("altes123")))
                                               .setze(QStringLiteral("rechte"), 3));
        QVERIFY(aendereDatensatz(*a.db, QStringLiteral("kennwort"), QStringLiteral("nID"), lena,
                                 TDatensatz().setze(QStringLiteral("Password"), neu)));
        for (const QString& paar : reihe.split(QLatin1Char(' '))) {
            tausche(rechner(paar[0]), rechner(paar[1]));
            if (QTest::currentTestFailed()) return;
        }
        // Closing round without changes: everything meets on A and goes back.
        const int vorher = zaehler;
        std::vector<TRechner*> andere = drei ? std::vector<TRechner*>{&b, &c} : std::vector<TRechner*>{&b};
        for (int runde = 0; runde < 2; ++runde)
            for (TRechner* r : andere) {
                tausche(r, &a, false);
                if (QTest::currentTestFailed()) return;
            }
        QCOMPARE(zaehler, vorher);
        QStringList alle = gemacht;
        alle.sort();
        for (TRechner* r : {&a, &b, &c}) {
            if (!r->db) continue;
            QStringList k = r->kunden();
            k.sort();
            QCOMPARE(k, alle);
            QVERIFY(tabellenInhalt(*r->db) == tabellenInhalt(*a.db));
        }
        auto pw = a.db->oeffneAbfrage(QStringLiteral("SELECT Password FROM kennwort WHERE Username='Lena'"));
        QCOMPARE(pw->feldAlsText(u"Password"), neu);
    }

    // Only PC2: its journal replayed here and kept, its database backed up
    // and replaced by this one; PC3 untouched.
    void netzwerkNurPc2()
    {
        neu(a);
        neu(b);
        neu(b);
        neu(c);
        b.schliesse();
        c.schliesse();
        const QByteArray c3 = liesDatei(c.datei());
        a.aktiv();
        const QByteArray journalA = liesDatei(a.journal());
        const QByteArray journalB = liesDatei(b.journal());
        const auto e = synchronisiereNetzwerk(*a.db, {b.datei()});
        QCOMPARE(e.size(), size_t(1));
        QVERIFY2(e[0].uebernommen, qPrintable(e[0].meldung));
        QCOMPARE(e[0].anzahl, 8);  // two customers, two invoices: an INSERT and its id line each
        QCOMPARE(e[0].meldung, QStringLiteral("Fertig! 8 Änderungen aus Journal übernommen."));
        QCOMPARE(liesDatei(c.datei()), c3);
        // Both journals stay where they are, as they were: the local one
        // still has to leave, the target's may still be owed to another
        // computer. No fresh journal, no stamped copy beside the target.
        QCOMPARE(liesDatei(a.journal()), journalA);
        QCOMPARE(liesDatei(b.journal()), journalB);
        QVERIFY(QDir(b.journalOrdner()).entryList({QStringLiteral("*.sql")}, QDir::Files).isEmpty());
        QCOMPARE(QDir(b.journalOrdner()).entryList({QStringLiteral("*_firma.db")}, QDir::Files).size(), 1);
        QCOMPARE(QDir(a.journalOrdner()).entryList({QStringLiteral("*.sql")}, QDir::Files).size(), 1);
        b.oeffne();
        QCOMPARE(b.kunden(), a.kunden());
        QCOMPARE(a.kunden().size(), 3);
        pruefeEinmal(b);
        // Again: nothing applied twice.
        b.schliesse();
        a.aktiv();
        const auto zwei = synchronisiereNetzwerk(*a.db, {b.datei()});
        QVERIFY(zwei[0].uebernommen);
        QCOMPARE(zwei[0].anzahl, 0);
    }

    // The network sync replaces the target's database with a copy of this
    // one: the target keeps its mode, not the mode of this database's file.
    void netzwerkBehaeltModus_data()
    {
        modusZeilen();
    }
    void netzwerkBehaeltModus()
    {
        QFETCH(int, modus);
        neu(b);
        b.schliesse();
        QCOMPARE(::chmod(QFile::encodeName(a.datei()).constData(), 0644), 0);
        QCOMPARE(::chmod(QFile::encodeName(b.datei()).constData(), mode_t(modus)), 0);
        const auto e = synchronisiereNetzwerk(a.aktiv(), {b.datei()});
        QVERIFY2(e[0].uebernommen, qPrintable(e[0].meldung));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(b.datei()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 07777), modus);
        b.oeffne();
        QCOMPARE(b.kunden(), a.kunden());
    }

    // After a network sync the copy of the target kept beside it, and the
    // target's journal kept here, are no wider than the databases whose data
    // they hold.
    void netzwerkNichtWeiterAlsDatenbank_data()
    {
        modusZeilen();
    }
    void netzwerkNichtWeiterAlsDatenbank()
    {
        QFETCH(int, modus);
        const TUeblicheMaske maske;
        neu(b);
        b.schliesse();
        a.schliesse();
        setzeDateiModus(a.datei(), modus);
        setzeDateiModus(b.datei(), modus);
        a.oeffne();
        const auto e = synchronisiereNetzwerk(a.aktiv(), {b.datei()});
        QVERIFY2(e[0].uebernommen, qPrintable(e[0].meldung));
        const QString endung = QStringLiteral(" %1").arg(modus, 0, 8);
        const QStringList beimZiel = dateiModi(b.journalOrdner());
        QCOMPARE(beimZiel.size(), 1);
        QVERIFY2(beimZiel[0].endsWith(QStringLiteral("_firma.db") + endung), qPrintable(beimZiel[0]));
        const QStringList hier = dateiModi(a.ordner).filter(QRegularExpression(QStringLiteral("^(firma\\.|journal/)")));
        QCOMPARE(hier, QStringList({QStringLiteral("firma.db") + endung, QStringLiteral("firma.sql") + endung,
                                    QStringLiteral("journal/firma.sql") + endung}));
    }

    // A target that is no file (a folder, a named pipe) is no database that
    // is missing: it is refused at once with one message that names the path
    // the user chose, nothing is written beside it and nothing replaced.
    void netzwerkZielKeineDatei_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::addColumn<QString>("was");
        QTest::newRow("Ordner") << false << "ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle.";
        QTest::newRow("benannte Pipe") << true << "eine benannte Pipe, keine Datei; das Programm schreibt nichts an ihre Stelle.";
    }
    void netzwerkZielKeineDatei()
    {
        QFETCH(bool, pipe);
        QFETCH(QString, was);
        neu(b);
        b.schliesse();
        const QString ziel = b.ordner + QStringLiteral("/dir.db3");
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(ziel).constData(), 0644), 0);
        else
            QVERIFY(QDir().mkdir(ziel));
        const QStringList vorher = alleEintraege(b.ordner);
        const auto e = synchronisiereNetzwerk(a.aktiv(), {ziel});
        QCOMPARE(e.size(), size_t(1));
        QVERIFY(!e[0].uebernommen);
        QCOMPARE(e[0].meldung, QDir::toNativeSeparators(ziel) + QStringLiteral(" ist ") + was);
        QCOMPARE(alleEintraege(b.ordner), vorher);
        QCOMPARE(QFileInfo(ziel).isDir(), !pipe);
    }

    // The target turns into a folder while its copy is made: the replace is
    // refused naming the target, and no copy of the database is left beside it.
    void netzwerkErsetzenScheitert()
    {
        neu(b);
        b.schliesse();
        const QString ziel = b.datei();
        const QString kopie = ziel + QStringLiteral(".neu");
        bool getauscht = false;
        fTransferHaltepunkt = [&] {
            if (getauscht || !QFileInfo::exists(kopie)) return;
            getauscht = QFile::rename(ziel, ziel + QStringLiteral(".weg")) && QDir().mkdir(ziel);
        };
        const auto ohneHaltepunkt = qScopeGuard([] { fTransferHaltepunkt = nullptr; });
        QString meldung;
        try {
            synchronisiereNetzwerk(a.aktiv(), {ziel});
        } catch (const EFehler& f) {
            meldung = f.meldung();
        }
        QVERIFY(getauscht);
        QCOMPARE(meldung, QDir::toNativeSeparators(ziel) +
                              QStringLiteral(" ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle."));
        QCOMPARE(QDir(b.ordner).entryList({QStringLiteral("*.neu"), QStringLiteral("*.unfertig")},
                                          QDir::AllEntries | QDir::Hidden | QDir::System),
                 QStringList());
    }

    // The copy that is to replace the target holds all of this database's
    // data: at no moment is it wider than this database, whatever the
    // target's mode; the target keeps its own mode once replaced.
    void netzwerkKopieNieWeiterAlsDatenbank()
    {
        const TUeblicheMaske maske;
        neu(b);
        b.schliesse();
        a.schliesse();
        setzeDateiModus(a.datei(), 0600);
        setzeDateiModus(b.datei(), 0644);
        a.oeffne();
        QStringList gesehen;
        fTransferHaltepunkt = [&] {
            for (const QFileInfo& fi : QDir(b.ordner).entryInfoList({QStringLiteral("*.neu"), QStringLiteral("*.unfertig")},
                                                                     QDir::Files | QDir::Hidden)) {
                struct stat info{};
                if (::stat(QFile::encodeName(fi.absoluteFilePath()).constData(), &info) == 0)
                    gesehen << QStringLiteral("%1 %2").arg(fi.fileName()).arg(info.st_mode & 0777, 0, 8);
            }
        };
        const auto ohneHaltepunkt = qScopeGuard([] { fTransferHaltepunkt = nullptr; });
        const auto e = synchronisiereNetzwerk(a.aktiv(), {b.datei()});
        QVERIFY2(e[0].uebernommen, qPrintable(e[0].meldung));
        QVERIFY(!gesehen.isEmpty());
        for (const QString& g : std::as_const(gesehen)) QVERIFY2(g.endsWith(QLatin1String(" 600")), qPrintable(g));
        QCOMPARE(dateiModi(b.ordner).filter(QRegularExpression(QStringLiteral("^firma\\.db "))),
                 QStringList{QStringLiteral("firma.db 644")});
    }

    // A line of PC2's journal that fails here (a table only PC2 has) is
    // counted, kept in the failed-lines file in this computer's journal
    // folder, and named in the result with the file, as every route names it.
    void netzwerkMitFehlerZeile()
    {
        neu(b);
        {
            TJournalAus aus(b.aktiv());
            b.db->fuehreSqlAus(QStringLiteral("CREATE TABLE nurHier (x INTEGER)"));
        }
        b.db->fuehreSqlAus(QStringLiteral("INSERT INTO nurHier (x) VALUES (1)"));
        b.schliesse();
        a.aktiv();
        const auto e = synchronisiereNetzwerk(*a.db, {b.datei()});
        QVERIFY2(e[0].uebernommen, qPrintable(e[0].meldung));
        QCOMPARE(e[0].fehler, 1);
        const QString fehlerDatei = a.journalOrdner() + QStringLiteral("/firma_fehler.sql");
        QVERIFY2(e[0].meldung.startsWith(QStringLiteral("Fertig! 4 Änderungen aus Journal übernommen.\n\n"
                                                        "1 Zeile konnte nicht übernommen werden; sie steht in "
                                                        "der Datei %1:\nZeile ")
                                             .arg(QDir::toNativeSeparators(fehlerDatei))),
                 qPrintable(e[0].meldung));
        QVERIFY(liesDatei(fehlerDatei).contains("INSERT INTO nurHier (x) VALUES (1)"));
        QCOMPARE(a.kunden().size(), 1);
    }

    // The journal beside PC2 turns into a folder after its lines were taken:
    // PC2 is refused with the reader's message and left untouched, PC3 is
    // synchronised all the same.
    void netzwerkJournalWirdUnlesbar()
    {
        neu(b);
        neu(c);
        b.schliesse();
        c.schliesse();
        const QByteArray b2 = liesDatei(b.datei());
        bool getauscht = false;
        fTransferHaltepunkt = [&] {
            if (!getauscht && a.db && a.kunden().contains(gemacht.first()))
                getauscht = QFile::remove(b.journal()) && QDir().mkdir(b.journal());
        };
        const auto ohneHaltepunkt = qScopeGuard([] { fTransferHaltepunkt = nullptr; });
        std::vector<TNetzZielErgebnis> e;
        try {
            e = synchronisiereNetzwerk(a.aktiv(), {b.datei(), c.datei()});
        } catch (const EFehler& f) {
            QFAIL(qPrintable(QStringLiteral("thrown: ") + f.meldung()));
        }
        QVERIFY(getauscht);
        QVERIFY(!e[0].uebernommen);
        // As when the journal could not be read before the exchange: the
        // target named, then the reader's reason, which names the journal.
        const QString satz = QStringLiteral("Das Journal neben %1 kann nicht gelesen werden; die Datenbank bleibt "
                                            "unverändert.\n")
                                 .arg(QDir::toNativeSeparators(b.datei()));
        QVERIFY2(e[0].meldung.startsWith(satz), qPrintable(e[0].meldung));
        QVERIFY2(e[0].meldung.mid(satz.size()).contains(QDir::toNativeSeparators(b.journal())),
                 qPrintable(e[0].meldung));
        QVERIFY2(e[1].uebernommen, qPrintable(e[1].meldung));
        QCOMPARE(liesDatei(b.datei()), b2);
        c.oeffne();
        QCOMPARE(c.kunden(), a.kunden());
    }

    // PC2 and PC3 hold databases of one name, and a line of each fails here:
    // each computer's lines are kept in a file of their own, under its own
    // journal's header, and each result names its file.
    void netzwerkFehlerZeilenJeRechner()
    {
        for (TRechner* r : {&b, &c}) {
            neu(*r);
            {
                TJournalAus aus(r->aktiv());
                r->db->fuehreSqlAus(QStringLiteral("CREATE TABLE nurHier (x TEXT)"));
            }
            r->db->fuehreSqlAus(QStringLiteral("INSERT INTO nurHier (x) VALUES ('%1')").arg(r->id));
            r->schliesse();
        }
        a.aktiv();
        const auto e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        QStringList dateien;
        for (size_t i = 0; i < e.size(); ++i) {
            const TRechner& r = i == 0 ? b : c;
            const TRechner& anderer = i == 0 ? c : b;
            QVERIFY2(e[i].uebernommen, qPrintable(e[i].meldung));
            QCOMPARE(e[i].fehler, 1);
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("sie steht in der Datei (.*):\n")).match(e[i].meldung);
            QVERIFY2(m.hasMatch(), qPrintable(e[i].meldung));
            const QString datei = QDir::fromNativeSeparators(m.captured(1));
            QCOMPARE(QFileInfo(datei).absolutePath(), QFileInfo(a.journalOrdner()).absoluteFilePath());
            const QStringList zeilen = journalZeilen(datei);
            QVERIFY2(zeilen.value(0).startsWith(QStringLiteral("Rechner-ID=") + r.id), qPrintable(zeilen.join('|')));
            QCOMPARE(zeilen.mid(1), QStringList{QStringLiteral("INSERT INTO nurHier (x) VALUES ('%1')").arg(r.id)});
            QVERIFY(!liesDatei(datei).contains(anderer.id.toUtf8()));
            dateien << datei;
        }
        QCOMPARE(dateien.size(), 2);
        QVERIFY(dateien[0] != dateien[1]);
    }

    // Three computers over the network, twice, with changes on every one in
    // between: afterwards all hold the same tables, each change once.
    void netzwerkDrei()
    {
        for (int runde = 0; runde < 2; ++runde) {
            for (TRechner* r : {&a, &b, &c}) {
                if (!r->db) r->oeffne();
                neu(*r);
                neu(*r);
            }
            b.schliesse();
            c.schliesse();
            a.aktiv();
            const auto e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
            QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + e[1].meldung));
            QCOMPARE(e[1].anzahl, 8);
            b.oeffne();
            c.oeffne();
            for (TRechner* r : {&a, &b, &c}) {
                pruefeEinmal(*r);
                QCOMPARE(r->kunden().size(), gemacht.size());
                QVERIFY(tabellenInhalt(*r->db) == tabellenInhalt(*a.db));
            }
        }
    }

    // Refused targets stay untouched, the others are synchronised all the same.
    void netzwerkVerweigert_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::newRow("gesperrt") << "gesperrt";
        QTest::newRow("fremde Firma") << "fremd";
        QTest::newRow("ohne Schlüssel") << "ohne";
        QTest::newRow("Änderungen fehlen hier") << "fehlen";
        QTest::newRow("eigene Änderungen fehlen hier") << "eigene";
    }
    void netzwerkVerweigert()
    {
        QFETCH(QString, fall);
        neu(b);
        neu(c);
        std::unique_ptr<QLockFile> sperre;
        QString verlassen;
        if (fall == QLatin1String("fehlen")) {
            // C's journal left for B only and its copy kept beside C is gone:
            // C holds lines that are in no journal at hand.
            c.aktiv();
            QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(*c.db, stick)));
            verlassen = TIniDatei(stick + QStringLiteral("/__usb_stick.ini")).liesText(QStringLiteral("Journal"), QStringLiteral("datei"));
            QVERIFY(QFile::remove(c.journalOrdner() + QLatin1Char('/') + verlassen));
            neu(c);
        }
        if (fall == QLatin1String("eigene")) {
            // A's database comes back from an older copy after its journal
            // reached C: C holds lines of A that A lacks, and no replay here
            // applies A's own lines.
            a.schliesse();
            QVERIFY(QFile::copy(a.datei(), wurzel + QStringLiteral("/alt.db")));
            a.oeffne();
            neu(a);
            QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
            QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(c.aktiv(), stick, false)));
            a.schliesse();
            QFile::remove(a.datei());
            QVERIFY(QFile::copy(wurzel + QStringLiteral("/alt.db"), a.datei()));
            a.oeffne();
            gemacht.removeLast();
        }
        b.schliesse();
        c.schliesse();
        if (fall == QLatin1String("gesperrt")) {
            sperre = std::make_unique<QLockFile>(sperrDatei(c.datei()));
            QVERIFY(sperre->tryLock(0));
        } else if (fall == QLatin1String("fremd") || fall == QLatin1String("ohne")) {
            TRoheVerbindung v(c.datei(), SQLITE_OPEN_READWRITE);
            const char* sql = fall == QLatin1String("fremd") ? "UPDATE _firmenschluessel SET schluessel=randomblob(32);"
                                                              : "DELETE FROM _firmenschluessel;";
            QCOMPARE(sqlite3_exec(v.handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK);
        }
        const QByteArray c3 = liesDatei(c.datei());
        const QByteArray c3Journal = liesDatei(c.journal());
        a.aktiv();
        const auto e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        QVERIFY(e[0].uebernommen);
        QVERIFY(!e[1].uebernommen);
        QVERIFY(!e[1].meldung.isEmpty());
        // The message names the journal that holds the missing lines and the
        // computer to take it on.
        if (fall == QLatin1String("eigene"))
            QVERIFY2(e[1].meldung.contains(QStringLiteral("Änderungen dieses Rechners (Zeilen 1 bis 4)")),
                     qPrintable(e[1].meldung));
        if (!verlassen.isEmpty())
            QVERIFY2(e[1].meldung.contains(QStringLiteral("Laden Sie zuerst das Journal %1 auf Rechner %2")
                                               .arg(verlassen, a.id)),
                     qPrintable(e[1].meldung));
        QCOMPARE(liesDatei(c.datei()), c3);
        QCOMPARE(liesDatei(c.journal()), c3Journal);
        QVERIFY(!QDir(c.journalOrdner()).exists() || QDir(c.journalOrdner()).entryList({QStringLiteral("*_firma.db")}).isEmpty());
        QCOMPARE(a.kunden().size(), 1);
    }

    // The journal beside PC2 is a folder or a named pipe: PC2 is refused with
    // a message that names it and stays untouched, PC3 is synchronised all
    // the same.
    void netzwerkJournalUnlesbar_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("Ordner") << false;
        QTest::newRow("benannte Pipe") << true;
    }
    void netzwerkJournalUnlesbar()
    {
        QFETCH(bool, pipe);
        neu(b);
        neu(c);
        b.schliesse();
        c.schliesse();
        QVERIFY(QFile::remove(b.journal()));
        if (pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(b.journal()).constData(), 0644), 0);
        else
            QVERIFY(QDir().mkdir(b.journal()));
        const QByteArray b2 = liesDatei(b.datei());
        a.aktiv();
        std::vector<TNetzZielErgebnis> e;
        try {
            e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        } catch (const EFehler& f) {
            QFAIL(qPrintable(QStringLiteral("thrown: ") + f.meldung()));
        }
        QCOMPARE(e.size(), size_t(2));
        QVERIFY(!e[0].uebernommen);
        QVERIFY2(e[0].meldung.startsWith(QStringLiteral("Das Journal neben %1 kann nicht gelesen werden; die Datenbank "
                                                        "bleibt unverändert.\n")
                                             .arg(QDir::toNativeSeparators(b.datei()))),
                 qPrintable(e[0].meldung));
        QVERIFY2(e[0].meldung.contains(QDir::toNativeSeparators(b.journal())), qPrintable(e[0].meldung));
        QVERIFY2(e[1].uebernommen, qPrintable(e[1].meldung));
        QCOMPARE(liesDatei(b.datei()), b2);
        QCOMPARE(a.kunden().size(), 1);  // PC3's customer
        c.oeffne();
        QCOMPARE(c.kunden(), a.kunden());
    }

    // A and B sent their journals away by stick; they lie kept in the
    // journal folder beside each database. The network sync on A with B and
    // C, then on B with A and C, takes them from there: all three hold the
    // same tables, each change once, and every journal ends on its mark.
    void netzwerkNachAbgang()
    {
        for (TRechner* r : {&a, &b, &c}) neu(*r);
        for (TRechner* r : {&a, &b}) {
            neu(*r);
            QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(r->aktiv(), stick)));
        }
        neu(a);  // after the journal left: in A's fresh journal
        b.schliesse();
        c.schliesse();
        a.aktiv();
        auto e = synchronisiereNetzwerk(*a.db, {b.datei(), c.datei()});
        QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + '\n' + e[1].meldung));
        QCOMPARE(e[0].anzahl, 8);  // B's two customers with their invoices, from the kept journal
        QCOMPARE(e[1].anzahl, 4);
        b.oeffne();
        c.oeffne();
        neu(b);
        neu(c);
        a.schliesse();
        c.schliesse();
        b.aktiv();
        e = synchronisiereNetzwerk(*b.db, {a.datei(), c.datei()});
        QVERIFY2(e[0].uebernommen && e[1].uebernommen, qPrintable(e[0].meldung + '\n' + e[1].meldung));
        QCOMPARE(e[0].anzahl, 0);
        QCOMPARE(e[1].anzahl, 4);
        a.oeffne();
        c.oeffne();
        for (TRechner* r : {&a, &b, &c}) {
            pruefeEinmal(*r);
            QCOMPARE(r->kunden().size(), gemacht.size());
            QVERIFY(tabellenInhalt(*r->db) == tabellenInhalt(*b.db));
        }
    }

    // In English the wizard's steps, its reset and the refusals of the
    // stick and of the network sync read without a German word.
    void englischOhneDeutsch()
    {
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        leiteSprachcodeAb();
        const auto deutsch = qScopeGuard([] {
            setzeUebersetzung(QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
            leiteSprachcodeAb();
        });
        auto& d = installiereTestDialoge();
        QStringList texte;
        // A's first lines went to C only: B lacks them at step 2, so the
        // exchange is reset and begins again on B.
        const QString andererStick = wurzel + QStringLiteral("/stick2");
        QDir().mkpath(andererStick);
        neu(a);
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), andererStick)));
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(c.aktiv(), andererStick, true)));
        neu(a);
        QVERIFY(schritt(a).fertig);
        const auto zurueck = schritt(b);
        QVERIFY(zurueck.zurueckgesetzt);
        QVERIFY(schritt(b).fertig);
        QVERIFY(schritt(a).fertig);
        QVERIFY(schritt(b).fertig);
        QCOMPARE(leseStickStatus(stick).schritt, 3);
        texte << d.texte();
        texte << syncStatusText(stick, leseStickStatus(stick));

        // The network sync's refusals, and those of the sync mode.
        c.schliesse();
        QFile::remove(c.datei());
        schreibeDatei(c.journal(), bildeJournalKopf(c.id, c.basis, 1) + "\r\n");
        QLockFile sperre(sperrDatei(b.datei()));
        QVERIFY(sperre.tryLock(0));
        for (const TNetzZielErgebnis& e : synchronisiereNetzwerk(a.aktiv(), {a.datei(), b.datei(), c.datei()})) {
            QVERIFY(!e.uebernommen);
            texte << e.meldung;
        }
        texte << syncModusFehler(QStringLiteral("ANDERS01_%1").arg(nIdBasis));
        bOffsetIni = false;
        texte << syncModusFehler({});

        // What reads German: a word with an umlaut or one of the sentences'
        // German words; paths and file names are passed over.
        static const QSet<QString> woerter{
            QStringLiteral("Die"),    QStringLiteral("Das"),       QStringLiteral("Der"),       QStringLiteral("der"),
            QStringLiteral("die"),    QStringLiteral("das"),       QStringLiteral("und"),       QStringLiteral("ist"),
            QStringLiteral("nicht"),  QStringLiteral("Sie"),       QStringLiteral("sie"),       QStringLiteral("auf"),
            QStringLiteral("von"),    QStringLiteral("mit"),       QStringLiteral("wird"),      QStringLiteral("wurde"),
            QStringLiteral("Rechner"), QStringLiteral("Datenbank"), QStringLiteral("Abgleich"), QStringLiteral("Zeilen"),
            QStringLiteral("Fertig"), QStringLiteral("Schritt"),   QStringLiteral("Neben"),     QStringLiteral("keine"),
            QStringLiteral("dieser"), QStringLiteral("dieses"),    QStringLiteral("Stecken"),   QStringLiteral("Entfernen")};
        static const QRegularExpression wort(QStringLiteral("\\p{L}+"));
        QStringList deutsche;
        for (const QString& text : texte)
            for (const QString& teil : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
                if (teil.contains(QLatin1Char('/')) || teil.chopped(1).contains(QLatin1Char('.'))) continue;
                if (teil.contains(QRegularExpression(QStringLiteral("[äöüÄÖÜß]")))) deutsche << teil;
                for (const auto& w : wort.globalMatch(teil))
                    if (woerter.contains(w.captured())) deutsche << w.captured();
            }
        QVERIFY2(deutsche.isEmpty(), qPrintable(deutsche.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                                 texte.join(QStringLiteral("\n---\n"))));
        QVERIFY2(texte.join(QLatin1Char('\n')).contains(QStringLiteral("The sync was reset to step 0")),
                 qPrintable(texte.join(QStringLiteral("\n---\n"))));
    }

    // A running program holds the lock beside its database.
    void sperreDerDatenbank()
    {
        QVERIFY(sperreDatenbank(a.datei()));
        QLockFile anderer(sperrDatei(a.datei()));
        QVERIFY(!anderer.tryLock(0));
        gibDatenbankFrei();
        QVERIFY(anderer.tryLock(0));
        anderer.unlock();
    }

    // The lock begun ahead while the window is built, with the connection
    // opened under it: the login takes both up for its database and gives
    // them up for another; while another program holds the lock the login
    // is refused, and once it is free it succeeds.
    void sperreVorabBegonnen()
    {
        QLockFile anderer(sperrDatei(a.datei()));
        beginneDatenbankSperre(a.datei());
        QVERIFY(sperreDatenbank(a.datei()));
        QVERIFY(!anderer.tryLock(0));
        {
            const std::unique_ptr<TDBase> verbindung = nimmVorabVerbindung();
            QVERIFY(verbindung);
            TDBase selbst(a.datei());
            const QString zahl = QStringLiteral("SELECT count(*) AS n FROM kunde");
            QCOMPARE(verbindung->oeffneAbfrage(zahl)->feldAlsInt(u"n"), selbst.oeffneAbfrage(zahl)->feldAlsInt(u"n"));
            QVERIFY(!nimmVorabVerbindung());
        }
        gibDatenbankFrei();
        QVERIFY(anderer.tryLock(0));
        anderer.unlock();

        beginneDatenbankSperre(a.datei());
        QVERIFY(sperreDatenbank(b.datei()));
        QVERIFY(!nimmVorabVerbindung());
        QVERIFY(anderer.tryLock(0));
        gibDatenbankFrei();

        beginneDatenbankSperre(a.datei());
        QVERIFY(!sperreDatenbank(a.datei()));
        QVERIFY(!nimmVorabVerbindung());
        beginneDatenbankSperre(a.datei());
        anderer.unlock();
        QVERIFY(sperreDatenbank(a.datei()));
        gibDatenbankFrei();

        // One no login took (the quiet login failed) is given up with its
        // connection: another program may lock the file then.
        beginneDatenbankSperre(a.datei());
        verwirfVorabSperre();
        QVERIFY(anderer.tryLock(0));
        anderer.unlock();
        QVERIFY(!nimmVorabVerbindung());
    }
};

TARNISEL_TEST_MAIN(TestSync)
#include "tst_sync.moc"
