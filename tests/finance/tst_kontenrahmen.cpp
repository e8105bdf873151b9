// The chart of accounts: order of the list, pictures of the defaults, saving
// an account with its defaults, 64-bit numbers, the import that checks the
// whole file before it changes anything, and the export.
#include "KasseTestHilfe.h"
#include "TestMain.h"
#include "kontenrahmenU.h"
#include "uFehler.h"
#include "uKodierung.h"

namespace {

// Header lines "key=value", a blank line the reader skips, and account lines
// "number;name;field;remark". The fourth header has blanks around "=", "K-1200" is listed as 1200,
// and "10000;Sammelkonto" has only two fields. The rows of schlechteDateienAendernNichts_data
// build their broken files from slices of this list.
const QStringList kDatei = {QStringLiteral("Kontenrahmen=SKR03"), QStringLiteral("Standardkonto=8400"),
                            QStringLiteral("Standardkonto_Buchen=1200"), QStringLiteral("Standardkonto_Kasse = 1000"),
                            QStringLiteral("1000;Kasse;;Barkasse"), QString(), QStringLiteral("K-1200;Bank;x;Girokonto"),
                            QStringLiteral("8400;Erlöse 19 % USt;;"), QStringLiteral("10000;Sammelkonto")};

// Collects the number texts in list order, so that a whole list can be checked with one QCOMPARE.
QStringList nummern(const QList<TKonto>& konten)
{
    QStringList r;
    for (const TKonto& k : konten) r << k.nummerText;
    return r;
}

}  // namespace

class TestKontenrahmen : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

    // Each call reads the global DBase, which init replaces before every test, so nothing is held
    // across tests.
    TDBase& db() { return *DBase; }

    // Reserved rows 0 of both tables and one account that a refused import
    // must leave alone.
    void schreibeAltenStand()
    {
        // Row 1's standardkonto of 4000 is what ladeStandardkonten reads as erloese, and account
        // 4000 is the only one holeKonten lists, because holeKonten leaves out the nid 0 row. The
        // tests compare against these values after an import.
        schreibe(db(), QStringLiteral("kontenrahmen"),
                 {QStringLiteral("nid"), QStringLiteral("kontenrahmen"), QStringLiteral("standardkonto")},
                 {0, QStringLiteral("reserviert"), 0});
        schreibe(db(), QStringLiteral("kontenrahmen"),
                 {QStringLiteral("nid"), QStringLiteral("kontenrahmen"), QStringLiteral("standardkonto")},
                 {1, QStringLiteral("alt"), 4000});
        schreibe(db(), QStringLiteral("konten"), {QStringLiteral("nid"), QStringLiteral("kontonr"), QStringLiteral("kontoname")},
                 {0, QStringLiteral("0"), QStringLiteral("reserviert")});
        schreibe(db(), QStringLiteral("konten"), {QStringLiteral("nid"), QStringLiteral("kontonr"), QStringLiteral("kontoname")},
                 {5, QStringLiteral("4000"), QStringLiteral("Alt")});
    }

