/*
 * Tests report output end to end: printing a report to PDF, writing chosen page ranges and PNG
 * pages, page formats taken from a template, archiving each document's pages, the archive reader's
 * refusal of damaged data, and the error shown when a template fails to load. PDF assertions check
 * real page text by running the external pdftotext tool through pdfTextAusgabe. TRechnungen feeds
 * records and marks where each invoice ends, so one generated document carries several invoices
 * whose page ranges the archive tests check. Each test works in its own QTemporaryDir, so files
 * from one test never reach another.
 */
#include "ReportTestHilfe.h"
#include "TestOrdner.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uDruckFunctions.h"
#include "uFormat.h"
#include "uReportArchiv.h"
#include "uReportAusgabe.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <limits>

namespace {

// Runs pdftotext in layout mode and reads its text from standard output ("-" as the target). A
// page of 0 converts the whole file. A timeout after 30 s or a nonzero exit returns a fixed
// message instead of text, so later contains checks fail and the message shows up in QVERIFY2
// output.
QString pdfTextAusgabe(const QString& pfad, int seite = 0)
{
    QProcess p;
    QStringList argumente{QStringLiteral("-layout")};
    // For page 3 the arguments become -layout -f 3 -l 3, so the first and last page are both 3.
    if (seite > 0) argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    p.start(QStringLiteral("pdftotext"), argumente << pfad << QStringLiteral("-"));
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("pdftotext fehlgeschlagen");
    return QString::fromUtf8(p.readAllStandardOutput());
}


// Three invoices of 2, 30 and 1 lines, each ending its document.
class TRechnungen : public TReportEreignisse {
public:
    // Record count for each invoice, in order. beleg indexes the current invoice and zeile counts
    // records within it, so 33 records are produced in all.
    QList<int> zeilen{2, 30, 1};
    int beleg = 0, zeile = 0;
    // Stops the run by setting weitere to false once every invoice is emitted. Otherwise it labels
    // the record "R<invoice> Größe <record>", both counted from 1.
    void datensatz(TReport& r, bool& weitere) override
    {
        weitere = beleg < zeilen.size();
        if (!weitere) return;
        setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("R%1 Größe %2").arg(beleg + 1).arg(zeile + 1));
        // After the last record of an invoice, its end is marked with the key 4711 plus its index:
        // 4711_R after 2 records, 4712_R after 30, 4713_R after 1. Then the counters move to the
        // next invoice.
        if (++zeile == zeilen[beleg]) {
            r.belegEnde(QStringLiteral("%1_R").arg(4711 + beleg));
            ++beleg;
            zeile = 0;
        }
    }
};

}  // namespace

