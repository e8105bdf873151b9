// Prices per level, groups (price without side effects, split by rate,
// frozen composition and its one reader), stock by count differences.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "artikelU.h"
#include "leistgruppeU.h"
#include "preisU.h"
#include "uFormat.h"

// Checks price levels, catalogue price columns, group prices, group freezing, stock booking and
// price entry against one company database seeded once in initTestCase: two services, two
// articles, two groups and customer 7 with an own regular rate. QtTest calls init before every
// test function, and it resets the billing defaults and both article stocks to 10. Tests that
// change catalogue rows or member counts restore them at their end. Tests that need orders clear
// auftrag and verbindauftrag first. Globals such as nabrechnungstyp, LAReihenfolge and
// Hauptwaehrung are set by the tests that need them.
class TestPreise : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Declared after m_ordner, so it is destroyed first and the database is closed before the
    // temporary folder is removed.
    std::unique_ptr<TDBase> m_db;

    double lager(qint64 artikel) { return lagerbestand(*m_db, artikel); }
    // Sets the stock and the minimum together; a minimum of 0 with a stock of 0 is the untracked
    // case that lieferbar checks.
    void setzeLager(qint64 artikel, double bestand, double minimum = 0)
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = %1, mindestmenge = %2 WHERE id = %3")
                               .arg(bestand).arg(minimum).arg(artikel));
    }
    // Writes one group member: gruppe is the group, typ 0 is a service and 1 an article, index is
    // the catalogue id, and position orders the members when LAReihenfolge is set.
    void glied(qint64 id, qint64 gruppe, int typ, qint64 index, double anzahl, int position)
    {
        schreibe(*m_db, QStringLiteral("verbindleistgruppe"),
                 QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl,position").split(QLatin1Char(',')),
                 {id, gruppe, typ, index, anzahl, position});
    }

