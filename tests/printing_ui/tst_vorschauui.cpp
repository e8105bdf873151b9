/*
 * Exercises the report preview window and the print functions behind it, mostly on one fifty-row
 * document built from the test template. Dialogs are answered by the scripted test dialogs. Where
 * a test needs a printer, setzeDruckerQuelle swaps the installed printers for a name list and a
 * factory that returns a QPrinter, so output ends up as a PDF in a temporary folder. That PDF is
 * checked by its page count or its metadata. Each test that sets a printer source clears it again
 * with empty arguments.
 */
#include "../printing/ReportTestHilfe.h"
#include "TestBild.h"
#include "TestDruckDialog.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDruckFunctions.h"
#include "uReportArchiv.h"
#include "uReportDrucker.h"
#include "ufrmReportVorschau.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Builds the shared document for most tests; the tests below expect it to come to three pages.
TReportDokument fuenfzigPferde()
{
    TReport r(testVorlage());
    TListenFueller f(50, [](TReport& r, int i) {
        // i runs from 0 to 49, so the labels read "Pferd 1" to "Pferd 50".
        setzeLabel(r, QStringLiteral("QRLabel1"), QStringLiteral("Pferd %1").arg(i + 1));
        // The memo is emptied before the two lines are added, so each row shows only its own
        // lines.
        leereMemo(r, QStringLiteral("qrMemo1"));
        fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("Beschlag vorn, Eisen mit Stollen"));
        fuegeMemoZeileHinzu(r, QStringLiteral("qrMemo1"), QStringLiteral("nächster Termin in 6 Wochen"));
    });
    return r.erzeuge(f);
}

}  // namespace

