// The data-exchange dialogs as the user drives them: the contact import from
// a vCard file with the field chooser, the text import wizard, the calendar
// and contact export, and the menu commands that open them. Each dialog is
// drawn on the demo database and must show real rows.
#include "../controls/ControlsTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "ufrmExportOutlook.h"
#include "ufrmImport1.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Fixture with three contacts, read from the source tree so the test needs no copy of it beside
// the binary.
const QString kVCards = QStringLiteral(TARNISEL_SOURCE_DIR "/tests/shell/daten/drei_kontakte.vcf");

// Counts every row of besitzer; tests read it before and after an import, so the difference is the
// number of customers added.
int kunden()
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM besitzer"))->feldAlsInt("n");
}

// Answers the next modal dialog of that kind with the action, once it is shown.
template <typename TDialog>
void beantworteDialog(std::function<void(TDialog*)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        auto* d = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        aktion(d);
    });
}

}  // namespace

class TestDatenaustauschUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Runs before each test: a fresh copy of the demo database in the temporary folder, so no test
    // sees rows added by another; the data path points there too, and all rights bits are set so
    // no menu command or button is refused.
    void init()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        nIdBasis = 0;
        AutoDebitor = 0;
        nRechte = 0xFFFF;
        sBenutzer = QStringLiteral("quosk");
        installiereTestDialoge();
    }
    // Closes the copy before the next init opens a new one.
    void cleanup() { DBase.reset(); }

    void kontaktImportMitFeldwahl()
    {
        // Installed again to get the recorder whose texts() this test checks at the end.
        auto& d = installiereTestDialoge();
        TfrmImportOutlook f;
        f.show();
        QVERIFY(f.ladeDatei(kVCards));
        QCOMPARE(f.lstvKontakte->topLevelItemCount(), 3);
        QCOMPARE(f.lblEIntraege->text(), QStringLiteral("3 von 3 Einträgen"));
        // Sorted by name: "Jürgen Müller", "Kai O'Neill", "Ute Zimmer".
        QCOMPARE(f.lstvKontakte->topLevelItem(2)->text(0), QStringLiteral("Ute Zimmer"));
        // The unchecked contact is left out of the import, which is why exactly two customers are
        // added below.
        f.lstvKontakte->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(f.lblEIntraege->text(), QStringLiteral("2 von 3 Einträgen"));
        f.lstvKontakte->setCurrentItem(f.lstvKontakte->topLevelItem(0));
        // Shows the fields of the current contact as "name = value" lines in ListBox1.
        f.btnGroesser->click();
        QVERIFY(f.ListBox1->count() > 5);
        QVERIFY(f.ListBox1->item(0)->text().contains(QStringLiteral(" = ")));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_vcard_schritt1.png"), {"lstvKontakte", "lblEIntraege", "ListBox1"});

        // The field chooser: "Telefon privat 2" takes the target "Telefon".
        f.pcSchritte->setCurrentIndex(1);
        QTreeWidgetItem* zeile = f.lstvVergleich->findItems(QStringLiteral("Telefon privat 2"), Qt::MatchExactly).first();
        // Armed before itemClicked, which opens the field chooser modally.
        beantworteDialog<TfrmImport1>([](TfrmImport1* dialog) {
            QCOMPARE(dialog->editOutlook->text(), QStringLiteral("Telefon privat 2"));
            // 19 target fields are offered; none is chosen yet because this source field has no
            // assignment.
            QCOMPARE(dialog->cmbDasTarnisel->count(), 19);
            QCOMPARE(dialog->cmbDasTarnisel->currentIndex(), -1);  // the field fills nothing yet
            const int index = dialog->cmbDasTarnisel->findText(QStringLiteral("Telefon"));
            dialog->cmbDasTarnisel->setCurrentIndex(index);
            PRUEFE_BILD(dialog, QStringLiteral("feld_zuweisen.png"), {"editOutlook", "cmbDasTarnisel"});
            // setCurrentIndex does not emit activated, so the signal is sent by hand as a user's
            // choice would send it.
            Q_EMIT dialog->cmbDasTarnisel->activated(index);
        });
        Q_EMIT f.lstvVergleich->itemClicked(zeile, 0);
        // Column 2 holds the assigned target; the other phone field stays empty, so the choice
        // touched one row only.
        QCOMPARE(f.lstvVergleich->findItems(QStringLiteral("Telefon privat 2"), Qt::MatchExactly).first()->text(2),
                 QStringLiteral("Telefon"));
        QCOMPARE(f.lstvVergleich->findItems(QStringLiteral("Telefon geschäftlich"), Qt::MatchExactly).first()->text(2),
                 QString());
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_vcard_schritt2.png"), {"lstvVergleich", "cmbStatus", "btnImport"});

        const int vorher = kunden();
        f.btnImport->click();
        // Three contacts read, one unchecked: 3 - 1 = 2 new customers.
        QCOMPARE(kunden(), vorher + 2);
        QVERIFY(d.texte().join('\n').contains(QStringLiteral("Es wurden 2 Kontakte übernommen.")));
    }

    void textImportAssistent()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("kunden.csv"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Semicolon-separated, with a header and two data rows, one field quoted around a
        // semicolon and one with doubled quotes; so 2 records and 3 fields are expected, and
        // "Hansen; Sohn" must stay one field.
        datei.write("Nachname;Vorname;Ort\r\n\"Hansen; Sohn\";Lars;Bremen\r\nIversen;\"Ina \"\"die Schnelle\"\"\";Kiel");
        datei.close();

        auto& d = installiereTestDialoge();
        TfrmImportText f;
        f.show();
        QVERIFY(f.ladeDatei(pfad));
        QCOMPARE(f.lblDateiTyp->text(), QStringLiteral("CSV-Datei"));
        QCOMPARE(f.lblDatensaetze->text(), QStringLiteral("2 Datensätze"));
        QCOMPARE(f.lblDatenfelder->text(), QStringLiteral("3 Datenfeld(er)"));
        QCOMPARE(f.grd->rowCount(), 2);
        QCOMPARE(f.grd->item(0, 1)->text(), QStringLiteral("Hansen; Sohn"));
        QCOMPARE(f.lstvVergleich->topLevelItemCount(), 3);
        QCOMPARE(f.lstvVergleich->topLevelItem(0)->text(0), QStringLiteral("Nachname"));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt1.png"), {"editPfad", "lblDatensaetze", "grd"});

        // Two steps lead from the first page to page index 2, where source columns are assigned.
        f.weiter();
        f.weiter();
        QCOMPARE(f.pcSchritte->currentIndex(), 2);
        // Maps source column 0, 1, 2 to the besitzer columns name, vorname, ort.
        f.weiseZu(0, QStringLiteral("name"));
        f.weiseZu(1, QStringLiteral("vorname"));
        f.weiseZu(2, QStringLiteral("ort"));
        QCOMPARE(f.lstvVergleich->topLevelItem(2)->text(2), QStringLiteral("ort"));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt3.png"), {"cmbTabellen", "lstvVergleich"});
        // The last step lists the two records to import and turns the button into "Importieren";
        // the next weiter runs the import.
        f.weiter();
        QCOMPARE(f.btnWeiter->text(), QStringLiteral("Importieren"));
        QCOMPARE(f.lstvKontakte->topLevelItemCount(), 2);
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt4.png"), {"lstvKontakte", "lblEintraege"});
        // With the first row unchecked only Iversen is imported, so the count rises by one.
        f.lstvKontakte->topLevelItem(0)->setCheckState(0, Qt::Unchecked);  // "Hansen; Sohn"
        const int vorher = kunden();
        f.weiter();
        QCOMPARE(kunden(), vorher + 1);
        // The doubled quotes come back as single ones in the stored first name.
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT vorname FROM besitzer WHERE name = 'Iversen'"))
                     ->feldAlsText("vorname"),
                 QStringLiteral("Ina \"die Schnelle\""));
        QVERIFY(d.texte().join('\n').contains(QStringLiteral("Es wurden 1 Sätze übernommen.")));
        QCOMPARE(f.btnWeiter->text(), QStringLiteral("Beenden"));
    }

    void exportDialogZaehltUndSchreibt()
    {
        // Marks most customers as already exported so the address page counts only those with id 3
        // or lower, minus id 0.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE besitzer SET msoutlook = 1 WHERE id > 3;"));
        auto& d = installiereTestDialoge();
        TfrmExportOutlook f;
        f.show();
        f.pcSeiten->setCurrentIndex(1);
        const int neu = DBase->oeffneAbfrage(QStringLiteral(
                            "SELECT COUNT(*) AS n FROM besitzer WHERE id <> 0 AND IFNULL(msoutlook, 0) = 0"))
                            ->feldAlsInt("n");
        QVERIFY(neu > 0);
        QCOMPARE(f.lblAnzahlSaetze->text(), QStringLiteral("%1 Datensätze").arg(neu));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("export_outlook_adressen.png"), {"lblAnzahlSaetze", "btnExport"});
        // The queued path answers the file dialog the export opens.
        d.dateien.enqueue(m_ordner.filePath(QStringLiteral("kunden.vcf")));
        f.btnExport->click();
        QVERIFY(QFile::exists(m_ordner.filePath(QStringLiteral("kunden.vcf"))));
        // After the export every counted customer counts as exported, so nothing is left and the
        // button is disabled.
        QCOMPARE(f.lblAnzahlSaetze->text(), QStringLiteral("0 Datensätze"));
        QVERIFY(!f.btnExport->isEnabled());
        f.pcSeiten->setCurrentIndex(0);
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("export_outlook_kalender.png"), {"grpBoxZeitraum", "lblAnzahlSaetze"});
    }

    // Each row pairs a menu command with the objectName of the dialog it must open.
    void menueOeffnetDieDialoge_data()
    {
        QTest::addColumn<QString>("befehl");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Import Outlook") << "mnuMSOutlook" << "frmImportOutlook";
        QTest::newRow("Import TXT") << "mnuCSVDatei" << "frmImportText";
        QTest::newRow("Export Outlook") << "mnuExMSOutlook" << "frmExportOutlook";
    }
    void menueOeffnetDieDialoge()
    {
        QFETCH(QString, befehl);
        QFETCH(QString, dialog);
        // Starts from an empty register so only the subsystems registered here supply the command;
        // it is emptied again at the end so later rows start clean.
        leereRegister();
        registriereSubsysteme();
        QVERIFY(istBefehlVerfuegbar(befehl));
        QString gezeigt;
        // Reads the name of the modal dialog and closes it, so fuehreBefehlAus returns instead of
        // waiting on the dialog.
        QTimer::singleShot(0, [&gezeigt] {
            QWidget* w = QApplication::activeModalWidget();
            if (w) {
                gezeigt = w->objectName();
                w->close();
            }
        });
        QVERIFY(fuehreBefehlAus(befehl));
        QCOMPARE(gezeigt, dialog);
        leereRegister();
    }
};

TARNISEL_TEST_MAIN(TestDatenaustauschUi)
#include "tst_datenaustauschui.moc"
