// The stables: the list with its horse count, the search bound and escaped,
// a stable's row written and read back, its link to a customer, its horses
// and the recycle bin.
#include "../data/DBTestHilfe.h"
#include "PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "stallU.h"
#include "uDB.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// Runs the query with its bound parameters and turns each result row into "name=pferd_anz", for
// example "Lindenhof=2". The rows keep the order the query returns, so one comparison checks both
// which stables appear and how they are sorted. If there are no rows, the list is empty.
QStringList zeilen(const TSqlBedingung& abfrage)
{
    QStringList z;
    for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        z << t->feldAlsText("name") + QLatin1Char('=') + t->feldAlsText("pferd_anz");
    return z;
}

}  // namespace

class TestStall : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Each test gets a new company database. Stable 6 is in the recycle bin, and its only horse,
    // Moritz, is binned too. Lindenhof holds Bella and the deactivated Max, and Jägerhof holds
    // Zora. Bella's status 17 points to the status row whose colour is '255'.
    void init()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO stall (id, name, ort, papierkorb) VALUES (1, 'Lindenhof', 'Oyten', 0), (2, 'Isernhof', 'Achim', 0),"
            "(3, 'Jägerhof', 'Bassum', 0), (4, '50% Hof', 'Verden', 0), (5, '500 Hof', 'Verden', 0), (6, 'Alt', '', 1),"
            "(7, 'Schlosshof', 'Celle', 0), (8, 'Sonnenhof', 'Syke', 0);"
            "INSERT INTO pferd (id, name, deaktiv, papierkorb, nstatus) VALUES (1, 'Bella', 0, 0, 17), (2, 'Max', 1, 0, 0),"
            "(3, 'Moritz', 0, 1, 0), (4, 'Zora', 0, 0, 0);"
            "INSERT INTO verbindstall (id, pferdindex, stallindex) VALUES (1, 1, 1), (2, 2, 1), (3, 4, 3), (4, 3, 6);"
            "INSERT INTO zpferdestatus (nid, text, farbe) VALUES (17, 'krank', '255');"));
        // This global is reset before each test because speichernUndLaden sets it to 1.
        BLZAuto = 0;
    }
    void cleanup() { DBase.reset(); }

    void liste_data()
    {
        QTest::addColumn<QString>("suchtext");
        QTest::addColumn<QString>("sortFeld");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<QStringList>("erwartet");
        QTest::newRow("alle mit Pferdezahl")
            << "" << "name" << true
            << QStringList{"50% Hof=0", "500 Hof=0", "Isernhof=0", "Jägerhof=1", "Lindenhof=2", "Schlosshof=0", "Sonnenhof=0"};
        QTest::newRow("Prozent gebunden") << "50%" << "name" << true << QStringList{"50% Hof=0"};
        QTest::newRow("klein geschrieben") << "l" << "name" << true << QStringList{"Lindenhof=2"};
        QTest::newRow("Umlaut") << "JÄ" << "name" << true << QStringList{"Jägerhof=1"};
        QTest::newRow("Knopf IJ") << "I**J" << "name" << true << QStringList{"Isernhof=0", "Jägerhof=1"};
        QTest::newRow("S behält Sch") << "S" << "name" << true << QStringList{"Schlosshof=0", "Sonnenhof=0"};
        QTest::newRow("nach Ort absteigend") << "" << "ort" << false
                                             << QStringList{"50% Hof=0", "500 Hof=0", "Sonnenhof=0", "Lindenhof=2",
                                                            "Schlosshof=0", "Jägerhof=1", "Isernhof=0"};
        QTest::newRow("Suche im Ort") << "ver" << "ort" << true << QStringList{"50% Hof=0", "500 Hof=0"};
        // A sort field that is not a column does not run as SQL. Lindenhof is still found.
        QTest::newRow("fremde Spalte") << "l" << "1; DELETE FROM stall" << true << QStringList{"Lindenhof=2"};
    }
    void liste()
    {
        QFETCH(QString, suchtext);
        QFETCH(QString, sortFeld);
        QFETCH(bool, aufsteigend);
        QFETCH(QStringList, erwartet);
        const TSqlBedingung abfrage = baueStallListenSQL(*DBase, {suchtext, sortFeld, aufsteigend});
        // Grouping by stable gives one row per stable, with pferd_anz counting that stable's
        // linked horses.
        QVERIFY(abfrage.sql.contains(QLatin1String("GROUP BY stall.id")));
        // The typed text is bound: the only literal left is the escape character.
        QCOMPARE(QString(abfrage.sql).remove(QStringLiteral("ESCAPE '\\'")).count(QLatin1Char('\'')), 0);
        QCOMPARE(zeilen(abfrage), erwartet);
    }

    // With an id, the list gives only that stable. A binned stable (6) or an unknown id (99) gives
    // no row.
    void einzelsatz()
    {
        QCOMPARE(zeilen(baueStallListenSQL(*DBase, {}, true, 1)), QStringList{"Lindenhof=2"});
        QCOMPARE(zeilen(baueStallListenSQL(*DBase, {}, true, 6)), QStringList{});
        QCOMPARE(zeilen(baueStallListenSQL(*DBase, {}, true, 99)), QStringList{});
    }

    void speichernUndLaden()
    {
        TStallFelder f;
        f.name = QStringLiteral("Hof \"Am Deich\" O'Neill");
        f.strasse = QStringLiteral("Deichweg 1");
        f.land = QStringLiteral("D");
        f.plz = QStringLiteral("28195");
        f.ort = QStringLiteral("Bremen");
        f.telefon = QStringLiteral("0421 1");
        f.fax = QStringLiteral("0421 2");
        f.anrede = QStringLiteral("Frau");
        f.ansprechpartner = QStringLiteral("Ute Meyer");
        f.telefonPrivat = QStringLiteral("0421 3");
        f.telefonHandy = QStringLiteral("0171 4");
        f.erreichVon = QStringLiteral("08:00");
        f.blz = QStringLiteral("290 500 00");
        f.bank = QStringLiteral("Sparkasse");
        f.kontoNr = QStringLiteral("123");
        f.iban = QStringLiteral("DE12");
        f.bemerkung = QStringLiteral("Zufahrt hinten");
        BLZAuto = 1;
        // Id 0 stores a new stable, and 33 links it to that customer in verbindbesitzstall.
        const TStallGespeichert neu = speichereStall(*DBase, f, 0, 33);
        QVERIFY(neu.fehler.isEmpty());
        // The seeded stables use ids 1 to 8, so a new row must get a higher id.
        QVERIFY(neu.id > 8);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindbesitzstall WHERE stallindex = %1 "
                                             "AND besitzerindex = 33").arg(neu.id)),
                 qint64(1));
        const auto zeile = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM stall WHERE id = ?"), {neu.id});
        // The bank code is stored without its spaces and loaded back in groups ("290 500 00"). An
        // empty "reachable until" is stored as "0" and loaded as an empty string.
        QCOMPARE(zeile->feldAlsText("BLZ"), QStringLiteral("29050000"));
        QCOMPARE(zeile->feldAlsText("AErreichBis"), QStringLiteral("0"));
        QVERIFY(zeile->feldAlsFloat("erstelltam") > 0);
        const TStallFelder g = *ladeStall(*DBase, neu.id);
        QCOMPARE(g.name, f.name);
        QCOMPARE(g.blz, QStringLiteral("290 500 00"));
        QCOMPARE(g.erreichVon, QStringLiteral("08:00"));
        QCOMPARE(g.erreichBis, QString());
        QCOMPARE(g.ansprechpartner, f.ansprechpartner);
        QCOMPARE(g.telefonHandy, f.telefonHandy);
        QCOMPARE(g.bemerkung, f.bemerkung);

        TStallFelder h = g;
        h.ort = QStringLiteral("Achim");
        // Saving with an existing id rewrites that row and keeps its id. The count below shows
        // that no second customer link is added.
        QCOMPARE(speichereStall(*DBase, h, neu.id, 33).id, neu.id);
        QCOMPARE(ladeStall(*DBase, neu.id)->ort, QStringLiteral("Achim"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindbesitzstall")), qint64(1));

        TStallFelder leer;
        leer.name = QStringLiteral("  ");
        // A name of only spaces is refused: id 0 and the message come back, and nothing is stored.
        const TStallGespeichert nichts = speichereStall(*DBase, leer, 0);
        QCOMPARE(nichts.id, 0);
        QCOMPARE(nichts.fehler, QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        // An unknown id loads nothing.
        QVERIFY(!ladeStall(*DBase, 99));
    }

    // The same stable chosen twice for a customer is linked twice.
    void besitzerVerbindung()
    {
        verbindeStallMitBesitzer(*DBase, 1, 7);
        verbindeStallMitBesitzer(*DBase, 1, 7);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindbesitzstall WHERE stallindex = 1")), qint64(2));
    }

    void pferdeUndPapierkorb()
    {
        // Bella comes first, coloured by her status. Deactivated Max is named with the "(d) "
        // prefix.
        const QList<TStallPferd> pferde = holeStallPferde(*DBase, 1);
        QCOMPARE(pferde.size(), 2);
        QCOMPARE(pferde[0].name, QStringLiteral("Bella"));
        QVERIFY(pferde[0].hatFarbe);
        QCOMPARE(pferde[0].farbe, TFarbe(255));
        QCOMPARE(pferde[1].name, QStringLiteral("(d) Max"));
        // Stable 6's only horse is in the recycle bin, so no horse is listed.
        QVERIFY(holeStallPferde(*DBase, 6).isEmpty());

        // Binning hides the stable from the list but keeps its two horse links, and it writes one
        // recycle-bin row for table 'Stall' with index 1.
        verschiebeStallInPapierkorb(*DBase, 1, QStringLiteral("Lindenhof"));
        QCOMPARE(zeilen(baueStallListenSQL(*DBase, {QStringLiteral("L")})), QStringList{});
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbindstall WHERE stallindex = 1")), qint64(2));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM papierkorb WHERE tabelle = 'Stall' AND [index] = 1")),
                 qint64(1));
    }
};

TARNISEL_TEST_MAIN(TestStall)
#include "tst_stall.moc"
