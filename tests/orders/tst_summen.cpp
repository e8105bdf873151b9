// Order totals: per-rate VAT in cents, discount and cash rounding as amounts
// of their own, counter-records fully negated, stored amounts protected once
// billed or posted, and the maintenance check.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "auftragSummenU.h"
#include "zahlungskondU.h"

#include <QRegularExpression>

namespace {

// "2x50@19; 1x10@7" -> lines.
std::vector<TPosten> posten(const QString& text)
{
    // Parses the compact line notation of the data rows; empty parts are skipped, so an empty text
    // gives no lines, as the leer row needs.
    std::vector<TPosten> liste;
    // Count x price @ rate, digits and points only, so decimals use a point; any part that fails
    // the pattern ends the whole run through qFatal.
    static const QRegularExpression muster(QStringLiteral("^\\s*([\\d.]+)x([\\d.]+)@([\\d.]+)\\s*$"));
    for (const QString& teil : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto m = muster.match(teil);
        if (!m.hasMatch())
            qFatal("bad line %s", qPrintable(teil));
        // The fourth field is working time per unit, left 0 so parsed lines add none;
        // arbeitsdauerUndBezahlt shows it is multiplied by the count.
        liste.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), 0});
    }
    return liste;
}

}  // namespace

// Most tests call berechneSummen on lines built in memory; the database tests each build their own
// temporary company database.
class TestSummen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test, since skontoBeiZahlung and wartungspruefung assign billing globals
    // (NachkommaRunden, nabrechnungstyp) that later tests must not inherit.
    void init() { setzeAbrechnungsVorgaben(); }

    void summen_data()
    {
        QTest::addColumn<int>("art");        // 0 net, 1 gross accounting
        QTest::addColumn<int>("modus");      // cash rounding
        QTest::addColumn<double>("fest");    // header rate
        QTest::addColumn<bool>("storno");
        QTest::addColumn<double>("skonto");
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<qint64>("netto");
        QTest::addColumn<qint64>("mwst");
        QTest::addColumn<qint64>("rechnung");  // invoice amount
        QTest::addColumn<qint64>("brutto");    // stored gross
        QTest::addColumn<qint64>("rundung");

        // 19 % of 100.00 is 19.00 and 7 % of 10.00 is 0.70: 1970 cents VAT, 12970 gross.
        QTest::newRow("netto 2x50@19 + 1x10@7") << 0 << 0 << 0.0 << false << 0.0 << "2x50@19; 1x10@7"
                                               << qint64(11000) << qint64(1970) << qint64(12970) << qint64(12970) << qint64(0);
        // Skonto only lowers the stored gross: 12970 − 259 = 12711, while the invoice amount stays
        // 12970.
        QTest::newRow("mit Skonto 2,59") << 0 << 0 << 0.0 << false << 2.59 << "2x50@19; 1x10@7"
                                         << qint64(11000) << qint64(1970) << qint64(12970) << qint64(12711) << qint64(0);
        // A counter-record negates every figure, the skonto too: −12970 + 259 = −12711.
        QTest::newRow("Storno") << 0 << 0 << 0.0 << true << 0.0 << "2x50@19; 1x10@7"
                                << qint64(-11000) << qint64(-1970) << qint64(-12970) << qint64(-12970) << qint64(0);
        QTest::newRow("Storno mit Skonto") << 0 << 0 << 0.0 << true << 2.59 << "2x50@19; 1x10@7"
                                           << qint64(-11000) << qint64(-1970) << qint64(-12970) << qint64(-12711)
                                           << qint64(0);
        // Under gross accounting prices include VAT: 119.00 at 19 % splits into 100.00 net and
        // 19.00 VAT.
        QTest::newRow("brutto 1x119@19") << 1 << 0 << 0.0 << false << 0.0 << "1x119@19"
                                         << qint64(10000) << qint64(1900) << qint64(11900) << qint64(11900) << qint64(0);
        // 10.70 at 7 % splits into 10.00 and 0.70, giving the same totals as the net row above.
        QTest::newRow("brutto gemischt") << 1 << 0 << 0.0 << false << 0.0 << "1x119@19; 1x10.70@7"
                                         << qint64(11000) << qint64(1970) << qint64(12970) << qint64(12970) << qint64(0);
        // 0.99 × 19 % = 0.1881, rounded to 19 cents.
        QTest::newRow("auf Cent: 1x0,99@19") << 0 << 0 << 0.0 << false << 0.0 << "1x0.99@19"
                                             << qint64(99) << qint64(19) << qint64(118) << qint64(118) << qint64(0);
        // VAT is taken once per rate on the summed net: 6 × 19 % = 1.14 → 1 cent, where rounding
        // each line (0.38 → 0) would give 0.
        QTest::newRow("MwSt je Satz, nicht je Zeile") << 0 << 0 << 0.0 << false << 0.0 << "1x0.02@19; 1x0.02@19; 1x0.02@19"
                                                     << qint64(6) << qint64(1) << qint64(7) << qint64(7) << qint64(0);
        // 3 × 0.3333 = 0.9999 is rounded to 100 cents before the 19 % is taken.
        QTest::newRow("Zeile auf Cent") << 0 << 0 << 0.0 << false << 0.0 << "3x0.3333@19"
                                        << qint64(100) << qint64(19) << qint64(119) << qint64(119) << qint64(0);
        QTest::newRow("0 %") << 0 << 0 << 0.0 << false << 0.0 << "1x10@0"
                             << qint64(1000) << qint64(0) << qint64(1000) << qint64(1000) << qint64(0);
        QTest::newRow("leer") << 0 << 0 << 0.0 << false << 0.0 << ""
                              << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
        // 1092 + 207 = 1299; mode 1 raises it to 1300 and records the +1 cent in rundung.
        QTest::newRow("Rundung 1: 12,99") << 0 << 1 << 0.0 << false << 0.0 << "1x10.92@19"
                                          << qint64(1092) << qint64(207) << qint64(1300) << qint64(1300) << qint64(1);
        // Mode 2 works on the amount after skonto: 12711 becomes 12710, so rundung is −1.
        QTest::newRow("Rundung 2 nach Skonto") << 0 << 2 << 0.0 << false << 2.59 << "2x50@19; 1x10@7"
                                               << qint64(11000) << qint64(1970) << qint64(12970) << qint64(12710)
                                               << qint64(-1);
        // The rounding is taken once, from 12.99 to 13.00, and the 0.02 skonto then comes off:
        // 1299 − 2 + 1 = 1298.
        QTest::newRow("Rundung 1 zweimal") << 0 << 1 << 0.0 << false << 0.02 << "1x10.92@19"
                                           << qint64(1092) << qint64(207) << qint64(1300) << qint64(1298) << qint64(1);
        // A header rate of 19 replaces the 0 % on the lines: 19 % of 100.00 = 19.00.
        QTest::newRow("Kopfsatz netto") << 0 << 0 << 19.0 << false << 0.0 << "2x50@0"
                                        << qint64(10000) << qint64(1900) << qint64(11900) << qint64(11900) << qint64(0);
        QTest::newRow("Kopfsatz netto Storno") << 0 << 0 << 19.0 << true << 0.0 << "2x50@0"
                                               << qint64(-10000) << qint64(-1900) << qint64(-11900) << qint64(-11900)
                                               << qint64(0);
        // The 7 % on the line is ignored under the header rate; 11900 − 200 = 11700.
        QTest::newRow("Kopfsatz netto mit Skonto") << 0 << 0 << 19.0 << false << 2.0 << "2x50@7"
                                                   << qint64(10000) << qint64(1900) << qint64(11900) << qint64(11700)
                                                   << qint64(0);
        QTest::newRow("Kopfsatz brutto mit Skonto") << 1 << 0 << 19.0 << false << 2.0 << "1x119@0"
                                                    << qint64(10000) << qint64(1900) << qint64(11900) << qint64(11700)
                                                    << qint64(0);
        // A negative skonto is a surcharge: 11900 + 357 = 12257.
        QTest::newRow("Aufschlag") << 0 << 0 << 0.0 << false << -3.57 << "1x100@19"
                                   << qint64(10000) << qint64(1900) << qint64(11900) << qint64(12257) << qint64(0);
    }
    void summen()
    {
        QFETCH(int, art);
        QFETCH(int, modus);
        QFETCH(double, fest);
        QFETCH(bool, storno);
        QFETCH(double, skonto);
        QFETCH(QString, zeilen);
        QFETCH(qint64, netto);
        QFETCH(qint64, mwst);
        QFETCH(qint64, rechnung);
        QFETCH(qint64, brutto);
        QFETCH(qint64, rundung);

        TSummenRahmen r;
        r.abrechnungstyp = art;
        r.rundungsModus = modus;
        r.festerSatz = fest;
        r.storno = storno;
        r.skonto = skonto;
        const TAuftragsSummen s = berechneSummen(posten(zeilen), r);
        QCOMPARE(s.netto, netto);
        QCOMPARE(s.mwstSumme, mwst);
        QCOMPARE(s.rechnungsbetrag, rechnung);
        QCOMPARE(s.brutto, brutto);
        QCOMPARE(s.rundung, rundung);
        // The identities every screen, print and export relies on.
        QCOMPARE(s.bruttoVorSkonto, s.netto + s.mwstSumme);
        QCOMPARE(s.brutto, s.bruttoVorSkonto - s.skonto + s.rundung);
        // The per-rate list must add up exactly to the VAT total, so no cent is lost or gained
        // between the two.
        TCent summeJeSatz = 0;
        for (const TMwStAnteil& a : s.mwst)
            summeJeSatz += a.mwst;
        QCOMPARE(summeJeSatz, s.mwstSumme);
        // Skonto is kept in cents and takes the sign of the counter-record.
        QCOMPARE(s.skonto, storno ? -inCent(skonto) : inCent(skonto));
    }

    // Net prices printed gross (RechpostenBrutto): each line's VAT is rounded
    // with its line, so the gross lines on paper add up to the invoice
    // amount; otherwise, and under gross accounting, the VAT is one per rate.
    void mwstJeZeileBeiBruttoZeilen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("bruttoZeilen");
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<qint64>("mwst");
        QTest::newRow("drei Zeilen je 1,03, brutto gedruckt") << 0 << true << "1x1.03@19; 1x1.03@19; 1x1.03@19" << qint64(60);
        QTest::newRow("drei Zeilen je 1,03, netto gedruckt") << 0 << false << "1x1.03@19; 1x1.03@19; 1x1.03@19" << qint64(59);
        // Each 0.02 line yields 0.0038 → 0 cents, so per-line rounding gives 0 where per rate
        // would give 1.
        QTest::newRow("Cent-Zeilen, brutto gedruckt") << 0 << true << "1x0.02@19; 1x0.02@19; 1x0.02@19" << qint64(0);
        // Two 19 % lines at 20 cents each plus 1.03 × 7 % = 0.0721 → 7 cents make 47.
        QTest::newRow("zwei Sätze, brutto gedruckt") << 0 << true << "1x1.03@19; 1x1.03@7; 1x1.03@19" << qint64(47);
        // Under gross accounting bruttoZeilen is ignored: 3.69 gross at 19 % holds 3.10 net, so 59
        // cents VAT, once per rate.
        QTest::newRow("Bruttoabrechnung") << 1 << true << "1x1.23@19; 1x1.23@19; 1x1.23@19" << qint64(59);
    }
    void mwstJeZeileBeiBruttoZeilen()
    {
        QFETCH(int, art);
        QFETCH(bool, bruttoZeilen);
        QFETCH(QString, zeilen);
        QFETCH(qint64, mwst);
        TSummenRahmen r;
        r.abrechnungstyp = art;
        r.bruttoZeilen = bruttoZeilen;
        const std::vector<TPosten> p = posten(zeilen);
        const TAuftragsSummen s = berechneSummen(p, r);
        QCOMPARE(s.mwstSumme, mwst);
        QCOMPARE(s.bruttoVorSkonto, s.netto + s.mwstSumme);
        // Only for net accounting with gross lines is each printed gross line rebuilt from its own
        // rounded VAT and summed against the invoice amount.
        if (art == 0 && bruttoZeilen) {
            TCent gedruckt = 0;
            for (const TPosten& z : p)
                gedruckt += zeilenBetrag(z.anzahl, z.preis) + prozentVon(zeilenBetrag(z.anzahl, z.preis), z.mwst);
            QCOMPARE(gedruckt, s.rechnungsbetrag);
        }
    }

    void skontoBeiZahlung()
    {
        // Terms 2 % on 119.00, booked with the payment: the stored gross becomes 116.62.
        TAuftragsSummen s = berechneSummen(posten(QStringLiteral("1x100@19")), {});
        // skontoAusBedingung gives 2 % of 119.00 = 2.38; 11900 − 238 = 11662.
        QCOMPARE(bruttoNachSkonto(s, ausCent(skontoAusBedingung(s.rechnungsbetrag, 0, 2))), TCent(11662));
        TSummenRahmen r;
        r.skonto = 2.38;
        // Passing the same 2.38 as skonto to berechneSummen must give the same stored gross.
        QCOMPARE(berechneSummen(posten(QStringLiteral("1x100@19")), r).brutto, TCent(11662));
        r.storno = true;
        s = berechneSummen(posten(QStringLiteral("1x100@19")), r);
        // For a counter-record bruttoNachSkonto must still agree with the negated stored gross.
        QCOMPARE(bruttoNachSkonto(s, 2.38), s.brutto);
        // With NachkommaRunden at 2 the same 116.62 comes out as 116.60.
        NachkommaRunden = 2;
        s = berechneSummen(posten(QStringLiteral("1x100@19")), {});
        QCOMPARE(bruttoNachSkonto(s, 2.38), TCent(11660));
    }

    void satzListeInErstemAuftreten()
    {
        // Rates appear in the order first met on the lines: 7 % before 19 %, and both 7 % lines
        // (10 + 5) merge into 15.00 net with 1.05 VAT.
        const TAuftragsSummen s = berechneSummen(posten(QStringLiteral("1x10@7; 2x50@19; 1x5@7")), {});
        QCOMPARE(int(s.mwst.size()), 2);
        QCOMPARE(s.mwst[0].satz, 7.0);
        QCOMPARE(s.mwst[0].netto, TCent(1500));
        QCOMPARE(s.mwst[0].mwst, TCent(105));
        QCOMPARE(s.mwst[1].satz, 19.0);
        QCOMPARE(s.mwst[1].brutto(), TCent(11900));
    }

    void arbeitsdauerUndBezahlt()
    {
        TSummenRahmen r;
        r.davonBezahlt = 50;
        // The fourth field is working time per unit: 2 × 30 + 1.5 × 20 = 90.
        std::vector<TPosten> p = {{2, 10, 19, 30}, {1.5, 10, 19, 20}};
        TAuftragsSummen s = berechneSummen(p, r);
        QCOMPARE(s.arbeitsdauer, 90);
        QCOMPARE(s.bezahlt, TCent(5000));
        // offen is the stored gross less what was paid.
        QCOMPARE(s.offen(), s.brutto - 5000);
        // Older header-rate orders under net accounting kept the paid amount net.
        r.festerSatz = 19;
        s = berechneSummen(p, r);
        // 50 × 1.19 = 59.50, so the paid amount is raised by the header rate.
        QCOMPARE(s.bezahlt, TCent(5950));
    }

    void ausDerDatenbank()
    {
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        TTestAuftrag a;
        a.skonto = 2.59;
        schreibeAuftrag(*db, a);
        // The first line, 2 × 50 at 19 % with 30 per unit, gives arbeitsdauer 60; skonto 2.59
        // comes from the header: 12970 − 259 = 12711.
        schreibePosten(*db, 1, 1, 2, 50, 19, 1, 0, 30);
        schreibePosten(*db, 2, 1, 1, 10, 7);
        const TAuftragsSummen s = berechneAuftragsSummen(*db, 1);
        QVERIFY(s.vorhanden);
        QCOMPARE(s.netto, TCent(11000));
        QCOMPARE(s.brutto, TCent(12711));
        QCOMPARE(s.arbeitsdauer, 60);

        // An id with no row reports vorhanden false and a zero gross instead of throwing.
        const TAuftragsSummen fehlt = berechneAuftragsSummen(*db, 99);
        QVERIFY(!fehlt.vorhanden);
        QCOMPARE(fehlt.brutto, TCent(0));
    }

    void speichernNurOffene_data()
    {
        QTest::addColumn<int>("abgerechnet");
        QTest::addColumn<int>("nfibu");
        QTest::addColumn<bool>("trotzSperre");
        QTest::addColumn<bool>("geschrieben");
        // Only an order neither billed nor posted is rewritten; trotzSperre overrides both marks.
        QTest::newRow("offen") << 0 << 0 << false << true;
        QTest::newRow("abgerechnet") << -1 << 0 << false << false;
        QTest::newRow("bar") << 1 << 0 << false << false;
        QTest::newRow("gebucht") << 0 << 1 << false << false;
        QTest::newRow("Service-Modus") << -1 << 1 << true << true;
    }
    void speichernNurOffene()
    {
        QFETCH(int, abgerechnet);
        QFETCH(int, nfibu);
        QFETCH(bool, trotzSperre);
        QFETCH(bool, geschrieben);
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        TTestAuftrag a;
        a.abgerechnet = abgerechnet;
        a.nfibu = nfibu;
        schreibeAuftrag(*db, a);
        db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = 1.5, rechbetrag2 = 1.75, arbeitsdauer = 3"));
        schreibePosten(*db, 1, 1, 1, 0.99, 19, 1, 0, 15);
        QCOMPARE(speichereAuftragsSummen(*db, 1, trotzSperre), geschrieben);
        auto t = db->oeffneAbfrage(QStringLiteral("SELECT rechbetrag, rechbetrag2, arbeitsdauer FROM auftrag"));
        QCOMPARE(t->feldAlsFloat("rechbetrag"), geschrieben ? 0.99 : 1.5);
        QCOMPARE(t->feldAlsFloat("rechbetrag2"), geschrieben ? 1.18 : 1.75);
        QCOMPARE(t->feldAlsInt("arbeitsdauer"), geschrieben ? 15 : 3);
        // An id with no order row writes nothing and returns false.
        QVERIFY(!speichereAuftragsSummen(*db, 42));
    }

    void wartungspruefung()
    {
        QTemporaryDir ordner;
        auto db = frischeFirmenDb(ordner);
        // Gross accounting, so each single 119.00 line at 19 % computes to 100.00 net.
        nabrechnungstyp = 1;
        // 1: right under gross accounting (net in rechbetrag) with a discount percent; its gross column,
        // not the check's, wrong. 2: net column wrong, open. 3: wrong, but billed. 4: only the working time wrong.
        for (int id = 1; id <= 4; ++id) {
            TTestAuftrag a;
            a.id = id;
            a.abgerechnet = id == 3 ? -1 : 0;
            schreibeAuftrag(*db, a);
            // Each order gets one line whose id equals its own; only order 4 carries 20 working
            // time.
            schreibePosten(*db, id, id, 1, 119, 19, 1, 0, id == 4 ? 20 : 0);
        }
        // All four start with net 100, gross 119, working time 0 and a skonto percent of 2.
        db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = 100, rechbetrag2 = 119, arbeitsdauer = 0, "
                                        "skontoprozent = 2"));
        // Orders 2 and 3 now hold a wrong net of 119.
        db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag = 119 WHERE id IN (2, 3)"));
        // Orders 1 and 2 get gross 50; order 1 is not reported, so with a skonto percent a gross
        // of 50 passes the check.
        db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET rechbetrag2 = 50 WHERE id IN (1, 2)"));

        const auto abweichungen = pruefeAuftragsBetraege(*db);
        // Three deviations, in id order here: order 2 open with 119 stored against 100, order 3
        // locked because billed, order 4 for working time 20.
        QCOMPARE(int(abweichungen.size()), 3);
        QCOMPARE(abweichungen[0].id, qint64(2));
        QCOMPARE(abweichungen[0].nettoGespeichert, 119.0);
        QCOMPARE(abweichungen[0].nettoBerechnet, 100.0);
        QVERIFY(!abweichungen[0].gesperrt);
        QCOMPARE(abweichungen[1].id, qint64(3));
        QVERIFY(abweichungen[1].gesperrt);
        QCOMPARE(abweichungen[2].id, qint64(4));
        QCOMPARE(abweichungen[2].dauerBerechnet, 20);

        // Only the two open orders are corrected; order 2 keeps its gross of 50 since only the net
        // is written, and order 3 keeps 119.
        QCOMPARE(korrigiereAuftragsBetraege(*db, abweichungen), 2);
        QCOMPARE(zahl(*db, QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = 2")), qint64(100));
        QCOMPARE(zahl(*db, QStringLiteral("SELECT rechbetrag2 FROM auftrag WHERE id = 2")), qint64(50));
        QCOMPARE(zahl(*db, QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = 3")), qint64(119));
        QCOMPARE(zahl(*db, QStringLiteral("SELECT arbeitsdauer FROM auftrag WHERE id = 4")), qint64(20));
        // Afterwards only the locked order 3 is still reported.
        QCOMPARE(int(pruefeAuftragsBetraege(*db).size()), 1);
    }

    void demoDatenStimmen()
    {
        // The demo orders were written by the same rules: the check finds nothing.
        QTemporaryDir ordner;
        auto db = oeffneDemoKopie(ordner.path());
        const auto abweichungen = pruefeAuftragsBetraege(*db);
        // The failure message names the first deviating order id.
        QVERIFY2(abweichungen.empty(), qPrintable(abweichungen.empty() ? QString() : QString::number(abweichungen.front().id)));
    }
};

TARNISEL_TEST_MAIN(TestSummen)
#include "tst_summen.moc"
