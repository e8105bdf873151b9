// The start in its order: a second instance ends before it reads any file
// but lang.ini; the first start settles folders, language and names; the
// login runs without the dialog (login 0) or through it, and cancelling it
// ends the program without the main window.
#include "TestDateien.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uDatenbankSperre.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFensterRegeln.h"
#include "uFensterRegister.h"
#include "uFensterSchluessel.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uKennwort.h"
#include "uMainForm.h"
#include "uRechte.h"
#include "uInstanzSperre.h"
#include "uStart.h"
#include "uUhr.h"
#include "ufrmLogin.h"
#include "loginU.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QMdiArea>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <unistd.h>

namespace {

// Runs `tun` on the login dialog once it is up.
void beimLoginDialog(std::function<void(QWidget* dialog)> tun)
{
    beimModalenDialog<TfrmLogin>([tun](TfrmLogin* dialog) { tun(dialog); });
}

// The whole start; true when it reached the main window (which then ends
// the run at once).
bool laeuftBisZumHauptfenster()
{
    bool gezeigt = false;
    const int ergebnis = fuehreProgrammAus([&gezeigt](QWidget& hauptfenster) {
        gezeigt = hauptfenster.isVisible();
        QApplication::quit();
    });
    return ergebnis == 0 && gezeigt;
}

// Notes, at the main window's first paint, whether a database was open.
class TErsteZeichnung : public QObject {
public:
    bool gezeichnet = false;
    bool mitDatenbank = false;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (!gezeichnet && ereignis->type() == QEvent::Paint && qobject_cast<TMainForm*>(objekt)) {
            gezeichnet = true;
            mitDatenbank = DBase != nullptr;
        }
        return false;
    }
};

bool hauptfensterSichtbar()
{
    const auto fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(),
                       [](QWidget* w) { return qobject_cast<TMainForm*>(w) && w->isVisible(); });
}

void klickeStart(QWidget* dialog, const char* name)
{
    auto* knopf = dialog->findChild<QPushButton*>(QLatin1String(name));
    QVERIFY(knopf);
    knopf->click();
}

}  // namespace

class TestStart : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_appData;
    TTestDialoge* m_dialoge = nullptr;

    QString datenPfad() const { return QDir(m_appData->path()).filePath(QStringLiteral("dasTarnisel")) + QLatin1Char('/'); }

    // The data folder of a workstation in use: the demo database and a main ini.
    void richteArbeitsplatzEin(const QString& login, const QString& kennwortDesHauptkontos = {})
    {
        const QString demo = datenPfad() + QStringLiteral("tarnisel_demo.db3");
        QDir().mkpath(datenPfad());
        QVERIFY(QFile::copy(testBinOrdner() + QStringLiteral("/tarnisel_demo.db3"), demo));
        QFile(demo).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (!kennwortDesHauptkontos.isEmpty()) {
            TDBase db(demo);
            db.fuehreSqlAus(QStringLiteral("UPDATE kennwort SET Password='%1'").arg(kennwortHash(kennwortDesHauptkontos)));
        }
        TIniDatei ini(datenPfad() + QStringLiteral("tarnisel.ini"));
        ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("login"), login);
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("20000000"));
        // The VAT-rate change was closed at an earlier start.
        ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), 2);
        QVERIFY(ini.speichere());
    }

