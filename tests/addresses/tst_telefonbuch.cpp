// The phone book: one list over customers, staff and suppliers (a
// supplier's addition and contact phones in the shared columns), its search
// and sort, deactivated customers on request, and the edit that writes each
// entry's own table and columns.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "telefonbuchU.h"
#include "uDB.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// "name|vorname|typ|telefonprivat|telefonhandy" per row.
QStringList zeilen(const TTelefonbuchFilter& filter)
{
    // Each row becomes one pipe-joined string, so a whole result, with its order, compares against
    // a single QStringList. The SQL text and its parameters come separately from
    // baueTelefonbuchSQL for the given filter.
    QStringList z;
    const TSqlBedingung abfrage = baueTelefonbuchSQL(filter);
    // The cursor is stepped until istEnde, so a query with no rows gives an empty list.
    for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        z << QStringList{t->feldAlsText("name"), t->feldAlsText("vorname"), t->feldAlsText("typ"),
                         t->feldAlsText("telefonprivat"), t->feldAlsText("telefonhandy")}
                 .join(QLatin1Char('|'));
    return z;
}

// Keeps only the first section, the name, for tests that check which entries appear and in what
// order, not their phones.
QStringList namenTelefonbuch(const TTelefonbuchFilter& filter)
{
    QStringList n;
    for (const QString& z : zeilen(filter))
        n << z.section(QLatin1Char('|'), 0, 0);
    return n;
}

}  // namespace