private Q_SLOTS:
    // Number formats come from the system locale before any price is parsed or written. The seeded
    // descriptions contain quotes and a semicolon so that the frozen text has to cope with them.
    void initTestCase()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        m_db = frischeFirmenDb(m_ordner);
        const QStringList leistung =
            QString::fromLatin1("id,nr,bezeichnung,mwst,preis1,preis1euro,preis5,preis5euro,arbeitsdauer,position").split(QLatin1Char(','));
        schreibe(*m_db, QStringLiteral("leistungen"), leistung,
                 {1, QStringLiteral("101"), QStringLiteral("Beschlag \"vorne\""), 19.0, 20.0, 20.0, 30.0, 30.0, 30, 2});
        schreibe(*m_db, QStringLiteral("leistungen"), leistung,
                 {2, QStringLiteral("102"), QStringLiteral("Anfahrt"), 19.0, 60.0, 50.0, 60.0, 50.0, 15, 3});
        const QStringList artikel =
            QString::fromLatin1("id,nr,bezeichnung,mwst,vkpreis1,vkpreis1euro,vkpreis5,vkpreis5euro,lagerbestand,mindestmenge,position")
                .split(QLatin1Char(','));
        schreibe(*m_db, QStringLiteral("artikel"), artikel,
                 {1, QStringLiteral("A-7"), QStringLiteral("Eisen; Gr. 2"), 7.0, 5.0, 5.0, 6.0, 6.0, 10.0, 0.0, 1});
        schreibe(*m_db, QStringLiteral("artikel"), artikel,
                 {2, QStringLiteral("A-8"), QStringLiteral("Huföl"), 19.0, 8.0, 8.0, 9.0, 9.0, 10.0, 0.0, 4});
        // Group 1: 2 x service 1 (19 %) and 1 x article 1 (7 %). Group 2: service 1 and article 2, both 19 %.
        glied(1, 1, 0, 1, 2, 2);
        glied(2, 1, 1, 1, 1, 1);
        glied(3, 2, 0, 1, 1, 1);
        glied(4, 2, 1, 2, 1, 2);
        // ust1 10 replaces the 19 % rate and ust2 -1 leaves the 7 % rate as it is.
        schreibe(*m_db, QStringLiteral("besitzer"), QString::fromLatin1("id,name,ust1,ust2").split(QLatin1Char(',')),
                 {7, QStringLiteral("Kunde mit eigenem Satz"), 10.0, -1.0});
    }
    // Stock is reset here because the booking and delivery tests change it.
    void init()
    {
        setzeAbrechnungsVorgaben();
        setzeLager(1, 10);
        setzeLager(2, 10);
    }

    // Stored levels are clamped to 1..5: 0 rises to 1, 7 falls to 5.
    void preisstufe_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("stufe");
        QTest::newRow("0 wird 1") << 0 << 1;
        QTest::newRow("7 wird 5") << 7 << 5;
        QTest::newRow("3 bleibt") << 3 << 3;
    }
    void preisstufe()
    {
        QFETCH(int, gespeichert);
        QFETCH(int, stufe);
        // Leaves only the order written next, which is read back as order 1.
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM auftrag"));
        TTestAuftrag a;
        a.preisstufe = gespeichert;
        schreibeAuftrag(*m_db, a);
        QCOMPARE(holePreisstufe(*m_db, 1), stufe);
        // An order that does not exist reads as level 1.
        QCOMPARE(holePreisstufe(*m_db, 99), 1);
        QCOMPARE(gueltigePreisstufe(gespeichert), stufe);
    }

    void spalten()
    {
        QCOMPARE(preisSpalte(TKatalog::Leistung, 3, false), QStringLiteral("preis3"));
        QCOMPARE(preisSpalte(TKatalog::Artikel, 3, true), QStringLiteral("vkpreis3euro"));
        // Level 9 is clamped to 5, and currency 0 selects the column without the euro suffix.
        QCOMPARE(preisSpalteFuerWaehrung(TKatalog::Artikel, 9, 0), QStringLiteral("vkpreis5"));
    }

    void gruppenPreisOhneLagerbuchung()
    {
        for (int i = 0; i < 2; ++i) {
            // Computed twice, with the stock checked afterwards, to show that pricing books
            // nothing. At level 1: 2 × 20 + 1 × 5 = 45, and the work time is 2 × 30 = 60.
            const TGruppenPreis p = berechneGruppenPreis(*m_db, 1, 1);
            QCOMPARE(p.preis, 45.0);
            QCOMPARE(p.preisEuro, 45.0);
            QCOMPARE(p.arbeitsdauer, 60);
            QCOMPARE(p.mwst, 7.0);  // the last member's rate
        }
        QCOMPARE(lager(1), 10.0);
    }

    void gruppenReihenfolgeNachPosition()
    {
        // Ordering by position puts the article (position 1) before the service (position 2), so
        // the last member's rate becomes 19 %.
        LAReihenfolge = 1;
        QCOMPARE(berechneGruppenPreis(*m_db, 1, 1).mwst, 19.0);
        const auto glieder = holeGruppenGlieder(*m_db, 1, 1);
        QCOMPARE(int(glieder.size()), 2);
        QVERIFY(glieder[0].artikel);
        QCOMPARE(glieder[0].nummer, 1);
    }

    void gruppeJeSatz()
    {
        // Group 1 splits into the 19 % part, 2 × 20 = 40 with 60 minutes, and the 7 % part, the
        // article at 5 with no work time.
        const auto teile = berechneGruppenPreiseJeSatz(*m_db, 1, 1);
        QCOMPARE(int(teile.size()), 2);
        QCOMPARE(teile[0].mwst, 19.0);
        QCOMPARE(teile[0].preis, 40.0);
        QCOMPARE(teile[0].arbeitsdauer, 60);
        QCOMPARE(teile[1].mwst, 7.0);
        QCOMPARE(teile[1].preis, 5.0);
        QCOMPARE(teile[1].arbeitsdauer, 0);
        // One rate: one part.
        QCOMPARE(int(berechneGruppenPreiseJeSatz(*m_db, 2, 1).size()), 1);
        // The customer's own rate turns the 19 % members into 10 %.
        const auto kunde = berechneGruppenPreiseJeSatz(*m_db, 1, 1, holeKundenUst(*m_db, 7));
        QCOMPARE(kunde[0].mwst, 10.0);
    }

    void lieferbar_data()
    {
        QTest::addColumn<double>("bestand");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("anzahl");
        QTest::addColumn<bool>("lieferbar");
        // The deliverable span is stock minus minimum, 5 − 3 = 2, which is less than the 3 units
        // that group 1's article needs.
        QTest::newRow("Spanne 2 < 3") << 5.0 << 3.0 << 3.0 << false;
        QTest::newRow("Spanne 2 = 2") << 5.0 << 3.0 << 2.0 << true;
        // Stock and minimum both 0 count as untracked, so the group stays deliverable.
        QTest::newRow("nicht beobachtet") << 0.0 << 0.0 << 3.0 << true;
    }
    void lieferbar()
    {
        QFETCH(double, bestand);
        QFETCH(double, minimum);
        QFETCH(double, anzahl);
        QFETCH(bool, lieferbar);
        setzeLager(1, bestand, minimum);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET anzahl = %1 WHERE id = 2").arg(anzahl));
        QCOMPARE(istGruppeLieferbar(*m_db, 1), lieferbar);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET anzahl = 1 WHERE id = 2"));
        setzeLager(1, 10);
    }

    void lagerRelativ()
    {
        // Bookings add to or subtract from the stored value: 10 − 3 = 7, then back to 10.
        bucheLagerAb(*m_db, 1, 3);
        QCOMPARE(lager(1), 7.0);
        bucheLagerZu(*m_db, 1, 3);
        QCOMPARE(lager(1), 10.0);
        // An empty stock counts as 0.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = NULL WHERE id = 2"));
        bucheLagerAb(*m_db, 2, 2);
        // A NULL stock counts as 0, so 0 − 2 = −2; a negative stock is kept, and adding 2.5 gives
        // 0.5.
        QCOMPARE(lager(2), -2.0);
        bucheLagerZu(*m_db, 2, 2.5);
        QCOMPARE(lager(2), 0.5);
    }

    void einfrierenUndLesen()
    {
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM auftrag"));
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag"));
        TTestAuftrag a;
        a.besitzer = 7;
        schreibeAuftrag(*m_db, a);
        schreibePosten(*m_db, 1, 1, 1, 28, 10, 0, 2);  // group 2 (19 %, the customer's 10 %)
        schreibePosten(*m_db, 2, 1, 1, 40, 10, 0, 1);  // group 1, its 19 % part at the customer's 10 %
        schreibePosten(*m_db, 3, 1, 1, 5, 7, 0, 1);    // group 1, its 7 % part
        schreibePosten(*m_db, 4, 1, 1, 5, 19, 1, 1);   // a service line stays untouched
        // Writes the composition of each group line of order 1 into freezeLAGrp, at the customer's
        // rates.
        friereGruppenEin(*m_db, 1);

        auto text = [&](int zeile) {
            auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT freezeLAGrp FROM verbindauftrag WHERE id = ?1"), {zeile});
            return t->feldAlsText("freezeLAGrp");
        };
        // Group 2 at level 1: service 1 at 20 plus article 2 at 8 makes the 28 of the line, and
        // both 19 % rates become the customer's 10. The fields are type, count, catalogue position
        // (2 and 4 from the catalogue rows, not the member positions), number, price, euro price
        // and rate.
        QCOMPARE(text(1), QStringLiteral("#!1l=Beschlag \"vorne\";0;1;2;101;20.0000;20.0000;10.0000;"
                                         "#!2a=Huföl;1;1;4;A-8;8.0000;8.0000;10.0000;"));
        // Group 1's 19 % line holds only the service, with its count of 2.
        QCOMPARE(text(2), QStringLiteral("#!1l=Beschlag \"vorne\";0;2;2;101;20.0000;20.0000;10.0000;"));
        // The semicolon in "Eisen; Gr. 2" is written as a comma because ';' separates the fields.
        // The 7 % rate stays because the customer's ust2 is -1.
        QCOMPARE(text(3), QStringLiteral("#!1a=Eisen, Gr. 2;1;1;1;A-7;5.0000;5.0000;7.0000;"));
        QVERIFY(text(4).isEmpty());

        const auto glieder = leseEingefroreneGruppe(text(1));
        QCOMPARE(int(glieder.size()), 2);
        QCOMPARE(glieder[0].text, QStringLiteral("Beschlag \"vorne\""));
        QVERIFY(!glieder[0].artikel);
        QCOMPARE(glieder[1].nummer, 2);
        QVERIFY(glieder[1].artikel);
        QCOMPARE(glieder[1].nr, QStringLiteral("A-8"));
        QCOMPARE(glieder[1].preis, 8.0);
        QCOMPARE(glieder[1].mwst, 10.0);
        // Writing the parsed members back reproduces the stored text character for character.
        QCOMPARE(schreibeEingefroreneGruppe(glieder), text(1));

        // One line again: only that line is written.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE verbindauftrag SET freezeLAGrp = NULL"));
        friereGruppenEin(*m_db, 1, 3);
        QVERIFY(text(1).isEmpty());
        QVERIFY(!text(3).isEmpty());
    }

    void alterGefrorenerText()
    {
        // Texts of earlier versions: decimal comma, two decimals; an empty field reads -1.
        const auto glieder = leseEingefroreneGruppe(
            QStringLiteral("#!1l=Beschlag;0;2;2;101;20,00;20,00;19,00;#!2a=Eisen;1;1;;7;5,50;;7,00;"));
        QCOMPARE(int(glieder.size()), 2);
        QCOMPARE(glieder[0].anzahl, 2.0);
        QCOMPARE(glieder[0].preis, 20.0);
        QCOMPARE(glieder[1].position, -1);
        QCOMPARE(glieder[1].preis, 5.5);
        QCOMPARE(glieder[1].preisEuro, -1.0);
        QCOMPARE(glieder[1].mwst, 7.0);
        // An empty text yields no members.
        QVERIFY(leseEingefroreneGruppe(QString()).empty());
    }

    // Numbers of a frozen text beyond the bounds (or none at all) read as
    // missing, so no sum overflows and no whole number leaves int; the bound
    // itself is still a number.
    void gefrorenerTextMitGrenzen_data()
    {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<double>("zahl");
        QTest::addColumn<int>("ganz");
        QTest::newRow("Grenze") << "1000000000" << 1e9 << 1000000000;
        QTest::newRow("negative Grenze") << "-1000000000" << -1e9 << -1000000000;
        // Even a fraction above 1e9 counts as missing; only the bound itself is kept.
        QTest::newRow("knapp darüber") << "1000000000,5" << -1.0 << -1;
        QTest::newRow("über int") << "2147483648" << -1.0 << -1;
        QTest::newRow("sehr groß") << "1e300" << -1.0 << -1;
        QTest::newRow("sehr klein") << "-1e300" << -1.0 << -1;
        QTest::newRow("unendlich") << "inf" << -1.0 << -1;
        QTest::newRow("keine Zahl") << "nan" << -1.0 << -1;
        // A fraction is kept in the double fields, while the int fields typ and position cut 2.75
        // to 2.
        QTest::newRow("Bruch") << "2,75" << 2.75 << 2;
    }
    void gefrorenerTextMitGrenzen()
    {
        QFETCH(QString, feld);
        QFETCH(double, zahl);
        QFETCH(int, ganz);
        // The same field text goes into type, count, position, price, euro price and rate, and the
        // number stays 7. The second entry's member number does not fit in int, yet the entry is
        // still read.
        const QString text = QStringLiteral("#!1l=Glied;%1;%1;%1;7;%1;%1;%1;#!99999999999a=Rest;1;1;1;8;1;1;7;").arg(feld);
        const auto glieder = leseEingefroreneGruppe(text);
        QCOMPARE(int(glieder.size()), 2);
        const TGruppenGlied& g = glieder[0];
        QCOMPARE(g.typ, ganz);
        QCOMPARE(g.position, ganz);
        QCOMPARE(g.anzahl, zahl);
        QCOMPARE(g.preis, zahl);
        QCOMPARE(g.preisEuro, zahl);
        QCOMPARE(g.mwst, zahl);
        QCOMPARE(glieder[1].nummer, 0);  // digits beyond int
        QCOMPARE(glieder[1].text, QStringLiteral("Rest"));
    }

    void kundenSaetze_data()
    {
        QTest::addColumn<double>("ust1");
        QTest::addColumn<double>("ust2");
        QTest::addColumn<double>("satz");
        QTest::addColumn<double>("ergebnis");
        // A customer rate of -1 means no override; ust1 replaces the 19 % rate and ust2 the 7 %
        // rate.
        QTest::newRow("Regelsatz zum eigenen") << 10.0 << -1.0 << 19.0 << 10.0;
        QTest::newRow("keine Vorgabe") << -1.0 << -1.0 << 19.0 << 19.0;
        QTest::newRow("ermäßigt zum eigenen") << -1.0 << 5.0 << 7.0 << 5.0;
        // The replacements chain: 19 becomes 7 through ust1, and that 7 becomes 5 through ust2.
        QTest::newRow("verkettet: erst ust1, dann ust2") << 7.0 << 5.0 << 19.0 << 5.0;
        // 16 matches neither replaced rate and is returned as it is.
        QTest::newRow("anderer Satz bleibt") << 10.0 << 5.0 << 16.0 << 16.0;
    }
    void kundenSaetze()
    {
        QFETCH(double, ust1);
        QFETCH(double, ust2);
        QFETCH(double, satz);
        QFETCH(double, ergebnis);
        QCOMPARE(kundenMwSt(satz, {ust1, ust2}), ergebnis);
    }

    void preisEingabe_data()
    {
        QTest::addColumn<int>("abrechnung");
        QTest::addColumn<QString>("preis");
        QTest::addColumn<QString>("mwst");
        QTest::addColumn<int>("art");
        QTest::addColumn<double>("ergebnis");
        // Net billing with a gross price typed: 119 / 1.19 = 100.
        QTest::newRow("netto, brutto 119 getippt") << 0 << "119" << "19" << 1 << 100.0;
        QTest::newRow("brutto, netto ohne MwSt") << 1 << "100" << "" << 0 << 100.0;
        // Gross billing with a net price typed: 100 × 1.19 = 119. With an empty rate, the row
        // above keeps 100.
        QTest::newRow("brutto, netto 100 getippt") << 1 << "100" << "19" << 0 << 119.0;
        QTest::newRow("netto, netto getippt") << 0 << "100" << "19" << 0 << 100.0;
        // 100 / 1.19 = 84.03361… is rounded to four decimals.
        QTest::newRow("vier Stellen") << 0 << "100" << "19" << 1 << 84.0336;
        // A blank price reads as 0.
        QTest::newRow("leer") << 0 << " " << "19" << 1 << 0.0;
        QTest::newRow("MwSt 0") << 0 << "119,5" << "0" << 1 << 119.5;
    }
    void preisEingabe()
    {
        QFETCH(int, abrechnung);
        QFETCH(QString, preis);
        QFETCH(QString, mwst);
        QFETCH(int, art);
        QFETCH(double, ergebnis);
        nabrechnungstyp = quint8(abrechnung);
        QCOMPARE(rechnePreisEingabeUm(preis, mwst, art), ergebnis);
    }

    // A catalogue price field under net billing, typed gross at 19 %, that
    // the program filled with the stored 90.25 shown as "107,40".
    void zuSpeichern_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("geladen");  // the field shows a stored item's price
        QTest::addColumn<bool>("satzGeaendert");
        QTest::addColumn<bool>("verborgen");
        QTest::addColumn<double>("ergebnis");
        // 90.25 × 1.19 = 107.3975 is shown as 107,40. An untouched field keeps the stored 90.25
        // instead of recomputing 107.40 / 1.19 = 90.2521.
        QTest::newRow("unberührt: gespeichert") << "107,40" << true << false << false << 90.25;
        QTest::newRow("getippt: netto daraus") << "119,00" << true << false << false << 100.0;
        // After a rate change the shown text is converted again, which gives 90.2521.
        QTest::newRow("Satz geändert: umgerechnet") << "107,40" << true << true << false << 90.2521;
        // A hidden field keeps the stored price even after a rate change, unless its text differs
        // from what was shown.
        QTest::newRow("verborgen, Satz geändert: gespeichert") << "107,40" << true << true << true << 90.25;
        QTest::newRow("verborgen, gefüllt: umgerechnet") << "119,00" << true << false << true << 100.0;
        QTest::newRow("neuer Eintrag: umgerechnet") << "107,40" << false << false << false << 90.2521;
    }
    void zuSpeichern()
    {
        QFETCH(QString, text);
        QFETCH(bool, geladen);
        QFETCH(bool, satzGeaendert);
        QFETCH(bool, verborgen);
        QFETCH(double, ergebnis);
        nabrechnungstyp = 0;
        const std::optional<TGezeigterPreis> gezeigt =
            geladen ? std::optional(TGezeigterPreis{QStringLiteral("107,40"), 90.25}) : std::nullopt;
        QCOMPARE(zuSpeichernderPreis(text, gezeigt, satzGeaendert, verborgen, QStringLiteral("19"), 1), ergebnis);
    }

    void leistungsPreisBrutto()
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1euro = 50 WHERE id = 1"));
        // Under net billing the stored 50 gains 19 %: 50 × 1.19 = 59.5.
        QCOMPARE(holeLeistungsPreisMitMwSt(*m_db, 1, 1), 59.5);
        // Gross accounting stores gross prices already.
        nabrechnungstyp = 1;
        QCOMPARE(holeLeistungsPreisMitMwSt(*m_db, 1, 1), 50.0);
        // An unknown service gives 0.
        QCOMPARE(holeLeistungsPreisMitMwSt(*m_db, 99, 1), 0.0);
        // Restores the seeded euro price for the other tests.
        m_db->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1euro = 20 WHERE id = 1"));
    }

    void artikelLeistungListe()
    {
        // Price level 7 is clamped to 5, as the article's price of 6 from the level-5 columns
        // shows. The list holds both services and both articles.
        const QStringList liste = fuelleArtikelLeistungListe(*m_db, 7);
        QCOMPARE(liste.size(), 4);
        // The fields are kind, id, number, description, unit, price, rate and work time. The price
        // 50 comes from the euro column.
        QCOMPARE(liste[0], QStringLiteral("1;2;102;Anfahrt;h;50;19;15"));
        // Here the description keeps its semicolon, unlike in the frozen text.
        QCOMPARE(liste[2], QStringLiteral("2;1;A-7;Eisen; Gr. 2;ml;6;7;0"));
        // Main currency 0 switches to the column without the euro suffix, so Anfahrt is listed at
        // 60.
        Hauptwaehrung = 0;
        QCOMPARE(fuelleArtikelLeistungListe(*m_db, 1)[0], QStringLiteral("1;2;102;Anfahrt;h;60;19;15"));
    }
};

TARNISEL_TEST_MAIN(TestPreise)
#include "tst_preise.moc"