private Q_SLOTS:
    void init()
    {
        m_appData = std::make_unique<QTemporaryDir>();
        qputenv("APPDATA", m_appData->path().toUtf8());
        m_dialoge = &installiereTestDialoge();
        setzeTestUhr(QDateTime(QDate(2026, 12, 31), QTime(8, 15)));
        sIniDatei.clear();
        sProgPfad.clear();
        sBenutzer.clear();
        bDebug = false;
    }
    void cleanup()
    {
        schliesseDatenbanken();
        setzeTestUhr({});
        qunsetenv("APPDATA");
        nIdBasis = 0;
        m_appData.reset();
    }

    void ersterStartLegtDenDatenordnerAnUndLaedtDieNamen()
    {
        aMonatsNamen = {};
        aTagNamen = {};
        nZeilenHoehe = 0;
        std::unique_ptr<TInstanzSperre> sperre;
        QVERIFY(bereiteStartVor(sperre));
        QVERIFY(sperre && sperre->istGesperrt());

        QCOMPARE(sDatenPfad, datenPfad());
        QVERIFY(QDir(sDatenPfad).exists());
        QCOMPARE(sSpracheKurz, QStringLiteral("de"));
        QCOMPARE(sIniDatei, sDatenPfad + QStringLiteral("tarnisel.ini"));
        QCOMPARE(sReportPfad, QStringLiteral("reports"));
        QCOMPARE(sVersion, QStringLiteral(TARNISEL_VERSION));
        QCOMPARE(nZeilenHoehe, skaliere(17));
        // the date picker and the status bar show these names
        QCOMPARE(aMonatsNamen[0], QStringLiteral("Januar"));
        QCOMPARE(aMonatsKurz[2], QStringLiteral("Mär."));
        QCOMPARE(aTagNamen[6], QStringLiteral("Sonntag"));
        QVERIFY(!sRechnerID.isEmpty());

        ladeStartIni();
        QCOMPARE(tdArbeitsdatum.datumText, QStringLiteral("31.12.2026"));
        QCOMPARE(int(tdArbeitsdatum.kw), 53);
        QCOMPARE(sLoginDatum, QStringLiteral("31.12.2026"));
    }

    // A second start shows its message in the language of lang.ini and ends
    // before it reads the main ini or looks for the catalogue.
    void zweiteInstanz_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("deutsch") << "de" << "Die Anwendung läuft bereits!";
        QTest::newRow("englisch, ohne Katalog") << "en" << "Application already running!";
    }
    void zweiteInstanz()
    {
        QFETCH(QString, code);
        QFETCH(QString, meldung);
        QDir().mkpath(datenPfad());
        schreibeDatei(datenPfad() + QStringLiteral("lang.ini"), "[Allgemein]\r\nSpracheKurz=" + code.toUtf8() + "\r\n");
        schreibeDatei(datenPfad() + QStringLiteral("tarnisel.ini"), "[Allgemein]\r\nb_debug_win=1\r\n");
        const TInstanzSperre ersteInstanz(datenPfad() + QStringLiteral("tarnisel.lock"));
        QVERIFY(ersteInstanz.istGesperrt());

        std::unique_ptr<TInstanzSperre> sperre;
        QVERIFY(!bereiteStartVor(sperre));
        QVERIFY(!sperre);
        QCOMPARE(m_dialoge->texte(), QStringList{meldung});
        QVERIFY(sIniDatei.isEmpty());
        QVERIFY(sProgPfad.isEmpty());
        QVERIFY(!bDebug);
        QVERIFY(ersteInstanz.istGesperrt());
    }

    // A data folder the program cannot work in is no running copy: the
    // message names the folder and the system's reason, in the language of
    // lang.ini where it can be read, and the start ends before it reads any
    // other file.
    void unbrauchbarerDatenordner_data()
    {
        QTest::addColumn<QString>("fall");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<int>("fehlerNr");
        QTest::newRow("Datenordner ist eine Datei") << "datei" << "de" << "Der Datenordner %1 kann nicht angelegt werden."
                                                    << int(ENOTDIR);
        QTest::newRow("Sperrdatei ist ein Ordner") << "sperrordner" << "de"
                                                   << "Im Datenordner %1 kann das Programm seine Sperrdatei tarnisel.lock "
                                                      "nicht anlegen."
                                                   << int(EISDIR);
        QTest::newRow("Sperrdatei ist ein Ordner, englisch") << "sperrordner" << "en"
                                                             << "The program cannot create its lock file tarnisel.lock in "
                                                                "the data folder %1."
                                                             << int(EISDIR);
        QTest::newRow("ohne Schreibrechte") << "schreibgeschuetzt" << "de"
                                            << "Im Datenordner %1 kann das Programm seine Sperrdatei tarnisel.lock "
                                               "nicht anlegen."
                                            << int(EACCES);
    }
    void unbrauchbarerDatenordner()
    {
        QFETCH(QString, fall);
        QFETCH(QString, code);
        QFETCH(QString, satz);
        QFETCH(int, fehlerNr);
        if (fall == QLatin1String("datei")) {
            schreibeDatei(m_appData->path() + QStringLiteral("/dasTarnisel"), "kein Ordner");
        } else {
            schreibeDatei(datenPfad() + QStringLiteral("lang.ini"), "[Allgemein]\r\nSpracheKurz=" + code.toUtf8() + "\r\n");
            if (fall == QLatin1String("sperrordner")) QVERIFY(QDir().mkpath(datenPfad() + QStringLiteral("tarnisel.lock")));
        }
        std::optional<TSchreibgeschuetzterOrdner> geschuetzt;
        if (fall == QLatin1String("schreibgeschuetzt")) {
            geschuetzt.emplace(datenPfad());
            if (!geschuetzt->warumNichtGeschuetzt().isEmpty()) QSKIP(qPrintable(geschuetzt->warumNichtGeschuetzt()));
        }

        std::unique_ptr<TInstanzSperre> sperre;
        QVERIFY(!bereiteStartVor(sperre));
        QVERIFY(!sperre);
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(m_dialoge->meldungen.first().art, TMeldungsArt::Fehler);
        const QString text = m_dialoge->meldungen.first().text;
        QVERIFY2(text.startsWith(satz.arg(QDir::toNativeSeparators(datenPfad()))), qPrintable(text));
        QVERIFY2(text.endsWith(QLatin1Char('\n') + QString::fromLocal8Bit(std::strerror(fehlerNr))), qPrintable(text));
        QVERIFY(sIniDatei.isEmpty());
        QVERIFY(sProgPfad.isEmpty());
    }

    // A normal end removes the lock file; a copy that was refused leaves it.
    void sperrDateiGehtAmEnde()
    {
        QDir().mkpath(datenPfad());
        const QString datei = datenPfad() + QStringLiteral("tarnisel.lock");
        {
            const TInstanzSperre erste(datei);
            QVERIFY(erste.istGesperrt());
            {
                const TInstanzSperre zweite(datei);
                QVERIFY(!zweite.istGesperrt());
                QVERIFY(zweite.istBelegt());
                QVERIFY(zweite.fehlerGrund().isEmpty());
            }
            QVERIFY(QFileInfo::exists(datei));
        }
        QVERIFY(!QFileInfo::exists(datei));
        const TInstanzSperre wieder(datei);
        QVERIFY(wieder.istGesperrt());
    }

    // login 0: the main account without the dialog, into the main window,
    // which appears before the login and its database.
    void ohneDialogInsHauptfenster()
    {
        richteArbeitsplatzEin(QStringLiteral("0"));
        TErsteZeichnung zeichnung;
        qApp->installEventFilter(&zeichnung);
        QVERIFY(laeuftBisZumHauptfenster());
        qApp->removeEventFilter(&zeichnung);
        QVERIFY(zeichnung.gezeichnet);
        QVERIFY(!zeichnung.mitDatenbank);
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QCOMPARE(sBenutzer, QStringLiteral("quosk"));
        QCOMPARE(nRechte, nAlleRechte);
        QCOMPARE(cSystemDezimaltrenner, QLatin1Char(','));
        QCOMPARE(nZeilenHoehe, skaliere(17));
        // The journal was started with this computer's id base.
        QVERIFY(liesDatei(datenPfad() + QStringLiteral("tarnisel_demo.sql")).contains("_20000000;Nr=1\r\n"));
        // The holidays of the working date's year, for the planner and the picker.
        QCOMPARE(datumAusTagesnummer(aFeiertagDatum[0]), QDate(2026, 1, 1));
        QCOMPARE(datumAusTagesnummer(aFeiertagDatum[10]), QDate(2026, 4, 3));
        QVERIFY(!DBase);
    }

    // The quiet login's database lock is begun while the window is built,
    // for a ".db3" file that exists only; the login takes it up, and the
    // program's end gives it up.
    void sperreDerDatenbankVorab_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("vorhanden") << QStringLiteral("firma.DB3") << true << true;
        QTest::newRow("fehlt") << QStringLiteral("firma.db3") << false << false;
        QTest::newRow("keine db3") << QStringLiteral("firma.mdb") << true << false;
    }
    void sperreDerDatenbankVorab()
    {
        QFETCH(QString, name);
        QFETCH(bool, vorhanden);
        QFETCH(bool, gesperrt);
        Pfad = m_appData->path() + QLatin1Char('/');
        db_name = name;
        if (vorhanden) schreibeDatei(Pfad + name, "");
        const QString sperre = sperrDatei(Pfad + name);
        beginneSperreDerDatenbank();
        if (!gesperrt) {
            QTest::qWait(100);
            QVERIFY(!QFileInfo::exists(sperre));
            return;
        }
        QTRY_VERIFY(QFileInfo::exists(sperre));
        QLockFile anderer(sperre);
        QVERIFY(!anderer.tryLock(0));
        QVERIFY(sperreDatenbank(Pfad + name));
        QVERIFY(!anderer.tryLock(0));
        schliesseDatenbanken();
        QVERIFY(anderer.tryLock(0));
    }

    // login 0 while the main account has a password: the dialog, without a
    // message before it, and alone: the main window shown early goes.
    void ohneDialogMitKennwortZeigtDenDialog()
    {
        richteArbeitsplatzEin(QStringLiteral("0"), QStringLiteral("Hufe2024"));
        bool dialogGesehen = false;
        beimLoginDialog([this, &dialogGesehen](QWidget* dialog) {
            dialogGesehen = true;
            QVERIFY(m_dialoge->meldungen.isEmpty());
            QVERIFY(!hauptfensterSichtbar());
            dialog->findChild<QLineEdit*>(QStringLiteral("editPasswort"))->setText(QStringLiteral("Hufe2024"));
            klickeStart(dialog, "btnOK");
        });
        QVERIFY(laeuftBisZumHauptfenster());
        QVERIFY(dialogGesehen);
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // The quiet start notes the main account's hash as the empty password's,
    // and the next one gets in on that note; a password set meanwhile is not
    // let in by it: the dialog asks.
    void ohneDialogMitGemerktemLeerenKennwort()
    {
        richteArbeitsplatzEin(QStringLiteral("0"));
        const QString demo = datenPfad() + QStringLiteral("tarnisel_demo.db3");
        const auto gemerkt = [&demo] {
            TDBase db(demo);
            return db.oeffneAbfrage(QStringLiteral("SELECT count(*) AS n FROM _lokaleinstellungen l, kennwort k "
                                                   "WHERE l.wert = k.Password AND k.Username=?1"),
                                    {sHauptkonto})
                ->feldAlsInt(u"n");
        };
        QVERIFY(laeuftBisZumHauptfenster());
        QCOMPARE(gemerkt(), 1);
        schliesseDatenbanken();
        QVERIFY(laeuftBisZumHauptfenster());
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QCOMPARE(sBenutzer, sHauptkonto);
        schliesseDatenbanken();
        {
            TDBase db(demo);
            db.fuehreSqlAus(QStringLiteral("UPDATE kennwort SET Password='%1'").arg(kennwortHash(QStringLiteral("Hufe2024"))));
        }
        QCOMPARE(gemerkt(), 0);
        bool dialogGesehen = false;
        beimLoginDialog([&dialogGesehen](QWidget* dialog) {
            dialogGesehen = true;
            klickeStart(dialog, "btnAbbruch");
        });
        QVERIFY(!laeuftBisZumHauptfenster());
        QVERIFY(dialogGesehen);
    }

    // The same, cancelled: the program ends, and the main window shown
    // early has gone.
    void ohneDialogMitKennwortAbbrechen()
    {
        richteArbeitsplatzEin(QStringLiteral("0"), QStringLiteral("Hufe2024"));
        beimLoginDialog([](QWidget* dialog) { klickeStart(dialog, "btnAbbruch"); });
        QVERIFY(!laeuftBisZumHauptfenster());
        QVERIFY(bStartAbbruch);
        QVERIFY(!DBase);
        QVERIFY(!hauptfensterSichtbar());
    }

    // login 1: the dialog asks, filled with the user and today; OK logs in.
    void mitDialog()
    {
        richteArbeitsplatzEin(QStringLiteral("1"));
        beimLoginDialog([](QWidget* dialog) {
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("editBenutzer"))->text(), QStringLiteral("quosk"));
            QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("editDatum"))->text(), QStringLiteral("31.12.2026"));
            QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("editPasswort"))->text().isEmpty());
            klickeStart(dialog, "btnOK");
        });
        QVERIFY(laeuftBisZumHauptfenster());
        QCOMPARE(sBenutzer, QStringLiteral("quosk"));
    }

    // The lock belongs to the running process: another one holding it keeps
    // a start out, and once that process is killed the next start may begin,
    // with nothing stale left behind.
    void sperreEndetMitIhremProzess()
    {
        QDir().mkpath(datenPfad());
        const QString datei = datenPfad() + QStringLiteral("tarnisel.lock");
        QProcess halter;
        // A group of its own, so that the shell and its sleep go with it.
        halter.setChildProcessModifier([] { ::setpgid(0, 0); });
        // flock alone holds the lock (--close: its command does not inherit
        // it), so the lock is free once the process waited for has ended.
        halter.start(QStringLiteral("flock"), {QStringLiteral("--exclusive"), QStringLiteral("--close"), datei,
                                              QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("echo gesperrt; sleep 60")});
        if (!halter.waitForStarted()) QSKIP("flock (util-linux) is not installed");
        QVERIFY(halter.waitForReadyRead(10000));
        QVERIFY(!TInstanzSperre(datei).istGesperrt());
        ::kill(-pid_t(halter.processId()), SIGKILL);
        // Once flock is reaped, nothing holds the lock any more.
        QVERIFY(halter.waitForFinished(10000));
        QVERIFY(TInstanzSperre(datei).istGesperrt());
    }

    // A database whose table behind the current-day view and the cash book
    // is gone (dropped through the service tools' SQL): each engine error
    // ends in the error box and the program goes on; the start, which opens
    // the current-day view, reaches the main window every time, where the
    // service tools can mend the database.
    void fehlendeTabelleBeendetDasProgrammNicht()
    {
        richteArbeitsplatzEin(QStringLiteral("0"));
        {
            TDBase db(datenPfad() + QStringLiteral("tarnisel_demo.db3"));
            db.fuehreSqlAus(QStringLiteral("DROP TABLE aufgaben"));
            db.fuehreSqlAus(QStringLiteral("DROP TABLE kasse"));
        }
        for (int start = 1; start <= 2; ++start) {
            m_dialoge->meldungen.clear();
            bool hauptfenster = false;
            bool aktuellOffen = false;
            QStringList beimStart;
            bool kasseGemeldet = false;
            bool leererRahmen = true;
            const int ergebnis = fuehreProgrammAus([&](QWidget& fenster) {
                auto& haupt = static_cast<TMainForm&>(fenster);
                const auto nachDemStart = [&] {
                    hauptfenster = haupt.isVisible();
                    aktuellOffen = offenesArbeitsfenster(kFensterAktuell) != nullptr;
                    beimStart = m_dialoge->texte();
                    const qsizetype rahmen = haupt.mdiArea()->subWindowList().size();
                    // Finanzen → Kasse as a click runs it: inside an event.
                    QAction* kasse = haupt.menuBar()->findChild<QAction*>(QStringLiteral("mnuKasse"));
                    QVERIFY(kasse);
                    QMetaObject::invokeMethod(kasse, &QAction::trigger, Qt::QueuedConnection);
                    QMetaObject::invokeMethod(
                        &haupt,
                        [&, rahmen] {
                            kasseGemeldet = m_dialoge->meldungen.size() == beimStart.size() + 1 &&
                                            m_dialoge->meldungen.last().text.contains(QLatin1String("kasse"));
                            // The window that could not be built left no empty frame.
                            leererRahmen = haupt.mdiArea()->subWindowList().size() != rahmen;
                            QApplication::quit();
                        },
                        Qt::QueuedConnection);
                };
                if (haupt.ersteAnzeigeErledigt())
                    nachDemStart();
                else
                    QObject::connect(&haupt, &TMainForm::ersteAnzeigeFertig, &haupt, nachDemStart, Qt::SingleShotConnection);
            });
            QCOMPARE(ergebnis, 0);
            QVERIFY2(hauptfenster, qPrintable(QString::number(start)));
            QVERIFY(aktuellOffen);
            QCOMPARE(beimStart.size(), 1);
            QVERIFY2(beimStart.first().contains(QLatin1String("no such table: aufgaben")), qPrintable(beimStart.first()));
            QVERIFY2(kasseGemeldet, qPrintable(m_dialoge->texte().join(QLatin1Char('\n'))));
            QCOMPARE(m_dialoge->meldungen.last().art, TMeldungsArt::Fehler);
            QVERIFY(!leererRahmen);
        }
    }

    // Cancelling the dialog ends the program without the main window.
    void abbrechenOhneHauptfenster()
    {
        richteArbeitsplatzEin(QStringLiteral("1"));
        beimLoginDialog([](QWidget* dialog) { klickeStart(dialog, "btnAbbruch"); });
        QVERIFY(!laeuftBisZumHauptfenster());
        QVERIFY(bStartAbbruch);
        QVERIFY(!DBase);
        // The lock went with the run: the next start may begin.
        const TInstanzSperre naechste(datenPfad() + QStringLiteral("tarnisel.lock"));
        QVERIFY(naechste.istGesperrt());
    }
};

TARNISEL_TEST_MAIN(TestStart)
#include "tst_start.moc"
