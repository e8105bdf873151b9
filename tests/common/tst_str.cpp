/*
 * Data-driven Qt tests pin down the string helpers: replacement with and without case, character
 * filters, stripping quotes, the reversible character shift, and the CSV splitters with their
 * overflow errors and field lookup. Each *_data slot builds a table whose columns the slot of the
 * same name reads back with QFETCH by name and type, so the column names and types in both must
 * stay in step. The split and field tests fill their targets with "alt" first, so a row can show
 * which slots a function overwrites or blanks.
 */
#include "TestMain.h"
#include "uFehler.h"
#include "uStr.h"

namespace {
// One double-quote character, so that rows built from it show where each quote sits.
const QString Q = QStringLiteral("\"");
}

class TestStr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ersetzeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<bool>("grossKlein");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("%s zu Komma") << "a%sb%s" << "%s" << "," << true << "a,b,";
        // The inserted text is not searched again: "xax" with "a" to "aa" gives "xaax" and ends,
        // even though the replacement contains the search text.
        QTest::newRow("Ersatz enthält Suche") << "xax" << "a" << "aa" << true << "xaax";
        // Matches are taken left to right without overlap: "aaaa" holds "aa" twice, giving "bb"
        // rather than three hits.
        QTest::newRow("nicht überlappend") << "aaaa" << "aa" << "b" << true << "bb";
        // With grossKlein true the match is case-sensitive, so the lowercase pattern misses the
        // mixed-case text and nothing changes.
        QTest::newRow("Groß/klein beachtet") << "[Anzahl] INTEGER" << "[anzahl] integer" << "[anzahl] REAL" << true
                                             << "[Anzahl] INTEGER";
        // With grossKlein false the match ignores case, but the replacement goes in exactly as
        // written, lowercase here, while the text around it is kept.
        QTest::newRow("Groß/klein egal") << "x [Anzahl] INTEGER," << "[anzahl] integer" << "[anzahl] REAL" << false
                                         << "x [anzahl] REAL,";
        // The case-insensitive match is expected not to fold umlauts: "ä" does not find "Ä", so
        // the text stays unchanged.
        QTest::newRow("Umlaute nicht gefaltet") << "Ärger" << "ä" << "ae" << false << "Ärger";
        // An empty search text leaves the input as it is.
        QTest::newRow("leere Suche") << "abc" << "" << "x" << true << "abc";
        // A match that would run past the end ("cd" against the final "c") does not count.
        QTest::newRow("am Ende abgeschnitten") << "abc" << "cd" << "x" << true << "abc";
    }
    void ersetzeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, suche);
        QFETCH(QString, ersatz);
        QFETCH(bool, grossKlein);
        QFETCH(QString, ergebnis);
        QCOMPARE(::ersetzeText(text, suche, ersatz, grossKlein), ergebnis);
        // ersetzeAlle takes no case flag, so it is compared only on the case-sensitive rows, where
        // it must give the same result as ersetzeText.
        if (grossKlein)
            QCOMPARE(ersetzeAlle(text, suche, ersatz), ergebnis);
    }

    void filter()
    {
        // Everything that is not a digit is dropped, including the umlaut and the separators.
        QCOMPARE(nurZiffern(QStringLiteral("DE 12-34ä5")), QStringLiteral("12345"));
        // The umlaut is dropped along with digits and blanks, so only the plain letters "Mhrex"
        // remain.
        QCOMPARE(nurBuchstaben(QStringLiteral("Möhre 12x")), QStringLiteral("Mhrex"));
        QCOMPARE(entferneZeichen(QStringLiteral("1 234 5"), QLatin1Char(' ')), QStringLiteral("12345"));
        QCOMPARE(minInt(3, -2), -2);
        QCOMPARE(maxInt(3, -2), 3);
    }

    void entferneAnfuehrungszeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("in Quotes") << Q + "abc" + Q << "abc";
        QTest::newRow("leer") << "" << "";
        QTest::newRow("ohne") << "abc" << "abc";
        // With a quote inside, only the opening quote is removed; the inner and closing quotes
        // stay.
        QTest::newRow("inneres Quote") << Q + "a" + Q + "b" + Q << "a" + Q + "b" + Q;
        QTest::newRow("nur vorne") << Q + "abc" << "abc";
        // A quote only at the end is left alone; a change is expected only when the text starts
        // with a quote.
        QTest::newRow("nur hinten") << "abc" + Q << "abc" + Q;
        // A lone quote is removed entirely and leaves an empty string.
        QTest::newRow("ein Quote") << Q << "";
    }
    void entferneAnfuehrungszeichen()
    {
        QFETCH(QString, text);
        QFETCH(QString, ergebnis);
        QCOMPARE(::entferneAnfuehrungszeichen(text), ergebnis);
    }

    void verschiebeZeichen()
    {
        // Mixed case, digits and a dash, so that each kind of character is covered by the checks
        // below.
        const QString roh = QStringLiteral("ab12-xyZ");
        const QString verschoben = ::verschiebeZeichen(roh, 5);
        QCOMPARE(verschoben.size(), roh.size());
        // The shifted text must differ from the plain upper-case input, so a shift of 5 does
        // change the characters.
        QVERIFY(verschoben != roh.toUpper());
        // The dash at index 4 comes through unshifted.
        QCOMPARE(verschoben[4], QLatin1Char('-'));
        // Shifting back by -5 gives the input in upper case, so the shift also upper-cases the
        // letters.
        QCOMPARE(::verschiebeZeichen(verschoben, -5), roh.toUpper());
        // A shift of 5 + 36 gives the same result as 5, so shifts wrap around with a cycle of 36.
        QCOMPARE(::verschiebeZeichen(roh, 5 + 36), verschoben); // rund ums Alphabet
        QCOMPARE(::verschiebeZeichen(roh, 5), verschoben);      // immer gleich
    }

    void split_data()
    {
        QTest::addColumn<QString>("art"); // "C" or "ANFZ"
        QTest::addColumn<QChar>("trenner");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("groesse");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<QStringList>("felder");
        QTest::newRow("leeres Feld") << "C" << QChar(';') << "a;;c" << 3 << 3 << QStringList{"a", "", "c"};
        // An empty text counts as one field, yet every slot of the target is blanked, both of the
        // two here.
        QTest::newRow("leerer Text") << "C" << QChar(';') << "" << 2 << 1 << QStringList{"", ""};
        // Slots after the last field are set to empty rather than left as "alt"; the return value
        // counts only the two fields found.
        QTest::newRow("Rest leer") << "C" << QChar(',') << "a,b" << 4 << 2 << QStringList{"a", "b", "", ""};
        // The plain splitter ignores quotes: the comma inside the quoted part still splits, and
        // the quote characters stay in the pieces.
        QTest::newRow("keine Quotes in C") << "C" << QChar(',') << "1," + Q + "x,y" + Q << 3 << 3
                                           << QStringList{"1", Q + "x", "y" + Q};
        // The ANFZ splitter keeps the quotes in the field but treats the separator inside them as
        // text.
        QTest::newRow("ANFZ quoted") << "ANFZ" << QChar(',') << "1," + Q + "x,y" + Q + ",3" << 3 << 3
                                     << QStringList{"1", Q + "x,y" + Q, "3"};
        // A quoted last field makes the count one higher than the fields present (3 for two), and
        // the slot after it is blank.
        QTest::newRow("ANFZ quoted am Ende") << "ANFZ" << QChar(',') << "1," + Q + "x" + Q << 3 << 3
                                             << QStringList{"1", Q + "x" + Q, ""};
        // Text between the closing quote and the next separator ("zz") is dropped.
        QTest::newRow("ANFZ Rest nach Quote") << "ANFZ" << QChar(';') << Q + "a" + Q + "zz;b" << 2 << 2
                                              << QStringList{Q + "a" + Q, "b"};
        // A quote that is never closed runs to the end of the text and gets a closing quote added;
        // the count is 2, and the third slot is blanked.
        QTest::newRow("ANFZ ohne Schluss") << "ANFZ" << QChar(';') << "1;" + Q + "ab;c" << 3 << 2
                                           << QStringList{"1", Q + "ab;c" + Q, ""};
        QTest::newRow("ANFZ schlicht") << "ANFZ" << QChar(';') << "a;;c" << 3 << 3 << QStringList{"a", "", "c"};
    }
    void split()
    {
        QFETCH(QString, art);
        QFETCH(QChar, trenner);
        QFETCH(QString, text);
        QFETCH(int, groesse);
        QFETCH(int, anzahl);
        QFETCH(QStringList, felder);
        // Prefilled with groesse copies of "alt", so the expected lists show which slots are
        // written or cleared.
        QStringList ziel(groesse, QStringLiteral("alt"));
        const int n = art == QLatin1String("C") ? csv_to_sArrC(trenner, text, ziel)
                                                : csv_to_sArrC_ANFZ(trenner, text, ziel);
        QCOMPARE(n, anzahl);
        QCOMPARE(ziel, felder);
    }
    void splitSemikolon()
    {
        QStringList ziel(4, QStringLiteral("alt"));
        // csv_to_sArr takes no separator and splits on the semicolon, blanking the two unused
        // slots.
        csv_to_sArr(QStringLiteral("kunden;17"), ziel);
        QCOMPARE(ziel, (QStringList{"kunden", "17", "", ""}));
    }

    void ueberlauf_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("sArr") << 0 << "a;b;c;d" << "csv_to_sArr(): Werte-array überschreitet Array-Größe.";
        QTest::newRow("sArrC") << 1 << "a;b;c;d" << "csv_to_sArrC(): Werte-array überschreitet Array-Größe.";
        QTest::newRow("ANFZ") << 2 << "a;b;c;d" << "csv_to_sArrC_ANFZ(): Werte-array überschreitet Array-Größe.";
        // Three fields ending in a quoted one overflow three slots, consistent with the extra
        // field counted after a closing quote at the end of the text.
        QTest::newRow("ANFZ quoted am Ende") << 2 << "a;b;" + Q + "c" + Q
                                             << "csv_to_sArrC_ANFZ(): Werte-array überschreitet Array-Größe.";
    }
    void ueberlauf()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        // Three slots, one fewer than the fields in most rows, so every splitter must throw.
        QStringList ziel(3);
        try {
            if (art == 0)
                csv_to_sArr(text, ziel);
            else if (art == 1)
                csv_to_sArrC(QLatin1Char(';'), text, ziel);
            else
                csv_to_sArrC_ANFZ(QLatin1Char(';'), text, ziel);
            // Reached only if no exception was thrown.
            QFAIL("keine Ausnahme");
        } catch (const EFehler& f) {
            QCOMPARE(f.meldung(), meldung);
        }
        // The overflow must not resize the target: it still has three entries after the throw.
        QCOMPARE(ziel.size(), 3);
    }

    void holeFeld_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("feld");
        QTest::newRow("zweites") << "kunden;17;4" << 2 << "17";
        // A field number past the last field gives an empty string and overwrites the previous
        // content.
        QTest::newRow("jenseits") << "kunden;17;4" << 4 << "";
        // Field numbers count from 1, and 0 is treated like 1.
        QTest::newRow("null = erstes") << "kunden;17;4" << 0 << "kunden";
        QTest::newRow("eins") << " kunden ;17" << 1 << "kunden";
        // Blanks around a field are trimmed, and blanks inside it are kept.
        QTest::newRow("getrimmt") << "a;  x y  ;b" << 2 << "x y";
    }
    void holeFeld()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, feld);
        // Starts as "alt" so the "jenseits" row shows the output is cleared, not left untouched.
        QString aus = QStringLiteral("alt");
        ::holeFeld(text, QLatin1Char(';'), n, aus);
        QCOMPARE(aus, feld);
    }
    void holeFeldTextUndZahl()
    {
        QString feld;
        // A field of only blanks falls back to the default, and the default itself comes back
        // trimmed.
        holeFeldText(QStringLiteral("a; ;c"), QLatin1Char(';'), 2, feld, QStringLiteral(" vorgabe "));
        QCOMPARE(feld, QStringLiteral("vorgabe"));
        holeFeldText(QStringLiteral("a;b;c"), QLatin1Char(';'), 2, feld, QStringLiteral("vorgabe"));
        QCOMPARE(feld, QStringLiteral("b"));
        QCOMPARE(holeFeldZahl(QStringLiteral("kunden;17;4"), QLatin1Char(';'), 2, -1), 17);
        // An empty field gives the default number.
        QCOMPARE(holeFeldZahl(QStringLiteral("kunden;;4"), QLatin1Char(';'), 2, -1), -1);
        // Asking for a field that does not exist also gives the default.
        QCOMPARE(holeFeldZahl(QStringLiteral("kunden"), QLatin1Char(';'), 3, 9), 9);
        // Text that is not a number throws EConvertError instead of returning the default.
        QVERIFY_THROWS_EXCEPTION(EConvertError, holeFeldZahl(QStringLiteral("kunden;x7"), QLatin1Char(';'), 2, 0));
    }
};

TARNISEL_TEST_MAIN(TestStr)
#include "tst_str.moc"
