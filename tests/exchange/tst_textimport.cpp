// The text import: the reader's cutting (quotes, separators inside quotes,
// the last record without a separator, the field count over all records),
// the tables it may write, and an import that writes all chosen records or,
// when one is refused, none.
#include "../data/DBTestHilfe.h"
#include "ImportTestHilfe.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "textImportU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using TSaetze = QList<QStringList>;
using TZuordnungen = QList<TFeldZuordnung>;

namespace {

// 20,000 bytes of no file format, none of them NUL: what a file chosen by
// mistake brings (the seed keeps them the same from run to run).
QByteArray zufallsBytesOhneNul()
{
    // A fixed seed gives the same bytes every run; bounded(255) yields 0 to 254, so each byte lies
    // from 1 to 255 and none is NUL.
    QRandomGenerator zufall(4711);
    QByteArray bytes;
    for (int i = 0; i < 20000; ++i)
        bytes.append(char(1 + zufall.bounded(255)));
    return bytes;
}

QByteArray utf16le(const char16_t* text)
{
    // The mark FF FE, then two bytes per UTF-16 unit, without the terminating zero. For example,
    // u"a\r\nb\x07" has 5 units and gives 2 + 10 bytes.
    return QByteArray("\xFF\xFE", 2) +
           QByteArray(reinterpret_cast<const char*>(text), qsizetype(std::char_traits<char16_t>::length(text) * 2));
}

// The required column of the rows the table got after the id given, in order.
QStringList neueZeilen(const QString& tabelle, int nachId)
{
    QStringList namen;
    // The required column of each row with an id above nachId, in id order. With nachId the
    // largest id before an import, these are exactly the rows the import added.
    for (auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT %1 AS n FROM %2 WHERE id > ?1 ORDER BY id")
                                           .arg(pflichtSpalte(tabelle), tabelle),
                                       {nachId});
         !t->istEnde(); t->naechster())
        namen << t->feldAlsText("n");
    return namen;
}

int hoechsteId(const QString& tabelle)
{
    // IFNULL gives 0 for an empty table, so every row then counts as new.
    return DBase->oeffneAbfrage(QStringLiteral("SELECT IFNULL(MAX(id), 0) AS n FROM %1").arg(tabelle))->feldAlsInt("n");
}

}  // namespace

class TestTextImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { oeffneFirmaOhneKunden(m_ordner); }
    void cleanup()
    {
        DBase.reset();
        // typisierteWerte and dateiWerteBleiben switch to German settings; restoring the locale's
        // own here keeps the next test free of them.
        uebernehmeFormatEinstellungen(formatAusLocale());
    }

    void schneiden_data()
    {
        // Each row holds a text, a record separator, a field separator, the records expected and
        // the field count.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("satzTrenner");
        QTest::addColumn<QString>("feldTrenner");
        QTest::addColumn<TSaetze>("saetze");
        QTest::addColumn<int>("felder");
        QTest::newRow("CSV mit Kopf") << "Name;Ort\r\nAbel;Bremen\r\nBode;Kiel\r\n" << kZeilenende << ";"
                                      << TSaetze{{"Name", "Ort"}, {"Abel", "Bremen"}, {"Bode", "Kiel"}} << 2;
        // Text after the last separator still makes a record, and a separator at the very end adds
        // no empty one.
        QTest::newRow("letzter Satz ohne Trenner") << "a,1|b,2" << "|" << ","
                                                   << TSaetze{{"a", "1"}, {"b", "2"}} << 2;
        QTest::newRow("Trenner am Ende") << "a,1|b,2|" << "|" << "," << TSaetze{{"a", "1"}, {"b", "2"}} << 2;
        // Inside quotes a separator is text and a doubled quote stands for one; the enclosing
        // quotes are dropped.
        QTest::newRow("Anführungszeichen") << "\"Hof; Stall\";\"sagt \"\"hü\"\"\"\nx;y" << kZeilenende << ";"
                                           << TSaetze{{"Hof; Stall", "sagt \"hü\""}, {"x", "y"}} << 2;
        // kZeilenende as record separator takes CR LF, LF and CR; a line break inside quotes stays
        // in the field.
        QTest::newRow("Zeilenumbruch in Anführungszeichen") << "\"Zeile 1\r\nZeile 2\";b\r\nc;d" << kZeilenende
                                                            << ";" << TSaetze{{"Zeile 1\r\nZeile 2", "b"}, {"c", "d"}}
                                                            << 2;
        // The field count is the largest number of fields any record has: records of 3 and 4
        // fields give 4.
        QTest::newRow("leeres erstes Feld") << ";b;c\nx;y;z;w" << kZeilenende << ";"
                                            << TSaetze{{"", "b", "c"}, {"x", "y", "z", "w"}} << 4;
        // A field separator may be longer than one character.
        QTest::newRow("zwei Zeichen als Feldtrenner") << "a::b::c\n" << kZeilenende << "::"
                                                      << TSaetze{{"a", "b", "c"}} << 3;
        // kTabstopp cuts records at tabs.
        QTest::newRow("Tabstopp trennt Sätze") << "a;b\tc;d" << kTabstopp << ";" << TSaetze{{"a", "b"}, {"c", "d"}}
                                               << 2;
        // An empty field separator leaves each record as one field.
        QTest::newRow("ohne Feldtrenner ganzer Satz") << "a;b\nc" << kZeilenende << ""
                                                      << TSaetze{{"a;b"}, {"c"}} << 1;
        // Empty lines give no record: "a\n\nb\r\r\n" has blank lines after LF and after CR, and
        // yields only a and b.
        QTest::newRow("Leerzeilen zählen nicht") << "a\n\nb\r\r\n" << kZeilenende << ";" << TSaetze{{"a"}, {"b"}}
                                                 << 1;
        // An empty record separator cuts nothing: no records, field count 0.
        QTest::newRow("leerer Satztrenner") << "a;b" << "" << ";" << TSaetze{} << 0;
    }
    void schneiden()
    {
        QFETCH(QString, text);
        QFETCH(QString, satzTrenner);
        QFETCH(QString, feldTrenner);
        QFETCH(TSaetze, saetze);
        QFETCH(int, felder);
        const TTextSaetze s = schneideText(text, satzTrenner, feldTrenner);
        QCOMPARE(s.saetze, saetze);
        QCOMPARE(s.anzahlFelder, felder);
    }

    void offenesAnfuehrungszeichenNenntSeineZeile_data()
    {
        // Each row holds a text, a record separator and the line, counted from 1, on which a quote
        // that never closes opens; 0 means every quote closed.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("satzTrenner");
        QTest::addColumn<int>("zeile");
        QTest::newRow("CR LF") << "Name;Ort\r\nGut;Berlin\r\n\"Kaputt;Hamburg\r\nNach;Köln\r\n" << kZeilenende << 3;
        QTest::newRow("nach geschlossenem Feld mit Zeilenumbruch")
            << "\"a\nb\";x\n\"c\";y\nz;\"offen" << kZeilenende << 4;
        // A lone CR ends a line.
        QTest::newRow("nur CR") << "a\r\"b\rc" << kZeilenende << 2;
        QTest::newRow("eigener Satztrenner") << "a;1|\"b;2|c;3" << "|" << 1;
        // "c""" is c, an escaped quote and the closing quote, so every quote is closed.
        QTest::newRow("geschlossen") << "a;\"b\"\n\"c\"\"\";d" << kZeilenende << 0;
    }
    void offenesAnfuehrungszeichenNenntSeineZeile()
    {
        QFETCH(QString, text);
        QFETCH(QString, satzTrenner);
        QFETCH(int, zeile);
        const TTextSaetze s = schneideText(text, satzTrenner, ";");
        QCOMPARE(s.offenesAnfuehrungsZeichen, zeile);
        QCOMPARE(s.saetze.isEmpty(), zeile > 0);  // nothing of a text cut short is offered
        // The error text names "Zeile N " only for a text cut short.
        QCOMPARE(schnittFehler(s).contains(QStringLiteral("Zeile %1 ").arg(zeile)), zeile > 0);
    }

    void dateiUtf16MitByteOrderMark()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("unicode.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The mark FF FE, then 10 UTF-16 units (20 bytes) for "Jäger\tŁódź", so characters outside
        // Latin-1 must come through.
        f.write(QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"Jäger\tŁódź"), 20));
        f.close();
        QString text;
        QString fehler;
        QVERIFY2(leseImportDatei(pfad, text, &fehler), qPrintable(fehler));
        QCOMPARE(text, QStringLiteral("Jäger\tŁódź"));
    }

    void dateiUtf8OderWindows1252()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("a.csv"));
        // The same word twice: UTF-8 with its mark, and the single byte E4 that Windows-1252 reads
        // as ä. Truncate clears the first content before the second write.
        for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBFJ\xC3\xA4ger"), QByteArray("J\xE4ger")}) {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            QString text;
            QVERIFY(leseImportDatei(pfad, text));
            QCOMPARE(text, QStringLiteral("Jäger"));
        }
        QString text;
        // A missing file is refused; the error text pointer is left out.
        QVERIFY(!leseImportDatei(m_ordner.filePath(QStringLiteral("fehlt.csv")), text));
    }

    void dateiPruefung_data()
    {
        // Each row holds file bytes, the text as read and the message expected.
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("text");     // as read; empty when the file is refused
        QTest::addColumn<QString>("meldung");  // part of the refusal; empty when the file is read
        // A Ctrl-Z (0x1A) as the very last byte is dropped.
        QTest::newRow("Strg-Z am Ende") << QByteArray("Name;Ort\r\nAbel;Bremen\r\n\x1a") << "Name;Ort\r\nAbel;Bremen\r\n"
                                        << "";
        // Tab, CR and LF are the control characters a text file may hold.
        QTest::newRow("Tabstopp, CR und LF") << QByteArray("a\tb\rc\nd\r\n") << "a\tb\rc\nd\r\n" << "";
        QTest::newRow("Windows-1252 ohne Kennung") << QByteArray("J\xe4ger") << "Jäger" << "";
        QTest::newRow("UTF-8 mit Kennung") << QByteArray("\xEF\xBB\xBFJ\xC3\xA4ger") << "Jäger" << "";
        // One mark is the file's, as for every reader; a second is its text.
        QTest::newRow("UTF-8 mit doppelter Kennung")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFJ\xC3\xA4ger") << QStringLiteral("\uFEFFJäger") << "";
        // Anywhere but at the end, Ctrl-Z counts as a control character; lines are counted from 1.
        QTest::newRow("Strg-Z mitten in der Datei")
            << QByteArray("a\r\nb\x1a\r\nc") << "" << "ist keine Textdatei. Zeile 2 enthält das Steuerzeichen 0x1A.";
        QTest::newRow("Escape in Zeile 3") << QByteArray("a\nb\n\x1b[0mc\n") << ""
                                           << "ist keine Textdatei. Zeile 3 enthält das Steuerzeichen 0x1B.";
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << "" << "ist keine Textdatei. Zeile 1 enthält das Steuerzeichen 0x00.";
        // A lone CR ends a line here too, and DEL (0x7F) counts as a control character.
        QTest::newRow("Zeilen nur mit CR") << QByteArray("a\rb\rc\x7f") << ""
                                           << "ist keine Textdatei. Zeile 3 enthält das Steuerzeichen 0x7F.";
        // Control characters are found after decoding, so a UTF-16 file names the character, not a
        // byte.
        QTest::newRow("Steuerzeichen in UTF-16") << utf16le(u"a\r\nb\x07") << ""
                                                 << "ist keine Textdatei. Zeile 2 enthält das Steuerzeichen 0x07.";
        // C2 85 is U+0085 in UTF-8, a C1 control character, reported by its code 0x85.
        QTest::newRow("C1-Steuerzeichen in UTF-8") << QByteArray("a\nb\xc2\x85") << ""
                                                   << "ist keine Textdatei. Zeile 2 enthält das Steuerzeichen 0x85.";
        QTest::newRow("UTF-8-Kennung mit fremdem Byte")
            << QByteArray("\xEF\xBB\xBFName\r\nJ\xC3\xA4ger\r\nM\xFCller\r\n") << ""
            << "ist als UTF-8 gekennzeichnet, aber Zeile 3 enthält Bytes, die kein UTF-8 sind.";
        // A sequence cut off at the end of the file counts as bytes that aren't UTF-8, on the line
        // where it starts.
        QTest::newRow("UTF-8-Kennung, Folge am Ende abgeschnitten")
            << QByteArray("\xEF\xBB\xBF" "a\rb\xC3") << "" << "ist als UTF-8 gekennzeichnet, aber Zeile 2 ";
        // Only the start of the message is fixed, since the line the random bytes fail on isn't.
        QTest::newRow("Zufallsbytes ohne NUL") << zufallsBytesOhneNul() << "" << "ist keine Textdatei. Zeile ";
    }
    void dateiPruefung()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, text);
        QFETCH(QString, meldung);
        const QString pfad = m_ordner.filePath(QStringLiteral("datei.txt"));
        schreibeDatei(pfad, inhalt);
        QString gelesen;
        QString fehler;
        // leseImportDatei succeeds exactly when no message is expected.
        QCOMPARE(leseImportDatei(pfad, gelesen, &fehler), meldung.isEmpty());
        if (meldung.isEmpty()) {
            QCOMPARE(gelesen, text);
            return;
        }
        // Every refusal begins by naming the file with its full path.
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei %1 ").arg(pfad)), qPrintable(fehler));
        QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
    }

    // Each case: the records written (their required column, in order) and
    // the message the user reads, the final one or the refusal.
    void importFaelle_data()
    {
        QTest::addColumn<QString>("vorbereitung");  // SQL run first
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<TSaetze>("saetze");
        QTest::addColumn<TZuordnungen>("zuordnung");
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("meldung");
        // An empty or blank name skips the record, while "Bode", with fewer fields than mapped, is
        // still imported. Two skipped records give the plural message.
        QTest::newRow("Kunden ohne Namen übersprungen")
            << "" << "besitzer" << TSaetze{{"Abel", "Ute"}, {"", "Ina"}, {"  ", "Kai"}, {"Bode"}}
            << TZuordnungen{{0, "name"}, {1, "vorname"}} << QStringList{"Abel", "Bode"}
            << "Fertig!\n\nEs wurden 2 Sätze übernommen.\n\n2 Sätze ohne Wert in der Spalte \"name\" sind nicht "
               "importierbar und wurden übersprungen.";
        // The {field, column} pairs need not follow field order; one skipped record gives the
        // singular message.
        QTest::newRow("Leistung ohne Bezeichnung übersprungen")
            << "" << "leistungen" << TSaetze{{"Beschlag", "1"}, {"", "2"}} << TZuordnungen{{1, "nr"}, {0, "bezeichnung"}}
            << QStringList{"Beschlag"}
            << "Fertig!\n\nEs wurden 1 Sätze übernommen.\n\n1 Satz ohne Wert in der Spalte \"bezeichnung\" ist "
               "nicht importierbar und wurde übersprungen.";
        QTest::newRow("alle mit Namen") << "" << "pferd" << TSaetze{{"Bella"}, {"Max"}} << TZuordnungen{{0, "name"}}
                                        << QStringList{"Bella", "Max"} << "Fertig!\n\nEs wurden 2 Sätze übernommen.";
        // An unmapped required column refuses the whole import before anything is written.
        QTest::newRow("Pflichtspalte nicht zugewiesen")
            << "" << "mitarbeiter" << TSaetze{{"Abel", "Ute"}} << TZuordnungen{{1, "vorname"}} << QStringList{}
            << "Der Spalte \"name\" ist kein Feld zugewiesen. Ohne sie wird kein Satz in die Tabelle \"mitarbeiter\" "
               "übernommen.";
        // The unique index refuses Bode's repeated K1; the first record is undone too. The message
        // names the column and the engine's text but no value.
        QTest::newRow("Datenbank lehnt Spalte ab")
            << "CREATE UNIQUE INDEX eindeutig ON besitzer (KundenNr);" << "besitzer"
            << TSaetze{{"Abel", "K1", "geheim"}, {"Bode", "K1", "geheim"}}
            << TZuordnungen{{0, "name"}, {1, "kundennr"}, {2, "bemerkung"}} << QStringList{}
            << "Satz 2 (\"Bode\") kann nicht importiert werden: Die Datenbank nimmt den Wert der Spalte \"kundennr\" "
               "nicht an (UNIQUE constraint failed: besitzer.KundenNr).\nEs wurde nichts übernommen.";
        // The text of the trigger's RAISE(ABORT) is passed on in parentheses.
        QTest::newRow("Datenbank lehnt Satz ab")
            << "CREATE TRIGGER nein BEFORE INSERT ON lieferant WHEN NEW.ort = 'geheim' "
               "BEGIN SELECT RAISE(ABORT, 'nicht hier'); END;"
            << "lieferant" << TSaetze{{"Hufschmiede", "Kiel"}, {"Eisenwaren", "geheim"}}
            << TZuordnungen{{0, "name"}, {1, "ort"}} << QStringList{}
            << "Satz 2 (\"Eisenwaren\") kann nicht importiert werden: Die Datenbank hat den Satz abgelehnt (nicht "
               "hier).\nEs wurde nichts übernommen.";
        // The bound that every journal line meets names the field and the limit.
        QTest::newRow("Wert über der Grenze")
            << "" << "besitzer" << TSaetze{{"Abel", QString(kJournalWertGrenze + 1, QLatin1Char('x'))}}
            << TZuordnungen{{0, "name"}, {1, "bemerkung"}} << QStringList{}
            << "Satz 1 (\"Abel\") kann nicht importiert werden: Das Feld „bemerkung“ (Tabelle besitzer) ist länger als "
               "16 MB und wird nicht gespeichert: die anderen Rechner der Firma könnten es mit dem Journal nicht "
               "übernehmen. Bitte kürzen Sie seinen Inhalt.\nEs wurde nichts übernommen.";
    }
    void importFaelle()
    {
        QFETCH(QString, vorbereitung);
        QFETCH(QString, tabelle);
        QFETCH(TSaetze, saetze);
        QFETCH(TZuordnungen, zuordnung);
        QFETCH(QStringList, zeilen);
        QFETCH(QString, meldung);
        if (!vorbereitung.isEmpty())
            DBase->fuehreSkriptAus(vorbereitung);
        // As the program imports: every write journaled, under the journal's bound.
        DBase->setzeJournal(true);
        // The highest id before the import marks where new rows begin.
        const int vorher = hoechsteId(tabelle);
        // The statement with the record's values goes to the debug log only.
        QStringList protokoll;
        // With bDebug on, every debug line lands in protokoll.
        bDebug = true;
        setzeDebugAusgabe([&protokoll](const QString& zeile) { protokoll << zeile; });
        // Every record is selected, by indexes 0 to n-1.
        QList<int> alle;
        for (int i = 0; i < saetze.size(); ++i)
            alle << i;
        // With -1 as the last argument the rows get no nstatus (kundenMitGebundenenWerten reads
        // NULL); with 2 they get 2.
        const TImportErgebnis e = importiereSaetze(*DBase, tabelle, saetze, alle, zuordnung, -1);
        // The hook captures protokoll by reference; removing it before protokoll goes out of scope
        // keeps later debug output from reaching a dead list.
        setzeDebugAusgabe({});
        bDebug = false;
        // A refusal is compared as it stands; otherwise the final message that textImportMeldung
        // builds from the result is compared.
        QCOMPARE(e.fehler.isEmpty() ? textImportMeldung(e, tabelle) : e.fehler, meldung);
        // A refused import leaves no rows at all.
        QCOMPARE(neueZeilen(tabelle, vorher), zeilen);
        // No message shows a field value or SQL.
        QVERIFY(!meldung.contains(QStringLiteral("geheim")) && !meldung.contains(QStringLiteral("INSERT")));
        // The engine's refusal carries the statement, which goes to the debug log alone.
        QCOMPARE(protokoll.join('\n').contains(QStringLiteral("INSERT INTO")), meldung.contains(QStringLiteral("Die Datenbank")));
    }

    // A CSV file as the wizard reads it (header line, ";"), each field mapped
    // to the column its header names: the values are stored as their column's
    // type, read with the German settings' separators and date format, or a
    // value that is none stops the import whole, naming the record, its line
    // in the file, the field and the column.
    void typisierteWerte_data()
    {
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("spalte");       // checked in the new rows: type and value
        QTest::addColumn<QStringList>("werte");
        QTest::addColumn<QString>("meldung");      // the refusal; empty when imported
        // The sentence every refusal ends with.
        const QString nichts = QStringLiteral("\nEs wurde nichts übernommen.");
        // 12,50 with a decimal comma is stored as real 12.5.
        QTest::newRow("Dezimalkomma") << "artikel" << QByteArray("Bezeichnung;VKPreis1\r\nProbeeisen A;12,50\r\n")
                                      << "vkpreis1" << QStringList{"real 12.5"} << "";
        // Points group thousands: 1.234,56 becomes 1234.56.
        QTest::newRow("Tausenderpunkt") << "artikel" << QByteArray("Bezeichnung;EKPreis\nEisen;1.234,56\nNagel;0,05\n")
                                        << "ekpreis" << QStringList{"real 1234.56", "real 0.05"} << "";
        // Blanks around an integer are dropped.
        QTest::newRow("ganze Zahl") << "artikel" << QByteArray("Bezeichnung;Position\nEisen; 7 \n") << "position"
                                    << QStringList{"integer 7"} << "";
        // Dates become day numbers counted from 30 Dec 1899: 12.05.1980 is 29221 (1 Jan 1980) plus
        // 132 days, so 29353.
        QTest::newRow("deutsches Datum") << "besitzer" << QByteArray("Name;geburtstag\nAbel;12.05.1980\n")
                                         << "geburtstag" << QStringList{"real 29353.0"} << "";
        // A blank field leaves the column to its default ("no rate": -1).
        QTest::newRow("leere Zahl") << "besitzer" << QByteArray("Name;USt1;geburtstag\nAbel;;\n") << "ust1"
                                    << QStringList{"real -1.0"} << "";
        // A text column keeps the leading zero of a postal code.
        QTest::newRow("Text bleibt Text") << "besitzer" << QByteArray("Name;PLZ\nAbel;01067\n") << "plz"
                                          << QStringList{"text '01067'"} << "";
        QTest::newRow("falsche Zahl")
            << "artikel" << QByteArray("Bezeichnung;VKPreis1\nGut;1,00\nProbeeisen C;12,5x\n") << "vkpreis1"
            << QStringList{}
            << "Satz 2 (\"Probeeisen C\") kann nicht importiert werden: Zeile 3, Feld 2 (Spalte \"vkpreis1\"): "
               "'12,5x' ist kein gültiger Fließkommawert" + nichts;
        // The form is right but 31 February doesn't exist, so the date is refused.
        QTest::newRow("falsches Datum")
            << "besitzer" << QByteArray("Name;Vorname;geburtstag\nAbel;Ute;31.02.1980\n") << "geburtstag"
            << QStringList{}
            << "Satz 1 (\"Abel\") kann nicht importiert werden: Zeile 2, Feld 3 (Spalte \"geburtstag\"): "
               "'31.02.1980' ist kein gültiges Datum" + nichts;
        // A decimal comma makes no integer.
        QTest::newRow("falsche ganze Zahl")
            << "artikel" << QByteArray("Bezeichnung;Position\nEisen;7,5\n") << "position" << QStringList{}
            << "Satz 1 (\"Eisen\") kann nicht importiert werden: Zeile 2, Feld 2 (Spalte \"position\"): "
               "'7,5' ist kein gültiger Integerwert" + nichts;
        // A quoted line break: the second record begins on line 4.
        QTest::newRow("Zeile nach Zeilenumbruch im Feld")
            << "artikel" << QByteArray("Bezeichnung;Beschreibung;VKPreis1\nEisen;\"zwei\nZeilen\";2,00\nFeile;;teuer\n")
            << "vkpreis1" << QStringList{}
            << "Satz 2 (\"Feile\") kann nicht importiert werden: Zeile 4, Feld 3 (Spalte \"vkpreis1\"): "
               "'teuer' ist kein gültiger Fließkommawert" + nichts;
    }
    void typisierteWerte()
    {
        QFETCH(QString, tabelle);
        QFETCH(QByteArray, datei);
        QFETCH(QString, spalte);
        QFETCH(QStringList, werte);
        QFETCH(QString, meldung);
        // German settings give the decimal comma, the point for thousands and dd.mm.yyyy dates;
        // cleanup restores the locale's own.
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::German, QLocale::Germany)));
        const QString pfad = m_ordner.filePath(QStringLiteral("werte.csv"));
        schreibeDatei(pfad, datei);
        QString text;
        QVERIFY(leseImportDatei(pfad, text));
        // kZeilenende cuts at the file's line breaks, and ';' separates fields.
        const TTextSaetze schnitt = schneideText(text, kZeilenende, QStringLiteral(";"));
        TZuordnungen zuordnung;
        // Field k goes to the column the header's k-th field names, spelled as in the file.
        for (int k = 0; k < schnitt.saetze.first().size(); ++k)
            zuordnung << TFeldZuordnung{k, schnitt.saetze.first().at(k)};
        QList<int> alle;
        // Indexes 0 to n-2 address the records after the header, which saetze.mid(1) passes.
        for (int i = 1; i < schnitt.saetze.size(); ++i)
            alle << i - 1;
        const int vorher = hoechsteId(tabelle);
        // schnitt.zeilen.mid(1) gives each record passed its line in the file, so an error names
        // the file line, not the record number.
        const TImportErgebnis e = importiereSaetze(*DBase, tabelle, schnitt.saetze.mid(1), alle, zuordnung, -1, {},
                                                   schnitt.zeilen.mid(1));
        QCOMPARE(e.fehler, meldung);
        QStringList gespeichert;
        // typeof and quote show storage class and literal together, as in "real 12.5" or "text
        // '01067'", so a number stored as text fails the comparison.
        for (auto t = DBase->oeffneAbfrage(
                 QStringLiteral("SELECT typeof(%1) || ' ' || quote(%1) AS w FROM %2 WHERE id > ?1 ORDER BY id")
                     .arg(spalte, tabelle),
                 {vorher});
             !t->istEnde(); t->naechster())
            gespeichert << t->feldAlsText("w");
        QCOMPARE(gespeichert, werte);
    }

    void nurFreigegebeneTabellen()
    {
        // Password and settings tables, version and offset tables, and SQLite's own catalogue:
        // none offers columns, and an import into any of them is refused with nothing inserted.
        for (const char* t : {"kennwort", "settings", "_dbversion", "_tblOffsets", "sqlite_master"}) {
            QVERIFY(importZielSpalten(*DBase, t).isEmpty());
            const TImportErgebnis e = importiereSaetze(*DBase, t, {{"x"}}, {0}, {{0, "name"}}, -1);
            QCOMPARE(e.eingefuegt, 0);
            QVERIFY(!e.fehler.isEmpty());
        }
        QVERIFY(importZielSpalten(*DBase, "besitzer").contains("vorname"));
        // The id is never offered as a target column.
        QVERIFY(!importZielSpalten(*DBase, "besitzer").contains("id"));
        // A column name carrying SQL is refused as no column, not pasted into the statement.
        const TImportErgebnis e = importiereSaetze(*DBase, "besitzer", {{"x"}}, {0}, {{0, "name=1,kennwort"}}, -1);
        QVERIFY(e.fehler.contains("keine Spalte"));
    }

    void kundenMitGebundenenWerten()
    {
        // A fixed clock for the import's timestamps.
        setzeTestUhr(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
        // Row 0 is a header and row 2 is left out; the values hold a quote, double quotes and an
        // SQL fragment, which must be stored verbatim.
        const TSaetze saetze{{"Name", "Vorname", "Notiz"},
                             {"O'Brien", "Kai", "sagt \"hü\" +! ja"},
                             {"Übergangen", "X", ""},
                             {"Jäger", "Ute", "'); DROP TABLE besitzer; --"}};
        const TImportErgebnis e = importiereSaetze(
            *DBase, "besitzer", saetze, {1, 3}, {{0, "name"}, {1, "vorname"}, {2, "bemerkung"}}, -1);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(e.eingefuegt, 2);
        QStringList zeilen;
        for (auto t = DBase->oeffneAbfrage(
                 "SELECT name, vorname, bemerkung, nstatus, erstelltvon FROM besitzer WHERE id <> 0 ORDER BY name");
             !t->istEnde(); t->naechster())
            zeilen << QStringList{t->feldAlsText("name"), t->feldAlsText("vorname"), t->feldAlsText("bemerkung"),
                                  t->feldAlsVariant("nstatus").isNull() ? "NULL" : "gesetzt",
                                  t->feldAlsText("erstelltvon")}
                          .join('|');
        // Ordered by name, Jäger comes before O'Brien; both keep their text verbatim, and nstatus
        // stays NULL with -1 as the last argument.
        QCOMPARE(zeilen, (QStringList{"Jäger|Ute|'); DROP TABLE besitzer; --|NULL|quosk",
                                      "O'Brien|Kai|sagt \"hü\" +! ja|NULL|quosk"}));
    }

    void mitAutoDebitorLaufendeNummern()
    {
        // Automatic debtor numbers from 10000; both are globals, and AutoDebitor is reset at the
        // end.
        AutoDebitor = 1;
        StartDebitor = 10000;
        // The last argument, 2, becomes each row's nstatus.
        const TImportErgebnis e =
            importiereSaetze(*DBase, "besitzer", {{"A"}, {"B"}, {"C"}}, {0, 1, 2}, {{0, "name"}}, 2);
        QCOMPARE(e.eingefuegt, 3);
        QStringList nummern;
        for (auto t = DBase->oeffneAbfrage("SELECT debitornr, kundennr, nstatus FROM besitzer WHERE id <> 0 ORDER BY name");
             !t->istEnde(); t->naechster())
            nummern << t->feldAlsText("debitornr") + "/" + t->feldAlsText("kundennr") + "/" + t->feldAlsText("nstatus");
        // Each record draws the next number, used as both debtor and customer number: A, B and C
        // get 10000, 10001 and 10002.
        QCOMPARE(nummern, (QStringList{"10000/10000/2", "10001/10001/2", "10002/10002/2"}));
        AutoDebitor = 0;
    }

    // A file that brings the customer number, the debtor number, the day of
    // joining, the person type or the creation keeps them, with automatic
    // debtor numbers on: a number given draws neither number, a date given
    // is not replaced by the working date. Decided record by record: what a
    // record leaves out or blank (a column the file maps, its field empty)
    // is added as for every new customer, a blank customer number too.
    void dateiWerteBleiben_data()
    {
        // The columns the file maps, in field order.
        QTest::addColumn<QStringList>("spalten");
        QTest::addColumn<QStringList>("leer");  // mapped columns whose field is blank
        // kundennr|debitornr|aufgenommenam|nstatus|erstelltam|erstelltvon
        QTest::addColumn<QString>("erwartet");
        // The customer number of a record imported before, with the same columns; none when empty.
        QTest::addColumn<QString>("davor");
        // What a new customer gets when the file doesn't bring it: nstatus 2 from the last
        // argument, the creation date from the test clock (4 Feb 2025) and the creator from
        // sBenutzer.
        const QString neu = QStringLiteral("|2|2025-02-04|Tester");
        // A customer number given draws no automatic number, leaving debitornr NULL, and the date
        // given stays.
        QTest::newRow("Nummer und Datum") << QStringList{"name", "kundennr", "aufgenommenam"} << QStringList()
                                          << "K-4711|NULL|2024-02-01" + neu << QString();
        // "KundenNr", spelled otherwise, maps the same column.
        QTest::newRow("Kundennummer") << QStringList{"name", "KundenNr"} << QStringList()
                                      << "K-4711|NULL|2025-02-03" + neu << QString();
        // A debtor number given also stops the drawing, and kundennr stays NULL.
        QTest::newRow("Debitornummer") << QStringList{"name", "debitornr"} << QStringList()
                                       << "NULL|4711|2025-02-03" + neu << QString();
        // A date alone still draws both numbers.
        QTest::newRow("Datum") << QStringList{"name", "aufgenommenam"} << QStringList()
                               << "10000|10000|2024-02-01" + neu << QString();
        // Nothing given: both numbers start at 10000, and the joining date is the working date, 3
        // Feb 2025.
        QTest::newRow("keins") << QStringList{"name"} << QStringList() << "10000|10000|2025-02-03" + neu << QString();
        // Kind, creation date and creator from the file replace all three defaults.
        QTest::newRow("Art, Anlage und Benutzer") << QStringList{"name", "nStatus", "erstelltam", "erstelltvon"}
                                                  << QStringList() << "10000|10000|2025-02-03|5|2023-03-15|Import" << QString();
        // Blank fields count as left out, so both numbers are drawn.
        QTest::newRow("Nummern leer") << QStringList{"name", "kundennr", "debitornr"}
                                      << QStringList{"kundennr", "debitornr"} << "10000|10000|2025-02-03" + neu << QString();
        QTest::newRow("Kundennummer leer") << QStringList{"name", "kundennr"} << QStringList{"kundennr"}
                                           << "10000|10000|2025-02-03" + neu << QString();
        // With a blank customer number, the debtor number given still stops the drawing.
        QTest::newRow("Kundennummer leer, Debitornummer") << QStringList{"name", "kundennr", "debitornr"}
                                                          << QStringList{"kundennr"} << "NULL|4711|2025-02-03" + neu << QString();
        // A blank date gives the working date.
        QTest::newRow("Datum leer") << QStringList{"name", "kundennr", "aufgenommenam"}
                                    << QStringList{"aufgenommenam"} << "K-4711|NULL|2025-02-03" + neu << QString();
        QTest::newRow("Art, Anlage und Benutzer leer")
            << QStringList{"name", "nstatus", "erstelltam", "erstelltvon"}
            << QStringList{"nstatus", "erstelltam", "erstelltvon"} << "10000|10000|2025-02-03" + neu << QString();
        // A record before took "10000" as its customer number, so the drawing passes over it and
        // gives 10001.
        QTest::newRow("Kundennummer vor leerer") << QStringList{"name", "kundennr"} << QStringList{"kundennr"}
                                                 << "10001|10001|2025-02-03" + neu << "10000";
    }
    void dateiWerteBleiben()
    {
        QFETCH(QStringList, spalten);
        QFETCH(QStringList, leer);
        QFETCH(QString, erwartet);
        QFETCH(QString, davor);
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::German, QLocale::Germany)));
        AutoDebitor = 1;
        StartDebitor = 10000;
        const TDatum vorher = tdArbeitsdatum;
        const QString benutzerVorher = sBenutzer;
        // Working date 3 Feb 2025 and user "Tester" are what the expected defaults hold.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 2, 3)));
        sBenutzer = QStringLiteral("Tester");
        // The clock's 4 Feb differs from the working date, so each expected date shows which
        // source it came from.
        setzeTestUhr(QDateTime(QDate(2025, 2, 4), QTime(10, 0)));
        const QHash<QString, QString> werte{{"name", "Nr-Probe"},         {"kundennr", "K-4711"},
                                            {"debitornr", "4711"},        {"aufgenommenam", "01.02.2024"},
                                            {"nstatus", "5"},             {"erstelltam", "15.03.2023"},
                                            {"erstelltvon", "Import"}};
        QStringList satz;
        TZuordnungen zuordnung;
        // Each column takes the next field; lookups in werte are lower-cased, so "KundenNr" and
        // "nStatus" find their values.
        for (const QString& spalte : std::as_const(spalten)) {
            zuordnung << TFeldZuordnung{int(satz.size()), spalte};
            // A blank field is a single space, so whitespace alone counts as empty.
            satz << (leer.contains(spalte.toLower()) ? QStringLiteral(" ") : werte.value(spalte.toLower()));
        }
        TSaetze saetze{satz};
        // The record before has the same columns, the name "Davor" and the customer number davor.
        if (!davor.isEmpty()) {
            QStringList erster = satz;
            erster[0] = QStringLiteral("Davor");
            erster[spalten.indexOf(QStringLiteral("kundennr"))] = davor;
            saetze.prepend(erster);
        }
        QList<int> auswahl;
        for (int i = 0; i < saetze.size(); ++i) auswahl << i;
        const TImportErgebnis e = importiereSaetze(*DBase, "besitzer", saetze, auswahl, zuordnung, 2);
        // The globals are restored before the checks, so a failing check leaves no automatic
        // numbering, working date or user behind for later tests.
        AutoDebitor = 0;
        tdArbeitsdatum = vorher;
        sBenutzer = benutzerVorher;
        setzeTestUhr({});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(e.eingefuegt, int(saetze.size()));
        // Day numbers count from 30 Dec 1899, Julian day 2415018.5, so adding it lets SQLite's
        // date() print ISO dates; a NULL shows as "NULL".
        const auto t = DBase->oeffneAbfrage(
            "SELECT IFNULL(kundennr, 'NULL') || '|' || IFNULL(debitornr, 'NULL') || '|' || "
            "date(aufgenommenam + 2415018.5) || '|' || IFNULL(nstatus, 'NULL') || '|' || "
            "date(erstelltam + 2415018.5) || '|' || IFNULL(erstelltvon, 'NULL') AS w FROM besitzer "
            "WHERE name = 'Nr-Probe'");
        // Only the "Nr-Probe" record is compared; the "Davor" record only takes up its number.
        QCOMPARE(t->feldAlsText("w"), erwartet);
    }

    void abgelehnterSatzHinterlaesstNichts()
    {
        // pferd's name column is fine, but a value the engine refuses (a
        // CHECK-free table refuses nothing, so a trigger stands in for it).
        DBase->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER nein BEFORE INSERT ON artikel WHEN NEW.bezeichnung = 'kaputt' "
            "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
        const int vorher = DBase->oeffneAbfrage("SELECT COUNT(*) AS n FROM artikel")->feldAlsInt("n");
        // The trigger refuses record 2 only, after record 1 has gone in.
        const TImportErgebnis e = importiereSaetze(*DBase, "artikel", {{"gut"}, {"kaputt"}, {"auch gut"}},
                                                   {0, 1, 2}, {{0, "bezeichnung"}}, -1);
        // Nothing remains: record 1 is undone with the refusal, and record 3 is never written.
        QCOMPARE(e.eingefuegt, 0);
        QVERIFY2(e.fehler.contains("Satz 2"), qPrintable(e.fehler));
        QCOMPARE(DBase->oeffneAbfrage("SELECT COUNT(*) AS n FROM artikel")->feldAlsInt("n"), vorher);
    }
};

TARNISEL_TEST_MAIN(TestTextImport)
#include "tst_textimport.moc"
