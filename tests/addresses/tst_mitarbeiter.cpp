// The staff services: the name printed documents show, the staff number a
// new member is proposed (counted as numbers, from this computer's block),
// a staff member saved and read back, and what is refused.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "mitarbeiterU.h"
#include "uDB.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"

#include <QTemporaryDir>

namespace {

// Reads one column of one staff row as text, or '<keine>' when the id has no row.
QString feldVonMitarbeiter(int id, const QString& spalte)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT [%1] FROM mitarbeiter WHERE id = ?").arg(spalte), {id});
    return t->istEnde() ? QStringLiteral("<keine>") : t->feldAlsText(spalte);
}

}  // namespace

class TestMitarbeiter : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Replaces all staff rows with the given INSERT statements; an empty string leaves the table
    // empty.
    void mitNummern(const QString& werte)
    {
        DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM mitarbeiter;") + werte);
    }

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // The numbers are 1, 2 and 9. The 9 belongs to Alt in the recycle bin, which still counts,
        // so speichernUndLesen expects 10.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO mitarbeiter (id, nr, name, vorname, papierkorb) VALUES "
            "(1, '1', 'Brandt', 'Jan', 0), (2, '2', 'Özdemir', NULL, 0), (3, '9', 'Alt', 'Eva', 1);"));
        aktualisiereTabellenOffsets(*DBase);
        installiereTestDialoge();
        nIdBasis = 0;
        sBenutzer = QStringLiteral("quosk");
    }
    void cleanup()
    {
        DBase.reset();
        nIdBasis = 0;
    }

    void name_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("erwartet");
        // The format is name, comma, first name, two blanks, then the number in brackets. Without
        // a first name the comma goes too, and an unknown id gives an empty string.
        QTest::newRow("beide Namen") << 1 << "Brandt, Jan  (1)";
        QTest::newRow("ohne Vorname") << 2 << "Özdemir  (2)";
        QTest::newRow("unbekannt") << 99 << "";
    }
    void name()
    {
        QFETCH(int, id);
        QFETCH(QString, erwartet);
        QCOMPARE(holeMitarbeiterName(*DBase, id), erwartet);
    }

    // Numbers are counted as numbers: after 9 and 10 comes 11, never a
    // second 10; rows in the recycle bin count too.
    void naechsteNummer_data()
    {
        QTest::addColumn<QString>("zeilen");
        QTest::addColumn<qint64>("erwartet");
        QTest::newRow("leer") << "" << qint64(1);
        QTest::newRow("Papierkorb zählt") << "INSERT INTO mitarbeiter (id, nr, papierkorb) VALUES (1, '9', 1);" << qint64(10);
        QTest::newRow("10 nach 9") << "INSERT INTO mitarbeiter (id, nr) VALUES (1, '9'), (2, '10');" << qint64(11);
        // 'A7' isn't a number and is skipped, so 5 follows 4. An empty table starts at 1.
        QTest::newRow("Text zählt nicht") << "INSERT INTO mitarbeiter (id, nr) VALUES (1, '4'), (2, 'A7');" << qint64(5);
    }
    void naechsteNummer()
    {
        QFETCH(QString, zeilen);
        QFETCH(qint64, erwartet);
        mitNummern(zeilen);
        QCOMPARE(naechsteMitarbeiterNr(*DBase), erwartet);
    }

    void zweiterRechner()
    {
        // On computer 1 the proposal is 1001; init's numbers 1, 2 and 9 don't affect it.
        nIdBasis = nIdBereich;
        QCOMPARE(naechsteMitarbeiterNr(*DBase), qint64(1001));
    }

    void speichernUndLesen()
    {
        TMitarbeiterFelder f;
        f.name = QStringLiteral("  Brückner ");
        f.vorname = QStringLiteral("Ida");
        // The short sign comes from the initials of first name and name: Ida and '  Brückner '
        // give IB despite the blanks.
        f.kuerzel = mitarbeiterKuerzel(f.vorname, f.name);
        f.geburtstag = QStringLiteral("24.12.1990");
        f.farbe = 0x0000FF;
        f.foto = QStringLiteral("/bilder/ida.jpg");
        // Id 0 saves a new member. With nr left empty it gets 10, the number after init's 9.
        const TMitarbeiterGespeichert g = speichereMitarbeiter(*DBase, f, 0);
        QVERIFY(g.fehler.isEmpty());
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("nr")), QStringLiteral("10"));
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("name")), QStringLiteral("Brückner"));
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("kuerzel")), QStringLiteral("IB"));
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("foto")), QStringLiteral("/bilder/ida.jpg"));
        const auto gelesen = ladeMitarbeiter(*DBase, g.id);
        QVERIFY(gelesen);
        // The birthday is typed as '24.12.1990' and read back in the format datumZuText produces.
        QCOMPARE(gelesen->geburtstag, datumZuText(QDate(1990, 12, 24)));
        QCOMPARE(gelesen->farbe, qint64(0x0000FF));

        TMitarbeiterFelder geaendert = *gelesen;
        // A typed number replaces the stored one, and a cleared birthday is stored as NULL.
        geaendert.nr = QStringLiteral("12");
        geaendert.geburtstag.clear();
        QVERIFY(speichereMitarbeiter(*DBase, geaendert, g.id).fehler.isEmpty());
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("nr")), QStringLiteral("12"));
        QVERIFY(DBase->oeffneAbfrage(QStringLiteral("SELECT geburtstag FROM mitarbeiter WHERE id = ?"), {g.id})->istNull("geburtstag"));
        // An empty path clears the photo to NULL. setzeMitarbeiterFarbe writes the colour, which
        // reads back as decimal text.
        setzeMitarbeiterFoto(*DBase, g.id, {});
        QVERIFY(DBase->oeffneAbfrage(QStringLiteral("SELECT foto FROM mitarbeiter WHERE id = ?"), {g.id})->istNull("foto"));
        setzeMitarbeiterFarbe(*DBase, g.id, 0x00FF00);
        QCOMPARE(feldVonMitarbeiter(g.id, QStringLiteral("farbe")), QString::number(0x00FF00));
    }

    void nichtsGeschriebenBeiFehlern()
    {
        const qint64 vorher = zahl(*DBase, QStringLiteral("SELECT Count(*) FROM mitarbeiter"));
        TMitarbeiterFelder f;
        f.name = QStringLiteral(" ");
        // A blank name is refused with an error text, without an exception.
        QCOMPARE(speichereMitarbeiter(*DBase, f, 0).fehler, QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        f.name = QStringLiteral("Falsch");
        // A number containing letters and an impossible date (31 February, no year) each throw
        // EConvertError. The final count shows that none of the attempts wrote a row.
        f.nr = QStringLiteral("7a");
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereMitarbeiter(*DBase, f, 0));
        f.nr.clear();
        f.geburtstag = QStringLiteral("31.02.");
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereMitarbeiter(*DBase, f, 0));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT Count(*) FROM mitarbeiter")), vorher);
    }

    void papierkorbUndListe()
    {
        // After Brandt moves to the recycle bin only Özdemir remains listed, because Alt was
        // already there from init. The bin entry names table Mitarbeiter and index 1.
        verschiebeMitarbeiterInPapierkorb(*DBase, 1, QStringLiteral("Brandt"));
        QStringList namen;
        const TSqlBedingung abfrage = baueMitarbeiterListenSQL(*DBase);
        for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
            namen << t->feldAlsText("name");
        QCOMPARE(namen, QStringList{"Özdemir"});
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT [index] FROM papierkorb WHERE tabelle = 'Mitarbeiter'")), qint64(1));
    }
};

TARNISEL_TEST_MAIN(TestMitarbeiter)
#include "tst_mitarbeiter.moc"
