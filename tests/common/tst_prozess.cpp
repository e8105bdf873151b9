#include "TestDateien.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uProzess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

class TestProzess : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;
    QList<QUrl> m_geoeffnet;

private Q_SLOTS:
    void init()
    {
        m_geoeffnet.clear();
        setzeUrlOeffner([this](const QUrl& url) {
            m_geoeffnet.append(url);
            return true;
        });
    }
    void cleanupTestCase() { setzeUrlOeffner({}); }

    void exitCode()
    {
        QCOMPARE(starteUndWarte(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 7")}), 7);
        QCOMPARE(starteUndWarte(QStringLiteral("true"), {}), 0);
    }
    void nichtStartbar()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        const QString fehlt = m_tmp.filePath(QStringLiteral("gibt-es-nicht"));
        QCOMPARE(starteUndWarte(fehlt, {}), -1);
        QVERIFY(dialoge.meldungen.isEmpty());
        // The waiting run names the program and the system's reason.
        QCOMPARE(fuehreBatchAus(fehlt, {}, m_tmp.path()), -1);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY2(dialoge.meldungen[0].text.startsWith(fehlt + QStringLiteral(": ")) &&
                     dialoge.meldungen[0].text.size() > fehlt.size() + 2,
                 qPrintable(dialoge.meldungen[0].text));
        // A program that runs and fails is no start failure.
        QCOMPARE(oeffneUndWarte(QStringLiteral("false"), {}, QString()), 1);
        QCOMPARE(dialoge.meldungen.size(), 1);
    }
    // Whether a program took a job over: its exit code within the wait, or
    // still running after it.
    void starteUndPruefe_data()
    {
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<bool>("angenommen");
        const QString sh = QStringLiteral("sh");
        QTest::newRow("fertig") << sh << QStringList{QStringLiteral("-c"), QStringLiteral("exit 0")} << true;
        QTest::newRow("kein programm dafür") << sh << QStringList{QStringLiteral("-c"), QStringLiteral("exit 3")} << false;
        QTest::newRow("läuft weiter") << sh << QStringList{QStringLiteral("-c"), QStringLiteral("sleep 2")} << true;
        QTest::newRow("abgestürzt") << sh << QStringList{QStringLiteral("-c"), QStringLiteral("kill -9 $$")} << false;
        QTest::newRow("nicht startbar") << m_tmp.filePath(QStringLiteral("gibt-es-nicht")) << QStringList{} << false;
    }
    void starteUndPruefe()
    {
        QFETCH(QString, programm);
        QFETCH(QStringList, argumente);
        QFETCH(bool, angenommen);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(::starteUndPruefe(programm, argumente, 300), angenommen);
        QVERIFY(uhr.elapsed() < 1500);
    }

    void abgestuerzt()
    {
        QCOMPARE(starteUndWarte(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}), -1);
    }
    void timerLaeuftWeiter()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start(20);
        QCOMPARE(starteUndWarte(QStringLiteral("sleep"), {QStringLiteral("0.4")}), 0);
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
    }
    void endeWaehrendDerEreignisse()
    {
        // The program ends while the event loop runs (here inside a slot that
        // takes its time): the wait still returns with the exit code.
        QTimer::singleShot(0, this, [] {
            QThread::msleep(400);
            QCoreApplication::processEvents();
        });
        QCOMPARE(starteUndWarte(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.1; exit 4")}), 4);
    }
    void keineShell()
    {
        // An argument with shell syntax stays one argument.
        const QString name = QStringLiteral("a; touch b $(touch c)");
        QCOMPARE(fuehreBatchAus(QStringLiteral("touch"), {name}, m_tmp.path()), 0);
        QVERIFY(QFile::exists(m_tmp.filePath(name)));
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("b"))));
        QVERIFY(!QFile::exists(m_tmp.filePath(QStringLiteral("c"))));
    }
    void batchWartetImOrdner()
    {
        QDir(m_tmp.path()).mkdir(QStringLiteral("batch"));
        const QString ordner = m_tmp.filePath(QStringLiteral("batch"));
        QCOMPARE(fuehreBatchAus(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.2; pwd > ort.txt; exit 3")}, ordner), 3);
        QCOMPARE(QString::fromLocal8Bit(liesDatei(ordner + QStringLiteral("/ort.txt"))).trimmed(),
                 QDir(ordner).canonicalPath());
    }

    void oeffnen_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("https") << "https://example.org/a?b=1" << true;
        QTest::newRow("http") << "http://example.org" << true;
        QTest::newRow("mailto") << "mailto:info@example.org" << true;
        QTest::newRow("tel") << "tel:+494611234" << true;
        QTest::newRow("skype") << "skype:04611234?call" << true;
        QTest::newRow("ftp") << "ftp://example.org/x" << false;
        QTest::newRow("file-Schema") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("pdf in Daten") << "DATEN/rechnung.pdf" << true;
        QTest::newRow("fehlt") << "DATEN/fehlt.pdf" << false;
        QTest::newRow("fremd") << "FREMD/rechnung.pdf" << false;
        QTest::newRow("Starter") << "DATEN/start.desktop" << false;
        QTest::newRow("ausfuehrbar") << "DATEN/prog" << false;
        QTest::newRow("hinaus") << "DATEN/../FREMD/rechnung.pdf" << false;
    }
    void oeffnen()
    {
        QFETCH(QString, ziel);
        QFETCH(bool, erlaubt);
        QDir basis(m_tmp.path());
        for (const char* name : {"daten/rechnung.pdf", "fremd/rechnung.pdf", "daten/start.desktop", "daten/prog"})
            schreibeDatei(basis.filePath(QString::fromLatin1(name)));
        QFile::setPermissions(basis.filePath(QStringLiteral("daten/prog")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        sDatenPfad = basis.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        sProgPfad = basis.filePath(QStringLiteral("prog-gibt-es-nicht")) + QLatin1Char('/');
        ziel.replace(QLatin1String("DATEN"), basis.filePath(QStringLiteral("daten")));
        ziel.replace(QLatin1String("FREMD"), basis.filePath(QStringLiteral("fremd")));
        QCOMPARE(oeffneDatei(ziel), erlaubt);
        QCOMPARE(m_geoeffnet.size(), erlaubt ? 1 : 0);
    }
    // A file the user picked himself opens wherever it lies; programs and
    // launchers never.
    void gewaehlteDatei()
    {
        QDir basis(m_tmp.path());
        sDatenPfad = basis.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        for (const char* name : {"woanders/auszug.csv", "woanders/start.desktop", "woanders/prog"})
            schreibeDatei(basis.filePath(QString::fromLatin1(name)));
        QFile::setPermissions(basis.filePath(QStringLiteral("woanders/prog")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(oeffneGewaehlteDatei(basis.filePath(QStringLiteral("woanders/auszug.csv"))));
        QVERIFY(!oeffneGewaehlteDatei(basis.filePath(QStringLiteral("woanders/start.desktop"))));
        QVERIFY(!oeffneGewaehlteDatei(basis.filePath(QStringLiteral("woanders/prog"))));
        QVERIFY(!oeffneGewaehlteDatei(basis.filePath(QStringLiteral("woanders/fehlt.csv"))));
        QVERIFY(!oeffneGewaehlteDatei(basis.filePath(QStringLiteral("woanders"))));
        QCOMPARE(m_geoeffnet, (QList<QUrl>{QUrl::fromLocalFile(
                                  QFileInfo(basis.filePath(QStringLiteral("woanders/auszug.csv"))).canonicalFilePath())}));
    }
    void ordnerZeigen()
    {
        QDir basis(m_tmp.path());
        basis.mkpath(QStringLiteral("daten/journal"));
        sDatenPfad = basis.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        QVERIFY(zeigeOrdner(basis.filePath(QStringLiteral("daten/journal"))));
        QCOMPARE(m_geoeffnet.value(0), QUrl::fromLocalFile(QDir(basis.filePath(QStringLiteral("daten/journal"))).canonicalPath()));
        QVERIFY(!zeigeOrdner(QStringLiteral("/etc")));
        QVERIFY(!zeigeOrdner(basis.filePath(QStringLiteral("daten/fehlt"))));
        QCOMPARE(m_geoeffnet.size(), 1);
    }
    // A PDF opens in the viewer; when none opens the user learns the path
    // and may have its folder opened.
    void pdfZeigen_data()
    {
        QTest::addColumn<bool>("betrachter");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("geoeffnet");
        QTest::newRow("Betrachter") << true << -1 << 1;
        QTest::newRow("keiner, Ordner") << false << int(TAntwort::Ja) << 1;
        QTest::newRow("keiner, nein") << false << int(TAntwort::Nein) << 0;
    }
    void pdfZeigen()
    {
        QFETCH(bool, betrachter);
        QFETCH(int, antwort);
        QFETCH(int, geoeffnet);
        TTestDialoge& d = installiereTestDialoge();
        QDir basis(m_tmp.path());
        const QString pdf = basis.filePath(QStringLiteral("daten/PDF/RE-1.pdf"));
        schreibeDatei(pdf);
        sDatenPfad = basis.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        setzeUrlOeffner([&](const QUrl& url) {
            if (url.toLocalFile().endsWith(QLatin1String(".pdf")) && !betrachter) return false;
            m_geoeffnet.append(url);
            return true;
        });
        if (antwort >= 0) d.antworten.enqueue(TAntwort(antwort));
        zeigePdf(pdf);
        QCOMPARE(m_geoeffnet.size(), geoeffnet);
        QCOMPARE(d.fragen.size(), betrachter ? 0 : 1);
        if (!betrachter) {
            QVERIFY(d.fragen.front().contains(QDir::toNativeSeparators(pdf)));
            if (geoeffnet) QCOMPARE(m_geoeffnet.front(), QUrl::fromLocalFile(QFileInfo(pdf).canonicalPath()));
        } else {
            QCOMPARE(m_geoeffnet.front(), QUrl::fromLocalFile(pdf));
        }
    }
    // On the real desktop: without a program set up for PDF files the user
    // is told so with the file's path; with one that does not open, that
    // it could not be opened. The desktop's settings are empty folders here.
    void pdfOhneBetrachter_data()
    {
        QTest::addColumn<bool>("eingerichtet");
        QTest::addColumn<QString>("grund");
        QTest::newRow("keiner eingerichtet")
            << false << QStringLiteral("Auf diesem Rechner ist kein Programm zum Anzeigen von PDF-Dateien eingerichtet.");
        QTest::newRow("eingerichtet, öffnet nicht")
            << true << QStringLiteral("Es konnte kein Programm zum Anzeigen geöffnet werden.");
    }
    void pdfOhneBetrachter()
    {
        QFETCH(bool, eingerichtet);
        QFETCH(QString, grund);
        QTemporaryDir desktop;
        const QString d = desktop.path();
        if (eingerichtet) {
            schreibeDatei(d + QStringLiteral("/applications/betrachter.desktop"),
                          "[Desktop Entry]\nType=Application\nName=Betrachter\nExec=true %f\nMimeType=application/pdf;\n");
            schreibeDatei(d + QStringLiteral("/mimeapps.list"),
                          "[Default Applications]\napplication/pdf=betrachter.desktop\n");
        }
        const QList<QByteArray> variablen{"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};
        for (const QByteArray& v : variablen) qputenv(v.constData(), d.toLocal8Bit());
        qunsetenv("XDG_CURRENT_DESKTOP");
        qunsetenv("DESKTOP_SESSION");
        setzeUrlOeffner({});
        QCOMPARE(hatProgrammFuer(QStringLiteral("application/pdf")), eingerichtet);

        TTestDialoge& dialoge = installiereTestDialoge();
        const QString pdf = QDir(m_tmp.path()).filePath(QStringLiteral("daten/PDF/RE-2.pdf"));
        schreibeDatei(pdf);
        sDatenPfad = QDir(m_tmp.path()).filePath(QStringLiteral("daten")) + QLatin1Char('/');
        dialoge.antworten.enqueue(TAntwort::Nein);
        zeigePdf(pdf);
        for (const QByteArray& v : variablen) qunsetenv(v.constData());
        QCOMPARE(dialoge.fragen.size(), 1);
        QVERIFY(dialoge.fragen.front().contains(QDir::toNativeSeparators(pdf)));
        QVERIFY2(dialoge.fragen.front().contains(grund), qPrintable(dialoge.fragen.front()));
        QVERIFY(dialoge.fragen.front().contains(QStringLiteral("Möchten Sie den Ordner öffnen?")));
    }
};

TARNISEL_TEST_MAIN(TestProzess)
#include "tst_prozess.moc"