class TestVorschauUi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A landscape page (the cash book's) opens whole in width inside a window
    // that fits the screen.
    void querformatPasstInsFenster()
    {
        TReportDokument dokument = fuenfzigPferde();
        // Every page becomes A4 landscape: 297 by 210 mm, converted to points.
        for (TSeite& seite : dokument.seiten) seite.groesse = QSizeF(mmZuPunkte(297), mmZuPunkte(210));
        TfrmReportVorschau v(std::move(dokument));
        v.show();
        // Sizes are measured only once the window is exposed and its screen geometry is settled.
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        const QRect schirm = v.screen()->availableGeometry();
        QVERIFY(v.width() <= schirm.width() && v.height() <= schirm.height());
        auto* bereich = v.findChild<QScrollArea*>(QStringLiteral("scrSeite"));
        QVERIFY(bereich);
        // The page widget must be no wider than the viewport, so nothing scrolls sideways; on
        // failure the message gives both widths.
        QVERIFY2(bereich->widget()->width() <= bereich->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(bereich->widget()->width()).arg(bereich->viewport()->width())));
        QVERIFY(v.zoom() <= 1.0);
    }

    void blaettertUndZeigtSeiten()
    {
        TfrmReportVorschau v(fuenfzigPferde());
        v.show();
        auto* lbl = v.findChild<QLabel*>(QStringLiteral("lblSeite"));
        // The label counts pages from 1, and fifty rows fill three pages; on the first page the
        // back button is off.
        QCOMPARE(lbl->text(), QStringLiteral("Seite 1 von 3"));
        QVERIFY(!v.findChild<QToolButton*>(QStringLiteral("btnZurueck"))->isEnabled());
        v.findChild<QToolButton*>(QStringLiteral("btnWeiter"))->click();
        QCOMPARE(lbl->text(), QStringLiteral("Seite 2 von 3"));
        v.findChild<QToolButton*>(QStringLiteral("btnLetzte"))->click();
        QCOMPARE(lbl->text(), QStringLiteral("Seite 3 von 3"));
        QVERIFY(!v.findChild<QToolButton*>(QStringLiteral("btnWeiter"))->isEnabled());
        QTest::keyClick(&v, Qt::Key_PageUp);
        // seite() counts from 0: PageUp from the last page (index 2) goes to 1, and Home goes to
        // 0.
        QCOMPARE(v.seite(), 1);
        QTest::keyClick(&v, Qt::Key_Home);
        QCOMPARE(v.seite(), 0);
        // A preview without a template to design: its button is there and disabled.
        auto* layout = v.findChild<QToolButton*>(QStringLiteral("btnLayout"));
        QVERIFY(layout && layout->isVisible() && !layout->isEnabled());
        const double vorher = v.zoom();
        v.findChild<QToolButton*>(QStringLiteral("btnGroesser"))->click();
        QVERIFY(v.zoom() > vorher);
        v.findChild<QToolButton*>(QStringLiteral("btnKleiner"))->click();
        v.findChild<QToolButton*>(QStringLiteral("btnKleiner"))->click();
        // One step larger followed by two steps smaller has to end below the starting zoom.
        QVERIFY(v.zoom() < vorher);
        // Zoom and window size are fixed before the grab, so the picture does not depend on the
        // screen.
        v.setzeZoom(0.75);
        v.resize(760, 1000);
        const QImage bild = v.grab().toImage();
        PRUEFE_BILD(&v, QStringLiteral("tarnisel_vorschau.png"),
                    {"lblSeite", "scrSeite", "pnlSeite", "btnDrucken", "btnPDF", "btnSchliessen"});
        QVERIFY(!bild.isNull());
    }

    void pdfAusDerVorschau()
    {
        // The scripted file dialog answers with the queued path, so the PDF lands in the temporary
        // folder.
        TTestDialoge& d = installiereTestDialoge();
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("vorschau.pdf"));
        d.dateien.enqueue(pfad);
        TfrmReportVorschau v(fuenfzigPferde());
        QSignalSpy geschrieben(&v, &TfrmReportVorschau::pdfGeschrieben);
        v.findChild<QToolButton*>(QStringLiteral("btnPDF"))->click();
        QCOMPARE(geschrieben.size(), 1);
        // The PDF has the same three pages as the preview.
        QCOMPARE(pdfSeiten(pfad), 3);
    }

    // "Print to File" in the print dialog: the PDF is written whole, and a
    // disk without room for it (none left, or less than the file) keeps the
    // file as it was and says that the disk is full.
    void druckInDatei_data() { druckInDateiZeilen(); }
    // frei comes from the data rows; a negative value is the case in which printing succeeds.
    void druckInDatei()
    {
        QFETCH(qint64, frei);
        QTemporaryDir ordner;
        const TDruckDatei ziel(ordner.path(), QStringLiteral("pferde.pdf"), frei);
        // Skips the row when no target file with that much free space can be set up; the reason is
        // passed on.
        if (!ziel.warumNicht().isEmpty()) QSKIP(qPrintable(ziel.warumNicht()));
        setzeDruckerQuelle({QStringLiteral("Büro-Laser")}, [](const QString&) { return std::make_unique<QPrinter>(); });
        TTestDialoge& d = installiereTestDialoge();
        TfrmReportVorschau v(fuenfzigPferde());
        QSignalSpy gedruckt(&v, &TfrmReportVorschau::gedruckt);
        v.findChild<QToolButton*>(QStringLiteral("btnDrucken"))->click();
        // The printer source is cleared right after the click, before any check can end the test.
        setzeDruckerQuelle({}, {});
        // With no space limit: no dialog text, one gedruckt signal, and a three-page PDF.
        if (frei < 0) {
            QCOMPARE(d.texte(), QStringList());
            QCOMPARE(gedruckt.size(), 1);
            QCOMPARE(pdfSeiten(ziel.pfad()), 3);
            return;
        }
        QCOMPARE(d.meldungen.size(), 1);
        // The file is named, then the full disk is said.
        QVERIFY2(d.meldungen[0].text.startsWith(
                     QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.").arg(ziel.pfad())),
                 qPrintable(d.meldungen[0].text));
        QCOMPARE(gedruckt.size(), 0);
        // When the disk is full, the file keeps the content it had before printing.
        QCOMPARE(liesDatei(ziel.pfad()), TDruckDatei::vorher());
    }

    // zeigeVorschau runs the filler's after-preview hook once and never its after-print hook.
    void vorschauMeldetNachVorschau()
    {
        TReport r(testVorlage());
        TListenFueller f(3, [](TReport&, int) {});
        // Closes the modal preview as soon as it opens, so zeigeVorschau returns.
        beimModalenDialog<QWidget>([](QWidget* w) { w->close(); });
        zeigeVorschau(r, f, nullptr);
        QCOMPARE(f.nachVorschauAufrufe, 1);
        QCOMPARE(f.nachDruckAufrufe, 0);
    }

    void archivInDerVorschau()
    {
        QTemporaryDir ordner;
        const TReportDokument d = fuenfzigPferde();
        const QString pfad = archiviereBeleg(d, {QStringLiteral("4711_R"), 1, 2}, ordner.path(), TAusgabeArt::Pdf);
        QVERIFY(!pfad.isEmpty());
        beimModalenDialog<QWidget>([](QWidget* w) { w->close(); });
        // An archived document opens in the preview; a missing file returns false with one
        // message.
        QVERIFY(zeigeArchiviertenBeleg(pfad, nullptr));
        TTestDialoge& dialoge = installiereTestDialoge();
        QVERIFY(!zeigeArchiviertenBeleg(ordner.filePath(QStringLiteral("fehlt.qrs")), nullptr));
        QCOMPARE(dialoge.meldungen.size(), 1);
    }

    void kopienAufDemDrucker()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("drucker.pdf"));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        QString fehler;
        QVERIFY2(druckeDokument(fuenfzigPferde(), drucker, 3, &fehler), qPrintable(fehler));
        // Three copies of the three-page document give 9 PDF pages.
        QCOMPARE(pdfSeiten(pfad), 9);
    }

    void unbekannterDrucker()
    {
        QString fehler;
        QVERIFY(!druckeDokument(fuenfzigPferde(), TDruckAuftrag{QStringLiteral("Gibt es nicht 4711"), 1, {}}, &fehler));
        // The error names the unknown printer in quotes.
        QCOMPARE(fehler, QStringLiteral("Der Drucker \"Gibt es nicht 4711\" ist nicht installiert."));
    }

    void druckAufEinemErsatzdrucker()
    {
        // A printer of the test's own stands in for the installed ones: the
        // job goes by name, with its copies and its title.
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("job.pdf"));
        QString name;
        // The factory records which printer name was asked for, and routes its output to the PDF.
        setzeDruckerQuelle({QStringLiteral("Büro-Laser"), QStringLiteral("Stall-Drucker")}, [&](const QString& n) {
            name = n;
            auto d = std::make_unique<QPrinter>(QPrinter::HighResolution);
            d->setOutputFormat(QPrinter::PdfFormat);
            d->setOutputFileName(pfad);
            return d;
        });
        // The first name in the list counts as the default printer.
        QCOMPARE(standardDrucker(), QStringLiteral("Büro-Laser"));
        QVERIFY(druckerVorhanden_und_OK());
        TReport r(testVorlage());
        TListenFueller f(50, [](TReport&, int) {});
        TReportDokument d;
        QString fehler;
        // Prints two copies to the second printer, with a title that becomes the PDF title.
        QVERIFY2(druckeReport(r, f, {QStringLiteral("Stall-Drucker"), 2, QStringLiteral("Pferde-Liste_2024_03_05_10_15")},
                              &d, &fehler),
                 qPrintable(fehler));
        QCOMPARE(name, QStringLiteral("Stall-Drucker"));
        QCOMPARE(f.nachDruckAufrufe, 1);
        // Two copies double the page count of the document that druckeReport returns.
        QCOMPARE(pdfSeiten(pfad), 2 * int(d.seiten.size()));
        QCOMPARE(pdfAngabe(pfad, QStringLiteral("Title")), QStringLiteral("Pferde-Liste_2024_03_05_10_15"));
        QVERIFY(!druckeReport(r, f, {QStringLiteral("Fremder Drucker"), 1, {}}, nullptr, &fehler));
        // The failed job on an unknown printer does not call the after-print hook again.
        QCOMPARE(f.nachDruckAufrufe, 1);
        setzeDruckerQuelle({}, {});
    }

    void druckerPruefungOhneDrucker()
    {
        // Runs only on machines without a usable default printer.
        if (istDruckerBrauchbar(standardDrucker())) QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet.");
        TTestDialoge& d = installiereTestDialoge();
        QVERIFY(!druckerVorhanden_und_OK());
        QCOMPARE(d.texte(), QStringList{QStringLiteral("Kein gültiger Drucker installiert!")});
    }
};

TARNISEL_TEST_MAIN(TestVorschauUi)
#include "tst_vorschauui.moc"
