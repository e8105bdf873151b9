// Texts arrive byte for byte on every write path and through the journal:
// a text of 1 MB with 10,000 line breaks, NULs, typed "+!" masks, quotes and
// a leading byte order mark is written by each writer, read back, and the
// journal replayed on a copy gives the same texts.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

namespace {

// Builds a text of just over one million characters. It starts with a byte order mark, followed by
// numbered lines each padded with 'x' up to (i+1)*100 characters. Every tenth line gets a NUL
// after its words and every seventh the literal "¶c".
QString langerText()
{
    QString t;
    // Reserves 1 << 20 = 1,048,576 characters, the size the loop grows towards, so the many
    // appends rarely reallocate.
    t.reserve(1 << 20);
    t += QChar(0xFEFF);
    // The breaks cycle CRLF, LF, CR, so all three forms stand next to each other in the text.
    const QStringList umbrueche = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
    // The loop stops once the text reaches 1,048,376 characters (1 << 20 minus 200), which takes a
    // little over 10,000 lines of about 100 characters.
    for (int i = 0; t.size() < (1 << 20) - 200; ++i) {
        // arg(i) fills only %1; the "%s", the quotes and the "+!" mask stay in the text as literal
        // characters for the writers to handle.
        t += QStringLiteral("Zeile %1: Huf vorne links, Eisen 'Größe 3' +! 100%s ").arg(i);
        if (i % 10 == 0) t += QChar(0);
        if (i % 7 == 0) t += QStringLiteral("¶c");  // the marker itself as text
        while (t.size() < (i + 1) * 100) t += QLatin1Char('x');
        // Only the first 10,000 lines get a break, the minimum initTestCase checks for.
        if (i < 10000) t += umbrueche[i % 3];
    }
    return t;
}

}  // namespace

