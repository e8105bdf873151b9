// The customer export file: the bytes of a small company compared with a
// golden file (Windows-1252, one line, CR LF), values with ";" or "|" that
// must not shift the records, and the dialog run with its ini key.
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "kundenExportU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "uIni.h"

#include <QFile>
#include <QTemporaryDir>

// m_ordner lives as long as the test object; init opens a new empty company copy in it before each
// test and points the data folder and the ini file there.
class TestKundenExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // If the expected file cannot be opened, this returns an empty array, so the comparisons fail
    // instead of the test stopping.
    static QByteArray golden()
    {
        QFile f(testQuellOrdner() + QStringLiteral("/tests/addresses/daten/kundenexport_zwei.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    // Fills besitzer with the two customers whose export must match the golden file byte for byte.
    void zweiKunden()
    {
        // The first has blanks around the names and ";" and "|" in the name;
        // the second has no first name, no town, no debtor number and lies
        // in the recycle bin.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, debitornr, anrede, vorname, name, strasse, plz, ort, papierkorb) VALUES "
            "(1, 10001, 'Herr', ' Jörg ', 'Müller; Söhne|GmbH ', 'Am Hang 3', '28195', 'Bremen', 0), "
            "(2, NULL, 'Frau', '', 'Özdemir', '', '', '', 1);"));
    }

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Removes every customer except id 0; ohneKundenNurDerKopf then expects no exported
        // customer at all.
        DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM besitzer WHERE id <> 0;"));
        // The data folder ends in '/'. vorgabeIstDerDatenordnerUndAbbruchSchreibtNichts expects
        // the default path to be this folder plus adr.txt.
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // The ini file is deleted so each test can see whether the export wrote its path key.
        QFile::remove(sIniDatei);
        // Installs fresh dialog doubles. Tests call it again to get a reference and queue the file
        // dialog's answer.
        installiereTestDialoge();
    }
    void cleanup() { DBase.reset(); }

    // Both customers count, including the one in the recycle bin. Only the first needed ';' or '|'
    // replaced. ö, ü and the other letters all exist in Windows-1252, so ohneCp1252 is 0.
    void zweiKundenWieDieGoldeneDatei()
    {
        zweiKunden();
        const TKundenExport e = bildeKundenExport(*DBase);
        QCOMPARE(e.inhalt, golden());
        QCOMPARE(e.anzahl, 2);
        QCOMPARE(e.ersetzt, 1);
        QCOMPARE(e.ohneCp1252, 0);
    }

    void ohneKundenNurDerKopf()
    {
        const TKundenExport e = bildeKundenExport(*DBase);
        QCOMPARE(e.anzahl, 0);
        // The header is the golden file up to and including its first '|', followed by CR LF. With
        // no customers nothing comes after it.
        QCOMPARE(e.inhalt, golden().left(golden().indexOf('|') + 1) + "\r\n");
    }

    void trennzeichenVerschiebenKeinenSatz_data()
    {
        // Each row puts into a street one character the format uses: ';' between fields, '|'
        // between records, or a line break.
        QTest::addColumn<QString>("strasse");
        QTest::newRow("Semikolon") << "Weg 1; Hinterhaus";
        QTest::newRow("Strich") << "Weg 1|2";
        QTest::newRow("Zeilenumbruch") << "Weg 1\r\nHof";
    }
    void trennzeichenVerschiebenKeinenSatz()
    {
        QFETCH(QString, strasse);
        DBase->fuehreSkriptAus(
            QStringLiteral("INSERT INTO besitzer (id, name, strasse) VALUES (5, 'A', '%1'), (6, 'B', '');").arg(strasse));
        const QByteArray inhalt = bildeKundenExport(*DBase).inhalt;
        // The file ends with a record's '|' and CR LF. Chopping these three bytes and splitting on
        // '|' must give the header plus the records for ids 5 and 6, each with 7 ';', that is 8
        // fields.
        QVERIFY(inhalt.endsWith("|\r\n"));
        const QList<QByteArray> saetze = inhalt.chopped(3).split('|');
        QCOMPARE(saetze.size(), 3);
        for (const QByteArray& satz : saetze)
            QCOMPARE(satz.count(';'), 7);
        QVERIFY(saetze.at(2).startsWith(";; B;"));  // the record after it starts in place
    }

    void buchstabenAusserhalbVonWindows1252WerdenGezaehlt()
    {
        // One record with two such letters counts once; "ü" is in the code page.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, ort) VALUES (5, 'Nowak', 'Łódź'), (6, 'Müller', 'Bremen'), "
            "(7, 'Pferdehof 🐴', '');"));
        const TKundenExport e = bildeKundenExport(*DBase);
        // Rows 5 and 7 hold letters outside the code page. Row 5 has two (Ł and ź), but records
        // are counted, not letters, so the result is 2.
        QCOMPARE(e.ohneCp1252, 2);
        // ó exists in Windows-1252 as 0xF3 and stays, while Ł and ź each become '?'. The literal
        // is split so the hex escape does not swallow the following d.
        QVERIFY(e.inhalt.contains(";Nowak;") && e.inhalt.contains(" ?\xF3" "d?;"));
        QVERIFY(e.inhalt.contains("M\xFCller"));
        // The emoji is two UTF-16 units but becomes a single '?'.
        QVERIFY(e.inhalt.contains(" Pferdehof ?;"));

        auto& d = installiereTestDialoge();
        // The queued path answers the file dialog that exportiereKundenCSV opens.
        d.eingaben.enqueue(m_ordner.filePath(QStringLiteral("kunden.txt")));
        QVERIFY(exportiereKundenCSV(*DBase));
        QVERIFY2(d.texte().join('\n').contains(QStringLiteral(
                     "In 2 Datensätzen standen Buchstaben, die der Zeichensatz der Datei (Windows-1252) nicht kennt; "
                     "sie wurden durch \"?\" ersetzt.")),
                 qPrintable(d.texte().join('\n')));
    }

    void dialogSchreibtDateiUndMerktPfad()
    {
        zweiKunden();
        auto& d = installiereTestDialoge();
        const QString pfad = m_ordner.filePath(QStringLiteral("kunden.txt"));
        d.eingaben.enqueue(pfad);
        QVERIFY(exportiereKundenCSV(*DBase));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), golden());
        // On success the chosen path is stored under Allgemein/Export_kunde_csv in the ini file.
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("Export_kunde_csv")),
                 pfad);
        QVERIFY(d.texte().join(QLatin1Char('\n')).contains(QStringLiteral("2 Datensätze nach %1 exportiert.").arg(pfad)));
        // The first customer's ";" and "|" were replaced, and the message says so.
        QVERIFY(d.texte().join(QLatin1Char('\n')).contains(QStringLiteral(
            "In 1 Datensatz standen \";\", \"|\" oder Zeilenumbrüche; sie wurden durch \",\", \"/\" und Leerzeichen "
            "ersetzt, weil das Format sie nicht kennt.")));
    }

    void vorgabeIstDerDatenordnerUndAbbruchSchreibtNichts()
    {
        auto& d = installiereTestDialoge();
        // std::nullopt is the answer of a cancelled file dialog.
        d.eingaben.enqueue(std::nullopt);
        QVERIFY(!exportiereKundenCSV(*DBase));
        // The proposed path is the data folder set in init plus adr.txt. Cancelling creates
        // neither that file nor the ini file.
        QCOMPARE(kundenExportVorgabePfad(), m_ordner.filePath(QStringLiteral("adr.txt")));
        QVERIFY(!QFile::exists(kundenExportVorgabePfad()));
        QVERIFY(!QFile::exists(sIniDatei));
    }

    void nichtSchreibbarerPfadBehaeltAltenPfad()
    {
        auto& d = installiereTestDialoge();
        // The folder fehlt/ordner does not exist, so the file cannot be written.
        d.eingaben.enqueue(m_ordner.filePath(QStringLiteral("fehlt/ordner/adr.txt")));
        QVERIFY(!exportiereKundenCSV(*DBase));
        // No path is remembered for a failed export, and the user sees exactly one message, of
        // type Fehler.
        QVERIFY(!TIniDatei(sIniDatei).hatSchluessel(QStringLiteral("Allgemein"), QStringLiteral("Export_kunde_csv")));
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
    }
};

TARNISEL_TEST_MAIN(TestKundenExport)
#include "tst_kundenexport.moc"
