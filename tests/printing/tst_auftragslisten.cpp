// The order list and the invoice list over a small set of orders: a supplier
// order counts negative in the order list only, an order without date prints
// one blank, the invoice list shows the paid amount gross for a row with a
// rate when prices are stored net, the sums add the printed amounts, and the
// open rest appears only for a gross list.
#include "ListenTestHilfe.h"
#include "auftragListeU.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "uAuftragslistenFueller.h"
#include "uDruckDaten.h"
#include "uDruckFormulare.h"
#include "uDruckLauf.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// The day both orders are dated and billed on; it lies in February 2026, the month and year every
// request of anfrage asks for.
const QDate kTermin(2026, 2, 10);

// Two orders, both billed on kTermin: order 1 of type 10 and order 2 of type 11, the one the order
// list counts negative. Each has net 100 and gross 119, and 100 paid, but only order 1 carries a
// 19 % rate.
void legeAuftraegeAn(TDBase& db)
{
    const QStringList spalten = QString::fromLatin1(
        "id,papierkorb,auftragsnr,rechnungsnr,bezeichnung,auftragstyp,waehrung,rechbetrag,rechbetrag2,mwst,davonbezahlt,"
        "termin,uhrzeit,abgerechnet,abgerechnetam").split(QLatin1Char(','));
    // The date as the day number the auftrag table stores; uhrzeit is a fraction of a day, so
    // 0.375 × 24 = 9 gives the "09:00" the bands expect.
    const double tag = tagesnummerAusDatum(kTermin);
    schreibe(db, QStringLiteral("auftrag"), spalten,
             {1, 0, QStringLiteral("V-1"), QStringLiteral("R-1"), QStringLiteral("Beschlag rundum"), 10, 1, 100.0, 119.0,
              19.0, 100.0, tag, 0.375, -1, tag});
    // Order 2 has termin and uhrzeit 0, which the order list prints as one blank ("V-2| |…"). Its
    // rate 0 leaves its paid amount unchanged in the net invoice list.
    schreibe(db, QStringLiteral("auftrag"), spalten,
             {2, 0, QStringLiteral("V-2"), QStringLiteral("R-2"), QStringLiteral("Eisen nachbestellt"), 11, 1, 100.0, 119.0,
              0.0, 100.0, 0, 0, -1, tag});
}

// The list query ignores its argument and returns every order but id 0, ordered by auftragsnr, so
// V-1 always comes before V-2. sortierung is only the text the sort line prints.
TDruckAnfrage anfrage(int formular, bool brutto)
{
    TDruckAnfrage a;
    a.druckTyp = 5;
    a.formular = formular;
    a.brutto = brutto;
    a.sortierung = QStringLiteral("auftragsnr ASC");
    a.monat = 2;
    a.jahr = 2026;
    a.listenAbfrage = [](int) {
        return TListenAbfrage{QStringLiteral("SELECT * FROM auftrag WHERE id <> 0 ORDER BY auftragsnr"), {}};
    };
    return a;
}

}  // namespace

// All slots share one temporary folder and the empty company copy held in the global DBase. The
// orders are written once in initTestCase, so a test that changes rows must undo the change before
// it ends.
class TestAuftragslisten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

