// The horse link dialog's rows and writes in its five modes.
#include "../data/DBTestHilfe.h"
#include "PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdVerbindU.h"
#include "uDB.h"
#include "uFehler.h"

#include <QTemporaryDir>

namespace {

// Builds the list query for a mode and collects its key column: "nid" for illnesses, "id" for
// every other mode.
QStringList ids(TVerbindModus modus)
{
    const TSqlBedingung abfrage = verbindListenSQL(*DBase, modus);
    QStringList z;
    for (auto t = DBase->oeffneAbfrage(abfrage.sql, abfrage.parameter); !t->istEnde(); t->naechster())
        z << t->feldAlsText(modus == TVerbindModus::Krankheit ? "nid" : "id");
    return z;
}

}  // namespace

class TestPferdVerbind : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Runs before each test on a fresh company. Owner 2 has `nstatus` 4, owner 3 is trashed
        // and owner 4 has a NULL status; stable 18 is trashed. The delete leaves only the illness
        // with nid 0 before the two new illnesses are added.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, nstatus, papierkorb) VALUES (1, 'Brandt', 'Claudia', 0, 0),"
            "(2, 'Dr. Vogt', 'Jan', 4, 0), (3, 'Weg', '', 0, 1), (4, 'Hansen', '', NULL, 0);"
            "INSERT INTO stall (id, name, papierkorb) VALUES (17, 'Lindenhof', 0), (18, 'Alt', 1);"
            "INSERT INTO koppel (id, bezeichnung, papierkorb) VALUES (3, 'Südweide', 0);"
            "DELETE FROM zpferdekrankheiten WHERE nid <> 0;"
            "INSERT INTO zpferdekrankheiten (nid, typ, text) VALUES (1, 'Huf', 'Hufrehe'), (2, 'Atemwege', 'Husten');"
            "INSERT INTO pferd (id, name) VALUES (1, 'Bella');"));
    }
    void cleanup() { DBase.reset(); }

    void listen()
    {
        // The owner mode lists every owner not in the trash, whatever their status.
        QCOMPARE(ids(TVerbindModus::Besitzer), (QStringList{"1", "2", "4"}));
        // Only owner 2, with `nstatus` 4, is listed as a vet.
        QCOMPARE(ids(TVerbindModus::Veterinaer), QStringList{"2"});
        // Without a person type named for vets, the customers without type.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM zpersonentypen WHERE text = 'Tierarzt'"));
        // Without the Tierarzt type, owners with status 0 or NULL are listed, and owner 2 is left
        // out.
        QCOMPARE(ids(TVerbindModus::Veterinaer), (QStringList{"1", "4"}));
        // Trashed stable 18 is left out.
        QCOMPARE(ids(TVerbindModus::Stall), QStringList{"17"});
        QCOMPARE(ids(TVerbindModus::Koppel), QStringList{"3"});
        // Illnesses are ordered by type, so nid 2 (Atemwege) comes before nid 1 (Huf). The
        // remaining nid 0 row is not listed.
        QCOMPARE(ids(TVerbindModus::Krankheit), (QStringList{"2", "1"}));
    }

    void schreibt()
    {
        speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, 1, 1, QStringLiteral("Brandt"));
        // Saving the same owner twice leaves a single `verbind` row.
        speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, 1, 1, QStringLiteral("Brandt"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = 1 AND besitzerindex = 1")),
                 QStringLiteral("1"));
        // The address is built from the owner's own row as "name, vorname", not from the text
        // passed in.
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Brandt, Claudia"));
        speichereVerbindAuswahl(*DBase, TVerbindModus::Besitzer, 1, 4, QStringLiteral("Hansen"));
        // Owner 4 has an empty first name, so the address has no comma. The newest owner saved
        // replaces the address.
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Hansen"));
        loescheBesitzerVerbindung(*DBase, 1, 4);
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(besitzerindex) FROM verbind")), QStringLiteral("1"));
        // Removing an owner link leaves the horse's address as it was.
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Hansen"));

        speichereVerbindAuswahl(*DBase, TVerbindModus::Veterinaer, 1, 2, QStringLiteral("Dr. Vogt"));
        QCOMPARE(feld(QStringLiteral("SELECT idvet FROM pferd WHERE id = 1")), QStringLiteral("2"));
        speichereVerbindAuswahl(*DBase, TVerbindModus::Stall, 1, 17, QStringLiteral("Lindenhof"));
        // A stable choice stores both its id and its name in the horse row.
        QCOMPARE(feld(QStringLiteral("SELECT idStall || '|' || stall FROM pferd WHERE id = 1")),
                 QStringLiteral("17|Lindenhof"));
        // The stable choice also writes a `verbindstall` row.
        QCOMPARE(feld(QStringLiteral("SELECT stallindex FROM verbindstall WHERE pferdindex = 1")), QStringLiteral("17"));
        speichereVerbindAuswahl(*DBase, TVerbindModus::Koppel, 1, 3, QStringLiteral("Südweide"));
        QCOMPARE(feld(QStringLiteral("SELECT idKoppel || '|' || koppel FROM pferd WHERE id = 1")),
                 QStringLiteral("3|Südweide"));
    }

    void auswahlTexte()
    {
        // Stable and vet texts show the id in parentheses, and the paddock text shows only its
        // name.
        QCOMPARE(auswahlText(TVerbindModus::Stall, QStringLiteral("Lindenhof"), 17), QStringLiteral("Lindenhof (17)"));
        QCOMPARE(auswahlText(TVerbindModus::Veterinaer, QStringLiteral("Dr. Vogt"), 2), QStringLiteral("Dr. Vogt (2)"));
        QCOMPARE(auswahlText(TVerbindModus::Koppel, QStringLiteral("Südweide"), 3), QStringLiteral("Südweide"));
    }

    void krankheit()
    {
        TKrankheitsVerbindung k;
        k.krankheitId = 1;
        // Double quotes, a newline and single quotes must survive the write and the reload
        // unchanged.
        k.behandlung = QStringLiteral("Kühlen \"oft\"\nund ruhen");
        k.therapie = QStringLiteral("Eisen 'ab'");
        k.zustand = 2;
        // Id 0 saves a new link and returns its new id.
        const int id = speichereKrankheitsVerbindung(*DBase, 1, 0, k);
        QVERIFY(id > 0);
        // When no dates are given, `von` and `bis` are stored as 0.0.
        QCOMPARE(feld(QStringLiteral("SELECT von || '|' || bis || '|' || pferdindex FROM verbindpferdkrankheit")),
                 QStringLiteral("0.0|0.0|1"));
        TKrankheitsVerbindung g = *ladeKrankheitsVerbindung(*DBase, id);
        QCOMPARE(g.behandlung, k.behandlung);
        QCOMPARE(g.therapie, k.therapie);
        QCOMPARE(g.zustand, 2);
        g.krankheitId = 2;
        g.von = datumZuText(45000.0);
        // Passing the existing id updates that row and returns the same id.
        QCOMPARE(speichereKrankheitsVerbindung(*DBase, 1, id, g), id);
        QCOMPARE(ladeKrankheitsVerbindung(*DBase, id)->krankheitId, 2);
        QCOMPARE(ladeKrankheitsVerbindung(*DBase, id)->von, datumZuText(45000.0));
        // An unknown id gives no result, which tests false.
        QVERIFY(!ladeKrankheitsVerbindung(*DBase, 999));
    }

    // A "von" or "bis" that is no date stops a new illness and a change
    // before anything is written.
    void falschesDatumSchreibtNichts_data()
    {
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("bisFalsch");
        QTest::newRow("neu, von") << true << false;
        QTest::newRow("neu, bis") << true << true;
        QTest::newRow("Änderung, von") << false << false;
        QTest::newRow("Änderung, bis") << false << true;
    }
    void falschesDatumSchreibtNichts()
    {
        QFETCH(bool, neu);
        QFETCH(bool, bisFalsch);
        TKrankheitsVerbindung k;
        k.krankheitId = 1;
        k.von = QStringLiteral("01.02.2024");
        k.behandlung = QStringLiteral("Ruhe");
        // A valid illness is saved first so that the change rows have a row to change.
        const int id = speichereKrankheitsVerbindung(*DBase, 1, 0, k);
        // The journal is switched on before the snapshot, so any write would also show as new
        // journal lines.
        DBase->setzeJournal(true);
        const QMap<QString, QStringList> vorher = tabellenInhalt(*DBase);
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        const TKrankheitsVerbindung gezeigt = *ladeKrankheitsVerbindung(*DBase, id);
        TKrankheitsVerbindung falsch = neu ? k : gezeigt;
        falsch.behandlung = QStringLiteral("Salbe");
        (bisFalsch ? falsch.bis : falsch.von) = QStringLiteral("31.02.2024");
        QVERIFY_THROWS_EXCEPTION(EConvertError, neu ? speichereKrankheitsVerbindung(*DBase, 1, 0, falsch)
                                                    : speichereKrankheitsVerbindung(*DBase, 1, id, falsch, gezeigt));
        // No table and no journal line may differ after the refused save.
        QVERIFY(tabellenInhalt(*DBase) == vorher);
        QCOMPARE(journalZeilen(DBase->journalDatei()), journalVorher);
    }
};

TARNISEL_TEST_MAIN(TestPferdVerbind)
#include "tst_pferdverbind.moc"
