// The phone book driven as the user drives it: the list over the three
// tables with its kinds and switches, an entry edited through its dialog
// into its own table, the export through the shared list export; and the
// window on the demo database (its menu item: tests/shell/tst_adressenmenue.cpp).
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestDateien.h"
#include "TestWidgets.h"
#include "uFensterRegister.h"
#include "uIni.h"
#include "uListenModell.h"
#include "ufrmBesitzer.h"
#include "ufrmTelefonbuch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// "name|kind|private|mobile" per row.
QStringList zeilenTelefonbuchfenster(TfrmTelefonbuch* f)
{
    QStringList z;
    TListenModell* m = f->liste()->modell();
    for (int i = 0; i < f->liste()->anzahl(); ++i)
        z << QStringList{m->text(i, 0), m->text(i, 3), m->text(i, 5), m->text(i, 6)}.join(QLatin1Char('|'));
    return z;
}

}  // namespace

class TestTelefonbuchFenster : public TFensterTest {
    Q_OBJECT

    TfrmTelefonbuch* oeffne() { return oeffneGezeigt(frmTelefonbuch, 1100, 500); }

    void kleineDb()
    {
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, telefonprivat, telefonhandy, deaktiv, papierkorb, nstatus) VALUES "
            "(1, 'Ibsen', 'Kai', '0421 1', '0170 9', 0, 0, 0), (3, 'Kohl', 'Alt', '', '0160 5', 1, 0, 0);"
            "INSERT INTO mitarbeiter (id, name, vorname, telefonprivat, telefonhandy, papierkorb) VALUES "
            "(1, 'Iwan', 'Ole', '0422 7', '0171 1', 0);"
            "INSERT INTO lieferant (id, name, zusatz, ATelefonPrivat, ATelefonHandy, papierkorb) VALUES "
            "(1, 'Zange GmbH', 'Lager', '0423 3', '0152 4', 0);"));
    }