private Q_SLOTS:
    // The print settings point the data path into the temporary folder before the company copy is
    // opened there.
    void initTestCase()
    {
        setzeDruckVorgaben(m_ordner.path());
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        legeAuftraegeAn(db());
        installiereTestDialoge();
    }
    // Releasing the database here runs before the member m_ordner is destroyed and removes the
    // folder under it.
    void cleanupTestCase() { DBase.reset(); }

    // namen lists the labels read after each band, erwartet one "a|b" text per band, and summen
    // the footer labels after the last band.
    void baender_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<QString>("namen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<QStringList>("summen");
        const QString datum = datumZuText(kTermin);
        // Sum 0,00 = 100,00 + (−100,00), since the supplier order counts negative.
        QTest::newRow("Vorgänge netto") << 6 << false << QStringLiteral("QRLabel7,QRLabel4,QRLabel3,QRLabel11")
                                        << QStringList{QStringLiteral("V-1|%1 09:00|100,00|Euro").arg(datum),
                                                       QStringLiteral("V-2| |-100,00|Euro")}
                                        << QStringList{QStringLiteral("0,00")};
        QTest::newRow("Vorgänge brutto") << 6 << true << QStringLiteral("QRLabel7,QRLabel3")
                                         << QStringList{QStringLiteral("V-1|119,00"), QStringLiteral("V-2|-119,00")}
                                         << QStringList{QStringLiteral("0,00")};
        // Net prices: R-1's paid 100 is shown gross as 100 × 1,19 = 119,00, and R-2's stays
        // 100,00. Paid sum 119 + 100 = 219,00; the open rest stays empty.
        QTest::newRow("Rechnungen netto: bezahlt brutto bei Steuersatz")
            << 8 << false << QStringLiteral("QRLabel7,QRLabel4,QRLabel3,QRLabel8")
            << QStringList{QStringLiteral("R-1|%1|100,00|119,00").arg(datum), QStringLiteral("R-2|%1|100,00|100,00").arg(datum)}
            << QStringList{QStringLiteral("200,00"), QStringLiteral("219,00"), QString()};
        // Gross list: amounts 119 + 119 = 238,00, paid 219,00, open rest 238 − 219 = 19,00.
        QTest::newRow("Rechnungen brutto: Rest offen")
            << 8 << true << QStringLiteral("QRLabel7,QRLabel3,QRLabel8")
            << QStringList{QStringLiteral("R-1|119,00|119,00"), QStringLiteral("R-2|119,00|100,00")}
            << QStringList{QStringLiteral("238,00"), QStringLiteral("219,00"), QStringLiteral("19,00")};
    }
    // Drives the filler by hand in the order a print run calls it: vorDruck, seitenAnfang, then
    // datensatz once per band. It stops when the filler leaves weitere false, and after at most 10
    // bands.
    void baender()
    {
        QFETCH(int, formular);
        QFETCH(bool, brutto);
        QFETCH(QString, namen);
        QFETCH(QStringList, erwartet);
        QFETCH(QStringList, summen);
        const TDruckAnfrage a = anfrage(formular, brutto);
        TDruckDaten daten = bereiteDatenVor(db(), formular, a);
        QVERIFY(daten.weiter);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), formular, true));
        QVERIFY(r);
        TAuftragslistenFueller f(db(), daten.daten.get(), a, formular);
        f.vorDruck(*r);
        // The order list is dated by the working date, whatever the clock says.
        const TDatum arbeitsdatum = tdArbeitsdatum;
        // Only seitenAnfang sees the changed working date. It is restored before any check, so a
        // failed comparison cannot leave it set for later tests.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2026, 2, 14)));
        f.seitenAnfang(*r);
        tdArbeitsdatum = arbeitsdatum;
        if (formular == 6) QCOMPARE(r->komponente(QStringLiteral("QRLabel10"))->text, QStringLiteral("Datum: 14.02.2026"));
        QStringList baender;
        bool weitere = true;
        while (baender.size() < 10) {
            f.datensatz(*r, weitere);
            if (!weitere) break;
            QStringList werte;
            for (const QString& n : namen.split(QLatin1Char(','))) werte << r->komponente(n)->text;
            baender << werte.join(QLatin1Char('|'));
            // Cleared before each call, so a band is recorded only when the filler sets weitere
            // back to true.
            weitere = false;
        }
        QCOMPARE(baender, erwartet);
        QStringList ende;
        // The order list has one footer sum; the invoice list has three: amount, paid and open
        // rest.
        for (const char* l : formular == 6 ? std::vector<const char*>{"QRLabel12"}
                                          : std::vector<const char*>{"QRLabel10", "QRLabel11", "QRLabel12"})
            ende << r->komponente(QString::fromLatin1(l))->text;
        QCOMPARE(ende, summen);
        if (formular == 8) QCOMPARE(r->komponente(QStringLiteral("QRLabel14"))->text, QStringLiteral("Rechnungs-Liste Februar 2026"));
        // The sort line sits in a different label on each form; "auftragsnr ASC" prints as
        // "auftragsnr, aufst.".
        QCOMPARE(r->komponente(QString::fromLatin1(formular == 6 ? "QRLabel9" : "QRLabel13"))->text,
                 QStringLiteral("Sortierkriterium: auftragsnr, aufst."));
    }

    // The title names the month in the program's language.
    void titelInDerSprache_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<int>("monat");
        QTest::addColumn<QString>("titel");
        QTest::newRow("deutsch") << false << 2 << QStringLiteral("Rechnungs-Liste Februar 2026");
        QTest::newRow("englisch") << true << 2 << QStringLiteral("Invoice list February 2026");
        // The window showing a whole year: the year alone.
        QTest::newRow("ganzes Jahr") << false << 0 << QStringLiteral("Rechnungs-Liste 2026");
    }
    // Only seitenAnfang is called, which sets the title. Month 0 yields the year alone.
    void titelInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(int, monat);
        QFETCH(QString, titel);
        const TEnglisch sprache(englisch);
        TDruckAnfrage a = anfrage(8, false);
        a.monat = monat;
        TDruckDaten daten = bereiteDatenVor(db(), 8, a);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), 8, true));
        QVERIFY(r);
        TAuftragslistenFueller f(db(), daten.daten.get(), a, 8);
        f.seitenAnfang(*r);
        QCOMPARE(r->komponente(QStringLiteral("QRLabel14"))->text, titel);
    }

    // An order in the other currency enters the sums converted into the
    // main currency, as the open-items window adds its rows.
    void summenInDerHauptwaehrung_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QStringList>("summen");
        QTest::newRow("Vorgänge") << 6 << QStringList{QStringLiteral("50,00")};
        QTest::newRow("Rechnungen") << 8 << QStringList{QStringLiteral("150,00"), QStringLiteral("169,00")};
    }
    // With factor 2, order 2 switched to currency 0 enters divided by 2. Order list: 100 − 100 / 2
    // = 50,00. Invoice list: amounts 100 + 50 = 150,00, paid 119 + 50 = 169,00.
    void summenInDerHauptwaehrung()
    {
        QFETCH(int, formular);
        QFETCH(QStringList, summen);
        const quint8 hauptwaehrung = Hauptwaehrung;
        const double faktor = Eurofaktor1;
        Hauptwaehrung = 1;
        Eurofaktor1 = 2;
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 0 WHERE id = 2"));
        const TDruckAnfrage a = anfrage(formular, false);
        TDruckDaten daten = bereiteDatenVor(db(), formular, a);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), formular, true));
        QVERIFY(r && daten.weiter);
        TAuftragslistenFueller f(db(), daten.daten.get(), a, formular);
        bool weitere = true;
        // The bands are not read here. weitere is not cleared, so the loop runs until the filler
        // reports no more rows, at most 10 calls.
        for (int i = 0; weitere && i < 10; ++i) f.datensatz(*r, weitere);
        QStringList ende;
        for (const char* l : formular == 6 ? std::vector<const char*>{"QRLabel12"} : std::vector<const char*>{"QRLabel10", "QRLabel11"})
            ende << r->komponente(QString::fromLatin1(l))->text;
        // Currency, main currency and factor are restored before the comparison, so a failure
        // leaves the other tests their data.
        db().fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 1 WHERE id = 2"));
        Hauptwaehrung = hauptwaehrung;
        Eurofaktor1 = faktor;
        QCOMPARE(ende, summen);
    }

    void pdfZeigtDieWerte_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QString>("text");
        QTest::newRow("6") << 6 << QStringLiteral("-100,00");
        QTest::newRow("8") << 8 << QStringLiteral("219,00");
    }
    // The whole print run to PDF: −100,00 is the supplier order's amount in form 6, and 219,00 the
    // paid sum in form 8. Order 2's description must appear in both.
    void pdfZeigtDieWerte()
    {
        QFETCH(int, formular);
        QFETCH(QString, text);
        const QString inhalt = gibListeAlsPdfAus(db(), anfrage(formular, false), formular, m_ordner.path());
        QVERIFY2(inhalt.contains(text), qPrintable(inhalt));
        QVERIFY(inhalt.contains(QStringLiteral("Eisen nachbestellt")));
    }

    void sortierZeile_data()
    {
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("aufsteigend") << QStringLiteral("auftragsnr ASC") << false << QStringLiteral("Sortierkriterium: auftragsnr, aufst.");
        QTest::newRow("absteigend") << QStringLiteral(" termin Desc ") << false << QStringLiteral("Sortierkriterium: termin, abst.");
        QTest::newRow("Spalte mit Leerzeichen") << QStringLiteral("Nr. Lieferant DESC") << false
                                                << QStringLiteral("Sortierkriterium: Nr. Lieferant, abst.");
        QTest::newRow("ohne Richtung") << QStringLiteral("Bezeichnung") << false << QStringLiteral("Sortierkriterium: Bezeichnung");
        // Forms 6, 8 and 12 print this line; its caption is translated.
        QTest::newRow("englisch") << QStringLiteral("auftragsnr ASC") << true << QStringLiteral("Sorted by: auftragsnr, aufst.");
    }
    // Qualified with :: because the slot has the same name as the free function. The rows show
    // that whitespace around the text is trimmed, the direction word is matched without regard to
    // case, a column name with spaces is kept whole, and no direction drops the suffix.
    void sortierZeile()
    {
        QFETCH(QString, sortierung);
        QFETCH(bool, englisch);
        QFETCH(QString, zeile);
        const TEnglisch sprache(englisch);
        QCOMPARE(::sortierZeile(sortierung), zeile);
    }

    // The lists print the window's orders without its search, with its sort,
    // cancelled orders included; the invoice list only the billed ones.
    void druckAbfrageDesFensters()
    {
        // Order 3 is cancelled and unbilled. The window's search for V-1, its exclusion of
        // cancelled orders and its unpaid filter would all drop rows, yet all three orders must
        // come back in its descending sort.
        schreibe(db(), QStringLiteral("auftrag"),
                 QString::fromLatin1("id,papierkorb,auftragsnr,bezeichnung,auftragstyp,abgerechnet,storniert").split(QLatin1Char(',')),
                 {3, 0, QStringLiteral("V-3"), QStringLiteral("storniert, offen"), 10, 0, 1});
        TAuftragAbfrage fenster;
        fenster.sortierung = QStringLiteral("auftragsnr DESC");
        fenster.suchText = QStringLiteral("V-1");
        fenster.suchSpalte = QStringLiteral("auftragsnr");
        fenster.mitStornierten = false;
        fenster.nurUnbezahlte = true;
        const auto nummern = [&](bool nurAbgerechnete) {
            const TAuftragSQL q = baueAuftragSQL(db(), auftragsDruckAbfrage(fenster, nurAbgerechnete));
            QStringList r;
            for (auto t = db().oeffneAbfrage(q.sql, q.parameter); !t->istEnde(); t->naechster()) r << t->feldAlsText("auftragsnr");
            return r;
        };
        const QStringList alle = nummern(false), abgerechnete = nummern(true);
        // Deleted before the comparisons, so the later tests see only orders 1 and 2 even when a
        // check fails.
        db().fuehreSqlAus(QStringLiteral("DELETE FROM auftrag WHERE id = 3"));
        QCOMPARE(alle, (QStringList{QStringLiteral("V-3"), QStringLiteral("V-2"), QStringLiteral("V-1")}));
        // The invoice list keeps only the billed orders, so unbilled V-3 is missing.
        QCOMPARE(abgerechnete, (QStringList{QStringLiteral("V-2"), QStringLiteral("V-1")}));
    }
};

TARNISEL_TEST_MAIN(TestAuftragslisten)
#include "tst_auftragslisten.moc"
