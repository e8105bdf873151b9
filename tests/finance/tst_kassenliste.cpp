// The cash book's rows: VAT of a row and per rate, the payment-kind
// conditions, and the list builder's views with their opening balance,
// opening-stock entry, cancelled entries, paid orders and sums.
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSprache.h"
#include "kassenListeU.h"

namespace {

// Shorthand for inCent, so that expected amounts read as euros, e.g. c(22.61) for 22,61.
TCent c(double betrag)
{
    return inCent(betrag);
}

// Collects, in list order, the ids of the rows of one kind that istDatensatz accepts. In the year
// view the opening row carries entry id 2 yet is not returned here, so the tests compare only the
// listed entries or orders.
QList<qint64> ids(const TKassenListe& l, quint8 art)
{
    QList<qint64> r;
    for (const aList& z : l.zeilen)
        if (z.art == art && z.istDatensatz()) r << z.id;
    return r;
}

}  // namespace

// Each test function gets a fresh company database from init. Globals such as nabrechnungstyp,
// Hauptwaehrung and sProgPfad are set by the tests that need them.
class TestKassenListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // DBase is replaced in init before every test, so the reference is valid only within one test
    // function.
    TDBase& db() { return *DBase; }

    // Builds a query for one view and one date, runs fuelleKassenListe and returns the list. The
    // payment-kind choice defaults to every kind.
    TKassenListe liste(TKassenModus modus, double datum, int zahlart = kZahlartAlle)
    {
        TKassenAbfrage a;
        a.modus = modus;
        a.datum = datum;
        a.zahlart = zahlart;
        return fuelleKassenListe(db(), a);
    }