private Q_SLOTS:
    void init()
    {
        // The old database is released before frischeFirmenDb builds a new one in the same
        // temporary folder, so each test function starts from an empty company database.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
    }

    void importUndListe()
    {
        schreibeAltenStand();
        // Reading and applying are separate steps. leseKontenrahmen only parses and reports ok or
        // fehler, and uebernimmKontenrahmen writes the result to the database.
        const TKontenImport import = leseKontenrahmen(kDatei);
        QVERIFY2(import.ok, qPrintable(import.fehler));
        uebernimmKontenrahmen(db(), import);
        // Account 4000 from schreibeAltenStand is missing from the list, so the import replaces
        // the accounts. The blank line in kDatei produced no account.
        const QList<TKonto> konten = holeKonten(db());
        // Text order: 10000 before 8400.
        QCOMPARE(nummern(konten), (QStringList{QStringLiteral("1000"), QStringLiteral("10000"), QStringLiteral("1200"),
                                               QStringLiteral("8400")}));
        QCOMPARE(konten[2].name, QStringLiteral("Bank"));
        QCOMPARE(konten[2].bemerkung, QStringLiteral("Girokonto"));
        QCOMPARE(konten[3].name, QStringLiteral("Erlöse 19 % USt"));
        const TStandardkonten s = ladeStandardkonten(db());
        QCOMPARE(s.name, QStringLiteral("SKR03"));
        // "Standardkonto" sets erloese, "_Buchen" sets buchen and "_Kasse" sets kasse. With no
        // line for erloese2, it stays 0.
        QCOMPARE(s.erloese, qint64(8400));
        QCOMPARE(s.erloese2, qint64(0));
        QCOMPARE(s.buchen, qint64(1200));
        QCOMPARE(s.kasse, qint64(1000));
        // The reserved rows stay as they were.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT standardkonto FROM kontenrahmen WHERE nid = 0")), qint64(0));
        // The nid 0 row in konten is still there, although holeKonten does not list it.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM konten WHERE nid = 0")), qint64(1));
        // kontoBild gives the picture of a number under these defaults: 0 for revenue (8400), 1
        // for booking (1200), 2 for cash (1000), and -1 for a number that is no default (10000).
        QCOMPARE(kontoBild(8400, s), 0);
        QCOMPARE(kontoBild(1200, s), 1);
        QCOMPARE(kontoBild(1000, s), 2);
        QCOMPARE(kontoBild(10000, s), -1);
    }

    void schlechteDateienAendernNichts_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("zu kurz") << kDatei.mid(0, 3) << QStringLiteral("Zeile 4:");
        QTest::newRow("Kopf ohne =") << (QStringList{QStringLiteral("SKR03")} + kDatei.mid(1)) << QStringLiteral("Zeile 1:");
        QTest::newRow("Standardkonto keine Zahl")
            << (kDatei.mid(0, 2) + QStringList{QStringLiteral("Buchen=12a0")} + kDatei.mid(3)) << QStringLiteral("Zeile 3:");
        QTest::newRow("Konto ohne Ziffern") << (kDatei + QStringList{QStringLiteral("Bank;Bank")}) << QStringLiteral("Zeile 10:");
        QTest::newRow("ohne Konten") << kDatei.mid(0, 4) << QStringLiteral("Zeile 5:");
    }
    void schlechteDateienAendernNichts()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QString, fehler);
        schreibeAltenStand();
        const QString pfad = m_ordner.filePath(QStringLiteral("konten.txt"));
        // The file is written as Windows-1252 with CR LF line ends, so the errors come from
        // leseKontenrahmenDatei's file path, not from leseKontenrahmen on a list.
        schreibeDatei(pfad, textZuCp1252(zeilen.join(QStringLiteral("\r\n"))));
        const TKontenImport import = leseKontenrahmenDatei(pfad);
        QVERIFY(!import.ok);
        QVERIFY2(import.fehler.startsWith(fehler), qPrintable(import.fehler));
        // Applying a refused import throws EFehler. The checks after it show the database still
        // holds the old account 4000 and the old revenue default 4000.
        QVERIFY_THROWS_EXCEPTION(EFehler, uebernimmKontenrahmen(db(), import));
        QCOMPARE(nummern(holeKonten(db())), QStringList{QStringLiteral("4000")});
        QCOMPARE(ladeStandardkonten(db()).erloese, qint64(4000));
    }

    void dateiInWindows1252()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("konten.csv"));
        // In Windows-1252, the "ö" of "Erlöse" is a single byte. The reader must decode it back to
        // the same text.
        schreibeDatei(pfad, textZuCp1252(kDatei.join(QStringLiteral("\r\n"))));
        const TKontenImport import = leseKontenrahmenDatei(pfad);
        QVERIFY(import.ok);
        // The import keeps the file's order (1000, 1200, 8400), so index 2 is account 8400.
        // holeKonten, in contrast, sorts by text.
        QCOMPARE(import.konten[2].name, QStringLiteral("Erlöse 19 % USt"));
    }

    // A chart saved with a byte order mark reads as without it, its
    // umlauts in UTF-8 or, behind the mark, in Windows-1252.
    void dateiMitBytemarke_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        const QString text = kDatei.join(QStringLiteral("\r\n"));
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        QTest::newRow("Windows-1252") << QByteArray("\xEF\xBB\xBF") + textZuCp1252(text);
    }
    void dateiMitBytemarke()
    {
        QFETCH(QByteArray, inhalt);
        const QString pfad = m_ordner.filePath(QStringLiteral("konten.txt"));
        schreibeDatei(pfad, inhalt);
        const TKontenImport import = leseKontenrahmenDatei(pfad);
        QVERIFY2(import.ok, qPrintable(import.fehler));
        QCOMPARE(import.name, QStringLiteral("SKR03"));
        // The byte-order mark is not read into the first header, and the accounts come in file
        // order, with 10000 last.
        QCOMPARE(nummern(import.konten),
                 (QStringList{QStringLiteral("1000"), QStringLiteral("1200"), QStringLiteral("8400"),
                              QStringLiteral("10000")}));
        QCOMPARE(import.konten[2].name, QStringLiteral("Erlöse 19 % USt"));
    }

    void kontoSpeichern()
    {
        TKontoEingabe e;
        e.nummer = QStringLiteral("1000");
        e.name = QStringLiteral("Kasse");
        e.kasse = true;
        // A new TKontoEingabe is saved as a new account with a positive id. Setting kasse makes
        // its number, 1000, the cash default. ladeStandardkonten and standardKontoKasse both
        // report it.
        const qint64 id = speichereKonto(db(), e);
        QVERIFY(id > 0);
        QCOMPARE(ladeStandardkonten(db()).kasse, qint64(1000));
        QCOMPARE(standardKontoKasse(db()), qint64(1000));

        // Both revenue defaults and the cash default on one account: the
        // revenue picture wins.
        e.id = id;
        e.erloese = e.erloese2 = true;
        // Because e.id is set, this call updates account 1000 instead of adding a new one. The
        // later count of two accounts confirms it, and kasse is still set from before.
        speichereKonto(db(), e);
        const TStandardkonten s = ladeStandardkonten(db());
        QCOMPARE(s.erloese2, qint64(1000));
        QCOMPARE(kontoBild(1000, s), 0);

        // Numbers beyond 32 bits.
        TKontoEingabe gross;
        // The blanks around the number are trimmed. 123456789012 is above 2147483647, so this
        // checks that a 64-bit number survives the round trip. Saving with erloese moves the
        // revenue default to this account.
        gross.nummer = QStringLiteral(" 123456789012 ");
        gross.name = QStringLiteral("Groß");
        gross.erloese = true;
        const qint64 grossId = speichereKonto(db(), gross);
        QCOMPARE(holeKonto(db(), grossId)->nummer, qint64(123456789012));
        QCOMPARE(ladeStandardkonten(db()).erloese, qint64(123456789012));

        TKontoEingabe falsch;
        falsch.nummer = QStringLiteral("12x");
        // A number that is not all digits throws EConvertError and stores nothing, so the list
        // still holds 1000 and the large account.
        QVERIFY_THROWS_EXCEPTION(EConvertError, speichereKonto(db(), falsch));
        QCOMPARE(holeKonten(db()).size(), 2);

        // Deleting by id removes the account from the list again.
        loescheKonto(db(), grossId);
        QCOMPARE(nummern(holeKonten(db())), QStringList{QStringLiteral("1000")});
    }

    void export_()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("export.txt"));
        // With no accounts, the export returns 0 and creates no file.
        QCOMPARE(exportiereKonten(db(), pfad), 0);
        QVERIFY(!QFile::exists(pfad));
        TKontoEingabe e;
        e.nummer = QStringLiteral("8400");
        // The ";" in the name and the line break in the remark would break the
        // "number;name;remark;" line format. The expected output shows the ";" dropped and the
        // line break turned into a blank.
        e.name = QStringLiteral("Erlöse; 19 %");
        e.bemerkung = QStringLiteral("Zeile 1\nZeile 2");
        speichereKonto(db(), e);
        e.nummer = QStringLiteral("1000");
        e.name = QStringLiteral("Kasse");
        e.bemerkung.clear();
        speichereKonto(db(), e);
        // In the list's order, by the number's text, however it was stored: a
        // group heading "8" stands right above its accounts.
        e.nummer = QStringLiteral("10000");
        e.name = QStringLiteral("Debitor");
        speichereKonto(db(), e);
        e.nummer = QStringLiteral("8");
        e.name = QStringLiteral("Erlöskonten");
        speichereKonto(db(), e);
        // This rewrites the stored number of 8400 as the text '8400'. The export must still put it
        // in text order: 1000, 10000, 8, 8400.
        db().fuehreSqlAus(QStringLiteral("UPDATE konten SET kontonr = '8400' WHERE kontonr = 8400"));
        QCOMPARE(exportiereKonten(db(), pfad), 4);
        // Each account becomes "number;name;remark;" followed by CR LF, and the whole file is
        // encoded in Windows-1252. The count returned (4) is the number of lines written.
        QCOMPARE(liesDatei(pfad), textZuCp1252(QStringLiteral("1000;Kasse;;\r\n10000;Debitor;;\r\n8;Erlöskonten;;\r\n"
                                                              "8400;Erlöse 19 %;Zeile 1 Zeile 2;\r\n")));
    }
};

TARNISEL_TEST_MAIN(TestKontenrahmen)
#include "tst_kontenrahmen.moc"
