// The typed record writer: literals of every value kind, the insert with a
// new id and the logged update of the changed columns, both journaled and
// replayed to the same row.
#include "DBTestHilfe.h"
#include "TestMain.h"
#include "uDatensatz.h"
#include "uDB_Help.h"
#include "uGlobal.h"
#include "uJournalMarken.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <cstring>
#include <limits>
#include <sqlite3.h>

// Tests of the typed record writer against a small database in a temporary folder; init() gives
// every test a new database, no journal file and an id base of 0.
class TestDatensatz : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The connection under test; it is reset before a copy is opened for a replay, and in
    // cleanup().
    std::unique_ptr<TDBase> m_db;

    // The current journal file as lines. The counts in the tests show one line there before the
    // first write once the journal is on, which is why checks skip it with mid(1) or count it in
    // sizes.
    QStringList zeilen() const { return journalZeilen(m_db->journalDatei()); }

    // The two rows of "werte" are alike, and the copy (kopiePfad, taken
    // before the writes) replaying the journal stores them bit for bit.
    void pruefeWiederholung(const QString& kopiePfad)
    {
        // Read before the connection is dropped, as the yardstick for the copy.
        const QStringList hier = zeilenGenau(*m_db, QStringLiteral("werte"));
        QCOMPARE(hier.size(), 2);
        // Row 1 comes from the typed writer and row 2 from fuegeEin with sFelder/sWerte, so equal
        // cells mean both paths stored the same classes and bits.
        QCOMPARE(hier[0], hier[1]);

        // The writing connection is closed before the copy is opened and the journal is replayed
        // into it.
        m_db.reset();
        auto kopie = std::make_unique<TDBase>(kopiePfad);
        TJournalAbgleich e;
        // The journal of firma.db3 is replayed quietly into the copy, and the check below demands
        // that e counts no errors.
        uebernehmeJournal(*kopie, m_dir.filePath(QStringLiteral("firma.sql")), {.still = true}, &e);
        QCOMPARE(e.fehler, 0);
        QCOMPARE(zeilenGenau(*kopie, QStringLiteral("werte")), hier);
    }

    // The stored row as quote()d cells, for exact comparisons of type and value.
    QString zeileAlsText(TDBase& db, int id)
    {
        // quote() shows the storage class in the text: NULL, a quoted text, an integer, or a real
        // with its decimal point, so a stored 36526 and 36526.0 differ.
        auto t = db.oeffneAbfrage(QStringLiteral("SELECT quote(name)||'|'||quote(ort)||'|'||quote(notiz)||'|'||"
                                                 "quote(geburt)||'|'||quote(papierkorb) AS z FROM kunde WHERE id=?1"),
                                  {id});
        // An empty QString when no row has that id.
        return t->istEnde() ? QString() : t->feldAlsText(u"z");
    }

    // Every row of the table but its id, each cell as its storage class and
    // its exact content (a real's bits): equal only when byte for byte equal.
    static QStringList zeilenGenau(TDBase& db, const QString& tabelle)
    {
        // Raw library calls instead of the result set, so no conversion happens on the way and
        // each cell keeps the engine's own storage class.
        const QByteArray sql = QStringLiteral("SELECT * FROM %1 ORDER BY id").arg(tabelle).toUtf8();
        sqlite3_stmt* st = nullptr;
        // A statement that does not prepare gives an empty list, which then fails the size check
        // in pruefeWiederholung.
        if (sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr) != SQLITE_OK) return {};
        QStringList zeilen;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QString zeile;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The id is left out because the two rows compared always get different ids,
                // 20000001 and 20000002.
                if (qstricmp(sqlite3_column_name(st, c), "id") == 0) continue;
                const int art = sqlite3_column_type(st, c);
                QByteArray inhalt;
                // A real is kept as its 8 raw bytes, so -0.0 and 0.0, or two doubles one bit
                // apart, give different cells.
                if (art == SQLITE_FLOAT) {
                    const double d = sqlite3_column_double(st, c);
                    inhalt.resize(sizeof d);
                    std::memcpy(inhalt.data(), &d, sizeof d);
                } else if (art == SQLITE_INTEGER) {
                    // Integers as decimal text; the class before the colon still tells them from a
                    // text with the same digits.
                    inhalt = QByteArray::number(sqlite3_column_int64(st, c));
                } else if (art != SQLITE_NULL) {
                    const auto* p = static_cast<const char*>(sqlite3_column_blob(st, c));
                    inhalt = QByteArray(p, sqlite3_column_bytes(st, c));
                }
                // Each cell reads as |class:hex, e.g. the integer 7 gives |1:37, class 1 and the
                // hex of the text "7".
                zeile += QStringLiteral("|%1:%2").arg(art).arg(QString::fromLatin1(inhalt.toHex()));
            }
            zeilen << zeile;
        }
        sqlite3_finalize(st);
        return zeilen;
    }

