/*
 * Tests the company-data dialog TfrmMandanten against a database opened from a company copy. Each
 * test builds the dialog, fills fields by object name and presses buttons. It then reads back the
 * settingsmandant row, the global Mandant, the journal file, the ini file and the logo folder.
 * init sets the globals DBase, sDatenPfad, sIniDatei, BLZAuto, PLZAuto and Mandant before each
 * test, and cleanup drops the database afterwards. The logo tests cover taking a picture over with
 * its bitmap twin, refused files, a full disk, cancelling and choosing no logo.
 */
#include "../controls/ControlsTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "TestVollePlatte.h"
#include "TestWidgets.h"
#include "uDateiLesen.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMandant.h"
#include "uMandantDialog.h"
#include "ufrmMandanten.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Looks a line edit up by object name and ends the whole run with qFatal if it is absent, so a
// renamed field fails at once with its name.
QLineEdit* feldMandant(QWidget* dialog, const char* name)
{
    auto* f = dialog->findChild<QLineEdit*>(QLatin1String(name));
    if (!f)
        qFatal("kein Feld %s", name);
    return f;
}

// The tests read the dialog result and the database right after this returns, so they rely on the
// button's handlers running during click().
void klicke(QWidget* dialog, const char* name)
{
    dialog->findChild<QPushButton*>(QLatin1String(name))->click();
}

// Reads one column of the company row nID=1 as text through the global DBase; the name is put into
// the SQL as given, so only fixed column names from the tests are passed.
QString spalteMandant(const char* name)
{
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT %1 FROM settingsmandant WHERE nID=1").arg(QLatin1String(name)));
    return t->feldAlsText(name);
}

// Writes a solid-colour JPEG of the given size, creating the parent folders first, and returns the
// path so it can be handed straight on. Called again on the same path, it overwrites the file,
// which the tests use to change a picture under an unchanged name.
QString bildMandant(const QString& pfad, const QSize& groesse, Qt::GlobalColor farbe)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QImage b(groesse, QImage::Format_RGB32);
    b.fill(farbe);
    if (!b.save(pfad, "JPG"))
        qFatal("Bild nicht geschrieben");
    return pfad;
}

} // namespace

