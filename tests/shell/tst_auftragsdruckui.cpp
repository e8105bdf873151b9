// Printing from the orders window through the real print dialog: the
// invoice written as PDF bills the order, the list shows its number and the
// detail is locked; a preview from the same window bills nothing, and a
// second print draws no new number. A number typed by hand and saved is
// billed at once by every output.
#include "../orders_ui/AuftragUiHilfe.h"
#include "../printing/RechnungTestHilfe.h"
#include "../printing/ReportTestHilfe.h"
#include "TestMain.h"
#include "TestPdfDrucker.h"
#include "TestWidgets.h"
#include "uIni.h"
#include "uProzess.h"
#include "ufrmDrucken.h"
#include "ufrmVerbuchen.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

// Each test function works in its own temporary folder, set up in `init`; `m_geoeffnet` takes the
// place of opening files on screen.
class TestAuftragsDruckUi : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Filled by the URL opener installed in `init`, one entry per file the program tries to open,
    // so its size counts the PDF outputs that reached the user.
    QList<QUrl> m_geoeffnet;

    // Clicks an output button of the dialog the window opens, then closes it.
    static void klickeImDialog(const char* knopf)
    {
        // Arranges the action for the next modal print dialog, so it must be called before the
        // call that opens the dialog: the output button is found by object name and clicked, then
        // the dialog is rejected so its modal loop returns to the test.
        beimModalenDialog<TfrmDrucken>([knopf](TfrmDrucken* d) {
            d->findChild<QToolButton*>(QLatin1String(knopf))->click();
            d->reject();
        });
    }

    // Reads the stored invoice number; an order not yet billed gives an empty text, which the
    // first test relies on.
    QString rechnungsNr(qint64 id)
    {
        return DBase->oeffneAbfrage(QStringLiteral("SELECT rechnungsnr FROM auftrag WHERE id = ?1"), {id})
            ->feldAlsText("rechnungsnr");
    }

