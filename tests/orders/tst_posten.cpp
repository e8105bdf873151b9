// Order lines: catalogue items added and counted up at the order's level and
// currency with the customer's rates, groups of mixed rates as one line per
// rate, stock exact after any sequence of adds, changes and deletes, totals
// stored, and the lock of billed orders.
#include "AuftragTestHilfe.h"
#include "TestMain.h"
#include "TestAnweisungen.h"
#include "auftragPostenU.h"
#include "auftragU.h"

class TestPosten : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    double lager(qint64 artikel) { return lagerbestand(*m_db, artikel); }
    double wert(const QString& sql) { return m_db->oeffneAbfrage(sql)->feldAlsFloat(QStringLiteral("w")); }

private Q_SLOTS:
    void init()
    {
        m_db.reset();
        m_db = frischeFirmenDb(m_ordner);
        schreibe(*m_db, QStringLiteral("leistungen"),
                 QString::fromLatin1("id,nr,bezeichnung,mwst,preis1,preis1euro,preis5euro,arbeitsdauer,position").split(QLatin1Char(',')),
                 {1, QStringLiteral("101"), QStringLiteral("Beschlag"), 19.0, 39.0, 20.0, 30.0, 30, 2});
        schreibe(*m_db, QStringLiteral("artikel"),
                 QString::fromLatin1("id,nr,bezeichnung,mwst,vkpreis1,vkpreis1euro,lagerbestand").split(QLatin1Char(',')),
                 {1, QStringLiteral("A-7"), QStringLiteral("Eisen"), 7.0, 9.0, 5.0, 10.0});
        schreibe(*m_db, QStringLiteral("leistgruppen"), QString::fromLatin1("id,nr,bezeichnung,position").split(QLatin1Char(',')),
                 {1, QStringLiteral("G1"), QStringLiteral("Beschlag komplett"), 5});
        const QStringList glied = QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl").split(QLatin1Char(','));
        schreibe(*m_db, QStringLiteral("verbindleistgruppe"), glied, {1, 1, 0, 1, 2.0});
        schreibe(*m_db, QStringLiteral("verbindleistgruppe"), glied, {2, 1, 1, 1, 4.0});
        schreibe(*m_db, QStringLiteral("besitzer"), QString::fromLatin1("id,name,ust1,ust2").split(QLatin1Char(',')),
                 {7, QStringLiteral("Eigener Satz"), 10.0, -1.0});
        schreibeAuftrag(*m_db, TTestAuftrag());
    }

    void dienstleistungZaehltHoch()
    {
        const qint64 vb = fuegePferdZuAuftrag(*m_db, 1, 45366);
        const auto ids = fuegePostenHinzu(*m_db, 1, vb, 1, 1);
        QCOMPARE(int(ids.size()), 1);
        QCOMPARE(fuegePostenHinzu(*m_db, 1, vb, 1, 1), ids);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM verbindauftrag"));
        QCOMPARE(t->zeilenAnzahl(), 1);
        QCOMPARE(t->feldAlsFloat("anzahl"), 2.0);
        QCOMPARE(t->feldAlsFloat("preis"), 20.0);  // level 1 in Euro
        QCOMPARE(t->feldAlsFloat("mwst"), 19.0);
        QCOMPARE(t->feldAlsInt("dauer"), 30);
        QCOMPARE(t->feldAlsText("nr"), QStringLiteral("101"));
        QCOMPARE(t->feldAlsText("bezeichnung"), QStringLiteral("Beschlag"));
        auto a = m_db->oeffneAbfrage(QStringLiteral("SELECT rechbetrag, rechbetrag2, arbeitsdauer FROM auftrag"));
        QCOMPARE(a->feldAlsFloat("rechbetrag"), 40.0);
        QCOMPARE(a->feldAlsFloat("rechbetrag2"), 47.6);
        QCOMPARE(a->feldAlsInt("arbeitsdauer"), 60);
        // Another horse link gets its own line.
        const qint64 vb2 = fuegePferdZuAuftrag(*m_db, 1, 45366);
        QVERIFY(fuegePostenHinzu(*m_db, 1, vb2, 1, 1) != ids);
    }

    void preisNachStufeWaehrungUndKunde()
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 0"));
        fuegePostenHinzu(*m_db, 1, 0, 1, 1);
        QCOMPARE(wert(QStringLiteral("SELECT preis AS w FROM verbindauftrag")), 39.0);
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 1, npreisstufe = 7, besitzerindex = 7"));
        fuegePostenHinzu(*m_db, 1, 0, 1, 1);
        QCOMPARE(wert(QStringLiteral("SELECT preis AS w FROM verbindauftrag")), 30.0);
        QCOMPARE(wert(QStringLiteral("SELECT mwst AS w FROM verbindauftrag")), 10.0);
        // A supplier order's besitzerindex names a supplier: no customer rates.
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM verbindauftrag"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET auftragstyp = 11"));
        fuegePostenHinzu(*m_db, 1, 0, 1, 1);
        QCOMPARE(wert(QStringLiteral("SELECT mwst AS w FROM verbindauftrag")), 19.0);
    }

    // A line added takes the price of the order's level, a stored level
    // outside 1..5 taken as the nearest one: 0 as 1, 7 as 5 (as the invoice
    // reads the level of its lines).
    void neueZeileZurPreisstufe_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<double>("leistung");
        QTest::addColumn<double>("artikel");
        QTest::newRow("0 wird 1") << 0 << 11.0 << 1.5;
        QTest::newRow("3 bleibt") << 3 << 33.0 << 3.5;
        QTest::newRow("7 wird 5") << 7 << 55.0 << 5.5;
    }
    void neueZeileZurPreisstufe()
    {
        QFETCH(int, gespeichert);
        QFETCH(double, leistung);
        QFETCH(double, artikel);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE leistungen SET preis1 = 11, preis3 = 33, preis5 = 55"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE artikel SET vkpreis1 = 1.5, vkpreis3 = 3.5, vkpreis5 = 5.5"));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET waehrung = 0, npreisstufe = %1").arg(gespeichert));
        fuegePostenHinzu(*m_db, 1, 0, 1, 1);
        fuegePostenHinzu(*m_db, 1, 0, 2, 1);
        QCOMPARE(wert(QStringLiteral("SELECT preis AS w FROM verbindauftrag WHERE typ = 1")), leistung);
        QCOMPARE(wert(QStringLiteral("SELECT preis AS w FROM verbindauftrag WHERE typ = 2")), artikel);
    }

    void ohnePferdEntstehtEineVerbindung()
    {
        const auto ids = fuegePostenHinzu(*m_db, 1, 0, 1, 1);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT nid, npferdindex, termin FROM vbauftragpferd"));
        QCOMPARE(t->zeilenAnzahl(), 1);
        QCOMPARE(t->feldAlsInt("npferdindex"), 0);
        QCOMPARE(t->feldAlsFloat("termin"), 45366.0);
        QCOMPARE(qint64(wert(QStringLiteral("SELECT nvbauftragindex AS w FROM verbindauftrag"))), t->feldAlsInt64("nid"));
        // The next add finds the link.
        QCOMPARE(fuegePostenHinzu(*m_db, 1, 0, 1, 1), ids);
    }

    void artikelLagerExakt()
    {
        const qint64 zeile = fuegePostenHinzu(*m_db, 1, 0, 2, 1).front();
        QCOMPARE(lager(1), 9.0);
        fuegePostenHinzu(*m_db, 1, 0, 2, 1, 2);
        QCOMPARE(lager(1), 7.0);
        aenderePostenAnzahl(*m_db, zeile, 1);
        QCOMPARE(lager(1), 9.0);
        loeschePosten(*m_db, zeile);
        QCOMPARE(lager(1), 10.0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag")), qint64(0));
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag")), 0.0);
    }

    void gemischteGruppeJeSatz()
    {
        const auto ids = fuegePostenHinzu(*m_db, 1, 0, 0, 1);
        QCOMPARE(int(ids.size()), 2);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM verbindauftrag ORDER BY id"));
        QCOMPARE(t->feldAlsFloat("preis"), 40.0);
        QCOMPARE(t->feldAlsFloat("mwst"), 19.0);
        QCOMPARE(t->feldAlsInt("dauer"), 60);
        QCOMPARE(t->feldAlsText("bezeichnung"), QStringLiteral("Beschlag komplett"));
        t->naechster();
        QCOMPARE(t->feldAlsFloat("preis"), 20.0);
        QCOMPARE(t->feldAlsFloat("mwst"), 7.0);
        QCOMPARE(t->feldAlsInt("dauer"), 0);
        // Each part taxed at its own rate: 40 × 19 % + 20 × 7 %.
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag")), 69.0);
        QCOMPARE(lager(1), 6.0);

        // The group counts, changes and goes as one.
        QCOMPARE(fuegePostenHinzu(*m_db, 1, 0, 0, 1), ids);
        QCOMPARE(lager(1), 2.0);
        aenderePostenAnzahl(*m_db, ids[1], 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE anzahl = 1")), qint64(2));
        QCOMPARE(lager(1), 6.0);
        loeschePosten(*m_db, ids[0]);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag")), qint64(0));
        QCOMPARE(lager(1), 10.0);
    }

    void gesperrterVorgang()
    {
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = -1"));
        QVERIFY_THROWS_EXCEPTION(EFehler, fuegePostenHinzu(*m_db, 1, 0, 1, 1));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd")), qint64(0));
        // The service mode may; a group added to a billed order is frozen at once.
        const auto ids = fuegePostenHinzu(*m_db, 1, 0, 0, 1, 1, true);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE freezeLAGrp LIKE '#!1%'")), qint64(2));
        QVERIFY_THROWS_EXCEPTION(EFehler, loeschePosten(*m_db, ids[0]));
        m_db->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET abgerechnet = 0, nfibu = 1"));
        QVERIFY_THROWS_EXCEPTION(EFehler, aenderePostenAnzahl(*m_db, ids[0], 3));
        QVERIFY(istAuftragGesperrt(*m_db, 1));
    }

    void fehlenderKatalogeintrag()
    {
        QVERIFY_THROWS_EXCEPTION(EFehler, fuegePostenHinzu(*m_db, 1, 0, 1, 99));
        // Nothing stays behind, not even the horse link made on the way.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM vbauftragpferd")), qint64(0));
        QVERIFY_THROWS_EXCEPTION(EFehler, fuegePostenHinzu(*m_db, 42, 0, 1, 1));
    }

    // Several items in one step end as they would one after another; an
    // item that is gone stops them all, or is left out when so asked.
    void mehrerePostenInEinemSchritt()
    {
        const auto ids = fuegePostenHinzu(*m_db, 1, 0, {{1, 1, 1}, {2, 1, 2}, {1, 1, 1}, {0, 1, 1}});
        QCOMPARE(int(ids.size()), 5);  // the service twice, the article, the group's two rates
        QCOMPARE(ids[0], ids[2]);
        QCOMPARE(wert(QStringLiteral("SELECT anzahl AS w FROM verbindauftrag WHERE typ = 1")), 2.0);
        QCOMPARE(lager(1), 4.0);  // 2 sold, 4 in the group
        const double brutto = wert(QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag"));
        QVERIFY(brutto > 0);

        schreibeAuftrag(*m_db, [] {
            TTestAuftrag zweiter;
            zweiter.id = 2;
            zweiter.auftragsnr = QStringLiteral("AUF10003");
            return zweiter;
        }());
        for (const TNeuerPosten& p : std::vector<TNeuerPosten>{{1, 1, 1}, {2, 1, 2}, {1, 1, 1}, {0, 1, 1}})
            fuegePostenHinzu(*m_db, 2, 0, p.typ, p.index, p.anzahl);
        QCOMPARE(wert(QStringLiteral("SELECT rechbetrag2 AS w FROM auftrag WHERE id = 2")), brutto);
        {
            // A group already on the link and named twice more counts up both
            // its rate lines twice; the link's lines are read once.
            std::vector<qint64> gruppe;
            int leseZeilen = 0;
            const double lagerVorher = lager(1);
            {
                TAnweisungsKosten kosten(m_db->handle());
                gruppe = fuegePostenHinzu(*m_db, 2, 0, {{0, 1, 1}, {0, 1, 1}});
                for (const QString& a : kosten.anweisungen())
                    if (a.contains(QLatin1String("CAST(typ AS INTEGER)"))) ++leseZeilen;
            }
            QCOMPARE(leseZeilen, 1);
            QCOMPARE(int(gruppe.size()), 4);
            QCOMPARE(gruppe[0], gruppe[2]);
            QCOMPARE(gruppe[1], gruppe[3]);
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE auftragindex = 2 AND typ = 0 "
                                                "AND anzahl = 3")),
                     qint64(2));
            QCOMPARE(lager(1), lagerVorher - 8);  // the group's 4 articles, twice
        }
        {
            // Lines whose kind or item is no whole number (or lies beyond 32
            // bits) name no item: the service added counts its own line up,
            // and they keep their counts.
            const qint64 vb = zahl(*m_db, QStringLiteral("SELECT MIN(nid) FROM vbauftragpferd WHERE nauftragindex = 2"));
            m_db->fuehreSkriptAus(QStringLiteral(
                "INSERT INTO verbindauftrag (id, auftragindex, nvbauftragindex, typ, [index], anzahl) VALUES "
                "(900, 2, %1, NULL, 1, 5), (901, 2, %1, 1.5, 1, 5), (902, 2, %1, 1, 1.5, 5), (903, 2, %1, 4294967297, 1, 5)")
                                      .arg(vb));
            const qint64 eigene = zahl(*m_db, QStringLiteral("SELECT id FROM verbindauftrag WHERE auftragindex = 2 AND typ = 1 "
                                                             "AND [index] = 1 AND id < 900"));
            QCOMPARE(fuegePostenHinzu(*m_db, 2, vb, {{1, 1, 1}}), std::vector<qint64>{eigene});
            QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag WHERE id BETWEEN 900 AND 903 AND anzahl = 5")),
                     qint64(4));
            m_db->fuehreSkriptAus(QStringLiteral("DELETE FROM verbindauftrag WHERE id BETWEEN 900 AND 903"));
        }

        const qint64 zeilen = zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag"));
        QVERIFY_THROWS_EXCEPTION(EFehler, fuegePostenHinzu(*m_db, 1, 0, {{2, 1, 1}, {1, 99, 1}}));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM verbindauftrag")), zeilen);
        QCOMPARE(lager(1), -10.0);
        QCOMPARE(int(fuegePostenHinzu(*m_db, 1, 0, {{1, 99, 1, true}, {2, 1, 1, true}}).size()), 1);
        QCOMPARE(lager(1), -11.0);
        // Nothing left to add: nothing written, not even the totals.
        TAnweisungsKosten kosten(m_db->handle());
        QVERIFY(fuegePostenHinzu(*m_db, 1, 0, {{1, 99, 1, true}}).empty());
        QCOMPARE(kosten.anzahl(QStringLiteral("UPDATE")) + kosten.anzahl(QStringLiteral("INSERT")), 0);
    }

    void nachschlagen()
    {
        QCOMPARE(holeAuftragsKunde(*m_db, 1), qint64(0));
        QVERIFY(!istAuftragImPapierkorb(*m_db, 1));
        QVERIFY(!hatFesteMwSt(*m_db, 1));
        fuegePostenHinzu(*m_db, 1, 0, 1, 1, 3);
        QCOMPARE(holeArbeitsdauer(*m_db, 1), 90);
        QCOMPARE(holeArbeitsdauer(*m_db, 2), 0);
        m_db->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET preisstufe = 3, zahlungsweise = 2, mitarbeiterid = 4"));
        const TKundenVorgaben v = holeKundenVorgaben(*m_db, 7);
        QCOMPARE(v.preisstufe, 3);
        QCOMPARE(v.zahlungsweise, 2);
        QCOMPARE(v.mitarbeiter, 4);
        QCOMPARE(holeKundenVorgaben(*m_db, 99).preisstufe, 0);
    }

    // Every line of an order is on a page: a page of a link shows that
    // link's lines, the page without a link every line no other page shows
    // (no link, 0, -1 or a link that is gone); other orders' lines never.
    void postenSeiten_data()
    {
        QTest::addColumn<QList<qint64>>("seiten");
        QTest::addColumn<qint64>("verbindung");
        QTest::addColumn<bool>("nachPosition");
        QTest::addColumn<QList<qint64>>("zeilen");
        QTest::newRow("Pferd 5") << QList<qint64>{5, 6} << qint64(5) << false << QList<qint64>{10, 15};
        QTest::newRow("Pferd 5 nach Position") << QList<qint64>{5, 6} << qint64(5) << true << QList<qint64>{15, 10};
        QTest::newRow("ohne Seite") << QList<qint64>{5, 6} << qint64(-1) << false << QList<qint64>{12, 13, 14, 16};
        QTest::newRow("ohne Seite, Pferd 6 nicht gezeigt")
            << QList<qint64>{5} << qint64(0) << false << QList<qint64>{11, 12, 13, 14, 16};
        QTest::newRow("keine Seite mit Pferd")
            << QList<qint64>{} << qint64(-1) << false << QList<qint64>{10, 11, 12, 13, 14, 15, 16};
    }

    void postenSeiten()
    {
        QFETCH(QList<qint64>, seiten);
        QFETCH(qint64, verbindung);
        QFETCH(bool, nachPosition);
        QFETCH(QList<qint64>, zeilen);
        // Lines 10..16 of order 1 on the links 5, 6, none, 0, -1, 5 and the
        // gone link 9; line 17 belongs to order 2.
        const QList<QVariant> links{5, 6, QVariant(), 0, -1, 5, 9};
        for (int i = 0; i < links.size(); ++i)
            schreibe(*m_db, QStringLiteral("verbindauftrag"),
                     QString::fromLatin1("id,auftragindex,nvbauftragindex,position").split(QLatin1Char(',')),
                     {10 + i, 1, links[i], 10 - i});
        schreibe(*m_db, QStringLiteral("verbindauftrag"),
                 QString::fromLatin1("id,auftragindex,nvbauftragindex").split(QLatin1Char(',')), {17, 2, 0});
        const TPostenSeitenSQL sql = postenSeitenSQL(1, verbindung, seiten, nachPosition);
        QList<qint64> gelesen;
        for (auto t = m_db->oeffneAbfrage(sql.sql, sql.parameter); !t->istEnde(); t->naechster())
            gelesen << t->feldAlsInt64("id");
        QCOMPARE(gelesen, zeilen);
        QCOMPARE(hatPostenOhneSeite(*m_db, 1, seiten), true);
        QCOMPARE(verbindungDerZeile(*m_db, 12), std::optional<qint64>(0));
        QCOMPARE(verbindungDerZeile(*m_db, 16), std::optional<qint64>(9));
        QVERIFY(!verbindungDerZeile(*m_db, 99));
    }

    // Whether the page without a horse is needed: only when a line lies
    // outside the links the pages show.
    void postenOhneSeite()
    {
        for (const int link : {5, 6})
            schreibe(*m_db, QStringLiteral("verbindauftrag"),
                     QString::fromLatin1("id,auftragindex,nvbauftragindex").split(QLatin1Char(',')), {link, 1, link});
        QVERIFY(!hatPostenOhneSeite(*m_db, 1, {5, 6}));
        QVERIFY(hatPostenOhneSeite(*m_db, 1, {5}));
        QVERIFY(!hatPostenOhneSeite(*m_db, 2, {}));
    }
};

TARNISEL_TEST_MAIN(TestPosten)
#include "tst_posten.moc"
