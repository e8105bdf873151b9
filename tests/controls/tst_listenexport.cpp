// The list export: what each format writes (quoting, escaping, numbers in
// the spreadsheet), the list taken as shown, and the save dialog's part.
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "uGlobal.h"
#include "uListenExport.h"
#include "uProzess.h"

#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtEndian>

#include <zlib.h>

namespace {

// One file of a zip archive (an .xlsx is one), read through its central
// directory; empty when missing.
QByteArray zipEintrag(const QByteArray& zip, const QString& name)
{
    // The lambdas read little-endian 16- and 32-bit values at a byte offset into the archive, as
    // the zip format stores them.
    const auto u16 = [&](qsizetype o) { return qFromLittleEndian<quint16>(zip.constData() + o); };
    const auto u32 = [&](qsizetype o) { return qFromLittleEndian<quint32>(zip.constData() + o); };
    // This is the end-of-central-directory signature, searched from the back. Without it the
    // archive cannot be read and the result is empty.
    const qsizetype ende = zip.lastIndexOf(QByteArrayLiteral("PK\x05\x06"));
    if (ende < 0) return {};
    // Offset 16 of that record holds the start of the central directory and offset 10 holds the
    // number of entries to walk.
    qsizetype o = u32(ende + 16);
    for (int i = 0; i < u16(ende + 10); ++i) {
        // These are the central header fields at fixed offsets: method at 10, packed and unpacked
        // sizes at 20 and 24, name, extra and comment lengths at 28, 30 and 32, and the local
        // header's offset at 42. The name follows at 46.
        const quint16 methode = u16(o + 10);
        const quint32 gepackt = u32(o + 20), entpackt = u32(o + 24);
        const quint16 nl = u16(o + 28), xl = u16(o + 30), kl = u16(o + 32);
        const quint32 lokal = u32(o + 42);
        const QByteArray eintrag = zip.mid(o + 46, nl);
        // The offset moves to the next header before the name is compared, so skipping a
        // non-matching entry lands on the next one.
        o += 46 + nl + xl + kl;
        if (QString::fromUtf8(eintrag) != name) continue;
        // The data begins after the 30-byte local header plus that header's own name and extra
        // lengths (offsets 26 and 28). These can differ from the central copy, so they are read
        // again here.
        const qsizetype daten = lokal + 30 + u16(lokal + 26) + u16(lokal + 28);
        // Method 0 means stored: the bytes are returned as they are.
        if (methode == 0) return zip.mid(daten, gepackt);
        // The output is sized to the unpacked size from the central directory, so one call can
        // fill it.
        QByteArray aus(qsizetype(entpackt), '\0');
        z_stream s{};
        // Negative window bits tell zlib the stream is raw deflate with no zlib header, which is
        // how zip stores it.
        inflateInit2(&s, -MAX_WBITS);
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + daten));
        s.avail_in = gepackt;
        s.next_out = reinterpret_cast<Bytef*>(aus.data());
        s.avail_out = entpackt;
        // Z_FINISH asks zlib to inflate the whole entry in this single call.
        inflate(&s, Z_FINISH);
        inflateEnd(&s);
        return aus;
    }
    // No entry carries the name.
    return {};
}

// The rows hold the cases each format must handle: "&" for HTML escaping, a quote and a ';' for
// CSV quoting, "1.234,50" as a German amount, and "01067" as a code with a leading zero.
TExportListe beispiel()
{
    TExportListe liste;
    liste.titel = QStringLiteral("Vorgänge");
    liste.spalten = {QStringLiteral("Name"), QStringLiteral("Betrag"), QStringLiteral("PLZ")};
    liste.zeilen = {{QStringLiteral("Müller & Söhne"), QStringLiteral("1.234,50"), QStringLiteral("01067")},
                    {QStringLiteral("Hof \"Am Berg\"; Süd"), QStringLiteral("-3"), QStringLiteral("24103")}};
    return liste;
}

}  // namespace

