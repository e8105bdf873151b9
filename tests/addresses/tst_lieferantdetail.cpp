// The supplier window's services: the list query with its search and sort,
// a supplier saved and read back (reachable hours, discount, bank code,
// creditor number from this computer's block, the bookkeeping mark), and
// the recycle bin.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "lieferantDetailU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// Runs a query from baueLieferantenListenSQL with its bound parameters and collects the name
// column in result order, so a test checks filter and sort together.
QStringList namenLieferantdetail(const TSqlBedingung& abfrage)
{
    QStringList n;
    for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        n << t->feldAlsText("name");
    return n;
}

// Reads one column of one supplier as text. The column name goes into the SQL in brackets, while
// the id is bound. '<keine>' marks a missing row so it can't be mistaken for an empty value.
QString feldVon(int id, const QString& spalte)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT [%1] FROM lieferant WHERE id = ?").arg(spalte), {id});
    return t->istEnde() ? QStringLiteral("<keine>") : t->feldAlsText(spalte);
}

// A form state with only the name set; every other field keeps its default.
TLieferantFelder felder(const QString& name)
{
    TLieferantFelder f;
    f.name = name;
    return f;
}

}  // namespace

class TestLieferantDetail : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Five suppliers. Supplier 4 lies in the recycle bin and holds 70009, the highest creditor
        // number; 3 and 5 have none. 'Amboss 50%' tests a literal '%', and lowercase 'zange24'
        // tests how case affects sorting.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO lieferant (id, name, ort, kreditornr, papierkorb) VALUES "
            "(1, 'Ärztebedarf Maier', 'Verden', 70001, 0), (2, 'Beschlag & Co', 'Achim', 70002, 0), "
            "(3, 'Amboss 50%', 'Oyten', NULL, 0), (4, 'Alt', 'Bremen', 70009, 1), (5, 'zange24', 'Verden', NULL, 0);"));
        aktualisiereTabellenOffsets(*DBase);
        installiereTestDialoge();
        nIdBasis = 0;
        // speichernUndLesen and zweiterRechnerZiehtAusSeinemBlock rely on automatic creditor
        // numbers starting at 70000 on computer 0.
        AutoKreditor = 1;
        StartKreditor = 70000;
        BLZAuto = 0;
        sBenutzer = QStringLiteral("quosk");
    }
    void cleanup()
    {
        DBase.reset();
        nIdBasis = 0;
    }

    void liste_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<QStringList>("erwartet");
        // Ä sorts as A, so 'Amboss' (m) comes before 'Ärztebedarf' (r), and lowercase 'zange24'
        // sorts last. 'Alt' lies in the recycle bin and never shows.
        QTest::newRow("alle, deutsch sortiert") << "" << "name" << true
                                                << QStringList{"Amboss 50%", "Ärztebedarf Maier", "Beschlag & Co", "zange24"};
        QTest::newRow("absteigend") << "" << "name" << false
                                    << QStringList{"zange24", "Beschlag & Co", "Ärztebedarf Maier", "Amboss 50%"};
        // 'ÄR' finds Ärztebedarf with case and umlaut folded, and '%' is matched as a plain
        // character.
        QTest::newRow("Umlaut gefaltet") << "ÄR" << "name" << true << QStringList{"Ärztebedarf Maier"};
        QTest::newRow("Platzhalter wörtlich") << "Amboss 50%" << "name" << true << QStringList{"Amboss 50%"};
        // 'B**Z' is expected to give the names starting with B and with z, and 'ver' searched on
        // ort finds both Verden rows.
        QTest::newRow("Buchstabenpaar") << "B**Z" << "name" << true << QStringList{"Beschlag & Co", "zange24"};
        QTest::newRow("nach Ort") << "ver" << "ort" << true << QStringList{"Ärztebedarf Maier", "zange24"};
        // A sort text that isn't a known column gives the same order as sorting by name.
        QTest::newRow("fremde Spalte wird Name") << "" << "name; DROP TABLE x" << true
                                                 << QStringList{"Amboss 50%", "Ärztebedarf Maier", "Beschlag & Co", "zange24"};
    }
    void liste()
    {
        QFETCH(QString, suche);
        QFETCH(QString, sortierung);
        QFETCH(bool, aufsteigend);
        QFETCH(QStringList, erwartet);
        QCOMPARE(namenLieferantdetail(baueLieferantenListenSQL(*DBase, {suche, sortierung, aufsteigend})), erwartet);
        // Given an id, the list holds only that supplier, and only if it is outside the recycle
        // bin: id 4 gives nothing, id 2 gives Beschlag & Co.
        QCOMPARE(namenLieferantdetail(baueLieferantenListenSQL(*DBase, {}, true, 4)), QStringList{});
        QCOMPARE(namenLieferantdetail(baueLieferantenListenSQL(*DBase, {}, true, 2)), QStringList{"Beschlag & Co"});
    }

    // The supplier window has no button "Sch": its letter S lists the
    // names beginning with Sch too.
    void buchstabeSFindetAuchSch()
    {
        // Beschlag contains an s but doesn't start with one, so it is not expected. The two S
        // names come in name order.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO lieferant (id, name, papierkorb) VALUES "
                                           "(6, 'Schmiede Ott', 0), (7, 'Sattlerei', 0)"));
        QCOMPARE(namenLieferantdetail(baueLieferantenListenSQL(*DBase, {QStringLiteral("S"), QStringLiteral("name"), true})),
                 (QStringList{"Sattlerei", "Schmiede Ott"}));
    }

    void speichernUndLesen()
    {
        // Blanks around the name are trimmed, while the inner quotes are kept.
        TLieferantFelder f = felder(QStringLiteral("  Hufnagel \"Spezial\"  "));
        f.erreichVon = QStringLiteral("08:00");
        f.erreichBis = QStringLiteral("16:30");
        // The discount is typed with a decimal comma and reads back as '2,5'.
        f.skonto = QStringLiteral("2,5");
        f.skontotage = QStringLiteral("14");
        // Spaces in the bank code are removed on save: '291 500 00' becomes '29150000'.
        f.blz = QStringLiteral("291 500 00");
        f.ansprechpartner = QStringLiteral("O'Brien");
        // Id 0 saves a new supplier. The result carries the new id and an error text that is empty
        // on success.
        const TLieferantGespeichert g = speichereLieferant(*DBase, f, 0);
        QVERIFY(g.fehler.isEmpty());
        QCOMPARE(feldVon(g.id, QStringLiteral("name")), QStringLiteral("Hufnagel \"Spezial\""));
        QCOMPARE(feldVon(g.id, QStringLiteral("AErreichVon")), QStringLiteral("08:00"));
        QCOMPARE(feldVon(g.id, QStringLiteral("blz")), QStringLiteral("29150000"));
        // A new supplier starts with fibu 0.
        QCOMPARE(feldVon(g.id, QStringLiteral("fibu")), QStringLiteral("0"));
        QCOMPARE(feldVon(g.id, QStringLiteral("erstelltvon")), QStringLiteral("quosk"));
        // The block's highest number is 70009 (in the recycle bin, still taken).
        QCOMPARE(feldVon(g.id, QStringLiteral("kreditornr")), QStringLiteral("70010"));
        const auto gelesen = ladeLieferant(*DBase, g.id);
        QVERIFY(gelesen);
        QCOMPARE(gelesen->erreichVon, QStringLiteral("08:00"));
        QCOMPARE(gelesen->erreichBis, QStringLiteral("16:30"));
        QCOMPARE(gelesen->skonto, QStringLiteral("2,5"));
        QCOMPARE(gelesen->skontotage, QStringLiteral("14"));
        QCOMPARE(gelesen->ansprechpartner, QStringLiteral("O'Brien"));

        // A change marks it for the next bookkeeping export and keeps the
        // drawn creditor number whatever the field shows.
        TLieferantFelder geaendert = *gelesen;
        geaendert.kreditorNr = QStringLiteral("1");
        geaendert.erreichVon.clear();
        QVERIFY(speichereLieferant(*DBase, geaendert, g.id).fehler.isEmpty());
        QCOMPARE(feldVon(g.id, QStringLiteral("fibu")), QStringLiteral("-1"));
        QCOMPARE(feldVon(g.id, QStringLiteral("kreditornr")), QStringLiteral("70010"));
        // A cleared hour is saved so that it loads as an empty string. An unknown id (99) loads as
        // an empty result.
        QCOMPARE(ladeLieferant(*DBase, g.id)->erreichVon, QString());
        QVERIFY(!ladeLieferant(*DBase, 99));
    }

    void kreditorNrVonHand()
    {
        // With automatic numbers off, the typed creditor number is stored as given.
        AutoKreditor = 0;
        TLieferantFelder f = felder(QStringLiteral("Von Hand"));
        f.kreditorNr = QStringLiteral("81234");
        const int id = speichereLieferant(*DBase, f, 0).id;
        QCOMPARE(feldVon(id, QStringLiteral("kreditornr")), QStringLiteral("81234"));
        f.kreditorNr.clear();
        QVERIFY(speichereLieferant(*DBase, f, id).fehler.isEmpty());
        // Clearing the field stores 0, not NULL, and no number is proposed.
        QCOMPARE(feldVon(id, QStringLiteral("kreditornr")), QStringLiteral("0"));
        QCOMPARE(vorschlagKreditorNrFenster(*DBase), QString());
    }

    void zweiterRechnerZiehtAusSeinemBlock()
    {
        // nIdBasis equal to nIdBereich makes this computer 1. Its block holds no number yet, so
        // both the proposal and the saved number are 71000.
        nIdBasis = nIdBereich;
        QCOMPARE(vorschlagKreditorNrFenster(*DBase), QStringLiteral("71000"));
        const int id = speichereLieferant(*DBase, felder(QStringLiteral("Zweiter")), 0).id;
        QCOMPARE(feldVon(id, QStringLiteral("kreditornr")), QStringLiteral("71000"));
    }

    void nichtsGeschriebenBeiFehlern()
    {
        // Counts rows before three failing saves; afterwards the count must be unchanged.
        const int vorher = zahl(*DBase, QStringLiteral("SELECT Count(*) FROM lieferant"));
        // A blank name is refused through the returned error text, without an exception.
        QCOMPARE(speichereLieferant(*DBase, felder(QStringLiteral("   ")), 0).fehler,
                 QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        TLieferantFelder f = felder(QStringLiteral("Falsch"));
        f.skonto = QStringLiteral("zwei");
        // A discount that isn't a number, and a day count given as 1,5, throw EConvertError
        // instead.
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereLieferant(*DBase, f, 0));
        f.skonto.clear();
        f.skontotage = QStringLiteral("1,5");
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereLieferant(*DBase, f, 0));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT Count(*) FROM lieferant")), vorher);
    }

    // Rows of older versions held the hour as a fraction of a day counted in
    // half hours; they come back as the quarter hour they named in the list.
    void alteZeitwerte_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("hh:mm") << "07:45" << "07:45";
        QTest::newRow("keine") << "0" << "";
        QTest::newRow("leer") << "" << "";
        // 0.00069444444444 is one minute as a fraction of a day, so index 32 was stored as 32 half
        // hours. Read as quarter hours it is 32 × 15 = 480 minutes, shown as 08:00. Index 96 gives
        // 1440 minutes, shown as 00:00, and index -1 gives an empty field.
        QTest::newRow("alt Index 32") << QString::number(32 * 30 * 0.00069444444444) << "08:00";
        QTest::newRow("alt letzter") << QString::number(96 * 30 * 0.00069444444444) << "00:00";
        QTest::newRow("keine Uhrzeit") << "abc" << "abc";
        // Text that isn't a time is kept, but cut to its first five characters: 'bis Mittag' shows
        // as 'bis M'. '17' is not read as an old value, and '0' shows as empty.
        QTest::newRow("keine Uhrzeit, lang") << "bis Mittag" << "bis M";
        QTest::newRow("keine Uhrzeit, Zahl") << "17" << "17";
        QTest::newRow("alt keine") << QString::number(-30 * 0.00069444444444) << "";
    }
    void alteZeitwerte()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        // The stored text goes unchanged into AErreichVon of supplier 1.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE lieferant SET AErreichVon = '%1' WHERE id = 1").arg(gespeichert));
        QCOMPARE(ladeLieferant(*DBase, 1)->erreichVon, gezeigt);
    }

    void papierkorb()
    {
        // Moving to the recycle bin sets papierkorb to 1, adds a papierkorb row naming table
        // Lieferant and index 2, and drops the supplier from the unfiltered list.
        verschiebeLieferantInPapierkorb(*DBase, 2, QStringLiteral("Beschlag & Co"));
        QCOMPARE(feldVon(2, QStringLiteral("papierkorb")), QStringLiteral("1"));
        const auto eintrag = DBase->oeffneAbfrage(QStringLiteral("SELECT tabelle, [index] FROM papierkorb"));
        QCOMPARE(eintrag->feldAlsText("tabelle") + QLatin1Char(';') + eintrag->feldAlsText("index"),
                 QStringLiteral("Lieferant;2"));
        QVERIFY(!namenLieferantdetail(baueLieferantenListenSQL(*DBase, {})).contains(QStringLiteral("Beschlag & Co")));
    }
};

TARNISEL_TEST_MAIN(TestLieferantDetail)
#include "tst_lieferantdetail.moc"
