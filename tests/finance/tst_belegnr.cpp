// Receipt numbers of the two cash-book circles: preview and commit, circles
// by prefix and start, this computer's block, and the journal of a draw.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "belegNrU.h"
#include "rechnungsNrU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uNummernBlock.h"

#include <QTemporaryDir>

class TestBelegNr : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    void init()
    {
        nIdBasis = 0;
        m_db = oeffneLeereFirmenKopie(m_ordner.path());
    }
    void cleanup()
    {
        m_db.reset();
        nIdBasis = 0;
    }

    // The first number of a fresh circle is count 1 + start; a preview shows
    // it without using it up.
    void ersteNummer_data()
    {
        QTest::addColumn<QString>("kreis");
        QTest::addColumn<QString>("praefix");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("erste");
        QTest::addColumn<QString>("zweite");
        QTest::newRow("Eingang E/1") << "E" << "E" << 1 << "E2" << "E3";
        QTest::newRow("Ausgang A/1000") << "A" << "A" << 1000 << "A1001" << "A1002";
        QTest::newRow("Start 0") << "E" << "E" << 0 << "E1" << "E2";
        QTest::newRow("ohne Präfix") << "E" << "" << 5 << "6" << "7";
    }
    void ersteNummer()
    {
        QFETCH(QString, kreis);
        QFETCH(QString, praefix);
        QFETCH(int, start);
        QFETCH(QString, erste);
        QFETCH(QString, zweite);
        QCOMPARE(holeBelegNr(*m_db, kreis, praefix, start, false), erste);
        QCOMPARE(holeBelegNr(*m_db, kreis, praefix, start, false), erste);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM belegnr%1").arg(kreis)), qint64(0));
        QCOMPARE(holeBelegNr(*m_db, kreis, praefix, start, true), erste);
        QCOMPARE(holeBelegNr(*m_db, kreis, praefix, start, false), zweite);
        QCOMPARE(holeBelegNr(*m_db, kreis, praefix, start, true), zweite);
    }

    // The demo's number circles are as the program leaves them: the number
    // each would draw next is held by no receipt, cash entry or order.
    void demoZiehtFreieNummern()
    {
        m_db = oeffneDemoKopie(m_ordner.path());
        const auto vergeben = [this](const QString& nummer) {
            const auto t = m_db->oeffneAbfrage(
                QStringLiteral("SELECT (SELECT count(*) FROM belegnrE WHERE belegnr = ?1) "
                               "+ (SELECT count(*) FROM belegnrA WHERE belegnr = ?1) "
                               "+ (SELECT count(*) FROM kasse WHERE buchungsnr = ?1) "
                               "+ (SELECT count(*) FROM auftrag WHERE belegnr = ?1 OR rechnungsnr = ?1) "
                               "+ (SELECT count(*) FROM rechnungsnr WHERE rechnungsnr = ?1) AS n"),
                {nummer});
            return t->feldAlsInt64("n");
        };
        int kreise = 0;
        for (const QString& kreis : {QStringLiteral("E"), QStringLiteral("A")}) {
            for (auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT DISTINCT b_kreis, b_start FROM belegnr%1").arg(kreis));
                 !t->istEnde(); t->naechster()) {
                const QString naechste = holeBelegNr(*m_db, kreis, t->feldAlsText("b_kreis"), t->feldAlsInt64("b_start"), false);
                QVERIFY2(vergeben(naechste) == 0, qPrintable(naechste));
                ++kreise;
            }
        }
        for (auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT DISTINCT r_kreis, r_start FROM rechnungsnr"));
             !t->istEnde(); t->naechster()) {
            const QString naechste = entwerfeRechnungsNr(*m_db, t->feldAlsText("r_kreis"), t->feldAlsInt64("r_start")).nummer;
            QVERIFY2(vergeben(naechste) == 0, qPrintable(naechste));
            ++kreise;
        }
        QCOMPARE(kreise, 3);
    }

    void zeileDerNummer()
    {
        holeBelegNr(*m_db, QStringLiteral("A"), QStringLiteral("A"), 1000, true);
        const auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM belegnrA"));
        QCOMPARE(t->anzahlSaetze(), 1);
        QCOMPARE(t->feldAlsText("belegnr"), QStringLiteral("A1001"));
        QCOMPARE(t->feldAlsInt("nr"), 1001);
        QCOMPARE(t->feldAlsText("b_kreis"), QStringLiteral("A"));
        QCOMPARE(t->feldAlsInt("b_start"), 1000);
        QCOMPARE(t->feldAlsInt("b_nr"), 1);
        QVERIFY(t->feldAlsInt("id") > 0);
        // The income circle is a table of its own.
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("A"), 1000, false), QStringLiteral("A1001"));
    }

    // A new prefix or start begins a new circle; going back continues the old.
    void kreiseNachPraefixUndStart()
    {
        const QString e = QStringLiteral("E");
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("E"), 1, true), QStringLiteral("E2"));
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("E"), 1, true), QStringLiteral("E3"));
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("KE"), 1, true), QStringLiteral("KE2"));
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("E"), 500, true), QStringLiteral("E501"));
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("E"), 1, true), QStringLiteral("E4"));
        // A prefix holding a quote is a value like any other.
        QCOMPARE(holeBelegNr(*m_db, e, QStringLiteral("E'1"), 1, true), QStringLiteral("E'12"));
    }

    // The second computer draws from its own block; its numbers never meet
    // the first computer's.
    void zweiterRechner()
    {
        nIdBasis = nIdBereich;
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true), QStringLiteral("E100002"));
        const auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT b_start, b_nr FROM belegnrE"));
        QCOMPARE(t->feldAlsInt("b_start"), 100001);
        QCOMPARE(t->feldAlsInt("b_nr"), 1);
        nIdBasis = 0;
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true), QStringLiteral("E2"));
    }

    void blockAufgebraucht()
    {
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO settings2 (var, wert) VALUES ('NrBlockBeleg', '2')"));
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true), QStringLiteral("E2"));
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true), QStringLiteral("E3"));
        QVERIFY_THROWS_EXCEPTION(EFehler, holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, false));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM belegnrE")), qint64(2));
    }

    void unbekannterKreis()
    {
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 holeBelegNr(*m_db, QStringLiteral("X"), QStringLiteral("E"), 1, false));
    }

    // A committed draw reaches the journal (with the row's id); a preview
    // writes nothing.
    void journal()
    {
        m_db->setzeJournal(true);
        holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, false);
        QCOMPARE(journalZeilen(m_db->journalDatei()).size(), 1);  // the header
        holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true);
        const QStringList zeilen = journalZeilen(m_db->journalDatei());
        QVERIFY(zeilen.size() >= 2);
        QVERIFY(zeilen.join(u'\n').contains(QLatin1String("'E2'")));
    }

    // Inside a caller's transaction the number goes with the caller's rows.
    void mitDerTransaktionDesAufrufers()
    {
        {
            TTransaktion t(*m_db);
            QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, true), QStringLiteral("E2"));
            t.verwerfe();
        }
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM belegnrE")), qint64(0));
        QCOMPARE(holeBelegNr(*m_db, QStringLiteral("E"), QStringLiteral("E"), 1, false), QStringLiteral("E2"));
    }
};

TARNISEL_TEST_MAIN(TestBelegNr)
#include "tst_belegnr.moc"
