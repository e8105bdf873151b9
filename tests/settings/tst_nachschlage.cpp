// The lookup tables' rules: what the editors write, which records keep an
// entry from being deleted, and the texts the lookup-lists dialog shows.
#include "EinstellungenTestHilfe.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "nachschlageU.h"
#include "uFehler.h"

// Each test function starts with init, which prepares the settings in the temporary folder
// m_ordner, and ends with cleanup, which resets the shared DBase, so the next test opens what
// bereiteEinstellungenVor sets up again.
class TestNachschlage : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { bereiteEinstellungenVor(m_ordner); }
    void cleanup() { DBase.reset(); }

    // Every mode writes its table: a new row with a new id, then the text
    // (and second value) of that row; nothing else of the table changes.
    void schreibtJedenModus_data()
    {
        QTest::addColumn<QString>("modus");
        QTest::addColumn<QVariant>("zweiter");
        QTest::addColumn<QVariant>("geaendert");
        // These thirteen modes get null values for both the first and the changed second value, so
        // only the text is saved for them.
        for (const char* m : {"ztierarten", "zpferderassen", "zbesonderheiten", "zhornqualitaet", "zpflegehinweise",
                              "zeisenart", "zstrahlfaeule", "zpferdestatus", "zpersonentypen", "zhaltung", "zversandart",
                              "zlieferbedingung", "einheit"})
            QTest::newRow(m) << QString::fromLatin1(m) << QVariant() << QVariant();
        QTest::newRow("zbeschlagsrhythmus") << QStringLiteral("zbeschlagsrhythmus") << QVariant(42) << QVariant(56);
        QTest::newRow("zzahlungsart") << QStringLiteral("zzahlungsart") << QVariant(2) << QVariant(0);
        QTest::newRow("zanrede") << QStringLiteral("zanrede") << QVariant(QStringLiteral("Sehr geehrte Frau Dr."))
                                 << QVariant(QStringLiteral("Frau Dr."));
    }
    void schreibtJedenModus()
    {
        QFETCH(QString, modus);
        QFETCH(QVariant, zweiter);
        QFETCH(QVariant, geaendert);
        // An unknown mode gives an empty result, so QVERIFY stops the row before t is
        // dereferenced.
        const auto t = nachschlageTabelle(modus);
        QVERIFY(t);
        const QString zeilen = QStringLiteral("SELECT COUNT(*) FROM %1").arg(t->tabelle);
        const qint64 vorher = zahl(*DBase, zeilen);
        const int id = speichereNachschlageEintrag(*DBase, *t, 0, QStringLiteral("Neu \"mit\" 'Zitat'"), zweiter);
        QVERIFY(id > 0);
        QCOMPARE(zahl(*DBase, zeilen), vorher + 1);
        const QString lesen = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?1").arg(t->textSpalte, t->tabelle, t->idSpalte);
        QCOMPARE(wert(lesen, {id}), QStringLiteral("Neu \"mit\" 'Zitat'"));
        QCOMPARE(speichereNachschlageEintrag(*DBase, *t, id, QStringLiteral("Geändert"), geaendert), id);
        QCOMPARE(wert(lesen, {id}), QStringLiteral("Geändert"));
        QCOMPARE(zahl(*DBase, zeilen), vorher + 1);
        if (!t->zweiteSpalte.isEmpty())
            QCOMPARE(wert(QStringLiteral("SELECT %1 FROM %2 WHERE nid = ?1").arg(t->zweiteSpalte, t->tabelle), {id}),
                     geaendert.toString());
    }

    void keinModusFuerAndereTexte()
    {
        // Names of tables that are not lookup tables have no mode.
        QVERIFY(!nachschlageTabelle(QStringLiteral("kennwort")));
        QVERIFY(!nachschlageTabelle(QStringLiteral("mahnstufe1caption")));
        // The mode name is matched without regard to case: the mixed-case spelling still finds the
        // breed table.
        QVERIFY(nachschlageTabelle(QStringLiteral("zPferdeRassen")));
    }

    // A breed typed again is the breed there already.
    void gleicherTextKeinZweiterEintrag()
    {
        const auto t = *nachschlageTabelle(QStringLiteral("zpferderassen"));
        const int id = speichereNachschlageEintrag(*DBase, t, 0, QStringLiteral("Fjordpferd"));
        // The same text with surrounding spaces returns the first id, and the count that follows
        // shows no second row with the trimmed text.
        QCOMPARE(speichereNachschlageEintrag(*DBase, t, 0, QStringLiteral(" Fjordpferd ")), id);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferderassen WHERE text = 'Fjordpferd'")), 1);
    }

    // A record that uses the entry, by id or by its text, keeps it; the
    // count says how many do; an unused entry goes.
    void verwendeteEintraegeBleiben_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("verwender");  // %1: the entry's id, %2: its text
        // In each statement %3 becomes the using row's own id, so the two inserts made per row do
        // not collide.
        QTest::newRow("Rasse") << QStringLiteral("zpferderassen")
                               << QStringLiteral("INSERT INTO pferd (id, name, RassenIndex) VALUES (%3, 'X', %1)");
        QTest::newRow("Tierart") << QStringLiteral("ztierarten")
                                 << QStringLiteral("INSERT INTO pferd (id, name, nTierart) VALUES (%3, 'X', %1)");
        QTest::newRow("Haltung (Text)") << QStringLiteral("zhaltung")
                                        << QStringLiteral("INSERT INTO pferd (id, name, haltung) VALUES (%3, 'X', %2)");
        QTest::newRow("Strahlfäule hinten rechts")
            << QStringLiteral("zstrahlfaeule")
            << QStringLiteral("INSERT INTO verbindbeschlag (id, strahlfaeule_hr) VALUES (%3, %2)");
        QTest::newRow("Anrede eines Lieferanten")
            << QStringLiteral("zanrede") << QStringLiteral("INSERT INTO lieferant (id, Name, Anrede) VALUES (%3, 'L', %2)");
        QTest::newRow("Zahlungsart im Papierkorb")
            << QStringLiteral("zzahlungsart")
            << QStringLiteral("INSERT INTO auftrag (id, papierkorb, bezahltwie) VALUES (%3, 1, %1)");
        QTest::newRow("Zahlungskondition") << QStringLiteral("zskonto")
                                           << QStringLiteral("INSERT INTO zzahlungsart (nID, text, nskonto) VALUES (%3, 'Z', %1)");
        QTest::newRow("Einheit") << QStringLiteral("einheit")
                                 << QStringLiteral("INSERT INTO artikel (id, Bezeichnung, Einheitindex) VALUES (%3, 'A', %1)");
        QTest::newRow("Vorgangstyp") << QStringLiteral("zauftragstyp")
                                     << QStringLiteral("INSERT INTO auftrag (id, auftragstyp) VALUES (%3, %1)");
        QTest::newRow("Rhythmus einer Terminserie")
            << QStringLiteral("zbeschlagsrhythmus")
            << QStringLiteral("INSERT INTO termineR (id, thema, typ, rhythmus) VALUES (%3, 'Beschlag', 1, %1)");
        QTest::newRow("Krankheit") << QStringLiteral("zpferdekrankheiten")
                                   << QStringLiteral("INSERT INTO verbindpferdkrankheit (id, krankheitindex) VALUES (%3, %1)");
    }
    void verwendeteEintraegeBleiben()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, verwender);
        // The unit table keeps its id in "id" and its text in "einheit"; every other table here
        // uses "nid" and "text".
        const QString id = tabelle == QLatin1String("einheit") ? QStringLiteral("id") : QStringLiteral("nid");
        const QString text = tabelle == QLatin1String("einheit") ? QStringLiteral("einheit") : QStringLiteral("text");
        // fuegeEinSql is given the table and its id column and returns the new entry's id, which
        // the placeholders below refer to.
        const int eintrag = DBase->fuegeEinSql(
            QStringLiteral("INSERT INTO %1 (%2) VALUES ('Nur für den Test')").arg(tabelle, text), tabelle, id);
        QCOMPARE(zaehleVerwendungen(*DBase, tabelle, eintrag), 0);
        // Two users with ids 900000 and 900001, either by id (%1) or by the quoted text (%2), so
        // the expected count is 2.
        for (int n = 0; n < 2; ++n)
            DBase->fuehreSqlAus(QString(verwender)
                                    .replace(QStringLiteral("%1"), QString::number(eintrag))
                                    .replace(QStringLiteral("%2"), QStringLiteral("'Nur für den Test'"))
                                    .replace(QStringLiteral("%3"), QString::number(900000 + n)));
        QCOMPARE(zaehleVerwendungen(*DBase, tabelle, eintrag), 2);
        QCOMPARE(loescheNachschlageEintrag(*DBase, tabelle, eintrag), 2);
        const QString noch = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(tabelle, id).arg(eintrag);
        QCOMPARE(zahl(*DBase, noch), 1);

        // A second entry that nothing refers to, to show the other branch.
        const int frei = DBase->fuegeEinSql(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Frei')").arg(tabelle, text),
                                            tabelle, id);
        // With no users the call returns 0, the row is gone, and the last journal line is the
        // DELETE on that table.
        QCOMPARE(loescheNachschlageEintrag(*DBase, tabelle, frei), 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(tabelle, id).arg(frei)), 0);
        QVERIFY(journalZeilen(DBase->journalDatei()).last().startsWith(QStringLiteral("DELETE FROM ") + tabelle));
    }

    void reservierteZeileUndFremdeTabellenBleiben()
    {
        QVERIFY_THROWS_EXCEPTION(EFehler, loescheNachschlageEintrag(*DBase, QStringLiteral("zpferderassen"), 0));
        QVERIFY_THROWS_EXCEPTION(EFehler, loescheNachschlageEintrag(*DBase, QStringLiteral("kennwort"), 1));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM zpferderassen WHERE nid = 0")), 1);
    }

    void meldungNenntDieAnzahl()
    {
        // The message carries the count as a number for more than one record.
        QCOMPARE(verwendetMeldung(3), QStringLiteral("Dieser Eintrag wird noch von 3 Datensätzen verwendet und kann "
                                                     "daher nicht gelöscht werden."));
        // For one record the message uses the singular wording instead of the digit.
        QVERIFY(verwendetMeldung(1).contains(QStringLiteral("einem Datensatz")));
    }

    void listenTexte()
    {
        // Equal salutation and letter form show once; different ones show as "Herr (Herrn)".
        QCOMPARE(anredeListenText(QStringLiteral("Frau"), QStringLiteral("Frau")), QStringLiteral("Frau"));
        QCOMPARE(anredeListenText(QStringLiteral("Herr"), QStringLiteral("Herrn")), QStringLiteral("Herr (Herrn)"));
        // A disease shows as its group, " - ", then its name.
        QCOMPARE(krankheitListenText(QStringLiteral("Huf"), QStringLiteral("Hufrehe")), QStringLiteral("Huf - Hufrehe"));
        // The second argument picks the title: true gives the "new" wording, false the "change"
        // wording, each with the table's own noun.
        QCOMPARE(nachschlageTitel(QStringLiteral("zbeschlagsrhythmus"), true), QStringLiteral("neuer Rhythmus"));
        QCOMPARE(nachschlageTitel(QStringLiteral("zbeschlagsrhythmus"), false), QStringLiteral("Beschlagsrhythmus ändern"));
        QCOMPARE(nachschlageTitel(QStringLiteral("zpferderassen"), false), QStringLiteral("Pferde-Rasse ändern"));
        QCOMPARE(nachschlageTitel(QStringLiteral("zpflegehinweise"), true), QStringLiteral("neuer Pflegehinweis"));
    }

    // The dialog's titles begin with a capital in English too.
    void titelImEnglischen_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<QString>("titel");
        QTest::newRow("ändern") << "zbeschlagsrhythmus" << false << "Change Shoeing rhythm";
        QTest::newRow("neuer") << "zbeschlagsrhythmus" << true << "New Rhythm";
        QTest::newRow("neue") << "zhaltung" << true << "New Keeping";
    }
    void titelImEnglischen()
    {
        QFETCH(QString, tabelle);
        QFETCH(bool, neu);
        // While sprache lives, the titles are expected in English, as the data rows show.
        const TEnglisch sprache;
        // QTEST compares the result with this row's "titel" column.
        QTEST(nachschlageTitel(tabelle, neu), "titel");
    }
};

TARNISEL_TEST_MAIN(TestNachschlage)
#include "tst_nachschlage.moc"
