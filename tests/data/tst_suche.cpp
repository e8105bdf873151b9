// The search helpers on a connection: tfold folds umlauts, wildcards typed by
// the user are taken literally, and the text is always a bound value.
#include "DBTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "uDB_Suche.h"

// Tests the search conditions in uDB_Suche against a small kunde table that initTestCase fills
// once for the whole class.
class TestSuche : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    std::unique_ptr<TDBase> m_db;

    // Appends the condition and its bound values to a base query and returns the matching names in
    // id order. A NULL name comes back as an empty string.
    QStringList namen(const TSqlBedingung& bedingung)
    {
        QString sql = QStringLiteral("SELECT name FROM kunde WHERE (id > 0)");
        QVariantList werte;
        haengeAn(sql, werte, bedingung);
        QStringList n;
        for (auto t = m_db->oeffneAbfrage(sql + QStringLiteral(" ORDER BY id"), werte); !t->istEnde(); t->naechster())
            n << t->feldAlsText("name");
        return n;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // One database serves every test. Tests that add rows or indexes remove them again before
        // they end.
        m_db = kleineDb(m_ordner.filePath(QStringLiteral("suche.db3")));
        const QStringList namen = {"Müller", "MÜLLER-Lüdenscheidt", "Mueller", "O'Brien", "50% Rabatt",
                                   "500 Pferde", "a_b", "axb", "Öztürk", "Straße", "back\\slash", "STRASSE"};
        int id = 0;
        for (const QString& name : namen)
            m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (%1, '%2')")
                                   .arg(++id)
                                   .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
        // A row with a NULL name checks that the searches skip it or return it empty without
        // failing.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (%1, NULL)").arg(++id));
    }
    void cleanupTestCase() { m_db.reset(); }

    void tfoldAufJederVerbindung_data()
    {
        QTest::addColumn<QString>("ausdruck");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("Umlaute") << "tfold('ÄÖÜ Straße')" << "äöü straße";
        QTest::newRow("ASCII") << "tfold('MiXeD 12')" << "mixed 12";
        QTest::newRow("Zahl") << "tfold(42)" << "42";
        // tfold passes NULL through, so ifnull turns the result into visible text.
        QTest::newRow("NULL") << "ifnull(tfold(NULL), 'null')" << "null";
    }
    void tfoldAufJederVerbindung()
    {
        QFETCH(QString, ausdruck);
        QFETCH(QString, ergebnis);
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT ") + ausdruck + QStringLiteral(" AS x"));
        QCOMPARE(t->feldAlsText("x"), ergebnis);
    }

    void suchen_data()
    {
        QTest::addColumn<int>("art");  // 0 begins with, 1 contains
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("treffer");
        // Mueller is not found: folding lowers Ü to ü but does not spell it as ue.
        QTest::newRow("MÜ") << 0 << "MÜ" << QStringList{"Müller", "MÜLLER-Lüdenscheidt"};
        QTest::newRow("ö klein") << 0 << "öz" << QStringList{"Öztürk"};
        QTest::newRow("O'Brien") << 0 << "O'Brien" << QStringList{"O'Brien"};
        // 50% must not match 500 Pferde, and a_b must not match axb; the LIKE wildcards are
        // escaped.
        QTest::newRow("50%") << 0 << "50%" << QStringList{"50% Rabatt"};
        QTest::newRow("a_b") << 0 << "a_b" << QStringList{"a_b"};
        QTest::newRow("Backslash") << 1 << "k\\s" << QStringList{"back\\slash"};
        QTest::newRow("enthält lüd") << 1 << "LÜD" << QStringList{"MÜLLER-Lüdenscheidt"};
        // STRASSE does not find Straße, because ß is not expanded to ss.
        QTest::newRow("ß") << 1 << "STRASSE" << QStringList{"STRASSE"};
        // A quoted injection attempt finds nothing, because the text is bound, not spliced.
        QTest::newRow("Einschleusung") << 0 << "x' OR '1'='1" << QStringList{};
    }
    void suchen()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(QStringList, treffer);
        const TSqlBedingung b = art == 0 ? beginntMit(QStringLiteral("name"), text) : enthaelt(QStringLiteral("name"), text);
        // The typed text must never appear in the generated SQL, only as a parameter.
        QVERIFY(!b.sql.contains(text));
        QCOMPARE(namen(b), treffer);
    }

    void mehrereSpalten()
    {
        const TSqlBedingung b = enthaeltEine({QStringLiteral("name"), QStringLiteral("ort")}, QStringLiteral("rabatt"));
        // Each searched column gets its own bound copy of the text.
        QCOMPARE(b.parameter.size(), 2);
        QCOMPARE(namen(b), QStringList{"50% Rabatt"});
        // An empty column list yields an empty condition.
        QVERIFY(enthaeltEine({}, QStringLiteral("x")).leer());
    }

    void listenSucheDerFenster_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("treffer");
        // Empty text adds no restriction, so every row comes back, the NULL name as an empty
        // string.
        QTest::newRow("leer") << "" << QStringList{"Müller", "MÜLLER-Lüdenscheidt", "Mueller", "O'Brien", "50% Rabatt",
                                                   "500 Pferde", "a_b", "axb", "Öztürk", "Straße", "back\\slash",
                                                   "STRASSE", ""};
        // With ** between two characters, the expected names are those beginning with either
        // character.
        QTest::newRow("zwei Buchstaben") << "O**Ö" << QStringList{"O'Brien", "Öztürk"};
        QTest::newRow("Ziffern") << "1**5" << QStringList{"50% Rabatt", "500 Pferde"};
        QTest::newRow("S") << "s" << QStringList{"Straße", "STRASSE"};
    }
    void listenSucheDerFenster()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, treffer);
        QCOMPARE(namen(listenSuche(QStringLiteral("name"), text)), treffer);
    }

    // The letter S leaves out the names beginning with "Sch" only in a
    // window that has a button "Sch" for them (the customers); elsewhere S
    // finds every S.
    void sUndSch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("schKnopf");
        QTest::addColumn<QStringList>("treffer");
        QTest::newRow("S ohne Knopf Sch") << "S" << false << QStringList{"Straße", "STRASSE", "Schulte"};
        QTest::newRow("S mit Knopf Sch") << "S" << true << QStringList{"Straße", "STRASSE"};
        QTest::newRow("Sch mit Knopf Sch") << "Sch" << true << QStringList{"Schulte"};
    }
    void sUndSch()
    {
        QFETCH(QString, text);
        QFETCH(bool, schKnopf);
        QFETCH(QStringList, treffer);
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO kunde (id, name) VALUES (100, 'Schulte')"));
        const QStringList gefunden = namen(listenSuche(QStringLiteral("name"), text, schKnopf));
        // The extra row is deleted before the compare, so a failing compare cannot leave it behind
        // for later rows.
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM kunde WHERE id = 100"));
        QCOMPARE(gefunden, treffer);
    }

    // The folded key SQLite computes from its own functions and the folding
    // of the typed side agree, so the index on the key finds what is typed.
    void faltSchluesselWieFaltText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("Umlaute") << "ÄÖÜ äöü ß ẞ";
        QTest::newRow("Akzente") << "ÉÈÀÇÅØ éèàçåø";
        QTest::newRow("ASCII") << "MiXeD 12 _%\\";
        QTest::newRow("bleibt") << "ÑŠŁ Ελλάδα";
    }
    void faltSchluesselWieFaltText()
    {
        QFETCH(QString, text);
        // The SQL folding of a bound value must equal the C++ faltText of the same text, or an
        // index on the key would miss typed input.
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT %1 AS f").arg(faltAusdruck(QStringLiteral("?1"))), {text});
        QCOMPARE(t->feldAlsText("f"), faltText(text));
        // Only some letters are folded: Š keeps its case while Ä and É are lowered.
        QCOMPARE(faltText(QStringLiteral("ÄÉŠ")), QStringLiteral("äéŠ"));
    }

    // A search for the beginning of a text reads the index on the column's
    // folded key, and finds what the scan found.
    void anfangLiestIndexDesFaltSchluessels()
    {
        m_db->fuehreSqlAus(QStringLiteral("CREATE INDEX idx_kunde_falt ON kunde (%1)").arg(faltAusdruck(QStringLiteral("name"))));
        const TSqlBedingung b = beginntMit(QStringLiteral("name"), QStringLiteral("MÜ"));
        // The plan must name the expression index, so the begins-with condition is written in the
        // indexed expression's exact form.
        const QString plan = abfragePlan(*m_db, QStringLiteral("SELECT name FROM kunde WHERE ") + b.sql, b.parameter);
        QVERIFY2(plan.contains(QStringLiteral("idx_kunde_falt")), qPrintable(plan));
        QCOMPARE(namen(b), (QStringList{"Müller", "MÜLLER-Lüdenscheidt"}));
        // The index is dropped so the other tests' plans and results are unaffected.
        m_db->fuehreSqlAus(QStringLiteral("DROP INDEX idx_kunde_falt"));
    }

    void maskieren()
    {
        // Backslash is the LIKE escape character, so it is doubled itself, along with escaping %
        // and _.
        QCOMPARE(likeMaskiert(QStringLiteral("50%_a\\b")), QStringLiteral("50\\%\\_a\\\\b"));
        // The capital ẞ folds to ß.
        QCOMPARE(faltText(QStringLiteral("ÄÖÜẞ")), QStringLiteral("äöüß"));
    }
};

TARNISEL_TEST_MAIN(TestSuche)
#include "tst_suche.moc"
