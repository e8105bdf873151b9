// SQL literal helpers and the template filler.
#include "TestDateien.h"
#include "TestDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uFormat.h"

#include <QFile>
#include <QTemporaryDir>

// TestDBHelp checks the SQL literal helpers as plain string functions. Where a literal must also
// survive SQLite, it opens a scratch database in a temporary directory and compares the value
// SQLite returns with the input.
class TestDBHelp : public QObject {
    Q_OBJECT

    static QStringList sonderTexte()
    {
        // The list mixes single and double quotes, the "+!" quote mask alone and inside quotes,
        // every line-break form, text that already holds a "¶c" marker, embedded NUL characters,
        // characters outside the BMP and a null QString. sqlTextForm and sqlTextInDerDatenbank
        // both run over it, so each escape path is tried in text and in the database.
        return {QStringLiteral("O'Brien"),
                QStringLiteral("Er sagt \"Ja\""),
                QStringLiteral("a+!b"),
                QStringLiteral("+!"),
                QStringLiteral("'+!'"),
                QStringLiteral("x;y,z"),
                QStringLiteral("100%s %d %"),
                QStringLiteral("Zeile 1\r\nZeile 2"),
                QStringLiteral("\nnur LF\n"),
                QStringLiteral("CR\rallein"),
                QStringLiteral("Größe Übung ß äöü ÄÖÜ"),
                QStringLiteral("€ „Zitat“ Ω 漢字 \U0001F434"),
                QStringLiteral("''"),
                QStringLiteral("'||char(10)||'"),
                QStringLiteral("   blanks   "),
                QStringLiteral("name"),
                QStringLiteral("-- kein Kommentar"),
                QStringLiteral("¶c schon eine Marke\r\n¶n"),
                QStringLiteral("NUL") + QChar(0) + QStringLiteral("mitten") + QChar(0),
                QStringLiteral("+!+!\r\n+\n!"),
                QString()};
    }

private Q_SLOTS:
    void zahlen_data()
    {
        // floatZuSql, floatZuSqlPunkt and zahlZuSql must agree on each row. The expected texts
        // show a dot as separator, no trailing zeros, "0" for zero, "1E20" in exponent form, and
        // 1/3 cut to 15 significant digits.
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("sql");
        QTest::newRow("1234.5") << 1234.5 << "1234.5";
        QTest::newRow("0.1") << 0.1 << "0.1";
        QTest::newRow("1E20") << 1e20 << "1E20";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("-2.25") << -2.25 << "-2.25";
        QTest::newRow("1/3") << 1.0 / 3.0 << "0.333333333333333";
    }
    void zahlen()
    {
        QFETCH(double, wert);
        QFETCH(QString, sql);
        // The premise is that the format settings use a comma as decimal separator; the dotted
        // results then show the helpers do not take the separator from those settings.
        QCOMPARE(formatEinstellungen().dezimalTrenner, QLatin1Char(','));  // German settings
        QCOMPARE(floatZuSql(wert), sql);
        QCOMPARE(floatZuSqlPunkt(wert), sql);
        QCOMPARE(zahlZuSql(wert), sql);
    }