// Registers TExportFormat as a metatype so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(TExportFormat)

class TestListenExport : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Each test's data folder is its own temporary folder; ordnerStattDatei overrides it with a
    // folder of its own.
    void init() { sDatenPfad = m_ordner.path() + QLatin1Char('/'); }

    void csvFelderMitTrennerStehenInAnfuehrungszeichen()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.csv"));
        QVERIFY(schreibeListe(beispiel(), TExportFormat::Csv, pfad));
        // The file starts with a UTF-8 BOM, uses ';' between fields and CRLF at line ends. Only
        // the field holding a ';' is quoted, and its inner quotes are doubled. The literal is
        // split after "\xBC" so that the 'd' is not read as one more hex digit.
        QCOMPARE(liesDatei(pfad), QByteArray("\xEF\xBB\xBF"
                                             "Name;Betrag;PLZ\r\n"
                                             "M\xC3\xBCller & S\xC3\xB6hne;1.234,50;01067\r\n"
                                             "\"Hof \"\"Am Berg\"\"; S\xC3\xBC" "d\";-3;24103\r\n"));
    }

    void htmlIstMaskiert()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.html"));
        QVERIFY(schreibeListe(beispiel(), TExportFormat::Html, pfad));
        const QString html = QString::fromUtf8(liesDatei(pfad));
        // Umlauts are written as they are; only '&' and '"' are escaped, as the next checks show.
        QVERIFY(html.contains(QStringLiteral("<title>Vorgänge</title>")));
        QVERIFY(html.contains(QStringLiteral("<th>Name</th><th>Betrag</th><th>PLZ</th>")));
        QVERIFY(html.contains(QStringLiteral("<td>Müller &amp; Söhne</td><td>1.234,50</td><td>01067</td>")));
        QVERIFY(html.contains(QStringLiteral("<td>Hof &quot;Am Berg&quot;; Süd</td>")));
    }

    // Amounts become numbers, codes with a leading zero stay texts.
    void tabelleMitZahlenUndTexten()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("liste.xlsx"));
        QVERIFY(schreibeListe(beispiel(), TExportFormat::Excel, pfad));
        // No "<path>.tmp" may be left beside the finished file.
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".tmp")));
        const QByteArray zip = liesDatei(pfad);
        // The shared strings, the first sheet and the workbook are pulled out of the archive to
        // check them separately.
        const QString texte = QString::fromUtf8(zipEintrag(zip, QStringLiteral("xl/sharedStrings.xml")));
        const QString blatt = QString::fromUtf8(zipEintrag(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
        const QString mappe = QString::fromUtf8(zipEintrag(zip, QStringLiteral("xl/workbook.xml")));
        for (const char* text : {"Name", "Betrag", "Müller &amp; Söhne", "01067", "Hof \"Am Berg\"; Süd"})
            QVERIFY2(texte.contains(QString::fromUtf8(text)), text);
        // "24103" has no leading zero, so it becomes a number in the sheet and not a shared
        // string. "01067" stays text so its zero survives, and "1.234,50" is written as 1234.5.
        QVERIFY(!texte.contains(QStringLiteral("24103")));
        for (const char* zahl : {"<v>1234.5</v>", "<v>-3</v>", "<v>24103</v>"})
            QVERIFY2(blatt.contains(QLatin1String(zahl)), zahl);
        // The list's title becomes the sheet name in the workbook.
        QVERIFY(mappe.contains(QStringLiteral("name=\"Vorgänge\"")));
    }

    // The list as shown: visible columns in their order, HTML cells as text.
    void listeWieGezeigt()
    {
        // Row 1 gets only its first cell, so its "Kunde" cell is empty and exports as an empty
        // string.
        QStandardItemModel modell(2, 3);
        modell.setHorizontalHeaderLabels({QStringLiteral("Nr."), QStringLiteral("ID"), QStringLiteral("Kunde")});
        modell.setItem(0, 0, new QStandardItem(QStringLiteral("V-1")));
        modell.setItem(0, 1, new QStandardItem(QStringLiteral("17")));
        modell.setItem(0, 2, new QStandardItem(QStringLiteral("<b>Meier</b>, Anna")));
        modell.setItem(1, 0, new QStandardItem(QStringLiteral("V-2")));
        QTreeView ansicht;
        ansicht.setModel(&modell);
        // The lists keep their id columns at width 0.
        ansicht.header()->setMinimumSectionSize(0);
        ansicht.setColumnWidth(1, 0);
        const TExportListe liste = exportListe(&ansicht, QStringLiteral("Vorgänge"));
        QCOMPARE(liste.spalten, QStringList({QStringLiteral("Nr."), QStringLiteral("Kunde")}));
        QCOMPARE(liste.zeilen.size(), 2);
        // The HTML in the cell is reduced to its text: "<b>Meier</b>, Anna" becomes "Meier, Anna".
        QCOMPARE(liste.zeilen.at(0), QStringList({QStringLiteral("V-1"), QStringLiteral("Meier, Anna")}));
        QCOMPARE(liste.zeilen.at(1), QStringList({QStringLiteral("V-2"), QString()}));
    }

    // The file dialog's name gets its extension; cancelling writes nothing.
    void speichernUnterMitEndung()
    {
        // The test dialogs answer file dialogs from the queue in dateien and record every message
        // in meldungen.
        TTestDialoge& d = installiereTestDialoge();
        // The name is given without an extension; the export adds ".csv" to it.
        d.dateien.enqueue(m_ordner.filePath(QStringLiteral("export")));
        QVERIFY(exportiereListe(beispiel(), TExportFormat::Csv));
        QVERIFY(QFile::exists(m_ordner.filePath(QStringLiteral("export.csv"))));
        // An empty answer acts as a cancelled dialog: the export returns false and shows no
        // message.
        d.dateien.enqueue(QString());
        QVERIFY(!exportiereListe(beispiel(), TExportFormat::Excel));
        QVERIFY(d.meldungen.isEmpty());
    }

    // Each format replaces a list written before; on a full disk the message
    // says the disk is full, in the program's words, and the list written
    // before stays whole, with no temporary file beside it.
    void vollePlatte_data()
    {
        QTest::addColumn<TExportFormat>("format");
        QTest::newRow("Html") << TExportFormat::Html;
        QTest::newRow("Excel") << TExportFormat::Excel;
        QTest::newRow("Text") << TExportFormat::Csv;
    }
    void vollePlatte()
    {
        QFETCH(TExportFormat, format);
        const QString platz = m_ordner.filePath(QStringLiteral("platte"));
        // The small disk lives in the "platte" folder. When it cannot be set up, the test is
        // skipped with the reason it gives.
        TKleinePlatte platte(platz);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString pfad = platz + QStringLiteral("/liste") + exportEndung(format);
        // Earlier content is written first, so the test can see whether the export replaces a
        // file.
        schreibeDatei(pfad, "vorige Liste");
        QVERIFY(schreibeListe(beispiel(), format, pfad));
        const QByteArray vorher = liesDatei(pfad);
        QVERIFY(vorher != "vorige Liste");
        // The disk is filled only after the first export worked, and the next list has one more
        // row, so writing it needs space the disk no longer has.
        platte.fuelle();
        TExportListe neu = beispiel();
        neu.zeilen << QStringList{QStringLiteral("Neuer Kunde"), QStringLiteral("2,00"), QStringLiteral("10115")};
        TTestDialoge& d = installiereTestDialoge();
        d.dateien.enqueue(pfad);
        QVERIFY(!exportiereListe(neu, format));
        QCOMPARE(d.meldungen.size(), 1);
        // startsWith lets the message go on after the sentence about the full disk; the path
        // appears with native separators.
        QVERIFY2(d.meldungen[0].text.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. "
                                                               "Der Datenträger ist voll.")
                                                    .arg(QDir::toNativeSeparators(pfad))),
                 qPrintable(d.meldungen[0].text));
        // The earlier list must still be there byte for byte after the failed write.
        QCOMPARE(liesDatei(pfad), vorher);
        QVERIFY(!QFile::exists(pfad + QStringLiteral(".tmp")));
    }

    // A folder under the file's name: every writer of the list names the
    // file it could not write, the "HTML" view's "tmp.html" in the data
    // folder too, and opens nothing.
    void ordnerStattDatei_data()
    {
        QTest::addColumn<bool>("ansicht");  // the "HTML" view rather than the export
        QTest::addColumn<TExportFormat>("format");
        QTest::newRow("HTML-Ansicht") << true << TExportFormat::Html;
        QTest::newRow("Html") << false << TExportFormat::Html;
        QTest::newRow("Excel") << false << TExportFormat::Excel;
        QTest::newRow("Text") << false << TExportFormat::Csv;
    }
    void ordnerStattDatei()
    {
        QFETCH(bool, ansicht);
        QFETCH(TExportFormat, format);
        // The test uses its own data folder, so the final check for no files sees only what this
        // test could have written, including the view's "tmp.html".
        QTemporaryDir ort;
        sDatenPfad = ort.path() + QLatin1Char('/');
        const QString pfad = sDatenPfad + (ansicht ? QStringLiteral("tmp.html") : QStringLiteral("liste") + exportEndung(format));
        // A directory now stands at the exact path the writer will try to use.
        QVERIFY(QDir().mkpath(pfad));
        TTestDialoge& d = installiereTestDialoge();
        QList<QUrl> geoeffnet;
        // The URL opener is replaced by one that only records what it gets, so the test can tell
        // whether anything would have been opened. The empty function set afterwards puts the
        // normal opener back.
        setzeUrlOeffner([&geoeffnet](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        if (ansicht) {
            zeigeListeImBrowser(beispiel());
        } else {
            d.dateien.enqueue(pfad);
            QVERIFY(!exportiereListe(beispiel(), format));
        }
        setzeUrlOeffner({});
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen[0].text, QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\n"
                                                     "Unter diesem Namen steht ein Ordner.")
                                          .arg(QDir::toNativeSeparators(pfad)));
        QVERIFY(geoeffnet.isEmpty());
        QVERIFY(QFileInfo(pfad).isDir());
        // The data folder holds no file at all, only the directory made above.
        QCOMPARE(QDir(ort.path()).entryList(QDir::Files), QStringList());
    }

    void menueWieImFenster()
    {
        QWidget eltern;
        int gefragt = 0;
        // The callback counts how often the list is asked for. It is 1 after one triggered action,
        // so creating the menu itself does not build the list.
        QMenu* menue = erzeugeExportMenue(&eltern, [&] {
            ++gefragt;
            return beispiel();
        });
        QStringList texte;
        for (QAction* a : menue->actions())
            if (!a->isSeparator()) texte << a->text();
        // Separators are skipped. The first text is the menu's heading, followed by one entry per
        // format.
        QCOMPARE(texte, QStringList({QStringLiteral("Liste exportieren als"), QStringLiteral("Html (*.htm)"),
                                     QStringLiteral("Excel (*.xlsx)"), QStringLiteral("Word (*.doc)"),
                                     QStringLiteral("Text (*.csv)")}));
        // The Word entry is there but disabled.
        QVERIFY(!menue->findChild<QAction*>(QStringLiteral("mnuExWord"))->isEnabled());
        TTestDialoge& d = installiereTestDialoge();
        d.dateien.enqueue(m_ordner.filePath(QStringLiteral("menue.html")));
        menue->findChild<QAction*>(QStringLiteral("mnuExHtml"))->trigger();
        QCOMPARE(gefragt, 1);
        QVERIFY(QFile::exists(m_ordner.filePath(QStringLiteral("menue.html"))));
    }
};

TARNISEL_TEST_MAIN(TestListenExport)
#include "tst_listenexport.moc"