// Shares one temporary directory and the long text across all test functions; each test makes its
// own database files inside the directory.
class TestLangeTexte : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_text;

    // Reads one column of the row whose id column equals id, binding the id as ?1 while table and
    // column names are spliced in. A missing row yields "<keine Zeile>", so the comparison fails
    // with a readable value.
    QString text(TDBase& db, const QString& tabelle, const QString& spalte, const QString& idSpalte, int id)
    {
        auto t = db.oeffneAbfrage(QStringLiteral("SELECT %1 AS v FROM %2 WHERE %3=?1").arg(spalte, tabelle, idSpalte), {id});
        return t->istEnde() ? QStringLiteral("<keine Zeile>") : t->feldAlsText(u"v");
    }

    // Writes the text by every writer into kunde and checks that each reads it back.
    void schreibeAufJedemWeg(TDBase& db, const QString& t)
    {
        // Collects the id of every row written; each must be positive and read back equal in both
        // columns.
        QList<int> ids;
        // the write idiom with the literal function
        sFelder = QStringLiteral("name%s notiz");
        // fuegeEin takes its columns from sFelder and its values from sWerte, so both are set
        // right before each call; sqlText makes a complete SQL literal of the text.
        sWerte = sqlText(t) + QStringLiteral(", ") + sqlText(t);
        ids << db.fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
        // the write idiom with the mask
        sFelder = QStringLiteral("name%s notiz");
        // Here the quotes are written by hand around the anfzMaskieren output, and the whole value
        // list passes through maskeZuAnfzPaar before fuegeEin reads it.
        sWerte = maskeZuAnfzPaar(QStringLiteral("'") + anfzMaskieren(t) + QStringLiteral("', '") + anfzMaskieren(t) +
                                 QStringLiteral("'"));
        ids << db.fuegeEin(QStringLiteral("kunde"), QStringLiteral("id"));
        // a ready INSERT text, built directly
        ids << db.fuegeEinSql(QStringLiteral("INSERT INTO kunde (name, notiz) VALUES ('%1', %2);")
                                  .arg(anfzVerdoppeln(t), sqlText(t)),
                              QStringLiteral("kunde"), QStringLiteral("id"));
        // the typed record writer
        TDatensatz z;
        z.setze(QStringLiteral("name"), t).setze(QStringLiteral("notiz"), t);
        ids << fuegeDatensatzEin(db, QStringLiteral("kunde"), QStringLiteral("id"), z);
        // the copy of a row
        ids << db.kopiereDatensatz(QStringLiteral("kunde"), QStringLiteral("id"), {QStringLiteral("id")}, ids[0]);
        for (int id : ids) {
            QVERIFY(id > 0);
            QCOMPARE(text(db, QStringLiteral("kunde"), QStringLiteral("name"), QStringLiteral("id"), id), t);
            QCOMPARE(text(db, QStringLiteral("kunde"), QStringLiteral("notiz"), QStringLiteral("id"), id), t);
        }

        // updates: a plain statement, the logged update of the idiom (with the
        // mask and the template filler), the typed one
        db.fuehreSqlAus(QStringLiteral("DELETE FROM kunde WHERE id=900"));
        // Row 900 is deleted first so the INSERT with its fixed id always starts from a row
        // holding only 'leer'.
        db.fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (900, 'leer')"));
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET ort=%1 WHERE id=900").arg(sqlText(t)));
        // notiz goes in as a quoted literal with anfzVerdoppeln doubling the quotes inside, unlike
        // ort, which took a sqlText literal.
        db.fuehreSqlAus(QStringLiteral("UPDATE kunde SET notiz='%1' WHERE id=900").arg(anfzVerdoppeln(t)));
        sFelder = QStringLiteral("name%s ort");
        sWerte = QStringLiteral("'") + anfzMaskieren(t) + QStringLiteral("', 'kurz'");
        // fuelleVorlage puts the values of sWerte into the "%s" slots of the template, giving the
        // SET clause for name and the short 'kurz' for ort.
        const QString set = fuelleVorlage(QStringLiteral("name=%s ort=%s"), sWerte);
        QVERIFY(db.fuehreUpdateAus(QStringLiteral("UPDATE kunde SET %1 WHERE id=900").arg(set), QStringLiteral("kunde"),
                                   900, QStringLiteral("id")));
        QCOMPARE(text(db, QStringLiteral("kunde"), QStringLiteral("name"), QStringLiteral("id"), 900), t);
        // notiz still holds the text from the quoted UPDATE before; the logged update touched only
        // name and ort.
        QCOMPARE(text(db, QStringLiteral("kunde"), QStringLiteral("notiz"), QStringLiteral("id"), 900), t);
        TDatensatz neu;
        // ort, left at 'kurz', is changed by the typed writer to the text plus one more CRLF line.
        neu.setze(QStringLiteral("ort"), t + QStringLiteral("\r\nund noch eine Zeile"));
        QVERIFY(aendereDatensatz(db, QStringLiteral("kunde"), QStringLiteral("id"), 900, neu));
        QCOMPARE(text(db, QStringLiteral("kunde"), QStringLiteral("ort"), QStringLiteral("id"), 900),
                 t + QStringLiteral("\r\nund noch eine Zeile"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        sRechnerID = QStringLiteral("LANG0001");
        m_text = langerText();
        QVERIFY(m_text.size() >= 1000000);
        // A CRLF break counts twice here, once per character, so the sum reaches at least the
        // 10,000 breaks.
        QVERIFY(m_text.count(QLatin1Char('\n')) + m_text.count(QLatin1Char('\r')) >= 10000);
    }

    void jederSchreibwegUndDasJournal()
    {
        // start.db3 stays untouched; a and later b are copies of it, so the replay on b begins
        // from the rows a began with.
        const QString start = m_dir.filePath(QStringLiteral("start.db3"));
        kleineDb(start);
        const QString a = m_dir.filePath(QStringLiteral("a.db3"));
        QVERIFY(QFile::copy(start, a));
        auto db = std::make_unique<TDBase>(a);
        // Journaling is on before any write, so every statement of schreibeAufJedemWeg is
        // recorded.
        db->setzeJournal(true);
        const QString& t = m_text;

        schreibeAufJedemWeg(*db, t);
        // every statement one line; the journal replays to the same rows
        QByteArray roh;
        const QStringList zeilen = journalZeilen(db->journalDatei(), &roh);
        // Every LF in the file belongs to a CRLF line end, so the text's own bare LF and CR breaks
        // were not written raw and each statement stays on one line.
        QCOMPARE(roh.count('\n'), roh.count("\r\n"));
        // The NULs of the text are not written as raw bytes either.
        QVERIFY(!roh.contains('\0'));
        const auto erwartet = tabellenInhalt(*db);
        const QString journal = db->journalDatei();
        // Closes a before its journal is replayed on the copy.
        db.reset();
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QVERIFY(QFile::copy(start, b));
        TDBase kopie(b);
        TJournalAbgleich e;
        uebernehmeJournal(kopie, journal, {.still = true}, &e);
        // On failure at most 2,000 characters of the joined error texts are printed.
        QVERIFY2(e.fehler == 0, qPrintable(e.fehlerTexte.join(QLatin1Char('\n')).left(2000)));
        // The first journal line is the header, as the Rechner-ID line in alteKettenSpielenNochAb
        // shows, so one statement fewer than lines is applied.
        QCOMPARE(e.anzahl, int(zeilen.size()) - 1);
        QVERIFY(tabellenInhalt(kopie) == erwartet);
        QCOMPARE(text(kopie, QStringLiteral("kunde"), QStringLiteral("ort"), QStringLiteral("id"), 900),
                 t + QStringLiteral("\r\nund noch eine Zeile"));
    }

    // Each row holds one hazard: byte order marks in every position, the "+!" mask, quotes, a NUL,
    // the marker characters "¶" and placeholders of several kinds.
    void kurzeTexteByteGenau_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("nur BOM") << QString(QChar(0xFEFF));
        QTest::newRow("BOM vorn") << QChar(0xFEFF) + QStringLiteral("Müller");
        QTest::newRow("zwei BOM") << QString(QChar(0xFEFF)) + QChar(0xFEFF) + QStringLiteral("x");
        QTest::newRow("BOM mitten") << QStringLiteral("a") + QChar(0xFEFF);
        QTest::newRow("Maske") << QStringLiteral("+!");
        QTest::newRow("Maske im Text") << QStringLiteral("Er sagt +!Ja+!");
        QTest::newRow("Maske und Anführung") << QStringLiteral("'+!' O'Brien");
        QTest::newRow("NUL") << QStringLiteral("a") + QChar(0) + QStringLiteral("b");
        QTest::newRow("Marke") << QStringLiteral("¶c¶n¶");
        QTest::newRow("Platzhalter") << QStringLiteral("100%s %d %1 WHERE rowid=%d;");
    }
    void kurzeTexteByteGenau()
    {
        QFETCH(QString, text);
        const QString p = m_dir.filePath(QStringLiteral("kurz.db3"));
        auto db = kleineDb(p);
        schreibeAufJedemWeg(*db, text);
        // and read by every reader
        auto t = db->oeffneAbfrage(QStringLiteral("SELECT name FROM kunde WHERE id=1"));
        QCOMPARE(t->feld(u"name"), text);
        QCOMPARE(t->feldNachIndex(0), text);
        QCOMPARE(t->feldAlsVariant(u"name").toString(), text);
    }

    void alteKettenSpielenNochAb()
    {
        // Journals of earlier versions wrote line breaks as a chain.
        const QString p = m_dir.filePath(QStringLiteral("alt.db3"));
        auto db = kleineDb(p);
        const QString j = m_dir.filePath(QStringLiteral("alt_journal.sql"));
        // A header line plus one INSERT whose breaks are built with SQLite's char(), yielding CR
        // LF and LF.
        schreibeDatei(j, "Rechner-ID=ALT00000_0\r\n"
                         "INSERT INTO kunde (id, name) VALUES (1, 'a'||char(13,10)||'b'||char(10)||'c');\r\n");
        TJournalAbgleich e;
        // The return value is the number of statements applied.
        QCOMPARE(uebernehmeJournal(*db, j, {.still = true}, &e), 1);
        QCOMPARE(text(*db, QStringLiteral("kunde"), QStringLiteral("name"), QStringLiteral("id"), 1),
                 QStringLiteral("a\r\nb\nc"));
    }
};

TARNISEL_TEST_MAIN(TestLangeTexte)
#include "tst_langetexte.moc"
