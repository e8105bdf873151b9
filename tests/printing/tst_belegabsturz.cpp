// A billed invoice always has its document: a child process prints two
// invoices (to one PDF, as e-mail with a file each, to the printer) and is
// killed at each step of the run (before the COMMIT, after it, after the
// actions that follow it, after the files got their names, after the
// archived copies got theirs). After the next start every billed number has
// its PDF and its archived copy, no PDF shows a number the database did not
// bill, and nothing unfinished is left.
//
// A run reads the database it is handed, whatever company is open: each
// report run on another company shows that company's names.
#include "ListenTestHilfe.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "offenePostenU.h"
#include "pferdListeU.h"
#include "uDruckLauf.h"
#include "uLokaleEinstellungen.h"
#include "uRechnungFueller.h"
#include "uReportArchiv.h"
#include "uSerienbrief.h"
#include "uWordVorlage.h"
#include "uZip.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TDruckAnfrage anfrageFuer(const QList<qint64>& auftraege)
{
    TDruckAnfrage a;
    a.druckTyp = 5;
    a.formular = 7;
    for (qint64 id : auftraege) a.auftraege.push_back({id, QStringLiteral("Rechnung")});
    return a;
}

TDruckAuftragsDaten auftragFuer(TAusgabeArt art)
{
    TDruckAuftragsDaten d;
    d.formular = 7;
    d.ausgabe = art;
    d.vorlage = testQuellOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2");
    d.titel = QStringLiteral("Rechnung");
    return d;
}

TAusgabeWege stilleWege()
{
    TAusgabeWege wege;
    wege.drucker = [](const TReportDokument&, QString*) { return true; };
    wege.email = [](const TMail&, QString*) { return true; };
    wege.nachricht = [](qint64, const QString& pdf) {
        TMail m;
        m.empfaenger = QStringLiteral("kunde@example.org");
        m.anhaenge << pdf;
        return std::optional<TMail>(m);
    };
    return wege;
}

// Every file below the folder, relative to it.
QStringList alleDateien(const QString& ordner)
{
    QStringList r;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(ordner).relativeFilePath(it.next());
    r.sort();
    return r;
}

// A data folder with a copy of the demo ready to print and an invoice for
// each of the first demo customers, the database closed: its file and the
// orders.
std::pair<QString, QList<qint64>> bereiteDruckVor(const QString& daten, int rechnungen)
{
    QDir().mkpath(daten);
    DBase.reset();
    setzeDruckVorgaben(daten);
    DBase = oeffneDemoKopie(daten);
    legeDruckKatalogAn(*DBase);
    ladeDemoMandant(*DBase);
    QList<qint64> auftraege;
    for (int i = 0; i < rechnungen; ++i) auftraege << legeDemoRechnungAn(*DBase, i).auftrag;
    const QString datei = DBase->datei();
    DBase.reset();
    return {datei, auftraege};
}

