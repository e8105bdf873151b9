// Lines typed by hand: a free-text line with several lines of text that
// reaches another computer intact, changes of any line with the stock booked
// by the count difference, the totals, the lock, and typed net or gross prices.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragSummenU.h"
#include "manuellerPostenU.h"
#include "uFehler.h"
#include "uJournalMarken.h"

#include <QFile>

class TestManuellerPosten : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    double wert(const QString& sql)
    {
        return m_db->oeffneAbfrage(sql)->feldAlsFloat(m_db->oeffneAbfrage(sql)->spaltenName(0));
    }

private Q_SLOTS:
    void init()
    {
        m_db = frischeFirmenDb(m_ordner);
        schreibeAuftrag(*m_db, TTestAuftrag());
    }
    void cleanup() { m_db.reset(); }

    // A new manual line hangs on the order's first horse link (made when the
    // order has none) and is totalled at once.
    void neuerPosten()
    {
        const QString text = QStringLiteral("Sonderbeschlag \"Eisen\"\r\nmit Stollen\r\n\r\nund Polster's");
        const qint64 id = fuegeManuellenPostenHinzu(*m_db, 1, -1, {text, 2, 50, 19, 30});
        const auto z = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM verbindauftrag WHERE id = ?1"), {id});
        QCOMPARE(z->feldAlsInt("typ"), 99);
        QCOMPARE(z->feldAlsInt("position"), 1000);
        QCOMPARE(z->feldAlsText("bezeichnung"), text);
        QCOMPARE(z->feldAlsFloat("anzahl"), 2.0);
        QCOMPARE(z->feldAlsFloat("preis"), 50.0);
        QCOMPARE(z->feldAlsFloat("mwst"), 19.0);
        QCOMPARE(z->feldAlsInt("dauer"), 30);
        const qint64 link = z->feldAlsInt64("nvbauftragindex");
        QVERIFY(link > 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT nauftragindex FROM vbauftragpferd WHERE nid = %1").arg(link)),
                 qint64(1));
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = 1")), 100.0);
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag2 FROM auftrag WHERE id = 1")), 119.0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT arbeitsdauer FROM auftrag WHERE id = 1")), qint64(60));
        // A second line goes to the same link.
        const qint64 zweite = fuegeManuellenPostenHinzu(*m_db, 1, 0, {QStringLiteral("Anfahrt"), 1, 10, 0, 0});
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT nvbauftragindex FROM verbindauftrag WHERE id = %1").arg(zweite)),
                 link);
    }

    // The text with its line breaks, quotes and apostrophes arrives on the
    // other computer as it was typed.
    void textImJournal()
    {
        const QString text = QStringLiteral("Zeile 1\r\nZeile \"2\"\r\nZeile '3'");
        m_db->setzeJournal(true);
        const qint64 id = fuegeManuellenPostenHinzu(*m_db, 1, -1, {text, 1, 5, 7, 0});
        const QString journal = m_db->journalDatei();
        m_db.reset();
        for (const QString& zeile : journalZeilen(journal))
            QVERIFY(!zeile.contains(QLatin1Char('\n')));

        QTemporaryDir anderer;
        DBase = oeffneLeereFirmenKopie(anderer.path());
        schreibeAuftrag(*DBase, TTestAuftrag());
        TJournalAbgleich ergebnis;
        uebernehmeJournal(*DBase, journal, {.still = true}, &ergebnis);
        QCOMPARE(ergebnis.fehler, 0);
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT bezeichnung FROM verbindauftrag WHERE id = ?1"), {id})
                     ->feldAlsText("bezeichnung"),
                 text);
        DBase.reset();
    }

    // Changing an article line from 3 to 5 books 2 more out of stock; a
    // service line changes no stock; price, rate, text and minutes are
    // written and the totals follow.
    void aendern()
    {
        schreibe(*m_db, QStringLiteral("artikel"), {QStringLiteral("id"), QStringLiteral("lagerbestand")}, {7, 20});
        schreibePosten(*m_db, 1, 1, 3, 10, 19, 2, 7);
        schreibePosten(*m_db, 2, 1, 1, 40, 19, 1, 3);
        aenderePosten(*m_db, 1, {QStringLiteral("Eisen, Größe 2"), 5, 12, 7, 0});
        QCOMPARE(lagerbestand(*m_db, 7), 18.0);
        const TGespeicherterPosten p = ladePosten(*m_db, 1);
        QCOMPARE(p.typ, 2);
        QCOMPARE(p.index, qint64(7));
        QCOMPARE(p.werte.bezeichnung, QStringLiteral("Eisen, Größe 2"));
        QCOMPARE(p.werte.anzahl, 5.0);
        QCOMPARE(p.werte.preis, 12.0);
        QCOMPARE(p.werte.mwst, 7.0);
        aenderePosten(*m_db, 2, {QStringLiteral("Beschlag"), 2, 40, 19, 45});
        QCOMPARE(lagerbestand(*m_db, 7), 18.0);
        // 5 × 12 at 7 % + 2 × 40 at 19 %: 140.00 net, 4.20 + 15.20 VAT.
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = 1")), 140.0);
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag2 FROM auftrag WHERE id = 1")), 159.4);
        QVERIFY(!ladePosten(*m_db, 99).vorhanden);
        QVERIFY_THROWS_EXCEPTION(EFehler, aenderePosten(*m_db, 99, {}));
    }

    // Changing a line writes the order's working time anew from all its
    // lines (count × minutes), whatever the order held before, as the
    // orders list shows it and the service's amount check expects it.
    void aendernRechnetArbeitsdauer()
    {
        schreibePosten(*m_db, 1, 1, 2, 50, 19, 99, 0, 30);
        schreibePosten(*m_db, 2, 1, 1, 40, 19, 1, 3, 45);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET arbeitsdauer = 999 WHERE id = 1"));
        aenderePosten(*m_db, 1, {QStringLiteral("Sonderbeschlag"), 3, 50, 19, 20});
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT arbeitsdauer FROM auftrag WHERE id = 1")), qint64(3 * 20 + 45));
        aenderePosten(*m_db, 2, {QStringLiteral("Beschlag"), 1, 40, 19, 0});
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT arbeitsdauer FROM auftrag WHERE id = 1")), qint64(60));
        QCOMPARE(berechneAuftragsSummen(*m_db, 1).arbeitsdauer, 60);
    }

    // A billed or posted order refuses every change; the service mode may.
    void gesperrt_data()
    {
        QTest::addColumn<QString>("zustand");
        QTest::newRow("abgerechnet") << "abgerechnet = -1";
        QTest::newRow("gebucht") << "nfibu = 1";
    }
    void gesperrt()
    {
        QFETCH(QString, zustand);
        schreibePosten(*m_db, 1, 1, 1, 10, 19);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET ") + zustand + QStringLiteral(" WHERE id = 1"));
        QVERIFY_THROWS_EXCEPTION(EFehler, fuegeManuellenPostenHinzu(*m_db, 1, -1, {QStringLiteral("x"), 1, 1, 0, 0}));
        QVERIFY_THROWS_EXCEPTION(EFehler, aenderePosten(*m_db, 1, {QStringLiteral("x"), 2, 1, 0, 0}));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT count(*) FROM verbindauftrag")), qint64(1));
        QCOMPARE(ladePosten(*m_db, 1).werte.anzahl, 1.0);
        aenderePosten(*m_db, 1, {QStringLiteral("x"), 2, 1, 0, 0}, true);
        QCOMPARE(ladePosten(*m_db, 1).werte.anzahl, 2.0);
    }

    // A price typed net or gross, stored on the accounting basis.
    void preise_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("mwst");
        QTest::addColumn<int>("eingabe");
        QTest::addColumn<double>("gespeichert");
        QTest::newRow("netto, brutto getippt") << 0 << "119" << 19.0 << 1 << 100.0;
        QTest::newRow("netto, netto getippt") << 0 << "119" << 19.0 << 0 << 119.0;
        QTest::newRow("brutto, netto getippt") << 1 << "100" << 19.0 << 0 << 119.0;
        QTest::newRow("brutto, brutto getippt") << 1 << "100" << 19.0 << 1 << 100.0;
        QTest::newRow("ohne Satz") << 0 << "119" << 0.0 << 1 << 119.0;
        QTest::newRow("vier Stellen") << 0 << "10" << 19.0 << 1 << 8.4034;
        QTest::newRow("mit Komma und Zeichen") << 0 << "119,00 €" << 19.0 << 1 << 100.0;
        QTest::newRow("leer") << 0 << "" << 19.0 << 1 << 0.0;
    }
    void preise()
    {
        QFETCH(int, abrechnung);
        QFETCH(QString, text);
        QFETCH(double, mwst);
        QFETCH(int, eingabe);
        QFETCH(double, gespeichert);
        nabrechnungstyp = quint8(abrechnung);
        QCOMPARE(gespeicherterPreis(text, mwst, eingabe), gespeichert);
    }
};

TARNISEL_TEST_MAIN(TestManuellerPosten)
#include "tst_manuellerposten.moc"
