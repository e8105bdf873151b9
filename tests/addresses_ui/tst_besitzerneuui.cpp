// The new-customer dialog driven through its controls: what it writes,
// the debtor number drawn once, the town of the postcode, and an empty name.
#include "../data/DBTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestSeitenDb.h"
#include "TestWidgets.h"
#include "plzBlzU.h"
#include "uAdressenAnzahl.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "ufrmBesitzerNeu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// Qt Test runs init before and cleanup after each private slot, so every test starts from a fresh
// company copy in the temporary folder and leaves no callback or open page database behind.
class TestBesitzerNeuUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;


private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        installiereTestDialoge();
        nIdBasis = 0;
        // With AutoDebitor set, a new customer draws its debtor number from StartDebitor, so
        // speichert expects 10000 in editKundenNr and in both debitornr and kundennr;
        // aufrufProtokoll turns it off and expects an empty field and 0.
        AutoDebitor = 1;
        StartDebitor = 10000;
        // speichert relies on this: typing 24937 and leaving the field must fill cmbOrt with
        // Flensburg.
        PLZAuto = 1;
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        sLand = QStringLiteral("D");
        oeffneTestSeitenDb();
        // A fixed working date makes aufgenommenam comparable as 03.02.2025 on any day the test
        // runs.
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 2, 3)));
    }
    void cleanup()
    {
        // Dropping the database before the next init opens a new copy keeps tests from seeing each
        // other's rows.
        DBase.reset();
        schliesseTestSeitenDb();
        // speichert's callback captures a local by reference, so it must be replaced with a no-op
        // before that local goes out of scope.
        zeigeAdressenZahl = [](int) {};
    }

    void speichert()
    {
        int statusLeiste = -1;
        // The callback records the count the dialog reports after saving; one new customer should
        // yield 1.
        zeigeAdressenZahl = [&](int anzahl) { statusLeiste = anzahl; };
        TfrmBesitzerNeu dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("neue Adresse"));
        QCOMPARE(kindMitName<QLineEdit>(&dialog, "editKundenNr")->text(), QStringLiteral("10000"));
        // The name label is marked yellow while the name is empty and loses the style once
        // editName has text.
        QVERIFY(kindMitName<QLabel>(&dialog, "lblName")->styleSheet().contains(QLatin1String("yellow")));
        dialog.show();
        // The window must be active for the simulated keystrokes to reach editPLZ and for Tab to
        // move focus out of it.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* status = kindMitName<QComboBox>(&dialog, "cmbStatus");
        QCOMPARE(status->currentIndex(), -1);
        // Status starts unselected and is chosen by its item data, not its position, so the stored
        // nstatus is 2.
        status->setCurrentIndex(status->findData(2));
        kindMitName<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Hansen"));
        QVERIFY(kindMitName<QLabel>(&dialog, "lblName")->styleSheet().isEmpty());
        kindMitName<QLineEdit>(&dialog, "editVorname")->setText(QStringLiteral("Hanna"));
        kindMitName<QLineEdit>(&dialog, "editStrasse")->setText(QStringLiteral("Norderstraße 3"));
        auto* plz = kindMitName<QLineEdit>(&dialog, "editPLZ");
        plz->setFocus();
        // The postcode is typed and then left with Tab, as a user would do, because the town is
        // expected only after that.
        QTest::keyClicks(plz, QStringLiteral("24937"));
        QTest::keyClick(plz, Qt::Key_Tab);
        QCOMPARE(kindMitName<QComboBox>(&dialog, "cmbOrt")->currentText(), QStringLiteral("Flensburg"));
        kindMitName<QLineEdit>(&dialog, "editEmail")->setText(QStringLiteral("hanna@example.org"));
        PRUEFE_BILD(&dialog, QStringLiteral("tarnisel_frmBesitzerNeu.png"),
                    {"cmbStatus", "editName", "editVorname", "editStrasse", "editPLZ", "cmbOrt", "editEmail",
                     "editKundenNr", "btnOK"});
        QTest::mouseClick(kindMitName<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.nNeueID > 0);
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM besitzer WHERE id = ?"), {dialog.nNeueID});
        QCOMPARE(t->feldAlsText("name"), QStringLiteral("Hansen"));
        QCOMPARE(t->feldAlsText("vorname"), QStringLiteral("Hanna"));
        QCOMPARE(t->feldAlsText("strasse"), QStringLiteral("Norderstraße 3"));
        QCOMPARE(t->feldAlsText("plz"), QStringLiteral("24937"));
        QCOMPARE(t->feldAlsText("ort"), QStringLiteral("Flensburg"));
        QCOMPARE(t->feldAlsText("email"), QStringLiteral("hanna@example.org"));
        QCOMPARE(t->feldAlsInt("nstatus"), 2);
        QCOMPARE(t->feldAlsInt("debitornr"), 10000);
        QCOMPARE(t->feldAlsText("kundennr"), QStringLiteral("10000"));
        QCOMPARE(t->feldAlsDatum("aufgenommenam"), QStringLiteral("03.02.2025"));
        QCOMPARE(statusLeiste, 1);
    }

    void ohneNameAbbruch()
    {
        // The returned recorder collects the texts of messages the dialog shows, checked below
        // instead of a real message box.
        auto& dialoge = installiereTestDialoge();
        TfrmBesitzerNeu dialog;
        dialog.show();
        QTest::mouseClick(kindMitName<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(dialog.nNeueID, 0);
        QCOMPARE(dialoge.texte(), QStringList{"Das Feld < Name > darf beim Kunden nicht leer sein!"});
        // Only rows other than id 0 are counted, so an empty name must leave that count at zero.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE id <> 0")), 0);
    }

    // A customer the database refuses: the message names the reason, the
    // dialog stays open with what was typed, and nothing is written.
    void abgelehntBleibtOffen()
    {
        auto& dialoge = installiereTestDialoge();
        // The trigger aborts every insert into besitzer with the text the test then looks for in
        // the message.
        DBase->fuehreSqlAus(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON besitzer "
                                           "BEGIN SELECT RAISE(ABORT, 'Satz gesperrt'); END;"));
        TfrmBesitzerNeu dialog;
        dialog.show();
        kindMitName<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Hansen"));
        QTest::mouseClick(kindMitName<QPushButton>(&dialog, "btnOK"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.nNeueID, 0);
        QCOMPARE(kindMitName<QLineEdit>(&dialog, "editName")->text(), QStringLiteral("Hansen"));
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY2(dialoge.texte().last().contains(QStringLiteral("Satz gesperrt")), qPrintable(dialoge.texte().last()));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM besitzer WHERE id <> 0")), 0);
    }

    void aufrufProtokoll()
    {
        AutoDebitor = 0;
        // A zero-delay timer fires only once an event loop runs, so the lambda acts while
        // neuerBesitzerDialog is still waiting on the dialog it opened and reaches it through
        // frmBesitzerNeu.
        QTimer::singleShot(0, this, [] {
            auto* dialog = frmBesitzerNeu.data();
            QVERIFY(dialog);
            QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("editKundenNr"))->text().isEmpty());
            dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Quick"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        const int id = neuerBesitzerDialog(nullptr, QStringLiteral("für Blitz"));
        QVERIFY(id > 0);
        // Once the call returns, the global dialog pointer must be null again.
        QVERIFY(!frmBesitzerNeu);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT debitornr FROM besitzer WHERE id = %1").arg(id)), 0);
    }
};

// A Q_OBJECT class defined in a .cpp needs its generated moc file included after it, as the last
// line does.
TARNISEL_TEST_MAIN(TestBesitzerNeuUi)
#include "tst_besitzerneuui.moc"
