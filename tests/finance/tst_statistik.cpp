// The statistics over a small company whose figures were worked out by
// hand: seven orders over three years (one in the recycle bin, one in the
// base currency at a factor of 2, one on 31 December in the afternoon), their
// lines, seven cash entries and two customers and staff members.
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSprache.h"
#include "statistikU.h"

// Tests the statistics end to end, with TStatistikArt registered as a metatype so it can serve as
// a data column. Before every test, init gives a fresh company database and sets the base-currency
// factor 2 and cash payment kind "1". Most tests then fill it with the fixed company from
// schreibeFirma, or with a few rows of their own, run berechneStatistik and compare the table,
// flattened by alsText, with sums worked out by hand in cents. Other tests check the SQL from
// statistikAbfragen: its SQLite query plan, and that it agrees with a reference join or with an
// earlier form of the staff query.
Q_DECLARE_METATYPE(TStatistikArt)

namespace {

// One fixture order; the dates are day values from tag(), with fractions for the time of day, and
// unpaid orders carry 0 in both dates and in bezahlt, paid ones -1.
struct TFixAuftrag {
    qint64 id;
    double termin;
    double betrag;
    // 1 counts as written, 0 is the base currency converted at Eurofaktor1: order 3's 200 count as
    // 100, that is 10000 cents.
    int waehrung;
    qint64 kunde;
    qint64 mitarbeiter;
    int papierkorb;
    double abgerechnetam;
    double bezahltam;
    int bezahlt;
    // Compared with ZahlungsartKasse: only orders with kind 1 (orders 1 and 3) count as cash-paid
    // in the profitability.
    int bezahltwie;
};

// Writes the whole hand-worked company inside one transaction, committed by bestaetige at the end;
// customer 2 and staff member 2 lack a first name (and number), so their labels are "Maier" and
// "Alt" alone.
void schreibeFirma(TDBase& db)
{
    TTransaktion transaktion(db);
    schreibe(db, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("kundennr")},
             {1, QStringLiteral("Huber"), QStringLiteral("Anna"), QStringLiteral("1001")});
    schreibe(db, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname"), QStringLiteral("kundennr")},
             {2, QStringLiteral("Maier"), QString(), QString()});
    schreibe(db, QStringLiteral("mitarbeiter"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname")},
             {1, QStringLiteral("Schmid"), QStringLiteral("Jörg")});
    schreibe(db, QStringLiteral("mitarbeiter"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("vorname")},
             {2, QStringLiteral("Alt"), QString()});

    // Traced: order 5 at 14:00 on 31 December still counts to December 2024, order 6 lies in the
    // bin so its 999 show nowhere, and order 7 sums to 0, so 2022 gets a series without any
    // non-zero cell.
    const QList<TFixAuftrag> auftraege = {
        {1, tag(2023, 3, 10), 100.00, 1, 1, 1, 0, tag(2023, 3, 10), tag(2023, 3, 20), -1, 1},
        // Billed and paid on the same day, hours apart: no delay.
        {2, tag(2023, 3, 25), 50.50, 1, 2, 2, 0, tag(2023, 3, 25) + 0.2, tag(2023, 3, 25) + 0.5, -1, 2},
        // 200 in the base currency are 100 euro at the factor 2.
        {3, tag(2024, 1, 5), 200.00, 0, 1, 1, 0, tag(2024, 1, 5), tag(2024, 2, 4), -1, 1},
        {4, tag(2024, 1, 20), 80.00, 1, 2, 1, 0, 0, 0, 0, 0},
        {5, tag(2024, 12, 31) + 14.0 / 24, 40.00, 1, 1, 2, 0, 0, 0, 0, 0},
        {6, tag(2024, 5, 1), 999.00, 1, 1, 1, 1, tag(2024, 5, 1), tag(2024, 6, 1), -1, 1},
        {7, tag(2022, 7, 7), 0.00, 1, 2, 2, 0, 0, 0, 0, 0},
    };
    // The column list must match the field order of the braces; davonbezahlt is 0.0 for every
    // order.
    for (const TFixAuftrag& a : auftraege)
        schreibe(db, QStringLiteral("auftrag"),
                 QString::fromLatin1("id,termin,rechbetrag,waehrung,besitzerindex,mitarbeiterindex,papierkorb,"
                                     "abgerechnetam,bezahltam,bezahlt,davonbezahlt,bezahltwie")
                     .split(QLatin1Char(',')),
                 {a.id, a.termin, a.betrag, a.waehrung, a.kunde, a.mitarbeiter, a.papierkorb, a.abgerechnetam,
                  a.bezahltam, a.bezahlt, 0.0, a.bezahltwie});

    // Lines: kind 1 services, 2 articles, 0 groups; those of order 6 lie in the bin.
    const QList<std::tuple<qint64, qint64, int, QString>> posten = {
        {1, 1, 1, QStringLiteral("Beschlag")},     {2, 1, 1, QStringLiteral("Beschlag")},
        {3, 1, 1, QStringLiteral("Ausschneiden")}, {4, 3, 1, QStringLiteral("Beschlag")},
        {5, 1, 2, QStringLiteral("Eisen")},        {6, 3, 0, QStringLiteral("Hufpflege")},
        {7, 6, 1, QStringLiteral("Ausschneiden")}, {8, 6, 1, QStringLiteral("Ausschneiden")},
        {9, 6, 1, QStringLiteral("Ausschneiden")},
    };
    // Each tuple is line id, order id, kind and text.
    for (const auto& [id, auftrag, typ, text] : posten)
        schreibe(db, QStringLiteral("verbindauftrag"),
                 {QStringLiteral("id"), QStringLiteral("auftragindex"), QStringLiteral("typ"), QStringLiteral("bezeichnung")},
                 {id, auftrag, typ, text});

    // richtung 0 is income and 1 an expense, which the charts show negative: Diesel 60 becomes
    // -6000.
    auto kasse = [&](qint64 id, int richtung, const QString& text, double betrag, int waehrung, double termin, int papierkorb) {
        TTestEintrag e;
        e.id = id;
        e.richtung = richtung;
        e.text = text;
        e.betrag = betrag;
        e.waehrung = waehrung;
        e.termin = termin;
        e.papierkorb = papierkorb;
        schreibeEintrag(db, e);
    };
    // The opening stock counts in the cash chart (50000) but is left out of the profitability's
    // income.
    kasse(1, 0, QStringLiteral("Anfangsbestand"), 500, 1, tag(2024, 1, 1), 0);
    kasse(2, 0, QStringLiteral("Barverkauf"), 30, 1, tag(2024, 1, 15), 0);
    // 20 in the base currency count as 10, the profitability's March income of 1000.
    kasse(3, 0, QStringLiteral("Barverkauf"), 20, 0, tag(2024, 3, 2), 0);
    kasse(4, 1, QStringLiteral("Diesel"), 60, 1, tag(2024, 1, 20), 0);
    kasse(5, 1, QStringLiteral("Diesel"), 40, 1, tag(2023, 6, 1), 0);
    // In the bin, so its 1000 appear in no chart.
    kasse(6, 1, QStringLiteral("Diesel"), 1000, 1, tag(2024, 2, 2), 1);
    // 2010 is column 15 of the all-years profitability but adds nothing to its balance.
    kasse(7, 1, QStringLiteral("Diesel"), 5, 1, tag(2010, 4, 1), 0);
    transaktion.bestaetige();
}

// Every non-zero cell as "column:label=value", series by series.
QString alsText(const TStatistikTabelle& t)
{
    // Example: rows "2022" with only a zero and "2023" with 15050 in column 1 give
    // "2022[];2023[1:Mär 2023=15050]".
    QStringList reihen;
    // Rows and columns count from 1, as TStatistikTabelle indexes them.
    for (int r = 1; r <= t.reihen(); ++r) {
        QStringList zellen;
        for (int c = 1; c <= t.spalten(); ++c)
            if (t.wert(r, c) != 0)
                zellen << QStringLiteral("%1:%2=%3").arg(QString::number(c), t.spaltenText(c), QString::number(t.wert(r, c)));
        reihen << t.legende(r) + QLatin1Char('[') + zellen.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return reihen.join(QLatin1Char(';'));
}

}  // namespace

// Every slot runs on the empty database that init creates for it, so data-driven tests write their
// company again for each row.
class TestStatistik : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // QtTest calls this before each test function and each data row.
    void init()
    {
        // The previous database is released before the fresh one is created in the same temporary
        // folder.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        setzeAbrechnungsVorgaben();
        // With factor 2 a base-currency amount is halved: 200 become 100.
        Eurofaktor1 = 2;
        // Only orders whose bezahltwie is 1 count as paid in cash.
        ZahlungsartKasse = QStringLiteral("1");
    }