// init gives each test a fresh empty copy of the firm database in the temporary folder, and
// cleanup drops it. No test sees another test's edits.
class TestTelefonbuch : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Seed rows cover every case of the list. Customer 1 is active, customer 2 has deaktiv
        // NULL, customer 3 is deactivated and customer 4 is in the recycle bin. There is one staff
        // member. Supplier 1 is live, with zusatz 'Lager' and phones only in the A-columns;
        // supplier 2 is in the recycle bin.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, telefonprivat, telefonhandy, deaktiv, papierkorb, nstatus) VALUES "
            "(1, 'Ibsen', 'Kai', '0421 1', '0170 9', 0, 0, 0), (2, 'Jäger', 'Ute', '', '0151 2', NULL, 0, 0), "
            "(3, 'Kohl', 'Alt', '', '0160 5', 1, 0, 0), (4, 'Weg', '', '', '', 0, 1, 0);"
            "INSERT INTO mitarbeiter (id, name, vorname, telefonprivat, telefonhandy, papierkorb) VALUES "
            "(1, 'Iwan', 'Ole', '0422 7', '0171 1', 0);"
            "INSERT INTO lieferant (id, name, zusatz, ATelefonPrivat, ATelefonHandy, papierkorb) VALUES "
            "(1, 'Zange GmbH', 'Lager', '0423 3', '0152 4', 0), (2, 'Entfernt', '', '', '', 1);"));
        aktualisiereTabellenOffsets(*DBase);
        installiereTestDialoge();
        // Reset for every test, so no value from an earlier test carries over.
        nIdBasis = 0;
    }
    void cleanup() { DBase.reset(); }

    void eineListe()
    {
        // Four rows remain. Kohl (deaktiv 1), Weg and Entfernt (papierkorb 1) are dropped, while
        // Jäger with deaktiv NULL stays. typ is 0 for a customer, 1 for staff and 2 for a
        // supplier. The supplier's zusatz fills the vorname column and its
        // ATelefonPrivat/ATelefonHandy values fill the two phone columns.
        QCOMPARE(zeilen({}), (QStringList{"Ibsen|Kai|0|0421 1|0170 9", "Iwan|Ole|1|0422 7|0171 1",
                                          "Jäger|Ute|0||0151 2", "Zange GmbH|Lager|2|0423 3|0152 4"}));
    }

    void sucheUndSortierung_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("sortierung");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<bool>("deaktive");
        QTest::addColumn<QStringList>("erwartet");
        // Sorting by mobile number runs across all three kinds: 0151 2, 0152 4, 0170 9, 0171 1
        // gives Jäger, Zange GmbH, Ibsen, Iwan. The descending row below is its exact reverse.
        QTest::newRow("Mobil über alle drei") << "" << "Mobil" << true << false
                                              << QStringList{"Jäger", "Zange GmbH", "Ibsen", "Iwan"};
        QTest::newRow("Mobil absteigend") << "" << "Mobil" << false << false
                                          << QStringList{"Iwan", "Ibsen", "Zange GmbH", "Jäger"};
        QTest::newRow("I**J filtert") << "I**J" << "Name" << true << false << QStringList{"Ibsen", "Iwan", "Jäger"};
        QTest::newRow("Umlaut gefaltet") << "JÄ" << "Name" << true << false << QStringList{"Jäger"};
        // With the first-name sort the search runs on that column, where the supplier carries its
        // zusatz, so "lag" finds 'Lager'.
        QTest::newRow("Vorname trifft Zusatz") << "lag" << "Vorname" << true << false << QStringList{"Zange GmbH"};
        // "K" matches only Kohl, who is deactivated, so he appears only when deactivated entries
        // are requested and the result is otherwise empty.
        QTest::newRow("deaktive gezeigt") << "K" << "Name" << true << true << QStringList{"Kohl"};
        QTest::newRow("deaktive nicht") << "K" << "Name" << true << false << QStringList{};
        // An unknown sort text gives the same list and order as sorting by name.
        QTest::newRow("unbekannte Sortierung") << "" << "x; DROP" << true << false
                                               << QStringList{"Ibsen", "Iwan", "Jäger", "Zange GmbH"};
    }
    void sucheUndSortierung()
    {
        QFETCH(QString, suche);
        QFETCH(QString, sortierung);
        QFETCH(bool, aufsteigend);
        QFETCH(bool, deaktive);
        QFETCH(QStringList, erwartet);
        TTelefonbuchFilter f;
        f.suchtext = suche;
        f.sortierung = sortierung;
        f.aufsteigend = aufsteigend;
        f.deaktiveZeigen = deaktive;
        QCOMPARE(namenTelefonbuch(f), erwartet);
    }

    // Each edit writes the columns of the entry's own table.
    void bearbeiten_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("pruefung");
        // Each check query joins the six written columns with '/', so one string comparison covers
        // them all. Staff and supplier queries end in an empty slot because there the second email
        // is not checked.
        QTest::newRow("Kunde") << int(TTelefonArt::Kunde)
                               << "SELECT telefon||'/'||telefonprivat||'/'||telefonhandy||'/'||fax||'/'||email||'/'||email2 "
                                  "FROM besitzer WHERE id = 1";
        QTest::newRow("Mitarbeiter") << int(TTelefonArt::Mitarbeiter)
                                     << "SELECT telefon||'/'||telefonprivat||'/'||telefonhandy||'/'||fax||'/'||email||'/' "
                                        "FROM mitarbeiter WHERE id = 1";
        QTest::newRow("Lieferant") << int(TTelefonArt::Lieferant)
                                   << "SELECT telefon||'/'||ATelefonPrivat||'/'||ATelefonHandy||'/'||fax||'/'||email||'/' "
                                      "FROM lieferant WHERE id = 1";
    }
    void bearbeiten()
    {
        QFETCH(int, art);
        QFETCH(QString, pruefung);
        // A non-empty name proves that entry 1 of this kind was loaded before it is changed.
        TTelefonEintrag e = ladeTelefonEintrag(*DBase, TTelefonArt(art), 1);
        QVERIFY(!e.name.isEmpty());
        // A double quote and an apostrophe must reach the table unchanged, however the save passes
        // them to SQL.
        e.telefon = QStringLiteral("T \"1\"");
        e.privat = QStringLiteral("P'2");
        e.mobil = QStringLiteral("M3");
        e.fax = QStringLiteral("F4");
        e.email = QStringLiteral("a@b.de");
        e.email2 = QStringLiteral("c@d.de");
        QVERIFY(speichereTelefonEintrag(*DBase, e));
        // Only a customer's second email is expected back, so for the others the string ends right
        // after the last slash.
        const QString zweite = TTelefonArt(art) == TTelefonArt::Kunde ? QStringLiteral("c@d.de") : QString();
        const auto t = DBase->oeffneAbfrage(pruefung);
        QCOMPARE(t->feldAlsText(t->spaltenName(0)), QStringLiteral("T \"1\"/P'2/M3/F4/a@b.de/") + zweite);
        // Loading again checks the way back as well: for a supplier, private and mobile must come
        // from the A-columns just written.
        const TTelefonEintrag wieder = ladeTelefonEintrag(*DBase, TTelefonArt(art), 1);
        QCOMPARE(wieder.privat, QStringLiteral("P'2"));
        QCOMPARE(wieder.mobil, QStringLiteral("M3"));
    }

    void verschwundenerEintrag()
    {
        // Supplier 99 does not exist: the load gives an empty name, and saving the entry reports
        // failure instead of writing.
        TTelefonEintrag e = ladeTelefonEintrag(*DBase, TTelefonArt::Lieferant, 99);
        QCOMPARE(e.name, QString());
        e.telefon = QStringLiteral("1");
        QVERIFY(!speichereTelefonEintrag(*DBase, e));
    }

    void artText()
    {
        QCOMPARE(telefonArtText(1, 0), QStringLiteral("Mitarbeiter"));
        QCOMPARE(telefonArtText(2, 0), QStringLiteral("Lieferant"));
        // A type of 0 gives "Kunde" whatever the second argument is; 12345 is only a non-zero
        // example.
        QCOMPARE(telefonArtText(0, 12345), QStringLiteral("Kunde"));
    }
};

TARNISEL_TEST_MAIN(TestTelefonbuch)
#include "tst_telefonbuch.moc"
