// The open items as the window and the dunning list show them: level, due
// state, fee of the highest printed letter, total and open amount per row;
// an invoice never printed is listed without level; the sums add invoices
// of both currencies in the main currency; the query leaves out what is
// paid, cancelled, a counter-record or in the recycle bin, and binds what
// the user typed.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "offenePostenU.h"
#include "uGlobal.h"

#include <QScopeGuard>
#include <utility>

namespace {

// The working date as a day number. lade passes it to the load, and init sets it as
// tdArbeitsdatum, so the due state, the days and the letter dates all count from the same day.
const double kHeuteOffeneposten = 45366;  // 15 March 2024

// Turns days ago into a day number. Any negative count gives 0.0, which the rows read as not
// printed, as for invoice 5 and the letter dates left at -1.
double vorOffeneposten(int tage)
{
    return tage < 0 ? 0.0 : kHeuteOffeneposten - tage;
}

// Column names in the order of the values rechnung returns. schreibe pairs the two lists by
// position, so both must keep the same 23 entries in the same order.
const QStringList kSpalten = QString::fromLatin1(
    "id,papierkorb,abgerechnet,abgerechnetam,gedrucktam,storniert,bezahlt,auftragstyp,rechbetrag,rechbetrag2,"
    "davonbezahlt,mwst,waehrung,termin,besitzerindex,rechnungsnr,mahnstufe1druck,mahnstufe2druck,mahnstufe3druck,"
    "mahnstufe4druck,skonto,skontoBetrag,skontoProzent").split(QLatin1Char(','));

// An open invoice of 119,00 printed that many days ago, letters printed
// that many days ago (-1: not printed).
QVariantList rechnung(qint64 id, int gedruckt, QList<int> briefe = {-1, -1, -1, -1}, double bezahlt = 0,
                      int waehrung = 1)
{
    // The invoice was billed 30 days ago at 100 net and 119 gross, with a date 40 days back and no
    // customer. Its number is RE plus the id, and it has a 2 percent discount with no fixed
    // amount, which skontoText changes for all rows.
    return {id, 0, -1, vorOffeneposten(30), vorOffeneposten(gedruckt), 0, 0, 10, 100.0, 119.0, bezahlt, 0.0, waehrung, kHeuteOffeneposten - 40, 0,
            QStringLiteral("RE%1").arg(id), vorOffeneposten(briefe[0]), vorOffeneposten(briefe[1]), vorOffeneposten(briefe[2]), vorOffeneposten(briefe[3]), 0.0,
            0.0, 2.0};
}

}  // namespace

class TestOffenePosten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    // Builds the query from the filter and reads its rows at kHeuteOffeneposten. An empty filter
    // lists every open invoice.
    std::vector<TOffenerPosten> lade(const TOffenePostenFilter& f = {})
    {
        return ladeOffenePosten(*m_db, offenePostenAbfrage(f), kHeuteOffeneposten);
    }