class TestAusgabe : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Fifty list records must fill exactly three pages in both the PDF and the returned document,
    // with the after-print hook called once. The title line may appear only on page 1 and the sum
    // only on page 3, while the header and footer repeat on each page.
    void pdfEndeZuEnde()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("liste.pdf"));
        TReport r(testVorlage());
        TListenFueller f(50, [](TReport& r, int i) {
            setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("Stute Nr. %1").arg(i + 1));
            leereMemo(r, QStringLiteral("qrMemo1"));
            fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("Hufe vorn %1").arg(betragZuText(123456.78 + i)));
            fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("Übermäßig große Hufe"));
        });
        TReportDokument d;
        QString fehler;
        QVERIFY2(druckeAlsPdf(r, f, pfad, &d, &fehler), qPrintable(fehler));
        QCOMPARE(f.nachDruckAufrufe, 1);
        QCOMPARE(pdfSeiten(pfad), 3);
        QCOMPARE(int(d.seiten.size()), 3);
        const QString seite1 = pdfTextAusgabe(pfad, 1);
        QVERIFY2(seite1.contains(QStringLiteral("Kopfzeile")), qPrintable(seite1));
        QVERIFY(seite1.contains(QStringLiteral("Titelzeile")));
        // A trailing space or newline is required so that "Stute Nr. 10" to "Stute Nr. 19" cannot
        // satisfy the match for record 1.
        QVERIFY(seite1.contains(QStringLiteral("Stute Nr. 1 ")) || seite1.contains(QStringLiteral("Stute Nr. 1\n")));
        QVERIFY(seite1.contains(QStringLiteral("Hufe vorn 123.456,78")));
        QVERIFY(seite1.contains(QStringLiteral("Übermäßig große Hufe")));
        QVERIFY(seite1.contains(QStringLiteral("Fusszeile")));
        const QString seite3 = pdfTextAusgabe(pfad, 3);
        QVERIFY(seite3.contains(QStringLiteral("Stute Nr. 50")));
        QVERIFY(seite3.contains(QStringLiteral("Summe")));
        QVERIFY(!seite3.contains(QStringLiteral("Titelzeile")));
    }

    // With the arguments 1 and 2, schreibePdf writes two pages. These pages hold the second
    // invoice's first record but not the first invoice's.
    void pdfSeitenbereichUndFehler()
    {
        QTemporaryDir ordner;
        TRechnungen e;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(e);
        const QString pfad = ordner.filePath(QStringLiteral("teil.pdf"));
        QVERIFY(schreibePdf(d, pfad, nullptr, 1, 2));
        QCOMPARE(pdfSeiten(pfad), 2);
        QVERIFY(pdfTextAusgabe(pfad).contains(QStringLiteral("R2 Größe 1")));
        QVERIFY(!pdfTextAusgabe(pfad).contains(QStringLiteral("R1 Größe 1")));
        QString fehler;
        // A target inside a folder that does not exist must fail, report an error text and leave
        // no file behind.
        QVERIFY(!schreibePdf(d, ordner.filePath(QStringLiteral("fehlt/x.pdf")), &fehler));
        QVERIFY(!fehler.isEmpty());
        QVERIFY(!QFile::exists(ordner.filePath(QStringLiteral("fehlt/x.pdf"))));
        // A document without pages is refused as well.
        QVERIFY(!schreibePdf(TReportDokument(), ordner.filePath(QStringLiteral("leer.pdf")), &fehler));
    }

    void seitenformate_data()
    {
        QTest::addColumn<QByteArray>("seite");
        QTest::addColumn<QString>("groesse");
        // Each row pairs a page line of the template with the "Page size" value that pdfAngabe
        // reads back, in points.
        QTest::newRow("A4 hoch") << QByteArray("format=A4 ausrichtung=hoch") << QStringLiteral("595 x 842 pts (A4)");
        QTest::newRow("A4 quer") << QByteArray("format=A4 ausrichtung=quer") << QStringLiteral("842 x 595 pts (A4)");
        QTest::newRow("A5 hoch") << QByteArray("format=A5 ausrichtung=hoch") << QStringLiteral("420 x 595 pts (A5)");
    }
    void seitenformate()
    {
        QFETCH(QByteArray, seite);
        QFETCH(QString, groesse);
        QTemporaryDir ordner;
        TVorlageErgebnis v = liesVorlage("TARNISEL-VORLAGE 1\nseite " + seite
                                         + "\nband art=detail hoehe=10\nlabel name=a x=0 y=0 b=50 h=5 text=Format\n");
        QVERIFY2(v, qPrintable(v.fehler));
        TReport r(*v.vorlage);
        TListenFueller f(2, [](TReport&, int) {});
        const QString pfad = ordner.filePath(QStringLiteral("format.pdf"));
        QVERIFY(druckeAlsPdf(r, f, pfad));
        QCOMPARE(pdfAngabe(pfad, QStringLiteral("Page size")), groesse);
        QCOMPARE(pdfSeiten(pfad), 1);
    }

    // Renders each page of the three-invoice document as a PNG at 100 dpi and expects one file per
    // page.
    void pngSeiten()
    {
        QTemporaryDir ordner;
        TRechnungen e;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(e);
        QString fehler;
        const QStringList dateien = schreibePngSeiten(d, ordner.filePath(QStringLiteral("seite")), 100, &fehler);
        QCOMPARE(dateien.size(), int(d.seiten.size()));
        const QImage bild(dateien[0]);
        // A4 at 100 dpi: 210 / 25.4 × 100 = 826.8, rounded to 827, and 297 / 25.4 × 100 = 1169.3,
        // rounded to 1169.
        QCOMPARE(bild.size(), QSize(827, 1169));
        // The logo (red left half) at 160 mm / 10 mm, the grey bar of the
        // first record at 19.5 mm below the body's top (40 mm).
        QCOMPARE(bild.pixelColor(qRound(165 / 25.4 * 100), qRound(15 / 25.4 * 100)), QColor(255, 0, 0));
        // Millimetres become pixels as mm / 25.4 × dpi. For example, 100 mm gives 393.7, rounded
        // to 394.
        const QColor balken = bild.pixelColor(qRound(100 / 25.4 * 100), qRound(49.75 / 25.4 * 100));
        // Accepts any neutral grey whose red channel lies within 16 of 0xC0, which allows for
        // antialiasing.
        QVERIFY(qAbs(balken.red() - 0xC0) < 16 && balken.red() == balken.blue());
        // The page corner outside all content must stay white.
        QCOMPARE(bild.pixelColor(5, 5), QColor(Qt::white));
    }

    // Archives each invoice of the generated document on its own. Screen previews write nothing,
    // and every archive holds exactly its invoice's pages, looking like the original.
    void archivNurDieSeitenEinesBelegs()
    {
        QTemporaryDir ordner;
        const QString gedruckt = ordner.filePath(QStringLiteral("gedruckt"));
        TRechnungen e;
        TReport r(testVorlage());
        const TReportDokument d = r.erzeuge(e);
        QCOMPARE(int(d.belege.size()), 3);
        // Each document as a print run archives it; the paths written.
        const auto archiviereBelege = [&d, &gedruckt](TAusgabeArt ausgabe, QString* fehler = nullptr) {
            QStringList pfade;
            for (const TBeleg& b : d.belege)
                if (const QString pfad = archiviereBeleg(d, b, gedruckt, ausgabe, fehler); !pfad.isEmpty()) pfade << pfad;
            return pfade;
        };
        // A preview archives nothing.
        QVERIFY(archiviereBelege(TAusgabeArt::Bildschirm).isEmpty());
        // A preview must not even create the archive folder.
        QVERIFY(!QDir(gedruckt).exists());
        QString fehler;
        const QStringList pfade = archiviereBelege(TAusgabeArt::Drucker, &fehler);
        // Each archive file is named after the key passed to belegEnde plus ".qrs", in the order
        // of the invoices.
        QCOMPARE(pfade, (QStringList{gedruckt + QStringLiteral("/4711_R.qrs"), gedruckt + QStringLiteral("/4712_R.qrs"),
                                     gedruckt + QStringLiteral("/4713_R.qrs")}));
        // Document 2 runs over pages 2 and 3: exactly those come back.
        const std::optional<TReportDokument> zwei = ladeArchiv(pfade[1], &fehler);
        QVERIFY2(zwei, qPrintable(fehler));
        QCOMPARE(int(zwei->seiten.size()), 2);
        for (int s = 0; s < 2; ++s) {
            // Invoice 2 starts on the document's second page, so archived page s corresponds to
            // page s + 1 of the document.
            QCOMPARE(zwei->seiten[s].alleTexte(), d.seiten[s + 1].alleTexte());
            QCOMPARE(zwei->seiten[s].formen.size(), d.seiten[s + 1].formen.size());
            QCOMPARE(zwei->seiten[s].bilder[0].bild, d.seiten[s + 1].bilder[0].bild);
            QCOMPARE(zwei->seiten[s].texte[0].schrift.family(), d.seiten[s + 1].texte[0].schrift.family());
            QCOMPARE(zwei->seiten[s].texte[0].rechteck, d.seiten[s + 1].texte[0].rechteck);
        }
        // The archive looks like the original page.
        QCOMPARE(seiteAlsBild(zwei->seiten[0], 50), seiteAlsBild(d.seiten[1], 50));
        // A second output never overwrites the first.
        const QStringList nochmal = archiviereBelege(TAusgabeArt::Pdf);
        QCOMPARE(nochmal[0], gedruckt + QStringLiteral("/4711_R-2.qrs"));
        QCOMPARE(liesDatei(pfade[0]), liesDatei(nochmal[0]));
    }

    // Covers the archive's refusals: a key that climbs out of the folder, a value past the
    // one-page document, an unknown version, truncated data and a file that is not an archive at
    // all. Each case must give an exact error text where one is compared.
    void archivFehler()
    {
        QTemporaryDir ordner;
        QString fehler;
        TReportDokument d;
        d.seiten.resize(1);
        QVERIFY(archiviereBeleg(d, {QStringLiteral("../weg"), 0, 0}, ordner.path(), TAusgabeArt::Pdf, &fehler).isEmpty());
        QVERIFY(!fehler.isEmpty());
        QVERIFY(archiviereBeleg(d, {QStringLiteral("x"), 0, 3}, ordner.path(), TAusgabeArt::Pdf, &fehler).isEmpty());
        // The explicit length of 19 (a 15-character header plus four bytes) keeps the embedded
        // zero bytes. Without it, the byte array would end at the first zero.
        schreibeDatei(ordner.filePath(QStringLiteral("kaputt.qrs")), QByteArray("TARNISEL-ARCHIV\0\0\0\7", 19));
        QVERIFY(!ladeArchiv(ordner.filePath(QStringLiteral("kaputt.qrs")), &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Archivdatei hat eine unbekannte Version."));
        QByteArray abgeschnitten = archivDaten(d);
        // Dropping the last three bytes of a valid archive must be reported as damage, not read as
        // a shorter page.
        abgeschnitten.chop(3);
        QVERIFY(!liesArchiv(abgeschnitten, &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Archivdatei ist beschädigt."));
        // The start of a PDF file must be recognised as a foreign file.
        QVERIFY(!liesArchiv("%PDF-1.4", &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Datei ist kein Tarnisel-Archiv."));
    }

    // An archived page beyond the bounds of the templates (a damaged file
    // once asked for a picture of 22 GB) is refused as damaged.
    void archivAusserhalbDerGrenzen_data()
    {
        QTest::addColumn<QString>("was");
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("lesbar");
        const double gross = 1e300;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // A page height of 2000 mm still reads back, while 1e6 points, 1e300, NaN and zero are
        // refused. Font sizes of 500 pass and 1e9 fails.
        QTest::newRow("gut") << "seite" << mmZuPunkte(297) << true;
        QTest::newRow("Seite 2 m") << "seite" << mmZuPunkte(2000) << true;
        QTest::newRow("Seite 22 GB") << "seite" << 1e6 << false;
        QTest::newRow("Seite riesig") << "seite" << gross << false;
        QTest::newRow("Seite keine Zahl") << "seite" << nan << false;
        QTest::newRow("Seite null") << "seite" << 0.0 << false;
        QTest::newRow("Rechteck unendlich") << "rechteck" << inf << false;
        QTest::newRow("Rechteck keine Zahl") << "rechteck" << nan << false;
        QTest::newRow("Rahmen riesig") << "rahmen" << gross << false;
        QTest::newRow("Schrift 500") << "schrift" << 500.0 << true;
        QTest::newRow("Schrift riesig") << "schrift" << 1e9 << false;
        QTest::newRow("Schrift keine Zahl") << "schrift" << nan << false;
        QTest::newRow("Grundlinie unendlich") << "grundlinie" << -inf << false;
        QTest::newRow("Bildrahmen riesig") << "bild" << gross << false;
    }
    void archivAusserhalbDerGrenzen()
    {
        QFETCH(QString, was);
        QFETCH(double, wert);
        QFETCH(bool, lesbar);
        TReportDokument d;
        TSeite seite;
        // Only the field named by "was" receives the row's value. All other fields keep ordinary
        // values, so each row tests a single bound.
        seite.groesse = QSizeF(mmZuPunkte(210), was == QLatin1String("seite") ? wert : mmZuPunkte(297));
        TFormElement f;
        f.rechteck = QRectF(100, 100, was == QLatin1String("rechteck") ? wert : 500, 50);
        f.rahmen = Qt::black;
        f.rahmenBreite = was == QLatin1String("rahmen") ? wert : 5;
        seite.formen.push_back(f);
        TBildElement b;
        b.bild = QImage(4, 4, QImage::Format_RGB32);
        b.bild.fill(Qt::red);
        b.rechteck = QRectF(0, 0, 100, was == QLatin1String("bild") ? wert : 100);
        seite.bilder.push_back(b);
        TTextLauf t;
        t.text = QStringLiteral("Rechnung");
        t.schrift = QFont(QStringLiteral("Liberation Sans"));
        t.schrift.setPointSizeF(was == QLatin1String("schrift") ? wert : 10);
        t.rechteck = QRectF(100, 300, 1000, 200);
        t.grundlinie = was == QLatin1String("grundlinie") ? wert : 450;
        seite.texte.push_back(t);
        d.seiten.push_back(seite);
        QString fehler;
        // Writes and reads the archive in memory only, with no file involved.
        const auto gelesen = liesArchiv(archivDaten(d), &fehler);
        QCOMPARE(bool(gelesen), lesbar);
        if (!lesbar) QCOMPARE(fehler, QStringLiteral("Die Archivdatei ist beschädigt."));
    }

    // A colour whose kind byte is none of Qt's (the fuzzer's find: Qt's own
    // reader took it as a kind and went on with an undefined value) makes
    // the file damaged; invalid and RGB colours read as written.
    void archivFarben_data()
    {
        // Kind 1 is an RGB colour and 0 an invalid one. The values 51 and -1 stand for kinds the
        // reader must refuse.
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("lesbar");
        QTest::newRow("RGB") << 1 << true;
        QTest::newRow("keine") << 0 << true;
        QTest::newRow("unbekannt 51") << 51 << false;
        QTest::newRow("negativ") << -1 << false;
    }
    void archivFarben()
    {
        QFETCH(int, art);
        QFETCH(bool, lesbar);
        TReportDokument d;
        TSeite seite;
        seite.groesse = QSizeF(mmZuPunkte(210), mmZuPunkte(297));
        TTextLauf t;
        t.text = QStringLiteral("Rechnung");
        t.schrift = QFont(QStringLiteral("Liberation Sans"), 10);
        t.farbe = QColor(0x12, 0x34, 0x56);
        t.rechteck = QRectF(100, 300, 1000, 200);
        t.grundlinie = 450;
        seite.texte.push_back(t);
        d.seiten.push_back(seite);
        QByteArray daten = archivDaten(d);
        // The text's colour stands before its rectangle (32 bytes) and baseline (8).
        const qsizetype farbe = daten.size() - 8 - 32 - 11;
        QCOMPARE(int(qint8(daten[farbe])), 1);
        daten[farbe] = char(art);
        QString fehler;
        const auto gelesen = liesArchiv(daten, &fehler);
        QCOMPARE(bool(gelesen), lesbar);
        // A refused colour must report damage. An accepted one must come back as the original RGB
        // colour or as an invalid QColor.
        if (!lesbar) QCOMPARE(fehler, QStringLiteral("Die Archivdatei ist beschädigt."));
        else QCOMPARE(gelesen->seiten[0].texte[0].farbe, art == 1 ? QColor(0x12, 0x34, 0x56) : QColor());
    }

    // A page too large for a picture gives none, and the PNG output says so.
    void seiteZuGrossFuerEinBild()
    {
        TReportDokument d;
        d.seiten.resize(1);
        d.seiten[0].groesse = QSizeF(mmZuPunkte(2000), mmZuPunkte(2000));
        // 2000 mm at 600 dpi is 2000 / 25.4 × 600 ≈ 47,244 pixels a side, while at 10 dpi it is
        // about 787 pixels, which renders.
        QVERIFY(seiteAlsBild(d.seiten[0], 600).isNull());  // 47,000 pixels a side
        QVERIFY(!seiteAlsBild(d.seiten[0], 10).isNull());
        // An enormous width with a NaN height must also yield no image rather than a bogus size.
        d.seiten[0].groesse = QSizeF(1e300, std::numeric_limits<double>::quiet_NaN());
        QVERIFY(seiteAlsBild(d.seiten[0], 150).isNull());
        QTemporaryDir ordner;
        QString fehler;
        // The PNG output writes no files and names the failing page counted from 1.
        QVERIFY(schreibePngSeiten(d, ordner.filePath(QStringLiteral("seite")), 150, &fehler).isEmpty());
        QCOMPARE(fehler, QStringLiteral("Die Seite 1 ist zu groß für ein Bild."));
    }

    void kaputteVorlageStopptDenLauf()
    {
        // Test dialogs record messages instead of showing them, so the single error message can be
        // inspected.
        TTestDialoge& dialoge = installiereTestDialoge();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("lstRechnung.qr2"));
        // A file holding only a form header line is not a template this reader accepts. Loading it
        // must fail with one error that starts with the native path.
        schreibeDatei(pfad, "object QuickRep1: TQuickRep\n");
        std::optional<TReport> r = TReport::lade(pfad);
        QVERIFY(!r);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY(dialoge.meldungen[0].text.startsWith(
            QStringLiteral("Kann Formular \"%1\" nicht laden (QReportDesigner).").arg(QDir::toNativeSeparators(pfad))));
        QVERIFY(dialoge.meldungen[0].text.contains(QStringLiteral("keine Tarnisel-Vorlage")));
        // A missing file yields no report, and the template shipped with the tests loads.
        QVERIFY(!TReport::lade(ordner.filePath(QStringLiteral("fehlt.qr2"))));
        QVERIFY(TReport::lade(testQuellOrdner() + QStringLiteral("/tests/printing/daten/testbericht.qr2")));
    }
};

// Generates main for this test class; the moc include that follows supplies Qt's meta-object code
// for the slots.
TARNISEL_TEST_MAIN(TestAusgabe)
#include "tst_ausgabe.moc"