private Q_SLOTS:
    // The steps build on one another: prepared order data, print defaults and the main ini in the
    // temporary folder, then the print catalogue and demo client written into that database.
    void init()
    {
        bereiteAuftragsTestVor(m_ordner);
        setzeDruckVorgaben(m_ordner.path());
        neueHauptIni(m_ordner);
        legeDruckKatalogAn(*DBase);
        ladeDemoMandant(*DBase);
        // The PDF folder is emptied so a file left from an earlier test function cannot make a
        // check pass.
        QDir(m_ordner.filePath(QStringLiteral("PDF"))).removeRecursively();
        m_geoeffnet.clear();
        // The opener records the URL and reports success without opening anything.
        setzeUrlOeffner([this](const QUrl& url) {
            m_geoeffnet << url;
            return true;
        });
        // The screen preview is replaced by a function that does nothing, so "shpBildschirm"
        // produces no window during the test.
        TfrmDrucken::setzeVorschau([](const TReportDokument&, int) {});
        registriereDruckDialog();
        installiereTestDialoge();
        nAusgabe = 0;
    }
    void cleanup()
    {
        // Every hook set in `init` is reset before the order test is closed, so later test
        // functions and tests start without them.
        setzeDruckDialog({});
        TfrmDrucken::setzeVorschau({});
        setzeUrlOeffner({});
        schliesseAuftragsTest();
    }

    void pdfRechnetAbUndSperrt()
    {
        const TDemoRechnung r = legeDemoRechnungAn(*DBase);
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        f->zeigeAuftrag(r.auftrag);
        QVERIFY(!f->bGesperrt);
        const int posten = f->zeilen()->aktivePostenliste()->anzahl();
        QVERIFY(posten > 0);

        // Screen output through the print dialog: afterwards the order still has no invoice number
        // and is not locked.
        klickeImDialog("shpBildschirm");
        f->menueGeklickt(0, 7);
        QVERIFY(rechnungsNr(r.auftrag).isEmpty());
        QVERIFY(!f->bGesperrt);

        // PDF output bills the order: the number starts with "RE", exactly one file was opened,
        // its text contains the number, list column 4 and the detail field show it, and the window
        // is locked.
        klickeImDialog("shpPDF");
        f->menueGeklickt(0, 7);
        const QString nummer = rechnungsNr(r.auftrag);
        QVERIFY(nummer.startsWith(QStringLiteral("RE")));
        QCOMPARE(m_geoeffnet.size(), 1);
        QVERIFY(pdfText(m_geoeffnet.front().toLocalFile()).contains(nummer));
        TListenModell* m = auftragsListe(f)->modell();
        QCOMPARE(m->text(m->zeileMitId(int(r.auftrag)), 4), nummer);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editRechNr")->text(), nummer);
        QVERIFY(f->bGesperrt);
        // The order as it now stands: its lines stay in view.
        QCOMPARE(f->zeilen()->aktivePostenliste()->anzahl(), posten);

        // Printed again: the same number.
        klickeImDialog("shpPDF");
        // Printing the billed order again opens a second file, but the stored number is the one
        // drawn before.
        f->menueGeklickt(0, 7);
        QCOMPARE(rechnungsNr(r.auftrag), nummer);
        QCOMPARE(m_geoeffnet.size(), 2);
    }

    // With numbers typed by hand, one typed and saved is what the next output
    // bills, at once, without the list being read again: by the print
    // dialog's printer, PDF and e-mail, "als PDF ausgeben", "per Email
    // versenden" and the payment dialog's invoice button.
    void getippteNummerGiltSofort_data()
    {
        // One row per output path; the row name is also the text the test function branches on.
        QTest::addColumn<QString>("weg");
        for (const char* weg : {"Drucker", "PDF", "E-Mail", "als PDF ausgeben", "per Email versenden", "Zahlung"})
            QTest::newRow(weg) << QString::fromUtf8(weg);
    }
    void getippteNummerGiltSofort()
    {
        QFETCH(QString, weg);
        // Printer output goes to this PDF file; it is removed first so the content check reads
        // only this run's output, and the scope guard resets the printer source however the test
        // ends.
        const QString drucker = m_ordner.filePath(QStringLiteral("drucker.pdf"));
        QFile::remove(drucker);
        setzePdfDrucker(drucker);
        const auto ohneDrucker = qScopeGuard([] { setzeDruckerQuelle({}, {}); });
        // A mail program that takes every message.
        const QString mailer = m_ordner.filePath(QStringLiteral("mailer.sh"));
        // The script exits with 0 and is made executable for its owner; its path is written into
        // the main ini as the mail program, so e-mail outputs finish without sending anything.
        QFile skript(mailer);
        QVERIFY(skript.open(QIODevice::WriteOnly | QIODevice::Truncate));
        skript.write("#!/bin/sh\nexit 0\n");
        skript.close();
        skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        TIniDatei(sIniDatei).schreibeText(QStringLiteral("Allgemein"), QStringLiteral("MailProgramm"), mailer);
        // 0 switches to invoice numbers typed by hand; the guard sets 1 again when the function
        // ends.
        RechNrAuto = 0;
        const auto automatisch = qScopeGuard([] { RechNrAuto = 1; });

        const TDemoRechnung r = legeDemoRechnungAn(*DBase);
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        f->zeigeAuftrag(r.auftrag);
        // The number is typed and saved before any output; `nummern` then counts the drawn
        // numbers, so the later check shows no output drew one of its own.
        kindMitName<QLineEdit>(f->detail(), "editRechNr")->setText(QStringLiteral("RX10002"));
        QVERIFY(f->speichereAuftrag());
        const qint64 nummern = zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr"));
        // Installed after saving, so the texts checked below hold only what the output itself
        // showed.
        TTestDialoge& dialoge = installiereTestDialoge();

        QString datei;  // what went out
        // Mail outputs are expected to leave their attachment in the PDF folder under this name,
        // built from the typed number.
        const QString anhang = QDir(pdfOrdner()).filePath(QStringLiteral("Rechnung_RX10002.pdf"));
        // The payment dialog, tied to the order through `sKontext` "vorgang;<id>", reaches the
        // print dialog through its invoice button, where PDF is chosen.
        if (weg == QLatin1String("Zahlung")) {
            TfrmVerbuchen zahlung;
            zahlung.sKontext = QStringLiteral("vorgang;%1").arg(r.auftrag);
            zahlung.show();
            klickeImDialog("shpPDF");
            zahlung.btnRechnung->click();
        } else if (weg.startsWith(QLatin1String("als")) || weg.startsWith(QLatin1String("per"))) {
            // Both list menu actions are found by object name; they output without the print
            // dialog, so no `klickeImDialog` is set up for them.
            auftragsListe(f)->findChild<QAction*>(weg.startsWith(QLatin1String("als")) ? QStringLiteral("mnuAlsPDF")
                                                                                         : QStringLiteral("mnuPerEmail"))
                ->trigger();
        } else {
            // Printer, PDF and e-mail all go through the print dialog opened by the window's menu.
            klickeImDialog(weg == QLatin1String("Drucker") ? "shpDrucker" : weg == QLatin1String("PDF") ? "shpPDF" : "shpEmail");
            f->menueGeklickt(0, 7);
        }
        // Picks the file to read back: the printer file, the attachment for the paths whose name
        // contains "mail" in any case ("E-Mail", "per Email versenden"), else the first opened
        // file (PDF, "als PDF ausgeben", payment). If nothing was opened, `datei` stays empty and
        // the content check fails.
        if (weg == QLatin1String("Drucker"))
            datei = drucker;
        else if (weg.contains(QLatin1String("mail"), Qt::CaseInsensitive))
            datei = anhang;
        else if (!m_geoeffnet.isEmpty())
            datei = m_geoeffnet.front().toLocalFile();

        // No shown message may mention the invoice number.
        QVERIFY2(dialoge.texte().filter(QStringLiteral("Rechnungs-Nr")).isEmpty(), qPrintable(dialoge.texte().join(QLatin1Char('|'))));
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT abgerechnet, rechnungsnr FROM auftrag WHERE id = ?1"), {r.auftrag});
        // The order counts as billed (-1) under the typed number, and the count of drawn numbers
        // is unchanged.
        QCOMPARE(t->feldAlsInt("abgerechnet"), -1);
        QCOMPARE(t->feldAlsText("rechnungsnr"), QStringLiteral("RX10002"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM rechnungsnr")), nummern);
        QVERIFY2(pdfText(datei).contains(QStringLiteral("RX10002")), qPrintable(weg));
        // Billing through any path locks the window as well.
        QVERIFY(f->bGesperrt);
    }

    // The payment condition chosen in the window shows its days and value at
    // once, is saved, billed and printed on the invoice; the empty entry
    // keeps the condition of the payment kind ("Überweisung": 14 days net).
    void gewaehlteKonditionAufDerRechnung_data()
    {
        // Per row: the combo entry, the days and value the detail fields should show, the stored
        // discount percentage and the sentence expected on the invoice and in `zahlungsart`.
        QTest::addColumn<QString>("kondition");
        QTest::addColumn<QString>("tage");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<double>("prozent");
        QTest::addColumn<QString>("satz");
        QTest::newRow("8 Tage 2 %") << QStringLiteral("8 Tage 2 % Skonto") << QStringLiteral("8") << QStringLiteral("2")
                                    << 2.0 << QStringLiteral("Bei Zahlung innerhalb von 8 Tagen gewähren wir 2 % Skonto.");
        QTest::newRow("leer: Zahlungsart") << QString() << QStringLiteral("14") << QStringLiteral("0") << 0.0
                                           << QStringLiteral("Zahlbar innerhalb von 14 Tagen ohne Abzug.");
    }
    void gewaehlteKonditionAufDerRechnung()
    {
        QFETCH(QString, kondition);
        QFETCH(QString, tage);
        QFETCH(QString, wert);
        QFETCH(double, prozent);
        QFETCH(QString, satz);
        const TDemoRechnung r = legeDemoRechnungAn(*DBase);
        // Payment kind 2 is set in the database before opening, so the detail starts with 14 days,
        // the value the empty entry falls back on.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE auftrag SET bezahltwie = 2 WHERE id = %1").arg(r.auftrag));
        TfrmAuftrag* f = oeffneAuftraege();
        f->show();
        f->zeigeAuftrag(r.auftrag);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editSkontoTage")->text(), QStringLiteral("14"));

        auto* bedingungen = kindMitName<QComboBox>(f->detail(), "cmbZahlungskond");
        // The empty entry is found by its empty text; only that entry carries 0 as its item data.
        const int eintrag = bedingungen->findText(kondition);
        QVERIFY(eintrag >= 0);
        QCOMPARE(bedingungen->itemData(eintrag).toInt() == 0, kondition.isEmpty());
        bedingungen->setCurrentIndex(eintrag);
        // Changing the index from code does not emit `activated` in Qt, which only reports choices
        // made by the user, so the test emits it to run the window's handler that fills the days
        // and value fields.
        Q_EMIT bedingungen->activated(eintrag);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editSkontoTage")->text(), tage);
        QCOMPARE(kindMitName<QLineEdit>(f->detail(), "editSkontoProzent")->text(), wert);
        QVERIFY(f->speichereAuftrag());

        klickeImDialog("shpPDF");
        f->menueGeklickt(0, 7);
        QCOMPARE(m_geoeffnet.size(), 1);
        // `simplified` joins line breaks and repeated spaces, so a sentence wrapped in the PDF
        // still matches the single-line text.
        const QString text = pdfText(m_geoeffnet.front().toLocalFile()).simplified();
        QVERIFY2(text.contains(satz), qPrintable(text));
        // The chosen condition is saved with the order: the sentence in `zahlungsart`, the days as
        // an integer and the percentage as a float.
        const auto a = DBase->oeffneAbfrage(
            QStringLiteral("SELECT zahlungsart, skontotage, skontoprozent FROM auftrag WHERE id = ?1"), {r.auftrag});
        QCOMPARE(a->feldAlsText("zahlungsart"), satz);
        QCOMPARE(a->feldAlsInt("skontotage"), tage.toInt());
        QCOMPARE(a->feldAlsFloat("skontoprozent"), prozent);
    }
};

TARNISEL_TEST_MAIN(TestAuftragsDruckUi)
#include "tst_auftragsdruckui.moc"
