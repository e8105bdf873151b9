// The maintenance tools, each on a small fixture: what it changes, what it
// leaves, and that the repairs by local rowid never reach the journal.
#include "../settings/EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "serviceU.h"
#include "uDatensatz.h"

#include <QFile>

// Each slot gets a fresh fixture: QtTest calls init before every test and cleanup after it, so
// rows inserted by one test never reach the next, while the temporary directory m_ordner lives as
// long as the test object.
class TestService : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    void sql(const QString& text) { DBase->fuehreSqlAus(text); }

    // Reads the journal file whole; if it cannot be opened the result is empty, so a missing
    // journal makes every contains check below false.
    QByteArray journal()
    {
        QFile datei(DBase->journalDatei());
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }

private Q_SLOTS:
    void init() { bereiteEinstellungenVor(m_ordner); }
    // Resetting DBase after each test means the following init starts from a newly prepared
    // database.
    void cleanup() { DBase.reset(); }

    // Article 1 with mwst 0 and the service row with 20000 are both counted as having no rate and
    // both receive 7, while article 2 with 19 keeps its rate.
    void mwstNurFuerPostenOhneSatz()
    {
        sql(QStringLiteral("INSERT INTO artikel (id, bezeichnung, mwst) VALUES (1, 'Eisen', 0), (2, 'Nägel', 19)"));
        sql(QStringLiteral("INSERT INTO leistungen (id, bezeichnung, mwst) VALUES (3, 'Beschlag', 20000)"));
        const TOhneMwSt vorher = zaehleOhneMwSt(*DBase);
        QCOMPARE(vorher.artikel, 1);
        QCOMPARE(vorher.leistungen, 1);
        setzeMwStOhne(*DBase, 7);
        // The filter id > 0 leaves out rows with non-positive ids, and ordering by id makes the
        // expected '7.0|19.0' read as article 1 changed, article 2 untouched.
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(mwst, '|') FROM (SELECT mwst FROM artikel WHERE id > 0 ORDER BY id)")),
                 QStringLiteral("7.0|19.0"));
        QCOMPARE(wert(QStringLiteral("SELECT mwst FROM leistungen WHERE id = 3")).toDouble(), 7.0);
    }

    // Order 1 is in the bin and order 2 is not. Appointments 10 and 11 belong to order 1 under
    // both spellings of ursprung and follow it, giving a count of 2. Appointment 12 is already in
    // the bin and 13 stays with its live order, so the flags read 1110.
    void termineFolgenIhremAuftragInDenPapierkorb()
    {
        sql(QStringLiteral("INSERT INTO auftrag (id, papierkorb, auftragsnr) VALUES (1, 1, 'A1'), (2, 0, 'A2')"));
        sql(QStringLiteral("INSERT INTO termine (id, papierkorb, ursprung, nVorgang) VALUES "
                           "(10, 0, 'vorgang', 1), (11, 0, 'Vorg.', 1), (12, 1, 'vorgang', 2), (13, 0, 'vorgang', 2)"));
        QCOMPARE(gleicheTermineAb(*DBase).termine, 2);
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(papierkorb, '') FROM (SELECT papierkorb FROM termine ORDER BY id)")),
                 QStringLiteral("1110"));
    }

    // A horse whose next shoeing does not follow its latest order plus its
    // rhythm is moved; one that does is left alone.
    void naechsterBeschlagNachLetztemAuftrag()
    {
        // Working in day numbers makes termin + 10 and termin + 42 plain day offsets from the
        // order date.
        const double termin = tagesnummerAusDatum(QDate(2024, 2, 1));
        // Rhythm 901 is 42 days, so the expected next shoeing for both horses is termin + 42:
        // Blitz at +10 is moved, Sturm at +42 already matches.
        sql(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (901, '6 Wochen', 42)"));
        sql(QStringLiteral("INSERT INTO pferd (id, name, beschlagsrhythmus, naechsterBeschlag) VALUES "
                           "(1, 'Blitz', 901, %1), (2, 'Sturm', 901, %2)")
                .arg(termin + 10)
                .arg(termin + 42));
        // Both horses get their latest order on the same day through npferdindex, so the stored
        // next dates are the only thing that differs.
        sql(QStringLiteral("INSERT INTO vbauftragpferd (nID, npferdindex, termin) VALUES (1, 1, %1), (2, 2, %1)")
                .arg(termin));
        QCOMPARE(gleicheTermineAb(*DBase).pferde, 1);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterBeschlag FROM pferd WHERE id = 1")).toDouble(), termin + 42);
    }

    // One customer already has method 1 and one has NULL; afterwards every customer counted by
    // anzahlAllerKunden must hold 3, so NULL rows are included.
    void zahlungsartFuerAlleKunden()
    {
        sql(QStringLiteral("INSERT INTO besitzer (id, name, zahlungsweise) VALUES (1, 'A', 1), (2, 'B', NULL)"));
        setzeZahlungsartAllerKunden(*DBase, 3);
        QCOMPARE(wert(QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE zahlungsweise = 3")),
                 QString::number(anzahlAllerKunden(*DBase)));
    }

    // Three equal rows lose two; rows that differ only in their id stay; the
    // deletes by rowid are not journaled.
    void doublettenOhneJournal()
    {
        // The three equal rows for id 5 collapse to one, which removes 2, while (6, 'Hof') differs
        // only in its id and is kept.
        sql(QStringLiteral("INSERT INTO stall (id, name) VALUES (5, 'Hof'), (5, 'Hof'), (5, 'Hof'), (6, 'Hof')"));
        // NULL and an empty name count as different values, so both rows with id 7 remain and the
        // surviving ids read 5,6,7,7.
        sql(QStringLiteral("INSERT INTO stall (id, name) VALUES (7, NULL), (7, '')"));
        const auto ergebnis = entferneDoubletten(*DBase);
        QCOMPARE(int(ergebnis.size()), 1);
        QCOMPARE(ergebnis.front().tabelle, QStringLiteral("stall"));
        QCOMPARE(ergebnis.front().anzahl, 2);
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(id) FROM (SELECT id FROM stall WHERE id > 0 ORDER BY id)")),
                 QStringLiteral("5,6,7,7"));
        // The deletes address local rowids, which mean nothing on another computer, so no rowid
        // condition may appear in the journal.
        QVERIFY(!journal().contains("rowid="));
    }

    // Order A1 is settled (-1) and has RE-1 while its invoice row is empty, so it is the one row
    // counted and filled. Order A2 is unsettled with no number and is neither counted nor changed.
    void leistungsgruppenFreezeUndRechnungsNrn()
    {
        sql(QStringLiteral("INSERT INTO auftrag (id, auftragsnr, abgerechnet, rechnungsnr) VALUES (1, 'A1', -1, 'RE-1'), "
                           "(2, 'A2', 0, '')"));
        sql(QStringLiteral("INSERT INTO rechnungsnr (id, rechnungsnr, auftragsnr) VALUES (1, '', 'A1'), (2, '', 'A2')"));
        QCOMPARE(zaehleLeereRechnungsNrn(*DBase), 1);
        QCOMPARE(setzeLeereRechnungsNrn(*DBase), 1);
        QCOMPARE(wert(QStringLiteral("SELECT rechnungsnr FROM rechnungsnr WHERE id = 1")), QStringLiteral("RE-1"));
        QCOMPARE(zaehleLeereRechnungsNrn(*DBase), 0);
        // No service groups are inserted in this fixture, so none count as unfrozen.
        QCOMPARE(zaehleUngefroreneGruppen(*DBase), 0);
    }

    // Customers A and B, with an empty and a NULL customer number, each get the next debtor number
    // in id order, and that number is copied as text into kundennr. C keeps its '17', so 2 rows
    // change.
    void kundenNummernFortlaufend()
    {
        sql(QStringLiteral("INSERT INTO besitzer (id, name, kundennr, debitornr) VALUES "
                           "(1, 'A', '', 0), (2, 'B', NULL, NULL), (3, 'C', '17', 0)"));
        QCOMPARE(ergaenzeKundenNummern(*DBase), 2);
        const int erste = wert(QStringLiteral("SELECT debitornr FROM besitzer WHERE id = 1")).toInt();
        QVERIFY(erste > 0);
        QCOMPARE(wert(QStringLiteral("SELECT kundennr FROM besitzer WHERE id = 1")), QString::number(erste));
        QCOMPARE(wert(QStringLiteral("SELECT debitornr FROM besitzer WHERE id = 2")).toInt(), erste + 1);
        QCOMPARE(wert(QStringLiteral("SELECT kundennr FROM besitzer WHERE id = 3")), QStringLiteral("17"));
    }

    // The rows cover trimming around the parts, splitting at the first comma only, and a name
    // without a comma, where vorname keeps its old value 'alt'.
    void namenTeilen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("nachname");
        QTest::addColumn<QString>("vorname");
        QTest::newRow("einfach") << "Meier, Hans" << "Meier" << "Hans";
        QTest::newRow("Leerzeichen") << "  Meier ,  Hans  " << "Meier" << "Hans";
        QTest::newRow("erstes Komma") << "O'Neil, Anna, Dr." << "O'Neil" << "Anna, Dr.";
        QTest::newRow("ohne Komma") << "Schulze" << "Schulze" << "alt";
    }
    void namenTeilen()
    {
        QFETCH(QString, name);
        QFETCH(QString, nachname);
        QFETCH(QString, vorname);
        // The name is passed through sqlWert rather than pasted raw, because 'O'Neil' contains a
        // quote.
        sql(QStringLiteral("INSERT INTO besitzer (id, name, vorname) VALUES (1, %1, 'alt')").arg(sqlWert(name)));
        teileNamen(*DBase);
        QCOMPARE(wert(QStringLiteral("SELECT name FROM besitzer WHERE id = 1")), nachname);
        QCOMPARE(wert(QStringLiteral("SELECT vorname FROM besitzer WHERE id = 1")), vorname);
    }

    // The extension runs twice to show that a second run over existing columns and tables raises
    // no error.
    void halvorenZweimalOhneFehler()
    {
        erweitereFuerHalvoren(*DBase);
        erweitereFuerHalvoren(*DBase);
        QVERIFY(DBase->spalteVorhanden(QStringLiteral("pferd"), QStringLiteral("halsbandnr")));
        QVERIFY(DBase->tabelleVorhanden(QStringLiteral("kotuntersuchung")));
        QVERIFY(DBase->spalteVorhanden(QStringLiteral("stallintern"), QStringLiteral("yPos")));
    }

    // Of cash rows 7, 7, 8 the later 7 and the 8 stay; nothing journaled.
    void kassenDoubletten()
    {
        // Two cash rows share id 7. The one inserted later, with the higher rowid, survives, so 1
        // row is removed and rowid order reads zweite,acht.
        sql(QStringLiteral("INSERT INTO kasse (id, bezeichnung) VALUES (7, 'erste'), (7, 'zweite'), (8, 'acht')"));
        QCOMPARE(entferneKassenDoubletten(*DBase), 1);
        QCOMPARE(wert(QStringLiteral("SELECT group_concat(bezeichnung) FROM (SELECT bezeichnung FROM kasse WHERE id IN (7, 8) "
                                     "ORDER BY rowid)")),
                 QStringLiteral("zweite,acht"));
        QVERIFY(!journal().contains("rowid NOT IN"));
    }

    // The counter follows the highest id, not the row count: after deletions
    // the count lies below it and the next id would meet an existing row.
    void idZaehlerNachHoechsterId()
    {
        // Stored ids are nIdBasis plus a local number, and idMax is compared with that local part:
        // basis + 40 counts as 40.
        const qint64 basis = nIdBasis;
        sql(QStringLiteral("DELETE FROM _tblOffsets WHERE tbl IN ('besitzer', 'pferd')"));
        // besitzer starts at 12, below its highest local id 40, and is raised to 40. pferd starts
        // at 50, above 40, and keeps 50 because the counter is never lowered.
        sql(QStringLiteral("INSERT INTO _tblOffsets (tbl, idMax) VALUES ('besitzer', 12), ('pferd', 50)"));
        sql(QStringLiteral("INSERT INTO besitzer (id, name) VALUES (%1, 'a'), (%2, 'b')").arg(basis + 5).arg(basis + 40));
        sql(QStringLiteral("INSERT INTO pferd (id, name) VALUES (%1, 'p')").arg(basis + 40));
        // The journal is captured before the update so that any line written by it would show up
        // as a difference.
        const QByteArray journalVorher = journal();
        const auto zeilen = aktualisiereIdZaehler(*DBase);
        QString besitzer, pferd;
        for (const TOffsetZeile& z : zeilen) {
            if (z.tabelle == QLatin1String("besitzer")) besitzer = QStringLiteral("%1,%2").arg(z.alt).arg(z.hoechste);
            if (z.tabelle == QLatin1String("pferd")) pferd = QStringLiteral("%1,%2").arg(z.alt).arg(z.hoechste);
        }
        QCOMPARE(besitzer, QStringLiteral("12,40"));
        QCOMPARE(pferd, QStringLiteral("50,40"));
        QCOMPARE(wert(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl = 'besitzer'")), QStringLiteral("40"));
        QCOMPARE(wert(QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl = 'pferd'")), QStringLiteral("50"));
        // The counters are this computer's own: nothing of them travels.
        QCOMPARE(journal(), journalVorher);
    }

    // The flag decides whether the statement is journaled: 'still' must not appear, while 'laut'
    // must.
    void sqlBoxJournalNurAufWunsch()
    {
        fuehreServiceSqlAus(*DBase, QStringLiteral("UPDATE settings SET Basiswaehrung = 'still'"), false);
        QVERIFY(!journal().contains("'still'"));
        fuehreServiceSqlAus(*DBase, QStringLiteral("UPDATE settings SET Basiswaehrung = 'laut'"), true);
        QVERIFY(journal().contains("'laut'"));
        // A statement on a table that does not exist must throw EFehler and leave no transaction
        // open, which the depth of 0 checks.
        QVERIFY_THROWS_EXCEPTION(EFehler, fuehreServiceSqlAus(*DBase, QStringLiteral("UPDATE gibtsnicht SET x = 1"), false));
        QCOMPARE(DBase->transaktionsTiefe(), 0);
    }
};

// Q_OBJECT is declared in this .cpp, so the moc output is included at the end for the build to
// link.
TARNISEL_TEST_MAIN(TestService)
#include "tst_service.moc"
