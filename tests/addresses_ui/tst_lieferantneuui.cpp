/*
 * Drives the new-supplier dialog on an empty company copy. Typed name, address, phone and
 * salutation confirmed with OK become a lieferant row that carries the start creditor number. OK
 * without a name rejects the dialog with one message and writes no row. A final slot compares a
 * screenshot on the demo copy. init opens a fresh copy and installs the test dialogs before each
 * slot, and cleanup releases the database again.
 */
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uGlobal.h"
#include "ufrmLieferantNeu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class TestLieferantNeuUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;


private Q_SLOTS:
    void init()
    {
        // Each slot starts on a new empty copy in the same temporary folder, so no row carries
        // over from a previous slot.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        installiereTestDialoge();
        nIdBasis = 0;
        AutoDebitor = 1;
        // On the empty table, StartKreditor 70000 is the creditor number that the dialog proposes
        // and then stores.
        StartKreditor = 70000;
        PLZAuto = 0;
    }
    void cleanup() { DBase.reset(); }

    void speichert()
    {
        TfrmLieferantNeu dialog;
        // nNeueID stays 0 until a save succeeds, and it is 0 again after a rejection.
        QCOMPARE(dialog.nNeueID, 0);
        QCOMPARE(kindMitName<QLineEdit>(&dialog, "editKreditorNr")->text(), QStringLiteral("70000"));
        // While the name is empty its label is highlighted in yellow, and typing a name removes
        // the style.
        QVERIFY(kindMitName<QLabel>(&dialog, "lblName")->styleSheet().contains(QLatin1String("yellow")));
        dialog.show();
        // The dialog has to be the active window so that the simulated key presses reach the
        // focused field.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.editName->setFocus();
        QTest::keyClicks(dialog.editName, QStringLiteral("Hufbedarf Nord"));
        QVERIFY(kindMitName<QLabel>(&dialog, "lblName")->styleSheet().isEmpty());
        // Enter moves to the next field.
        QTest::keyClick(dialog.editName, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), kindMitName<QLineEdit>(&dialog, "editZusatz"));
        kindMitName<QLineEdit>(&dialog, "editStrasse")->setText(QStringLiteral("Kai 4"));
        kindMitName<QLineEdit>(&dialog, "editPLZ")->setText(QStringLiteral("28195"));
        kindMitName<QComboBox>(&dialog, "cmbOrt")->setEditText(QStringLiteral("Bremen"));
        kindMitName<QLineEdit>(&dialog, "editTelefon")->setText(QStringLiteral("0421 1"));
        auto* anrede = kindMitName<QComboBox>(&dialog, "cmbAnrede");
        QCOMPARE(anrede->count(), 4);
        anrede->setFocus();
        // Typing "fi" and leaving with Tab completes the salutation to the list entry "Firma".
        QTest::keyClicks(anrede, QStringLiteral("fi"));
        QTest::keyClick(anrede, Qt::Key_Tab);
        QCOMPARE(anrede->currentText(), QStringLiteral("Firma"));
        QTest::mouseClick(kindMitName<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.nNeueID > 0);
        // The new row is read back through the id the dialog reports, with the id bound as a
        // parameter.
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM lieferant WHERE id = ?"), {dialog.nNeueID});
        QCOMPARE(t->feldAlsText("name"), QStringLiteral("Hufbedarf Nord"));
        QCOMPARE(t->feldAlsText("ort"), QStringLiteral("Bremen"));
        QCOMPARE(t->feldAlsText("anrede"), QStringLiteral("Firma"));
        // The phone number is stored in the atelefonprivat column.
        QCOMPARE(t->feldAlsText("atelefonprivat"), QStringLiteral("0421 1"));
        QCOMPARE(t->feldAlsInt("kreditornr"), 70000);
    }

    void ohneNameAbbruch()
    {
        // The test dialogs are installed again so that this slot holds a reference that counts
        // only its own messages.
        auto& dialoge = installiereTestDialoge();
        TfrmLieferantNeu dialog;
        dialog.show();
        QTest::mouseClick(kindMitName<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.nNeueID, 0);
        QCOMPARE(dialoge.meldungen.size(), 1);
        // A rejected OK leaves the table empty, which shows that nothing was written before the
        // name check.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM lieferant")), qint64(0));
    }

    // The dialog on the demo database, as the user sees it.
    void bild()
    {
        // The demo copy replaces the empty one, and PLZAuto 1 is set only for this screenshot.
        DBase = oeffneDemoKopie(m_ordner.path());
        PLZAuto = 1;
        TfrmLieferantNeu dialog;
        // The name is filled before show, so the image shows the name label without its
        // empty-field highlight.
        dialog.editName->setText(QStringLiteral("Schmiedebedarf Hansen"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        PRUEFE_BILD(&dialog, QStringLiteral("tarnisel_frmLieferantNeu.png"),
                    {"lblKopf", "imgInfo", "editName", "lblName", "btnOK", "btnAbbruch"});
    }
};

TARNISEL_TEST_MAIN(TestLieferantNeuUi)
#include "tst_lieferantneuui.moc"
