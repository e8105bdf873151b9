// Journals and whole databases between the computers of one company: the
// numbered, signed journal on the stick and from a file, and the database
// save and load, with what must never happen (a change applied twice or
// lost, a journal of another company taken, a file replaced silently).
#include "TestDateien.h"
#include "TestMain.h"
#include "TransferTestHilfe.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uIni.h"
#include "uKennwort.h"
#include "uTransferIntern.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QRegularExpression>
#include <QDirIterator>
#include <QLocale>
#include <QScopeGuard>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString textTransfer(const TTestDialoge& d)
{
    return d.texte().join(QStringLiteral("\n---\n"));
}

}  // namespace

class TestTransfer : public QObject {
    Q_OBJECT

    // In memory where the system has it: the transfers sync every file.
    QTemporaryDir m_dir{transferTestOrdner()};
    TRechner a{QStringLiteral("AAAA0001"), 0, {}, {}};
    TRechner b{QStringLiteral("BBBB0002"), 10000000, {}, {}};
    QString stick;

    QString iniWert(const QString& datei, const QString& abschnitt, const QString& schluessel)
    {
        return TIniDatei(datei).liesText(abschnitt, schluessel);
    }

private Q_SLOTS:
    void init()
    {
        bOffsetIni = true;  // the computers are set up for sync
        installiereTestDialoge();
        const QString wurzel = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                                              QString::fromLatin1(QTest::currentDataTag()));
        a.ordner = wurzel + QStringLiteral("/a");
        b.ordner = wurzel + QStringLiteral("/b");
        stick = wurzel + QStringLiteral("/stick mit blank");
        QDir().mkpath(stick);
        richteFirmaEin(wurzel, {&a, &b});
    }
    void cleanup()
    {
        bOffsetIni = false;
        a.schliesse();
        b.schliesse();
        setzeTestUhr({});
    }

    // The header names computer and first number; the own mark follows every
    // commit and nothing else; a journal that leaves starts the next at mark + 1.
    void kopfUndMarke()
    {
        QCOMPARE(journalZeilen(a.journal()).value(0), QStringLiteral("Rechner-ID=AAAA0001_0;Nr=1"));
        a.neuerKunde(QStringLiteral("Eins"));  // INSERT and its id line
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Köln'"));
        QCOMPARE(leseMarke(*a.db, a.id), 3);
        {
            TTransaktion verworfen(*a.db);
            a.neuerKunde(QStringLiteral("Verworfen"));
        }
        QCOMPARE(leseMarke(*a.db, a.id), 3);
        QVERIFY(a.journalStimmt());
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        QCOMPARE(journalZeilen(a.journal()), QStringList{QStringLiteral("Rechner-ID=AAAA0001_0;Nr=4")});
        a.neuerKunde(QStringLiteral("Zwei"));
        QCOMPARE(leseMarke(*a.db, a.id), 5);
        QVERIFY(a.journalStimmt());
    }

    void signatur_data()
    {
        QTest::addColumn<QByteArray>("aenderung");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("unverändert") << QByteArray() << int(TSignatur::Richtig);
        QTest::newRow("Zeilenenden LF (Mailprogramm)") << QByteArray("lf") << int(TSignatur::Richtig);
        QTest::newRow("Hex in Großbuchstaben") << QByteArray("gross") << int(TSignatur::Falsch);  // one spelling only
        QTest::newRow("ein Byte geändert") << QByteArray("byte") << int(TSignatur::Falsch);
        QTest::newRow("Zeile nach der Signatur") << QByteArray("danach") << int(TSignatur::Fehlt);
        QTest::newRow("ohne Signatur") << QByteArray("ohne") << int(TSignatur::Fehlt);
        QTest::newRow("anderer Schlüssel") << QByteArray("schluessel") << int(TSignatur::Falsch);
    }
    void signatur()
    {
        QFETCH(QByteArray, aenderung);
        const QByteArray schluessel(32, 'k');
        const QByteArray inhalt = "Rechner-ID=AAAA0001_0;Nr=1\r\nINSERT INTO kunde (name) VALUES ('x');\r\n";
        QByteArray s = signiereJournal(inhalt, schluessel);
        QByteArray pruefSchluessel = schluessel;
        if (aenderung == "lf") s.replace("\r\n", "\n");
        if (aenderung == "gross") {
            const qsizetype p = s.indexOf("--Signatur=") + 11;
            s = s.left(p) + s.mid(p).toUpper();
        }
        if (aenderung == "byte") s[30] = 'Y';
        if (aenderung == "danach") s += "DELETE FROM kunde;\r\n";
        if (aenderung == "ohne") s = inhalt;
        if (aenderung == "schluessel") pruefSchluessel = QByteArray(32, 'x');
        QFETCH(int, erwartet);
        QByteArray ohne;
        QCOMPARE(int(pruefeSignatur(s, pruefSchluessel, &ohne)), erwartet);
    }

    // Two saves before one load: both journals, in number order; SYNCed goes
    // 0 -> 1; a second load applies nothing and asks nothing.
    void journalUeberStick()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        a.neuerKunde(QStringLiteral("Bert"));
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Bonn' WHERE name='Anna'"));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        const QString ini = stick + QStringLiteral("/__usb_stick.ini");
        QCOMPARE(iniWert(ini, QStringLiteral("Journal"), QStringLiteral("SYNCed")), QStringLiteral("0"));
        QCOMPARE(TIniDatei(stick + QStringLiteral("/journal.ini")).schluessel(QStringLiteral("To_Stick")).size(), 2);
        // Both left signed and were kept at home.
        QCOMPARE(QDir(a.journalOrdner()).entryList({QStringLiteral("*.sql")}).size(), 2);

        auto& dialoge = installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        QCOMPARE(b.kunden(), a.kunden());
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
        QCOMPARE(iniWert(ini, QStringLiteral("Journal"), QStringLiteral("SYNCed")), QStringLiteral("1"));
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("Fertig! 5 Änderungen")), qPrintable(textTransfer(dialoge)));
        QCOMPARE(leseMarke(*b.db, a.id), 5);
        QCOMPARE(QDir(b.journalOrdner()).entryList({QStringLiteral("*.sql")}).size(), 2);
        QVERIFY(TIniDatei(b.journalOrdner() + QStringLiteral("/journal.ini")).hatAbschnitt(QStringLiteral("From_Stick")));
        QVERIFY(!TIniDatei(b.journalOrdner() + QStringLiteral("/journal.ini")).hatAbschnitt(QStringLiteral("Local_Backup")));
        // The local journal stays where it is: its own lines still have to leave.
        b.neuerKunde(QStringLiteral("Carla"));
        QVERIFY(b.journalStimmt());

        auto& zweite = installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        QVERIFY(zweite.fragen.isEmpty());
        QVERIFY2(textTransfer(zweite).contains(QStringLiteral("Fertig! 0 Änderungen")), qPrintable(textTransfer(zweite)));
        QVERIFY2(textTransfer(zweite).contains(QStringLiteral("5 Zeilen waren hier schon vorhanden")), qPrintable(textTransfer(zweite)));
        QCOMPARE(b.kunden(), (QStringList{QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Carla")}));

        // The own journal coming back applies nothing.
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(b.aktiv(), stick)));
        auto& dritte = installiereTestDialoge();
        a.aktiv();
        zeigeTransferErgebnis(journalVonUsbStick(a.aktiv(), stick, false));
        QCOMPARE(a.kunden(), b.kunden());
        // The result names why A's own journals add nothing.
        QVERIFY2(textTransfer(dritte).contains(QStringLiteral("2 Journale stammen von diesem Rechner selbst und wurden übersprungen")),
                 qPrintable(textTransfer(dritte)));
        QCOMPARE(tabellenInhalt(*a.db), tabellenInhalt(*b.db));
    }

    // A journal whose first lines this database lacks is refused whole, and
    // the message names the missing numbers.
    void lueckeWirdAbgelehnt()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        const QString erstes = iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Journal"),
                                       QStringLiteral("datei"));
        a.neuerKunde(QStringLiteral("Bert"));
        setzeTestUhr(QDateTime(QDate(2030, 1, 1), QTime(12, 0, 1)));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        QVERIFY(QFile::remove(stick + QLatin1Char('/') + erstes));

        auto& dialoge = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("fehlen davor die Zeilen 1 bis 2 dieses Rechners")),
                 qPrintable(textTransfer(dialoge)));
        QVERIFY(textTransfer(dialoge).contains(a.id));
        QVERIFY(b.kunden().isEmpty());
        QCOMPARE(leseMarke(*b.db, a.id), 0);
        QCOMPARE(iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Journal"), QStringLiteral("SYNCed")),
                 QStringLiteral("0"));
    }

    // A journal of a database made apart: refused with the way out; the main
    // account may take it, never its lines on users and rights.
    void fremdeFirma()
    {
        TRechner c{QStringLiteral("CCCC0003"), 20000000, m_dir.filePath(QStringLiteral("fremd")), {}};
        richteFirmaEin({}, {&c});
        c.neuerKunde(QStringLiteral("Fremd"));
        // A user in the form the program writes: even so, never taken from an unsigned journal.
        c.aktiv().fuehreSqlAus(QStringLiteral("INSERT INTO kennwort ([Username],[Password],[rechte]) VALUES ('xaver',%1,31);")
                                   .arg(sqlText(kennwortHash(QStringLiteral("geheim123")))));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(c.aktiv(), stick)));
        c.schliesse();

        auto& dialoge = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("stammt nicht von einem Rechner dieser Firma")), qPrintable(textTransfer(dialoge)));
        QVERIFY(textTransfer(dialoge).contains(QStringLiteral("Daten von USB-Stick (<-)")));
        QVERIFY(b.kunden().isEmpty());

        // With nobody to ask, the main account's override is declined.
        auto& ohneFragen = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, true)));
        QVERIFY(ohneFragen.fragen.isEmpty());
        QVERIFY(b.kunden().isEmpty());

        auto& hauptkonto = installiereTestDialoge();
        hauptkonto.antworten.enqueue(TAntwort::Ja);
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, true, nullptr, &dialogTransferFragen())));
        QCOMPARE(hauptkonto.fragen.size(), 1);
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Fremd")});
        QCOMPARE(zahl(*b.db, QStringLiteral("SELECT count(*) FROM kennwort")), 0);
    }

    // An unsigned journal taken from the stick under the main account: the
    // message says it came without a signature and will not be taken twice,
    // names the file of its failed line in the journal folder, and the
    // journal is logged. Offered
    // again, it is refused, and nothing says it was taken.
    void ohneSignaturZweimalVomStick()
    {
        a.neuerKunde(QStringLiteral("Ohne"));
        schreibeDatei(stick + QStringLiteral("/a.sql"), liesDatei(a.journal()) + "UPDATE gibtsnicht SET x=1;\r\n");
        {
            TIniDatei ini(stick + QStringLiteral("/__usb_stick.ini"));
            ini.schreibeText(QStringLiteral("Journal"), QStringLiteral("datei"), QStringLiteral("a.sql"));
        }
        auto& erstes = installiereTestDialoge();
        erstes.antworten.enqueue(TAntwort::Ja);
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, true, nullptr, &dialogTransferFragen())));
        const QString text = textTransfer(erstes);
        const QString fehlerDatei = QDir::toNativeSeparators(b.journalOrdner() + QStringLiteral("/a_fehler.sql"));
        QVERIFY2(text.contains(QStringLiteral("Fertig! 2 Änderungen aus Journal übernommen.")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Das Journal trägt keine Signatur")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("keine Zeilennummern")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1 Zeile konnte nicht übernommen werden; sie steht in der Datei %1:\n"
                                              "Zeile 4: ")
                                   .arg(fehlerDatei)),
                 qPrintable(text));
        QVERIFY(liesDatei(fehlerDatei).contains("UPDATE gibtsnicht SET x=1;"));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Ohne")});
        const TIniDatei log(b.journalOrdner() + QStringLiteral("/journal.ini"));
        QCOMPARE(log.schluessel(QStringLiteral("From_Stick")).size(), 1);

        auto& zweites = installiereTestDialoge();
        zweites.antworten.enqueue(TAntwort::Ja);
        QVERIFY(!zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, true, nullptr, &dialogTransferFragen())));
        const QString nochmal = textTransfer(zweites);
        QVERIFY2(nochmal.contains(QStringLiteral("ohne Signatur wurde hier schon einmal übernommen")), qPrintable(nochmal));
        QVERIFY2(zweites.fragen.isEmpty(), qPrintable(zweites.fragen.join('\n')));  // refused before the override question
        QVERIFY2(!nochmal.contains(QStringLiteral("Fertig!")), qPrintable(nochmal));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Ohne")});
        QCOMPARE(TIniDatei(b.journalOrdner() + QStringLiteral("/journal.ini")).schluessel(QStringLiteral("From_Stick")).size(), 1);
    }

    // A journal with a line that fails here, in a folder nothing can be
    // written to (a write-protected stick, a mail folder): the good lines
    // are applied, the bad one is kept in the journal folder beside the
    // database, and the message names that file; the folder stays as it was.
    // Root writes into a read-only folder all the same, so a folder also
    // stands where the failed lines would lie beside the journal: a write
    // there fails for every user.
    void fehlerZeileAusSchreibgeschuetztemOrdner_data()
    {
        QTest::addColumn<bool>("vomStick");
        QTest::newRow("vom USB-Stick") << true;
        QTest::newRow("von Datei") << false;
    }
    void fehlerZeileAusSchreibgeschuetztemOrdner()
    {
        QFETCH(bool, vomStick);
        {
            TJournalAus aus(a.aktiv());
            a.db->fuehreSqlAus(QStringLiteral("CREATE TABLE nurHier (x INTEGER)"));
        }
        a.neuerKunde(QStringLiteral("Gut"));
        a.db->fuehreSqlAus(QStringLiteral("INSERT INTO nurHier (x) VALUES (1)"));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        const QString name = iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Journal"), QStringLiteral("datei"));
        QString ordner = stick;
        if (!vomStick) {
            ordner = QFileInfo(a.ordner).path() + QStringLiteral("/Post");
            QVERIFY(QDir().mkpath(ordner));
            QVERIFY(QFile::copy(stick + QLatin1Char('/') + name, ordner + QLatin1Char('/') + name));
        }
        const QString fehlerName = QFileInfo(name).completeBaseName() + QStringLiteral("_fehler.sql");
        QVERIFY(QDir(ordner).mkdir(fehlerName));
        const auto inhalt = [&ordner] {
            QStringList eintraege;
            for (const QFileInfo& fi : QDir(ordner).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name))
                // The stick's own note of the exchange is written where it can be.
                if (fi.fileName() != QLatin1String("__usb_stick.ini"))
                        eintraege << fi.fileName() + QLatin1Char(' ') + QString::number(fi.size()) + QLatin1Char(' ') +
                                     fi.lastModified().toString(Qt::ISODateWithMs);
            return eintraege;
        };
        const QStringList vorher = inhalt();
        const QByteArray pfad = QFile::encodeName(ordner);
        QCOMPARE(::chmod(pfad.constData(), 0555), 0);
        const auto schreibbar = qScopeGuard([&pfad] { ::chmod(pfad.constData(), 0755); });
        const TTransferErgebnis e = vomStick ? journalVonUsbStick(b.aktiv(), stick, false)
                                             : journalAusDatei(b.aktiv(), ordner + QLatin1Char('/') + name, false);
        QVERIFY2(e.erfolgreich, qPrintable(e.text()));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Gut")});
        const QString fehlerDatei = b.journalOrdner() + QLatin1Char('/') + fehlerName;
        QVERIFY2(e.text().contains(QStringLiteral("1 Zeile konnte nicht übernommen werden; sie steht in der Datei %1:")
                                       .arg(QDir::toNativeSeparators(fehlerDatei))),
                 qPrintable(e.text()));
        QVERIFY(liesDatei(fehlerDatei).contains("INSERT INTO nurHier (x) VALUES (1)"));
        QCOMPARE(inhalt(), vorher);
    }

    // A transfer shows nothing itself: its outcome and messages come back in
    // the result, each of its kind, for the command to show.
    void ergebnisStattDialog()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        const QString blank = m_dir.filePath(QStringLiteral("ohne-signatur.sql"));
        QFile::remove(blank);
        QVERIFY(QFile::copy(a.journal(), blank));
        auto& dialoge = installiereTestDialoge();
        const TTransferErgebnis abgelehnt = journalAusDatei(b.aktiv(), blank, false);
        QVERIFY(!abgelehnt.erfolgreich);
        QCOMPARE(abgelehnt.meldungen.size(), size_t(1));
        QCOMPARE(abgelehnt.meldungen[0].art, TTransferMeldung::TArt::Fehler);
        QVERIFY2(abgelehnt.text().contains(QStringLiteral("auf USB-Stick (->)")), qPrintable(abgelehnt.text()));

        const TTransferErgebnis hinaus = journalAufUsbStick(a.aktiv(), stick);
        QVERIFY(hinaus.erfolgreich);
        QVERIFY2(hinaus.text().contains(QStringLiteral("erfolgreich auf Stick")), qPrintable(hinaus.text()));
        const TTransferErgebnis herein = journalVonUsbStick(b.aktiv(), stick, false);
        QVERIFY(herein.erfolgreich);
        QCOMPARE(herein.meldungen.back().art, TTransferMeldung::TArt::Info);
        QVERIFY2(herein.text().contains(QStringLiteral("Fertig! 2 Änderungen")), qPrintable(herein.text()));
        QVERIFY2(dialoge.meldungen.isEmpty(), qPrintable(textTransfer(dialoge)));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});
    }

    // The file route takes the signed copy the journal save wrote; the bare
    // local journal is refused and the message says how to get a signed one.
    void ausDatei()
    {
        a.neuerKunde(QStringLiteral("Anna"));
        a.aktiv().fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='Ulm'"));
        const QString blank = m_dir.filePath(QStringLiteral("blank.sql"));
        QFile::remove(blank);
        QVERIFY(QFile::copy(a.journal(), blank));
        auto& abgelehnt = installiereTestDialoge();
        QVERIFY(!zeigeTransferErgebnis(journalAusDatei(b.aktiv(), blank, false)));
        QVERIFY2(textTransfer(abgelehnt).contains(QStringLiteral("auf USB-Stick (->)")), qPrintable(textTransfer(abgelehnt)));
        QVERIFY(b.kunden().isEmpty());

        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        const QString signiert = stick + QLatin1Char('/') +
                                 iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Journal"),
                                         QStringLiteral("datei"));
        auto& dialoge = installiereTestDialoge();
        // The local journal stays where it is, as it is: its changes still
        // leave with the next journal.
        const QByteArray lokal = liesDatei(b.journal());
        QVERIFY(!lokal.isEmpty());
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(b.aktiv(), signiert, false)));
        QCOMPARE(liesDatei(b.journal()), lokal);
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("Fertig! 3 Änderungen")), qPrintable(textTransfer(dialoge)));
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
        QVERIFY(QFileInfo::exists(b.journalOrdner() + QLatin1Char('/') + QFileInfo(signiert).fileName()));
        const TIniDatei log(b.journalOrdner() + QStringLiteral("/journal.ini"));
        QCOMPARE(log.schluessel(QStringLiteral("From_File")).size(), 1);
        QVERIFY(!log.hatAbschnitt(QStringLiteral("Lokal_BAK")));
        // Offered again: nothing twice, nothing logged.
        installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(b.aktiv(), signiert, false)));
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});
        QCOMPARE(TIniDatei(b.journalOrdner() + QStringLiteral("/journal.ini")).schluessel(QStringLiteral("From_File")).size(), 1);
    }

    // A journal accepted from a file is kept in the journal folder whatever
    // it applied: one that holds only its header, and one whose every line
    // failed (those lines in its "_fehler.sql"). Only a file that applied
    // lines is logged under From_File.
    void ausDateiBehalten_data()
    {
        QTest::addColumn<bool>("gescheitert");
        QTest::newRow("nur die Kopfzeile") << false;
        QTest::newRow("jede Zeile gescheitert") << true;
    }
    void ausDateiBehalten()
    {
        QFETCH(bool, gescheitert);
        const auto aufDenStick = [this] {
            if (!zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick))) return QString();
            return stick + QLatin1Char('/') +
                   iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Journal"), QStringLiteral("datei"));
        };
        a.neuerKunde(QStringLiteral("Anna"));
        const QString erste = aufDenStick();
        QVERIFY(zeigeTransferErgebnis(journalAusDatei(b.aktiv(), erste, false)));
        const QString log = b.journalOrdner() + QStringLiteral("/journal.ini");
        const qsizetype geloggt = TIniDatei(log).schluessel(QStringLiteral("From_File")).size();
        if (gescheitert) {
            {
                TJournalAus aus(a.aktiv());
                a.db->fuehreSqlAus(QStringLiteral("CREATE TABLE nurHier (x INTEGER)"));
            }
            a.db->fuehreSqlAus(QStringLiteral("INSERT INTO nurHier (x) VALUES (1)"));
        }
        const QString zweite = aufDenStick();
        QVERIFY(!zweite.isEmpty());
        const TTransferErgebnis e = journalAusDatei(b.aktiv(), zweite, false);
        QVERIFY2(e.erfolgreich, qPrintable(e.text()));
        const QString behalten = b.journalOrdner() + QLatin1Char('/') + QFileInfo(zweite).fileName();
        QCOMPARE(liesDatei(behalten), liesDatei(zweite));
        QCOMPARE(QFileInfo::exists(b.journalOrdner() + QLatin1Char('/') + QFileInfo(zweite).completeBaseName() +
                                   QStringLiteral("_fehler.sql")),
                 gescheitert);
        QCOMPARE(TIniDatei(log).schluessel(QStringLiteral("From_File")).size(), geloggt);
        QCOMPARE(b.kunden(), QStringList{QStringLiteral("Anna")});
    }

    // The database goes over with its templates and logo under stamped
    // names; the load keeps the local changes the loaded database lacks,
    // keeps the old files under the stamp, and the journals go on from there.
    void datenbankUeberStick()
    {
        a.neuerKunde(QStringLiteral("Anna nur auf A"));
        const auto& journalDialoge = installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        QVERIFY2(QRegularExpression(QStringLiteral("Size JOURNAL: \\d+,\\d\\d MB")).match(textTransfer(journalDialoge)).hasMatch(),
                 qPrintable(textTransfer(journalDialoge)));
        a.neuerKunde(QStringLiteral("Arno noch im Journal"));
        b.neuerKunde(QStringLiteral("Berta auf B"));
        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
        auto& stickDialoge = installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        const TFormatEinstellungen vorher = formatEinstellungen();
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::German, QLocale::Germany)));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        uebernehmeFormatEinstellungen(vorher);
        // The size line is the same text in every language, its number in the
        // program's number format: "6,74" in Germany.
        QVERIFY2(QRegularExpression(QStringLiteral("Size DATABASE: \\d+,\\d\\d MB")).match(textTransfer(stickDialoge)).hasMatch(),
                 qPrintable(textTransfer(stickDialoge)));
        const QString stamm = QStringLiteral("2024-03-05-09-07-03_");
        for (const QString& name : {QStringLiteral("firma.db"), QStringLiteral("lstRechnung.qr2"),
                                    QStringLiteral("lstMahnung.qr2"), QStringLiteral("logo.png")})
            QVERIFY2(QFileInfo::exists(stick + QLatin1Char('/') + stamm + name), qPrintable(name));
        QCOMPARE(iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Sicherung"), QStringLiteral("db")),
                 stamm + QStringLiteral("firma.db"));

        setzeTestUhr(QDateTime(QDate(2024, 3, 5), QTime(10, 0, 0)));
        auto& dialoge = installiereTestDialoge();
        a.aktiv();
        QVERIFY(zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien())));
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("erfolgreich vom Stick")), qPrintable(textTransfer(dialoge)));
        a.aktiv();
        QCOMPARE(a.kunden(), (QStringList{QStringLiteral("Anna nur auf A"), QStringLiteral("Arno noch im Journal"),
                                          QStringLiteral("Berta auf B")}));
        QCOMPARE(liesDatei(a.dateien().rechnungVorlage), QByteArray("Rechnung von BBBB0002"));
        QCOMPARE(liesDatei(a.dateien().logo), QByteArray("Logo von BBBB0002"));
        const QString alt = QStringLiteral("2024-03-05-10-00-00_");
        QVERIFY(QFileInfo::exists(a.ordner + QLatin1Char('/') + alt + QStringLiteral("firma.db")));
        QCOMPARE(liesDatei(a.ordner + QStringLiteral("/reports/") + alt + QStringLiteral("lstRechnung.qr2")),
                 QByteArray("Rechnung von AAAA0001"));
        QVERIFY(QFileInfo::exists(a.ordner + QStringLiteral("/reports/") + alt + QStringLiteral("logo.png")));
        // The journal is still there and ends on the mark; what it holds goes
        // to B, which takes only what it lacks.
        QVERIFY(a.journalStimmt());
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        installiereTestDialoge();
        QVERIFY(zeigeTransferErgebnis(journalVonUsbStick(b.aktiv(), stick, false)));
        QCOMPARE(tabellenInhalt(*b.db), tabellenInhalt(*a.db));
        // Loading the same database again loses and doubles nothing.
        installiereTestDialoge();
        a.aktiv();
        QVERIFY(zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien())));
        QCOMPARE(tabellenInhalt(a.aktiv()), tabellenInhalt(*b.db));
    }

    // A database save whose invoice or dunning template is missing is
    // refused with the file's name and puts nothing on the stick: the other
    // computer would load a database without the forms it prints with. A
    // company without a logo saves without one, the key left empty.
    void sicherungOhneVorlage_data()
    {
        QTest::addColumn<QString>("fehlt");
        QTest::addColumn<bool>("gesichert");
        QTest::newRow("Rechnungsvorlage") << "rechnung" << false;
        QTest::newRow("Mahnungsvorlage") << "mahnung" << false;
        QTest::newRow("Logo") << "logo" << true;
    }
    void sicherungOhneVorlage()
    {
        QFETCH(QString, fehlt);
        QFETCH(bool, gesichert);
        TTransferDateien dateien = b.dateien();
        const QString weg = fehlt == QLatin1String("rechnung") ? dateien.rechnungVorlage
                          : fehlt == QLatin1String("mahnung")  ? dateien.mahnungVorlage
                                                                : dateien.logo;
        QVERIFY(QFile::remove(weg));
        auto& dialoge = installiereTestDialoge();
        QCOMPARE(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, dateien)), gesichert);
        const QStringList aufDemStick = QDir(stick).entryList(QDir::Files);
        if (!gesichert) {
            QCOMPARE(textTransfer(dialoge),
                     QStringLiteral("Datei(en) nicht gefunden: ") + QDir::toNativeSeparators(weg));
            QCOMPARE(aufDemStick, QStringList());
            return;
        }
        QCOMPARE(aufDemStick.size(), 4);  // database, both templates, the stick's ini
        QCOMPARE(iniWert(stick + QStringLiteral("/__usb_stick.ini"), QStringLiteral("Sicherung"), QStringLiteral("logo")),
                 QString());
    }

    // The database's copy on the stick, made by the kernel or, where it
    // refuses, by the loop of blocks: the same bytes under the final name.
    // A copy that fails midway (the stick full, here the file size limit)
    // says why and leaves neither that name nor the unfinished file.
    void datenbankKopie_data()
    {
        QTest::addColumn<bool>("inBloecken");
        QTest::addColumn<bool>("stickVoll");
        QTest::newRow("Kernel") << false << false;
        QTest::newRow("Bloecke") << true << false;
        QTest::newRow("Kernel, Stick voll") << false << true;
        QTest::newRow("Bloecke, Stick voll") << true << true;
    }
    void datenbankKopie()
    {
        QFETCH(bool, inBloecken);
        QFETCH(bool, stickVoll);
        // Several blocks of the loop and an odd rest.
        const QString quelle = QFileInfo(stick).absolutePath() + QStringLiteral("/gross.db");
        sqlite3* roh = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(quelle).constData(), &roh), SQLITE_OK);
        QCOMPARE(sqlite3_exec(roh, "CREATE TABLE t (b BLOB); INSERT INTO t VALUES (randomblob(3500000));", nullptr,
                              nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(roh);
        const QString ziel = stick + QStringLiteral("/firma.db");

        rlimit grenze{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &grenze), 0);
        const rlimit vorher = grenze;
        const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        if (stickVoll) grenze.rlim_cur = rlim_t(QFileInfo(quelle).size() / 2);
        transfer::bKopieInBloecken = inBloecken;
        QString fehler;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &grenze), 0);
        try {
            transfer::kopiereDatenbankDatei(quelle, ziel);
        } catch (const EFehler& e) {
            fehler = e.meldung();
        }
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
        transfer::bKopieInBloecken = false;

        if (stickVoll) {
            QVERIFY2(fehler.startsWith(_("Kann nicht schreiben:")), qPrintable(fehler));
            QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList());
        } else {
            QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
            QCOMPARE(QDir(stick).entryList(QDir::Files), QStringList{QStringLiteral("firma.db")});
            QVERIFY(liesDatei(ziel) == liesDatei(quelle));
        }
    }

    // Lines that only a journal no longer kept holds: the load is refused,
    // names the computer, and nothing changes.
    void ladenOhneJournalVerweigert()
    {
        b.neuerKunde(QStringLiteral("Berta"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        a.neuerKunde(QStringLiteral("Anna"));
        QVERIFY(zeigeTransferErgebnis(journalAufUsbStick(a.aktiv(), stick)));
        for (const QString& f : QDir(a.journalOrdner()).entryList({QStringLiteral("*.sql")}))
            QFile::remove(a.journalOrdner() + QLatin1Char('/') + f);
        const auto vorher = tabellenInhalt(*a.db);
        auto& dialoge = installiereTestDialoge();
        a.aktiv();
        QVERIFY(!zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien())));
        QVERIFY2(textTransfer(dialoge).contains(QStringLiteral("Rechner AAAA0001 (Zeilen 1 bis 2)")), qPrintable(textTransfer(dialoge)));
        QCOMPARE(tabellenInhalt(a.aktiv()), vorher);
        QCOMPARE(liesDatei(a.dateien().rechnungVorlage), QByteArray("Rechnung von AAAA0001"));
        QVERIFY(!QFileInfo::exists(a.datei() + QStringLiteral(".laden")));
    }

    // The stick's database cannot take its place beside the database for the
    // load (a folder stands there): the load stops with the reason, naming
    // that place beside the database, not the temporary copy; the copy is
    // gone and nothing changes.
    void ladenKopieKannNichtAnIhrenPlatz()
    {
        b.neuerKunde(QStringLiteral("Berta"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        a.neuerKunde(QStringLiteral("Anna"));
        const QString platz = a.datei() + QStringLiteral(".laden");
        QVERIFY(QDir().mkdir(platz));
        const auto vorher = tabellenInhalt(*a.db);
        QString meldung;
        a.aktiv();
        try {
            ladeVonUsbStick(a.db, stick, a.dateien());
        } catch (const EFehler& f) {
            meldung = f.meldung();
        }
        QCOMPARE(meldung, QDir::toNativeSeparators(platz) +
                              QStringLiteral(" ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle."));
        QCOMPARE(QDir(a.ordner).entryList({QStringLiteral("*.unfertig")}, QDir::AllEntries | QDir::Hidden), QStringList());
        QVERIFY(QFileInfo(platz).isDir());
        QCOMPARE(tabellenInhalt(a.aktiv()), vorher);
    }

    // A folder where a template is to be loaded from the stick: refused before
    // the database is loaded, naming the folder; nothing changes and no
    // temporary file is left.
    void ladenVorlageIstOrdner()
    {
        b.neuerKunde(QStringLiteral("Berta"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        a.neuerKunde(QStringLiteral("Anna"));
        const QString vorlage = a.dateien().mahnungVorlage;
        QVERIFY(QFile::remove(vorlage));
        QVERIFY(QDir().mkdir(vorlage));
        const auto vorher = tabellenInhalt(*a.db);
        const QStringList ordnerVorher = QDir(a.ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        a.aktiv();
        const TTransferErgebnis e = ladeVonUsbStick(a.db, stick, a.dateien());
        QVERIFY(!e.erfolgreich);
        QCOMPARE(e.text(), QDir::toNativeSeparators(vorlage) +
                               QStringLiteral(" ist ein Ordner, keine Datei; das Programm schreibt nichts an seine Stelle."));
        QCOMPARE(tabellenInhalt(a.aktiv()), vorher);
        QCOMPARE(QDir(a.ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), ordnerVorher);
        QCOMPARE(QDir(QFileInfo(vorlage).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("lstMahnung.qr2"), QStringLiteral("lstRechnung.qr2")}));
    }

    // The target of a replace is gone (its folder removed) when the rename
    // comes: the message names the target, not the temporary file, and the
    // temporary file goes.
    void ersetzenScheitert()
    {
        const QString von = stick + QStringLiteral("/firma.db.unfertig");
        schreibeDatei(von, "Daten");
        const QString nach = stick + QStringLiteral("/weg/firma.db");
        QString meldung;
        try {
            transfer::ersetze(von, nach);
        } catch (const EFehler& f) {
            meldung = f.meldung();
        }
        QVERIFY2(meldung.startsWith(QStringLiteral("Kann nicht ersetzen: ") + QDir::toNativeSeparators(nach)), qPrintable(meldung));
        QVERIFY(!QFileInfo::exists(von));
    }

    // A database with another key asks first; No leaves everything.
    void andererSchluesselFragt()
    {
        TRechner c{QStringLiteral("CCCC0003"), 20000000, m_dir.filePath(QStringLiteral("andere")), {}};
        richteFirmaEin({}, {&c});
        c.neuerKunde(QStringLiteral("Fremd"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(c.aktiv(), stick, c.dateien())));
        c.schliesse();
        a.neuerKunde(QStringLiteral("Anna"));
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Nein);
        a.aktiv();
        QVERIFY(!zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien(), nullptr, &dialogTransferFragen())));
        QCOMPARE(dialoge.fragen.size(), 1);
        a.aktiv();
        QCOMPARE(a.kunden(), QStringList{QStringLiteral("Anna")});
    }

    // A database and templates loaded from the stick keep the modes of the
    // files they replace, whatever mode the stick's copies have.
    void ladenBehaeltModus_data()
    {
        modusZeilen();
    }
    void ladenBehaeltModus()
    {
        QFETCH(int, modus);
        b.neuerKunde(QStringLiteral("Berta"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        for (const QString& name : QDir(stick).entryList(QDir::Files))
            QCOMPARE(::chmod(QFile::encodeName(stick + QLatin1Char('/') + name).constData(), 0644), 0);
        const QStringList lokal = {a.datei(), a.dateien().rechnungVorlage, a.dateien().mahnungVorlage, a.dateien().logo};
        for (const QString& datei : lokal) QCOMPARE(::chmod(QFile::encodeName(datei).constData(), mode_t(modus)), 0);
        a.aktiv();
        QVERIFY(zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien())));
        QCOMPARE(a.aktiv().oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM kunde"))->feldAlsInt(u"n"), 1);
        for (const QString& datei : lokal) {
            struct stat info{};
            QCOMPARE(::stat(QFile::encodeName(datei).constData(), &info), 0);
            QCOMPARE(int(info.st_mode & 07777), modus);
        }
    }

    // What holds the company's data here is no wider than the database:
    // after a load from the stick the copies kept aside (database,
    // templates, logo) have the modes of the files they copy, and the
    // journal and its first line that of the database. The copies put on
    // the stick keep the mode the mask gives, for the other computer's user.
    void geladenNichtWeiterAlsDatenbank_data()
    {
        modusZeilen();
    }
    void geladenNichtWeiterAlsDatenbank()
    {
        QFETCH(int, modus);
        const TUeblicheMaske maske;
        for (TRechner* r : {&a, &b}) {
            r->schliesse();
            for (const QString& datei : {r->datei(), r->dateien().rechnungVorlage, r->dateien().mahnungVorlage,
                                         r->dateien().logo})
                setzeDateiModus(datei, modus);
            r->oeffne();
        }
        b.neuerKunde(QStringLiteral("Berta"));
        QVERIFY(zeigeTransferErgebnis(sichereAufUsbStick(b.aktiv(), stick, b.dateien())));
        for (const QString& aufStick : dateiModi(stick))
            QVERIFY2(aufStick.endsWith(QStringLiteral(" 644")), qPrintable(aufStick));
        a.aktiv();
        QVERIFY(zeigeTransferErgebnis(ladeVonUsbStick(a.db, stick, a.dateien())));
        a.neuerKunde(QStringLiteral("Anna"));
        // Every file here but the id counters, which hold no company data.
        const QStringList modi = dateiModi(a.ordner).filter(QRegularExpression(QStringLiteral("^(?!tbloffset\\.ini )")));
        QCOMPARE(modi.filter(QRegularExpression(QStringLiteral("_(firma\\.db|lstRechnung\\.qr2|lstMahnung\\.qr2|logo\\.png) "))).size(), 4);
        QVERIFY(modi.contains(QStringLiteral("firma.sql %1").arg(modus, 0, 8)));
        for (const QString& datei : modi)
            QVERIFY2(datei.endsWith(QStringLiteral(" %1").arg(modus, 0, 8)), qPrintable(modi.join(QStringLiteral(", "))));
    }

    // Names from the stick's ini are bare names inside the stick.
    void nurBloseNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("blos");
        QTest::newRow("Stempel mit Blanks") << QStringLiteral("2024-03-05- 9- 7- 3_firma.db") << true;
        QTest::newRow("Ordner") << QStringLiteral("../firma.db") << false;
        QTest::newRow("absolut") << QStringLiteral("/etc/passwd") << false;
        QTest::newRow("Backslash") << QStringLiteral("..\\firma.db") << false;
        QTest::newRow("leer") << QString() << false;
        QTest::newRow("Punkte") << QStringLiteral("..") << false;
    }
    void nurBloseNamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, blos);
        QCOMPARE(istBloserDateiname(name), blos);
    }
};

TARNISEL_TEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
