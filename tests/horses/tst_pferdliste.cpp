// The horses window's list query for every filter, the search bound and
// escaped, the age column and the columns the user chose.
#include "../data/DBTestHilfe.h"
#include "PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdListeU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uFormat.h"

#include <QTemporaryDir>

namespace {

// Runs the query with its bound parameters and returns the "name" column in result order.
QStringList namen(const TSqlBedingung& abfrage)
{
    QStringList n;
    for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        n << t->feldAlsText("name");
    return n;
}

}  // namespace

class TestPferdListe : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void initTestCase()
    {
        // Runs once for all tests. Bruno's `deaktiv` is NULL and he still counts as active, Jolly
        // is deactivated, and Weg is in the trash (`papierkorb` 1) and is never listed. The
        // `verbind` rows tie horses 1, 12 and 11 to owner 7 and horse 3 to owner 8.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO pferd (id, name, nStatus, deaktiv, papierkorb, rasse) VALUES "
            "(1, 'Bella', 1, 0, 0, 'Haflinger'), (2, 'bruno', 2, NULL, 0, 'Araber'), (3, 'Ärger', 1, 0, 0, 'Friese'),"
            "(4, '50% Stute', 1, 0, 0, 'Friese'), (5, '500 Stute', 1, 0, 0, 'Araber'), (6, 'I_Ju', 1, 0, 0, ''),"
            "(7, 'Ixju', 1, 0, 0, ''), (8, 'Jolly', 1, 1, 0, ''), (9, 'Schimmel', 1, 0, 0, ''),"
            "(10, 'Sonne', 1, 0, 0, ''), (11, 'Weg', 1, 0, 1, ''), (12, 'Emma', 1, 0, 0, 'Zebra');"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 7), (2, 12, 7), (3, 11, 7), (4, 3, 8);"));
    }
    void cleanupTestCase() { DBase.reset(); }

    void filter_data()
    {
        QTest::addColumn<QString>("suchtext");
        QTest::addColumn<QString>("sortFeld");
        QTest::addColumn<bool>("aufsteigend");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("deaktivierte");
        QTest::addColumn<int>("besitzer");
        QTest::addColumn<QStringList>("erwartet");
        // The database sorts the German way: Ä as A, small letters among the capitals.
        const QStringList alle = {QStringLiteral("50% Stute"), QStringLiteral("500 Stute"), QStringLiteral("Ärger"),
                                  QStringLiteral("Bella"),     QStringLiteral("bruno"),     QStringLiteral("Emma"),
                                  QStringLiteral("I_Ju"),      QStringLiteral("Ixju"),      QStringLiteral("Schimmel"),
                                  QStringLiteral("Sonne")};
        QTest::newRow("alle lebenden, deaktivierte nicht") << "" << "name" << true << 0 << false << 0 << alle;
        QStringList mitDeaktivierten = alle;
        // Index 8 places Jolly between Ixju and Schimmel in the sorted list.
        mitDeaktivierten.insert(8, QStringLiteral("Jolly"));
        QTest::newRow("mit deaktivierten") << "" << "name" << true << 0 << true << 0 << mitDeaktivierten;
        // The search matches the start of the name without regard to case: "B" finds Bella and
        // bruno.
        QTest::newRow("Groß und klein gleich") << "B" << "name" << true << 0 << false << 0
                                               << QStringList{"Bella", "bruno"};
        QTest::newRow("Umlaut gefaltet") << "ä" << "name" << true << 0 << false << 0 << QStringList{"Ärger"};
        // '%' and '_' are escaped, so they match only themselves and are never treated as
        // wildcards.
        QTest::newRow("Prozent ist kein Platzhalter") << "50%" << "name" << true << 0 << false << 0
                                                      << QStringList{"50% Stute"};
        QTest::newRow("Unterstrich ist kein Platzhalter") << "I_" << "name" << true << 0 << false << 0
                                                          << QStringList{"I_Ju"};
        // "S" finds the names starting with S but not "50% Stute", which only contains an S.
        QTest::newRow("S behält Sch") << "S" << "name" << true << 0 << false << 0
                                      << QStringList{"Schimmel", "Sonne"};
        QTest::newRow("Knopf IJ") << "I**J" << "name" << true << 0 << true << 0
                                  << QStringList{"I_Ju", "Ixju", "Jolly"};
        QTest::newRow("Knopf 123") << "1**2" << "name" << true << 0 << false << 0 << QStringList{};
        QTest::newRow("Status") << "" << "name" << true << 2 << false << 0 << QStringList{"bruno"};
        QTest::newRow("absteigend") << "B" << "name" << false << 0 << false << 0 << QStringList{"bruno", "Bella"};
        // With sorting by breed, the search runs on `rasse`: "a" matches both Araber breeds but
        // not "Haflinger", which only contains an a.
        QTest::newRow("nach Rasse, Suche in der Rasse") << "a" << "rasse" << true << 0 << false << 0
                                                        << QStringList{"bruno", "500 Stute"};
        // An unknown sort column falls back to the name, so the injected text never reaches the
        // SQL.
        QTest::newRow("fremde Sortierspalte wird Name") << "B" << "name; DROP TABLE pferd" << true << 0 << false << 0
                                                        << QStringList{"Bella", "bruno"};
        // Owner 7 also owns Weg, but Weg is in the trash and stays out.
        QTest::newRow("nur die Pferde des Kunden") << "" << "name" << true << 0 << false << 7
                                                   << QStringList{"Bella", "Emma"};
        QTest::newRow("Kunde und Suche") << "E" << "name" << true << 0 << false << 7 << QStringList{"Emma"};
    }
    void filter()
    {
        QFETCH(QString, suchtext);
        QFETCH(QString, sortFeld);
        QFETCH(bool, aufsteigend);
        QFETCH(int, status);
        QFETCH(bool, deaktivierte);
        QFETCH(int, besitzer);
        QFETCH(QStringList, erwartet);
        TPferdListenFilter f;
        f.suchtext = suchtext;
        f.sortFeld = sortFeld;
        f.aufsteigend = aufsteigend;
        f.status = status;
        f.zeigeDeaktivierte = deaktivierte;
        f.nurVonBesitzer = besitzer;
        const TSqlBedingung abfrage = baueListenSQL(*DBase, f);
        // The typed text is bound: the only literal left is the escape character.
        QCOMPARE(QString(abfrage.sql).remove(QStringLiteral("ESCAPE '\\'")).count(QLatin1Char('\'')), 0);
        QCOMPARE(namen(abfrage), erwartet);
    }

    // Refreshing one row finds the live horse whatever the filters.
    void einzelsatz()
    {
        TPferdListenFilter f;
        f.suchtext = QStringLiteral("X");
        // Given an id, the filters are ignored: Jolly is found even though it is deactivated and
        // does not match "X".
        QCOMPARE(namen(baueListenSQL(*DBase, f, true, 8)), QStringList{"Jolly"});
        // The trashed horse 11 stays out even when asked for by id.
        QCOMPARE(namen(baueListenSQL(*DBase, f, true, 11)), QStringList{});
    }

    void alter_data()
    {
        QTest::addColumn<double>("geburt");
        QTest::addColumn<double>("alter");
        QTest::addColumn<double>("alteram");
        QTest::addColumn<QString>("erwartet");
        // Every row is computed for 1 March 2025 at noon in year 2025: a horse born on 1 March
        // 2015 is 10.
        QTest::newRow("aus dem Geburtstag") << tag(2015, 3, 1) << 0.0 << 0.0 << "10";
        // When a birth date is present it wins over the entered age 9. The birthday on 5 March has
        // not yet come, so the horse is 4.
        QTest::newRow("Geburtstag vor dem Alter") << tag(2020, 3, 5) << 9.0 << tag(2024, 1, 1) << "4";
        // An entered age adds the calendar years since it was entered: 5 + (2025 − 2022) = 8, even
        // though 31 December was only a day before the year turned.
        QTest::newRow("eingegebenes Alter zählt Kalenderjahre") << 0.0 << 5.0 << tag(2022, 12, 31) << "8";
        // A fractional age keeps its fraction and is shown with a decimal comma: 5.5 + 1 = "6,5".
        QTest::newRow("Alter mit Komma") << 0.0 << 5.5 << tag(2024, 6, 1) << "6,5";
        // 60 + 2 = 62 is still shown; 61 + 2 = 63 in the next row is shown as "-".
        QTest::newRow("62 Jahre stehen da") << 0.0 << 60.0 << tag(2023, 1, 1) << "62";
        QTest::newRow("über 62 ist ein Tippfehler") << 0.0 << 61.0 << tag(2023, 1, 1) << "-";
        // An age without the date it was entered gives empty text, as does no data at all.
        QTest::newRow("Alter ohne Datum") << 0.0 << 5.0 << 0.0 << "";
        QTest::newRow("nichts bekannt") << 0.0 << 0.0 << 0.0 << "";
    }
    void alter()
    {
        QFETCH(double, geburt);
        QFETCH(double, alter);
        QFETCH(double, alteram);
        QFETCH(QString, erwartet);
        QCOMPARE(pferdAlterText(geburt, alter, alteram, tag(2025, 3, 1) + 0.5, 2025), erwartet);
    }

    // The ages of stored rows, the entered age kept as text.
    void alterAusZeile()
    {
        DBase->fuehreSqlAus(QStringLiteral(
            "INSERT INTO pferd (id, name, [Alter], alteram, geschlecht) VALUES (20, 'Alt', '5', 44927, 'Stute')"));
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM pferd WHERE id = 20"));
        // The age stored as the text '5' is read as a number. With the current year passed as 2026
        // the result is "8".
        QCOMPARE(pferdAlterText(*t, tag(2025, 3, 1), 2026), QStringLiteral("8"));
        // The fixed lists are filled before `geschlechtIndex` maps "Stute" to index 3.
        fuelleFesteListenPferd();
        QCOMPARE(geschlechtIndex(*t), 3);
    }

    void spalten()
    {
        // There are 13 columns. A width of 0 in the expected list marks the columns with no preset
        // width.
        QCOMPARE(pferdListenSpalten().size(), 13);
        // Sex, stable and the three dates start wide enough for their texts.
        QList<int> breiten;
        for (const TPferdSpalte& s : pferdListenSpalten())
            breiten << s.breite;
        QCOMPARE(breiten, (QList<int>{160, 0, 0, 130, 130, 50, 78, 130, 0, 90, 80, 80, 80}));
        // An empty setting shows every column.
        QCOMPARE(sichtbarePferdSpalten({}), QList<bool>(13, true));
        // The setting is a list of column titles, each ended by ';'. Here the titles select
        // columns 0, 4 and 12 and hide the rest, such as 3 and 11.
        const QList<bool> sichtbar = sichtbarePferdSpalten(QStringLiteral("Name;Rasse;Termin >> Veterinär;"));
        QVERIFY(sichtbar[0] && sichtbar[4] && sichtbar[12]);
        QVERIFY(!sichtbar[3] && !sichtbar[11]);
        QCOMPARE(sichtbarePferdSpalten(pferdSpaltenText(sichtbar)), sichtbar);
        // Every one of the 13 titles is followed by a ';', giving 13 semicolons.
        QCOMPARE(pferdSpaltenText(QList<bool>(13, true)).count(QLatin1Char(';')), 13);
    }
};

TARNISEL_TEST_MAIN(TestPferdListe)
#include "tst_pferdliste.moc"
