// The login with a database of an earlier version: it runs the program's
// own upgrade steps after the question, a failed step can be tried again at
// the next login, and a file that is no company database stays untouched.
#include "../data/AltDbHilfe.h"
#include "AnmeldeTestHilfe.h"
#include "TestDateien.h"
#include "TestDb.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uDB_Update.h"
#include "uDB_UpdateSchritte.h"
#include "uGlobal.h"
#include "uUpgradeDienste.h"
#include "ufrmLogin.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cmath>

class TestAnmeldenUpgrade : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    TTestDialoge* m_dialoge = nullptr;

    bool melde()
    {
        TAnmeldeUmgebung::bereiteVor();
        return bool(anmelden(QStringLiteral("06.05.2024"), QStringLiteral("quosk"), QString(), {}));
    }

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup() { m_u.reset(); }

    // From the login dialog: after the question the database of the first
    // version is upgraded to 8.8 by the program's steps, with the order
    // totals and names of the orders and addresses services, and opens.
    void alteDatenbankOeffnetSichAusDemAnmeldedialog()
    {
        altDb(m_u->daten.filePath(QStringLiteral("alt.db3"))).reset();
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("alt.db3"));
        TAnmeldeUmgebung::bereiteVor();
        TfrmLogin dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The program's steps; once the renumbering is through, the dialog
        // shows its progress in place of the inputs.
        QString fortschrittText;
        bool nurFortschritt = false;
        std::vector<TUpgradeSchritt> schritte = upgradeSchritte(upgradeDienste());
        for (TUpgradeSchritt& schritt : schritte) {
            if (std::abs(schritt.nummer - 6.2) > 0.001) continue;
            schritt.ausfuehren = [&, echt = schritt.ausfuehren](TDBase& db, const TFortschrittProc& fortschritt) {
                echt(db, fortschritt);
                fortschrittText = dialog.findChild<QLabel*>(QStringLiteral("lblFortschritt"))->text();
                nurFortschritt = dialog.findChild<QProgressBar*>(QStringLiteral("pbar"))->isVisible()
                    && !dialog.findChild<QWidget*>(QStringLiteral("pnlBottom"))->isVisible();
                speichereBild(&dialog, QStringLiteral("anmeldung_upgrade.png"));
            };
        }
        upgradeSchritteDerAnmeldung() = schritte;
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(fortschrittText, QStringLiteral("66 / 66"));
        QVERIFY(nurFortschritt);
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Datenbank-Version = 1; mind. Version 8.8 erforderlich!\n\n"
                                                               "Anpassung jetzt vornehmen?")});
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QVERIFY(m_dialoge->meldungen[0].text.contains(QStringLiteral("Nächste RechnungsNr. = RE10013")));
        QVERIFY(DBase && DBase->journalAn());
        QCOMPARE(fDbVersion, 8.8);
        QCOMPARE(leseDbVersion(*DBase), double(8.8f));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM _dbversion WHERE user='quosk'")), 42);
        // The copies in savebase hold the database as it was before.
        const QDir savebase(m_u->daten.filePath(QStringLiteral("savebase")));
        QVERIFY(!savebase.entryList(QDir::Files).isEmpty());
        for (const QString& kopie : savebase.entryList(QDir::Files))
            QCOMPARE(leseDbVersion(*std::make_unique<TDBase>(savebase.filePath(kopie))), 1.0);
        QCOMPARE(MwSt, 19.0);
        const QStringList auftraege = {
            "AUF30:104.0/123.76/Albers, Anna (K1)", "AUF31:0.0/0.0/Nagel AG", "AUF32:0.0/0.0/", "AUF33:120.0/120.0/Brandt"};
        QStringList gelesen;
        for (auto t = DBase->oeffneAbfrage(QStringLiteral(
                 "SELECT auftragsnr||':'||rechbetrag||'/'||rechbetrag2||'/'||adresse AS z FROM auftrag ORDER BY id"));
             !t->istEnde(); t->naechster())
            gelesen << t->feldAlsText(u"z");
        QCOMPARE(gelesen, auftraege);
    }

    // A step that fails says so and leaves the file at the version before
    // it; the next login asks again and completes.
    void fehlschlagUndNeuerVersuch()
    {
        const QString datei = m_u->daten.filePath(QStringLiteral("alt.db3"));
        altDb(datei)->fuehreSqlAus(QStringLiteral("DROP TABLE belegnrA"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("alt.db3"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        try {
            melde();
            QFAIL("the step without its table must fail");
        } catch (const EFehler& fehler) {
            QVERIFY2(fehler.meldung().startsWith(QStringLiteral("Die Anpassung der Datenbank auf Version 5.4 ist fehlgeschlagen")),
                     qPrintable(fehler.meldung()));
        }
        QVERIFY(!DBase);
        {
            TDBase db(datei);
            QCOMPARE(leseDbVersion(db), double(5.3f));
            QCOMPARE(db.oeffneAbfrage(QStringLiteral("PRAGMA integrity_check"))->feldNachIndex(0), QStringLiteral("ok"));
            db.fuehreSqlAus(QStringLiteral("CREATE TABLE belegnrA ([id] INTEGER, [belegnr] TEXT, [nr] INTEGER)"));
        }
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        QVERIFY(melde());
        QCOMPARE(m_dialoge->fragen.size(), 2);
        QVERIFY(m_dialoge->fragen[1].startsWith(QStringLiteral("Datenbank-Version = 5.3;")));
        QCOMPARE(leseDbVersion(*DBase), double(8.8f));
    }

    // A database of the first version that already has its users (clear-text
    // passwords, no rights yet): the user logs in before the upgrade, no
    // account with an empty password is added, and every user gets every
    // right once, when the rights arrive.
    void eigeneBenutzerBleiben()
    {
        const QString datei = m_u->daten.filePath(QStringLiteral("alt.db3"));
        altDb(datei)->fuehreSkriptAus(QStringLiteral(
            "CREATE TABLE \"kennwort\" ([nID] INTEGER, [Username] TEXT, [Group] TEXT, [Password] TEXT);"
            "INSERT INTO kennwort VALUES (3, 'meister', 'admin', 'Hufeisen8'), (4, 'gehilfe', '', 'Nagelkopf9');"));
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("alt.db3"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        TAnmeldeUmgebung::bereiteVor();
        QVERIFY(anmelden(QStringLiteral("06.05.2024"), QStringLiteral("meister"), QStringLiteral("Hufeisen8"), {}));
        QCOMPARE(leseDbVersion(*DBase), double(8.8f));
        QStringList benutzer;
        for (auto t = DBase->oeffneAbfrage(QStringLiteral(
                 "SELECT Username||':'||rechte||':'||(Password LIKE '$argon2id$%') AS z FROM kennwort ORDER BY nID"));
             !t->istEnde(); t->naechster())
            benutzer << t->feldAlsText(u"z");
        QCOMPARE(benutzer, (QStringList{"meister:31:1", "gehilfe:31:0"}));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM _dbversion WHERE user='meister'")), 42);
        schliesseDatenbanken();
        // The built-in name has no row here, so it does not get in.
        QVERIFY(!anmelden(QStringLiteral("06.05.2024"), QStringLiteral("quosk"), QString(), {}, false));
    }

    // The order's address of step 6.7 is read from the database the step
    // works on, not from the company connection (none is open here).
    void auftragsAdresseAusDerGegebenenDatenbank()
    {
        auto db = altDb(m_u->daten.filePath(QStringLiteral("alt.db3")));
        QVERIFY(!DBase);
        const TUpgradeDienste dienste = upgradeDienste();
        QCOMPARE(dienste.auftragsAdresse(*db, 10, 20), QStringLiteral("Albers, Anna (K1)"));
        QCOMPARE(dienste.auftragsAdresse(*db, 11, 20), QStringLiteral("Nagel AG"));
    }

    // A file that is no company database is refused before anything is
    // written to it (not even the main account's row).
    void fremdeDateiBleibtUnberuehrt()
    {
        const QString datei = m_u->daten.filePath(QStringLiteral("fremd.db3"));
        neueDb(datei, QStringLiteral("CREATE TABLE plz ([plz] TEXT, [Ort] TEXT);")).reset();
        const QByteArray vorher = liesDatei(datei);
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("fremd.db3"));
        QVERIFY(!melde());
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Falsches Datenbankformat (fremd.db3)")});
        QVERIFY(!DBase);
        QCOMPARE(liesDatei(datei), vorher);
        QVERIFY(!QDir(m_u->daten.filePath(QStringLiteral("savebase"))).exists());
    }
};

TARNISEL_TEST_MAIN(TestAnmeldenUpgrade)
#include "tst_anmeldenupgrade.moc"
