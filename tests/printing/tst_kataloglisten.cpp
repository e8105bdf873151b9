// The catalogue lists over a small catalogue: the service list converts
// prices to gross at the window's level (a rate of -1 converts nothing, a
// price of 0 prints nothing), the article list colours a stock at or below
// its minimum red and names the sort order, and the group list sums its
// members' prices and working time and names them.
#include "ListenTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "katalogListeU.h"
#include "katalogU.h"
#include "uGlobal.h"
#include "uKatalogListenFueller.h"

#include <QTemporaryDir>

namespace {

// Three services, three articles of one supplier, two groups (one empty).
void legeKatalogAn(TDBase& db)
{
    // Every leistungen row below lists its values in this column order. Service 2 carries the rate
    // -1, so gross display leaves its price as it is. Service 3 has price 0 and working time 0, so
    // its price cell prints empty while its time prints "0 min".
    const QStringList leistung = kommaListe("id,papierkorb,nr,bezeichnung,arbeitsdauer,mwst,preis1euro,preis2euro,bemerkung");
    schreibe(db, QStringLiteral("leistungen"), leistung,
             {1, 0, QStringLiteral("101"), QStringLiteral("Beschlag vorne"), 45, 19.0, 80.0, 90.0, QStringLiteral("mit Eisen")});
    schreibe(db, QStringLiteral("leistungen"), leistung,
             {2, 0, QStringLiteral("102"), QStringLiteral("Hufpflege"), 20, -1.0, 30.0, 35.0, QString()});
    schreibe(db, QStringLiteral("leistungen"), leistung,
             {3, 0, QStringLiteral("103"), QStringLiteral("Beratung"), 0, 19.0, 0.0, 0.0, QString()});
    // The single supplier. Each of the three articles points to it through lieferantindex 1, so
    // every article row prints its name.
    schreibe(db, QStringLiteral("lieferant"), kommaListe("id,papierkorb,name"), {1, 0, QStringLiteral("Hufbedarf Nord")});
    // A1 has stock 5 at minimum 5 and prints red. A2 has minimum 0 and stays black. A3 has stock
    // 5.5 above minimum 5 and stays black. A2's purchase and sale prices of 0 print as an empty
    // cell and a blank, not as "0,00".
    const QStringList artikel = kommaListe(
        "id,papierkorb,nr,bezeichnung,zusatz,lieferantindex,mwst,ekpreiseuro,vkpreis1euro,lagernr,lagerbestand,mindestmenge");
    schreibe(db, QStringLiteral("artikel"), artikel,
             {1, 0, QStringLiteral("A1"), QStringLiteral("Eisen Gr. 2"), QStringLiteral("vorne"), 1, 19.0, 5.0, 10.0,
              QStringLiteral("L-1"), 5, 5.0});
    schreibe(db, QStringLiteral("artikel"), artikel,
             {2, 0, QStringLiteral("A2"), QStringLiteral("Nägel"), QString(), 1, 19.0, 0.0, 0.0, QStringLiteral("L-2"), 2, 0.0});
    schreibe(db, QStringLiteral("artikel"), artikel,
             {3, 0, QStringLiteral("A3"), QStringLiteral("Hufschutz"), QString(), 1, 19.0, 20.0, 30.0, QStringLiteral("L-3"), 5.5, 5.0});
    // G1 gets two members below. G2 gets none, so it shows the sums of an empty group.
    const QStringList gruppe = kommaListe("id,papierkorb,nr,bezeichnung,bemerkung");
    schreibe(db, QStringLiteral("leistgruppen"), gruppe,
             {1, 0, QStringLiteral("G1"), QStringLiteral("Beschlag komplett"), QStringLiteral("Sommer")});
    schreibe(db, QStringLiteral("leistgruppen"), gruppe, {2, 0, QStringLiteral("G2"), QStringLiteral("Leer"), QString()});
    // In each link, leistgruppeindex names the group and typ picks the table: 0 is a service and 1
    // an article, as the expected group text shows. index is that row's id, anzahl the count, and
    // position the order in the group's text.
    const QStringList glied = kommaListe("id,leistgruppeindex,typ,index,anzahl,position");
    schreibe(db, QStringLiteral("verbindleistgruppe"), glied, {1, 1, 0, 1, 1.0, 1});
    schreibe(db, QStringLiteral("verbindleistgruppe"), glied, {2, 1, 1, 1, 2.0, 2});
}

// The request of the catalogue window of the form: its list by number, its
// price level and gross display, the article list sorted by "Nr." upwards.
TDruckAnfrage anfrageFuerKataloglisten(int formular, int stufe, bool brutto)
{
    // Indexed by formular - 11, so forms 11, 12 and 13 select services, articles and groups;
    // formular must be one of these three.
    static const TKatalogTabelle tabellen[] = {TKatalogTabelle::Leistungen, TKatalogTabelle::Artikel,
                                               TKatalogTabelle::Leistgruppen};
    TDruckAnfrage a;
    // The print type follows from the form, for example form 11 gives 7 and form 13 gives 9.
    a.druckTyp = formular - 4;
    a.formular = formular;
    a.preisStufe = stufe;
    a.brutto = brutto;
    // This sort setting is what the article list turns into its caption "Sortierkriterium: Nr.,
    // aufst.".
    a.sortierung = QStringLiteral("Nr. ASC");
    const TKatalogTabelle tabelle = tabellen[formular - 11];
    // The lambda captures the table by value and ignores its int argument. Each call builds the
    // list's SQL afresh, ordered by nr, and hands back its text and parameters.
    a.listenAbfrage = [tabelle](int) {
        TKatalogListenFilter filter;
        filter.sortierung = QStringLiteral(" ORDER BY nr");
        const TSqlBedingung q = baueKatalogListenSQL(tabelle, filter);
        return TListenAbfrage{q.sql, q.parameter};
    };
    return a;
}

}  // namespace

