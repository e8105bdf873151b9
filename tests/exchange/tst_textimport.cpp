// The text import: the reader's cutting (quotes, separators inside quotes,
// the last record without a separator, the field count over all records),
// the tables it may write, and an import that writes all chosen records or,
// when one is refused, none.
#include "../data/DBTestHilfe.h"
#include "ImportTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "textImportU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QFile>
#include <QTemporaryDir>

using TSaetze = QList<QStringList>;

class TestTextImport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init() { oeffneFirmaOhneKunden(m_ordner); }
    void cleanup() { DBase.reset(); }

    void schneiden_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("satzTrenner");
        QTest::addColumn<QString>("feldTrenner");
        QTest::addColumn<TSaetze>("saetze");
        QTest::addColumn<int>("felder");
        QTest::newRow("CSV mit Kopf") << "Name;Ort\r\nAbel;Bremen\r\nBode;Kiel\r\n" << kZeilenende << ";"
                                      << TSaetze{{"Name", "Ort"}, {"Abel", "Bremen"}, {"Bode", "Kiel"}} << 2;
        QTest::newRow("letzter Satz ohne Trenner") << "a,1|b,2" << "|" << ","
                                                   << TSaetze{{"a", "1"}, {"b", "2"}} << 2;
        QTest::newRow("Trenner am Ende") << "a,1|b,2|" << "|" << "," << TSaetze{{"a", "1"}, {"b", "2"}} << 2;
        QTest::newRow("Anführungszeichen") << "\"Hof; Stall\";\"sagt \"\"hü\"\"\"\nx;y" << kZeilenende << ";"
                                           << TSaetze{{"Hof; Stall", "sagt \"hü\""}, {"x", "y"}} << 2;
        QTest::newRow("Zeilenumbruch in Anführungszeichen") << "\"Zeile 1\r\nZeile 2\";b\r\nc;d" << kZeilenende
                                                            << ";" << TSaetze{{"Zeile 1\r\nZeile 2", "b"}, {"c", "d"}}
                                                            << 2;
        QTest::newRow("leeres erstes Feld") << ";b;c\nx;y;z;w" << kZeilenende << ";"
                                            << TSaetze{{"", "b", "c"}, {"x", "y", "z", "w"}} << 4;
        QTest::newRow("zwei Zeichen als Feldtrenner") << "a::b::c\n" << kZeilenende << "::"
                                                      << TSaetze{{"a", "b", "c"}} << 3;
        QTest::newRow("Tabstopp trennt Sätze") << "a;b\tc;d" << kTabstopp << ";" << TSaetze{{"a", "b"}, {"c", "d"}}
                                               << 2;
        QTest::newRow("ohne Feldtrenner ganzer Satz") << "a;b\nc" << kZeilenende << ""
                                                      << TSaetze{{"a;b"}, {"c"}} << 1;
        QTest::newRow("Leerzeilen zählen nicht") << "a\n\nb\r\r\n" << kZeilenende << ";" << TSaetze{{"a"}, {"b"}}
                                                 << 1;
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
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("satzTrenner");
        QTest::addColumn<int>("zeile");
        QTest::newRow("CR LF") << "Name;Ort\r\nGut;Berlin\r\n\"Kaputt;Hamburg\r\nNach;Köln\r\n" << kZeilenende << 3;
        QTest::newRow("nach geschlossenem Feld mit Zeilenumbruch")
            << "\"a\nb\";x\n\"c\";y\nz;\"offen" << kZeilenende << 4;
        QTest::newRow("nur CR") << "a\r\"b\rc" << kZeilenende << 2;
        QTest::newRow("eigener Satztrenner") << "a;1|\"b;2|c;3" << "|" << 1;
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
        QCOMPARE(schnittFehler(s).contains(QStringLiteral("Zeile %1 ").arg(zeile)), zeile > 0);
    }

    void dateiUtf16MitByteOrderMark()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("unicode.txt"));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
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
        QVERIFY(!leseImportDatei(m_ordner.filePath(QStringLiteral("fehlt.csv")), text));
    }

    void nurFreigegebeneTabellen()
    {
        for (const char* t : {"kennwort", "settings", "_dbversion", "_tblOffsets", "sqlite_master"}) {
            QVERIFY(importZielSpalten(*DBase, t).isEmpty());
            const TImportErgebnis e = importiereSaetze(*DBase, t, {{"x"}}, {0}, {{0, "name"}}, -1);
            QCOMPARE(e.eingefuegt, 0);
            QVERIFY(!e.fehler.isEmpty());
        }
        QVERIFY(importZielSpalten(*DBase, "besitzer").contains("vorname"));
        QVERIFY(!importZielSpalten(*DBase, "besitzer").contains("id"));
        const TImportErgebnis e = importiereSaetze(*DBase, "besitzer", {{"x"}}, {0}, {{0, "name=1,kennwort"}}, -1);
        QVERIFY(e.fehler.contains("keine Spalte"));
    }

    void kundenMitGebundenenWerten()
    {
        setzeTestUhr(QDateTime(QDate(2026, 3, 2), QTime(9, 30)));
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
        QCOMPARE(zeilen, (QStringList{"Jäger|Ute|'); DROP TABLE besitzer; --|NULL|quosk",
                                      "O'Brien|Kai|sagt \"hü\" +! ja|NULL|quosk"}));
    }

    void mitAutoDebitorLaufendeNummern()
    {
        AutoDebitor = 1;
        StartDebitor = 10000;
        const TImportErgebnis e =
            importiereSaetze(*DBase, "besitzer", {{"A"}, {"B"}, {"C"}}, {0, 1, 2}, {{0, "name"}}, 2);
        QCOMPARE(e.eingefuegt, 3);
        QStringList nummern;
        for (auto t = DBase->oeffneAbfrage("SELECT debitornr, kundennr, nstatus FROM besitzer WHERE id <> 0 ORDER BY name");
             !t->istEnde(); t->naechster())
            nummern << t->feldAlsText("debitornr") + "/" + t->feldAlsText("kundennr") + "/" + t->feldAlsText("nstatus");
        QCOMPARE(nummern, (QStringList{"10000/10000/2", "10001/10001/2", "10002/10002/2"}));
        AutoDebitor = 0;
    }

    void abgelehnterSatzHinterlaesstNichts()
    {
        // pferd's name column is fine, but a value the engine refuses (a
        // CHECK-free table refuses nothing, so a trigger stands in for it).
        DBase->fuehreSkriptAus(QStringLiteral(
            "CREATE TRIGGER nein BEFORE INSERT ON artikel WHEN NEW.bezeichnung = 'kaputt' "
            "BEGIN SELECT RAISE(ABORT, 'abgelehnt'); END;"));
        const int vorher = DBase->oeffneAbfrage("SELECT COUNT(*) AS n FROM artikel")->feldAlsInt("n");
        const TImportErgebnis e = importiereSaetze(*DBase, "artikel", {{"gut"}, {"kaputt"}, {"auch gut"}},
                                                   {0, 1, 2}, {{0, "bezeichnung"}}, -1);
        QCOMPARE(e.eingefuegt, 0);
        QVERIFY2(e.fehler.contains("Satz 2"), qPrintable(e.fehler));
        QCOMPARE(DBase->oeffneAbfrage("SELECT COUNT(*) AS n FROM artikel")->feldAlsInt("n"), vorher);
    }
};

TARNISEL_TEST_MAIN(TestTextImport)
#include "tst_textimport.moc"
