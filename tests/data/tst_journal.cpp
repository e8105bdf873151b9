// Replay of a journal (uebernehmeJournal).
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "TestSprache.h"
#include "TestVollePlatte.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"
#include "uKodierung.h"

#include <QDir>
#include <QElapsedTimer>
#include <sqlite3.h>

// Exercises uebernehmeJournal, which replays a journal file (a "Rechner-ID=" header line, then SQL
// lines) against the database held in the global DBase. Each test writes such a file into a
// temporary directory, replays it and checks four things: the returned count of applied lines, the
// TJournalAbgleich fields (fehler, fehlerTexte, fehlerDateien, altesFormat), the table contents,
// and the messages caught by the dialogs that installiereTestDialoge installs. init runs before
// every test function and resets the globals sRechnerID, nIdBasis and DBase and the journal
// folder, so no test inherits another's files of failed lines. Several tests use a second database
// as the measure: they run the same lines directly on it and compare the two tables.
class TestJournal : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set in init from installiereTestDialoge; letzteMeldung and the message checks read its
    // meldungen list, so it must be set before any test looks at messages.
    TTestDialoge* m_dialoge = nullptr;

    // Writes the bytes exactly as given. Tests that need a byte order mark, Windows-1252 bytes or
    // bare CR or LF line ends call it directly instead of schreibeZeilen.
    QString schreibe(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = m_dir.filePath(name);
        schreibeDatei(pfad, inhalt);
        return pfad;
    }
    // Encodes each line as UTF-8 and ends it with CRLF, so {"a", "b"} becomes "a\r\nb\r\n" and an
    // empty QString still gives an empty line in the file.
    QString schreibeZeilen(const QString& name, const QStringList& zeilen)
    {
        QByteArray b;
        for (const QString& z : zeilen) b += z.toUtf8() + "\r\n";
        return schreibe(name, b);
    }
    // Gives an empty string when nothing was recorded, so a silent replay can be told apart from
    // one that showed a message.
    QString letzteMeldung() const { return m_dialoge->meldungen.isEmpty() ? QString() : m_dialoge->meldungen.last().text; }