// db() dereferences the global DBase, which exists only between initTestCase and cleanupTestCase.
// m_ordner holds the print defaults and the company copy for the whole run.
class TestKatalogListen : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    TDBase& db() { return *DBase; }

private Q_SLOTS:
    void initTestCase()
    {
        // The print defaults point into the temporary folder before the company copy is opened
        // there. The catalogue can only be written once DBase is set.
        setzeDruckVorgaben(m_ordner.path());
        // Every expected price ends in this currency text.
        sWaehrungText = QStringLiteral("EUR");
        nabrechnungstyp = 0;
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        legeKatalogAn(db());
        installiereTestDialoge();
    }
    // Closes the database copy before the temporary folder is deleted with the test object.
    void cleanupTestCase() { DBase.reset(); }

    void baender_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<int>("stufe");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("erwartet");
        // Each expected entry is one record's label texts in the order of namen, joined by "|".
        // For services these are id, number, name, time, price and remark.
        const QStringList leistung = kommaListe("QRLabel1,QRLabel7,QRLabel2,QRLabel3,QRLabel4,QRLabel5");
        QTest::newRow("Leistungen netto, Stufe 1")
            << 11 << 1 << false << leistung
            << QStringList{QStringLiteral("1|101|Beschlag vorne|45 min|80,00 EUR|mit Eisen"),
                           QStringLiteral("2|102|Hufpflege|20 min|30,00 EUR|"), QStringLiteral("3|103|Beratung|0 min||")};
        // Level 2 reads preis2euro: 90 × 1.19 = 107,10. Hufpflege's rate -1 keeps 35,00.
        // Beratung's price 0 stays empty.
        QTest::newRow("Leistungen brutto, Stufe 2: Satz -1 bleibt")
            << 11 << 2 << true << leistung
            << QStringList{QStringLiteral("1|101|Beschlag vorne|45 min|107,10 EUR|mit Eisen"),
                           QStringLiteral("2|102|Hufpflege|20 min|35,00 EUR|"), QStringLiteral("3|103|Beratung|0 min||")};
        // The sort caption in QRLabel13 repeats on every record. A3's stock 5.5 prints as "5,5",
        // its minimum 5 as "5".
        QTest::newRow("Artikel: Sortierung, Preise, Bestand")
            << 12 << 1 << false << kommaListe("QRLabel13,QRLabel1,QRLabel2,QRLabel3,QRLabel9,QRLabel4,QRLabel5,QRLabel10,QRLabel6,QRLabel7,QRLabel8")
            << QStringList{QStringLiteral("Sortierkriterium: Nr., aufst.|A1|Eisen Gr. 2|vorne|Hufbedarf Nord|5,00|10,00|EUR|L-1|5|5"),
                           QStringLiteral("Sortierkriterium: Nr., aufst.|A2|Nägel||Hufbedarf Nord|| |EUR|L-2|2|0"),
                           QStringLiteral("Sortierkriterium: Nr., aufst.|A3|Hufschutz||Hufbedarf Nord|20,00|30,00|EUR|L-3|5,5|5")};
        // At 19 %, A1 gives 5 → 5,95 and 10 → 11,90, and A3 gives 20 → 23,80 and 30 → 35,70.
        QTest::newRow("Artikel brutto") << 12 << 1 << true << kommaListe("QRLabel1,QRLabel4,QRLabel5")
                                        << QStringList{QStringLiteral("A1|5,95|11,90"), QStringLiteral("A2|| "),
                                                       QStringLiteral("A3|23,80|35,70")};
        // G1 sums 1 × 80 + 2 × 10 = 100,00 EUR. Its 45 min come from the service alone, since the
        // article adds no time. The empty G2 prints 0 min and 0,00 EUR rather than nothing.
        QTest::newRow("Gruppen: Inhalt, Dauer, Preis")
            << 13 << 1 << false << kommaListe("QRLabel1,QRLabel7,QRLabel2,QRLabel6,QRLabel3,QRLabel4,QRLabel5")
            << QStringList{QStringLiteral("1|G1|Beschlag komplett|(1,00 x Beschlag vorne, 2,00 x Eisen Gr. 2)|45 min|100,00 EUR|Sommer"),
                           QStringLiteral("2|G2|Leer||0 min|0,00 EUR|")};
        // Gross of G1 is 100 × 1.19 = 119,00. G2's zero stays 0,00.
        QTest::newRow("Gruppen brutto") << 13 << 1 << true << kommaListe("QRLabel7,QRLabel4")
                                        << QStringList{QStringLiteral("G1|119,00 EUR"), QStringLiteral("G2|0,00 EUR")};
    }
    void baender()
    {
        QFETCH(int, formular);
        QFETCH(int, stufe);
        QFETCH(bool, brutto);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, erwartet);
        QVERIFY(istFormularGebaut(formular));
        QCOMPARE(fuelleBaender(db(), anfrageFuerKataloglisten(formular, stufe, brutto), formular, namen), erwartet);
    }

    // A group's price as the group window's list shows it: the main
    // currency's column, converted by the gross display either way (net
    // prices shown gross, gross prices shown net), each rate on its own;
    // printed as the PDF shows it.
    void gruppenPreisWieImFenster_data()
    {
        QTest::addColumn<int>("abrechnungstyp");
        QTest::addColumn<int>("hauptwaehrung");
        QTest::addColumn<bool>("brutto");
        QTest::addColumn<QString>("preis");
        QTest::newRow("Bruttoabrechnung, netto gezeigt") << 1 << 1 << false << QStringLiteral("84,03 EUR");
        QTest::newRow("Bruttoabrechnung, brutto gezeigt") << 1 << 1 << true << QStringLiteral("100,00 EUR");
        QTest::newRow("Hauptwährung nicht Euro") << 0 << 0 << false << QStringLiteral("200,00 CHF");
        QTest::newRow("Hauptwährung nicht Euro, brutto") << 0 << 0 << true << QStringLiteral("238,00 CHF");
    }
    void gruppenPreisWieImFenster()
    {
        QFETCH(int, abrechnungstyp);
        QFETCH(int, hauptwaehrung);
        QFETCH(bool, brutto);
        QFETCH(QString, preis);
        // Sets only the non-euro columns. Without euro main currency, G1 is 160 + 2 × 20 = 200,00
        // CHF, and gross 238,00. With gross billing, the euro prices 80 + 2 × 10 = 100 count as
        // gross, and net display gives 100 / 1.19 = 84,03.
        db().fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1 = 160 WHERE id = 1"));
        db().fuehreSqlAus(QStringLiteral("UPDATE artikel SET vkpreis1 = 20 WHERE id = 1"));
        // The globals are saved here and restored before the compares. A failing QCOMPARE returns
        // from the function, and restoring late would leave them changed for the tests that
        // follow.
        const auto vorher = std::tuple(nabrechnungstyp, Hauptwaehrung, sWaehrungText);
        nabrechnungstyp = quint8(abrechnungstyp);
        Hauptwaehrung = quint8(hauptwaehrung);
        // Main currency 0 reads the non-euro column, so its text must be CHF to match the expected
        // price.
        sWaehrungText = hauptwaehrung ? QStringLiteral("EUR") : QStringLiteral("CHF");
        const TDruckAnfrage a = anfrageFuerKataloglisten(13, 1, brutto);
        const QStringList baender = fuelleBaender(db(), a, 13, kommaListe("QRLabel7,QRLabel4"));
        const QString text = gibListeAlsPdfAus(db(), a, 13, m_ordner.path());
        std::tie(nabrechnungstyp, Hauptwaehrung, sWaehrungText) = vorher;
        QCOMPARE(baender.value(0), QStringLiteral("G1|") + preis);
        QVERIFY2(text.contains(preis), qPrintable(text));
    }

    // Red from the minimum on: minimum 5 with stock 5 red, with 5.5 black;
    // no minimum black whatever the stock.
    void bestandUnterMindestmengeRot()
    {
        // daten.weiter must be true before the filler is built on daten's data. A failed
        // preparation or missing template stops the test at the QVERIFY below.
        const TDruckAnfrage a = anfrageFuerKataloglisten(12, 1, false);
        TDruckDaten daten = bereiteDatenVor(db(), 12, a);
        std::optional<TReport> r = TReport::lade(vorlagenPfad(db(), 12, true));
        QVERIFY(r && daten.weiter);
        TKatalogListenFueller f(db(), daten.daten.get(), a, 12);
        QList<TFarbe> farben;
        bool weitere = true;
        // datensatz fills the report for the next record and clears weitere after the last.
        // Colours are read only while it is true, giving two per record for stock and minimum. A1
        // (5 at 5) gives red, red; A2 (minimum 0) and A3 (5.5 over 5) give black.
        while (weitere) {
            f.datensatz(*r, weitere);
            if (weitere) farben << r->komponente(QStringLiteral("QRLabel7"))->farbe << r->komponente(QStringLiteral("QRLabel8"))->farbe;
        }
        QCOMPARE(farben, (QList<TFarbe>{clRed, clRed, clBlack, clBlack, clBlack, clBlack}));
    }

    void pdfZeigtDieWerte_data()
    {
        QTest::addColumn<int>("formular");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("11") << 11 << QStringList{QStringLiteral("Beschlag vorne"), QStringLiteral("80,00 EUR")};
        QTest::newRow("12") << 12 << QStringList{QStringLiteral("Hufbedarf Nord"), QStringLiteral("Sortierkriterium: Nr., aufst.")};
        QTest::newRow("13") << 13 << QStringList{QStringLiteral("(1,00 x Beschlag vorne, 2,00 x Eisen Gr. 2)"),
                                                 QStringLiteral("100,00 EUR")};
    }
    void pdfZeigtDieWerte()
    {
        QFETCH(int, formular);
        QFETCH(QStringList, texte);
        // Every form is printed at level 1 net, so form 11 shows preis1euro 80,00 and form 13
        // shows G1's 100,00.
        const QString text = gibListeAlsPdfAus(db(), anfrageFuerKataloglisten(formular, 1, false), formular, m_ordner.path());
        QVERIFY(!text.isEmpty());
        // The failure message names the missing text and dumps the whole PDF text.
        for (const QString& t : texte) QVERIFY2(text.contains(t), qPrintable(t + QStringLiteral(" fehlt in:\n") + text));
    }
};

TARNISEL_TEST_MAIN(TestKatalogListen)
#include "tst_kataloglisten.moc"
