// The customer list query: letters, the "**" form, S without Sch, status,
// deactivated customers, the owners of one horse, the sort, and typed text
// that must not change the query.
#include "../data/DBTestHilfe.h"
#include "TestMain.h"
#include "besitzerListeU.h"

#include <QTemporaryDir>

namespace {

// Builds the list query for a filter and runs it with its bound parameters. Each row becomes "name
// vorname", or just the name when vorname is empty, in the order the query returns. It reads the
// global DBase, so initTestCase must have run first.
QStringList namen(const TBesitzerListenFilter& filter)
{
    const TSqlAbfrage abfrage = baueBesitzerListenSQL(*DBase, filter);
    auto tabelle = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter);
    QStringList ergebnis;
    for (; !tabelle->istEnde(); tabelle->naechster()) {
        const QString vorname = tabelle->feldAlsText("vorname");
        ergebnis << tabelle->feldAlsText("name") + (vorname.isEmpty() ? QString() : QLatin1Char(' ') + vorname);
    }
    return ergebnis;
}

} // namespace

class TestBesitzerListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase()
    {
        // A fresh database file in a temporary folder; the global DBase is shared by namen and
        // every test slot.
        DBase = leereFirmenDb(m_ordner.filePath(QStringLiteral("firma.db3")));
        // Columns are id, name, vorname, nstatus, deaktiv, papierkorb, ort. Sommer has deaktiv
        // NULL, Jansen deaktiv 1 and Müller papierkorb 1. The %, _ and ' in names test literal
        // matching, and `''` is the SQL form of one quote.
        const char* zeilen[] = {
            "1, 'Schmidt', 'Anna', 1, 0, 0, 'Kiel'",     "2, 'Sommer', 'Bernd', 2, NULL, 0, 'Husum'",
            "3, 'Ibsen', 'Clara', 1, 0, 0, 'Kiel'",      "4, 'Jansen', 'Dirk', 1, 1, 0, 'Kiel'",
            "5, '1. Reitverein', '', 2, 0, 0, 'Kiel'",   "6, '2x Hufe', '', 1, 0, 0, 'Kiel'",
            "7, 'Meyer', 'Zoe', 1, 0, 0, 'Kiel'",        "8, 'Meyer', 'Anton', 1, 0, 0, 'Kiel'",
            "9, 'Müller', 'Gelöscht', 1, 0, 1, 'Kiel'",  "10, '100% Pferd', '', 1, 0, 0, 'Kiel'",
            "11, 'O''Neill', 'Kate', 1, 0, 0, 'Kiel'",   "12, 'Ma_rk', '', 1, 0, 0, 'Kiel'",
        };
        for (const char* zeile : zeilen)
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, nstatus, deaktiv, "
                                               "papierkorb, ort) VALUES (%1)")
                                    .arg(QLatin1String(zeile)));
        // Horse 77 belongs to customers 7 (Meyer Zoe) and 2 (Sommer); horse 78 to customer 3.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES "
                                           "(1, 77, 7), (2, 77, 2), (3, 78, 3)"));
    }
    // Releases the global database before the temporary folder is removed along with the test
    // object.
    void cleanupTestCase() { DBase.reset(); }

    void filter_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("deaktivierte");
        QTest::addColumn<int>("pferd");
        QTest::addColumn<QStringList>("erwartet");
        const QString name = QStringLiteral("name");
        // With no filter, 10 of the 12 rows appear: Jansen (deaktiv 1) and Müller (papierkorb 1)
        // are left out. Names starting with digits sort before letters.
        QTest::newRow("alle, deaktivierte versteckt")
            << "" << name << 0 << false << 0
            << QStringList{"1. Reitverein", "100% Pferd", "2x Hufe", "Ibsen Clara", "Ma_rk", "Meyer Anton",
                           "Meyer Zoe", "O'Neill Kate", "Schmidt Anna", "Sommer Bernd"};
        // A lone "S" matches Sommer but not Schmidt, because S searches exclude names starting
        // with Sch.
        QTest::newRow("S ohne Sch") << "S" << name << 0 << false << 0 << QStringList{"Sommer Bernd"};
        QTest::newRow("Sch") << "Sch" << name << 0 << false << 0 << QStringList{"Schmidt Anna"};
        QTest::newRow("IJ mit Deaktivierten") << "I**J" << name << 0 << true << 0
                                               << QStringList{"Ibsen Clara", "Jansen Dirk"};
        // The same range form works for digit initials 1 through 2.
        QTest::newRow("123") << "1**2" << name << 0 << false << 0
                             << QStringList{"1. Reitverein", "100% Pferd", "2x Hufe"};
        // Status 2 selects rows 2 and 5. Sommer's NULL in deaktiv counts as active, not as
        // deactivated.
        QTest::newRow("Status 2, deaktiv NULL aktiv") << "" << name << 2 << false << 0
                                                       << QStringList{"1. Reitverein", "Sommer Bernd"};
        // % and _ are matched literally, not as LIKE wildcards. Otherwise "Ma_" would also match
        // names like "Max".
        QTest::newRow("Prozent ist ein Zeichen") << "100%" << name << 0 << false << 0 << QStringList{"100% Pferd"};
        QTest::newRow("Unterstrich ist ein Zeichen") << "Ma_" << name << 0 << false << 0 << QStringList{"Ma_rk"};
        QTest::newRow("Anführungszeichen") << "O'N" << name << 0 << false << 0 << QStringList{"O'Neill Kate"};
        // A lone double quote matches nothing and does not make the query fail.
        QTest::newRow("doppeltes Anführungszeichen") << "\"" << name << 0 << false << 0 << QStringList{};
        // The search text is matched against the sort field, so with Ort, "Hus" finds Husum.
        QTest::newRow("Suche im Sortierfeld") << "Hus" << "Ort" << 0 << false << 0 << QStringList{"Sommer Bernd"};
        QTest::newRow("Besitzer eines Pferdes") << "" << name << 0 << false << 77
                                                << QStringList{"Meyer Zoe", "Sommer Bernd"};
        // A sort field outside the known ones behaves as name sort, which is why "Ib" finds Ibsen.
        // Later slots still read the besitzer table, so the text was not run as SQL.
        QTest::newRow("fremde Sortierung") << "Ib" << "name; DROP TABLE besitzer" << 0 << false << 0
                                           << QStringList{"Ibsen Clara"};
    }
    void filter()
    {
        QFETCH(QString, suche);
        QFETCH(QString, sortierung);
        QFETCH(int, status);
        QFETCH(bool, deaktivierte);
        QFETCH(int, pferd);
        QFETCH(QStringList, erwartet);
        TBesitzerListenFilter f;
        f.suchtext = suche;
        f.sortierFeld = sortierung;
        f.status = status;
        f.zeigeDeaktivierte = deaktivierte;
        f.nurBesitzerVonPferd = pferd;
        QCOMPARE(namen(f), erwartet);
        // The window's list reads only the columns it shows, the same rows
        // in the same order.
        f.nurListenSpalten = true;
        QCOMPARE(namen(f), erwartet);
        if (erwartet.isEmpty())
            return;
        const TSqlAbfrage abfrage = baueBesitzerListenSQL(*DBase, f);
        const auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter);
        QStringList spalten;
        // Names are lowered before comparing, so only the order and spelling of the columns
        // matter, not their case.
        for (int i = 0; i < t->anzahlSpalten(); ++i)
            spalten << t->spaltenNameOriginal(i).toLower();
        QCOMPARE(spalten, besitzerListenSpalten());
    }

    // German order: ö as o, so "Böttcher" lies between "Bischoff" and
    // "Brandt", not behind every other B; small initials among the capitals.
    void deutscheReihenfolge()
    {
        // The extra rows are deleted before any comparison, so a failed compare cannot leave them
        // behind for sortierung or einzelsatz.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, nstatus, deaktiv, papierkorb, ort) "
                                           "VALUES (20, 'Brandt', '', 1, 0, 0, 'Kiel'), "
                                           "(21, 'Böttcher', '', 1, 0, 0, 'Kiel'), (22, 'Bischoff', '', 1, 0, 0, 'Kiel'), "
                                           "(23, 'baumann', '', 1, 0, 0, 'Kiel'), (24, 'Bäcker', '', 1, 0, 0, 'Kiel')"));
        TBesitzerListenFilter f;
        // "baumann" matches the capital B, so the search ignores case.
        f.suchtext = QStringLiteral("B");
        const QStringList aufsteigend = namen(f);
        f.aufsteigend = false;
        const QStringList absteigend = namen(f);
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM besitzer WHERE id BETWEEN 20 AND 24"));
        // "Bäcker" sorts as "Backer" and so comes before "baumann" (c before u).
        QCOMPARE(aufsteigend, (QStringList{"Bäcker", "baumann", "Bischoff", "Böttcher", "Brandt"}));
        QCOMPARE(absteigend, (QStringList{"Brandt", "Böttcher", "Bischoff", "baumann", "Bäcker"}));
    }

    void sortierung()
    {
        TBesitzerListenFilter f;
        f.suchtext = QStringLiteral("Me");
        // Equal surnames fall back to the first name; descending order reverses that key as well.
        QCOMPARE(namen(f), (QStringList{"Meyer Anton", "Meyer Zoe"}));
        f.aufsteigend = false;
        QCOMPARE(namen(f), (QStringList{"Meyer Zoe", "Meyer Anton"}));
        f.suchtext.clear();
        f.sortierFeld = QStringLiteral("Ort");
        f.aufsteigend = true;
        QCOMPARE(namen(f).first(), QStringLiteral("Sommer Bernd"));  // Husum before Kiel
        // When sorting by Ort, the query text contains no vorname at all.
        QVERIFY(!baueBesitzerListenSQL(*DBase, f).sql.contains(QLatin1String("vorname")));
    }

    void einzelsatz()
    {
        TBesitzerListenFilter f;
        f.suchtext = QStringLiteral("X");
        // The extra arguments ask for the single record with id 4. Search text and deactivation do
        // not exclude it.
        const TSqlAbfrage abfrage = baueBesitzerListenSQL(*DBase, f, true, 4);
        auto tabelle = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter);
        QCOMPARE(tabelle->zeilenAnzahl(), 1);  // the deactivated customer, whatever the filter
        QCOMPARE(tabelle->feldAlsText("name"), QStringLiteral("Jansen"));
        // Customer 9 is in the papierkorb, so even a single-record query returns no row for it.
        const TSqlAbfrage geloescht = baueBesitzerListenSQL(*DBase, f, true, 9);
        QVERIFY(DBase->oeffneAbfrage(geloescht.sql, geloescht.parameter)->istEnde());
    }
};

TARNISEL_TEST_MAIN(TestBesitzerListe)
#include "tst_besitzerliste.moc"
#include "uDB.h"