private Q_SLOTS:
    // Runs once before all test functions and applies the format settings derived from the current
    // locale.
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    // Runs before every test function. It releases the previous database first, then creates a new
    // one in the temporary folder. It also empties the payment-kind setting, so no setting leaks
    // from one test into the next.
    void init()
    {
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        ZahlungsartKasse.clear();
    }

    // Worked cases. Gross 119 at 19 % holds 119 × 19 / 119 = 19. Net 119 at 19 % adds 119 × 0,19 =
    // 22,61. An expense of gross 107 at 7 % holds 7. Net 0,50 at 19 % gives 0,095, which rounds up
    // to 0,10. A rate of 0 gives no VAT.
    void mwstEinerZeile_data()
    {
        QTest::addColumn<bool>("eingang");
        QTest::addColumn<double>("betrag");
        QTest::addColumn<double>("satz");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<double>("mwst");
        QTest::newRow("brutto 119 zu 19") << true << 119.0 << 19.0 << true << 19.0;
        QTest::newRow("netto 119 zu 19") << true << 119.0 << 19.0 << false << 22.61;
        QTest::newRow("Ausgabe brutto 107 zu 7") << false << 107.0 << 7.0 << true << 7.0;
        QTest::newRow("halber Cent netto aufwärts") << true << 0.5 << 19.0 << false << 0.1;
        QTest::newRow("ohne Satz") << true << 50.0 << 0.0 << true << 0.0;
    }
    // Puts the amount on one side of a row and sets only that side's flag. Both VAT routines must
    // agree. addiereKassenMwSt must also record one rate on that side and leave the other side's
    // sums empty.
    void mwstEinerZeile()
    {
        QFETCH(bool, eingang);
        QFETCH(double, betrag);
        QFETCH(double, satz);
        QFETCH(bool, brutto);
        QFETCH(double, mwst);
        aList z;
        z.satz = satz;
        (eingang ? z.hatEingang : z.hatAusgang) = true;
        (eingang ? z.eingang : z.ausgang) = c(betrag);
        // The per-row routine and the adding routine return the same cents for the same row.
        QCOMPARE(berechneKassenMwSt(brutto, z), c(mwst));
        TMwStSummen ein, aus;
        QCOMPARE(addiereKassenMwSt(brutto, z, ein, aus), c(mwst));
        QCOMPARE(int((eingang ? ein : aus).size()), 1);
        QVERIFY((eingang ? aus : ein).empty());
        // A row with a rate but neither hatEingang nor hatAusgang set has no VAT, whatever the
        // rate.
        aList ohne;
        ohne.satz = satz;
        QCOMPARE(berechneKassenMwSt(brutto, ohne), TCent(0));
    }

    // Sums are kept per rate in order of first appearance. 19 and 19.0 merge into one entry, 100 +
    // 50 = 150. 7.0000001 does not merge with 7, so the rates are matched exactly, giving three
    // entries.
    void summenJeSatz()
    {
        TMwStSummen s;
        addiereMwStSatz(s, 19, 100);
        addiereMwStSatz(s, 7, 10);
        addiereMwStSatz(s, 19.0, 50);
        addiereMwStSatz(s, 7.0000001, 1);
        QCOMPARE(int(s.size()), 3);
        QCOMPARE(s[0], std::make_pair(19.0, TCent(150)));
        QCOMPARE(s[1], std::make_pair(7.0, TCent(10)));
        QCOMPARE(s[2].first, 7.0000001);
    }

    // Which cash entries and orders each payment-kind choice lets through.
    void zahlarten_data()
    {
        QTest::addColumn<QString>("einstellung");
        QTest::addColumn<int>("auswahl");
        QTest::addColumn<QList<qint64>>("eintraege");
        QTest::addColumn<QList<qint64>>("auftraege");
        // Entries 1..4 of kinds 1 (Bar), 2, 5, 0; orders 1..3 of kinds 1, 2, 5.
        QTest::newRow("alle") << QString() << kZahlartAlle << QList<qint64>{1, 2, 3, 4} << QList<qint64>{1, 2, 3};
        // Spaces after the comma are accepted. Entry 1 (kind 1) is left out while entry 4 (kind 0)
        // stays. Of the orders, only kinds 2 and 5 remain.
        QTest::newRow("Einstellung 2,5") << QStringLiteral("2, 5") << kZahlartEinstellungen << QList<qint64>{2, 3, 4}
                                         << QList<qint64>{2, 3};
        // With the settings choice but an empty setting, all four entries are listed and no orders
        // are.
        QTest::newRow("Einstellung leer") << QString() << kZahlartEinstellungen << QList<qint64>{1, 2, 3, 4}
                                          << QList<qint64>{};
        // The word "alle" in the setting lets every entry and every order through.
        QTest::newRow("Einstellung alle") << QStringLiteral("alle") << kZahlartEinstellungen << QList<qint64>{1, 2, 3, 4}
                                          << QList<qint64>{1, 2, 3};
        // This setting yields exactly what kind 2 alone would give: entries 2 and 4 and order 2.
        // Nothing in the rest of the text widens the choice.
        QTest::newRow("Einstellung kein SQL") << QStringLiteral("2,5) OR (1=1") << kZahlartEinstellungen
                                              << QList<qint64>{2, 4} << QList<qint64>{2};
        // Choosing kind 1 keeps all four entries but narrows the orders to order 1.
        QTest::newRow("bar") << QString() << 1 << QList<qint64>{1, 2, 3, 4} << QList<qint64>{1};
        // Choosing kind 2 narrows both entries and orders to those of kind 2.
        QTest::newRow("Überweisung") << QString() << 2 << QList<qint64>{2} << QList<qint64>{2};
        // Entry 4 without any payment kind stored (NULL) counts as kind 0: cash.
        QTest::newRow("Einstellung 2,5, Zahlungsart leer") << QStringLiteral("2, 5") << kZahlartEinstellungen
                                                          << QList<qint64>{2, 3, 4} << QList<qint64>{2, 3};
    }
    // Four entries and three orders get the payment kinds 1, 2, 5 and 0 in id order. Each entry
    // gets its own number, E2 to E5.
    void zahlarten()
    {
        QFETCH(QString, einstellung);
        QFETCH(int, auswahl);
        QFETCH(QList<qint64>, eintraege);
        QFETCH(QList<qint64>, auftraege);
        ZahlungsartKasse = einstellung;
        const int arten[] = {1, 2, 5, 0};
        for (int i = 0; i < 4; ++i) {
            TTestEintrag e;
            e.id = i + 1;
            e.nummer = QStringLiteral("E%1").arg(i + 2);
            e.bezahltwie = arten[i];
            schreibeEintrag(db(), e);
        }
        for (int i = 0; i < 3; ++i) {
            TTestBezahlt b;
            b.id = i + 1;
            b.rechnungsnr = QStringLiteral("RE%1").arg(i + 1);
            b.bezahltwie = arten[i];
            schreibeBezahlt(db(), b);
        }
        // Only the row named for an empty payment kind clears entry 4's kind to NULL. TTestEintrag
        // itself holds the kind as a number.
        if (QByteArray(QTest::currentDataTag()).endsWith("Zahlungsart leer"))
            db().fuehreSqlAus(QStringLiteral("UPDATE kasse SET bezahltwie = NULL WHERE id = 4"));
        // The year view of 2024 is filtered by the row's payment-kind choice.
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1), auswahl);
        QCOMPARE(ids(l, kzEintrag), eintraege);
        QCOMPARE(ids(l, kzAuftrag), auftraege);
    }

    // An entry in February and a view of March: March has no data rows, so the list holds only its
    // five fixed rows. These are the opening row, sum, balance, closing stock and Ein_Aus.
    void leererMonat()
    {
        TTestEintrag e;
        e.termin = tag(2024, 2, 10);
        schreibeEintrag(db(), e);
        const TKassenListe l = liste(TKassenModus::Monat, tag(2024, 3, 1));
        // No entry falls in March, so datenZeilen is 0.
        QCOMPARE(l.datenZeilen, 0);
        QCOMPARE(int(l.zeilen.size()), 5);
        QCOMPARE(l.zeilen[0].text, QStringLiteral("Anfangsbestand"));
        // The February entry is carried into March's opening balance.
        QCOMPARE(l.zeilen[0].eingang, c(119));  // net 100 shown gross
        // The sum and balance texts name the month and year of the view.
        QCOMPARE(l.summenZeile().text, QStringLiteral("Summe für 3 / 2024"));
        QCOMPARE(l.summenZeile().eingang, TCent(0));
        QCOMPARE(l.summenZeile().ausgang, TCent(0));
        QCOMPARE(l.saldoZeile().text, QStringLiteral("Saldo für 3 / 2024"));
        QCOMPARE(l.saldoZeile().eingang, TCent(0));
        QCOMPARE(l.endbestandZeile().text, QStringLiteral("Endbestand"));
        // With nothing booked in March, the closing stock equals the opening balance.
        QCOMPARE(l.endbestandZeile().eingang, c(119));
        QCOMPARE(l.einAusZeile().text, QStringLiteral("Ein_Aus"));
    }

    // The opening balance of March sums January and February of the same
    // year only, the year's opening stock included; the same year's view
    // folds that stock into its first row.
    void anfangsbestand()
    {
        // Value 1 is the gross accounting, as named in the data rows of
        // endbestandIstNaechsterAnfang.
        nabrechnungstyp = 1;
        const struct {
            qint64 id;
            int richtung;
            QString text;
            double betrag;
            double termin;
        } eintraege[] = {{1, 0, QStringLiteral("Dezember"), 1000, tag(2023, 12, 20)},
                         {2, 0, QStringLiteral("Anfangsbestand"), 500, tag(2024, 1, 1)},
                         {3, 0, QStringLiteral("Januar"), 119, tag(2024, 1, 15)},
                         {4, 1, QStringLiteral("Februar"), 19, tag(2024, 2, 15)},
                         {5, 0, QStringLiteral("März"), 238, tag(2024, 3, 15)}};
        // Each entry gets its own number E2 to E6, derived from its id.
        for (const auto& x : eintraege) {
            TTestEintrag e;
            e.id = x.id;
            e.richtung = x.richtung;
            e.text = x.text;
            e.betrag = x.betrag;
            e.termin = x.termin;
            e.nummer = QStringLiteral("E%1").arg(x.id + 1);
            schreibeEintrag(db(), e);
        }
        // March opens with 500 + 119 − 19 = 600. The December 2023 entry of 1000 belongs to
        // another year and is not counted.
        const TKassenListe maerz = liste(TKassenModus::Monat, tag(2024, 3, 1));
        QCOMPARE(maerz.zeilen[0].eingang, c(500 + 119 - 19));
        // Id −1 marks an opening row that is computed rather than taken from an entry.
        QCOMPARE(maerz.zeilen[0].id, qint64(-1));
        QCOMPARE(ids(maerz, kzEintrag), QList<qint64>{5});
        // Closing stock 600 + 238 = 838.
        QCOMPARE(maerz.endbestandZeile().eingang, c(600 + 238));

        // In the year view, the opening-stock entry itself becomes the first row. It is therefore
        // not a data row and not part of the year's sums.
        const TKassenListe jahr = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        QCOMPARE(jahr.zeilen[0].text, QStringLiteral("Anfangsbestand"));
        QCOMPARE(jahr.zeilen[0].id, qint64(2));
        QCOMPARE(jahr.zeilen[0].eingang, c(500));
        QCOMPARE(ids(jahr, kzEintrag), (QList<qint64>{3, 4, 5}));
        QCOMPARE(jahr.summenZeile().text, QStringLiteral("Summe für 2024"));
        QCOMPARE(jahr.summenZeile().eingang, c(119 + 238));
        QCOMPARE(jahr.summenZeile().ausgang, c(19));
        // The year's closing stock is 838, the same figure March reaches.
        QCOMPARE(jahr.endbestandZeile().eingang, c(500 + 119 + 238 - 19));
        // The VAT of the period, not of the opening stock.
        QCOMPARE(jahr.mwstEingangSumme, c(19 + 38));
        // The expense of gross 19 at 19 % holds 19 × 19 / 119 ≈ 3,0336, which rounds to 3,03. The
        // incomes of 119 and 238 hold 19 and 38.
        QCOMPARE(jahr.mwstAusgangSumme, c(3.03));

        // The proposal for 1 January 2025 is the closing stock of 2024.
        TKassenAbfrage a;
        // The Tag view with nurAnfang returns only the opening row. For 1 January 2025 that row
        // must equal 2024's closing stock of 838, still without the 1000 from December 2023.
        a.modus = TKassenModus::Tag;
        a.datum = tag(2025, 1, 1);
        a.nurAnfang = true;
        const TKassenListe vorschlag = fuelleKassenListe(db(), a);
        QCOMPARE(vorschlag.datenZeilen, 0);
        QCOMPARE(vorschlag.zeilen.size(), size_t(1));
        QCOMPARE(vorschlag.zeilen[0].eingang, jahr.endbestandZeile().eingang);
    }

    // An opening-stock entry that was cancelled is a cancelled row and no
    // stock; one saved as an expense lowers the stock the year begins with.
    void anfangsbestandStorniertOderAusgabe_data()
    {
        // papierkorb 2 marks a cancelled entry (see storniertOhneSumme, where 1 is the recycle bin
        // and never listed). richtung 1 marks an expense.
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("papierkorb");
        QTest::addColumn<TCent>("bestand");
        QTest::addColumn<qint64>("anfangsId");
        QTest::addColumn<QList<qint64>>("zeilen");
        // Cancelled: the stock is 0, the opening row is computed (id −1) and entry 2 is listed as
        // an ordinary row.
        QTest::newRow("storniert") << 0 << 2 << TCent(0) << qint64(-1) << QList<qint64>{2};
        // Saved as an expense: the opening row is entry 2 with −500, and no data row is listed.
        QTest::newRow("als Ausgabe") << 1 << 0 << c(-500) << qint64(2) << QList<qint64>{};
    }
    // In both cases the period's sums are zero, so the closing stock equals the opening row.
    void anfangsbestandStorniertOderAusgabe()
    {
        QFETCH(int, richtung);
        QFETCH(int, papierkorb);
        QFETCH(TCent, bestand);
        QFETCH(qint64, anfangsId);
        QFETCH(QList<qint64>, zeilen);
        nabrechnungstyp = 1;
        TTestEintrag e;
        e.id = 2;
        e.richtung = richtung;
        e.papierkorb = papierkorb;
        e.text = QStringLiteral("Anfangsbestand");
        e.betrag = 500;
        e.termin = tag(2024, 1, 1);
        schreibeEintrag(db(), e);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        QCOMPARE(l.zeilen[0].eingang, bestand);
        QCOMPARE(l.zeilen[0].id, anfangsId);
        QCOMPARE(ids(l, kzEintrag), zeilen);
        QCOMPARE(l.summenZeile().eingang, TCent(0));
        QCOMPARE(l.summenZeile().ausgang, TCent(0));
        QCOMPARE(l.endbestandZeile().eingang, bestand);
    }

    // Views without an opening row (customer, supplier, staff, search,
    // category) list an opening-stock entry as a row of its own: it is the
    // stock the year began with, so the closing stock counts it and the
    // period's sums do not.
    void anfangsbestandOhneAnfangszeile()
    {
        // The same TTestEintrag is reused for the second entry, so it keeps customer 7 and the
        // income direction. It gets its own number E3.
        nabrechnungstyp = 1;
        TTestEintrag e;
        e.id = 2;
        e.text = QStringLiteral("Anfangsbestand");
        e.betrag = 500;
        e.kunde = 7;
        e.termin = tag(2024, 1, 1);
        schreibeEintrag(db(), e);
        e.id = 3;
        e.text = QStringLiteral("Hufbeschlag");
        e.betrag = 119;
        e.nummer = QStringLiteral("E3");
        e.termin = tag(2024, 3, 15);
        schreibeEintrag(db(), e);
        // The customer view of customer 7 for 2024 has no opening row.
        TKassenAbfrage a;
        a.modus = TKassenModus::Kunde;
        a.kunde = 7;
        a.datum = tag(2024, 1, 1);
        const TKassenListe l = fuelleKassenListe(db(), a);
        QVERIFY(!l.mitAnfangszeile);
        // The opening-stock entry is listed as the first data row, with its 500.
        QCOMPARE(ids(l, kzEintrag), (QList<qint64>{2, 3}));
        QCOMPARE(l.zeilen[0].eingang, c(500));
        // The sum counts only the March 119. The closing stock adds the 500 on top: 619.
        QCOMPARE(l.summenZeile().eingang, c(119));
        QCOMPARE(l.endbestandZeile().eingang, c(500 + 119));
    }

    // The customers page lists a customer with cash entries and paid orders
    // of the year once, counting and summing both; a customer without
    // either is not listed.
    void kundenSeiteEinmalJeKunde()
    {
        // Customers are written through the generic row writer, with the listed columns in this
        // order.
        const QStringList spalten{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname"),
                                  QStringLiteral("papierkorb")};
        schreibe(db(), QStringLiteral("besitzer"), spalten, {7, QStringLiteral("Ahrens"), QStringLiteral("Elke"), 0});
        // Customer 8 gets neither an entry nor a paid order, so the page must leave it out.
        schreibe(db(), QStringLiteral("besitzer"), spalten, {8, QStringLiteral("Brandt"), QString(), 0});
        TTestEintrag e;
        e.kunde = 7;
        e.betrag = 119;
        schreibeEintrag(db(), e);
        TTestBezahlt b;
        b.kunde = 7;
        b.davonbezahlt = 100;
        // The paid order adds 100 to the entry's 119. One customer, two items, sum 219.
        schreibeBezahlt(db(), b);
        const QList<TKassenPerson> kunden = kassenKunden(db(), 2024);
        QCOMPARE(kunden.size(), 1);
        QCOMPARE(kunden[0].id, qint64(7));
        QCOMPARE(kunden[0].anzahl, 2);
        QCOMPARE(kunden[0].summe, c(219));
    }

    // The person pages count and sum what the list of the person counts:
    // live entries only (a cancelled one nowhere), a customer's incomes, a
    // supplier's expenses, a staff member's income less expenses. Every live
    // staff member is listed, one without entries with none.
    void personenSeiten()
    {
        // One customer, one supplier and two staff members are set up. Staff member 6 gets no
        // entry.
        schreibe(db(), QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {9, QStringLiteral("Claasen"), 0});
        schreibe(db(), QStringLiteral("lieferant"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("papierkorb")},
                 {5, QStringLiteral("Hufeisen GmbH"), 0});
        const QStringList mitarbeiter{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname"),
                                      QStringLiteral("papierkorb")};
        schreibe(db(), QStringLiteral("mitarbeiter"), mitarbeiter, {4, QStringLiteral("Schmidt"), QStringLiteral("Jan"), 0});
        schreibe(db(), QStringLiteral("mitarbeiter"), mitarbeiter, {6, QStringLiteral("Ohne"), QString(), 0});
        // Entry 1: expense of 50 for supplier 5 and staff member 4, live.
        TTestEintrag e;
        e.richtung = 1;
        e.lieferant = 5;
        e.mitarbeiter = 4;
        e.betrag = 50;
        schreibeEintrag(db(), e);
        // Entry 2: the same expense at 30 but cancelled (papierkorb 2), so no page counts it.
        e.id = 2;
        e.betrag = 30;
        e.papierkorb = 2;
        schreibeEintrag(db(), e);
        // Entry 3: income of 100 for supplier 5 and staff member 4, live again.
        e.id = 3;
        e.richtung = 0;
        e.betrag = 100;
        e.papierkorb = 0;
        schreibeEintrag(db(), e);
        // Entries 4 to 6 belong to customer 9, with no supplier and staff member −1. Entry 4 is a
        // live income of 40.
        e.id = 4;
        e.lieferant = 0;
        e.mitarbeiter = -1;
        e.kunde = 9;
        e.betrag = 40;
        schreibeEintrag(db(), e);
        // Entry 5 is the same income, cancelled.
        e.id = 5;
        e.papierkorb = 2;
        schreibeEintrag(db(), e);
        // Entry 6 is a live expense of 40 for customer 9.
        e.id = 6;
        e.papierkorb = 0;
        e.richtung = 1;
        schreibeEintrag(db(), e);
        // Customer 9 counts only entry 4. The expense (entry 6) and the cancelled income (entry 5)
        // are left out.
        const QList<TKassenPerson> kunden = kassenKunden(db(), 2024);
        QCOMPARE(kunden.size(), 1);
        QCOMPARE(kunden[0].anzahl, 1);
        QCOMPARE(kunden[0].summe, c(40));
        // Supplier 5 counts only the expense of entry 1. The income of entry 3 does not count for
        // a supplier.
        const QList<TKassenPerson> lieferanten = kassenLieferanten(db(), 2024);
        QCOMPARE(lieferanten.size(), 1);
        QCOMPARE(lieferanten[0].anzahl, 1);
        QCOMPARE(lieferanten[0].summe, c(50));
        // Staff member 4 has entries 1 and 3: income 100 less expense 50 is 50. Staff member 6 is
        // listed with a count of 0.
        QHash<qint64, TKassenPerson> personal;
        for (const TKassenPerson& p : kassenMitarbeiter(db(), 2024)) personal.insert(p.id, p);
        QCOMPARE(personal.size(), 2);
        QCOMPARE(personal[4].anzahl, 2);
        QCOMPARE(personal[4].summe, c(50));
        QCOMPARE(personal[6].anzahl, 0);
    }

    // An opening-stock entry saved in German or in English is the opening
    // stock in either language; the rows are marked by what they are: the
    // opening row and the closing stock as stocks, the balance row as the
    // balance, and entries whose text holds such a word as nothing special.
    void bestandUndSaldoNachArt_data()
    {
        // Every pair of reading language and stored opening text is a data row, four in all.
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("anfang");  // the text the opening stock was saved with
        for (const bool englisch : {false, true})
            for (const char* anfang : {"Anfangsbestand", "Opening balance"})
                QTest::addRow("%s gelesen, \"%s\" gespeichert", englisch ? "englisch" : "deutsch", anfang)
                    << englisch << QString::fromLatin1(anfang);
    }
    void bestandUndSaldoNachArt()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, anfang);
        nabrechnungstyp = 1;
        // Sets the program path to the folder of the test binaries before the language object is
        // made.
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        // Reads the list in English when englisch is set.
        const TEnglisch sprache(englisch);
        const struct {
            qint64 id;
            int richtung;
            QString text;
            double betrag;
        } eintraege[] = {{2, 0, anfang, 500},
                         {3, 0, QStringLiteral("Lagerbestand Hufnägel"), 119},
                         {4, 0, QStringLiteral("Balance"), 238},
                         {5, 1, QStringLiteral("Saldo"), 19}};
        for (const auto& x : eintraege) {
            TTestEintrag e;
            e.id = x.id;
            e.richtung = x.richtung;
            e.text = x.text;
            e.betrag = x.betrag;
            // Only the opening-stock entry is dated 1 January. The others fall on 15 March.
            e.termin = x.id == 2 ? tag(2024, 1, 1) : tag(2024, 3, 15);
            e.nummer = QStringLiteral("E%1").arg(x.id + 1);
            schreibeEintrag(db(), e);
        }
        const TKassenListe jahr = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        // The opening row's text follows the reading language, not the text the entry was saved
        // with.
        QCOMPARE(jahr.zeilen[0].text, englisch ? QStringLiteral("Opening balance") : QStringLiteral("Anfangsbestand"));
        QCOMPARE(jahr.zeilen[0].id, qint64(2));
        QCOMPARE(jahr.zeilen[0].eingang, c(500));
        // Entries whose text merely contains "Lagerbestand", "Balance" or "Saldo" stay ordinary
        // data rows.
        QCOMPARE(ids(jahr, kzEintrag), (QList<qint64>{3, 4, 5}));
        QCOMPARE(jahr.summenZeile().eingang, c(119 + 238));
        QCOMPARE(jahr.endbestandZeile().eingang, c(500 + 119 + 238 - 19));
        // 0 nothing, 1 a stock, 2 the balance.
        QList<int> marken;
        // Row order: opening, three entries, sum, balance, closing stock, Ein_Aus.
        for (const aList& z : jahr.zeilen)
            marken << int(z.marke);
        QCOMPARE(marken, (QList<int>{1, 0, 0, 0, 0, 2, 1, 0}));
    }

    // Each month's closing stock is the next month's opening stock, in the
    // net and in the gross display of net accounting and under gross
    // accounting: paid orders and cash entries count alike on both sides.
    void endbestandIstNaechsterAnfang_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<bool>("brutto");
        QTest::newRow("netto angezeigt") << 0 << false;
        QTest::newRow("netto, brutto angezeigt") << 0 << true;
        QTest::newRow("Bruttoabrechnung") << 1 << false;
    }
    void endbestandIstNaechsterAnfang()
    {
        QFETCH(int, abrechnung);
        QFETCH(bool, brutto);
        nabrechnungstyp = abrechnung;
        // Each month gets one order on day 10 and one entry on day 20. The order's lines are net
        // 100 + m at 19 % and 50 at 7 %. It is paid at (100 + m) × 1,19 + 50 × 1,07 (that is,
        // 53,5), less 20 in March, June, September and December. The entry is an expense in odd
        // months and an income in even months, at 30 + m.
        for (int m = 1; m <= 12; ++m) {
            TTestBezahlt b;
            b.id = m;
            b.termin = tag(2024, m, 10);
            b.rechnungsnr = QStringLiteral("RE%1").arg(10000 + m);
            b.posten = {{100.0 + m, 19}, {50, 7}};
            b.davonbezahlt = (100.0 + m) * 1.19 + 53.5 - (m % 3 == 0 ? 20 : 0);  // every third a part payment
            schreibeBezahlt(db(), b);
            TTestEintrag e;
            e.id = m;
            e.termin = tag(2024, m, 20);
            e.nummer = QStringLiteral("E%1").arg(m + 1);
            e.richtung = m % 2;
            e.betrag = 30.0 + m;
            schreibeEintrag(db(), e);
        }
        TKassenAbfrage a;
        a.modus = TKassenModus::Monat;
        a.brutto = brutto;
        // Nothing lies before January 2024, so January must open at 0.
        TCent vorher = 0;
        for (int m = 1; m <= 12; ++m) {
            a.datum = tag(2024, m, 1);
            const TKassenListe l = fuelleKassenListe(db(), a);
            // Every month must open with the closing stock of the month before, in each accounting
            // and display.
            QCOMPARE(l.zeilen[0].eingang, vorher);
            // Each month lists exactly its order and its entry.
            QCOMPARE(l.datenZeilen, 2);
            vorher = l.endbestandZeile().eingang;
        }
        a.modus = TKassenModus::Jahr;
        a.datum = tag(2024, 1, 1);
        // The year view of 2024 must close where December closes.
        QCOMPARE(fuelleKassenListe(db(), a).endbestandZeile().eingang, vorher);
    }

    void storniertOhneSumme()
    {
        // A default entry, live.
        TTestEintrag e;
        schreibeEintrag(db(), e);
        // The second entry needs a number of its own. It is cancelled.
        e.id = 2;
        e.nummer = QStringLiteral("E3");
        e.papierkorb = 2;
        schreibeEintrag(db(), e);
        // The third entry is in the recycle bin.
        e.id = 3;
        e.papierkorb = 1;  // recycle bin: never listed
        schreibeEintrag(db(), e);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        // The live entry and the cancelled one are listed. The recycle-bin entry is not.
        QCOMPARE(l.datenZeilen, 2);
        // Row 0 is the opening row and row 1 is entry 1, so the cancelled entry is row 2.
        const aList& storniert = l.zeilen[2];
        QCOMPARE(storniert.id, qint64(2));
        QVERIFY(storniert.storniert);
        // The cancelled row has no amount on either side and no rate, so it adds nothing to sums
        // or VAT.
        QVERIFY(!storniert.hatEingang && !storniert.hatAusgang);
        QCOMPARE(storniert.satz, 0.0);
        // Only the live entry is summed: 119, with VAT 19.
        QCOMPARE(l.summenZeile().eingang, c(119));
        QCOMPARE(l.mwstEingangSumme, c(19));
    }

    // An order is in the cash book when it is marked paid (with no amount,
    // at its invoice total) or holds a paid amount; an unpaid order whose
    // paid amount is empty (NULL) or 0 is neither listed nor a day of the
    // date tree.
    void bezahlteAuftraege_data()
    {
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<QVariant>("davonbezahlt");
        QTest::addColumn<bool>("gelistet");
        QTest::addColumn<TCent>("eingang");
        // bezahlt −1 marks the order paid, 0 leaves it open.
        QTest::newRow("bezahlt") << -1 << QVariant(119.0) << true << c(119);
        // Marked paid with no amount, the order counts at its invoice total of 119.
        QTest::newRow("bezahlt ohne Betrag") << -1 << QVariant() << true << c(119);
        QTest::newRow("Teilzahlung") << 0 << QVariant(59.5) << true << c(59.5);
        // An open order with an empty or zero paid amount is not in the cash book.
        QTest::newRow("offen, Betrag leer") << 0 << QVariant() << false << TCent(0);
        QTest::newRow("offen, Betrag 0") << 0 << QVariant(0.0) << false << TCent(0);
    }
    void bezahlteAuftraege()
    {
        QFETCH(int, bezahlt);
        QFETCH(QVariant, davonbezahlt);
        QFETCH(bool, gelistet);
        QFETCH(TCent, eingang);
        ZahlungsartKasse = QStringLiteral("alle");
        TTestBezahlt b;
        b.bezahlt = bezahlt;
        b.davonbezahlt = davonbezahlt.toDouble();
        schreibeBezahlt(db(), b);
        if (davonbezahlt.isNull()) db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET davonbezahlt = NULL WHERE id = 1"));
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        QCOMPARE(ids(l, kzAuftrag), gelistet ? QList<qint64>{1} : QList<qint64>{});
        QCOMPARE(l.summenZeile().eingang, eingang);
        // The date tree of 2024 lists the order's day exactly when the order is listed.
        QCOMPARE(kassenTageDesJahres(db(), 2024, false), gelistet ? QList<int>{int(b.termin)} : QList<int>{});
    }

    // A counter-record of a cancelled invoice paid 119 at 19 % (gross
    // accounting) lists as "Storno", -119 with VAT -19.
    void stornoEinesAuftrags()
    {
        nabrechnungstyp = 1;
        TTestBezahlt b;
        // auftragstyp −99 marks the counter-record of a cancelled invoice.
        b.auftragstyp = -99;
        b.posten = {{119, 19}};
        schreibeBezahlt(db(), b);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        // Row 0 is the opening row, so the order is row 1.
        const aList& z = l.zeilen[1];
        QCOMPARE(z.art, quint8(kzAuftrag));
        QCOMPARE(z.text, QStringLiteral("Storno"));
        QCOMPARE(z.status, int(ksStorno));
        QCOMPARE(z.eingang, c(-119));
        QCOMPARE(z.mwst, c(-19));
        QCOMPARE(l.summenZeile().eingang, c(-119));
        // The negative VAT is kept under its own rate, 19.
        QCOMPARE(l.mwstEingang, (TMwStSummen{{19.0, c(-19)}}));
    }

    // A paid order's row names the rates of the money received, its line
    // rates ascending or its header rate, whatever the accounting and the
    // display; an order paid before it was billed shows the paid icon.
    void auftragsZeile_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<double>("kopfSatz");
        QTest::addColumn<double>("davonbezahlt");
        QTest::addColumn<int>("bezahlt");
        QTest::addColumn<bool>("abgerechnet");
        QTest::addColumn<QString>("satzText");
        QTest::addColumn<int>("status");
        // With header rate 0, the lines of gross 119 at 19 % and 107 at 7 % name their rates in
        // ascending order, "7/19". 226 is 119 + 107.
        QTest::newRow("zwei Sätze, Bruttoabrechnung") << 1 << false << 0.0 << 226.0 << -1 << true << "7/19" << int(ksBezahlt);
        QTest::newRow("zwei Sätze, netto angezeigt") << 0 << false << 0.0 << 226.0 << -1 << true << "7/19" << int(ksBezahlt);
        // With a header rate of 19, the row names only that rate. The lines are two of 100 at 19
        // %.
        QTest::newRow("Kopfsatz, Bruttoabrechnung") << 1 << false << 19.0 << 226.0 << -1 << true << "19" << int(ksBezahlt);
        QTest::newRow("Kopfsatz, netto angezeigt") << 0 << false << 19.0 << 200.0 << -1 << true << "19" << int(ksBezahlt);
        QTest::newRow("Kopfsatz, brutto angezeigt") << 0 << true << 19.0 << 200.0 << -1 << true << "19" << int(ksBezahlt);
        // A part payment of a billed order shows the invoice status.
        QTest::newRow("abgerechnet, teilbezahlt") << 1 << false << 0.0 << 100.0 << 0 << true << "7/19" << int(ksRechnung);
        // The same part payment on an order not yet billed shows the paid status.
        QTest::newRow("nicht abgerechnet, teilbezahlt") << 1 << false << 0.0 << 100.0 << 0 << false << "7/19" << int(ksBezahlt);
    }
    void auftragsZeile()
    {
        QFETCH(int, abrechnung);
        QFETCH(bool, brutto);
        QFETCH(double, kopfSatz);
        QFETCH(double, davonbezahlt);
        QFETCH(int, bezahlt);
        QFETCH(bool, abgerechnet);
        QFETCH(QString, satzText);
        QFETCH(int, status);
        nabrechnungstyp = abrechnung;
        TTestBezahlt b;
        b.mwst = kopfSatz;
        b.davonbezahlt = davonbezahlt;
        b.bezahlt = bezahlt;
        b.posten = kopfSatz != 0.0 ? QList<std::pair<double, double>>{{100, 19}, {100, 19}}
                                   : QList<std::pair<double, double>>{{119, 19}, {107, 7}};
        schreibeBezahlt(db(), b);
        // abgerechnetam 0 makes the order unbilled.
        if (!abgerechnet) db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnetam = 0 WHERE id = 1"));
        TKassenAbfrage a;
        a.modus = TKassenModus::Jahr;
        a.datum = tag(2024, 1, 1);
        a.brutto = brutto;
        const TKassenListe l = fuelleKassenListe(db(), a);
        QCOMPARE(ids(l, kzAuftrag), QList<qint64>{1});
        const aList& z = l.zeilen[1];
        QCOMPARE(z.satzText, satzText);
        QCOMPARE(z.status, status);
        // Every variant must carry some VAT on the order's row.
        QVERIFY(z.mwst != 0);
    }

    // A part payment carries the VAT of the part it pays, per line rate.
    void teilzahlungMitZweiSaetzen()
    {
        TTestBezahlt b;
        b.bezahlt = 0;
        b.davonbezahlt = 113;  // half of 119 + 107
        b.posten = {{100, 19}, {100, 7}};
        schreibeBezahlt(db(), b);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        // Row 0 is the opening row, so the order is row 1.
        const aList& z = l.zeilen[1];
        QCOMPARE(z.eingang, c(113));
        QCOMPARE(z.satzText, QStringLiteral("7/19"));
        // 113 of 226 is half, so each rate's VAT is halved: 19 → 9,5 and 7 → 3,5.
        QCOMPARE(z.mwst, c(9.5 + 3.5));
        QCOMPARE(l.mwstEingang, (TMwStSummen{{19.0, c(9.5)}, {7.0, c(3.5)}}));
    }

    // An invoice paid with its cash discount: the VAT of each rate is the
    // rate's share of the money received, since the discount lowers the
    // taxable amount. Net 237,50 at 19 % (VAT 45,13) and 48,60 at 7 % (VAT
    // 3,40), gross 334,63, paid 327,94 after 2 % (6,69): VAT 45,13 × 327,94 /
    // 334,63 = 44,23 and 3,40 × 327,94 / 334,63 = 3,33.
    void skontoMindertDieMwSt_data()
    {
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<TCent>("eingang");
        // The net display shows the money received less both VAT amounts: 327,94 − 44,23 − 3,33 =
        // 280,38.
        QTest::newRow("netto angezeigt") << false << c(327.94 - 44.23 - 3.33);
        QTest::newRow("brutto angezeigt") << true << c(327.94);
    }
    void skontoMindertDieMwSt()
    {
        QFETCH(bool, brutto);
        QFETCH(TCent, eingang);
        TTestBezahlt b;
        b.posten = {{237.5, 19}, {48.6, 7}};
        b.skonto = 6.69;
        b.davonbezahlt = 327.94;
        schreibeBezahlt(db(), b);
        TKassenAbfrage a;
        a.modus = TKassenModus::Jahr;
        a.datum = tag(2024, 1, 1);
        a.brutto = brutto;
        const TKassenListe l = fuelleKassenListe(db(), a);
        const aList& z = l.zeilen[1];
        QCOMPARE(z.eingang, eingang);
        // The VAT is the same in both displays. Only the row's amount follows the display.
        QCOMPARE(z.mwst, c(44.23 + 3.33));
        QCOMPARE(l.mwstEingang, (TMwStSummen{{19.0, c(44.23)}, {7.0, c(3.33)}}));
        QCOMPARE(l.mwstEingangSumme, c(44.23 + 3.33));
        // The sum row follows the same display as the order's row.
        QCOMPARE(l.summenZeile().eingang, eingang);
    }

    // What is paid beyond the invoice carries no VAT: an invoice of 119,00
    // (VAT 19,00) paid with 150,00 counts VAT 19,00; a surcharge of 3,57
    // ("Kredit", 122,57 asked) adds its own VAT, 19,57, and no more beyond it.
    void ueberzahlungOhneMehrMwSt_data()
    {
        QTest::addColumn<double>("skonto");
        QTest::addColumn<double>("davonbezahlt");
        QTest::addColumn<TCent>("mwst");
        // Paid 150 on an invoice of 119: the VAT stays at 19.
        QTest::newRow("Überzahlung") << 0.0 << 150.0 << c(19);
        // A negative skonto is a surcharge. 3,57 on 119 asks 122,57, and 3,57 × 19 / 119 adds 0,57
        // VAT, so 19,57.
        QTest::newRow("Kredit bezahlt") << -3.57 << 122.57 << c(19.57);
        QTest::newRow("Kredit überzahlt") << -3.57 << 130.0 << c(19.57);
        // A part payment of 59,5 of 119 is half, so it carries 9,5.
        QTest::newRow("Teilzahlung bleibt anteilig") << 0.0 << 59.5 << c(9.5);
    }
    void ueberzahlungOhneMehrMwSt()
    {
        QFETCH(double, skonto);
        QFETCH(double, davonbezahlt);
        QFETCH(TCent, mwst);
        TTestBezahlt b;
        b.skonto = skonto;
        b.davonbezahlt = davonbezahlt;
        schreibeBezahlt(db(), b);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        const aList& z = l.zeilen[1];
        // The row shows the full amount received, including any part beyond the invoice.
        QCOMPARE(z.eingang, inCent(davonbezahlt));
        QCOMPARE(z.mwst, mwst);
        QCOMPARE(l.mwstEingang, (TMwStSummen{{19.0, mwst}}));
    }

    // Amounts of the base currency are converted to the main currency (Euro)
    // before they are summed, orders and VAT too.
    void zweiWaehrungen()
    {
        // Main currency 1 with factor 2: amounts of currency 0 are halved before summing, so 238
        // counts as 119.
        Hauptwaehrung = 1;
        Eurofaktor1 = 2;
        nabrechnungstyp = 1;
        TTestEintrag e;
        e.betrag = 238;
        e.waehrung = 0;
        schreibeEintrag(db(), e);
        e.id = 2;
        e.nummer = QStringLiteral("E3");
        e.betrag = 119;
        e.waehrung = 1;
        // The second entry is already in currency 1 and counts as its 119.
        schreibeEintrag(db(), e);
        TTestBezahlt b;
        b.waehrung = 0;
        b.davonbezahlt = 238;
        b.posten = {{238, 19}};
        // The order of 238 in currency 0 counts as 119 too, and carries VAT 19.
        schreibeBezahlt(db(), b);
        const TKassenListe l = liste(TKassenModus::Jahr, tag(2024, 1, 1));
        QCOMPARE(l.zeilen[1].eingang, c(238));  // the row in its own currency
        // Three times 119 make 357. The VAT of each is 19, so 57 under the one rate.
        QCOMPARE(l.summenZeile().eingang, c(119 + 119 + 119));
        QCOMPARE(l.mwstEingangSumme, c(19 * 3));
        QCOMPARE(l.mwstEingang, (TMwStSummen{{19.0, c(57)}}));
        QCOMPARE(l.endbestandZeile().eingang, c(357));
    }

    // Entries are sorted by date, then by number as a number. Entry 3 (1 March) comes first. Then
    // E9 (id 2) before E10 (id 1), which text order would reverse.
    void reihenfolge()
    {
        const struct {
            qint64 id;
            QString nummer;
            double termin;
        } eintraege[] = {{1, QStringLiteral("E10"), tag(2024, 3, 2)},
                         {2, QStringLiteral("E9"), tag(2024, 3, 2)},
                         {3, QStringLiteral("E11"), tag(2024, 3, 1)}};
        for (const auto& x : eintraege) {
            TTestEintrag e;
            e.id = x.id;
            e.nummer = x.nummer;
            e.termin = x.termin;
            schreibeEintrag(db(), e);
        }
        QCOMPARE(ids(liste(TKassenModus::Monat, tag(2024, 3, 1)), kzEintrag), (QList<qint64>{3, 2, 1}));
    }

    // Views by person, quarter and search; the search column comes from the
    // table's own columns and the text is bound.
    void ansichten()
    {
        // Entry 1 is an income of customer 7. Entry 2, on 2 May, is an expense of supplier 3 whose
        // text holds a percent sign and quotes. The order belongs to customer 7.
        TTestEintrag e;
        e.kunde = 7;
        schreibeEintrag(db(), e);
        e.id = 2;
        e.kunde = 0;
        e.richtung = 1;
        e.lieferant = 3;
        e.text = QStringLiteral("Eisen 100% \"Stahl\"");
        e.termin = tag(2024, 5, 2);
        schreibeEintrag(db(), e);
        TTestBezahlt b;
        b.kunde = 7;
        schreibeBezahlt(db(), b);

        TKassenAbfrage a;
        a.datum = tag(2024, 1, 1);
        a.modus = TKassenModus::Kunde;
        a.kunde = 7;
        TKassenListe l = fuelleKassenListe(db(), a);
        QCOMPARE(ids(l, kzEintrag), QList<qint64>{1});
        QCOMPARE(ids(l, kzAuftrag), QList<qint64>{1});
        QVERIFY(!l.mitAnfangszeile);
        // The customer view has no opening row, and its balance text names no period.
        QCOMPARE(l.saldoZeile().text, QStringLiteral("Saldo"));

        a.modus = TKassenModus::Lieferant;
        a.lieferant = 3;
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzEintrag), QList<qint64>{2});
        // The supplier view lists no orders.
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzAuftrag), QList<qint64>{});

        a.modus = TKassenModus::Quartal;
        a.datum = tag(2024, 4, 1);
        // Only the 2 May entry falls in the quarter that starts on 1 April.
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzEintrag), QList<qint64>{2});

        a.modus = TKassenModus::Suche;
        a.datum = tag(2024, 1, 1);
        a.suchFeld = QStringLiteral("bezeichnung");
        // A search text holding a percent sign, a quote and lower-case "st" still finds entry 2,
        // whose text has "Stahl", and only that entry.
        a.suchText = QStringLiteral("100% \"st");
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzEintrag), QList<qint64>{2});
        // An empty search text lists both entries.
        a.suchText.clear();
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzEintrag), (QList<qint64>{1, 2}));
        // A field name that is not a column of the table gives the same rows as no search, both
        // entries, even though the text "nichts" matches neither.
        a.suchFeld = QStringLiteral("bezeichnung) OR (1=1");
        a.suchText = QStringLiteral("nichts");
        QCOMPARE(ids(fuelleKassenListe(db(), a), kzEintrag), (QList<qint64>{1, 2}));

        a.modus = TKassenModus::Kategorie;
        l = fuelleKassenListe(db(), a);
        QCOMPARE(ids(l, kzEintrag), (QList<qint64>{1, 2}));
        // Row 1 is the expense entry 2, so the category view lists each entry with its own
        // direction.
        QCOMPARE(l.zeilen[1].richtung, 1);
    }
};

// Provides the test runner's main for this class. The moc include below supplies the code that
// Q_OBJECT needs.
TARNISEL_TEST_MAIN(TestKassenListe)
#include "tst_kassenliste.moc"