private Q_SLOTS:
    // Runs before each test function and gives each one the same starting globals and a fresh
    // database file.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_dialoge = &installiereTestDialoge();
        // The headers in the journals below name other computer ids, so each replayed journal
        // comes from a computer other than this one.
        sRechnerID = QStringLiteral("ABCD1234");
        nIdBasis = 0;
        DBase = kleineDb(m_dir.filePath(QStringLiteral("firma.db3")));
        // Failed lines go to the journal folder beside the database. Removing it keeps an earlier
        // test's j_fehler.sql from being appended to, or from forcing a j_2_fehler.sql name.
        QDir(m_dir.filePath(QStringLiteral("journal"))).removeRecursively();
    }
    // Drops the database after each test; the next init builds a new one.
    void cleanup() { DBase.reset(); }

    // The "%d" in the UPDATE stands for the rowid of the row that the INSERT before it added. So
    // 'Müller' ends with id 20000001, while the row that already had id 5 is left as it was.
    void kopfUndEinfuegen()
    {
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                                          QStringLiteral("INSERT INTO kunde (name) VALUES ('Müller');"),
                                          QStringLiteral("UPDATE kunde SET id=20000001 WHERE rowid=%d;")});
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (5, 'schon da')"));
        // Two changes: the header is not counted, only the INSERT and its id update.
        QCOMPARE(uebernehmeJournal(*DBase, j, TJournalOptionen{}, nullptr), 2);
        QCOMPARE(letzteMeldung(), QStringLiteral("Fertig! 2 Änderungen aus Journal übernommen."));
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT id FROM kunde WHERE name='Müller'"));
        QCOMPARE(t->feldAlsInt(u"id"), 20000001);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=5")), 1);
    }

    void kopfMitBomUndEinfuegenOhneZeile()
    {
        // A journal saved by an editor keeps its header; an INSERT that added
        // no row gives its id update nothing to number.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (7, 'fremd')"));
        QByteArray b = "\xEF\xBB\xBFRechner-ID=WXYZ0000_20000000\r\n";
        // The SELECT with WHERE 0 inserts no row, so the "%d" update on the next line has no rowid
        // and fails as "Zeile 3".
        b += "INSERT INTO kunde (name) SELECT name FROM kunde WHERE 0;\r\n";
        b += "UPDATE kunde SET id=20000001 WHERE rowid=%d;\r\n";
        const QString j = schreibe(QStringLiteral("j.sql"), b);
        TJournalAbgleich e;
        // The INSERT counts as applied even though it added no row, so the result is 1 with one
        // failure.
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 1);
        QCOMPARE(e.fehler, 1);
        QVERIFY2(e.fehlerTexte.value(0).startsWith(QStringLiteral("Zeile 3: ")), qPrintable(e.fehlerTexte.value(0)));
        // Row 7 keeps its id, so the failed id update did not fall back to some other row.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=7")), 1);
        QCOMPARE(journalZeilen(e.fehlerDateien.value(0)).value(0), QStringLiteral("Rechner-ID=WXYZ0000_20000000"));
    }

    // Each row is a journal, the count uebernehmeJournal must return, and the number of kunde rows
    // afterwards.
    void zaehlFaelle_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("kunden");
        const QString a = QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');");
        const QString b = QStringLiteral("INSERT INTO kunde (id, name) VALUES (2, 'b');");
        QTest::newRow("nur Kopf") << QStringList{QStringLiteral("Rechner-ID=X_0")} << 0 << 0;
        // A single line without a header applies nothing and counts nothing.
        QTest::newRow("eine Zeile ohne Kopf") << QStringList{a} << 0 << 0;
        // With two lines and no header, the count is 1, yet both rows end up in kunde.
        QTest::newRow("zwei Zeilen ohne Kopf") << QStringList{a, b} << 1 << 2;
        // The idBasis line after the header counts as a change beside the INSERT, giving 2 with
        // one row.
        QTest::newRow("Kopf und idBasis") << QStringList{QStringLiteral("Rechner-ID=X_0"), QStringLiteral("idBasis=0"), a}
                                          << 2 << 1;
        // An empty line and a line of blanks add neither to the count nor to the failures: 2
        // changes from the two INSERTs.
        QTest::newRow("Leerzeilen zählen nicht")
            << QStringList{QStringLiteral("Rechner-ID=X_0"), QString(), a, QStringLiteral("  "), b} << 2 << 2;
    }
    void zaehlFaelle()
    {
        QFETCH(QStringList, zeilen);
        const QString j = schreibeZeilen(QStringLiteral("j.sql"), zeilen);
        QTEST(uebernehmeJournal(*DBase, j, {.still = true}, nullptr), "anzahl");
        QTEST(int(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde"))), "kunden");
        QVERIFY(m_dialoge->meldungen.isEmpty());  // silent
    }

    void leerOderFehlend()
    {
        // An empty file replays to 0 and ends in an Information message "Keine Änderungen
        // vorhanden.".
        const QString j = schreibe(QStringLiteral("leer.sql"), QByteArray());
        QCOMPARE(uebernehmeJournal(*DBase, j, TJournalOptionen{}, nullptr), 0);
        QCOMPARE(letzteMeldung(), QStringLiteral("Keine Änderungen vorhanden."));
        QCOMPARE(m_dialoge->meldungen.last().art, TMeldungsArt::Information);
        // A file that does not exist also gives 0 and adds exactly one more message, bringing the
        // list to two.
        QCOMPARE(uebernehmeJournal(*DBase, m_dir.filePath(QStringLiteral("gibtsnicht.sql")), TJournalOptionen{}, nullptr), 0);
        QCOMPARE(m_dialoge->meldungen.size(), 2);
        // With still set, the same empty file adds no message; the list stays at two.
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, nullptr), 0);
        QCOMPARE(m_dialoge->meldungen.size(), 2);
        // A header with nothing after it is treated as a journal with no changes: it gets the
        // "Fertig! 0 ..." text, not the empty-file text.
        const QString kopf = schreibeZeilen(QStringLiteral("kopf.sql"), {QStringLiteral("Rechner-ID=X_0")});
        QCOMPARE(uebernehmeJournal(*DBase, kopf, TJournalOptionen{}, nullptr), 0);
        QCOMPARE(letzteMeldung(), QStringLiteral("Fertig! 0 Änderungen aus Journal übernommen."));
    }

    // The message counts in the singular for one change, in both languages.
    void ergebnisZaehlt_data()
    {
        // Each row sets the language, the count and the text that journalErgebnisText must give
        // for it; 1 takes the singular in both languages.
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QString>("text");
        QTest::newRow("keine") << false << 0 << "Fertig! 0 Änderungen aus Journal übernommen.";
        QTest::newRow("eine") << false << 1 << "Fertig! 1 Änderung aus Journal übernommen.";
        QTest::newRow("zwei") << false << 2 << "Fertig! 2 Änderungen aus Journal übernommen.";
        QTest::newRow("englisch keine") << true << 0 << "Done! 0 changes applied from the journal.";
        QTest::newRow("englisch eine") << true << 1 << "Done! 1 change applied from the journal.";
        QTest::newRow("englisch zwei") << true << 2 << "Done! 2 changes applied from the journal.";
    }
    // Calls journalErgebnisText directly with only anzahl set in TJournalAbgleich, so no replay or
    // database is involved.
    void ergebnisZaehlt()
    {
        QFETCH(bool, englisch);
        QFETCH(int, anzahl);
        QFETCH(QString, text);
        // Held as a local for the whole test function, so the chosen language covers the
        // journalErgebnisText call below.
        const TEnglisch sprache(englisch);
        TJournalAbgleich e;
        e.anzahl = anzahl;
        QCOMPARE(journalErgebnisText(e), text);
    }

    void fehlgeschlagenesEinfuegenUndIdZuweisung()
    {
        // Fixed: an id update after a failed INSERT must not renumber another row.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (7, 'fremd')"));
        const QString j = schreibeZeilen(
            QStringLiteral("j.sql"),
            {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
             QStringLiteral("INSERT INTO kunde (name) VALUES ('gut');"),
             QStringLiteral("UPDATE kunde SET id=20000001 WHERE rowid=%d;"),
             QStringLiteral("INSERT INTO kunde (gibtsnicht) VALUES ('schlecht');"),
             QStringLiteral("UPDATE kunde SET id=20000002 WHERE rowid=%d;"),
             QStringLiteral("UPDATE artikel SET nid=20000003 WHERE rowid=%d;"),
             QStringLiteral("UPDATE kunde SET ort='Köln' WHERE id=20000001;")});
        TJournalAbgleich e;
        // Six SQL lines after the header, three of them applied.
        QCOMPARE(uebernehmeJournal(*DBase, j, TJournalOptionen{}, &e), 3);  // 6 lines, 3 failed
        QCOMPARE(e.fehler, 3);
        // The foreign row 7 still exists under its id, so the "%d" update after the failed INSERT
        // touched no row.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=7")), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=20000001 AND ort='Köln'")), 1);
        // Only 'fremd' and 'gut' are in kunde; the failed INSERT added nothing.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 2);
        // kept in the journal folder beside the database, replayable once mended
        QCOMPARE(e.fehlerDateien, QStringList{m_dir.filePath(QStringLiteral("journal/j_fehler.sql"))});
        const QStringList kept = journalZeilen(e.fehlerDateien.value(0));
        // The kept file holds the header once, then the three failed lines in the order they had
        // in the journal.
        QCOMPARE(kept.size(), 4);
        QCOMPARE(kept[0], QStringLiteral("Rechner-ID=WXYZ0000_20000000"));
        QCOMPARE(kept[1], QStringLiteral("INSERT INTO kunde (gibtsnicht) VALUES ('schlecht');"));
        QCOMPARE(kept[2], QStringLiteral("UPDATE kunde SET id=20000002 WHERE rowid=%d;"));
        // the message tells the failures, their file and their lines
        const QString m = letzteMeldung();
        // The message starts with the usual count text and then lists the failures.
        QVERIFY2(m.startsWith(QStringLiteral("Fertig! 3 Änderungen aus Journal übernommen.")), qPrintable(m));
        QVERIFY(m.contains(QStringLiteral("3 Zeilen konnten nicht übernommen werden")));
        QVERIFY(m.contains(QDir::toNativeSeparators(e.fehlerDateien.value(0))));
        QVERIFY(m.contains(QStringLiteral("Zeile 4: ")));
        QVERIFY(m.contains(QStringLiteral("Zeile 5: ")));
        // Any failed line turns the message into a Warnung instead of Information.
        QCOMPARE(m_dialoge->meldungen.last().art, TMeldungsArt::Warnung);
    }

    void fehlerDateiNichtSchreibbar()
    {
        // Failed lines that cannot be kept: nothing is applied, so the journal
        // can be replayed once the file can be written.
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=X_0"),
                                          QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');"),
                                          QStringLiteral("INSERT INTO kunde (gibtsnicht) VALUES (2);")});
        QDir ordner(m_dir.filePath(QStringLiteral("journal")));
        // A directory created under the file's name makes the file of failed lines impossible to
        // write.
        QVERIFY(ordner.mkpath(QStringLiteral("j_fehler.sql")));  // stands in the way of the file
        // The replay must throw EFehler; QFAIL is reached only if it returns normally.
        try {
            uebernehmeJournal(*DBase, j, TJournalOptionen{}, nullptr);
            QFAIL("no error");
        } catch (const EFehler& fehler) {
            QVERIFY2(fehler.meldung().contains(QStringLiteral("das Journal wurde nicht übernommen")),
                     qPrintable(fehler.meldung()));
        }
        // Even the valid first INSERT is gone and no transaction is left open, so the replay was
        // undone as a whole.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 0);
        QCOMPARE(DBase->transaktionsTiefe(), 0);
        // With the directory gone, the same journal applies its one good line and keeps the failed
        // one after the header: two lines in the file.
        QVERIFY(ordner.rmdir(QStringLiteral("j_fehler.sql")));
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 1);
        QCOMPARE(e.fehler, 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
        QCOMPARE(journalZeilen(e.fehlerDateien.value(0)).size(), 2);
    }

    // A file of failed lines that the disk cannot take is left as it was
    // (a new one not left at all): the next replay must not glue its lines
    // onto a cut one, nor take a cut header for another computer's file.
    void fehlerDateiAufVollerPlatte_data()
    {
        QTest::addColumn<QByteArray>("davor");  // the file of failed lines before, none when empty
        // No file of failed lines exists before the replay.
        QTest::newRow("neu") << QByteArray();
        // A file with the same computer's header already exists, so the new failed line would be
        // appended to it.
        QTest::newRow("angehängt")
            << QByteArray("Rechner-ID=WXYZ0000_20000000\r\nINSERT INTO gibtEsNicht (name) VALUES ('alt');\r\n");
    }
    // Needs a small file system mounted on the journal folder; when TKleinePlatte reports a reason
    // in warumNicht, the test is skipped.
    void fehlerDateiAufVollerPlatte()
    {
        QFETCH(QByteArray, davor);
        const QString ordner = m_dir.filePath(QStringLiteral("journal"));
        TKleinePlatte platte(ordner, 64 * 1024);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString fehlerDatei = ordner + QStringLiteral("/j_fehler.sql");
        // The earlier file is written before the disk is filled, so it is complete.
        if (!davor.isEmpty()) schreibeDatei(fehlerDatei, davor);
        // Longer than what is left of the file's last page.
        const QString lang = QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('%1');").arg(QString(9000, u'b'));
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                                          QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');"), lang});
        // Fills the small disk; the file .fuellung, removed further down, frees the room again.
        platte.fuelle();
        try {
            uebernehmeJournal(*DBase, j, {.still = true}, nullptr);
            QFAIL("no error");
        } catch (const EFehler& fehler) {
            // The error names the file of failed lines, in the platform's native separators.
            QVERIFY2(fehler.meldung().contains(QDir::toNativeSeparators(fehlerDatei)), qPrintable(fehler.meldung()));
        }
        // The valid INSERT of id 1 was undone along with the rest.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 0);
        // A file that did not exist before is not created, and an existing one is left byte for
        // byte as it was.
        if (davor.isEmpty()) QVERIFY(!QFileInfo::exists(fehlerDatei));
        else QCOMPARE(liesDatei(fehlerDatei), davor);
        // Room again: the replay keeps its line whole, in the same file.
        QVERIFY(QFile::remove(ordner + QStringLiteral("/.fuellung")));
        TJournalAbgleich e;
        // Once there is room, the same journal applies its one good line and keeps the long line
        // in the same file.
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 1);
        QCOMPARE(e.fehlerDateien, QStringList{fehlerDatei});
        // Expected content: the header alone for a new file, or else the old file's lines split on
        // CRLF. In both cases the long line follows, and an appended file does not repeat its
        // header.
        QStringList erwartet = davor.isEmpty()
                                   ? QStringList{QStringLiteral("Rechner-ID=WXYZ0000_20000000")}
                                   : QString::fromUtf8(davor).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        erwartet << lang;
        QCOMPARE(journalZeilen(fehlerDatei), erwartet);
    }

    // A journal that lies elsewhere (a mail folder) with a line that fails,
    // replayed without options: the line is kept in the journal folder
    // beside the database, never beside the journal, whose folder stays as
    // it was.
    void fehlerZeilenImJournalOrdner()
    {
        // A folder that stands apart from the database's journal folder.
        const QString post = m_dir.filePath(QStringLiteral("post"));
        QVERIFY(QDir().mkpath(post));
        const QString j = schreibeZeilen(QStringLiteral("post/j.sql"),
                                         {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                                          QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');"),
                                          QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('b');")});
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 1);
        // The failed line is kept in journal/j_fehler.sql beside the database, even though the
        // journal lies in post.
        QCOMPARE(e.fehlerDateien, QStringList{m_dir.filePath(QStringLiteral("journal/j_fehler.sql"))});
        QCOMPARE(journalZeilen(e.fehlerDateien.value(0)),
                 (QStringList{QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                              QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('b');")}));
        // The post folder still holds only the journal itself.
        QCOMPARE(QDir(post).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("j.sql")});
    }

    // A file of failed lines of that name holds another computer's lines
    // (its journal since moved away): it is left as it was, and this
    // journal's lines go into a file of their own under its header.
    void fehlerDateiEinesAnderenRechners()
    {
        const QString ordner = m_dir.filePath(QStringLiteral("journal"));
        QVERIFY(QDir().mkpath(ordner));
        // Header of another computer, with a ";Nr=4" after the id.
        const QByteArray fremd = "Rechner-ID=QRST0009_30000000;Nr=4\r\nUPDATE kunde SET x=1;\r\n";
        schreibeDatei(ordner + QStringLiteral("/j_fehler.sql"), fremd);
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                                          QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('b');")});
        TJournalAbgleich e;
        uebernehmeJournal(*DBase, j, {.still = true}, &e);
        QCOMPARE(e.fehler, 1);
        // The other computer's file is left byte for byte as it was.
        QCOMPARE(liesDatei(ordner + QStringLiteral("/j_fehler.sql")), fremd);
        // This journal's failed line goes to the next free name, j_2_fehler.sql, under this
        // journal's header.
        QCOMPARE(e.fehlerDateien, QStringList{ordner + QStringLiteral("/j_2_fehler.sql")});
        QCOMPARE(journalZeilen(e.fehlerDateien.value(0)),
                 (QStringList{QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                              QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('b');")}));
        // The same computer's lines again: into its own file.
        uebernehmeJournal(*DBase, j, {.still = true}, &e);
        // The second replay finds its own header in j_2_fehler.sql and appends to it: the header
        // once, then the failed line twice, for three lines.
        QCOMPARE(e.fehlerDateien, QStringList{ordner + QStringLiteral("/j_2_fehler.sql")});
        QCOMPARE(journalZeilen(e.fehlerDateien.value(0)).size(), 3);
    }

    // The lines that failed hold the company's data: their file is no
    // wider than the database.
    void fehlerDateiNichtWeiterAlsDatenbank()
    {
        // The TUeblicheMaske object stays alive for the whole test, through the replay that
        // creates the file.
        const TUeblicheMaske maske;
        // Gives the database file mode 0640, which the file of failed lines is then measured
        // against.
        setzeDateiModus(DBase->datei(), 0640);
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=WXYZ0000_20000000"),
                                          QStringLiteral("INSERT INTO gibtEsNicht (name) VALUES ('Müller');")});
        TJournalAbgleich e;
        uebernehmeJournal(*DBase, j, {.still = true}, &e);
        QCOMPARE(e.fehler, 1);
        // The mode is formatted in base 8, so 0640 compares as "640".
        QCOMPARE(QString::number(dateiModus(e.fehlerDateien.value(0)), 8), QStringLiteral("640"));
    }

    void altesFormat()
    {
        // An earlier version: Windows-1252, double-quoted literals, texts whose
        // line breaks were written as they were, so the statement goes on in
        // the next lines of the file.
        QByteArray b;
        b += "Rechner-ID=ALT00000_10000000\r\n";
        // Windows-1252 byte for ü inside a double-quoted literal, where a doubled double quote
        // stands for one. It must come out as Müller "Sohn". The second double-quoted value is
        // stored as the text "name".
        b += "INSERT INTO kunde (name, ort) VALUES (\"M\xfcller \"\"Sohn\"\"\", \"name\");\r\n";
        b += "UPDATE kunde SET id=10000001 WHERE rowid=%d;\r\n";
        // The notiz literal stays open across the CRLF. The empty line, the DELETE line with its
        // bare LF and the line with single quotes all belong to the text, until the `");` on the
        // last of them.
        b += "INSERT INTO kunde (name, notiz) VALUES (\"Zwei\", \"Zeile 1\r\n";
        b += "\r\n";
        b += "DELETE FROM kunde\n";
        b += "'O''Brien' [x]\");\r\n";
        // The "%d" here numbers the row of the INSERT that spans four lines of the file.
        b += "UPDATE kunde SET id=10000002 WHERE rowid=%d;\r\n";
        // A single-quoted literal with a line break in it; the statement continues on the next
        // line of the file.
        b += "UPDATE kunde SET ort='Zeile A\r\nZeile B' WHERE id=10000002;\r\n";
        const QString j = schreibe(QStringLiteral("alt.sql"), b);
        TJournalAbgleich e;
        // Five changes: two INSERTs, their two id updates and the ort update. The DELETE inside
        // the text is not counted.
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 5);
        // The double-quoted literals mark this journal as the old format.
        QVERIFY(e.altesFormat);
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM kunde ORDER BY id"));
        // Two rows: the DELETE FROM kunde inside the literal never ran.
        QCOMPARE(t->anzahlSaetze(), 2);
        QCOMPARE(t->feldAlsInt(u"id"), 10000001);
        QCOMPARE(t->feld(u"name"), QStringLiteral("Müller \"Sohn\""));
        QCOMPARE(t->feld(u"ort"), QStringLiteral("name"));  // no column is in scope in VALUES
        t->naechster();
        QCOMPARE(t->feldAlsInt(u"id"), 10000002);
        // the continuation lines are part of the text, never statements of their own
        QCOMPARE(t->feld(u"notiz"), QStringLiteral("Zeile 1\r\n\r\nDELETE FROM kunde\n'O''Brien' [x]"));
        QCOMPARE(t->feld(u"ort"), QStringLiteral("Zeile A\r\nZeile B"));
        // double-quoted strings are off again afterwards
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, DBase->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort=\"x\"")));
    }

    // Inserts that differ only in their values run one compiled statement,
    // their values bound: each row must come out as the line compiled by
    // itself gives it, whatever the spelling of its values (the direct run
    // on a second database is the measure).
    void gleicheFormenGebenDieGeschriebenenWerte()
    {
        // Spellings that a bound value could turn into a different value or type: doubled quotes,
        // an expression with char(), the largest and smallest 64-bit integers, NULL, a leading or
        // trailing dot, an exponent, hex and blob literals, '%', leading zeros, an empty string,
        // -0.0, and numbers written as text.
        const QStringList werte = {
            "'a', 1.5, 3",
            "'O''Brien', -2.25, -7",
            "'Zeile'||char(13,10)||'zwei', 0.1, 9223372036854775807",
            "NULL, .5, '12'",
            "'x', 1e3, 0x10",
            "x'41', 123456789012.3456, 1",
            "'100%', 3., 007",
            "'', 0.000000000000001, -9223372036854775808",
            "'Müller', 12345678901234.5, 2.0",
            "'ä''ö', -0.0, '7.5'",
        };
        // The header comes first, so each value line counts as a change.
        QStringList zeilen = {QStringLiteral("Rechner-ID=WXYZ0000_20000000")};
        for (const QString& w : werte)
            zeilen << QStringLiteral("INSERT INTO artikel (text, preis, menge) VALUES (%1);").arg(w);
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, schreibeZeilen(QStringLiteral("formen.sql"), zeilen), {.still = true}, &e),
                 int(werte.size()));
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));

        // A second database runs the same INSERTs directly, without the journal; its content is
        // the expected result.
        auto direkt = kleineDb(m_dir.filePath(QStringLiteral("direkt.db3")));
        for (const QString& w : werte)
            direkt->fuehreSqlAus(QStringLiteral("INSERT INTO artikel (text, preis, menge) VALUES (%1);").arg(w));
        // quote() and typeof() render both the value and its storage type for each row in rowid
        // order, so a value stored as the wrong type fails the comparison too.
        const QString sql = QStringLiteral(
            "SELECT group_concat(quote(text) || '|' || quote(preis) || '|' || typeof(preis) || '|' || quote(menge) || '|' "
            "|| typeof(menge), ';') AS z FROM (SELECT * FROM artikel ORDER BY rowid)");
        const QString erwartet = direkt->oeffneAbfrage(sql)->feldAlsText(u"z");
        // The second database is released before the comparison; only the expected text is kept.
        direkt.reset();
        QCOMPARE(DBase->oeffneAbfrage(sql)->feldAlsText(u"z"), erwartet);
    }

    // Updates and deletes of one form run one compiled statement too: the
    // rows must come out as each line compiled by itself leaves them. A
    // number after ORDER BY names a column, never a value, in an insert's
    // values as well.
    void gleicheFormenBeiAenderungUndLoeschung()
    {
        QStringList zeilen;
        // Eight rows with preis = 10 + (i*7) % 8 and menge = i % 3. For example, i = 3 gives
        // 'Eisen 3', 15, 0 and i = 1 gives 'Eisen 1', 17, 1, so the prices 10 to 17 are all
        // different.
        for (int i = 0; i < 8; ++i)
            zeilen << QStringLiteral("INSERT INTO artikel (text, preis, menge) VALUES ('Eisen %1', %2, %3);")
                          .arg(i)
                          .arg(10 + (i * 7) % 8)
                          .arg(i % 3);
        // Pairs of lines that share a form but differ in values: menge compared with 1 and with
        // '2', constant subqueries, ORDER BY 1 with and without DESC, and a blob literal in a
        // DELETE. If the 1 after ORDER BY were bound as a value, a different row would be picked.
        zeilen << QStringLiteral("UPDATE artikel SET preis=1.5, text='O''Brien' WHERE menge = 1;")
               << QStringLiteral("UPDATE artikel SET preis=-2, text='x' WHERE menge = '2';")
               << QStringLiteral("UPDATE artikel SET preis=3., text='Zeile'||char(13,10) WHERE menge = 0 AND preis > 11;")
               << QStringLiteral("UPDATE artikel SET menge=99 WHERE preis = (SELECT preis FROM artikel ORDER BY 1 DESC LIMIT 1);")
               << QStringLiteral("UPDATE artikel SET menge=98 WHERE preis = (SELECT preis FROM artikel ORDER BY 1 LIMIT 1);")
               << QStringLiteral("DELETE FROM artikel WHERE text='O''Brien' AND rowid > 5;")
               << QStringLiteral("DELETE FROM artikel WHERE text='Eisen 6';")
               << QStringLiteral("DELETE FROM artikel WHERE text=x'45';")
               << QStringLiteral("UPDATE artikel SET menge=menge+1 WHERE rowid IN (1, 3, 5);")
               << QStringLiteral("INSERT INTO artikel (text, preis, menge) VALUES ('neu', (SELECT preis FROM artikel ORDER BY 1 LIMIT 1), 5);");
        // The header goes before the statements, so the count equals the number of statements.
        QStringList journal = {QStringLiteral("Rechner-ID=WXYZ0000_20000000")};
        journal += zeilen;
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, schreibeZeilen(QStringLiteral("formen2.sql"), journal), {.still = true}, &e),
                 int(zeilen.size()));
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n'))));

        // Direct run on a second database, as in the insert test above, to get the expected rows.
        auto direkt = kleineDb(m_dir.filePath(QStringLiteral("direkt2.db3")));
        for (const QString& z : std::as_const(zeilen))
            direkt->fuehreSqlAus(z);
        const QString sql = QStringLiteral(
            "SELECT group_concat(rowid || '|' || quote(text) || '|' || quote(preis) || '|' || quote(menge), ';') AS z "
            "FROM (SELECT rowid, * FROM artikel ORDER BY rowid)");
        const QString erwartet = direkt->oeffneAbfrage(sql)->feldAlsText(u"z");
        direkt.reset();
        // The direct run did set 99 and 98, so the two ORDER BY subqueries each matched a row and
        // the comparison below has something to catch.
        QVERIFY(erwartet.contains(QLatin1String("|99")) && erwartet.contains(QLatin1String("|98")));
        // The rowid is part of each row's text, so deleted or shifted rows show up as well.
        QCOMPARE(DBase->oeffneAbfrage(sql)->feldAlsText(u"z"), erwartet);
    }

    void offenesLiteralBisZumEnde()
    {
        // A literal still open at the end of the file: that statement fails, is
        // reported with its first line, and the lines before it stay.
        QByteArray b;
        b += "Rechner-ID=ALT00000_0\r\n";
        b += "INSERT INTO kunde (id, name) VALUES (1, \"gut\");\r\n";
        // The double-quoted literal is never closed, so the DELETE line after it is taken into the
        // same statement, up to the end of the file.
        b += "INSERT INTO kunde (id, name) VALUES (2, \"abgeschnitten\r\n";
        b += "DELETE FROM kunde\r\n";
        const QString j = schreibe(QStringLiteral("j.sql"), b);
        TJournalAbgleich e;
        // The first INSERT applies; the open statement fails and is reported under its first line,
        // "Zeile 3".
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 1);
        QCOMPARE(e.fehler, 1);
        QVERIFY2(e.fehlerTexte.value(0).startsWith(QStringLiteral("Zeile 3: ")), qPrintable(e.fehlerTexte.value(0)));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=1")), 1);
        // Only row 1 exists: the DELETE inside the open literal never ran on its own.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
        // kept whole in the file beside the journal
        QVERIFY(liesDatei(e.fehlerDateien.value(0)).endsWith("\"abgeschnitten\r\nDELETE FROM kunde\r\n"));
    }

    void neuesFormatMitUmbruch()
    {
        // Our own journal: a text with line breaks stays on one line and replays.
        const QString text = QStringLiteral("Zeile 1\r\nZeile 2 O'Brien \"x\"\nEnde");
        // The INSERT puts sqlText(text) on one journal line; the "%d" update then gives that row
        // id 1.
        const QString j = schreibeZeilen(
            QStringLiteral("neu.sql"),
            {QStringLiteral("Rechner-ID=NEU00000_0"),
             QStringLiteral("INSERT INTO kunde (name, notiz) VALUES ('a', ") + sqlText(text) + QStringLiteral(");"),
             QStringLiteral("UPDATE kunde SET id=1 WHERE rowid=%d;")});
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 2);
        // A journal without double-quoted literals is not flagged as the old format.
        QVERIFY(!e.altesFormat);
        auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT notiz FROM kunde WHERE id=1"));
        // The text comes back exactly, with CRLF, LF, an apostrophe and double quotes.
        QCOMPARE(t->feld(u"notiz"), text);
    }

    void autorisierer()
    {
        // Removed first, so the check that it does not exist afterwards means no line created it.
        const QString fremd = m_dir.filePath(QStringLiteral("fremd.db3"));
        QFile::remove(fremd);
        const QString j = schreibeZeilen(
            QStringLiteral("j.sql"),
            {QStringLiteral("Rechner-ID=BOESE000_0"),
             QStringLiteral("ATTACH DATABASE '%1' AS x;").arg(fremd),
             QStringLiteral("PRAGMA writable_schema=1;"),
             QStringLiteral("CREATE TABLE boese (a);"),
             QStringLiteral("DROP TABLE artikel;"),
             QStringLiteral("ALTER TABLE kunde ADD COLUMN x TEXT;"),
             QStringLiteral("UPDATE _tblOffsets SET idMax=0;"),
             QStringLiteral("DELETE FROM sqlite_master;"),
             QStringLiteral("INSERT INTO kunde (name) VALUES (load_extension('x'));"),
             QStringLiteral("INSERT INTO kunde (name) VALUES (fts3_tokenizer('simple'));"),
             QStringLiteral("VACUUM INTO '%1';").arg(fremd),
             QStringLiteral("SELECT * FROM kunde;"),
             QStringLiteral("BEGIN;"),
             QStringLiteral("INSERT INTO temp.t (a) VALUES (1);"),
             QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, upper('gut'));"),
             QStringLiteral("UPDATE kunde SET ort=(SELECT text FROM artikel LIMIT 1) WHERE id=1;"),
             QStringLiteral("DELETE FROM artikel WHERE nid=99;")});
        TJournalAbgleich e;
        // Replayed without still, so the refusals also go through the message path.
        const int n = uebernehmeJournal(*DBase, j, TJournalOptionen{}, &e);
        QCOMPARE(e.fehler, 13);
        QCOMPARE(n, 3);
        // Neither ATTACH nor VACUUM INTO created the file.
        QVERIFY(!QFile::exists(fremd));
        QVERIFY(DBase->tabelleVorhanden(QStringLiteral("artikel")));
        QVERIFY(!DBase->tabelleVorhanden(QStringLiteral("boese")));
        QVERIFY(!DBase->spalteVorhanden(QStringLiteral("kunde"), QStringLiteral("x")));
        // Expects exactly 2 rows of _tblOffsets with idMax=0 after the refused UPDATE.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM _tblOffsets WHERE idMax=0")), 2);
        // upper() is allowed: the row is stored as 'GUT'.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE name='GUT'")), 1);
        QCOMPARE(e.fehlerTexte.size(), 13);
        // the authorizer is gone afterwards
        DBase->fuehreSqlAus(QStringLiteral("CREATE TABLE danach (a)"));
        // The refused BEGIN left no transaction open.
        QCOMPARE(DBase->transaktionsTiefe(), 0);
    }

    void journalBleibtAusUndKommtWieder()
    {
        // Switches on the database's own journal, so lines it writes can be counted.
        DBase->setzeJournal(true);
        const QString eigenes = DBase->journalDatei();
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=X_0"),
                                          QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');")});
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, nullptr), 1);
        // The replayed INSERT did not reach the own journal, which holds a single line.
        QCOMPARE(journalZeilen(eigenes).size(), 1);  // a replayed journal never reappears
        // The own journal is on again after the replay.
        QVERIFY(DBase->journalAn());
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (2, 'b')"));
        // A direct statement after the replay is journaled again, adding one line.
        QCOMPARE(journalZeilen(eigenes).size(), 2);
    }

    void inAeussererTransaktion()
    {
        const QString j = schreibeZeilen(QStringLiteral("j.sql"),
                                         {QStringLiteral("Rechner-ID=X_0"),
                                          QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a');")});
        {
            // The replay runs inside the open TTransaktion instead of committing by itself; the
            // empty table after the block shows that.
            TTransaktion tr(*DBase);
            QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, nullptr), 1);
        }  // rolled back with the outer transaction
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 0);
    }

    void verweigerteZeilen_data()
    {
        // Each row is one line that must be refused as a whole.
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("pruefung");  // a query that gives 1 when nothing was applied
        // Two statements on one line: neither the UPDATE nor the DELETE may run, so 3 rows remain
        // with ort still NULL.
        QTest::newRow("zweite Anweisung")
            << QByteArray("UPDATE kunde SET ort='x' WHERE id=1; DELETE FROM kunde;")
            << QStringLiteral("SELECT COUNT(*)=3 AND SUM(ort IS NULL)=3 FROM kunde");
        // The explicit length keeps the NUL and the text after it in the line. Cut at the NUL, the
        // line would read as a DELETE of every row.
        QTest::newRow("Text nach NUL") << QByteArray("DELETE FROM kunde\0 WHERE id=1;", 31)
                                       << QStringLiteral("SELECT COUNT(*)=3 FROM kunde");
        // A RETURNING clause is refused, so no row gets ort 'r'.
        QTest::newRow("RETURNING") << QByteArray("UPDATE kunde SET ort='r' WHERE id=1 RETURNING id;")
                                   << QStringLiteral("SELECT COUNT(*)=0 FROM kunde WHERE ort='r'");
        // A recursive CTE is refused even when a LIMIT bounds it.
        QTest::newRow("rekursive CTE")
            << QByteArray("INSERT INTO kunde (id) WITH RECURSIVE r(x) AS (SELECT 10 UNION ALL SELECT x+1 FROM r) "
                          "SELECT x FROM r LIMIT 5;")
            << QStringLiteral("SELECT COUNT(*)=3 FROM kunde");
        // Here nothing bounds the recursion: x starts at 10 and counts up, so x < 0 never stops
        // it.
        QTest::newRow("rekursive CTE ohne Ende")
            << QByteArray("INSERT INTO kunde (id) WITH RECURSIVE r(x) AS (SELECT 10 UNION ALL SELECT x+1 FROM r) "
                          "SELECT x FROM r WHERE x < 0;")
            << QStringLiteral("SELECT COUNT(*)=3 FROM kunde");
        // zeroblob, randomblob, printf with a huge width and random() are each refused, leaving
        // the column NULL.
        QTest::newRow("zeroblob") << QByteArray("UPDATE kunde SET notiz=zeroblob(9e8) WHERE id=1;")
                                  << QStringLiteral("SELECT notiz IS NULL FROM kunde WHERE id=1");
        QTest::newRow("randomblob") << QByteArray("UPDATE kunde SET notiz=randomblob(16) WHERE id=1;")
                                    << QStringLiteral("SELECT notiz IS NULL FROM kunde WHERE id=1");
        QTest::newRow("printf-Breite") << QByteArray("UPDATE kunde SET notiz=printf('%.*c', 9e8, 'x') WHERE id=1;")
                                       << QStringLiteral("SELECT notiz IS NULL FROM kunde WHERE id=1");
        QTest::newRow("random") << QByteArray("UPDATE kunde SET geburt=random() WHERE id=1;")
                                << QStringLiteral("SELECT geburt IS NULL FROM kunde WHERE id=1");
        // 16^7 bytes from one letter: far beyond the length limit of a value
        QTest::newRow("zu lang") << QByteArray("UPDATE kunde SET notiz=replace(replace(replace(replace(replace(replace("
                                               "replace('a','a','aaaaaaaaaaaaaaaa'),'a','aaaaaaaaaaaaaaaa'),'a',"
                                               "'aaaaaaaaaaaaaaaa'),'a','aaaaaaaaaaaaaaaa'),'a','aaaaaaaaaaaaaaaa'),'a',"
                                               "'aaaaaaaaaaaaaaaa'),'a','aaaaaaaaaaaaaaaa') WHERE id=1;")
                                 << QStringLiteral("SELECT notiz IS NULL FROM kunde WHERE id=1");
        // A 25-fold cross join of three rows would build 3^25 rows; the lowered time limit cuts it
        // off.
        QTest::newRow("zu lange Laufzeit")
            << QByteArray("UPDATE kunde SET geburt=(SELECT COUNT(*) FROM kunde a, kunde b, kunde c, kunde d, kunde e, "
                          "kunde f, kunde g, kunde h, kunde i, kunde j, kunde k, kunde l, kunde m, kunde n, kunde o, "
                          "kunde p, kunde q, kunde r, kunde s, kunde t, kunde u, kunde v, kunde w, kunde x, kunde y) "
                          "WHERE id=1;")
            << QStringLiteral("SELECT geburt IS NULL FROM kunde WHERE id=1");
    }
    void verweigerteZeilen()
    {
        QFETCH(QByteArray, zeile);
        // Three rows as the starting state, which each pruefung query relies on.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a'), (2, 'b'), (3, 'c');"));
        const int vorher = nJournalZeitGrenzeMs;
        nJournalZeitGrenzeMs = 300;
        // The UPDATE after the tested line must still apply: one refused line does not stop the
        // replay.
        const QString j = schreibe(QStringLiteral("j.sql"), "Rechner-ID=X_0\r\n" + zeile + "\r\n"
                                                             "UPDATE kunde SET name='danach' WHERE id=2;\r\n");
        TJournalAbgleich e;
        QElapsedTimer uhr;
        uhr.start();
        const int n = uebernehmeJournal(*DBase, j, {.still = true}, &e);
        nJournalZeitGrenzeMs = vorher;
        // Without the limits the cross join would run for ages and the replace
        // would build 268 MB; a loaded or sanitized machine needs some seconds.
        QVERIFY(uhr.elapsed() < 20000);
        QCOMPARE(e.fehler, 1);
        QCOMPARE(n, 1);
        QVERIFY2(e.fehlerTexte.value(0).startsWith(QStringLiteral("Zeile 2: ")), qPrintable(e.fehlerTexte.value(0)));
        QFETCH(QString, pruefung);
        QCOMPARE(zahl(*DBase, pruefung), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE name='danach'")), 1);
        // the refused line is kept whole beside the journal
        QVERIFY(liesDatei(e.fehlerDateien.value(0)).contains(zeile));
    }

    void kommentareImJournal()
    {
        // An apostrophe inside a comment opens no literal: the later lines stay lines.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a'), (2, 'b');"));
        const QString j = schreibe(QStringLiteral("j.sql"), "Rechner-ID=X_0\r\n"
                                                             "UPDATE kunde SET ort='x' /* O'Brien */ WHERE id=1;\r\n"
                                                             "UPDATE kunde SET ort='y' WHERE id=2; -- it's fine\r\n"
                                                             "UPDATE kunde SET name='z' WHERE id=2;\r\n");
        TJournalAbgleich e;
        // All three UPDATEs apply, with no failure.
        QCOMPARE(uebernehmeJournal(*DBase, j, {.still = true}, &e), 3);
        QCOMPARE(e.fehler, 0);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE ort='x'")), 1);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE ort='y' AND name='z'")), 1);
    }

    void kommentareWerdenNichtJournalisiert()
    {
        // A "--" comment of a statement of several lines would swallow its WHERE
        // once the statement is one journal line.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (1, 'a'), (2, 'b');"));
        // A copy of the database taken before journaling begins; at the end, the journal is
        // replayed onto it.
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(b);
        QVERIFY(QFile::copy(DBase->datei(), b));
        // firma.sql, beside firma.db3, is removed before the journal is switched on.
        QFile::remove(m_dir.filePath(QStringLiteral("firma.sql")));
        DBase->setzeJournal(true);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='nur eins' -- nur der erste\r\nWHERE id=1"));
        // A block comment with an apostrophe and a line break is dropped from the journal line.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kunde /* O'Brien\n */ SET name='c' WHERE id=2"));
        // Comment markers inside a literal are text and stay in the journal line.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kunde SET name='-- kein /* Kommentar */' WHERE id=1"));
        // of a text of two statements only the first runs, and only it is journaled
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort='zwei' WHERE id=2; DELETE FROM kunde"));
        // The DELETE after the semicolon did not run: both rows remain.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde")), 2);
        const QStringList zeilen = journalZeilen(DBase->journalDatei());
        // Five lines: zeilen[1] to zeilen[4] are the four statements in the order they ran, after
        // the first line.
        QCOMPARE(zeilen.size(), 5);
        QVERIFY(!zeilen[1].contains(QLatin1String("--")));
        QVERIFY(!zeilen[2].contains(QLatin1String("Brien")));
        QVERIFY(zeilen[3].contains(QLatin1String("'-- kein /* Kommentar */'")));
        QCOMPARE(zeilen[4], QStringLiteral("UPDATE kunde SET ort='zwei' WHERE id=2;"));
        const QString journal = DBase->journalDatei();
        // The contents after the direct run are the measure for the replay.
        const auto erwartet = tabellenInhalt(*DBase);
        // Reopens the copy from before journaling and replays this database's own journal onto it;
        // the four statements must give the same contents.
        DBase = std::make_unique<TDBase>(b);
        TJournalAbgleich e;
        QCOMPARE(uebernehmeJournal(*DBase, journal, {.still = true}, &e), 4);
        QCOMPARE(e.fehler, 0);
        QVERIFY(tabellenInhalt(*DBase) == erwartet);
    }

    void zeilenendenNurCr()
    {
        // '|' marks each line end and is replaced in turn by CR, LF and CRLF. Each ending must
        // give 3 changes: the INSERT, its id update and the ort update.
        const QByteArray zeilen = "Rechner-ID=X_0|INSERT INTO kunde (name, notiz) VALUES ('a', 'x');|"
                                  "UPDATE kunde SET id=1 WHERE rowid=%d;|UPDATE kunde SET ort='b' WHERE id=1;|";
        for (const QByteArray& ende : {QByteArray("\r"), QByteArray("\n"), QByteArray("\r\n")}) {
            // The table is emptied at the start of each round, so the id=1 check sees only this
            // round's row.
            DBase->fuehreSqlAus(QStringLiteral("DELETE FROM kunde"));
            QByteArray b = zeilen;
            b.replace('|', ende);
            TJournalAbgleich e;
            QCOMPARE(uebernehmeJournal(*DBase, schreibe(QStringLiteral("j.sql"), b), {.still = true}, &e), 3);
            QCOMPARE(e.fehler, 0);
            QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id=1 AND ort='b'")), 1);
        }
    }
};

TARNISEL_TEST_MAIN(TestJournal)
#include "tst_journal.moc"
