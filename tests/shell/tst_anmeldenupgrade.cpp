// The login with a database of an earlier version: it runs the program's
// own upgrade steps after the question, and leaves a file that is no company
// database untouched.
#include "../data/AltDbHilfe.h"
#include "AnmeldeTestHilfe.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uDB_Update.h"

#include <QDir>

class TestAnmeldenUpgrade : public QObject {
    Q_OBJECT

    std::unique_ptr<TAnmeldeUmgebung> m_u;
    TTestDialoge* m_dialoge = nullptr;

    bool melde()
    {
        TAnmeldeUmgebung::bereiteVor();
        return anmelden(QStringLiteral("06.05.2024"), QStringLiteral("quosk"), QString(), {});
    }

private Q_SLOTS:
    void init()
    {
        m_u = std::make_unique<TAnmeldeUmgebung>();
        m_dialoge = &installiereTestDialoge();
    }
    void cleanup() { m_u.reset(); }

    // The question comes after the password; Yes runs the program's steps.
    void aelteDatenbankLaeuftDieSchritte()
    {
        altDb(m_u->daten.filePath(QStringLiteral("alt.db3"))).reset();
        m_u->ini(QStringLiteral("Allgemein"), QStringLiteral("db_name"), QStringLiteral("alt.db3"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        try {
            melde();
            QFAIL("the steps up to 5.9 cannot reach 8.8");
        } catch (const EFehler& fehler) {
            QVERIFY2(fehler.meldung().contains(QStringLiteral("5.90")), qPrintable(fehler.meldung()));
        }
        QCOMPARE(m_dialoge->fragen, QStringList{QStringLiteral("Datenbank-Version = 1.00; mind. Version 8.80 erforderlich!\n\n"
                                                               "Anpassung jetzt vornehmen?")});
        QVERIFY(!DBase);
        TDBase db(m_u->daten.filePath(QStringLiteral("alt.db3")));
        QCOMPARE(leseDbVersion(db), double(5.9f));
        QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM _dbversion WHERE user='quosk'")), 13);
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
