// "Daten per EMail an ...": the message the mail program gets, and the open
// database that stays open through it.
#include "../controls/ControlsTestHilfe.h"
#include "TestMain.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMailBefehle.h"
#include "uMandant.h"
#include "uNotizen.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "ufrmNotizen.h"

#include <QFile>
#include <QTreeWidget>

// Every test shares the folder in m_ordner. It holds the main ini, the demo copy, the reports
// folder, the fake mail program and the file the mail program writes its arguments to.
class TestMailBefehle : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // A mail program that writes its arguments, one a line, beside itself
    // and ends with the exit code.
    void fakeMailprogramm(int ergebnis)
    {
        // The script lies in the test folder, so its argument file and the copy under mail/ end up
        // beside the data the test reads back.
        const QString skript = m_ordner.filePath(QStringLiteral("mailer.sh"));
        QFile f(skript);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QString::arg fills the lowest %-number first, so %1 becomes the argument file and %2 the
        // exit code. The shell's '%s' has no digit and is left alone. The loop's whole output is
        // redirected once, so each run rewrites the file with only its own arguments.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1\"\nexit %2\n")
                    .arg(argumenteDatei())
                    .arg(ergebnis)
                    .toUtf8());
        f.close();
        // Without the owner's execute bit the script could not be started as a program, and every
        // test that expects arguments would find none.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The script's path is stored under Allgemein/MailProgramm in the main ini; the send
        // command is expected to start the program named there.
        TIniDatei(sIniDatei).schreibeText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"), skript);
    }
    QString argumenteDatei() const { return m_ordner.filePath(QStringLiteral("argumente.txt")); }
    // Returns an empty list when the argument file does not exist, which the tests read as the
    // mail program never having run. SkipEmptyParts drops the empty piece after the last newline,
    // and would also drop an empty argument.
    QStringList argumente() const
    {
        QFile f(argumenteDatei());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private Q_SLOTS:
    // The main ini is written before the demo copy is opened, and the data and report paths are
    // set after it. sReportPfad is relative: the expected attachment
    // m_ordner/reports/lstRechnung.qr2 shows it is resolved against sDatenPfad.
    void init()
    {
        neueHauptIni(m_ordner);
        oeffneDemoKopie(m_ordner);
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sReportPfad = QStringLiteral("reports");
        QDir(m_ordner.path()).mkpath(QStringLiteral("reports"));
        // A report template with dummy content, so the command finds one report to attach.
        QFile vorlage(m_ordner.filePath(QStringLiteral("reports/lstRechnung.qr2")));
        QVERIFY(vorlage.open(QIODevice::WriteOnly));
        vorlage.write("vorlage");
        vorlage.close();
        // Removes the argument file left over from an earlier test, so argumente() only reflects
        // this test's send.
        QFile::remove(argumenteDatei());
        // A company with a name and an email address lets the send get past its address check;
        // ohneEigeneAdresseNurDerHinweis clears the address again.
        Mandant = TMandant();
        Mandant.vollerName = QStringLiteral("Jonas Brandt");
        Mandant.email = QStringLiteral("brandt@example.org");
        // Every rights bit is set and the user is the main account; nurFuerDasHauptkonto changes
        // only the user.
        nRechte = 0xFFFF;
        sBenutzer = sHauptkonto;
        // Emptying the registry first leaves only what registriereSubsysteme enters, including the
        // mnuEMail command that menueAktion runs.
        leereRegister();
        registriereSubsysteme();
    }
    void cleanup()
    {
        // Deletes the notes window opened in kopieUndAnhaenge before the database goes, then
        // empties the registry for the next init.
        delete frmNotizen;
        DBase.reset();
        leereRegister();
    }

    void ohneEigeneAdresseNurDerHinweis()
    {
        Mandant.email.clear();
        fakeMailprogramm(0);
        auto& dialoge = installiereTestDialoge();
        QVERIFY(!sendeDatenPerMail());
        QCOMPARE(dialoge.texte().size(), 1);
        QVERIFY(dialoge.texte().first().startsWith(QStringLiteral("Geben Sie zuerst Ihre Email Adresse")));
        QVERIFY(argumente().isEmpty());
    }

    void abbrechenSendetNichts()
    {
        fakeMailprogramm(0);
        auto& dialoge = installiereTestDialoge();
        // A nullopt in the input queue answers the address prompt as cancelled.
        dialoge.eingaben.enqueue(std::nullopt);
        QVERIFY(!sendeDatenPerMail());
        QVERIFY(argumente().isEmpty());
        // No copy under mail/ proves that cancelling happens before the database is copied.
        QVERIFY(!QFile::exists(m_ordner.filePath(QStringLiteral("mail/demo.db3"))));
    }

    // The database goes as a sound copy; the open connection, its journal and
    // an open window on it go on working.
    void kopieUndAnhaenge()
    {
        fakeMailprogramm(0);
        // A note added before sending makes the count comparison below cover a change made on the
        // open connection.
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 1, QStringLiteral("vor dem Senden"));
        const auto notizen = notizenVon(*DBase, QStringLiteral("besitzer"), 1, QStringLiteral("/")).size();
        oeffneArbeitsfenster(kFensterNotizen);
        QVERIFY(frmNotizen);
        // The raw pointer is kept only to compare against after the send, to show the same
        // connection object is still in use.
        TDBase* vorher = DBase.get();

        auto& dialoge = installiereTestDialoge();
        dialoge.eingaben.enqueue(QStringLiteral("hilfe@example.org"));
        QVERIFY(menueAktion());

        const QString kopie = m_ordner.filePath(QStringLiteral("mail/demo.db3"));
        // The mail program gets, in this order: the encoding flag, the subject with the company's
        // name, the body, then one --attach each for the database copy, the report template and
        // the main ini, and the recipient as a mailto: argument.
        QCOMPARE(argumente(),
                 (QStringList{"--utf8", "--subject", "Datenbank + Reports (Rechn,Mahn) von Jonas Brandt", "--body",
                              "Hallo ..., hier ist meine Datenbank von \"dasTarnisel\". Bitte vertraulich behandeln! "
                              "Grüße ...",
                              "--attach", kopie, "--attach", m_ordner.filePath(QStringLiteral("reports/lstRechnung.qr2")),
                              "--attach", sIniDatei, "mailto:hilfe@example.org"}));
        QCOMPARE(dialoge.texte(), QStringList{});
        {
            // The copy is opened in its own scope, so its connection is closed again before the
            // original is written to.
            TDBase kopierte(kopie);
            QCOMPARE(kopierte.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM notizen"))->feldAlsInt("n"),
                     DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM notizen"))->feldAlsInt("n"));
        }
        QCOMPARE(DBase.get(), vorher);
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 1, QStringLiteral("nach dem Senden"));
        QCOMPARE(notizenVon(*DBase, QStringLiteral("besitzer"), 1, QStringLiteral("/")).size(), notizen + 1);
        QVERIFY(frmNotizen->findChild<QTreeWidget*>(QStringLiteral("lvNotizen"))->topLevelItemCount() > 0);
    }

    // The whole database leaves with it: only the main account may send it,
    // whatever rights another user holds.
    void nurFuerDasHauptkonto()
    {
        fakeMailprogramm(0);
        // Removes a copy a previous test may have left, so the exists check below can only see a
        // file made by this run.
        QFile::remove(m_ordner.filePath(QStringLiteral("mail/demo.db3")));
        // A user other than the main account, still with every rights bit from init: the refusal
        // comes from the account check, not from the rights mask.
        sBenutzer = QStringLiteral("anna");
        auto& dialoge = installiereTestDialoge();
        dialoge.eingaben.enqueue(QStringLiteral("hilfe@example.org"));
        QVERIFY(!menueAktion());
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral(
                                      "Keine Berechtigung für diesen Bereich. Bitte wenden Sie sich an den Administrator.")});
        QVERIFY(argumente().isEmpty());
        QVERIFY(!QFile::exists(m_ordner.filePath(QStringLiteral("mail/demo.db3"))));
    }

    void fehlerDesMailprogrammsWirdGemeldet()
    {
        // The script exits with 3, and the command turns that into a message containing "meldet
        // einen Fehler".
        fakeMailprogramm(3);
        auto& dialoge = installiereTestDialoge();
        dialoge.eingaben.enqueue(QStringLiteral("hilfe@example.org"));
        QVERIFY(!sendeDatenPerMail());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen.first().text.contains(QStringLiteral("meldet einen Fehler")));
    }

private:
    // The command as the menu runs it, through the registry's rights check.
    bool menueAktion()
    {
        // The && only runs the command when the registry reports it as available, as the menu
        // does; a refused check returns false without starting the mail program.
        return istBefehlVerfuegbar(QStringLiteral("mnuEMail")) && fuehreBefehlAus(QStringLiteral("mnuEMail"));
    }
};

TARNISEL_TEST_MAIN(TestMailBefehle)
#include "tst_mailbefehle.moc"