    // jahr 0 asks for all years, laufendesJahr is the current year, spalten counts columns
    // including all-zero ones, and titel is the title and the axis title joined by '|'.
    void statistik_data()
    {
        QTest::addColumn<TStatistikArt>("art");
        QTest::addColumn<int>("jahr");
        QTest::addColumn<int>("laufendesJahr");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<QString>("titel");

        using A = TStatistikArt;
        QTest::newRow("Leistungen, alle Jahre, ohne Papierkorb")
            << A::Leistungen << 0 << 2024 << 2 << "Leistungen[1:Beschlag=3,2:Ausschneiden=1]" << "Leistungen|Leistungen";
        QTest::newRow("Leistungen 2024") << A::Leistungen << 2024 << 2024 << 1 << "Leistungen[1:Beschlag=1]" << "Leistungen|Leistungen";
        QTest::newRow("Artikel") << A::Artikel << 0 << 2024 << 1 << "Artikel[1:Eisen=1]" << "Artikel|Artikel";
        QTest::newRow("Gruppen") << A::Gruppen << 0 << 2024 << 1 << "Leistungsgruppen[1:Hufpflege=1]"
                                << "Leistungsgruppen|Leistungsgruppen";
        // 2022 has only a month of 0: its series but no column; the months
        // of 2024 follow those of 2023.
        QTest::newRow("Monate, alle Jahre")
            << A::AuftraegeProMonat << 0 << 2024 << 3 << "2022[];2023[1:Mär 2023=15050];2024[2:Jan 2024=18000,3:Dez 2024=4000]"
            << "Übersicht (Monat)|Monate";
        // January is order 3 (100 after conversion) plus order 4 (80), 18000; order 5 at 14:00 on
        // 31 December still lands in December with 4000.
        QTest::newRow("Monate 2024 mit 31. Dezember nachmittags")
            << A::AuftraegeProMonat << 2024 << 2024 << 2 << "2024[1:Jan=18000,2:Dez=4000]" << "Übersicht (Monat)|Monate";
        // Income without the opening stock, cash-paid orders, expenses, balance.
        QTest::newRow("Rentabilität 2024")
            << A::Rentabilitaet << 2024 << 2024 << 12
            << "Eingänge[1:Jan=3000,3:Mär=1000];Rechnungen[1:Jan=10000];Ausgänge[1:Jan=-6000];Saldo[1:Jan=7000,3:Mär=1000]"
            << "Rentabilität|Monate";
        // 2010 lies 14 years back: shown, but not in the balance.
        QTest::newRow("Rentabilität alle Jahre")
            << A::Rentabilitaet << 0 << 2024 << 15
            << "Eingänge[1:2024=4000];Rechnungen[1:2024=10000,2:2023=10000];Ausgänge[1:2024=-6000,2:2023=-4000,15:2010=-500];"
               "Saldo[1:2024=8000,2:2023=6000]"
            << "Rentabilität|Jahre";
        // With the current year 2023, before the 2024 bookings, the table is the same as for 2024:
        // column 1 still holds 2024.
        QTest::newRow("Rentabilität, Buchungen nach dem laufenden Jahr")
            << A::Rentabilitaet << 0 << 2023 << 15
            << "Eingänge[1:2024=4000];Rechnungen[1:2024=10000,2:2023=10000];Ausgänge[1:2024=-6000,2:2023=-4000,15:2010=-500];"
               "Saldo[1:2024=8000,2:2023=6000]"
            << "Rentabilität|Jahre";
        // Diesel adds 60, 40 and the 2010 entry of 5 to 10500, without the binned 1000; Barverkauf
        // is 30 plus 20 / 2, 4000.
        QTest::newRow("Kasse, alle Jahre")
            << A::KassenEintraege << 0 << 2024 << 3 << "Kasse Einträge[1:Anfangsbestand=50000,2:Diesel=10500,3:Barverkauf=4000]"
            << "Kasse Einträge (Netto)|Kasse Einträge";
        // Only the Diesel entry of 2024 (60) remains.
        QTest::newRow("Kasse 2024")
            << A::KassenEintraege << 2024 << 2024 << 3 << "Kasse Einträge[1:Anfangsbestand=50000,2:Diesel=6000,3:Barverkauf=4000]"
            << "Kasse Einträge (Netto)|Kasse Einträge";
        // Huber has orders 3 (100) and 5 (40), 14000; Maier has order 4 (80), 8000.
        QTest::newRow("Kunden 2024")
            << A::Kunden << 2024 << 2024 << 2 << "Kunden[1:Huber, Anna (1001)=14000,2:Maier=8000]" << "Kunden (Netto)|Kunde";
        // Five columns, but the fifth sums to zero and alsText leaves it out; order 7 (Maier,
        // 2022) is the only order of amount 0.
        QTest::newRow("Kunden, alle Jahre: einmal je Jahr")
            << A::Kunden << 0 << 2024 << 5
            << "Kunden[1:Huber, Anna (1001) 2024=14000,2:Huber, Anna (1001) 2023=10000,3:Maier 2024=8000,4:Maier 2023=5050]"
            << "Kunden (Netto)|Kunde";
        // Alt has orders 2, 5 and 7: 50.50 + 40 + 0 = 9050; Schmid has orders 1, 3 and 4: 100 +
        // 100 + 80 = 28000.
        QTest::newRow("Mitarbeiter") << A::Mitarbeiter << 0 << 2024 << 2 << "Mitarbeiter[1:Alt=9050,2:Schmid, Jörg=28000]"
                                     << "Mitarbeiter (Netto)|Mitarbeiter";
        // Order 3 is billed on 5 January and paid on 4 February, 30 days; order 1 takes 10 days;
        // order 2, paid hours after billing, gives no column, and order 6 lies in the bin.
        QTest::newRow("Zahlungsmoral") << A::Zahlungsmoral << 0 << 2024 << 2
                                       << "Tage[1:Huber, Anna (1001)=30,2:Huber, Anna (1001)=10]" << "Zahlungsmoral|Kunden";
        // Only order 1 is billed in 2023.
        QTest::newRow("Zahlungsmoral 2023") << A::Zahlungsmoral << 2023 << 2024 << 1 << "Tage[1:Huber, Anna (1001)=10]"
                                            << "Zahlungsmoral|Kunden";
    }

