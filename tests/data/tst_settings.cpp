/*
 * Tests how the settings tables are read into and written from program-wide values. Each test gets
 * a fresh company database at one fixed path. ladeSettings, ladeSettingsPlaner and ladeSettings2
 * fill the globals from the tables. A missing row leaves the globals as they were, while a missing
 * column throws. speichereSettings and speichereSettingsPlaner write only the given columns, then
 * reload, so the globals show the stored row. When no row exists, the save inserts one from the
 * current globals.
 */
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uSchema.h"
#include "uSettings.h"

#include <QTemporaryDir>

class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Reset before each test and after it, so no test sees another's connection.
    std::unique_ptr<TDBase> m_db;

    // Runs SQL straight on the connection; inside a TJournalAus scope it stands in for a change no
    // save made.
    void setze(const QString& sql) { m_db->fuehreSqlAus(sql); }

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_ordner.isValid());
        // Releasing first matters: assigning a new pointer would build the new database at the
        // same file path while the old connection is still open.
        m_db.reset();
        m_db = leereFirmenDb(m_ordner.filePath(QStringLiteral("settings.db3")));
    }

    void cleanup() { m_db.reset(); }

    void settingsWerte_data()
    {
        // Each row holds an assignment for the single settings row and the globals ladeSettings
        // must derive from it.
        QTest::addColumn<QString>("zuweisung");
        QTest::addColumn<double>("eurofaktor1");
        QTest::addColumn<double>("eurofaktor2");
        QTest::addColumn<QString>("waehrungText");
        QTest::addColumn<bool>("autoaktuell");
        QTest::addColumn<bool>("autoStaelle");

        // A factor of 0, like NULL in the next row, is read as 1.
        QTest::newRow("Faktoren 0 werden 1") << "Eurofaktor1=0, Eurofaktor2=0" << 1.0 << 1.0 << "EUR" << true << false;
        QTest::newRow("Faktor DM") << "Eurofaktor1=1.95583, Eurofaktor2=NULL" << 1.95583 << 1.0 << "EUR" << true
                                   << false;
        // Hauptwaehrung=1 makes the currency text EUR whatever Basiswaehrung holds; with 0 the
        // text is Basiswaehrung.
        QTest::newRow("Euro als Hauptwährung") << "Hauptwaehrung=1, Basiswaehrung='DM'" << 1.0 << 1.0 << "EUR"
                                               << true << false;
        QTest::newRow("Basiswährung") << "Hauptwaehrung=0, Basiswaehrung='DM'" << 1.0 << 1.0 << "DM" << true
                                      << false;
        // AutoAktuell chooses the start view: the default row gives autoaktuell, 2 gives the
        // stables instead, 0 gives neither.
        QTest::newRow("Ställe beim Start") << "AutoAktuell=2" << 1.0 << 1.0 << "EUR" << false << true;
        QTest::newRow("keine Startansicht") << "AutoAktuell=0" << 1.0 << 1.0 << "EUR" << false << false;
    }
    void settingsWerte()
    {
        QFETCH(QString, zuweisung);
        // The assignment is spliced into the statement as text, so it must be valid SQL for the
        // settings table.
        setze(QStringLiteral("UPDATE settings SET ") + zuweisung);
        ladeSettings(*m_db);
        QFETCH(double, eurofaktor1);
        QFETCH(double, eurofaktor2);
        QCOMPARE(Eurofaktor1, eurofaktor1);
        QCOMPARE(Eurofaktor2, eurofaktor2);
        QTEST(sWaehrungText, "waehrungText");
        QTEST(autoaktuell, "autoaktuell");
        QTEST(bAutoStaelle, "autoStaelle");
    }

    void zahlenUndGebuehren()
    {
        // mahngebuehr3 holds a fee as the nearest single-precision number; the test expects it
        // read back as 2.55.
        setze(QStringLiteral("UPDATE settings SET MwSt=19.5, mwst2=NULL, mahnstufe4=70, mahngebuehr1=2.55, "
                             "mahngebuehr2=0.1, mahngebuehr3=2.5499999523162842, nBelegAuto='1', nabrechnungstyp=1, hufprotokollaufrechnung='135'"));
        ladeSettings(*m_db);
        QCOMPARE(MwSt, 19.5);   // a real column read under the German decimal comma
        // MwSt2 was NULL in the row and must come back as 0, not stay at an earlier value.
        QCOMPARE(MwSt2, 0.0);   // NULL reads as 0
        // Mahnstufe is zero-based, so column mahnstufe4 lands in index 3.
        QCOMPARE(Mahnstufe[3], 70);
        // Fees are amounts of cents, also where an earlier version stored
        // a single-precision value.
        QCOMPARE(mahngebuehr[0], 2.55);
        QCOMPARE(mahngebuehr[1], 0.1);
        // 2.5499999523162842 reads as 2.55, so the load rounds fees to whole cents.
        QCOMPARE(mahngebuehr[2], 2.55);
        // nBelegAuto is stored as the text '1' and still reads as true.
        QVERIFY(nBelegAuto);
        QCOMPARE(int(nabrechnungstyp), 1);
        QCOMPARE(hufprotokollaufrechnung, QStringLiteral("135"));
    }

    void ohneZeileBleibtAllesWieEsWar()
    {
        // These globals are set before the tables are emptied. The load must then leave them
        // untouched rather than reset them to defaults.
        MwSt = 7.7;
        sWaehrungText = QStringLiteral("CHF");
        naktivvon = 12;
        naktivbis = 30;
        setze(QStringLiteral("DELETE FROM settings"));
        setze(QStringLiteral("DELETE FROM settingsplaner"));
        ladeSettings(*m_db);
        ladeSettingsPlaner(*m_db);
        QCOMPARE(MwSt, 7.7);
        QCOMPARE(sWaehrungText, QStringLiteral("CHF"));
        QCOMPARE(naktivvon, 12);
        QCOMPARE(naktivbis, 30);
    }

    void fehlendeSpalteMeldetSich()
    {
        // One column the load reads is dropped. The load must throw ESQLiteException instead of
        // silently keeping a default.
        setze(QStringLiteral("ALTER TABLE settings DROP COLUMN mahnbiszum"));
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, ladeSettings(*m_db));
    }

    void planerStunden_data()
    {
        QTest::addColumn<int>("von");
        QTest::addColumn<int>("bis");
        QTest::addColumn<int>("vonGeladen");
        QTest::addColumn<int>("bisGeladen");
        // Clamping as the rows expect: a negative begin becomes 0, an end before the begin is
        // raised to the begin, and values past 95 become 95.
        QTest::newRow("negativer Beginn") << -3 << 10 << 0 << 10;
        QTest::newRow("Ende vor Beginn") << 40 << 20 << 40 << 40;
        QTest::newRow("in Ordnung") << 28 << 76 << 28 << 76;
        QTest::newRow("hinter dem Tag") << 120 << 200 << 95 << 95;
    }
    void planerStunden()
    {
        QFETCH(int, von);
        QFETCH(int, bis);
        // nzeiteinheit is set along with the hours and checked to come back unchanged.
        setze(QStringLiteral("UPDATE settingsplaner SET naktivvon=%1, naktivbis=%2, nzeiteinheit=30").arg(von).arg(bis));
        ladeSettingsPlaner(*m_db);
        QTEST(naktivvon, "vonGeladen");
        QTEST(naktivbis, "bisGeladen");
        QCOMPARE(nzeiteinheit, 30);
    }

    void aktivitaeten()
    {
        // Index 5 is primed so the test can prove that a letter with no rows keeps its old text.
        sAktivitaetWert[5] = QStringLiteral("alt");
        sAktivitaetKuerzel[5] = QStringLiteral("a");
        setze(QStringLiteral("DELETE FROM settings2 WHERE var='V'"));
        // Two rows for R differ in case and id; the expected text is the upper-case row with the
        // higher id.
        setze(QStringLiteral("INSERT INTO settings2 (id,var,wert,kuerzel) VALUES (20000005,'R','Ausritt','A')"));
        setze(QStringLiteral("INSERT INTO settings2 (id,var,wert,kuerzel) VALUES (7,'r','klein','k')"));
        ladeSettings2(*m_db);
        // Indexes 0 and 4 come from the rows the fresh database already holds.
        QCOMPARE(sAktivitaetWert[0], QStringLiteral("Weide/Koppel"));
        QCOMPARE(sAktivitaetWert[2], QStringLiteral("Ausritt"));  // the later row of the letter wins
        QCOMPARE(sAktivitaetKuerzel[2], QStringLiteral("A"));
        QCOMPARE(sAktivitaetWert[4], QStringLiteral("Führen"));
        QCOMPARE(sAktivitaetWert[5], QStringLiteral("alt"));      // no V row: kept
        QCOMPARE(sAktivitaetKuerzel[5], QStringLiteral("a"));
    }

    void speichernUndWiederLaden()
    {
        ladeSettings(*m_db);
        ladeSettingsPlaner(*m_db);
        // The apostrophe in the currency name checks that text values are quoted correctly in the
        // written SQL.
        speichereSettings(*m_db, TDatensatz()
                                     .setze(QStringLiteral("MwSt"), 16.0)
                                     .setze(QStringLiteral("mwst2"), 5.5)
                                     .setze(QStringLiteral("Basiswaehrung"), QStringLiteral("O'Franc"))
                                     .setze(QStringLiteral("Hauptwaehrung"), 0)
                                     .setze(QStringLiteral("AutoAktuell"), 2)
                                     .setze(QStringLiteral("mahngebuehr3"), 12.7500001)
                                     .setze(QStringLiteral("Eurofaktor2seit"), 36526.5));
        speichereSettingsPlaner(*m_db, TDatensatz()
                                           .setze(QStringLiteral("nautoplaner"), 1)
                                           .setze(QStringLiteral("naktivvon"), 32));
        // Read back at once.
        QCOMPARE(MwSt, 16.0);
        // sWaehrungText follows at once because Hauptwaehrung 0 is saved in the same call.
        QCOMPARE(sWaehrungText, QStringLiteral("O'Franc"));
        QCOMPARE(nautoplaner, 1);

        // Zeroing the globals makes the second load prove that the values came from the database
        // and not from memory.
        MwSt = MwSt2 = Eurofaktor2seit = 0;
        Basiswaehrung.clear();
        bAutoStaelle = false;
        mahngebuehr[2] = 0;
        nautoplaner = naktivvon = 0;
        ladeSettings(*m_db);
        ladeSettingsPlaner(*m_db);
        QCOMPARE(MwSt, 16.0);
        QCOMPARE(MwSt2, 5.5);
        QCOMPARE(Basiswaehrung, QStringLiteral("O'Franc"));
        QCOMPARE(sWaehrungText, QStringLiteral("O'Franc"));
        QVERIFY(bAutoStaelle);
        QVERIFY(!autoaktuell);
        // 12.7500001 is stored and reloaded as 12.75, the same cent rounding as in
        // zahlenUndGebuehren.
        QCOMPARE(mahngebuehr[2], 12.75);
        QCOMPARE(Eurofaktor2seit, 36526.5);
        QCOMPARE(nautoplaner, 1);
        QCOMPARE(naktivvon, 32);
        // Saving twice updates the one row and never adds a second.
        QCOMPARE(m_db->oeffneAbfrage(QStringLiteral("SELECT * FROM settings"))->anzahlSaetze(), 1);
    }

    // Only the given columns are written: another computer's value in any
    // other column stays, and is what the program-wide value reads then.
    void nurDieGegebenenSpalten()
    {
        ladeSettings(*m_db);
        ladeSettingsPlaner(*m_db);
        // Journaling is switched on so the test can inspect exactly which UPDATE lines the saves
        // write.
        m_db->setzeJournal(true);
        {
            // Changes made while this guard lives are kept out of the journal, like values written
            // on another computer.
            TJournalAus aus(*m_db);
            setze(QStringLiteral("UPDATE settings SET mahnstufe1 = 21, mahngebuehr1 = 7.5"));
            setze(QStringLiteral("UPDATE settingsplaner SET nfarbe = 1"));
        }
        speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("MwSt"), 16.0));
        speichereSettingsPlaner(*m_db, TDatensatz().setze(QStringLiteral("nzeiteinheit"), 30));
        // The save of MwSt alone leaves mahnstufe1 at 21 in the table, and the reload brings 21
        // and 7.5 into the globals.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT mahnstufe1 FROM settings")), 21);
        QCOMPARE(Mahnstufe[0], 21);
        QCOMPARE(mahngebuehr[0], 7.5);
        QCOMPARE(nfarbe, 1);
        QCOMPARE(nzeiteinheit, 30);
        const QStringList zeilen = journalZeilen(m_db->journalDatei());
        // Only one settings UPDATE may appear in the journal, and it must name only MwSt.
        QCOMPARE(zeilen.filter(QStringLiteral("UPDATE settings SET")), QStringList{QStringLiteral("UPDATE settings SET MwSt=16;")});
        QCOMPARE(zeilen.filter(QStringLiteral("UPDATE settingsplaner SET")),
                 QStringList{QStringLiteral("UPDATE settingsplaner SET nzeiteinheit=30;")});

        // No column: nothing written, the row read back.
        {
            TJournalAus aus(*m_db);
            setze(QStringLiteral("UPDATE settings SET mahnstufe2 = 40"));
        }
        // An empty record adds no journal line but still reloads, which is why Mahnstufe[1]
        // becomes 40.
        speichereSettings(*m_db, TDatensatz());
        QCOMPARE(journalZeilen(m_db->journalDatei()), zeilen);
        QCOMPARE(Mahnstufe[1], 40);
        // These column names are refused with EAssertionFailed rather than written.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("mahnstufe5text"), QString())));
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("id"), 7)));

        // The dunning levels' texts, which have no program-wide value, go
        // the same way.
        speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("mahnstufe1text"), QStringLiteral("Bitte zahlen")));
        QCOMPARE(journalZeilen(m_db->journalDatei()).filter(QStringLiteral("mahnstufe1text")),
                 QStringList{QStringLiteral("UPDATE settings SET mahnstufe1text='Bitte zahlen';")});
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT mahnstufe2 FROM settings")), 40);
    }

    void speichernOhneZeileLegtSieAn()
    {
        // Both tables are emptied so the saves below must insert a row instead of updating.
        setze(QStringLiteral("DELETE FROM settings"));
        setze(QStringLiteral("DELETE FROM settingsplaner"));
        // These globals supply the values of every column the save does not name.
        MwSt = 19.0;
        Basiswaehrung = QStringLiteral("CHF");
        nzeiteinheit = 10;
        speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("Basiswaehrung"), QStringLiteral("DKK")));
        speichereSettingsPlaner(*m_db, TDatensatz().setze(QStringLiteral("nfarbe"), 1));
        // The second save updates the row the first one inserted, so the table still ends with one
        // row.
        speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("mahnstufe3caption"), QStringLiteral("Letzte Mahnung")));

        MwSt = 0;
        nzeiteinheit = 0;
        Basiswaehrung.clear();
        ladeSettings(*m_db);
        ladeSettingsPlaner(*m_db);
        QCOMPARE(MwSt, 19.0);
        QCOMPARE(Basiswaehrung, QStringLiteral("DKK"));
        QCOMPARE(nzeiteinheit, 10);
        QCOMPARE(nfarbe, 1);
        const auto zeile = m_db->oeffneAbfrage(
            QStringLiteral("SELECT id, mahnstufe3caption, quote(mahnstufe3text) AS t FROM settings"));
        QCOMPARE(zeile->anzahlSaetze(), 1);
        // The inserted row gets a positive id.
        QVERIFY(zeile->feldAlsInt("id") > 0);
        QCOMPARE(zeile->feldAlsText("mahnstufe3caption"), QStringLiteral("Letzte Mahnung"));
        QCOMPARE(zeile->feldAlsText("t"), QStringLiteral("NULL"));
    }

    void speichernWirdJournalisiert()
    {
        // A save writes an UPDATE settings line to the journal file only once journaling is on.
        m_db->setzeJournal(true);
        speichereSettings(*m_db, TDatensatz().setze(QStringLiteral("MwSt"), 21.0));
        QVERIFY(liesDatei(m_db->journalDatei()).contains("UPDATE settings SET"));
    }
};

TARNISEL_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