    void datumTexte_data()
    {
        // Empty text, blanks only and "0" all give null. Blanks around a date are trimmed before
        // parsing, so " 01.01.2000 " gives the same 36526 as the plain date.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sql");
        QTest::newRow("leer") << "" << "null";
        QTest::newRow("blanks") << "   " << "null";
        QTest::newRow("0") << "0" << "null";
        QTest::newRow("2000") << "01.01.2000" << "36526";
        QTest::newRow("mit blanks") << " 01.01.2000 " << "36526";
    }
    void datumTexte()
    {
        QFETCH(QString, text);
        QTEST(datumTextZuSql(text), "sql");
    }
    void datumFehler()
    {
        // An impossible or unreadable date raises EConvertError instead of giving null.
        QVERIFY_THROWS_EXCEPTION(EConvertError, datumTextZuSql(QStringLiteral("32.13.2000")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, datumTextZuSql(QStringLiteral("abc")));
        // datumZuSql agrees with datumTextZuSql on 36526 for the same day, and it also throws for
        // 30 February.
        QCOMPARE(datumZuSql(2000, 1, 1), QStringLiteral("36526"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, datumZuSql(2000, 2, 30));
    }

    void einfacheHelfer()
    {
        // textOderNull passes text through without quotes and maps only a null string to "null".
        QCOMPARE(textOderNull(QString()), QStringLiteral("null"));
        QCOMPARE(textOderNull(QStringLiteral("abc")), QStringLiteral("abc"));
        // zahlTextOderNull and textZuSqlZahl both turn a decimal comma into a dot and throw
        // EConvertError for anything that is not a number. They differ only on empty input: one
        // gives "null", the other "0.0".
        QCOMPARE(zahlTextOderNull(QString()), QStringLiteral("null"));
        QCOMPARE(zahlTextOderNull(QStringLiteral("12,5")), QStringLiteral("12.5"));
        QCOMPARE(zahlTextOderNull(QStringLiteral("170")), QStringLiteral("170"));
        // Fixed: only a number reaches the SQL text.
        QVERIFY_THROWS_EXCEPTION(EConvertError, zahlTextOderNull(QStringLiteral("(SELECT(password)FROM(kennwort))")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, zahlTextOderNull(QStringLiteral("name")));
        QCOMPARE(textZuSqlZahl(QString()), QStringLiteral("0.0"));
        QCOMPARE(textZuSqlZahl(QStringLiteral("12,5")), QStringLiteral("12.5"));
        QVERIFY_THROWS_EXCEPTION(EConvertError, textZuSqlZahl(QStringLiteral("x")));
        // Replacement runs left to right without overlap and is case-sensitive. In "aaa" the first
        // "aa" becomes "b" and the last "a" stays, giving "ba". In "aAa" the capital A is
        // untouched.
        QCOMPARE(dbErsetzeAlle(QStringLiteral("aaa"), QStringLiteral("aa"), QStringLiteral("b")), QStringLiteral("ba"));
        QCOMPARE(dbErsetzeAlle(QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("x")), QStringLiteral("xAx"));
        // Unlike textOderNull, sqlTextOderNull wraps non-null text in single quotes.
        QCOMPARE(sqlTextOderNull(QString()), QStringLiteral("null"));
        QCOMPARE(sqlTextOderNull(QStringLiteral("a")), QStringLiteral("'a'"));
    }

    void quoteHelfer()
    {
        // "+!" is the masked form of a single quote. anfzMaskieren writes it and maskeZuAnfz reads
        // it back. maskeZuAnfzPaar turns it into a doubled quote, which is the escaped form inside
        // a quoted literal.
        QCOMPARE(anfzVerdoppeln(QStringLiteral("O'Brien")), QStringLiteral("O''Brien"));
        QCOMPARE(anfzMaskieren(QStringLiteral("O'Brien")), QStringLiteral("O+!Brien"));
        QCOMPARE(maskeZuAnfzPaar(QStringLiteral("'O+!Brien'")), QStringLiteral("'O''Brien'"));
        QCOMPARE(maskeZuAnfz(QStringLiteral("O+!Brien")), QStringLiteral("O'Brien"));
        QCOMPARE(sqlMonat(QStringLiteral("datum")), QStringLiteral("strftime('%m',datum+2415018.5)"));
        QCOMPARE(sqlJahr(QStringLiteral("datum")), QStringLiteral("strftime('%Y',datum+2415018.5)"));
    }

    void umlaute_data()
    {
        // Only the lower-case ä, ö, ü and ß are spelled out. Capitals stay as they are, as the
        // "Übung" and "ÄÖ" rows show.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("straße") << "straße" << "strasse";
        QTest::newRow("Ü bleibt") << "Übung" << "Übung";
        QTest::newRow("alle") << "äöüß" << "aeoeuess";
        QTest::newRow("Ä Ö bleiben") << "ÄÖ" << "ÄÖ";
    }
    void umlaute()
    {
        QFETCH(QString, text);
        QTEST(umlauteErsetzen(text), "ergebnis");
    }

    void sqlTextForm()
    {
        // Quotes are doubled and a null string gives the empty literal ''.
        QCOMPARE(sqlText(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
        QCOMPARE(sqlText(QString()), QStringLiteral("''"));
        // Line breaks become "¶" plus a letter and are restored by a replace() call. A CRLF pair
        // is one marker (¶c) restored as char(13,10). A lone LF and a lone CR each get their own
        // marker and their own nested replace(), with the innermost replace() handling the marker
        // listed last.
        QCOMPARE(sqlText(QStringLiteral("a\r\nb")), QStringLiteral("replace('a¶cb','¶c',char(13,10))"));
        QCOMPARE(sqlText(QStringLiteral("a\nb\rc")),
                 QStringLiteral("replace(replace('a¶nb¶rc','¶r',char(13)),'¶n',char(10))"));
        // A literal "+!" in the text becomes ¶p and is restored as char(43,33). This keeps "+!"
        // out of the literal, since fuelleVorlage would turn it into a doubled quote (row
        // "maske").
        QCOMPARE(sqlText(QStringLiteral("a+!b")), QStringLiteral("replace('a¶pb','¶p',char(43,33))"));
        // A text that itself holds "¶" gets the private-use character U+E000 as its marker
        // instead, so the "¶" it holds comes back unchanged.
        QCOMPARE(sqlText(QStringLiteral("¶\n")), QStringLiteral("replace('¶\uE000n','\uE000n',char(10))"));
        QCOMPARE(sqlText(QStringLiteral("Er sagt \"Ja\"")), QStringLiteral("'Er sagt \"Ja\"'"));
        // For every special text, the literal must hold no raw CR, LF or NUL and no "+!". It must
        // also nest at most five replace() calls, so the depth does not grow with the text.
        for (const QString& t : sonderTexte()) {
            const QString s = sqlText(t);
            QVERIFY2(!s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')) && !s.contains(QChar(0)),
                     qPrintable(s));
            QVERIFY2(!s.contains(QLatin1String("+!")), qPrintable(s));
            QVERIFY(s.count(QLatin1String("replace(")) <= 5);
        }
    }

    void sqlTextOhneFreieMarke()
    {
        // A text holding every marker character still gets an exact literal.
        QString t = QStringLiteral("¶\r\n");
        // Adding "¶" and every character from U+E000 to U+F8FF leaves no marker free. The loop
        // ends because 0xF900 fails the bound, well below the char16_t limit.
        for (char16_t c = 0xE000; c <= 0xF8FF; ++c) t += QChar(c);
        const QString s = sqlText(t);
        // With no free marker, sqlText falls back to a CAST of a hex blob literal. The query then
        // checks that SQLite still returns the exact text.
        QVERIFY(s.startsWith(QStringLiteral("CAST(X'")));
        QTemporaryDir dir;
        const auto db = neueDb(dir.filePath(QStringLiteral("t.db3")));
        QCOMPARE(db->oeffneAbfrage(QStringLiteral("SELECT ") + s + QStringLiteral(" AS v"))->feld(u"v"), t);
    }

    void tausendeUmbruecheInKonstanterTiefe()
    {
        // A chain of '||char(13,10)||' fails beyond about 500 breaks.
        QString t;
        // Each of the 3000 lines holds quotes, "+!", a NUL and all three break forms. The nesting
        // depends on which kinds of break occur, not on how many, so the whole literal still
        // parses and returns the text unchanged.
        for (int i = 0; i < 3000; ++i) t += QStringLiteral("Zeile %1 'x' +! ").arg(i) + QChar(0) + QStringLiteral("\r\n\n\r");
        QTemporaryDir dir;
        const auto db = neueDb(dir.filePath(QStringLiteral("t.db3")));
        QCOMPARE(db->oeffneAbfrage(QStringLiteral("SELECT ") + sqlText(t) + QStringLiteral(" AS v"))->feld(u"v"), t);
    }

    void sqlTextInDerDatenbank()
    {
        QTemporaryDir dir;
        const auto db = neueDb(dir.filePath(QStringLiteral("t.db3")));
        // The null QString also passes here, because sqlText gives '' for it and Qt compares a
        // null and an empty QString as equal.
        for (const QString& t : sonderTexte()) {
            auto q = db->oeffneAbfrage(QStringLiteral("SELECT ") + sqlText(t) + QStringLiteral(" AS v"));
            QCOMPARE(q->feld(u"v"), t);
        }
        // 36526.5 is noon of the day that datumZuSql(2000, 1, 1) gives. The two expressions must
        // therefore return the texts "01" and "2000".
        auto q = db->oeffneAbfrage(QStringLiteral("SELECT %1 AS m, %2 AS j FROM (SELECT 36526.5 AS datum)")
                                      .arg(sqlMonat(QStringLiteral("datum")), sqlJahr(QStringLiteral("datum"))));
        QCOMPARE(q->feld(u"m"), QStringLiteral("01"));
        QCOMPARE(q->feld(u"j"), QStringLiteral("2000"));
    }

    void fuelleVorlageFaelle_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<QString>("ergebnis");
        // fuelleVorlage fills each %s in order with the next value from teileWerte and puts a
        // comma after a value when another value follows. Placeholders left without a value stay
        // as "%s", and surplus values are dropped, as the "zu wenige" and "zu viele" rows show.
        QTest::newRow("drei") << "a=%s b=%s c=%s" << "'x', 5, 'y'" << "a='x', b=5, c='y'";
        // Inside a quoted value the mask "+!" becomes a doubled quote, while an already doubled
        // quote, a "%s" inside a literal and a char() chain are taken over as they are.
        QTest::newRow("maske") << "t=%s n=%s" << "'Er sagt +!Ja+!, gut', 1" << "t='Er sagt ''Ja'', gut', n=1";
        QTest::newRow("leeres literal zuerst") << "a=%s b=%s" << "'', 5" << "a='', b=5";
        QTest::newRow("zu wenige werte") << "a=%s b=%s c=%s" << "1, 2" << "a=1, b=2 c=%s";
        QTest::newRow("null") << "a=%s b=%s" << "null, 'x'" << "a=null, b='x'";
        QTest::newRow("verdoppelt") << "a=%s b=%s" << "'O''Brien, 100%s', 2" << "a='O''Brien, 100%s', b=2";
        QTest::newRow("umbruch") << "a=%s b=%s" << "'x'||char(13,10)||'y', 2" << "a='x'||char(13,10)||'y', b=2";
        QTest::newRow("zu viele werte") << "a=%s" << "1, 2" << "a=1,";
    }
    void fuelleVorlageFaelle()
    {
        QFETCH(QString, vorlage);
        QFETCH(QString, werte);
        QTEST(fuelleVorlage(vorlage, werte), "ergebnis");
    }

    void werteTeilen()
    {
        // Splitting happens only at top-level commas, and the blank after each separator is
        // dropped. Commas inside single-quoted text and inside parentheses stay in their part, so
        // the five parts keep 'a, b' and round(1.5, 0) whole.
        const QStringList w = teileWerte(QStringLiteral("'a, b', 5, null, 'x'||char(10)||'y', round(1.5, 0)"));
        QCOMPARE(w.size(), 5);
        QCOMPARE(w[0], QStringLiteral("'a, b'"));
        QCOMPARE(w[3], QStringLiteral("'x'||char(10)||'y'"));
        QCOMPARE(w[4], QStringLiteral("round(1.5, 0)"));
        // A replace() produced by sqlText stays a single value, even with a comma inside its
        // literal and inside char(13,10).
        const QStringList r = teileWerte(QStringLiteral("replace('a¶cb, c','¶c',char(13,10)), 7"));
        QCOMPARE(r, (QStringList{QStringLiteral("replace('a¶cb, c','¶c',char(13,10))"), QStringLiteral("7")}));
    }
};

TARNISEL_TEST_MAIN(TestDBHelp)
#include "tst_dbhelp.moc"
