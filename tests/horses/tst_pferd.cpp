/*
 * Checks the horse lookup services on a fresh company copy per test: names, breed, status colour,
 * rhythm days, deactivation, an owner's horses, the colour choices, an order's horses with dates,
 * a horse's dated history and its diseases. A last pass runs over the demo database.
 * fuelleFesteListenPferd runs once before all tests; init then seeds four horses, a breed, a
 * status and owner links, and each test adds the rows it needs.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdU.h"
#include "uDB.h"
#include "uFormat.h"

#include <QTemporaryDir>

namespace {

// Day number of a date at midnight.
double tagPferd(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

} // namespace

class TestPferd : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase() { fuelleFesteListenPferd(); }

    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Horse 1: active, 'Fuchs', rhythm 3; 2: deactivated, lower-case 'rappe'; 3: deaktiv NULL,
        // empty colour, rhythm 99, which gives 0 days; 4: no colour or rhythm. Horses 1 and 2
        // belong to owner 10, 3 to owner 11.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO pferd (id, name, deaktiv, farbe, Beschlagsrhythmus) VALUES "
            "(1, 'Bella', 0, 'Fuchs', 3), (2, 'Max', 1, 'rappe', 0), (3, 'Moritz', NULL, '', 99), "
            "(4, 'Ohne', 0, NULL, NULL);"
            "INSERT INTO zpferderassen (nID, text) VALUES (50, 'Haflinger');"
            "INSERT INTO zpferdestatus (nID, text, farbe) VALUES (60, 'krank', '255');"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 10), (2, 2, 10), (3, 3, 11);"));
    }
    void cleanup() { DBase.reset(); }

    void lookups()
    {
        QCOMPARE(holePferdName(*DBase, 1), QStringLiteral("Bella"));
        QCOMPARE(holePferdName(*DBase, 99), QString());
        QCOMPARE(holeRasse(*DBase, 50), QStringLiteral("Haflinger"));
        QCOMPARE(holeRasse(*DBase, 51), QString());
        // The status colour text '255' comes back as the number 255; a missing status gives 0.
        QCOMPARE(holeStatusFarbe(*DBase, 60), 255);
        QCOMPARE(holeStatusFarbe(*DBase, 61), 0);
        // Rhythm 3 means 42 days; an unknown rhythm gives 0.
        QCOMPARE(holeRhythmusTage(*DBase, 3), 42);
        QCOMPARE(holeRhythmusTage(*DBase, 99), 0);
    }

    void deaktiv_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("deaktiv");
        QTest::newRow("aktiv") << 1 << false;
        QTest::newRow("deaktiviert") << 2 << true;
        QTest::newRow("NULL ist aktiv") << 3 << false;
        // A horse that does not exist counts as deactivated, while NULL counts as active.
        QTest::newRow("fehlt") << 99 << true;
    }
    void deaktiv()
    {
        QFETCH(int, id);
        QFETCH(bool, deaktiv);
        QCOMPARE(istPferdDeaktiv(*DBase, id), deaktiv);
    }

    void pferdeEinesBesitzers()
    {
        QCOMPARE(zaehlePferdeVonBesitzer(*DBase, 10), 2);
        QCOMPARE(holePferdeNamenVonBesitzer(*DBase, 10), QStringLiteral("Bella, Max"));
        QCOMPARE(zaehlePferdeVonBesitzer(*DBase, 12), 0);
        QCOMPARE(holePferdeNamenVonBesitzer(*DBase, 12), QString());
    }

    void farben()
    {
        const QStringList farben = holeFarbenAuswahl(*DBase);
        // Stored colours first, then the presets not among them (without case).
        QCOMPARE(farben.mid(0, 2), QStringList({"Fuchs", "rappe"}));
        // 'rappe' is already stored, so the preset 'Rappe' is left out.
        QVERIFY(!farben.contains(QStringLiteral("Rappe")));
        QCOMPARE(farben.count(QStringLiteral("Fuchs")), 1);
        QCOMPARE(farben.size(), 20);
        QCOMPARE(farben.last(), QStringLiteral("Mosaic Pattern"));
    }

    void pferdeEinesAuftrags()
    {
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO vbauftragpferd (nID, nauftragindex, npferdindex, termin) "
                                              "VALUES (1, 5, 3, %1), (2, 5, 1, %2), (3, 5, 2, 0);")
                                   .arg(tagPferd(2025, 3, 1))
                                   .arg(tagPferd(2025, 3, 1)));
        // Horse 2's line has day 0 and shows the name alone; dated lines add ' - ' and the date.
        QCOMPARE(holePferdeTermineVonAuftrag(*DBase, 5), QStringLiteral("Max, Bella - 01.03.2025, Moritz - 01.03.2025"));
        // An order without lines gives an empty string.
        QCOMPARE(holePferdeTermineVonAuftrag(*DBase, 6), QString());
    }

    // Orders on 1 and 15 March and a protocol on 20 March: the gaps to the
    // next older row, newest first; an order in the recycle bin is left out.
    void historie()
    {
        // Order 32, dated 10 March, is in the recycle bin; protocol 41 belongs to horse 2; the
        // cash line has no date.
        DBase->fuehreSkriptAus(
            QStringLiteral(
                "INSERT INTO auftrag (id, papierkorb) VALUES (30, 0), (31, 0), (32, 1);"
                "INSERT INTO vbauftragpferd (nID, nauftragindex, npferdindex, termin) VALUES "
                "(1, 30, 1, %1), (2, 31, 1, %2), (3, 32, 1, %3);"
                "INSERT INTO verbindbeschlag (id, pferdindex, datum) VALUES (40, 1, %4), (41, 2, %4);"
                "INSERT INTO kasse (id, papierkorb) VALUES (50, 0);"
                "INSERT INTO vbkassepferd (nID, nkasseindex, npferdindex, termin) VALUES (1, 50, 1, NULL);")
                .arg(tagPferd(2025, 3, 1))
                .arg(tagPferd(2025, 3, 15))
                .arg(tagPferd(2025, 3, 10))
                .arg(tagPferd(2025, 3, 20)));
        const QList<TPferdHistorienZeile> zeilen = holePferdHistorie(*DBase, 1);
        QStringList texte;
        for (const auto& z : zeilen)
            texte << QStringList{z.id, z.art, z.datum, z.abstand}.join(QLatin1Char('|'));
        // Gaps: 20 to 15 March is 5 days, 15 to 1 March 14; the oldest dated row and the undated
        // cash row come last with no gap.
        QCOMPARE(texte, QStringList({"40|Hufprotokoll|20.03.2025|5 Tage", "31|Auftrag|15.03.2025|14 Tage",
                                     "30|Auftrag|01.03.2025|", "50|Kasse||"}));
    }

    void krankheiten()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO zpferdekrankheiten (nID, text, typ) VALUES (300, 'Hufrehe', 'Huf');"
            "INSERT INTO verbindpferdkrankheit (id, pferdindex, krankheitindex, von, bis) VALUES "
            "(8, 1, 300, %1, 0), (9, 2, 300, 0, 0);").arg(tagPferd(2024, 5, 2)));
        const auto zeilen = holePferdKrankheiten(*DBase, 1);
        QCOMPARE(zeilen.size(), 1);
        // An end day of 0 shows as an empty string; horse 2's disease row is not listed.
        QCOMPARE(QStringList({zeilen[0].id, zeilen[0].typ, zeilen[0].text, zeilen[0].von, zeilen[0].bis}),
                 QStringList({"8", "Huf", "Hufrehe", "02.05.2024", ""}));
    }

    void demoDatenbank()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        // Up to 40 horses, id 0 excluded.
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT id, name FROM pferd WHERE id <> 0 LIMIT 40"));
        QVERIFY(!t->istEnde());
        for (; !t->istEnde(); t->naechster()) {
            const int id = t->feldAlsInt("id");
            QCOMPARE(holePferdName(*DBase, id), t->feldAlsText("name"));
            // Newest first, every dated row but the oldest with its gap.
            const auto historie = holePferdHistorie(*DBase, id);
            for (qsizetype i = 0; i + 1 < historie.size(); ++i)
                if (!historie[i + 1].datum.isEmpty())
                    QVERIFY2(historie[i].abstand.endsWith(QLatin1String(" Tage")), qPrintable(historie[i].id));
        }
    }
};

TARNISEL_TEST_MAIN(TestPferd)
#include "tst_pferd.moc"