// Each private slot is one test and runs between init and cleanup; m_ordner is one temporary
// folder for the object's lifetime, holding the database copies, the data folder and the source
// pictures.
class TestMandant : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Order matters: DBase must be open before ladeMandant reads row 1 into Mandant. The data
    // folder is emptied so logo copies or an ini from an earlier test don't carry over.
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // With the journal on, writes are also logged to a file that tests read with journalZeilen
        // to see which SQL was issued.
        DBase->setzeJournal(true);
        sDatenPfad = m_ordner.filePath(QStringLiteral("daten")) + QLatin1Char('/');
        QDir(sDatenPfad).removeRecursively();
        QDir().mkpath(sDatenPfad);
        // keinLogo expects the blank logo under the data folder plus this folder name.
        sReportPfad = QStringLiteral("reports");
        sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
        // Both switched off so fields show values as stored; speichertAllesMitNamen sets BLZAuto
        // to 1 to see the bank code grouped.
        BLZAuto = 0;
        PLZAuto = 0;
        Mandant = TMandant();
        ladeMandant(*DBase, 1, Mandant);
        // The returned recorder collects messages in meldungen and serves queued file names from
        // dateien; tests that check it call this again to get the reference.
        installiereTestDialoge();
    }
    // Resetting DBase closes the company database before the next init opens another.
    void cleanup() { DBase.reset(); }

    void zeigtDenMandanten()
    {
        TfrmMandanten dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Mandant(en)"));
        QCOMPARE(feldMandant(&dialog, "editName")->text(), QStringLiteral("Mustermann"));
        QCOMPARE(feldMandant(&dialog, "editVorname")->text(), QStringLiteral("Max"));
        QCOMPARE(feldMandant(&dialog, "editBezeichnung")->text(), QStringLiteral("Hufbeschlag"));
        QCOMPARE(feldMandant(&dialog, "editLand")->text(), QStringLiteral("D"));
        QCOMPARE(feldMandant(&dialog, "editWebseite")->text(), QStringLiteral("http://"));
        QVERIFY(feldMandant(&dialog, "editBank")->isEnabled());
        // The logo of a new installation is missing.
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"))->title(), QStringLiteral("Ihr Logo fehlt!"));
    }

    // Name and first name are stored, so the start-up question ends once the
    // user has entered the company.
    void speichertAllesMitNamen()
    {
        // The empty company starts as a placeholder, so the final check that it no longer is one
        // proves the save changed it.
        QVERIFY(istMandantPlatzhalter(Mandant));
        TfrmMandanten dialog;
        // Apostrophe, ampersand and double quotes check that values reach the database intact
        // rather than breaking the statement.
        feldMandant(&dialog, "editName")->setText(QStringLiteral("O'Brien"));
        feldMandant(&dialog, "editVorname")->setText(QStringLiteral("Sean"));
        feldMandant(&dialog, "editBezeichnung")->setText(QStringLiteral("Huf & Co \"Nord\""));
        feldMandant(&dialog, "editStrasse")->setText(QStringLiteral("Am Anger 3"));
        feldMandant(&dialog, "editPLZ")->setText(QStringLiteral("27283"));
        dialog.findChild<QComboBox*>(QStringLiteral("cmbOrt"))->setEditText(QStringLiteral("Verden"));
        feldMandant(&dialog, "editEMail")->setText(QStringLiteral("info@obrien.example"));
        // Blanks typed into the bank code are stripped on save: "12 345 678" is stored as
        // 12345678.
        feldMandant(&dialog, "editBLZ")->setText(QStringLiteral("12 345 678"));
        feldMandant(&dialog, "editUStIdNr")->setText(QStringLiteral("DE123"));
        klicke(&dialog, "btnOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(spalteMandant("name"), QStringLiteral("O'Brien"));
        QCOMPARE(spalteMandant("vorname"), QStringLiteral("Sean"));
        QCOMPARE(spalteMandant("bezeichnung"), QStringLiteral("Huf & Co \"Nord\""));
        QCOMPARE(spalteMandant("ort"), QStringLiteral("Verden"));
        QCOMPARE(spalteMandant("blz1"), QStringLiteral("12345678"));
        QCOMPARE(spalteMandant("ustidnummer"), QStringLiteral("DE123"));
        QCOMPARE(spalteMandant("webseite"), QString());
        // Mandant is refreshed in memory: vollerName is first name, blank, name; plzOrt is
        // postcode, blank, town.
        QCOMPARE(Mandant.vollerName, QStringLiteral("Sean O'Brien"));
        QCOMPARE(Mandant.plzOrt, QStringLiteral("27283 Verden"));
        QVERIFY(!istMandantPlatzhalter(Mandant));
        // The last journal line is the UPDATE; the untouched country does not appear in it, so
        // unchanged columns are left out.
        const QString zeile = journalZeilen(DBase->journalDatei()).last();
        QVERIFY(zeile.startsWith(QStringLiteral("UPDATE settingsmandant")));
        QVERIFY(!zeile.contains(QStringLiteral("Land")));

        // With BLZAuto set, a new dialog shows the stored 12345678 as "123 456 78".
        BLZAuto = 1;
        TfrmMandanten wieder;
        QCOMPARE(feldMandant(&wieder, "editBLZ")->text(), QStringLiteral("123 456 78"));
    }

    void fehlgeschlagenesSpeichernWirdGemeldet()
    {
        // The trigger makes every UPDATE of the company table abort with 'gesperrt', so the save
        // must fail.
        DBase->fuehreSkriptAus(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON settingsmandant "
                                              "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;"));
        auto& dialoge = installiereTestDialoge();
        TfrmMandanten dialog;
        feldMandant(&dialog, "editName")->setText(QStringLiteral("Brandt"));
        klicke(&dialog, "btnOk");
        // A failed save leaves the dialog not accepted and gives exactly one error carrying the
        // database text; both the row and the in-memory Mandant keep the old name.
        QVERIFY(dialog.result() != QDialog::Accepted);
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY(dialoge.meldungen[0].text.contains(QStringLiteral("gesperrt")));
        QCOMPARE(spalteMandant("name"), QStringLiteral("Mustermann"));
        QCOMPARE(Mandant.name, QStringLiteral("Mustermann"));
    }

    void bankenTauschenUndIBAN()
    {
        TfrmMandanten dialog;
        feldMandant(&dialog, "editBLZ")->setText(QStringLiteral("37040044"));
        feldMandant(&dialog, "editKonto")->setText(QStringLiteral("532013000"));
        feldMandant(&dialog, "editBank")->setText(QStringLiteral("Commerzbank"));
        feldMandant(&dialog, "editBLZ2")->setText(QStringLiteral("29152670"));
        feldMandant(&dialog, "editKonto2")->setText(QStringLiteral("12x"));
        // Bank code 37040044 and account 532013000 form DE89370400440532013000, with the account
        // padded to 0532013000, and the square turns green (#00ff00).
        klicke(&dialog, "btnIBAN1");
        QCOMPARE(feldMandant(&dialog, "editIBAN")->text(), QStringLiteral("DE89370400440532013000"));
        QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("shpIBAN"))->styleSheet().contains(QStringLiteral("#00ff00")));
        // Account "12x" holds a letter, so no IBAN is formed: the field stays empty and the square
        // turns red.
        klicke(&dialog, "btnIBAN2");
        QCOMPARE(feldMandant(&dialog, "editIBAN2")->text(), QString());
        QVERIFY(dialog.findChild<QFrame*>(QStringLiteral("shpIBAN2"))->styleSheet().contains(QStringLiteral("#ff0000")));

        // Two swaps restore the first order; the third leaves the banks exchanged, so 29152670 is
        // now the first bank code.
        klicke(&dialog, "btnTausche");
        klicke(&dialog, "btnTausche");
        QCOMPARE(feldMandant(&dialog, "editBank")->text(), QStringLiteral("Commerzbank"));
        klicke(&dialog, "btnTausche");
        QCOMPARE(feldMandant(&dialog, "editBLZ")->text(), QStringLiteral("29152670"));
        // OK stores the swapped layout: bank2 and iban2 hold the former first bank, blz1 the
        // former second code, and Mandant.bank2 carries the account too.
        klicke(&dialog, "btnOk");
        QCOMPARE(spalteMandant("bank2"), QStringLiteral("Commerzbank"));
        QCOMPARE(spalteMandant("iban2"), QStringLiteral("DE89370400440532013000"));
        QCOMPARE(spalteMandant("blz1"), QStringLiteral("29152670"));
        QCOMPARE(Mandant.bank2.konto, QStringLiteral("532013000"));
    }

    // The IBAN button follows the same rules as in the address windows: an
    // old German IBAN that code and account no longer form is emptied, an
    // Austrian one typed by hand stays (in its electronic form), each square
    // coloured by what is left.
    void ibanKnopfWieInDenAdressfenstern()
    {
        TfrmMandanten dialog;
        auto* iban = feldMandant(&dialog, "editIBAN");
        auto* quadrat = dialog.findChild<QFrame*>(QStringLiteral("shpIBAN"));
        feldMandant(&dialog, "editBLZ")->setText(QStringLiteral("37040044"));
        // With this account the typed German IBAN is not what bank code and account form, so the
        // button empties it and colours the square red.
        feldMandant(&dialog, "editKonto")->setText(QStringLiteral("12345678901"));
        iban->setText(QStringLiteral("DE89370400440532013000"));
        klicke(&dialog, "btnIBAN1");
        QCOMPARE(iban->text(), QString());
        QVERIFY(quadrat->styleSheet().contains(QStringLiteral("#ff0000")));
        feldMandant(&dialog, "editKonto")->clear();
        // With the account cleared, an Austrian IBAN typed with blanks is kept, blanks removed,
        // and the square turns green.
        iban->setText(QStringLiteral("AT61 1904 3002 3457 3201"));
        klicke(&dialog, "btnIBAN1");
        QCOMPARE(iban->text(), QStringLiteral("AT611904300234573201"));
        QVERIFY(quadrat->styleSheet().contains(QStringLiteral("#00ff00")));
    }

    // An IBAN typed in its paper form (blanks, lower case) is stored in its
    // electronic form, whether the field was left before OK or not; a wrong
    // one as typed. One stored in the paper form stays so while it is not
    // edited: OK then writes nothing.
    void ibanInElektronischerForm_data()
    {
        QTest::addColumn<QString>("vorher");     // IBAN1 as stored before the dialog opens
        QTest::addColumn<QString>("getippt");    // empty: the field is only left
        QTest::addColumn<bool>("verlassen");     // left by Tab before OK
        QTest::addColumn<QString>("nachher");
        // The same IBAN in electronic and in paper form.
        const QString de89 = QStringLiteral("DE89370400440532013000");
        const QString papier = QStringLiteral("DE89 3704 0044 0532 0130 00");
        QTest::newRow("getippt, Tab") << "" << "de89 3704 0044 0532 0130 00" << true << de89;
        QTest::newRow("getippt, gleich OK") << "" << "de89 3704 0044 0532 0130 00" << false << de89;
        // The last digit changed from 00 to 01 no longer fits the check digits, so the value is
        // stored exactly as typed, lower case and blanks included.
        QTest::newRow("falsch") << "" << "de89 3704 0044 0532 0130 01" << true << "de89 3704 0044 0532 0130 01";
        // Stored in paper form and only entered and left: nothing is edited, so the value stays
        // and the journal gets no line.
        QTest::newRow("gespeichert mit Blanks") << papier << "" << true << papier;
    }
    void ibanInElektronischerForm()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, getippt);
        QFETCH(bool, verlassen);
        QFETCH(QString, nachher);
        // Bank code and account as the IBAN names them, which leaving the
        // IBAN field would fill in otherwise.
        DBase->fuehreSqlAus(
            QStringLiteral("UPDATE settingsmandant SET IBAN1 = '%1', BLZ1 = '37040044', Konto1 = '532013000' WHERE nID = 1")
                .arg(vorher));
        // Journal lines before the dialog opens; the lines after them are the ones the dialog
        // wrote.
        const QStringList journalVorher = journalZeilen(DBase->journalDatei());
        TfrmMandanten dialog;
        // Typing into the field and leaving it by Tab need a shown, active window so key and focus
        // events reach it.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* iban = feldMandant(&dialog, "editIBAN");
        QVERIFY(tippeUeber(iban, getippt, verlassen));
        // The conversion on leaving is checked only when the field was left; in the "gleich OK"
        // row, OK alone must convert it.
        if (verlassen) QCOMPARE(iban->text(), nachher);
        klicke(&dialog, "btnOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(spalteMandant("IBAN1"), nachher);
        QCOMPARE(Mandant.bank1.iban, nachher);
        const QStringList neu = journalZeilen(DBase->journalDatei()).mid(journalVorher.size());
        // Without typing nothing may be written; otherwise some new line must carry the stored
        // value in single quotes.
        if (getippt.isEmpty())
            QVERIFY2(neu.isEmpty(), qPrintable(neu.join(QLatin1Char('\n'))));
        else
            QVERIFY2(neu.join(QLatin1Char('\n')).contains(QLatin1Char('\'') + nachher + QLatin1Char('\'')),
                     qPrintable(neu.join(QLatin1Char('\n'))));
    }

    // The chosen picture is copied into the data folder with its bitmap twin;
    // nothing is written beside the user's own file, and a picture of the
    // same name chosen again replaces both.
    void logoWirdUebernommen()
    {
        const QString eigenes = bildMandant(m_ordner.filePath(QStringLiteral("bilder/firma.jpeg")), {200, 100}, Qt::red);
        TfrmMandanten dialog;
        // The preview title gives the pixel size, and the shown picture keeps the 2:1 ratio within
        // 0.05.
        QVERIFY(dialog.ladeLogo(eigenes));
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"))->title(), QStringLiteral("Ihr Logo (200x100)"));
        const QPixmap vorschau = dialog.findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap();
        QVERIFY(qAbs(double(vorschau.width()) / vorschau.height() - 2.0) < 0.05);
        klicke(&dialog, "btnOk");

        // On OK the copy lands in the logo folder of the data folder under the same name; Logo
        // holds the full path, the ini the path relative to the data folder.
        const QString kopie = sDatenPfad + QStringLiteral("logo/firma.jpeg");
        QCOMPARE(Logo, kopie);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("Logo")),
                 QStringLiteral("logo/firma.jpeg"));
        // The twin is a BMP of the same size; its name follows logoZwilling, as in zwillingsNamen.
        QCOMPARE(QImage(sDatenPfad + QStringLiteral("logo/firma.jbmp"), "BMP").size(), QSize(200, 100));
        // The source folder holds only the user's file, so neither twin nor temporary file was
        // written beside it.
        QCOMPARE(QDir(m_ordner.filePath(QStringLiteral("bilder"))).entryList(QDir::Files), QStringList{QStringLiteral("firma.jpeg")});

        // The same name now holds a 120x120 blue picture; after taking it again, the twin's size
        // and a blue pixel prove it was replaced.
        bildMandant(eigenes, {120, 120}, Qt::blue);
        TfrmMandanten nochmal;
        QVERIFY(nochmal.ladeLogo(eigenes));
        klicke(&nochmal, "btnOk");
        QCOMPARE(QImage(sDatenPfad + QStringLiteral("logo/firma.jbmp"), "BMP").size(), QSize(120, 120));
        QCOMPARE(QImage(sDatenPfad + QStringLiteral("logo/firma.jbmp"), "BMP").pixelColor(5, 5).blue() > 200, true);
    }

    // On a full disk the logo is refused whole: the message names the file
    // and the full disk, the old copy and its twin stay as they were and no
    // piece of a file is left; with room again the same picture is written
    // whole. A picture in the data folder writes only its twin, one from
    // outside its copy first; where only the copy fits, the old copy comes
    // back, so copy and twin stay a pair.
    void logoAufVollerPlatte_data()
    {
        // aussen: whether the new picture comes from outside or overwrites the copy in the data
        // folder; groesse: its size; frei: bytes the filler leaves free.
        QTest::addColumn<bool>("aussen");
        QTest::addColumn<QSize>("groesse");
        QTest::addColumn<qint64>("frei");
        QTest::addColumn<QString>("genannt");  // the file the message names
        // Inside the data folder only the twin is written, so the message names firma.jbmp. From
        // outside with nothing free the copy fails first (firma.jpeg); with 4096 bytes free the
        // copy fits and the twin fails.
        QTest::newRow("im Datenordner 40x40") << false << QSize(40, 40) << qint64(0) << "firma.jbmp";
        QTest::newRow("im Datenordner 60x60, eine Seite frei") << false << QSize(60, 60) << qint64(4096) << "firma.jbmp";
        QTest::newRow("im Datenordner 300x120") << false << QSize(300, 120) << qint64(0) << "firma.jbmp";
        QTest::newRow("von außen 40x40") << true << QSize(40, 40) << qint64(0) << "firma.jpeg";
        QTest::newRow("von außen 60x60, nur die Kopie passt") << true << QSize(60, 60) << qint64(4096) << "firma.jbmp";
        QTest::newRow("von außen 300x120") << true << QSize(300, 120) << qint64(0) << "firma.jpeg";
    }
    void logoAufVollerPlatte()
    {
        QFETCH(bool, aussen);
        QFETCH(QSize, groesse);
        QFETCH(qint64, frei);
        QFETCH(QString, genannt);
        const QString platz = m_ordner.filePath(QStringLiteral("platte"));
        // TKleinePlatte provides a small disk at platz; the test is skipped with its reason where
        // none can be made.
        TKleinePlatte platte(platz);
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        // Data folder and ini move onto the small disk so logo writes meet its limit.
        sDatenPfad = platz + QLatin1Char('/');
        sIniDatei = sDatenPfad + QStringLiteral("tarnisel.ini");
        // The logo so far, taken over with room to spare.
        const QString eigenes = m_ordner.filePath(QStringLiteral("bilder/firma.jpeg"));
        // The earlier logo is taken over while there is room; afterwards Logo points at the copy.
        speichereLogo(uebernimmLogo(bildMandant(eigenes, {50, 50}, Qt::green)));
        const QString kopie = sDatenPfad + QStringLiteral("logo/firma.jpeg");
        const QString zwilling = sDatenPfad + QStringLiteral("logo/firma.jbmp");
        QCOMPARE(Logo, kopie);
        // With aussen false the new picture overwrites the copy itself, so kopieVorher already
        // holds the new bytes while the twin is still 50x50.
        const QString neu = bildMandant(aussen ? eigenes : kopie, groesse, Qt::blue);
        // Snapshots that prove below that the refusal changed none of these files.
        const QByteArray kopieVorher = liesDatei(kopie), zwillingVorher = liesDatei(zwilling), iniVorher = liesDatei(sIniDatei);
        // Fills the disk down to frei bytes; the filler file .fuellung is removed below to make
        // room again.
        platte.fuelle(frei);

        auto& dialoge = installiereTestDialoge();
        {
            TfrmMandanten dialog;
            QVERIFY(dialog.ladeLogo(neu));
            klicke(&dialog, "btnOk");
            // The company's data are stored all the same.
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // Exactly one error, naming the file under logo/ that could not be written and the full
        // disk.
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Fehler);
        const QString meldung = dialoge.meldungen[0].text;
        QVERIFY2(meldung.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.")
                                        .arg(sDatenPfad + QStringLiteral("logo/") + genannt)),
                 qPrintable(meldung));
        QCOMPARE(liesDatei(kopie), kopieVorher);
        QCOMPARE(liesDatei(zwilling), zwillingVorher);
        // Hidden files are listed too, so a leftover partial file would show; only copy and twin
        // may remain.
        QCOMPARE(QDir(sDatenPfad + QStringLiteral("logo")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("firma.jbmp"), QStringLiteral("firma.jpeg")}));
        QCOMPARE(liesDatei(sIniDatei), iniVorher);
        QCOMPARE(Logo, kopie);

        // With the filler gone the same picture is taken without a new message: the twin has the
        // new size and colour and the copy equals the source.
        QVERIFY(QFile::remove(platz + QStringLiteral("/.fuellung")));
        TfrmMandanten nochmal;
        QVERIFY(nochmal.ladeLogo(neu));
        klicke(&nochmal, "btnOk");
        QCOMPARE(dialoge.meldungen.size(), 1);
        const QImage bmp(zwilling, "BMP");
        QCOMPARE(bmp.size(), groesse);
        QVERIFY(bmp.pixelColor(5, 5).blue() > 200);
        QCOMPARE(liesDatei(kopie), liesDatei(neu));
    }

    // A refused file changes nothing: the stored logo stays shown and kept,
    // the refusal is told once, and OK stores the company without a word
    // about the logo (no second refusal, no file written, the ini as it was).
    void abgelehntesLogoAendertNichts_data()
    {
        // art: the kind of special file made; name: its file name.
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("name");
        // An empty bmp, text under a jpg name, a named pipe and a folder with a png name.
        QTest::newRow("leere .bmp") << int(TSonderDatei::Datei) << "leer.bmp";
        QTest::newRow("Text als .jpg") << int(TSonderDatei::Datei) << "text.jpg";
        QTest::newRow("Pipe") << int(TSonderDatei::Pipe) << "pipe.png";
        QTest::newRow("Ordner") << int(TSonderDatei::Ordner) << "ordner.png";
    }
    void abgelehntesLogoAendertNichts()
    {
        QFETCH(int, art);
        QFETCH(QString, name);
        // A 60x30 logo is stored first, with snapshots of the ini and the logo folder to compare
        // against.
        speichereLogo(uebernimmLogo(bildMandant(m_ordner.filePath(QStringLiteral("bilder/firma.jpeg")), {60, 30}, Qt::red)));
        const QString gespeichert = Logo;
        const QByteArray iniVorher = liesDatei(sIniDatei);
        const QStringList dateienVorher = QDir(sDatenPfad + QStringLiteral("logo")).entryList(QDir::Files);
        // Only the text file gets content ("kein Bild"); the others are made empty.
        const QString abgelehnt = legeSonderDateiAn(m_ordner.filePath(QStringLiteral("bilder")), TSonderDatei(art), name, 0,
                                                    name.startsWith(QLatin1String("text")) ? "kein Bild" : "");
        auto& dialoge = installiereTestDialoge();
        TfrmMandanten dialog;
        auto* box = dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"));
        QCOMPARE(box->title(), QStringLiteral("Ihr Logo (60x30)"));
        // Queued for the file dialog, so clicking btnLogo picks the refused file.
        dialoge.dateien << abgelehnt;
        klicke(&dialog, "btnLogo");
        // One message; title, visible preview and dialog.logo() all still show the stored logo.
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(box->title(), QStringLiteral("Ihr Logo (60x30)"));
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("imgLogo"))->isVisibleTo(&dialog));
        QCOMPARE(dialog.logo(), gespeichert);

        klicke(&dialog, "btnOk");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(Logo, gespeichert);
        QCOMPARE(liesDatei(sIniDatei), iniVorher);
        QCOMPARE(QDir(sDatenPfad + QStringLiteral("logo")).entryList(QDir::Files), dateienVorher);
    }

    void abbruchLaesstDasLogo()
    {
        // Logo is set to a marker; cancel must keep it, write no ini key and create no logo
        // folder, so loading alone copies nothing.
        Logo = QStringLiteral("/vorher.png");
        TfrmMandanten dialog;
        QVERIFY(dialog.ladeLogo(bildMandant(m_ordner.filePath(QStringLiteral("bilder/neu.jpg")), {50, 50}, Qt::green)));
        klicke(&dialog, "btnAbbruch");
        QCOMPARE(Logo, QStringLiteral("/vorher.png"));
        QVERIFY(!TIniDatei(sIniDatei).hatSchluessel(QStringLiteral("Allgemein"), QStringLiteral("Logo")));
        QVERIFY(!QFileInfo::exists(sDatenPfad + QStringLiteral("logo")));
    }

    void keinLogo()
    {
        TfrmMandanten dialog;
        // Choosing no logo sets the title to "kein Logo" and disables the button; OK then points
        // Logo at a white bitmap under reports in the data folder and stores that path relative in
        // the ini.
        klicke(&dialog, "btnLogoBlank");
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"))->title(), QStringLiteral("kein Logo"));
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btnLogoBlank"))->isEnabled());
        klicke(&dialog, "btnOk");
        QCOMPARE(Logo, sDatenPfad + QStringLiteral("reports/weiss.bmp"));
        QVERIFY(!QImage(Logo).isNull());
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("Allgemein"), QStringLiteral("Logo")),
                 QStringLiteral("reports/weiss.bmp"));
    }

    // A file where the report folder belongs: the blank logo is refused with
    // the folder and why, not as a file that could not be written.
    void keinLogoOhneOrdner()
    {
        const QString reports = sDatenPfad + QStringLiteral("reports");
        // A plain file stands where the reports folder belongs, so creating the folder for the
        // blank logo must fail.
        schreibeDatei(reports, "x");
        try {
            uebernimmLogo(leeresLogo());
            // Reached only if no exception was thrown.
            QFAIL("no error");
        } catch (const EFehler& f) {
            QVERIFY2(f.meldung().startsWith(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                                                .arg(QDir::toNativeSeparators(reports))),
                     qPrintable(f.meldung()));
            QVERIFY2(f.meldung().contains(QStringLiteral("ist kein Ordner")), qPrintable(f.meldung()));
        }
        // The blocking file itself is left in place.
        QVERIFY(QFileInfo(reports).isFile());
    }

    void fallenGelasseneDateien()
    {
        auto& dialoge = installiereTestDialoge();
        TfrmMandanten dialog;
        const QString a = bildMandant(m_ordner.filePath(QStringLiteral("bilder/a.jpg")), {10, 10}, Qt::red);
        const QString b = bildMandant(m_ordner.filePath(QStringLiteral("bilder/b.jpg")), {10, 10}, Qt::red);
        // Two files dropped at once are refused with one message, and neither becomes the logo.
        dialog.logoFallenGelassen({a, b});
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("You can drop only one image file at a time!")});
        QVERIFY(dialog.logo() != a && dialog.logo() != b);

        const QString text = m_ordner.filePath(QStringLiteral("bilder/kein.jpg"));
        schreibeDatei(text, "kein Bild");
        // A non-image under a jpg name is refused with its own message.
        dialog.logoFallenGelassen({text});
        QCOMPARE(dialoge.texte().last(), QStringLiteral("Unsupported image file, or not an image!"));

        // A single valid picture is taken: the logo and the title follow it.
        dialog.logoFallenGelassen({a});
        QCOMPARE(dialog.logo(), a);
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"))->title(), QStringLiteral("Ihr Logo (10x10)"));
    }

    void zwillingsNamen_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QString>("zwilling");
        // A .jpg twin swaps the extension for .bmp, a .jpeg one becomes .jbmp, and a .bmp is its
        // own twin.
        QTest::newRow("jpg") << "logo.jpg" << "logo.bmp";
        QTest::newRow("jpeg") << "firma.jpeg" << "firma.jbmp";
        QTest::newRow("bmp") << "firma.bmp" << "firma.bmp";
    }
    void zwillingsNamen()
    {
        QFETCH(QString, logo);
        QFETCH(QString, zwilling);
        QCOMPARE(logoZwilling(logo), zwilling);
    }

    // "... Laden" offers the picture kinds the program reads, Windows
    // metafiles not among them, and loads the picture chosen.
    void logoUeberDenBilddialog()
    {
        auto& dialoge = installiereTestDialoge();
        // The file dialog returns this picture; its filter must equal bildDateiFilter and leave
        // out wmf.
        dialoge.dateien.enqueue(bildMandant(m_ordner.filePath(QStringLiteral("bilder/hof.jpg")), {30, 20}, Qt::green));
        TfrmMandanten dialog;
        klicke(&dialog, "btnLogo");
        QCOMPARE(dialoge.dateiFilter, bildDateiFilter());
        QVERIFY(!dialoge.dateiFilter.contains(QLatin1String("wmf")));
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("grpLogo"))->title(), QStringLiteral("Ihr Logo (30x20)"));
    }

    void bildAufDerDemo()
    {
        // The demo company replaces the empty one, Mandant is reloaded from it, and a logo is
        // taken over so the image shows a filled form.
        DBase = oeffneDemoKopie(m_ordner.path());
        ladeMandant(*DBase, 1, Mandant);
        speichereLogo(uebernimmLogo(bildMandant(m_ordner.filePath(QStringLiteral("bilder/brandt.jpg")), {240, 90}, Qt::darkCyan)));
        TfrmMandanten dialog;
        dialog.show();
        // Lets the shown dialog lay out and paint before its image is compared with mandant.png.
        QCoreApplication::processEvents();
        PRUEFE_BILD(&dialog, QStringLiteral("mandant.png"),
                    {"editVorname", "editName", "editBezeichnung", "editStrasse", "editPLZ", "cmbOrt", "editTelA",
                     "editEMail", "editBLZ", "editBank", "editKonto", "editIBAN", "editBICSWIFT", "imgLogo", "btnOk"});
    }
};

// The moc include supplies the Q_OBJECT code for a class declared in a .cpp file.
TARNISEL_TEST_MAIN(TestMandant)
#include "tst_mandant.moc"
