// The data-exchange dialogs as the user drives them: the contact import from
// a vCard file with the field chooser, the text import wizard, the calendar
// and contact export, and the menu commands that open them. Each dialog is
// drawn on the demo database and must show real rows. Files the imports must
// refuse whole (a quote that never closes, a card cut off before END:VCARD,
// empty and binary files) give their message in the first step and leave the
// database as it was; cards without N, without any name or with a birthday
// that is no date are imported with a fallback the final message names.
#include "../controls/ControlsTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDatenaustauschBefehle.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uRechte.h"
#include "ufrmExportOutlook.h"
#include "ufrmImport1.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// Fixture of three cards, built once from testQuellOrdner(); the first test expects its three
// names in sorted order.
const QString kVCards = testQuellOrdner() + QStringLiteral("/tests/exchange/daten/drei_kontakte.vcf");

// Counts every row of besitzer; the tests only compare a count before and after an import, so rows
// of the demo data do not matter.
int kunden()
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM besitzer"))->feldAlsInt("n");
}

// One complete vCard 3.0 with N and FN and CRLF line ends; it is the good card next to the cut-off
// ones, and the content of the ordinary file among the special files.
const QByteArray kGanzeKarte = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Gut;Anna;;;\r\nFN:Anna Gut\r\nEND:VCARD\r\n";