    void statistik()
    {
        QFETCH(TStatistikArt, art);
        QFETCH(int, jahr);
        QFETCH(int, laufendesJahr);
        QFETCH(int, spalten);
        QFETCH(QString, erwartet);
        QFETCH(QString, titel);
        // init left the database empty, so each row writes the company again.
        schreibeFirma(*DBase);
        const TStatistikTabelle t = berechneStatistik(*DBase, art, jahr, laufendesJahr);
        QCOMPARE(alsText(t), erwartet);
        QCOMPARE(t.spalten(), spalten);
        // Title and axis title are joined as in the data column.
        QCOMPARE(t.titel + QLatin1Char('|') + t.xTitel, titel);
    }

    // The profitability's income leaves the opening stock out in whatever
    // language it was saved and is read.
    void rentabilitaetOhneAnfangsbestand_data()
    {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("anfang");
        // Each language of reading meets the opening stock saved under either language's text.
        for (const bool englisch : {false, true})
            for (const char* anfang : {"Anfangsbestand", "Opening balance"})
                QTest::addRow("%s gelesen, %s gespeichert", englisch ? "englisch" : "deutsch", anfang)
                    << englisch << QString::fromLatin1(anfang);
    }
    void rentabilitaetOhneAnfangsbestand()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, anfang);
        // The program path points at the test binary folder before TEnglisch switches the
        // language.
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        const TEnglisch sprache(englisch);
        schreibeFirma(*DBase);
        // Renames entry 1, the opening stock of 500, to the text under test.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kasse SET bezeichnung = '%1' WHERE id = 1").arg(anfang));
        const TStatistikTabelle t = berechneStatistik(*DBase, TStatistikArt::Rentabilitaet, 2024, 2024);
        // January income is Barverkauf's 30 alone; if the opening stock were counted it would be
        // 53000.
        QCOMPARE(t.wert(1, 1), qint64(3000));
    }

    // Each amount counts rounded to cents as the program rounds every amount,
    // half a cent away from zero: 2,675 is 2,68 and 1,005 is 1,01, where the
    // binary value would round them down.
    void halberCentVonNullWeg()
    {
        // Both orders are in currency 1, so they count unconverted.
        for (const auto& [id, betrag] : {std::pair{1, 2.675}, std::pair{2, 1.005}})
            schreibe(*DBase, QStringLiteral("auftrag"),
                     QString::fromLatin1("id,termin,rechbetrag,waehrung,papierkorb").split(QLatin1Char(',')),
                     {id, tag(2025, 1, 10), betrag, 1, 0});
        // 268 + 101 = 369 cents; rounding the binary values would give 267 + 100 = 367.
        QCOMPARE(alsText(berechneStatistik(*DBase, TStatistikArt::AuftraegeProMonat, 2025, 2025)),
                 QStringLiteral("2025[1:Jan=369]"));
    }

    // The months are named in the program's language, whatever the system's.
    void monatsNamenInDerSprache_data()
    {
        // The one-year month labels are joined by spaces, the all-years labels by '|'.
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("monate");
        QTest::addColumn<QString>("ueberDieJahre");
        QTest::newRow("deutsch") << false << "Jan Feb Mär Apr Mai Jun Jul Aug Sep Okt Nov Dez"
                                 << "Mär 2023|Jan 2024|Dez 2024";
        // English as a German system's country writes it (en_DE: "Sept").
        QTest::newRow("englisch") << true << "Jan Feb Mar Apr May Jun Jul Aug Sept Oct Nov Dec"
                                  << "Mar 2023|Jan 2024|Dec 2024";
    }
    void monatsNamenInDerSprache()
    {
        QFETCH(bool, englisch);
        QFETCH(QString, monate);
        QFETCH(QString, ueberDieJahre);
        schreibeFirma(*DBase);
        const TEnglisch sprache(englisch);
        // A one-year profitability has all twelve month columns, even where nothing was booked.
        const TStatistikTabelle rentabilitaet = berechneStatistik(*DBase, TStatistikArt::Rentabilitaet, 2024, 2024);
        QStringList texte;
        for (int c = 1; c <= rentabilitaet.spalten(); ++c) texte << rentabilitaet.spaltenText(c);
        QCOMPARE(texte.join(QLatin1Char(' ')), monate);
        // Over all years the months carry their year; 2022 has no column because its only order
        // sums to 0.
        const TStatistikTabelle auftraege = berechneStatistik(*DBase, TStatistikArt::AuftraegeProMonat, 0, 2024);
        texte.clear();
        for (int c = 1; c <= auftraege.spalten(); ++c) texte << auftraege.spaltenText(c);
        QCOMPARE(texte.join(QLatin1Char('|')), ueberDieJahre);
    }

    // The statistics that sum up every order read the orders in their index
    // alone, never the table's rows, over all years and over one year.
    void auftragsSummenLesenNurDenIndex_data()
    {
        QTest::addColumn<TStatistikArt>("art");
        QTest::addColumn<int>("jahr");
        // Every order-summing statistic is checked over all years (0) and for 2024.
        for (const TStatistikArt art : {TStatistikArt::Kunden, TStatistikArt::Mitarbeiter, TStatistikArt::AuftraegeProMonat,
                                        TStatistikArt::Zahlungsmoral, TStatistikArt::Rentabilitaet})
            for (const int jahr : {0, 2024})
                QTest::newRow(qPrintable(statistikName(art) + QLatin1Char(' ') + QString::number(jahr))) << art << jahr;
    }
    void auftragsSummenLesenNurDenIndex()
    {
        QFETCH(TStatistikArt, art);
        QFETCH(int, jahr);
        // Of the profitability's three series the second sums the paid orders.
        const QList<TSqlBedingung> abfragen = statistikAbfragen(*DBase, art, jahr);
        // The first query for all others; the next line checks that exactly one or three queries
        // exist.
        const TSqlBedingung& abfrage = art == TStatistikArt::Rentabilitaet ? abfragen.value(1) : abfragen.value(0);
        QCOMPARE(abfragen.size(), art == TStatistikArt::Rentabilitaet ? 3 : 1);
        QStringList auftragZeilen;
        // SQLite's EXPLAIN QUERY PLAN gives one row per table access, and the detail of each
        // access to the order table contains " auftrag ".
        for (auto t = DBase->oeffneAbfrage(QStringLiteral("EXPLAIN QUERY PLAN ") + abfrage.sql, abfrage.parameter);
             !t->istEnde(); t->naechster())
            if (t->feldAlsText("detail").contains(QStringLiteral(" auftrag ")))
                auftragZeilen << t->feldAlsText("detail");
        // Exactly one access to the orders: a second one would mean an extra pass or a lookup of
        // table rows.
        QCOMPARE(auftragZeilen.size(), 1);
        // Month and profitability sums read the term/amount index, the staff sums their own index,
        // the customer sums idx_auftrag_umsatz.
        const QString index = art == TStatistikArt::AuftraegeProMonat || art == TStatistikArt::Rentabilitaet
                                  ? QStringLiteral("idx_auftrag_termin_betrag")
                              : art == TStatistikArt::Mitarbeiter ? QStringLiteral("idx_auftrag_mitarbeiter_umsatz")
                                                                  : QStringLiteral("idx_auftrag_umsatz");
        // A covering index lets SQLite answer from the index alone without reading the table rows;
        // the plan line is shown on failure.
        QVERIFY2(auftragZeilen[0].contains(QStringLiteral("COVERING INDEX ") + index), qPrintable(auftragZeilen[0]));
    }

    // The services, articles and groups count the lines of the orders that
    // count by bisection among the orders' ids: on each of these companies
    // they give what the join of the lines with their orders gives
    // (statistikAbfragen), over all years and over one year.
    void postenWieDieVerknuepfung_data()
    {
        // Each row adds SQL to the base company before the statistics are compared with the join.
        QTest::addColumn<QStringList>("zusatz");
        const QString zeile = QStringLiteral("INSERT INTO verbindauftrag (id, auftragindex, typ, bezeichnung) VALUES ");
        QTest::newRow("Grundfirma") << QStringList();
        // Order id 1 exists twice, and the binned order's lines must not count twice.
        QTest::newRow("Auftrag zweimal mit derselben Id")
            << QStringList{QStringLiteral("INSERT INTO auftrag (id, termin, papierkorb) VALUES (1, %1, 0)").arg(tag(2024, 6, 1))};
        // Lines pointing at a missing order 99, at NULL and at the text 'x' instead of an order
        // number.
        QTest::newRow("Zeilen ohne Auftrag, ohne Auftragsnummer, mit Text als Nummer")
            << QStringList{zeile + QStringLiteral("(20, 99, 1, 'Beschlag'), (21, NULL, 1, 'Beschlag'), (22, 'x', 2, 'Eisen')")};
        QTest::newRow("Auftrag ohne Id") << QStringList{
            QStringLiteral("INSERT INTO auftrag (id, termin, papierkorb) VALUES (NULL, %1, 0)").arg(tag(2024, 6, 1)),
            zeile + QStringLiteral("(20, NULL, 1, 'Beschlag')")};
        // Texts NULL, empty, with umlaut and differing only in case, over several orders and
        // kinds, some with equal counts.
        QTest::newRow("Texte NULL, leer, Umlaut, Groß und klein bei gleicher Zahl")
            << QStringList{zeile + QStringLiteral("(20, 1, 1, NULL), (21, 2, 1, ''), (22, 1, 1, 'Ösen'), (23, 2, 1, 'zange'), "
                                                  "(24, 4, 1, 'Zange'), (25, 4, 1, NULL), (26, 5, 1, 'Ösen'), (27, 2, 2, ''), "
                                                  "(28, 4, 0, 'Gruppe B'), (29, 4, 0, 'Gruppe A'), (30, 7, 0, 'Gruppe B')")};
        // One text whose lines are spread over orders out of id order.
        QTest::newRow("Zeilen eines Textes nicht nach Auftrag")
            << QStringList{zeile + QStringLiteral("(20, 5, 1, 'Raspeln'), (21, 1, 1, 'Raspeln'), (22, 4, 1, 'Raspeln'), "
                                                  "(23, 2, 1, 'Raspeln'), (24, 5, 1, 'Raspeln')")};
        // Neither NULL nor 2 is 0, the value a counted order carries in papierkorb.
        QTest::newRow("Papierkorb NULL und 2")
            << QStringList{QStringLiteral("UPDATE auftrag SET papierkorb = NULL WHERE id = 4"),
                           QStringLiteral("UPDATE auftrag SET papierkorb = 2 WHERE id = 5")};
        // An order id of 2.5, with lines pointing at it.
        QTest::newRow("Auftrags-Id keine ganze Zahl")
            << QStringList{QStringLiteral("INSERT INTO auftrag (id, termin, papierkorb) VALUES (2.5, %1, 0)").arg(tag(2024, 6, 1)),
                           zeile + QStringLiteral("(20, 2.5, 1, 'Halb'), (21, 2.5, 2, 'Halb')")};
        // 35 service lines on orders 1 to 5 (1 + i % 5), texts L0 to L32 (i % 33), so L0 and L1
        // occur twice: 33 texts, more than the 30 columns.
        QString viele;
        // The first arg is the separator, empty before the first tuple.
        for (int i = 0; i < 35; ++i)
            viele += QStringLiteral("%1(%2, %3, 1, 'L%4')").arg(i ? QStringLiteral(", ") : QString()).arg(100 + i).arg(1 + i % 5).arg(i % 33);
        QTest::newRow("mehr als 30 Texte") << QStringList{zeile + viele};
    }
    void postenWieDieVerknuepfung()
    {
        QFETCH(QStringList, zusatz);
        schreibeFirma(*DBase);
        for (const QString& sql : zusatz)
            QVERIFY(DBase->fuehreSqlAus(sql));
        // Each line kind is checked over all years, 2023 and 2024, with 2024 as the current year.
        for (const TStatistikArt art : {TStatistikArt::Leistungen, TStatistikArt::Artikel, TStatistikArt::Gruppen})
            for (const int jahr : {0, 2023, 2024}) {
                QStringList erwartet;
                // The reference is the join of lines with orders from statistikAbfragen; its rows
                // give bezeichnung and anz.
                const TSqlBedingung verknuepfung = statistikAbfragen(*DBase, art, jahr).value(0);
                for (auto t = DBase->oeffneAbfrage(verknuepfung.sql, verknuepfung.parameter); !t->istEnde(); t->naechster())
                    erwartet << t->feldAlsText("bezeichnung") + QLatin1Char('=') + t->feldAlsText("anz");
                const TStatistikTabelle tab = berechneStatistik(*DBase, art, jahr, 2024);
                QStringList ist;
                // A column without a text reads as its number, so that text is mapped back to
                // empty to match a NULL or empty bezeichnung from the join.
                for (int c = 1; c <= tab.spalten(); ++c)
                    ist << (tab.spaltenText(c) == QString::number(c) ? QString() : tab.spaltenText(c)) + QLatin1Char('=') +
                               QString::number(tab.wert(1, c));
                // Texts, counts and their order must all match the join.
                QCOMPARE(ist, erwartet);
            }
    }

    // The staff's sums read each member's orders in their own index; they
    // are those of the earlier query, which summed per member first and then
    // met the staff's rows.
    void mitarbeiterWieVorher_data()
    {
        QTest::addColumn<QStringList>("zusatz");
        QTest::newRow("Grundfirma") << QStringList();
        // Staff member 3 has no orders, order 4 points at a missing member 9 and order 5 at NULL.
        QTest::newRow("Mitarbeiter ohne Aufträge, Aufträge ohne Mitarbeiter")
            << QStringList{QStringLiteral("INSERT INTO mitarbeiter (id, name) VALUES (3, 'Neu')"),
                           QStringLiteral("UPDATE auftrag SET mitarbeiterindex = 9 WHERE id = 4"),
                           QStringLiteral("UPDATE auftrag SET mitarbeiterindex = NULL WHERE id = 5")};
        // Staff member 3 owns only the binned order 6.
        QTest::newRow("Mitarbeiter nur mit Aufträgen im Papierkorb")
            << QStringList{QStringLiteral("INSERT INTO mitarbeiter (id, name) VALUES (3, 'Neu')"),
                           QStringLiteral("UPDATE auftrag SET mitarbeiterindex = 3 WHERE id = 6")};
    }
    void mitarbeiterWieVorher()
    {
        QFETCH(QStringList, zusatz);
        schreibeFirma(*DBase);
        for (const QString& sql : zusatz)
            QVERIFY(DBase->fuehreSqlAus(sql));
        for (const int jahr : {0, 2023, 2024}) {
            const TSqlBedingung neu = statistikAbfragen(*DBase, TStatistikArt::Mitarbeiter, jahr).value(0);
            // The earlier query: summed per member of staff, then joined.
            QString summen = QStringLiteral("SELECT mitarbeiterindex, SUM(CASE WHEN (IFNULL(waehrung, 0) <> 0) = ? THEN "
                                            "ROUND(rechbetrag * 100) ELSE ROUND(rechbetrag * 100 * ? / ?) END) AS re_summe "
                                            "FROM auftrag WHERE (papierkorb = 0)");
            // The first three parameters of the new query must fill the CASE's three placeholders
            // in this order: currency flag, multiplier, divisor.
            QVariantList parameter = neu.parameter.mid(0, 3);
            if (jahr > 0) {
                // In SQLite the unary + keeps a term from using an index, so the earlier query
                // filters on the table's own column.
                summen += QStringLiteral(" AND (+termin >= ? AND +termin < ?)");
                parameter << tag(jahr, 1, 1) << tag(jahr + 1, 1, 1);
            }
            // Per-member sums meet the staff rows, ordered by name and first name and cut at 30,
            // like the new query's rows.
            const QString alt = QStringLiteral("SELECT mitarbeiter.name AS name, mitarbeiter.vorname AS vorname, "
                                               "SUM(s.re_summe) AS re_summe FROM (%1 GROUP BY +mitarbeiterindex) AS s, mitarbeiter "
                                               "WHERE (mitarbeiter.id = s.mitarbeiterindex) GROUP BY mitarbeiter.id "
                                               "ORDER BY mitarbeiter.name, mitarbeiter.vorname LIMIT 30")
                                    .arg(summen);
            // Takes ownership of the cursor and renders each row as "name|vorname=sum".
            const auto zeilen = [](std::unique_ptr<TDBTable> t) {
                QStringList r;
                for (; !t->istEnde(); t->naechster())
                    r << t->feldAlsText("name") + QLatin1Char('|') + t->feldAlsText("vorname") + QLatin1Char('=') +
                             t->feldAlsText("re_summe");
                return r;
            };
            const QStringList vorher = zeilen(DBase->oeffneAbfrage(alt, parameter));
            // Guards against two empty results passing as equal.
            QVERIFY(!vorher.isEmpty());
            QCOMPARE(zeilen(DBase->oeffneAbfrage(neu.sql, neu.parameter)), vorher);
        }
    }

    // 40 service texts, text i on i lines: the 30 most frequent, most frequent first.
    void top30SchneidetAb()
    {
        // Running id for the 1 + 2 + … + 40 = 820 lines.
        qint64 id = 0;
        TTransaktion transaktion(*DBase);
        // All lines belong to this single order of 1 February 2024.
        schreibe(*DBase, QStringLiteral("auftrag"), {QStringLiteral("id"), QStringLiteral("termin")}, {1, tag(2024, 2, 1)});
        for (int i = 1; i <= 40; ++i)
            for (int n = 0; n < i; ++n)
                schreibe(*DBase, QStringLiteral("verbindauftrag"),
                         {QStringLiteral("id"), QStringLiteral("auftragindex"), QStringLiteral("typ"), QStringLiteral("bezeichnung")},
                         {++id, 1, 1, QStringLiteral("Leistung %1").arg(i)});
        transaktion.bestaetige();
        const TStatistikTabelle t = berechneStatistik(*DBase, TStatistikArt::Leistungen, 0, 2024);
        // 40 texts, cut at 30 columns.
        QCOMPARE(t.spalten(), 30);
        // Most frequent first: Leistung 40 with 40 lines.
        QCOMPARE(t.spaltenText(1), QStringLiteral("Leistung 40"));
        QCOMPARE(t.wert(1, 1), 40);
        // Column 30 is the thirtieth most frequent: Leistung 11.
        QCOMPARE(t.spaltenText(30), QStringLiteral("Leistung 11"));
    }

    // Rows and columns are indexed 1 to 100, column texts are at most 70 characters, and an unset
    // text reads as its column number.
    void tabelleBegrenzt()
    {
        TStatistikTabelle t;
        // Column 101, row 101 and row 0 are outside the range; none of them enters the table.
        t.setzeWert(1, 101, 5);
        t.setzeWert(101, 1, 5);
        t.setzeWert(0, 1, 5);
        QCOMPARE(t.spalten(), 0);
        QCOMPARE(t.reihen(), 0);
        // Row 100 and column 100 are the last cell that takes a value.
        t.setzeWert(100, 100, 7);
        QCOMPARE(t.wert(100, 100), 7);
        // An 80-character text is cut to 70.
        t.setzeSpaltenText(3, QString(80, QLatin1Char('x')));
        QCOMPARE(t.spaltenText(3).size(), 70);
        // Column 4 has no text, so it reads as "4".
        QCOMPARE(t.spaltenText(4), QStringLiteral("4"));
    }

    // A customer without first name or number is named by the name alone,
    // as in the other charts: no ", " or " ()" left standing.
    void zahlungsmoralOhneLeereTeile()
    {
        // Customer 3 has a name only, no first name or number.
        schreibe(*DBase, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {3, QStringLiteral("Maier")});
        // Billed on 1 March, paid on 6 March: 5 days.
        schreibe(*DBase, QStringLiteral("auftrag"),
                 QString::fromLatin1("id,termin,rechbetrag,besitzerindex,papierkorb,abgerechnetam,bezahltam").split(QLatin1Char(',')),
                 {1, tag(2024, 3, 1), 100.0, 3, 0, tag(2024, 3, 1), tag(2024, 3, 6)});
        const TStatistikTabelle t = berechneStatistik(*DBase, TStatistikArt::Zahlungsmoral, 2024, 2024);
        QCOMPARE(alsText(t), QStringLiteral("Tage[1:Maier=5]"));
    }

    // Two customers or staff members of the same name are two people: each
    // keeps a column of their own sum.
    void gleicheNamenGetrennt_data()
    {
        QTest::addColumn<TStatistikArt>("art");
        QTest::addColumn<QString>("erwartet");
        // Two people named Maier, ids 3 and 4, with 70 and 30: two columns, id 3's 7000 first.
        QTest::newRow("Kunden") << TStatistikArt::Kunden << "Kunden[1:Maier=7000,2:Maier=3000]";
        QTest::newRow("Mitarbeiter") << TStatistikArt::Mitarbeiter << "Mitarbeiter[1:Maier=7000,2:Maier=3000]";
    }
    void gleicheNamenGetrennt()
    {
        QFETCH(TStatistikArt, art);
        QFETCH(QString, erwartet);
        // The same id serves as customer, staff member and order, so each order links to its own
        // namesakes.
        for (qint64 id : {3, 4}) {
            schreibe(*DBase, QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {id, QStringLiteral("Maier")});
            schreibe(*DBase, QStringLiteral("mitarbeiter"), {QStringLiteral("id"), QStringLiteral("name")}, {id, QStringLiteral("Maier")});
            schreibe(*DBase, QStringLiteral("auftrag"),
                     QString::fromLatin1("id,termin,rechbetrag,waehrung,besitzerindex,mitarbeiterindex,papierkorb").split(QLatin1Char(',')),
                     {id, tag(2024, 3, 1), id == 3 ? 70.0 : 30.0, 1, id, id, 0});
        }
        QCOMPARE(alsText(berechneStatistik(*DBase, art, 2024, 2024)), erwartet);
    }

    // statistikTyp and statistikAusTyp must invert each other for every kind except Zahlungsmoral,
    // which has no type (-1).
    void typen()
    {
        for (int e = 0; e < kAnzahlStatistiken; ++e) {
            const auto art = TStatistikArt(e);
            if (art == TStatistikArt::Zahlungsmoral) continue;
            QCOMPARE(statistikAusTyp(statistikTyp(art)), art);
        }
        QCOMPARE(statistikTyp(TStatistikArt::Zahlungsmoral), -1);
        // Type 0 is the articles and type 7 the staff.
        QCOMPARE(statistikAusTyp(0), TStatistikArt::Artikel);
        QCOMPARE(statistikAusTyp(7), TStatistikArt::Mitarbeiter);
        QCOMPARE(statistikName(TStatistikArt::AuftraegeProMonat), QStringLiteral("Übersicht Auftrag (Monat)"));
    }
};

// Generates main for this test class.
TARNISEL_TEST_MAIN(TestStatistik)
#include "tst_statistik.moc"
