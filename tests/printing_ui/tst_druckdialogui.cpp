// The print dialog: the forms of each context in order with the caller's
// form selected and the forms not built yet disabled, the remembered output
// in the ini, the checks before an output, and invoices printed, written as
// PDF and mailed through its buttons.
#include "../printing/RechnungTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "../printing/ReportTestHilfe.h"
#include "TestDateien.h"
#include "TestDruckDialog.h"
#include "TestMain.h"
#include "TestPdfDrucker.h"
#include "TestWidgets.h"
#include "uDruckFormulare.h"
#include "uIni.h"
#include "uProzess.h"
#include "uReportDrucker.h"
#include "uRechnungDaten.h"
#include "ufrmDrucken.h"
#include "ufrmReportVorschau.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Reads column 1 of each top-level row of the "lstvListen" tree as a number, in display order, so
// a context's forms can be compared with an expected sequence; it relies on the dialog having that
// tree.
QList<int> formulare(const TfrmDrucken& d)
{
    QList<int> r;
    const auto* liste = d.findChild<QTreeWidget*>(QStringLiteral("lstvListen"));
    for (int i = 0; i < liste->topLevelItemCount(); ++i) r << liste->topLevelItem(i)->text(1).toInt();
    return r;
}

// Same walk over "lstvListen" as formulare, but takes column 0, the titles the user sees.
QStringList titel(const TfrmDrucken& d)
{
    QStringList r;
    const auto* liste = d.findChild<QTreeWidget*>(QStringLiteral("lstvListen"));
    for (int i = 0; i < liste->topLevelItemCount(); ++i) r << liste->topLevelItem(i)->text(0);
    return r;
}

// Clicks the QToolButton child with this object name, such as "shpBildschirm" for the screen
// output or "shpPDF" for the PDF output.
void klicke(TfrmDrucken& d, const char* knopf)
{
    d.findChild<QToolButton*>(QLatin1String(knopf))->click();
}

}  // namespace

// Every test starts from init with a fresh ini, a fresh copy of the demo database and empty output
// folders inside m_ordner; cleanup drops the hooks a test installed, so lambdas that capture a
// test's local variables by reference are not called after that test returns.
class TestDruckDialogUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // The file the PDF printer writes to: the tests read its existence, page count and text to see
    // what the printer output produced.
    QString m_pdfDrucker;

    // DBase is replaced by init and reset by cleanupTestCase, so db() is only usable inside a
    // test.
    TDBase& db() { return *DBase; }

    // Context 5 with form 7 preselected, titled "Rechnung" in titelDerFormulare, plus one order
    // entry. Tests that output something pass an order id from legeDemoRechnungAn; tests that only
    // look at the dialog pass 1.
    TDruckAnfrage rechnungsAnfrage(qint64 auftrag)
    {
        TDruckAnfrage a;
        a.druckTyp = 5;
        a.formular = 7;
        a.auftraege.push_back({auftrag, QStringLiteral("Rechnung")});
        return a;
    }