// What a user does to a window while it runs, queued as the window system
// queues it: a click on the button, Esc, the window's close button.
void bedrangeFenster(QWidget* fenster, QPushButton* knopf)
{
    // Centre of the button in its own coordinates; mapToGlobal gives the screen position each
    // mouse event carries as well.
    const QPointF mitte = QRectF(knopf->rect()).center();
    // Press, then release, as a real click: the press carries LeftButton among the held buttons
    // and the release none. Both are only posted, so they act when the event loop next runs.
    for (const QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(knopf, new QMouseEvent(art, mitte, knopf->mapToGlobal(mitte), Qt::LeftButton,
                                                           art == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                           : Qt::NoButton,
                                                           Qt::NoModifier));
    // Esc and the close request go to the window, not the button; with the click they wait in the
    // queue until something processes events, which the running import must not turn into actions.
    QCoreApplication::postEvent(fenster, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(fenster, new QCloseEvent);
}

// Every customer as one text: any change to the table shows.
QString kundenStand()
{
    // Joins every row as "id:name", for example "1:Gut|2:Hof"; a row added, removed or renamed
    // changes the text, and IFNULL keeps rows without a name in it as "id:".
    return DBase
        ->oeffneAbfrage(QStringLiteral("SELECT group_concat(id || ':' || IFNULL(name, ''), '|') AS alle FROM besitzer"))
        ->feldAlsText("alle");
}

}  // namespace

// Each slot works on its own copy of the demo data: init opens it in the temporary folder and sets
// the globals the dialogs read, and cleanup drops it again.
class TestDatenaustauschUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Writes the content under the name in the temporary folder, replacing what an earlier row
    // left there, and returns the path even when opening failed, so the test fails later at
    // loading.
    QString schreibe(const QString& name, const QByteArray& inhalt)
    {
        const QString pfad = m_ordner.filePath(name);
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(inhalt);
        return pfad;
    }

private Q_SLOTS:
    // Runs before every slot and every data row, so no row sees the changes of another. sDatenPfad
    // ends with a slash so that file names can be appended directly.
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
    // Dropping the database here lets the next init open a new one.
    void cleanup() { DBase.reset(); }

    // Loads the three cards, unchecks one in step 1, gives the field "Telefon privat 2" the target
    // "Telefon" in step 2 through the modal TfrmImport1, and imports, so exactly two customers
    // must be added.
    void kontaktImportMitFeldwahl()
    {
        auto& d = installiereTestDialoge();
        TfrmImportOutlook f;
        f.show();
        // ladeDatei reports success; the list then shows one row per card.
        QVERIFY(f.ladeDatei(kVCards));
        QCOMPARE(f.lstvKontakte->topLevelItemCount(), 3);
        QCOMPARE(f.lblEIntraege->text(), QStringLiteral("3 von 3 Einträgen"));
        // Sorted by name: "Jürgen Müller", "Kai O'Neill", "Ute Zimmer".
        QCOMPARE(f.lstvKontakte->topLevelItem(2)->text(0), QStringLiteral("Ute Zimmer"));
        // Unchecking a card updates the counter at once, from 3 to 2 of 3.
        f.lstvKontakte->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
        QCOMPARE(f.lblEIntraege->text(), QStringLiteral("2 von 3 Einträgen"));
        f.lstvKontakte->setCurrentItem(f.lstvKontakte->topLevelItem(0));
        // With the first card current, ListBox1 lists its fields as "field = value" lines, more
        // than five of them.
        f.btnGroesser->click();
        QVERIFY(f.ListBox1->count() > 5);
        QVERIFY(f.ListBox1->item(0)->text().contains(QStringLiteral(" = ")));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_vcard_schritt1.png"), {"lstvKontakte", "lblEIntraege", "ListBox1"});

        // The field chooser: "Telefon privat 2" takes the target "Telefon".
        f.pcSchritte->setCurrentIndex(1);
        // The row is looked up before the dialog is set up, because its click below is what opens
        // it.
        QTreeWidgetItem* zeile = f.lstvVergleich->findItems(QStringLiteral("Telefon privat 2"), Qt::MatchExactly).first();
        // The callback is registered before the click that opens the dialog, so its checks run
        // while the dialog is shown.
        beimModalenDialog<TfrmImport1>([](TfrmImport1* dialog) {
            QCOMPARE(dialog->editOutlook->text(), QStringLiteral("Telefon privat 2"));
            // 19 targets are offered, and index -1 means none is chosen for this field.
            QCOMPARE(dialog->cmbDasTarnisel->count(), 19);
            QCOMPARE(dialog->cmbDasTarnisel->currentIndex(), -1);  // the field fills nothing yet
            const int index = dialog->cmbDasTarnisel->findText(QStringLiteral("Telefon"));
            dialog->cmbDasTarnisel->setCurrentIndex(index);
            PRUEFE_BILD(dialog, QStringLiteral("feld_zuweisen.png"), {"editOutlook", "cmbDasTarnisel"});
            // setCurrentIndex does not emit activated in Qt, so the signal is emitted by hand, as
            // a user's pick would emit it.
            Q_EMIT dialog->cmbDasTarnisel->activated(index);
        });
        // Emitting itemClicked stands in for clicking the row in column 0.
        Q_EMIT f.lstvVergleich->itemClicked(zeile, 0);
        // Column 2 holds the target: it lands on the clicked row only, and the business phone
        // field next to it stays empty.
        QCOMPARE(f.lstvVergleich->findItems(QStringLiteral("Telefon privat 2"), Qt::MatchExactly).first()->text(2),
                 QStringLiteral("Telefon"));
        QCOMPARE(f.lstvVergleich->findItems(QStringLiteral("Telefon geschäftlich"), Qt::MatchExactly).first()->text(2),
                 QString());
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_vcard_schritt2.png"), {"lstvVergleich", "cmbStatus", "btnImport"});

        // Two new customers: the unchecked "Ute Zimmer" is left out; d.texte() is joined so that
        // the whole shown text can be searched.
        const int vorher = kunden();
        f.btnImport->click();
        QCOMPARE(kunden(), vorher + 2);
        QVERIFY(d.texte().join('\n').contains(QStringLiteral("Es wurden 2 Kontakte übernommen.")));
    }

    // Goes through all four steps on a CSV whose quoted fields hold the separator and doubled
    // quotes, then imports one of the two records.
    void textImportAssistent()
    {
        const QString pfad = m_ordner.filePath(QStringLiteral("kunden.csv"));
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Header line, then two records: "\"Hansen; Sohn\"" stays one value, and "\"Ina \"\"die
        // Schnelle\"\"\"" reads as Ina "die Schnelle".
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
        // The values of the file start in column 1 of grd; the semicolon inside the quotes did not
        // split the field.
        QCOMPARE(f.grd->item(0, 1)->text(), QStringLiteral("Hansen; Sohn"));
        QCOMPARE(f.lstvVergleich->topLevelItemCount(), 3);
        // The field names come from the header line, in file order.
        QCOMPARE(f.lstvVergleich->topLevelItem(0)->text(0), QStringLiteral("Nachname"));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt1.png"), {"editPfad", "lblDatensaetze", "grd"});

        // Two steps forward from index 0 reach index 2, the table and field mapping.
        f.weiter();
        f.weiter();
        QCOMPARE(f.pcSchritte->currentIndex(), 2);
        // The tables of the windows whose records a file may bring, no other.
        QStringList tabellen;
        // The item data holds the table name, which is what the list is compared by.
        for (int i = 0; i < f.cmbTabellen->count(); ++i) tabellen << f.cmbTabellen->itemData(i).toString();
        QCOMPARE(tabellen, (QStringList{"besitzer", "lieferant", "mitarbeiter", "pferd", "leistungen", "artikel"}));
        // weiseZu maps a file field, given by its position, to a table column.
        f.weiseZu(0, QStringLiteral("name"));
        f.weiseZu(1, QStringLiteral("vorname"));
        f.weiseZu(2, QStringLiteral("ort"));
        QCOMPARE(f.lstvVergleich->topLevelItem(2)->text(2), QStringLiteral("ort"));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt3.png"), {"cmbTabellen", "lstvVergleich"});
        // On the fourth step the button turns into "Importieren" and the list shows both records.
        f.weiter();
        QCOMPARE(f.btnWeiter->text(), QStringLiteral("Importieren"));
        QCOMPARE(f.lstvKontakte->topLevelItemCount(), 2);
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_schritt4.png"), {"lstvKontakte", "lblEintraege"});
        f.lstvKontakte->topLevelItem(0)->setCheckState(0, Qt::Unchecked);  // "Hansen; Sohn"
        const int vorher = kunden();
        f.weiter();
        // Only the checked record is written.
        QCOMPARE(kunden(), vorher + 1);
        // The doubled quotes became single ones in the stored first name.
        QCOMPARE(DBase->oeffneAbfrage(QStringLiteral("SELECT vorname FROM besitzer WHERE name = 'Iversen'"))
                     ->feldAlsText("vorname"),
                 QStringLiteral("Ina \"die Schnelle\""));
        QVERIFY(d.texte().join('\n').contains(QStringLiteral("Es wurden 1 Sätze übernommen.")));
        // After the import the same button offers "Beenden".
        QCOMPARE(f.btnWeiter->text(), QStringLiteral("Beenden"));
    }

    // A path typed into "Datei" and ended with Enter: an existing file (the
    // whole path, or a bare name in the data folder) is loaded as "..."
    // loads it; a missing one, or a folder, gives one message naming it, and
    // the file loaded before stays, its path in the field.
    void textImportGetippterPfad_data()
    {
        QTest::addColumn<QString>("getippt");  // %1: the data folder
        QTest::addColumn<bool>("laedt");
        // A bare name such as "zweite.txt" resolves against the data folder, just as the full path
        // does.
        QTest::newRow("ganzer Pfad") << "%1/zweite.txt" << true;
        QTest::newRow("Name im Datenordner") << "zweite.txt" << true;
        QTest::newRow("fehlende Datei") << "%1/fehlt.csv" << false;
        QTest::newRow("fehlender Name") << "fehlt.csv" << false;
        // "%1" alone names the folder itself, which must be refused like a missing file.
        QTest::newRow("Ordner") << "%1" << false;
    }
    void textImportGetippterPfad()
    {
        QFETCH(QString, getippt);
        QFETCH(bool, laedt);
        // Two records under a header, for example "Hof" in the second row; this is the state a
        // failed load must keep.
        const QString erste = schreibe("erste.csv", "Name;Ort\r\nGut;Bremen\r\nHof;Kiel\r\n");
        // A .txt without separators: three lines, each one field, recognised as a text file.
        const QString zweite = schreibe("zweite.txt", "Abel\r\nBode\r\nCarl\r\n");
        // Puts the real folder in place of the placeholder of the data row.
        getippt.replace(QStringLiteral("%1"), m_ordner.path());
        auto& d = installiereTestDialoge();
        TfrmImportText f;
        f.show();
        // The window must be active so that the simulated keys reach the focused field.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QVERIFY(f.ladeDatei(erste));

        f.editPfad->setFocus();
        // Selecting all makes the typed text replace the loaded path instead of being added to it.
        f.editPfad->selectAll();
        QTest::keyClicks(f.editPfad, getippt);
        QTest::keyClick(f.editPfad, Qt::Key_Return);
        f.btnWeiter->setFocus();  // and leaving the field once more asks nothing again
        QVERIFY(d.dateiOrdner.isEmpty());  // no file dialog
        if (laedt) {
            QCOMPARE(d.meldungen.size(), 0);
            // The field then shows the full path even when only a bare name was typed.
            QCOMPARE(f.editPfad->text(), zweite);
            QCOMPARE(f.lblDateiTyp->text(), QStringLiteral("Text-Datei"));
            // The last row is "Carl", the last line of zweite.txt, so the whole new file was
            // loaded.
            QCOMPARE(f.grd->item(f.grd->rowCount() - 1, 1)->text(), QStringLiteral("Carl"));
            return;
        }
        // Exactly one error, naming the absolute path; for example "fehlt.csv" becomes
        // "<folder>/fehlt.csv".
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
        QCOMPARE(d.meldungen.first().text,
                 QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(QDir(m_ordner.path()).absoluteFilePath(getippt)));
        // The file loaded before stays in place: its path, its type, its count and its rows.
        QCOMPARE(f.editPfad->text(), erste);
        QCOMPARE(f.lblDateiTyp->text(), QStringLiteral("CSV-Datei"));
        QCOMPARE(f.lblDatensaetze->text(), QStringLiteral("2 Datensätze"));
        QCOMPARE(f.grd->item(1, 1)->text(), QStringLiteral("Hof"));
    }

    // Counts the addresses not yet exported, writes them to a file picked through the queued file
    // dialog, and then shows that none are left.
    void exportDialogZaehltUndSchreibt()
    {
        // Marks the customers with id above 3 as already exported, so the count must cover only
        // the rest.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE besitzer SET msoutlook = 1 WHERE id > 3;"));
        auto& d = installiereTestDialoge();
        TfrmExportOutlook f;
        f.show();
        // Page 1 shows the addresses and page 0 the calendar.
        f.pcSeiten->setCurrentIndex(1);
        // The same count done in SQL: id 0 is left out, and a NULL flag counts as not exported.
        const int neu = DBase->oeffneAbfrage(QStringLiteral(
                            "SELECT COUNT(*) AS n FROM besitzer WHERE id <> 0 AND IFNULL(msoutlook, 0) = 0"))
                            ->feldAlsInt("n");
        // Makes sure the label check compares a real number, not 0.
        QVERIFY(neu > 0);
        QCOMPARE(f.lblAnzahlSaetze->text(), QStringLiteral("%1 Datensätze").arg(neu));
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("export_outlook_adressen.png"), {"lblAnzahlSaetze", "btnExport"});
        // Queued answer for the save dialog the export button opens.
        d.dateien.enqueue(m_ordner.filePath(QStringLiteral("kunden.vcf")));
        f.btnExport->click();
        // Offered in the data folder; the message names the file written.
        QCOMPARE(d.dateiOrdner, sDatenPfad + QStringLiteral("kunden.vcf"));
        QVERIFY(QFile::exists(m_ordner.filePath(QStringLiteral("kunden.vcf"))));
        QCOMPARE(d.meldungen.last().text, QStringLiteral("%1 Datensätze nach %2 exportiert.")
                                              .arg(QString::number(neu), m_ordner.filePath(QStringLiteral("kunden.vcf"))));
        // After the export the same count finds no record, and the button is disabled.
        QCOMPARE(f.lblAnzahlSaetze->text(), QStringLiteral("0 Datensätze"));
        QVERIFY(!f.btnExport->isEnabled());
        f.pcSeiten->setCurrentIndex(0);
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("export_outlook_kalender.png"), {"grpBoxZeitraum", "lblAnzahlSaetze"});
    }

    // Each menu command paired with the objectName of the dialog it must open.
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
        // The register is emptied before and after, so no other test's commands take part.
        leereRegister();
        registriereDatenaustauschBefehle();
        QVERIFY(istBefehlVerfuegbar(befehl));
        QString gezeigt;
        // Records which modal widget opens and closes it, so that running the command can return.
        beimModalenDialog<QWidget>([&gezeigt](QWidget* w) {
            gezeigt = w->objectName();
            w->close();
        });
        // fuehreBefehlAus returns true only when the command ran; the name recorded must be that
        // of the expected dialog.
        QVERIFY(fuehreBefehlAus(befehl));
        QCOMPARE(gezeigt, dialog);
        leereRegister();
    }

    void kaputteDateienWerdenAbgelehnt_data()
    {
        QTest::addColumn<bool>("vCard");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung");
        // The length 20 is given explicitly so the bytes after the first NUL are kept; the const
        // char* constructor alone would stop there.
        const QByteArray binaer("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20);
        QTest::newRow("CSV mit offenem Anführungszeichen")
            << false << "kunden.csv"
            << QByteArray("Name;Vorname;Ort\r\nGut;Anna;Berlin\r\n\"Kaputt;Bernd;Hamburg\r\nNach;Carla;K\xc3\xb6ln\r\n"
                          "Auch;Dieter;Bonn\r\n")
            << "Das Anführungszeichen in Zeile 3 wird bis zum Ende der Datei nicht geschlossen";
        QTest::newRow("leere CSV-Datei") << false << "leer.csv" << QByteArray() << "ist leer.";
        // A file of blank lines only counts as empty, just as one of no bytes.
        QTest::newRow("CSV nur mit Leerzeilen") << false << "leer.txt" << QByteArray("\r\n\r\n") << "ist leer.";
        QTest::newRow("binäre CSV-Datei") << false << "bild.csv" << binaer << "ist keine Textdatei.";
        // Binary content without NUL bytes must still be caught; the message names the line and
        // the control character.
        QTest::newRow("binäre TXT-Datei ohne NUL")
            << false << "bild.txt" << QByteArray("\x89PNG\r\n\x1a\nIHDR\x01\x02\r\n")
            << "ist keine Textdatei. Zeile 2 enthält das Steuerzeichen 0x1A.";
        QTest::newRow("CSV mit UTF-8-Kennung und fremdem Byte")
            << false << "kunden.csv" << QByteArray("\xEF\xBB\xBFName;Ort\r\nM\xFCller;Bremen\r\n")
            << "ist als UTF-8 gekennzeichnet, aber Zeile 2 enthält Bytes, die kein UTF-8 sind.";
        // The second card never ends; it is named by its number, counted from 1, and by its N
        // value.
        QTest::newRow("vCard ohne END:VCARD")
            << true << "kontakte.vcf" << kGanzeKarte + "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Abgeschnit\r\n"
            << "Die Karte 2 (\"Abgeschnit\") endet nicht mit END:VCARD";
        // The first card meets the next BEGIN before its END and is named by its FN.
        QTest::newRow("vCard von der nächsten Karte abgeschnitten")
            << true << "kontakte.vcf" << "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Halbe Karte\r\n" + kGanzeKarte
            << "Die Karte 1 (\"Halbe Karte\") endet nicht mit END:VCARD";
        QTest::newRow("leere vCard-Datei") << true << "leer.vcf" << QByteArray() << "ist leer.";
        QTest::newRow("binäre vCard-Datei") << true << "bild.vcf" << binaer << "ist keine Textdatei.";
        // Plain text with no BEGIN:VCARD at all.
        QTest::newRow("vCard-Datei ohne Karte") << true << "text.vcf" << QByteArray("Name;Ort\r\nGut;Bremen\r\n")
                                                << "enthält keine vCard-Kontakte.";
    }
    // Loads each broken file into the matching window and expects an error in the first step, no
    // success message and an unchanged table.
    void kaputteDateienWerdenAbgelehnt()
    {
        QFETCH(bool, vCard);
        QFETCH(QString, datei);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        const QString pfad = schreibe(datei, inhalt);
        // Snapshot taken before the load; the table must match it at the end.
        const QString vorher = kundenStand();
        auto& d = installiereTestDialoge();
        if (vCard) {
            TfrmImportOutlook f;
            // Refused: no rows and no import button.
            QVERIFY(!f.ladeDatei(pfad));
            QCOMPARE(f.lstvKontakte->topLevelItemCount(), 0);
            QVERIFY(!f.btnImport->isEnabled());
        } else {
            TfrmImportText f;
            // Refused: no records, and the path field stays empty.
            QVERIFY(!f.ladeDatei(pfad));
            QCOMPARE(f.anzahlSaetze(), 0);
            QVERIFY(f.editPfad->text().isEmpty());
            for (int schritt = 0; schritt < 4; ++schritt)
                f.weiter();  // on to step 4 and the import, which finds nothing to write
        }
        QVERIFY(!d.meldungen.isEmpty());
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
        // The sentence is checked as a part, since the message also names the file.
        QVERIFY2(d.meldungen.first().text.contains(meldung), qPrintable(d.meldungen.first().text));
        for (const TGezeigteMeldung& m : d.meldungen)
            QVERIFY2(m.art != TMeldungsArt::Information, qPrintable(m.text));  // no "Fertig!"
        QCOMPARE(kundenStand(), vorher);
    }

    // "..." of the vCard and the text import on what a picked path may name:
    // a named pipe, /dev/zero, a folder and a file over the bound of the
    // kind are refused at once with their sentence, nothing shown or
    // written; the window never waits in the pipe. A file is read.
    void sonderDateienBeimImport_data()
    {
        // Rows for both imports times each kind of special file; the kind travels as int and is
        // turned back into TSonderDatei.
        QTest::addColumn<bool>("vCard");
        QTest::addColumn<int>("art");
        for (const bool vCard : {true, false})
            for (const auto& [name, art] : sonderDateien())
                QTest::addRow("%s: %s", vCard ? "vCard" : "Text", name) << vCard << int(art);
    }
    void sonderDateienBeimImport()
    {
        QFETCH(bool, vCard);
        QFETCH(int, art);
        const auto sonder = TSonderDatei(art);
        // The size bound that belongs to the kind of import; it is passed on to create the file
        // and to build the expected sentence.
        const qint64 grenze = dateiGrenze(vCard ? TDateiArt::Kontakte : TDateiArt::Textimport);
        // The kind number plus the import's extension, for example "2.vcf".
        const QString name = QStringLiteral("%1.%2").arg(art).arg(vCard ? QStringLiteral("vcf") : QStringLiteral("csv"));
        const QString pfad = legeSonderDateiAn(m_ordner.path(), sonder, name, grenze,
                                               vCard ? kGanzeKarte : QByteArray("Name;Ort\r\nGut;Bremen\r\n"));
        const QString vorher = kundenStand();
        auto& d = installiereTestDialoge();
        // Queued answer for the file dialog the "..." button opens.
        d.dateien.enqueue(pfad);
        QElapsedTimer uhr;
        uhr.start();
        // Watches the path while the window reads; beende() returning true means the window waited
        // in the pipe.
        TLeseWache wache(pfad);
        int gelesen = 0;
        if (vCard) {
            TfrmImportOutlook f;
            // The "..." buttons are reached by their object names.
            f.findChild<QPushButton*>(QStringLiteral("btnDatei"))->click();
            gelesen = f.lstvKontakte->topLevelItemCount();
        } else {
            TfrmImportText f;
            f.findChild<QPushButton*>(QStringLiteral("btnOeffnen"))->click();
            gelesen = f.anzahlSaetze();
        }
        QVERIFY2(!wache.beende(), "the window waited in the pipe");
        // A refusal must come at once, within five seconds.
        QVERIFY(uhr.elapsed() < 5000);
        QCOMPARE(kundenStand(), vorher);
        // The ordinary file loads without any message: one card, or one data line under the
        // header.
        if (sonder == TSonderDatei::Datei) {
            QVERIFY2(d.meldungen.isEmpty(), qPrintable(d.meldungen.value(0).text));
            QCOMPARE(gelesen, 1);
            return;
        }
        // Every other kind: nothing read and one error holding the sentence sonderDateiSatz gives
        // for this kind and bound.
        QCOMPARE(gelesen, 0);
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
        const QString gesagt = d.meldungen.first().text;
        QVERIFY2(gesagt.contains(sonderDateiSatz(sonder, grenze)), qPrintable(gesagt));
    }

    // A row with an empty last name is listed as not importable and has no check box, and the
    // import skips it with a note while the other rows go in.
    void textImportUeberspringtSaetzeOhneNamen()
    {
        const QString pfad = schreibe("kunden.csv", "Nachname;Vorname\r\nAbel;Ute\r\n;Ina\r\nBode;Kai\r\n");
        // The new rows can then be selected by erstelltvon alone.
        sBenutzer = QStringLiteral("importtest");  // the demo data has rows of "quosk"
        auto& d = installiereTestDialoge();
        TfrmImportText f;
        f.show();
        QVERIFY(f.ladeDatei(pfad));
        f.weiseZu(0, QStringLiteral("name"));
        f.weiseZu(1, QStringLiteral("vorname"));
        // Jumps straight to the fourth step, index 3.
        f.pcSchritte->setCurrentIndex(3);
        QCoreApplication::processEvents();  // the layouts follow the new texts
        PRUEFE_BILD(&f, QStringLiteral("import_text_ohne_namen.png"), {"lstvKontakte", "lblEintraege"});
        QStringList liste;
        // A row without a check state gets the marker " [ohne Haken]", so the list shows which
        // rows have no check box.
        for (int i = 0; i < f.lstvKontakte->topLevelItemCount(); ++i)
            liste << f.lstvKontakte->topLevelItem(i)->text(0) +
                         (f.lstvKontakte->topLevelItem(i)->data(0, Qt::CheckStateRole).isValid()
                              ? QString()
                              : QStringLiteral(" [ohne Haken]"));
        // ";Ina" has no last name: it is listed as not importable, without a check box.
        QCOMPARE(liste, (QStringList{"Abel", "Bode", "nicht importierbar: ohne \"name\" [ohne Haken]"}));
        // Only the two rows with a check box are counted.
        QCOMPARE(f.lblEintraege->text(), QStringLiteral("2 von 3 Einträgen"));
        f.chkSelectAll->click();
        f.chkSelectAll->click();  // off and on again: the row without a name gets no check box
        QCOMPARE(f.lblEintraege->text(), QStringLiteral("2 von 3 Einträgen"));
        f.weiter();
        // One message, telling both the 2 written and the 1 skipped.
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().text, QStringLiteral("Fertig!\n\nEs wurden 2 Sätze übernommen.\n\n1 Satz ohne "
                                                          "Wert in der Spalte \"name\" ist nicht importierbar und "
                                                          "wurde übersprungen."));
        // Sorted by name and joined: only Abel and Bode were written, with their first names.
        QCOMPARE(DBase
                     ->oeffneAbfrage(QStringLiteral("SELECT group_concat(name || '|' || vorname, ';') AS alle FROM "
                                                    "(SELECT name, vorname FROM besitzer WHERE erstelltvon = "
                                                    "'importtest' ORDER BY name)"))
                     ->feldAlsText("alle"),
                 QStringLiteral("Abel|Ute;Bode|Kai"));
    }

    // A value that is no date stops the import: the box names the record
    // as the list numbers it, its line in the file (the header is line 1),
    // the field and the column; no customer is added, the good one neither.
    void textImportFalscherWertNenntZeile()
    {
        const QString pfad = schreibe("kunden.csv", "Nachname;Geburtstag\r\nAbel;12.05.1980\r\nBode;gestern\r\n");
        auto& d = installiereTestDialoge();
        TfrmImportText f;
        f.show();
        QVERIFY(f.ladeDatei(pfad));
        f.weiseZu(0, QStringLiteral("name"));
        f.weiseZu(1, QStringLiteral("geburtstag"));
        f.pcSchritte->setCurrentIndex(3);
        // Snapshot after loading, just before the import.
        const auto vorher = kundenStand();
        f.weiter();
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Fehler);
        QCOMPARE(d.meldungen.first().text,
                 QStringLiteral("Satz 2 (\"Bode\") kann nicht importiert werden: Zeile 3, Feld 2 (Spalte "
                                "\"geburtstag\"): 'gestern' ist kein gültiges Datum\nEs wurde nichts übernommen."));
        QCOMPARE(kundenStand(), vorher);
        // The wizard stays on the import step instead of moving on to "Beenden".
        QCOMPARE(f.btnWeiter->text(), QStringLiteral("Importieren"));
    }

    // The bar moves with the records written, while the window takes no
    // input: a click on the import button, Esc and the close button during
    // the run are dropped, neither run later nor a second import.
    void fortschrittOhneEingabeWaehrendDesImports_data()
    {
        // Same check for the text wizard and the vCard window.
        QTest::addColumn<bool>("vCard");
        QTest::newRow("Text") << false;
        QTest::newRow("vCard") << true;
    }
    void fortschrittOhneEingabeWaehrendDesImports()
    {
        QFETCH(bool, vCard);
        // 2000 records; the window is pressed when the bar reaches half of them, while the import
        // still runs.
        const int anzahl = 2000;
        // The CSV has the header line "Name;Ort", the vCards have none.
        QByteArray inhalt = vCard ? QByteArray() : QByteArray("Name;Ort\r\n");
        // For i = 1 this adds "Kunde 1;Bremen", or a card with N "Kunde 1;Anna".
        for (int i = 1; i <= anzahl; ++i)
            inhalt += vCard ? "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Kunde " + QByteArray::number(i) + ";Anna;;;\r\nEND:VCARD\r\n"
                            : "Kunde " + QByteArray::number(i) + ";Bremen\r\n";
        const QString pfad = schreibe(vCard ? "viele.vcf" : "viele.csv", inhalt);
        auto& d = installiereTestDialoge();
        TfrmImportOutlook kontakte;
        TfrmImportText text;
        // Both windows exist, but only the one chosen is shown and used; the cast gives the
        // conditional one type.
        QDialog* fenster = vCard ? static_cast<QDialog*>(&kontakte) : &text;
        QProgressBar* balken = vCard ? kontakte.ProgressBar1 : text.ProgressBar1;
        // The vCard window imports with btnImport, the text wizard with btnWeiter on its last
        // step.
        QPushButton* knopf = vCard ? kontakte.btnImport : text.btnWeiter;
        fenster->show();
        if (vCard) {
            QVERIFY(kontakte.ladeDatei(pfad));
            kontakte.pcSchritte->setCurrentIndex(1);
        } else {
            QVERIFY(text.ladeDatei(pfad));
            // Only the name is mapped, so each record gives one customer.
            text.weiseZu(0, QStringLiteral("name"));
            text.pcSchritte->setCurrentIndex(3);
        }
        QList<int> werte;
        // The window is the context, so the connection ends with it. Each value the bar takes is
        // recorded.
        connect(balken, &QProgressBar::valueChanged, fenster, [&werte, fenster, knopf](int wert) {
            werte << wert;
            // At 1000 the click, Esc and close are queued while the run is still going.
            if (wert == anzahl / 2)
                bedrangeFenster(fenster, knopf);
        });
        const int vorher = kunden();
        knopf->click();
        // Delivers whatever is still queued after the run; a second import caused by it would push
        // the count past plus 2000.
        QCoreApplication::processEvents();
        QCOMPARE(kunden(), vorher + anzahl);
        // For example 0, 1, …, 2000 becomes 1, …, 2000.
        if (werte.value(0) == 0)
            werte.removeFirst();  // the run set the bar back to its start
        // Exactly one step per record written, in order, from 1 up to 2000.
        QCOMPARE(werte.size(), anzahl);
        for (int i = 0; i < werte.size(); ++i)
            QCOMPARE(werte.at(i), i + 1);
        QCOMPARE(balken->maximum(), anzahl);
        // Still visible, so Esc and close did nothing.
        QVERIFY(fenster->isVisible());
        // One Information message: a single import finished.
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().art, TMeldungsArt::Information);
        QCoreApplication::processEvents();
        PRUEFE_BILD(fenster, vCard ? QStringLiteral("import_vcard_fertig.png") : QStringLiteral("import_text_fertig.png"),
                    {"ProgressBar1"});
    }

    // Four cards: a complete one, one with FN only and a birthday that is no date, one with
    // "Jäger, Kai" as FN, and one with only an email; the email-only card is skipped and the
    // birthday left out.
    void kartenOhneNamenUndMitFalschemGeburtstag()
    {
        const QString pfad = schreibe(
            "kontakte.vcf",
            kGanzeKarte +
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Nur Anzeigename\r\nBDAY:1970-13-45\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Jäger, Kai\r\nEND:VCARD\r\n"
                "BEGIN:VCARD\r\nVERSION:3.0\r\nEMAIL:nur@example.de\r\nEND:VCARD\r\n");
        // Snapshot taken before the import, so the import must change it.
        const QString vorher = kundenStand();
        // The new rows can then be selected by erstelltvon alone.
        sBenutzer = QStringLiteral("importtest");  // the demo data has rows of "quosk"
        auto& d = installiereTestDialoge();
        TfrmImportOutlook f;
        QVERIFY(f.ladeDatei(pfad));
        QStringList liste;
        for (int i = 0; i < f.lstvKontakte->topLevelItemCount(); ++i)
            liste << f.lstvKontakte->topLevelItem(i)->text(0) + (f.lstvKontakte->topLevelItem(i)->data(0, Qt::CheckStateRole).isValid()
                                                                      ? QString()
                                                                      : QStringLiteral(" [ohne Haken]"));
        // The card with only an email is shown as not importable, with the address, and without a
        // check box.
        QCOMPARE(liste, (QStringList{"Anna Gut", "Jäger, Kai", "nicht importierbar: ohne Namen (nur@example.de) [ohne Haken]",
                                     "Nur Anzeigename"}));
        // Three cards go in and one is skipped; the final message names both the skip and the
        // dropped birthday.
        f.btnImport->click();
        QCOMPARE(d.meldungen.size(), 1);
        QCOMPARE(d.meldungen.first().text,
                 QStringLiteral("Fertig!\n\nEs wurden 3 Kontakte übernommen.\n\n1 Kontakt ohne Namen ist nicht "
                                "importierbar und wurde übersprungen.\n\nDiese Werte sind kein gültiges Datum und "
                                "wurden weggelassen:\nNur Anzeigename: Geburtstag \"1970-13-45\""));
        QStringList neu;
        // Reads every row this import created, sorted by name.
        for (auto t = DBase->oeffneAbfrage(QStringLiteral(
                 "SELECT name, vorname, geburtstag FROM besitzer WHERE erstelltvon = 'importtest' ORDER BY name"));
             !t->istEnde(); t->naechster())
            neu << t->feldAlsText("name") + "|" + t->feldAlsText("vorname") + "|" +
                       (t->feldAlsVariant("geburtstag").isNull() ? "kein Geburtstag" : t->feldAlsText("geburtstag"));
        // FN gives the name: "Nur Anzeigename" becomes name Anzeigename and first name Nur, and
        // "Jäger, Kai" splits at the comma. The bad birthday is stored as NULL.
        QCOMPARE(neu, (QStringList{"Anzeigename|Nur|kein Geburtstag", "Gut|Anna|kein Geburtstag",
                                   "Jäger|Kai|kein Geburtstag"}));
        QVERIFY(kundenStand() != vorher);
    }
};

TARNISEL_TEST_MAIN(TestDatenaustauschUi)
#include "tst_datenaustauschui.moc"