private Q_SLOTS:
    // Every test starts with a fixed computer id, the id base at 0, no journal left from the test
    // before, and a new small database.
    void init()
    {
        QVERIFY(m_dir.isValid());
        sRechnerID = QStringLiteral("ABCD1234");
        nIdBasis = 0;
        // The journal file firma.sql sits beside firma.db3 and is the one replayed later, so it is
        // removed to start empty.
        QFile::remove(m_dir.filePath(QStringLiteral("firma.sql")));
        m_db = kleineDb(m_dir.filePath(QStringLiteral("firma.db3")));
    }
    // nIdBasis is a global and is put back to 0 for the next test.
    void cleanup()
    {
        m_db.reset();
        nIdBasis = 0;
    }

    // Expected sqlWert literals for each kind of value: booleans as -1 and 0, invalid values and
    // NaN as NULL, a date as its day number and a time as the fraction of a day (6:00 is 6/24 =
    // 0.25, noon adds .5), texts quoted with doubled quotes, and bytes as a hex X'' literal.
    void literale_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::addColumn<QString>("literal");
        QTest::newRow("ungültig") << QVariant() << QStringLiteral("NULL");
        // An int variant made from its type alone, with no value given, is also written as NULL.
        QTest::newRow("null int") << QVariant(QMetaType::fromType<int>()) << QStringLiteral("NULL");
        QTest::newRow("wahr") << QVariant(true) << QStringLiteral("-1");
        QTest::newRow("falsch") << QVariant(false) << QStringLiteral("0");
        QTest::newRow("int") << QVariant(-42) << QStringLiteral("-42");
        // 1 << 40 = 1099511627776: a value beyond 32 bits keeps all its digits.
        QTest::newRow("int64") << QVariant(qint64(1) << 40) << QStringLiteral("1099511627776");
        QTest::newRow("double") << QVariant(12.5) << QStringLiteral("12.5");
        QTest::newRow("double klein") << QVariant(0.1) << QStringLiteral("0.1");
        QTest::newRow("nan") << QVariant(std::nan("")) << QStringLiteral("NULL");
        QTest::newRow("datum") << QVariant(QDate(2000, 1, 1)) << QStringLiteral("36526");
        QTest::newRow("datum ungültig") << QVariant(QDate()) << QStringLiteral("NULL");
        QTest::newRow("zeitpunkt") << QVariant(QDateTime(QDate(2000, 1, 1), QTime(12, 0))) << QStringLiteral("36526.5");
        QTest::newRow("uhrzeit") << QVariant(QTime(6, 0)) << QStringLiteral("0.25");
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien")) << QStringLiteral("'O''Brien'");
        // A null QString is text, not NULL: it gives the empty literal.
        QTest::newRow("leerer Text") << QVariant(QString()) << QStringLiteral("''");
        QTest::newRow("blob") << QVariant(QByteArray("\x01\xff", 2)) << QStringLiteral("X'01ff'");
    }
    // QTEST compares the result with the row's "literal" column.
    void literale()
    {
        QFETCH(QVariant, wert);
        QTEST(sqlWert(wert), "literal");
    }

    // Column names match without regard to case; setting a name again replaces its value but keeps
    // the first spelling and the place, and a column never set reads as an invalid QVariant.
    void datensatzFelder()
    {
        TDatensatz z;
        QVERIFY(z.istLeer());
        // setze returns the record, so calls chain.
        z.setze(QStringLiteral("Name"), QStringLiteral("a")).setze(QStringLiteral("ort"), 5);
        z.setze(QStringLiteral("NAME"), QStringLiteral("b"));  // same column, keeps its place
        QCOMPARE(z.felder().size(), 2);
        QCOMPARE(z.felder()[0].first, QStringLiteral("Name"));
        QCOMPARE(z.wert(QStringLiteral("name")), QVariant(QStringLiteral("b")));
        QVERIFY(z.enthaelt(QStringLiteral("ORT")));
        QVERIFY(!z.enthaelt(QStringLiteral("notiz")));
        QVERIFY(!z.wert(QStringLiteral("notiz")).isValid());
    }

    void einfuegenUndAendernDurchDasJournal()
    {
        // b.db3 is copied before the journal is on and before any write, so it is the state the
        // replay must start from.
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(b);
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("firma.db3")), b));
        m_db->setzeJournal(true);
        // With the base at 20000000 the first id drawn is 20000001, as checked below.
        nIdBasis = 20000000;

        // CR LF, a quote, +!, %1 and %s are characters a format or escape step could alter; the
        // stored row must hold them unchanged.
        const QString text = QStringLiteral("Zeile 1\r\nZeile 2 mit ' und +! und %1 %s");
        TDatensatz z;
        z.setze(QStringLiteral("name"), QStringLiteral("O'Brien"))
            .setze(QStringLiteral("ort"), QVariant())
            .setze(QStringLiteral("notiz"), text)
            .setze(QStringLiteral("geburt"), QDate(2000, 1, 1))
            .setze(QStringLiteral("papierkorb"), true);
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), z);
        QCOMPARE(id, 20000001);
        // papierkorb true is stored as -1, the date as the real 36526.0, and ort stays NULL.
        QCOMPARE(zeileAlsText(*m_db, id),
                 QStringLiteral("'O''Brien'|NULL|'Zeile 1\r\nZeile 2 mit '' und +! und %1 %s'|36526.0|-1"));
        QStringList j = zeilen();
        // Three lines: the one there before, the INSERT without id, and the line that sets the id.
        QCOMPARE(j.size(), 3);
        QVERIFY(j[1].startsWith(QStringLiteral("INSERT INTO kunde ([name],[ort],[notiz],[geburt],[papierkorb]) VALUES (")));
        // The id line holds %d in place of the row id, as the journal keeps it.
        QCOMPARE(j[2], QStringLiteral("UPDATE kunde SET id=20000001 WHERE rowid=%d;"));

        // Unchanged values write nothing; changed ones only their columns.
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, z));
        // Still three lines: the record just inserted equals the stored row in every column, so
        // the update writes nothing.
        QCOMPARE(zeilen().size(), 3);
        // Only three columns are given; name equals the stored one, so the UPDATE sets just the
        // other two.
        TDatensatz neu;
        neu.setze(QStringLiteral("name"), QStringLiteral("O'Brien"))
            .setze(QStringLiteral("ort"), QString())  // NULL -> '' is a change
            .setze(QStringLiteral("papierkorb"), false);
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, neu));
        j = zeilen();
        QCOMPARE(j.size(), 4);
        // The changed columns in the record's order with their literals; this row is found by id,
        // not by rowid.
        QCOMPARE(j[3], QStringLiteral("UPDATE kunde SET [ort]='',[papierkorb]=0 WHERE id = 20000001;"));

        // The row as the writing connection left it, compared with the copy after the replay.
        const QString vorher = zeileAlsText(*m_db, id);
        m_db.reset();
        auto kopie = std::make_unique<TDBase>(b);
        TJournalAbgleich e;
        // Replays the INSERT, the id line and the UPDATE on the copy.
        uebernehmeJournal(*kopie, m_dir.filePath(QStringLiteral("firma.sql")), {.still = true}, &e);
        QCOMPARE(e.fehler, 0);
        QCOMPARE(zeileAlsText(*kopie, id), vorher);
    }

    // A new row is written with its id at once, while the journal keeps its
    // two lines; the replay of those lines on another copy must store the
    // very same cells, for every kind of value the writer takes and in
    // columns of every affinity, through the typed writer and through
    // sFelder/sWerte.
    void neueZeileWieIhreWiederholung_data()
    {
        QTest::addColumn<QVariant>("wert");
        QTest::newRow("NULL") << QVariant();
        QTest::newRow("wahr") << QVariant(true);
        QTest::newRow("falsch") << QVariant(false);
        QTest::newRow("int") << QVariant(-42);
        // The extremes of qint64, and below the largest quint64, which lies beyond qint64.
        QTest::newRow("int64 groesste") << QVariant(std::numeric_limits<qint64>::max());
        QTest::newRow("int64 kleinste") << QVariant(std::numeric_limits<qint64>::min());
        QTest::newRow("uint64 groesste") << QVariant(std::numeric_limits<quint64>::max());
        QTest::newRow("double") << QVariant(12.5);
        QTest::newRow("double 0.1") << QVariant(0.1);
        QTest::newRow("double negativ") << QVariant(-1234.56789);
        QTest::newRow("double ganz") << QVariant(3.0);
        // -0.0 differs from 0.0 only in its sign bit, which zeilenGenau keeps.
        QTest::newRow("double -0") << QVariant(-0.0);
        QTest::newRow("double 16 Ziffern") << QVariant(1.0 / 3.0);
        // Two literals the engine reads one bit apart from a correctly rounded
        // reading: the replay binds the first (15 digits) and compiles the second.
        QTest::newRow("double eigen 15 Ziffern") << QVariant(47926.7483037815);
        QTest::newRow("double eigen 16 Ziffern") << QVariant(0.611857180481231);
        QTest::newRow("double Exponent") << QVariant(1e20);
        QTest::newRow("double klein") << QVariant(1.5e-7);
        QTest::newRow("unendlich") << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("minus unendlich") << QVariant(-std::numeric_limits<double>::infinity());
        QTest::newRow("nan") << QVariant(std::nan(""));
        QTest::newRow("datum") << QVariant(QDate(2025, 6, 30));
        QTest::newRow("zeitpunkt") << QVariant(QDateTime(QDate(2025, 6, 30), QTime(13, 47, 11, 123)));
        QTest::newRow("uhrzeit") << QVariant(QTime(8, 0));
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien"));
        QTest::newRow("leerer Text") << QVariant(QString());
        QTest::newRow("text Umbrueche") << QVariant(QStringLiteral("Zeile 1\r\nZeile 2\rZeile 3\nEnde"));
        QTest::newRow("text Umlaute") << QVariant(QStringLiteral("Grüße aus Köln, Maß: 5 € ¶"));
        QTest::newRow("text Maske") << QVariant(QStringLiteral("a +! b '' c"));
        // A text with a NUL character inside.
        QTest::newRow("text NUL") << QVariant(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
        // Digits as text, with leading and trailing zeros a number would lose.
        QTest::newRow("text Zahl") << QVariant(QStringLiteral("00123.50"));
        QTest::newRow("blob") << QVariant(QByteArray("\x00\x01\xff'", 4));
        // QByteArray("") is an empty array, not a null one.
        QTest::newRow("leerer blob") << QVariant(QByteArray(""));
    }
    void neueZeileWieIhreWiederholung()
    {
        QFETCH(QVariant, wert);
        // One column for each affinity: INTEGER, REAL, TEXT, none and NUMERIC; the _tblOffsets row
        // gives werte its id counter at 0.
        m_db->fuehreSkriptAus(QStringLiteral(
            "CREATE TABLE werte (id INTEGER, c_int INTEGER, c_real REAL, c_text TEXT, c_frei, c_num NUMERIC);"
            "CREATE INDEX idx_werte_id ON werte (id);"
            "INSERT INTO _tblOffsets (tbl, idMax) VALUES ('werte', 0);"));
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(b);
        // The copy is taken after the table exists but before the journal is on, so only the
        // writes below are replayed into it.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("firma.db3")), b));
        m_db->setzeJournal(true);
        nIdBasis = 20000000;

        const QStringList spalten = {QStringLiteral("c_int"), QStringLiteral("c_real"), QStringLiteral("c_text"),
                                     QStringLiteral("c_frei"), QStringLiteral("c_num")};
        TDatensatz z;
        QStringList literale;
        // Every column gets the same value, and its literal is kept for the expected journal
        // lines.
        for (const QString& spalte : spalten) {
            z.setze(spalte, wert);
            literale << sqlWert(wert);
        }
        QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("werte"), sIdSpalte, z), 20000001);
        // fuegeEin takes its columns and values from the globals sFelder and sWerte; the %s
        // between the names becomes the comma of the journal's column list, as the third expected
        // line shows.
        sFelder = spalten.join(QStringLiteral("%s "));
        sWerte = literale.join(QStringLiteral(", "));
        // The second path draws the next id, 20000002.
        QCOMPARE(m_db->fuegeEin(QStringLiteral("werte"), sIdSpalte), 20000002);

        // The journal's lines as ever: the INSERT without the id, then the id's own line.
        QCOMPARE(zeilen().mid(1),
                 QStringList({QStringLiteral("INSERT INTO werte ([c_int],[c_real],[c_text],[c_frei],[c_num]) VALUES (") +
                                  literale.join(QLatin1Char(',')) + QStringLiteral(");"),
                              QStringLiteral("UPDATE werte SET id=20000001 WHERE rowid=%d;"),
                              QStringLiteral("INSERT INTO werte (c_int, c_real, c_text, c_frei, c_num) VALUES (") +
                                  literale.join(QStringLiteral(", ")) + QStringLiteral(");"),
                              QStringLiteral("UPDATE werte SET id=20000002 WHERE rowid=%d;")}));
        // Both rows must agree, and the replay on the copy must store them bit for bit.
        pruefeWiederholung(b);
    }

    // The logged update writes the row in the form the replay runs its line
    // in: the line is the UPDATE of the changed columns as ever, and a second
    // copy that replays it stores each cell with the same class and bits. The
    // second row takes the statement kept from the first.
    void aenderungWieIhreWiederholung_data() { neueZeileWieIhreWiederholung_data(); }
    void aenderungWieIhreWiederholung()
    {
        QFETCH(QVariant, wert);
        // Two rows, ids 1 and 2, with 7 or 'x' in every column, so each test value is a change for
        // both rows.
        m_db->fuehreSkriptAus(QStringLiteral(
            "CREATE TABLE werte (id INTEGER, c_int INTEGER, c_real REAL, c_text TEXT, c_frei, c_num NUMERIC);"
            "INSERT INTO werte VALUES (1, 7, 7, 'x', 7, 7), (2, 7, 7, 'x', 7, 7);"));
        const QString b = m_dir.filePath(QStringLiteral("b.db3"));
        QFile::remove(b);
        // The copy holds both rows with their old values, the state the two UPDATE lines are
        // replayed on.
        QVERIFY(QFile::copy(m_dir.filePath(QStringLiteral("firma.db3")), b));
        m_db->setzeJournal(true);

        TDatensatz z;
        QStringList zuweisungen;
        // Assignments built in the form the journal writes them: bracketed name, equals sign,
        // literal.
        for (const char* spalte : {"c_int", "c_real", "c_text", "c_frei", "c_num"}) {
            z.setze(QLatin1String(spalte), wert);
            zuweisungen << QStringLiteral("[%1]=%2").arg(QLatin1String(spalte), sqlWert(wert));
        }
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("werte"), sIdSpalte, 1, z));
        // The second row's decimals are those the engine read for the first.
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("werte"), sIdSpalte, 2, z));
        const QString liste = zuweisungen.join(QLatin1Char(','));
        // Both lines carry the same literals; only the id in the WHERE differs.
        QCOMPARE(zeilen().mid(1), QStringList({QStringLiteral("UPDATE werte SET %1 WHERE id = 1;").arg(liste),
                                               QStringLiteral("UPDATE werte SET %1 WHERE id = 2;").arg(liste)}));
        pruefeWiederholung(b);
    }

    // A row given with its id column is inserted as it is and numbered
    // afterwards, as before: the new id wins, both lines are journaled.
    void mitIdSpalteWieBisher()
    {
        m_db->setzeJournal(true);
        TDatensatz z;
        // ID is given in upper case with 77; the journal keeps the INSERT with it, and the id line
        // then sets 1.
        z.setze(QStringLiteral("name"), QStringLiteral("x")).setze(QStringLiteral("ID"), 77);
        // Ids start at 1 here, since init put nIdBasis at 0.
        QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), sIdSpalte, z), 1);
        sFelder = QStringLiteral("[id]%s name");
        sWerte = QStringLiteral("78, 'y'");
        // The 78 in sWerte is overwritten as well: the row ends with id 2.
        QCOMPARE(m_db->fuegeEin(QStringLiteral("kunde"), sIdSpalte), 2);
        QCOMPARE(zeilen().mid(1), QStringList({QStringLiteral("INSERT INTO kunde ([name],[ID]) VALUES ('x',77);"),
                                               QStringLiteral("UPDATE kunde SET id=1 WHERE rowid=%d;"),
                                               QStringLiteral("INSERT INTO kunde ([id], name) VALUES (78, 'y');"),
                                               QStringLiteral("UPDATE kunde SET id=2 WHERE rowid=%d;")}));
        // Both rows carry the drawn ids, not 77 or 78.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde WHERE id IN (1, 2)")), 2);
    }

    // A row that the table's conflict rule ignores: no id, no journal lines,
    // and the counter is where it was.
    void ignorierteZeileOhneIdUndJournal()
    {
        // ON CONFLICT IGNORE turns a second row with an equal name into a silent no-op instead of
        // an error.
        m_db->fuehreSkriptAus(QStringLiteral("CREATE TABLE eindeutig (id INTEGER, name TEXT UNIQUE ON CONFLICT IGNORE);"
                                             "INSERT INTO _tblOffsets (tbl, idMax) VALUES ('eindeutig', 0);"));
        m_db->setzeJournal(true);
        TDatensatz z;
        z.setze(QStringLiteral("name"), QStringLiteral("A"));
        QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("eindeutig"), sIdSpalte, z), 1);
        const QStringList vorher = zeilen();
        // The same name again: ignored, so 0 comes back and no line is added.
        QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("eindeutig"), sIdSpalte, z), 0);
        QCOMPARE(zeilen(), vorher);
        z.setze(QStringLiteral("name"), QStringLiteral("B"));
        // B gets 2, not 3: the ignored row used no number.
        QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("eindeutig"), sIdSpalte, z), 2);
    }

    // A failed insert takes its drawn id back with the transaction, alone or
    // as part of an operation that then cannot commit.
    void fehlerNimmtDieIdZurueck()
    {
        m_db->setzeJournal(true);
        // The journal's lines before anything is tried; at the end they must be the same.
        const QStringList vorher = zeilen();
        TDatensatz falsch;
        falsch.setze(QStringLiteral("gibtsnicht"), 1);
        // An unknown column makes the engine throw; alone, the insert leaves nothing behind.
        QVERIFY_THROWS_EXCEPTION(ESQLiteException, fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), sIdSpalte, falsch));
        {
            // An outer operation: the good insert in it draws id 1.
            TTransaktion operation(*m_db);
            TDatensatz gut;
            gut.setze(QStringLiteral("name"), QStringLiteral("a"));
            QCOMPARE(fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), sIdSpalte, gut), 1);
            QVERIFY_THROWS_EXCEPTION(ESQLiteException,
                                     fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), sIdSpalte, falsch));
            // After a failed insert inside it, the operation refuses to commit and throws EFehler;
            // leaving the scope rolls it back, good row included.
            QVERIFY_THROWS_EXCEPTION(EFehler, operation.bestaetige());
        }
        QCOMPARE(zeilen(), vorher);
        // idMax back at 0: the id drawn inside was taken back with the transaction.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE tbl='kunde'")), 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 0);
        // Autocommit is on again, so no transaction was left open.
        QVERIFY(sqlite3_get_autocommit(m_db->handle()));
    }

    void fehlendeZeileUndFehler()
    {
        TDatensatz z;
        z.setze(QStringLiteral("name"), QStringLiteral("x"));
        // No row with id 99: false, with a message in letzterFehler.
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), 99, z));
        QVERIFY(!m_db->letzterFehler().isEmpty());
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), z);
        QVERIFY(id > 0);
        TDatensatz falsch;
        falsch.setze(QStringLiteral("gibtsnicht"), 1);
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, falsch));
        // The message names the unknown column.
        QVERIFY(m_db->letzterFehler().contains(QStringLiteral("gibtsnicht")));
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, z));
        // A successful update clears the last error.
        QVERIFY(m_db->letzterFehler().isEmpty());
        // Names are the program's own: anything else never reaches the SQL.
        TDatensatz boese;
        // A column name carrying SQL text: the insert fails an assertion, the update answers
        // false, and the row count shows nothing got in.
        boese.setze(QStringLiteral("name) VALUES (1); --"), 1);
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed,
                                 fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), boese));
        QVERIFY(!aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, boese));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM kunde")), 1);
    }

    void leererDatensatz()
    {
        m_db->setzeJournal(true);
        // An empty record still inserts a row, with the columns' defaults, and draws id 1.
        const int id = fuegeDatensatzEin(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), TDatensatz());
        QCOMPARE(id, 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT papierkorb FROM kunde WHERE id=1")), 0);  // the default
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), id, TDatensatz()));
        // The empty update wrote no line: still the 3 lines left by the insert.
        QCOMPARE(zeilen().size(), 3);
    }

    // Each row stores a value through a literal, then updates the column with neu; geaendert tells
    // whether the typed comparison sees a change and journals an UPDATE.
    void typisierterVergleich_data()
    {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("gespeichert");  // SQL literal
        QTest::addColumn<QVariant>("neu");
        QTest::addColumn<bool>("geaendert");
        QTest::newRow("NULL zu leer") << QStringLiteral("ort") << QStringLiteral("NULL") << QVariant(QString()) << true;
        QTest::newRow("leer zu NULL") << QStringLiteral("ort") << QStringLiteral("''") << QVariant() << true;
        QTest::newRow("'null' zu NULL") << QStringLiteral("ort") << QStringLiteral("'null'") << QVariant() << true;
        QTest::newRow("NULL bleibt") << QStringLiteral("ort") << QStringLiteral("NULL") << QVariant() << false;
        // 0.1+0.2 is stored as the double sum, which is not the double 0.3, so the update counts
        // as a change.
        QTest::newRow("0.3 genau") << QStringLiteral("geburt") << QStringLiteral("0.1+0.2") << QVariant(0.3) << true;
        QTest::newRow("12.5 bleibt") << QStringLiteral("geburt") << QStringLiteral("12.5") << QVariant(12.5) << false;
        // 0 is not NULL in a real column either.
        QTest::newRow("0 zu NULL") << QStringLiteral("geburt") << QStringLiteral("0") << QVariant() << true;
        // The integer 7 in a REAL column reads back as 7.0 and equals 7.
        QTest::newRow("Ganzzahl in REAL") << QStringLiteral("geburt") << QStringLiteral("7") << QVariant(7) << false;
        // Texts compare exactly, case and trailing blanks included.
        QTest::newRow("Groß/klein") << QStringLiteral("name") << QStringLiteral("'abc'") << QVariant(QStringLiteral("ABC")) << true;
        QTest::newRow("Blanks") << QStringLiteral("name") << QStringLiteral("'abc'") << QVariant(QStringLiteral("abc ")) << true;
    }
    void typisierterVergleich()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, gespeichert);
        QFETCH(QVariant, neu);
        QFETCH(bool, geaendert);
        // Written before the journal is on, so the only line added later is the UPDATE, if any.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, %1) VALUES (1, %2)").arg(spalte, gespeichert));
        m_db->setzeJournal(true);
        TDatensatz z;
        z.setze(spalte, neu);
        QVERIFY(aendereDatensatz(*m_db, QStringLiteral("kunde"), QStringLiteral("id"), 1, z));
        // Two lines means the first line plus one UPDATE.
        QCOMPARE(zeilen().size() == 2, geaendert);
        // IS compares NULL-safely, so in either case the column must now hold exactly neu's
        // literal.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT %1 IS (%2) FROM kunde WHERE id=1").arg(spalte, sqlWert(neu))), 1);
    }
};

TARNISEL_TEST_MAIN(TestDatensatz)
#include "tst_datensatz.moc"