private Q_SLOTS:
    void init()
    {
        richteFensterEin();
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
    }
    void cleanup()
    {
        delete frmTelefonbuch;
        raeumeFensterAuf();
    }

    void listeUndSchalter()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        QCOMPARE(zeilenTelefonbuchfenster(f), (QStringList{"Ibsen|Kunde|0421 1|0170 9", "Iwan|Mitarbeiter|0422 7|0171 1",
                                         "Zange GmbH|Lieferant|0423 3|0152 4"}));
        kind<QCheckBox>(f, "chkDeaktiv")->setChecked(true);
        QVERIFY(zeilenTelefonbuchfenster(f).contains(QStringLiteral("(d) Kohl|Kunde||0160 5")));
        kind<QComboBox>(f, "cmbSortier")->setCurrentIndex(3);  // Mobil
        QCOMPARE(zeilenTelefonbuchfenster(f).first(), QStringLiteral("Zange GmbH|Lieferant|0423 3|0152 4"));
        // With "Alle" ticked a letter only moves the selection.
        kind<QComboBox>(f, "cmbSortier")->setCurrentIndex(0);  // Name
        kind<QToolButton>(f, "btnBuchstabe_K")->click();
        QCOMPARE(f->liste()->anzahl(), 4);
        QCOMPARE(f->liste()->gewaehlterText(0), QStringLiteral("(d) Kohl"));
        kind<QCheckBox>(f, "chkAlle")->setChecked(false);
        kind<QToolButton>(f, "btnBuchstabe_IJ")->click();
        QCOMPARE(f->liste()->anzahl(), 2);
    }

    // "deaktive zeigen" clicked three times with the mouse: the box and the
    // list agree after each click (the deactivated customer listed exactly
    // while the box is ticked).
    void deaktiveSchalterFolgtDerListe()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        auto* schalter = kind<QCheckBox>(f, "chkDeaktiv");
        QVERIFY(!schalter->isChecked());
        QCOMPARE(f->liste()->anzahl(), 3);
        for (const bool an : {true, false, true}) {
            QTest::mouseClick(schalter, Qt::LeftButton, {}, QPoint(6, schalter->height() / 2));
            QCOMPARE(schalter->isChecked(), an);
            QCOMPARE(f->liste()->anzahl(), an ? 4 : 3);
            QCOMPARE(zeilenTelefonbuchfenster(f).contains(QStringLiteral("(d) Kohl|Kunde||0160 5")), an);
        }
    }

    // A supplier's contact phones are written into lieferant, through the
    // dialog the click on the row opens.
    void bearbeitenSchreibtDieEigeneTabelle()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        f->liste()->waehleZeile(2);
        beimModalenDialog<TfrmTelefonAendern>([](TfrmTelefonAendern* dialog) {
            QVERIFY(!kind<QLineEdit>(dialog, "editEmail2")->isVisible());
            QCOMPARE(kind<QLineEdit>(dialog, "editPrivat")->text(), QStringLiteral("0423 3"));
            // The supplier's numbers are its contact person's, and say so.
            const auto* form = dialog->findChild<QFormLayout*>();
            const auto beschriftung = [&](const char* feld) {
                return qobject_cast<QLabel*>(form->labelForField(kind<QLineEdit>(dialog, feld)))->text();
            };
            QCOMPARE(beschriftung("editVorname"), QStringLiteral("Zusatz"));
            QCOMPARE(beschriftung("editPrivat"), QStringLiteral("Tel. Ansprechpartner"));
            QCOMPARE(beschriftung("editMobil"), QStringLiteral("Mobil Ansprechpartner"));
            kind<QLineEdit>(dialog, "editMobil")->setText(QStringLiteral("0152 99"));
            dialog->btnOKClick();
        });
        f->oeffneEintrag();
        QCOMPARE(feld(QStringLiteral("SELECT ATelefonHandy FROM lieferant WHERE id = 1")), QStringLiteral("0152 99"));
        QCOMPARE(feld(QStringLiteral("SELECT telefonhandy FROM besitzer WHERE id = 1")), QStringLiteral("0170 9"));
        QCOMPARE(f->liste()->modell()->text(f->liste()->gewaehlteZeile(), 6), QStringLiteral("0152 99"));
    }

    // OK on an entry left as the dialog showed it writes nothing: fields
    // stored empty (NULL) stay NULL. A field typed into writes that column
    // alone.
    void okSchreibtNurGeaendertes_data()
    {
        QTest::addColumn<QString>("feldName");  // typed into; empty: nothing
        QTest::addColumn<QString>("leer");      // telefon, fax, email, email2: NULL (1) or not
        QTest::newRow("unverändert") << "" << "1|1|1|1";
        QTest::newRow("Fax getippt") << "editFax" << "1|0|1|1";
    }
    void okSchreibtNurGeaendertes()
    {
        QFETCH(QString, feldName);
        QFETCH(QString, leer);
        kleineDb();
        const QString nullen = QStringLiteral("SELECT (telefon IS NULL) || '|' || (fax IS NULL) || '|' || (email IS NULL) || '|' "
                                              "|| (email2 IS NULL) FROM besitzer WHERE id = 1");
        QCOMPARE(feld(nullen), QStringLiteral("1|1|1|1"));
        TfrmTelefonAendern dialog(TTelefonArt::Kunde, 1);
        if (!feldName.isEmpty())
            kind<QLineEdit>(&dialog, feldName.toLatin1().constData())->setText(QStringLiteral("0421 2"));
        dialog.btnOKClick();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(feld(nullen), leer);
        QCOMPARE(feld(QStringLiteral("SELECT telefonprivat || '|' || telefonhandy FROM besitzer WHERE id = 1")),
                 QStringLiteral("0421 1|0170 9"));
    }

    void export_()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        const QString datei = m_ordner.filePath(QStringLiteral("telefon.csv"));
        m_dialoge->dateien.enqueue(datei);
        QMenu* menue = kind<QToolButton>(f, "btnExport")->menu();
        QVERIFY(menue);
        menue->findChild<QAction*>(QStringLiteral("mnuExCSV"))->trigger();
        const QString inhalt = QString::fromUtf8(liesDatei(datei));
        QVERIFY2(inhalt.contains(QStringLiteral("Zange GmbH;Lager;Lieferant;;0423 3;0152 4")), qPrintable(inhalt));
    }

    void schriftgroesseBleibt()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        f->setzeSchriftgroesse(12);
        f->close();
        QTRY_VERIFY(!frmTelefonbuch);
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("frmTelefonbuch"), QStringLiteral("schriftgroesse"), 0), 12);
        QCOMPARE(oeffne()->schriftgroesse(), 12);
    }

    // Sort, direction and the two boxes are not carried to the next
    // opening: whatever the keys the closing writes, it opens sorted by
    // name, ascending, "Alle" ticked and the deactivated hidden.
    void oeffnetImmerGleich()
    {
        kleineDb();
        TfrmTelefonbuch* f = oeffne();
        kind<QComboBox>(f, "cmbSortier")->setCurrentIndex(3);  // Mobil
        kind<QToolButton>(f, "btnSort")->click();
        kind<QCheckBox>(f, "chkAlle")->setChecked(false);
        kind<QCheckBox>(f, "chkDeaktiv")->setChecked(true);
        f->close();
        QTRY_VERIFY(!frmTelefonbuch);
        f = oeffne();
        QCOMPARE(kind<QComboBox>(f, "cmbSortier")->currentText(), QStringLiteral("Name"));
        QVERIFY(kind<QCheckBox>(f, "chkAlle")->isChecked());
        QVERIFY(!kind<QCheckBox>(f, "chkDeaktiv")->isChecked());
        QCOMPARE(zeilenTelefonbuchfenster(f), (QStringList{"Ibsen|Kunde|0421 1|0170 9", "Iwan|Mitarbeiter|0422 7|0171 1",
                                                           "Zange GmbH|Lieferant|0423 3|0152 4"}));
    }

    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmTelefonbuch* f = oeffne();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(f->liste()->anzahl() > 10);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmTelefonbuch.png"), {"lstvTelefon", "pnlBuchstaben", "cmbSortier"});
        f->liste()->waehleZeile(0);
        QStringList maengel;
        beimModalenDialog<QDialog>([&maengel](QDialog* dialog) {
            maengel = pruefeBild(dialog, QStringLiteral("tarnisel_frmTelefonAendern.png"), {"editName", "editTelefon"});
            dialog->reject();
        });
        f->oeffneEintrag();
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(QStringLiteral("; "))));
    }
};

TARNISEL_TEST_MAIN(TestTelefonbuchFenster)
#include "tst_telefonbuchfenster.moc"