// The orders printed by a child process, which the halt point may kill; its
// wait status.
int druckeImKind(const QString& datei, const QList<qint64>& auftraege, const TDruckAuftragsDaten& d,
                 const TAusgabeWege& wege, std::function<void(TDruckSchritt)> halt)
{
    const pid_t kind = ::fork();
    if (kind == 0) {
        fDruckHaltepunkt = std::move(halt);
        try {
            TDBase db(datei);
            fuehreDruckAus(db, anfrageFuer(auftraege), d, wege);
        } catch (...) {
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    return status;
}

// The names the run's company gives its customer, his first horse and that
// horse's breed; the open company knows the same rows under other names.
const QString kLaufKunde = QStringLiteral("Laufkunde");
const QString kLaufPferd = QStringLiteral("Laufpferd");
const QString kLaufRasse = QStringLiteral("Laufrasse");

// One output of a run on the database for the customer, as text; files go
// into the folder.
using TLaufAusgabe = std::function<QString(TDBase& db, qint64 kunde, const QString& ordner)>;

QString mahnliste(TDBase& db, qint64 kunde, const QString& ordner)
{
    TDruckAnfrage a;
    a.druckTyp = 6;
    a.formular = 10;
    a.brutto = true;
    a.listenAbfrage = [kunde](int) {
        TOffenePostenFilter f;
        f.kundeId = kunde;
        f.keineAusgeglichenen = false;
        const TSqlBedingung q = offenePostenAbfrage(f);
        return TListenAbfrage{q.sql, q.parameter};
    };
    return gibListeAlsPdfAus(db, a, 10, ordner);
}

QString pferdeliste(TDBase& db, qint64 kunde, const QString& ordner)
{
    TDruckAnfrage a;
    a.formular = 1;
    a.listenAbfrage = [&db, kunde](int) {
        TPferdListenFilter f;
        f.nurVonBesitzer = int(kunde);
        const TSqlBedingung q = baueListenSQL(db, f);
        return TListenAbfrage{q.sql, q.parameter};
    };
    return gibListeAlsPdfAus(db, a, 1, ordner);
}

QString einstellvertrag(TDBase& db, qint64 kunde, const QString&)
{
    QString fehler;
    const QString datei = erstelleEinstellvertrag(db, int(kunde), &fehler);
    const auto teile = entpackeAlle(liesDatei(datei), 1 << 26);
    if (!teile) return fehler;
    for (const TZipEintrag& t : *teile)
        if (t.name == QLatin1String("content.xml")) return QString::fromUtf8(t.daten);
    return {};
}

QString serienbriefEmpfaenger(TDBase& db, qint64, const QString&)
{
    QStringList namen;
    for (const TSerienbriefKunde& k : ladeSerienbriefKunden(db, serienbriefQuelle({}))) namen << k.name;
    return namen.join(QLatin1Char('\n'));
}

}  // namespace

Q_DECLARE_METATYPE(TLaufAusgabe)

class TestBelegAbsturz : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase() { installiereTestDialoge(); }
    void cleanupTestCase() { DBase.reset(); }

    void jederSchritt_data()
    {
        QTest::addColumn<int>("artZahl");
        QTest::addColumn<int>("schritt");
        const std::pair<const char*, TAusgabeArt> arten[] = {
            {"PDF", TAusgabeArt::Pdf}, {"E-Mail", TAusgabeArt::Email}, {"Drucker", TAusgabeArt::Drucker}};
        const std::pair<const char*, TDruckSchritt> schritte[] = {{"vor dem COMMIT", TDruckSchritt::VorCommit},
                                                                  {"nach dem COMMIT", TDruckSchritt::NachCommit},
                                                                  {"nach der Ini", TDruckSchritt::NachIni},
                                                                  {"nach dem Umbenennen", TDruckSchritt::NachUmbenennen},
                                                                  {"nach dem Archiv", TDruckSchritt::NachArchiv}};
        for (const auto& [artName, art] : arten)
            for (const auto& [schrittName, schritt] : schritte)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(artName), QLatin1String(schrittName))))
                    << int(art) << int(schritt);
    }
    void jederSchritt()
    {
        QFETCH(int, artZahl);
        QFETCH(int, schritt);
        const auto art = TAusgabeArt(artZahl);
        const QString daten = m_ordner.filePath(QString::number(artZahl * 10 + schritt));
        const auto [datei, auftraege] = bereiteDruckVor(daten, 2);

        const int status = druckeImKind(datei, auftraege, auftragFuer(art), stilleWege(), [schritt](TDruckSchritt s) {
            if (int(s) == schritt) ::raise(SIGKILL);
        });
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));

        // The next start: leftovers of runs that cannot have committed go,
        // then the login completes what the database billed.
        entferneUnfertigeBelege();
        DBase = std::make_unique<TDBase>(datei);
        vollendeUnfertigeBelege(*DBase);

        QStringList nummern;
        for (qint64 id : auftraege) {
            const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT rechnungsnr FROM auftrag WHERE id = ?1"), {id});
            const QString nr = t->feldAlsText("rechnungsnr");
            if (!nr.isEmpty()) nummern << nr;
            // Its archived copy, when billed; none otherwise.
            const QStringList archiv = QDir(archivOrdner()).entryList(
                {TRechnungFueller::belegSchluessel(id) + QStringLiteral("*.qrs")}, QDir::Files);
            QCOMPARE(archiv.size(), nr.isEmpty() ? 0 : 1);
        }
        QCOMPARE(nummern.size(), schritt == int(TDruckSchritt::VorCommit) ? 0 : 2);

        const QStringList pdfs = QDir(pdfOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        QString allePdfTexte;
        for (const QString& pdf : pdfs) {
            const QString text = pdfText(QDir(pdfOrdner()).filePath(pdf));
            // Every number a PDF shows is billed.
            static const QRegularExpression nummer(QStringLiteral("RE\\d{4,}"));
            for (auto it = nummer.globalMatch(text); it.hasNext();) {
                const QString gezeigt = it.next().captured();
                QVERIFY2(nummern.contains(gezeigt), qPrintable(pdf + QStringLiteral(": ") + gezeigt));
            }
            allePdfTexte += text;
        }
        // Every billed number has its PDF.
        if (art != TAusgabeArt::Drucker)
            for (const QString& nr : std::as_const(nummern)) QVERIFY2(allePdfTexte.contains(nr), qPrintable(nr));
        QCOMPARE(pdfs.size(), art == TAusgabeArt::Drucker || nummern.isEmpty() ? 0 : art == TAusgabeArt::Pdf ? 1 : 2);

        // Nothing unfinished, no record and no mark of the run remains.
        for (const QString& f : alleDateien(daten))
            QVERIFY2(!f.endsWith(QLatin1String(".unfertig")) && !f.endsWith(QLatin1String(".beleglauf")), qPrintable(f));
        const auto marken = DBase->oeffneAbfrage(
            QStringLiteral("SELECT COUNT(*) AS n FROM sqlite_master WHERE name = '_lokaleinstellungen'"));
        if (marken->feldAlsInt("n") > 0)
            QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM _lokaleinstellungen"
                                                         " WHERE schluessel LIKE 'Beleglauf%'"))
                         ->feldAlsInt("n"),
                     0);
    }

    // A run killed after its COMMIT whose PDF file cannot take its name at
    // the next start (a folder took it): the login says which file and why,
    // leaves no archived copy of the invoice, which did not go out, and
    // nothing unfinished. So too when the run itself found its file refused
    // and was killed before it had settled the archive.
    void verweigertesPdfBeimVollenden_data()
    {
        QTest::addColumn<int>("haltAn");
        QTest::addColumn<bool>("imLauf");
        QTest::newRow("nach dem COMMIT, Ordner danach") << int(TDruckSchritt::NachCommit) << false;
        QTest::newRow("im Lauf verweigert, nach dem Umbenennen") << int(TDruckSchritt::NachUmbenennen) << true;
        // Killed while its record was cleared: the refused file must not
        // be gone while its archived copy still waits.
        QTest::newRow("im Lauf verweigert, beim Aufräumen") << int(TDruckSchritt::BeimAufraeumen) << true;
    }
    void verweigertesPdfBeimVollenden()
    {
        QFETCH(int, haltAn);
        QFETCH(bool, imLauf);
        const QString daten = m_ordner.filePath(QStringLiteral("verweigert%1").arg(haltAn));
        const auto [datei, auftraege] = bereiteDruckVor(daten, 1);
        const qint64 auftrag = auftraege.first();
        TDruckAuftragsDaten d = auftragFuer(TAusgabeArt::Pdf);
        d.pdfDatei = QDir(daten).filePath(QStringLiteral("Rechnung.pdf"));
        const int status = druckeImKind(datei, auftraege, d, stilleWege(), [haltAn, imLauf, &d](TDruckSchritt s) {
            if (imLauf && s == TDruckSchritt::NachCommit) QDir().mkpath(d.pdfDatei);
            if (int(s) == haltAn) ::raise(SIGKILL);
        });
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        QVERIFY(QDir().mkpath(d.pdfDatei));

        TTestDialoge& dialoge = installiereTestDialoge();
        entferneUnfertigeBelege();
        DBase = std::make_unique<TDBase>(datei);
        QVERIFY(vollendeUnfertigeBelege(*DBase).isEmpty());
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte().first().contains(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n").arg(d.pdfDatei)),
                 qPrintable(dialoge.texte().first()));
        // Billed, but without an archived copy.
        QVERIFY(!DBase->oeffneAbfrage(QStringLiteral("SELECT rechnungsnr FROM auftrag WHERE id = ?1"), {auftrag})
                     ->feldAlsText("rechnungsnr")
                     .isEmpty());
        QVERIFY2(QDir(archivOrdner()).entryList({QStringLiteral("*.qrs")}, QDir::Files).isEmpty(),
                 qPrintable(QDir(archivOrdner()).entryList(QDir::Files).join(QLatin1Char(' '))));
        for (const QString& f : alleDateien(daten))
            QVERIFY2(!f.endsWith(QLatin1String(".unfertig")) && !f.endsWith(QLatin1String(".beleglauf")), qPrintable(f));
    }

    // An e-mail run of two invoices whose second PDF file is refused after
    // the COMMIT because its unfinished file vanished during the run: the
    // message names that file, only the first invoice is mailed, and only
    // its archived copy is kept; each copy goes with its own letter.
    void zweitesEmailPdfVerweigert()
    {
        const QString daten = m_ordner.filePath(QStringLiteral("email"));
        const auto [datei, auftraege] = bereiteDruckVor(daten, 2);
        DBase = std::make_unique<TDBase>(datei);
        QString zweites;  // the final name of the second letter's PDF file
        fDruckHaltepunkt = [&zweites](TDruckSchritt s) {
            if (s != TDruckSchritt::NachIni) return;
            QStringList unfertig = QDir(pdfOrdner()).entryList({QStringLiteral("*.pdf.unfertig")}, QDir::Files);
            unfertig.sort();
            QCOMPARE(unfertig.size(), 2);
            const QString datei = QDir(pdfOrdner()).filePath(unfertig.last());
            zweites = datei.chopped(QStringLiteral(".unfertig").size());
            QFile::remove(datei);
        };
        QStringList gesendet;
        TAusgabeWege wege = stilleWege();
        wege.email = [&gesendet](const TMail& m, QString*) {
            gesendet << m.anhaenge;
            return true;
        };
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDruckLaufErgebnis e =
            fuehreDruckAus(*DBase, anfrageFuer(auftraege), auftragFuer(TAusgabeArt::Email), wege);
        fDruckHaltepunkt = {};
        QVERIFY(!zweites.isEmpty());
        QCOMPARE(e.emails, 1);
        QCOMPARE(e.dateien.size(), 1);
        QVERIFY(!gesendet.join(QLatin1Char(' ')).contains(QFileInfo(zweites).fileName()));
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY2(dialoge.texte().first().startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n").arg(zweites)),
                 qPrintable(dialoge.texte().first()));
        const auto archiviert = [](qint64 id) {
            return QDir(archivOrdner())
                .entryList({TRechnungFueller::belegSchluessel(id) + QStringLiteral("*.qrs")}, QDir::Files)
                .size();
        };
        QCOMPARE(archiviert(auftraege[0]), 1);
        QCOMPARE(archiviert(auftraege[1]), 0);
        QCOMPARE(e.archiv.size(), 1);
        for (const QString& f : alleDateien(daten))
            QVERIFY2(!f.endsWith(QLatin1String(".unfertig")) && !f.endsWith(QLatin1String(".beleglauf")), qPrintable(f));
    }

    // An e-mail run of two invoices killed after its COMMIT, before a mail
    // or after the first: the login completes the files and names each
    // invoice billed but never handed to the mail program, with its
    // customer and its PDF file, in one message; it sends nothing, and the
    // run's record goes.
    void ungesendeteMailsNachDemCommit_data()
    {
        QTest::addColumn<int>("haltAn");
        QTest::addColumn<int>("gesendet");
        QTest::newRow("nach dem COMMIT") << int(TDruckSchritt::NachCommit) << 0;
        QTest::newRow("nach dem Archiv") << int(TDruckSchritt::NachArchiv) << 0;
        QTest::newRow("beim Aufräumen") << int(TDruckSchritt::BeimAufraeumen) << 0;
        QTest::newRow("nach der ersten E-Mail") << int(TDruckSchritt::NachEmail) << 1;
    }
    void ungesendeteMailsNachDemCommit()
    {
        QFETCH(int, haltAn);
        QFETCH(int, gesendet);
        const QString daten = m_ordner.filePath(QStringLiteral("ungesendet%1").arg(haltAn));
        const auto [datei, auftraege] = bereiteDruckVor(daten, 2);
        // The child notes each mail it hands over.
        const QString uebergeben = QDir(daten).filePath(QStringLiteral("uebergeben.txt"));
        TAusgabeWege wege = stilleWege();
        wege.email = [&uebergeben](const TMail& m, QString*) {
            QFile f(uebergeben);
            return f.open(QIODevice::Append) && f.write(m.anhaenge.join(QLatin1Char(' ')).toUtf8() + '\n') > 0;
        };
        const int status = druckeImKind(datei, auftraege, auftragFuer(TAusgabeArt::Email), wege, [haltAn](TDruckSchritt s) {
            if (int(s) == haltAn) ::raise(SIGKILL);
        });
        QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, qPrintable(QString::number(status)));
        QCOMPARE(liesDatei(uebergeben).count('\n'), gesendet);

        TTestDialoge& dialoge = installiereTestDialoge();
        entferneUnfertigeBelege();
        DBase = std::make_unique<TDBase>(datei);
        vollendeUnfertigeBelege(*DBase);
        QCOMPARE(dialoge.texte().size(), 1);
        const QString text = dialoge.texte().first();
        QVERIFY2(text.startsWith(QStringLiteral("Ein Versand per E-Mail wurde nach dem Buchen unterbrochen.")), qPrintable(text));
        for (int i = 0; i < auftraege.size(); ++i) {
            const TBelegAngaben a = belegAngaben(*DBase, auftraege[i]);
            QVERIFY(a.rechnung);
            const QString pdf = QDir(pdfOrdner()).filePath(belegDateiName(*DBase, auftraege[i]) + QStringLiteral(".pdf"));
            QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
            const QString zeile = QStringLiteral("\n%1 (%2): %3").arg(a.nummer, a.nameVorname, pdf);
            QCOMPARE(text.contains(zeile), i >= gesendet);
            QVERIFY2(i >= gesendet || !text.contains(a.nummer), qPrintable(text));
        }
        QCOMPARE(liesDatei(uebergeben).count('\n'), gesendet);
        for (const QString& f : alleDateien(daten))
            QVERIFY2(!f.endsWith(QLatin1String(".unfertig")) && !f.endsWith(QLatin1String(".beleglauf")), qPrintable(f));

        // Told once: the next login finds nothing to say.
        dialoge.meldungen.clear();
        vollendeUnfertigeBelege(*DBase);
        QVERIFY(dialoge.texte().isEmpty());
    }

    // An archived copy cut off while it was written (its run cannot have
    // committed) goes at the next start, of invoices and dunning letters
    // alike; a finished copy stays.
    void abgebrocheneArchivkopieGeht()
    {
        const QString daten = m_ordner.filePath(QStringLiteral("teilkopie"));
        QDir().mkpath(daten);
        DBase.reset();
        setzeDruckVorgaben(daten);
        QVERIFY(QDir().mkpath(archivOrdner()));
        const QString fertig = QDir(archivOrdner()).filePath(QStringLiteral("2601_R.qrs"));
        const QStringList reste{QStringLiteral("2601_R-2.qrs.part"), QStringLiteral("2602_R.qrs.part"),
                                QStringLiteral("2602_M1.qrs.part")};
        schreibeDatei(fertig, "fertig");
        for (const QString& rest : reste) schreibeDatei(QDir(archivOrdner()).filePath(rest), "halb");
        entferneUnfertigeBelege();
        QCOMPARE(alleDateien(archivOrdner()), QStringList{QStringLiteral("2601_R.qrs")});
        QCOMPARE(liesDatei(fertig), QByteArray("fertig"));
    }

    // A run of another database waits for the login to that one: its files
    // stay unfinished, and the start's clean-up leaves them too.
    void laufEinerAnderenDatenbankWartet()
    {
        const QString daten = m_ordner.filePath(QStringLiteral("andere"));
        const auto [datei, auftraege] = bereiteDruckVor(daten, 1);
        const int status = druckeImKind(datei, auftraege, auftragFuer(TAusgabeArt::Pdf), stilleWege(), [](TDruckSchritt s) {
            if (s == TDruckSchritt::NachCommit) ::raise(SIGKILL);
        });
        QVERIFY(WIFSIGNALED(status));

        const QString andere = QDir(daten).filePath(QStringLiteral("andere.db3"));
        QVERIFY(QFile::copy(datei, andere));
        QFile::setPermissions(andere, QFile::ReadOwner | QFile::WriteOwner);
        entferneUnfertigeBelege();
        DBase = std::make_unique<TDBase>(andere);
        QVERIFY(vollendeUnfertigeBelege(*DBase).isEmpty());
        QCOMPARE(QDir(pdfOrdner()).entryList({QStringLiteral("*.unfertig")}, QDir::Files).size(), 1);
        DBase = std::make_unique<TDBase>(datei);
        QCOMPARE(vollendeUnfertigeBelege(*DBase).size(), 2);  // the PDF and the archived copy
        QCOMPARE(QDir(pdfOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 1);
        QCOMPARE(QDir(archivOrdner()).entryList({QStringLiteral("*.qrs")}, QDir::Files).size(), 1);
    }

    // The run's company is the demo with a customer, his first horse and a
    // breed renamed; the open company (DBase) is the demo as shipped, so a
    // read of the wrong one finds the same rows under their old names.
    void laufLiestSeineDatenbank_data()
    {
        QTest::addColumn<TLaufAusgabe>("ausgabe");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("Mahnliste: Kunde") << TLaufAusgabe(mahnliste) << QStringList{kLaufKunde};
        QTest::newRow("Pferdeliste: Rasse") << TLaufAusgabe(pferdeliste) << QStringList{kLaufPferd, kLaufRasse};
        QTest::newRow("Einstellvertrag: Kunde und Pferde")
            << TLaufAusgabe(einstellvertrag) << QStringList{kLaufKunde, kLaufPferd};
        QTest::newRow("Serienbrief: Empfänger") << TLaufAusgabe(serienbriefEmpfaenger) << QStringList{kLaufKunde};
    }
    void laufLiestSeineDatenbank()
    {
        QFETCH(TLaufAusgabe, ausgabe);
        QFETCH(QStringList, erwartet);
        const QString daten = m_ordner.filePath(QString::fromUtf8(QTest::currentDataTag()));
        QDir().mkpath(daten + QStringLiteral("/offen"));
        QDir().mkpath(daten + QStringLiteral("/word"));
        DBase.reset();
        setzeDruckVorgaben(daten);
        QVERIFY(QFile::copy(testQuellOrdner() + QStringLiteral("/word/Einstellvertrag.odt"),
                            daten + QStringLiteral("/word/Einstellvertrag.odt")));

        const std::unique_ptr<TDBase> lauf = oeffneDemoKopie(daten);
        const TDemoRechnung k = waehleDemoKunde(*lauf);
        const qint64 pferd =
            lauf->oeffneAbfrage(QStringLiteral("SELECT MIN(pferdindex) AS id FROM verbind WHERE besitzerindex = ?1"), {k.kunde})
                ->feldAlsInt64("id");
        lauf->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET name = '%1' WHERE id = %2").arg(kLaufKunde).arg(k.kunde));
        lauf->fuehreSqlAus(QStringLiteral("UPDATE pferd SET name = '%1', rassenindex = 2 WHERE id = %2").arg(kLaufPferd).arg(pferd));
        lauf->fuehreSqlAus(QStringLiteral("UPDATE zpferderassen SET text = '%1' WHERE nid = 2").arg(kLaufRasse));
        DBase = oeffneDemoKopie(daten + QStringLiteral("/offen"));
        ladeDemoMandant(*DBase);

        const QString text = ausgabe(*lauf, k.kunde, daten);
        for (const QString& e : std::as_const(erwartet)) QVERIFY2(text.contains(e), qPrintable(e + QStringLiteral(" in:\n") + text));
    }
};

TARNISEL_TEST_MAIN(TestBelegAbsturz)
#include "tst_belegabsturz.moc"