private Q_SLOTS:
    void init()
    {
        setzeAbrechnungsVorgaben();
        tdArbeitsdatum = tDatumAus(kHeuteOffeneposten);
        m_db = frischeFirmenDb(m_ordner);
        // Fees are switched on, one amount per letter level. The highest printed letter decides,
        // so invoice 3 carries 250 cents and invoice 4 carries 750.
        mahngebuehrein = 1;
        mahngebuehr = {2.5, 5, 7.5, 10};
        const QList<QVariantList> zeilen = {
            rechnung(1, 10),                          // too young
            rechnung(2, 15),                          // level 1, due
            rechnung(3, 30, {16, -1, -1, -1}),        // letter 1 long ago: level 2 due, fee 1
            rechnung(4, 60, {45, 30, 10, -1}),        // letter 3 still running, fee 3
            rechnung(5, -1),                          // billed, never printed
            rechnung(6, 20, {-1, -1, -1, -1}, 50),    // part paid
        };
        for (const QVariantList& z : zeilen) schreibe(*m_db, QStringLiteral("auftrag"), kSpalten, z);
    }
    void cleanup() { m_db.reset(); }

    void zeilen_data()
    {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<bool>("faellig");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<int>("tage");
        QTest::addColumn<qint64>("gebuehr");
        QTest::addColumn<qint64>("gesamt");
        QTest::addColumn<qint64>("offen");
        // Amounts are in cents. gesamt is the gross 11900 plus the fee, and offen is gesamt less
        // what was paid. tage is -1 for an invoice never printed.
        QTest::newRow("10 Tage") << qint64(1) << false << 0 << 10 << qint64(0) << qint64(11900) << qint64(11900);
        QTest::newRow("15 Tage") << qint64(2) << true << 1 << 15 << qint64(0) << qint64(11900) << qint64(11900);
        QTest::newRow("30 Tage, Brief 1") << qint64(3) << true << 2 << 30 << qint64(250) << qint64(12150) << qint64(12150);
        // Letter 3, printed 10 days ago, keeps invoice 4 at level 4 but not due. Its fee is the
        // third level's, so 11900 + 750 = 12650.
        QTest::newRow("60 Tage, Brief 3 läuft") << qint64(4) << false << 4 << 60 << qint64(750) << qint64(12650)
                                                << qint64(12650);
        QTest::newRow("nie gedruckt") << qint64(5) << false << 0 << -1 << qint64(0) << qint64(11900) << qint64(11900);
        // Invoice 6 has 50 paid and no letter, so 11900 - 5000 = 6900 is open. It is still due at
        // level 1 after 20 days.
        QTest::newRow("teilbezahlt") << qint64(6) << true << 1 << 20 << qint64(0) << qint64(11900) << qint64(6900);
    }
    void zeilen()
    {
        QFETCH(qint64, id);
        QFETCH(bool, faellig);
        QFETCH(int, stufe);
        QFETCH(int, tage);
        QFETCH(qint64, gebuehr);
        QFETCH(qint64, gesamt);
        QFETCH(qint64, offen);
        const std::vector<TOffenerPosten> posten = lade();
        // All six rows come back, the never printed invoice 5 among them, so each data row finds
        // its id.
        QCOMPARE(posten.size(), size_t(6));
        const auto p = std::find_if(posten.begin(), posten.end(), [id](const TOffenerPosten& x) { return x.id == id; });
        QVERIFY(p != posten.end());
        QCOMPARE(p->faellig, faellig);
        QCOMPARE(p->stufe, stufe);
        QCOMPARE(p->tage, tage);
        QCOMPARE(p->betrag.gebuehr, gebuehr);
        QCOMPARE(p->betrag.gesamt(), gesamt);
        QCOMPARE(p->betrag.offen(), offen);
    }

    void ohneGebuehren()
    {
        // With fees off, no row carries a fee, so the total equals the plain amount.
        mahngebuehrein = 0;
        for (const TOffenerPosten& p : lade()) {
            QCOMPARE(p.betrag.gebuehr, TCent(0));
            QCOMPARE(p.betrag.gesamt(), p.betrag.betrag);
        }
    }

    void briefDatumLeerBisGedruckt()
    {
        const std::vector<TOffenerPosten> posten = lade();
        const auto p = std::find_if(posten.begin(), posten.end(), [](const TOffenerPosten& x) { return x.id == 3; });
        QCOMPARE(briefDatum(*p, 1), datumZuText(vorOffeneposten(16)));
        // Letter 2 of invoice 3 was never printed, so its date stays empty rather than showing the
        // text of day 0.
        QCOMPARE(briefDatum(*p, 2), QString());
    }

    void summenUeberZweiWaehrungen()
    {
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM auftrag"));
        Hauptwaehrung = 1;
        // With main currency 1 and factor 2, an invoice in currency 0 is halved before it is
        // added.
        Eurofaktor1 = 2;
        schreibe(*m_db, QStringLiteral("auftrag"), kSpalten, rechnung(1, 20, {-1, -1, -1, -1}, 19, 1));
        schreibe(*m_db, QStringLiteral("auftrag"), kSpalten, rechnung(2, 20, {-1, -1, -1, -1}, 0, 0));
        // 119 € + 119 DM as 59,50 €; paid 19 €.
        TOffenePostenSumme s = summiereOffenePosten(lade());
        QCOMPARE(s.betrag, TCent(17850));
        QCOMPARE(s.bezahlt, TCent(1900));
        QCOMPARE(s.offen(), TCent(15950));
        // Main currency 0 turns the factor round: the invoice in currency 1 counts double, giving
        // 238 + 119.
        Hauptwaehrung = 0;
        s = summiereOffenePosten(lade());
        QCOMPARE(s.betrag, TCent(23800 + 11900));
    }

    void abfrage_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<qint64>>("ids");
        // Each change drops exactly one of the six invoices, and the rest stay in id order.
        QTest::newRow("bezahlt") << "UPDATE auftrag SET bezahlt = -1 WHERE id = 2" << QList<qint64>{1, 3, 4, 5, 6};
        QTest::newRow("storniert") << "UPDATE auftrag SET storniert = 1 WHERE id = 3" << QList<qint64>{1, 2, 4, 5, 6};
        QTest::newRow("Papierkorb") << "UPDATE auftrag SET papierkorb = 1 WHERE id = 4" << QList<qint64>{1, 2, 3, 5, 6};
        QTest::newRow("Gegenbuchung") << "UPDATE auftrag SET auftragstyp = -99 WHERE id = 5" << QList<qint64>{1, 2, 3, 4, 6};
        QTest::newRow("nicht abgerechnet") << "UPDATE auftrag SET abgerechnet = 0 WHERE id = 6" << QList<qint64>{1, 2, 3, 4, 5};
    }
    void abfrage()
    {
        QFETCH(QString, sql);
        QFETCH(QList<qint64>, ids);
        m_db->fuehreSqlAus(sql);
        QList<qint64> gefunden;
        TOffenePostenFilter f;
        // The sort clause fixes the order, so the found ids can be compared as one list.
        f.sortKlausel = QStringLiteral(" ORDER BY id");
        for (const TOffenerPosten& p : lade(f)) gefunden << p.id;
        QCOMPARE(gefunden, ids);
    }

    void filter_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("kunde");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("Rechnungsnummer") << "rechnungsnr" << "RE3" << qint64(0) << 0 << QList<qint64>{3};
        // Quotes and comment marks typed into the search stay part of the value. They match no
        // invoice number, so no row comes back.
        QTest::newRow("Eingabe bleibt Wert") << "rechnungsnr" << "') OR 1=1 --" << qint64(0) << 0 << QList<qint64>{};
        // A date text in a date column matches the invoice printed on that day, here invoice 2.
        QTest::newRow("Datum") << "gedrucktam" << datumZuText(vorOffeneposten(15)) << qint64(0) << 0 << QList<qint64>{2};
        // In a date column a text that is no date is an invoice number.
        QTest::newRow("kein Datum, Rechnungsnummer") << "gedrucktam" << "RE3" << qint64(0) << 0 << QList<qint64>{3};
        // The text is neither a date nor an invoice number, so nothing matches.
        QTest::newRow("kein Datum, keine Nummer") << "bezahltam" << "morgen" << qint64(0) << 0 << QList<qint64>{};
        QTest::newRow("Kunde") << "" << "" << qint64(7) << 0 << QList<qint64>{4};
        // Every row's dates fall within 60 days before the working date. So the working date's
        // year lists all six invoices and the year before lists none.
        QTest::newRow("Jahr 2024") << "" << "" << qint64(0) << 2024 << QList<qint64>{1, 2, 3, 4, 5, 6};
        QTest::newRow("Jahr 2023") << "" << "" << qint64(0) << 2023 << QList<qint64>{};
    }
    void filter()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, text);
        QFETCH(qint64, kunde);
        QFETCH(int, jahr);
        QFETCH(QList<qint64>, ids);
        // Only invoice 4 gets customer 7, the one the customer filter looks for.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET besitzerindex = 7 WHERE id = 4"));
        TOffenePostenFilter f;
        f.suchSpalte = spalte;
        f.suchText = text;
        f.kundeId = kunde;
        f.jahr = jahr;
        f.sortKlausel = QStringLiteral(" ORDER BY id");
        QList<qint64> gefunden;
        for (const TOffenerPosten& p : lade(f)) gefunden << p.id;
        QCOMPARE(gefunden, ids);
    }

    void skontoText_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<QString>("text");
        QTest::newRow("Prozent") << 0.0 << 2.0 << "2 %";
        // A negative percentage is shown with K before its number.
        QTest::newRow("Aufschlag") << 0.0 << -2.0 << "K2 %";
        // A fixed amount carries the currency of the settings.
        QTest::newRow("fester Betrag gewinnt") << 5.0 << 2.0 << "5 CHF";
        QTest::newRow("nichts") << 0.0 << 0.0 << "-";
    }
    void skontoText()
    {
        QFETCH(double, betrag);
        QFETCH(double, prozent);
        QFETCH(QString, text);
        // std::exchange puts CHF into the global currency text and keeps the old value. The scope
        // guard writes it back when the slot ends, also when a QCOMPARE returns early.
        const QString waehrung = std::exchange(sWaehrungText, QStringLiteral("CHF"));
        const auto zurueck = qScopeGuard([waehrung] { sWaehrungText = waehrung; });
        // The update changes every row, so front() yields the same text whichever row comes first.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET skontoBetrag = %1, skontoProzent = %2").arg(betrag).arg(prozent));
        QCOMPARE(lade().front().skonto, text);
    }
};

TARNISEL_TEST_MAIN(TestOffenePosten)
#include "tst_offeneposten.moc"