private Q_SLOTS:
    void init()
    {
        // The previous database is dropped before its folder is refilled with a new demo copy.
        DBase.reset();
        setzeDruckVorgaben(m_ordner.path());
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // Without the old ini, no output, form or mail program remembered by an earlier test
        // carries over; gemerkteAusgabe depends on this.
        QFile::remove(sIniDatei);
        DBase = oeffneDemoKopie(m_ordner.path());
        legeDruckKatalogAn(db());
        ladeDemoMandant(db());
        // Emptying the PDF folder and removing the printer file keeps a file from an earlier test
        // from passing an existence check.
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        m_pdfDrucker = m_ordner.filePath(QStringLiteral("drucker.pdf"));
        QFile::remove(m_pdfDrucker);
        setzePdfDrucker(m_pdfDrucker);
        // The default preview and URL opener do nothing, so no window or external program opens;
        // tests that inspect either install their own.
        TfrmDrucken::setzeVorschau([](const TReportDokument&, int) {});
        setzeUrlOeffner([](const QUrl&) { return true; });
        // Fresh test dialogs give each test empty message, question and answer queues; tests call
        // installiereTestDialoge again to get the instance they check.
        installiereTestDialoge();
        nAusgabe = 0;
    }
    void cleanup()
    {
        setzeDruckerQuelle({}, {});
        TfrmDrucken::setzeVorschau({});
        setzeUrlOeffner({});
    }
    void cleanupTestCase() { DBase.reset(); }

    // Columns: the context, the form the caller preselects, the expected forms in display order,
    // and the form the dialog selects, with 0 for none. A form can belong to several contexts, as
    // 17 and 26 do. The 0 rows cover contexts with no forms (4, 18), a form of another context (9
    // is a form of 6, not of 5), and preselected forms that are listed but not built (18 and 21).
    void formulareDesKontexts_data()
    {
        QTest::addColumn<int>("kontext");
        QTest::addColumn<int>("vorgewaehlt");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::addColumn<int>("ausgewaehlt");
        QTest::newRow("Pferde") << 1 << 1 << QList<int>{1, 17} << 1;
        QTest::newRow("Adressen") << 2 << 2 << QList<int>{2, 29, 30} << 2;
        QTest::newRow("Stall") << 3 << 3 << QList<int>{3, 31, 32} << 3;
        QTest::newRow("keiner") << 4 << 7 << QList<int>{} << 0;
        QTest::newRow("Vorgänge") << 5 << 7 << QList<int>{6, 7, 34, 35, 8} << 7;
        QTest::newRow("Rechnung 2") << 5 << 34 << QList<int>{6, 7, 34, 35, 8} << 34;
        QTest::newRow("fremdes Formular") << 5 << 9 << QList<int>{6, 7, 34, 35, 8} << 0;
        QTest::newRow("Mahnungen") << 6 << 9 << QList<int>{9, 10, 33} << 9;
        QTest::newRow("Leistungen") << 7 << 11 << QList<int>{11} << 11;
        QTest::newRow("Artikel") << 8 << 12 << QList<int>{12} << 12;
        QTest::newRow("Gruppen") << 9 << 13 << QList<int>{13} << 13;
        QTest::newRow("Lieferanten") << 10 << 14 << QList<int>{14} << 14;
        QTest::newRow("Mitarbeiter") << 11 << 15 << QList<int>{15} << 15;
        QTest::newRow("Hufprotokoll") << 12 << 16 << QList<int>{16, 17} << 16;
        QTest::newRow("Terminplaner") << 13 << 18 << QList<int>{18, 24, 26} << 0;
        QTest::newRow("Kasse") << 14 << 21 << QList<int>{20, 21, 22} << 0;
        QTest::newRow("Einsätze") << 15 << 23 << QList<int>{23} << 23;
        QTest::newRow("Aufgaben") << 16 << 26 << QList<int>{26} << 26;
        QTest::newRow("Briefe") << 17 << 27 << QList<int>{27, 28} << 27;
        QTest::newRow("unbekannt") << 18 << 1 << QList<int>{} << 0;
    }
    void formulareDesKontexts()
    {
        QFETCH(int, kontext);
        QFETCH(int, vorgewaehlt);
        QFETCH(QList<int>, erwartet);
        QFETCH(int, ausgewaehlt);
        TDruckAnfrage a;
        a.druckTyp = kontext;
        a.formular = vorgewaehlt;
        // The dialog is built from the request alone; the form list needs no order.
        TfrmDrucken d(a);
        QCOMPARE(formulare(d), erwartet);
        // Only the built forms can be chosen: the caller's form is selected
        // when it is one of them.
        QCOMPARE(d.gewaehltesFormular(), ausgewaehlt);
        // A row is enabled exactly when its form is built, so unbuilt forms stay visible but
        // cannot be chosen.
        const auto* liste = d.findChild<QTreeWidget*>(QStringLiteral("lstvListen"));
        for (int i = 0; i < liste->topLevelItemCount(); ++i)
            QCOMPARE(bool(liste->topLevelItem(i)->flags() & Qt::ItemIsEnabled),
                     istFormularGebaut(liste->topLevelItem(i)->text(1).toInt()));
    }

    void titelDerFormulare()
    {
        TDruckAnfrage a;
        a.druckTyp = 5;
        // The temporary dialog lives until the end of the full expression, so titel reads a dialog
        // that still exists.
        QCOMPARE(titel(TfrmDrucken(a)), (QStringList{QStringLiteral("Vorgangs-Liste"), QStringLiteral("Rechnung"),
                                                      QStringLiteral("Rechnung 2"), QStringLiteral("Rechnung (Mac)"),
                                                      QStringLiteral("Rechnungs-Liste")}));
        a.druckTyp = 2;
        QCOMPARE(titel(TfrmDrucken(a)), (QStringList{QStringLiteral("Adressen-Liste"), QStringLiteral("Adressen-Liste (quer)"),
                                                      QStringLiteral("Adressen + Pferde-Liste")}));
        a.druckTyp = 3;
        // For contexts 3 and 14 only the last title is checked.
        QCOMPARE(titel(TfrmDrucken(a)).last(), QStringLiteral("Stall + Pferde"));
        a.druckTyp = 14;
        QCOMPARE(titel(TfrmDrucken(a)).last(), QStringLiteral("Quittung DIN A5"));
    }

    void ansicht()
    {
        // Order 1 is enough here, since nothing is output.
        TDruckAnfrage a = rechnungsAnfrage(1);
        TfrmDrucken d(a);
        d.show();
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_druckdialog.png"),
                    {"lstvListen", "cmbDrucker", "chkOriginal", "shpDrucker", "shpBildschirm", "shpPDF", "shpEmail",
                     "btnOriginal", "btnQuit"});
    }

    // The originals are the installed program's: "Original zeigen" prints
    // them and "Original kopieren" puts them in place of the user's copy,
    // whatever an older version left in the data folder, and neither copies
    // them there. The user's copy is made from the original only when missing.
    void originaleDesProgramms()
    {
        // vorlage is the report from the source tree. mitGruss makes copies that differ only in
        // the greeting, so the greeting on the preview page shows which file was read.
        const QByteArray vorlage = liesDatei(testQuellOrdner() + QStringLiteral("/reports/original/lstRechnung.qr2"));
        const auto mitGruss = [&](const char* gruss) {
            return QByteArray(vorlage).replace("Vielen Dank für Ihren Auftrag!", gruss);
        };
        // sProgPfad points to an installation in the temporary folder, whose original carries
        // "Gruß der neuen Version". The user's working copy in the data folder carries "Mein
        // eigener Gruß".
        sProgPfad = m_ordner.filePath(QStringLiteral("programm/"));
        schreibeDatei(sProgPfad + QStringLiteral("reports/original/lstRechnung.qr2"), mitGruss("Gruß der neuen Version"));
        const QString arbeitsKopie = sDatenPfad + QStringLiteral("reports/lstRechnung.qr2");
        const QString alteOriginale = sDatenPfad + QStringLiteral("reports/original");
        // Removing the data folder's reports leaves neither an old original folder nor an earlier
        // working copy.
        QDir(sDatenPfad + QStringLiteral("reports")).removeRecursively();
        schreibeDatei(arbeitsKopie, mitGruss("Mein eigener Gruß"));

        QStringList gezeigt;
        // Keeps the texts of the first preview page for the checks that follow.
        TfrmDrucken::setzeVorschau([&](const TReportDokument& d, int) { gezeigt = d.seiten.front().alleTexte(); });
        TfrmDrucken d(rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag));
        auto* original = d.findChild<QCheckBox*>(QStringLiteral("chkOriginal"));
        // Unchecked, the preview reads the working copy. Checked, it reads the installed original,
        // and still no "original" folder appears in the data folder.
        klicke(d, "shpBildschirm");
        QVERIFY(gezeigt.contains(QStringLiteral("Mein eigener Gruß")));
        original->setChecked(true);
        klicke(d, "shpBildschirm");
        QVERIFY(gezeigt.contains(QStringLiteral("Gruß der neuen Version")));
        QVERIFY(!QFileInfo::exists(alteOriginale));

        // What an older version copied into the data folder is never read.
        schreibeDatei(alteOriginale + QStringLiteral("/lstRechnung.qr2"), mitGruss("Gruß der alten Version"));
        klicke(d, "shpBildschirm");
        QVERIFY(gezeigt.contains(QStringLiteral("Gruß der neuen Version")));
        // btnOriginal asks one question. The queued Ja confirms it, and the working copy is then
        // overwritten byte for byte with the installed original, not the old one in the data
        // folder.
        TTestDialoge& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        d.findChild<QPushButton*>(QStringLiteral("btnOriginal"))->click();
        QCOMPARE(dialoge.fragen.size(), 1);
        QCOMPARE(liesDatei(arbeitsKopie), mitGruss("Gruß der neuen Version"));

        // A missing working copy is made from the installed original.
        QFile::remove(arbeitsKopie);
        // With the working copy gone, an unchecked preview recreates it from the installed
        // original before reading it.
        original->setChecked(false);
        klicke(d, "shpBildschirm");
        QVERIFY(gezeigt.contains(QStringLiteral("Gruß der neuen Version")));
        QCOMPARE(liesDatei(arbeitsKopie), mitGruss("Gruß der neuen Version"));
    }

    // Only forms 7 ("Rechnung") and 9 ("Mahnung") show the PDF and mail buttons; the other forms
    // of contexts 5 and 6 hide both.
    void pdfUndEmailNurFuerBelege_data()
    {
        QTest::addColumn<int>("druckTyp");
        QTest::addColumn<int>("formular");
        QTest::addColumn<bool>("pdf");
        QTest::newRow("Rechnung") << 5 << 7 << true;
        QTest::newRow("Rechnung 2") << 5 << 34 << false;
        QTest::newRow("Rechnung (Mac)") << 5 << 35 << false;
        QTest::newRow("Rechnungs-Liste") << 5 << 8 << false;
        QTest::newRow("Mahnung") << 6 << 9 << true;
        QTest::newRow("Mahnung (Mac)") << 6 << 33 << false;
    }
    void pdfUndEmailNurFuerBelege()
    {
        QFETCH(int, druckTyp);
        QFETCH(int, formular);
        QFETCH(bool, pdf);
        TDruckAnfrage a;
        a.druckTyp = druckTyp;
        a.formular = formular;
        TfrmDrucken d(a);
        // The dialog must be shown, because isVisible is false for widgets that were never shown.
        d.show();
        QCOMPARE(d.findChild<QToolButton*>(QStringLiteral("shpPDF"))->isVisible(), pdf);
        QCOMPARE(d.findChild<QToolButton*>(QStringLiteral("shpEmail"))->isVisible(), pdf);
        // With the selection cleared, the PDF button is hidden: its visibility follows the
        // selected form.
        d.findChild<QTreeWidget*>(QStringLiteral("lstvListen"))->clearSelection();
        QVERIFY(!d.findChild<QToolButton*>(QStringLiteral("shpPDF"))->isVisible());
    }

    void ohneFormularKeineAusgabe()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        TDruckAnfrage a;
        // Context 4 lists no forms, so nothing is selected and the screen output stops at this
        // single message.
        a.druckTyp = 4;
        TfrmDrucken d(a);
        klicke(d, "shpBildschirm");
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Wählen Sie ein Formular aus")});
    }

    // Both print dialogs only choose the printer the report then goes to:
    // they offer no "Print to File", which would write nothing.
    void druckerWahlOhneDatei_data()
    {
        QTest::addColumn<bool>("einrichtung");  // the menu's printer setup, else the button in the dialog
        QTest::newRow("Drucker-Einstellung") << false;
        QTest::newRow("Druckereinrichtung") << true;
    }
    void druckerWahlOhneDatei()
    {
        // false clicks the dialog's btnDruckerEinst; true calls zeigeDruckerEinrichtung directly.
        QFETCH(bool, einrichtung);
        bool nurDrucker = false;
        // The handler is registered before the print dialog opens. It records bietetNurDrucker and
        // rejects the dialog, so the modal call returns and the test goes on.
        beimModalenDialog<QPrintDialog>([&](QPrintDialog* dialog) {
            nurDrucker = bietetNurDrucker(dialog);
            dialog->reject();
        });
        if (einrichtung) {
            zeigeDruckerEinrichtung(nullptr);
        } else {
            TfrmDrucken d(rechnungsAnfrage(1));
            d.findChild<QPushButton*>(QStringLiteral("btnDruckerEinst"))->click();
        }
        QVERIFY(nurDrucker);
    }

    void gemerkteAusgabe()
    {
        {
            // The dialog is closed and destroyed in this block before the ini is read.
            TfrmDrucken d(rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag));
            d.show();
            klicke(d, "shpBildschirm");
            d.close();
        }
        const TIniDatei ini(sIniDatei);
        // The test expects ausgabe 2 after the screen output, and liste 1 after form 7 was used.
        QCOMPARE(ini.liesInt(QStringLiteral("drucken"), QStringLiteral("ausgabe"), 0), 2);
        QCOMPARE(ini.liesInt(QStringLiteral("drucken"), QStringLiteral("liste"), 0), 1);
        TfrmDrucken d(rechnungsAnfrage(1));
        d.show();
        // A new dialog marks the remembered screen output with the highlight colour and hides the
        // copies spin box.
        QVERIFY(d.findChild<QToolButton*>(QStringLiteral("shpBildschirm"))->styleSheet().contains(QStringLiteral("#7AEB94")));
        QVERIFY(!d.findChild<QSpinBox*>(QStringLiteral("editAnzahl"))->isVisible());
    }

    void vorschauRechnetNichtAb()
    {
        // The preview shows the text 'beim "Ausdruck"' on the invoice. The result is not marked as
        // printed, and abgerechnet stays 0 in the order.
        const TDemoRechnung r = legeDemoRechnungAn(db());
        QStringList gezeigt;
        TfrmDrucken::setzeVorschau([&](const TReportDokument& d, int) { gezeigt = d.seiten.front().alleTexte(); });
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpBildschirm");
        QVERIFY(gezeigt.contains(QStringLiteral("beim \"Ausdruck\"")));
        QVERIFY(!d.ergebnis().rechnungGedruckt);
        // Only abgerechnet is checked, although the query also selects gedrucktam.
        QCOMPARE(db().oeffneAbfrage(QStringLiteral("SELECT abgerechnet, gedrucktam FROM auftrag WHERE id = ?1"), {r.auftrag})
                     ->feldAlsInt("abgerechnet"),
                 0);
    }

    // The preview of an invoice prints nothing and writes no PDF: an invoice
    // leaves only through the dialog's outputs, which bill it.
    void rechnungsVorschauOhneAusgabe()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        // The emptied hook lets the real TfrmReportVorschau open. The handler notes whether its
        // print and PDF buttons are both disabled, then rejects the preview.
        TfrmDrucken::setzeVorschau({});
        bool gesperrt = false;
        TDialogWarte warte = beimModalenDialog<TfrmReportVorschau>([&gesperrt](TfrmReportVorschau* v) {
            gesperrt = !v->findChild<QToolButton*>(QStringLiteral("btnDrucken"))->isEnabled()
                       && !v->findChild<QToolButton*>(QStringLiteral("btnPDF"))->isEnabled();
            v->reject();
        });
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpBildschirm");
        QVERIFY(gesperrt);
        QVERIFY(!d.ergebnis().rechnungGedruckt);
    }

    // Printing two copies goes to the PDF printer file. The test expects the result marked as
    // printed with form 7, abgerechnet -1, two pages, and the invoice number read back from the
    // order after printing.
    void druckerRechnetAb()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        d.findChild<QSpinBox*>(QStringLiteral("editAnzahl"))->setValue(2);
        klicke(d, "shpDrucker");
        QVERIFY(d.ergebnis().rechnungGedruckt);
        QCOMPARE(d.ergebnis().formular, 7);
        QVERIFY(QFile::exists(m_pdfDrucker));
        const auto t = db().oeffneAbfrage(QStringLiteral("SELECT abgerechnet, rechnungsnr FROM auftrag WHERE id = ?1"), {r.auftrag});
        QCOMPARE(t->feldAlsInt("abgerechnet"), -1);
        QCOMPARE(pdfSeiten(m_pdfDrucker), 2);  // two copies of a one-page invoice
        QVERIFY(pdfText(m_pdfDrucker).contains(t->feldAlsText("rechnungsnr")));
    }

    void ohneRechnungsNrVerweigert()
    {
        TTestDialoge& dialoge = installiereTestDialoge();
        TDruckAnfrage a = rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag);
        // ohneRechnungsNr makes the printer output refuse with this message before anything is
        // written, so the printer file never appears.
        a.ohneRechnungsNr = true;
        TfrmDrucken d(a);
        klicke(d, "shpDrucker");
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Mind. einer der Datensätze hat keine Rechnungs-Nr angegeben!")});
        QVERIFY(!d.ergebnis().rechnungGedruckt);
        QVERIFY(!QFile::exists(m_pdfDrucker));
    }

    // A printer that cannot print is told as every print command tells it:
    // an information, nothing printed.
    void unbrauchbarerDrucker()
    {
        // One printer is listed, but its factory yields no QPrinter; the output must then stop
        // with an information message.
        setzeDruckerQuelle({QStringLiteral("Microsoft XPS Document Writer")}, [](const QString&) { return nullptr; });
        TTestDialoge& dialoge = installiereTestDialoge();
        TfrmDrucken d(rechnungsAnfrage(legeDemoRechnungAn(db()).auftrag));
        klicke(d, "shpDrucker");
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Kein gültiger Drucker installiert!")});
        QCOMPARE(dialoge.meldungen.last().art, TMeldungsArt::Information);
        QVERIFY(!d.ergebnis().rechnungGedruckt);
    }

    void pdfWirdGeoeffnet()
    {
        QList<QUrl> geoeffnet;
        // The PDF output hands its file to the URL opener exactly once, as a local path ending in
        // .pdf that exists.
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        const TDemoRechnung r = legeDemoRechnungAn(db());
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpPDF");
        QVERIFY(d.ergebnis().rechnungGedruckt);
        QCOMPARE(geoeffnet.size(), 1);
        QVERIFY(geoeffnet.front().toLocalFile().endsWith(QStringLiteral(".pdf")));
        QVERIFY(QFile::exists(geoeffnet.front().toLocalFile()));
    }

    // Without any printer the dialog still previews and writes the PDF (it
    // bills the invoice as the printed one does); only the printer output
    // asks for a printer.
    void ohneDruckerVorschauUndPdf()
    {
        // No printer names, and a factory that returns an empty pointer. The combo box shows "***
        // Kein Drucker ***" and is disabled.
        setzeDruckerQuelle({}, [](const QString&) { return std::unique_ptr<QPrinter>(); });
        TTestDialoge& dialoge = installiereTestDialoge();
        const TDemoRechnung r = legeDemoRechnungAn(db());
        int vorschauen = 0;
        TfrmDrucken::setzeVorschau([&](const TReportDokument&, int) { ++vorschauen; });
        {
            TfrmDrucken d(rechnungsAnfrage(r.auftrag));
            auto* drucker = d.findChild<QComboBox*>(QStringLiteral("cmbDrucker"));
            QCOMPARE(drucker->currentText(), QStringLiteral("*** Kein Drucker ***"));
            QVERIFY(!drucker->isEnabled());
            klicke(d, "shpDrucker");
            QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Wählen Sie einen aktuellen Drucker aus!")});
            QVERIFY(!d.ergebnis().rechnungGedruckt);
        }
        {
            TfrmDrucken d(rechnungsAnfrage(r.auftrag));
            klicke(d, "shpBildschirm");
            // The screen output still reaches the preview once without a printer.
            QCOMPARE(vorschauen, 1);
        }
        QList<QUrl> geoeffnet;
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpPDF");
        QVERIFY(d.ergebnis().rechnungGedruckt);
        QCOMPARE(geoeffnet.size(), 1);
        QVERIFY(QFile::exists(geoeffnet.front().toLocalFile()));
        // The same test dialogs saw all three dialogs. The only message is the printer request, so
        // preview and PDF add none.
        QCOMPARE(dialoge.meldungen.size(), 1);
    }

    void hufprotokollDesGewaehltenPferdes()
    {
        const TDemoRechnung r = legeDemoRechnungAn(db());
        // Two protocols on the same order, one per horse, with different remarks, so the preview
        // text shows which horse was chosen.
        schreibeHufprotokoll(db(), 99501, r.auftrag, r.pferd1, QStringLiteral("erstes Pferd"));
        schreibeHufprotokoll(db(), 99502, r.auftrag, r.pferd2, QStringLiteral("zweites Pferd"));
        hufprotokollaufrechnung = QStringLiteral("4");
        TTestDialoge& dialoge = installiereTestDialoge();
        // The queued answer picks the second horse. An empty queue afterwards shows that the
        // question was asked.
        dialoge.eingaben.enqueue(r.pferd2);
        QStringList gezeigt;
        TfrmDrucken::setzeVorschau([&](const TReportDokument& d, int) { gezeigt = d.seiten.front().alleTexte(); });
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpBildschirm");
        QVERIFY(dialoge.eingaben.isEmpty());
        // Asked among the horses that have a protocol in this order.
        QCOMPARE(dialoge.fragen.last(), QStringLiteral("Das Hufprotokoll welches Pferdes soll auf die Rechnung?"));
        // The default answer is the first horse that hufprotokollPferde returns for this order.
        QCOMPARE(dialoge.vorgaben.last(), hufprotokollPferde(db(), r.auftrag).front().name);
        QCOMPARE(hufprotokollPferde(db(), r.auftrag).size(), std::size_t(2));
        const QString text = gezeigt.join(QLatin1Char(' '));
        // Only the chosen horse's remark is printed, and the other horse's is absent.
        QVERIFY2(text.contains(QStringLiteral("Bemerkung: zweites Pferd")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("erstes Pferd")));
        hufprotokollaufrechnung.clear();
    }

    void emailMitErsatzProgramm()
    {
        // The mail program of the settings: a script that writes down its arguments.
        const QString protokoll = m_ordner.filePath(QStringLiteral("mail.txt"));
        const QString skript = m_ordner.filePath(QStringLiteral("mail.sh"));
        QFile::remove(protokoll);
        // The script appends each argument as its own line to the protocol file, so the test can
        // find "--attach" and the path that follows it.
        QFile f(skript);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(protokoll).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The mail program is saved to the ini before the dialog is built.
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"), skript);
        QVERIFY(ini.speichere());

        const TDemoRechnung r = legeDemoRechnungAn(db());
        // The customer needs an email address, so the mail output has a recipient for the mailto
        // argument.
        db().fuehreSqlAus(QStringLiteral("UPDATE besitzer SET email = 'kunde@example.org' WHERE id = %1").arg(r.kunde));
        TfrmDrucken d(rechnungsAnfrage(r.auftrag));
        klicke(d, "shpEmail");
        // The mail output bills the invoice as the printer output does.
        QVERIFY(d.ergebnis().rechnungGedruckt);
        const QStringList argumente = QString::fromUtf8(liesDatei(protokoll)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(argumente.contains(QStringLiteral("mailto:kunde@example.org")), qPrintable(argumente.join(QLatin1Char('|'))));
        const qsizetype i = argumente.indexOf(QStringLiteral("--attach"));
        QVERIFY(i >= 0);
        // The argument after "--attach" is an existing PDF whose text contains the order's invoice
        // number.
        QVERIFY(QFile::exists(argumente.at(i + 1)));
        const QString nummer =
            db().oeffneAbfrage(QStringLiteral("SELECT rechnungsnr FROM auftrag WHERE id = ?1"), {r.auftrag})->feldAlsText("rechnungsnr");
        QVERIFY(pdfText(argumente.at(i + 1)).contains(nummer));
    }
};

TARNISEL_TEST_MAIN(TestDruckDialogUi)
#include "tst_druckdialogui.moc"
