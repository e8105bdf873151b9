// The postcode and bank windows of the main menu and the bank choice
// dialog, driven through their controls on the databases the build places
// beside the program.
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestSeitenDb.h"
#include "TestWidgets.h"
#include "plzBlzU.h"
#include "ufrmBankAuswahl.h"
#include "ufrmBanken.h"
#include "ufrmPLZ.h"
#include "uGlobal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// Returns the text of each row in list order, so tests can check both contents and order.
QStringList zeilen(const QListWidget* liste)
{
    QStringList texte;
    for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
    return texte;
}

} // namespace

// Every slot works on the postcode and bank databases opened once in initTestCase and closed in
// cleanupTestCase.
class TestNachschlageFenster : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        sProgPfad = testBinOrdner() + QStringLiteral("/");
        // Country "D" selects D_plz.db, as the postcode window's title shows.
        sLand = QStringLiteral("D");
        oeffneTestSeitenDb();
    }
    void cleanupTestCase()
    {
        schliesseTestSeitenDb();
    }

    void postleitzahlenFenster()
    {
        TfrmPLZ* fenster = zeigePostleitzahlen();
        QVERIFY(fenster);
        // A second call returns the same window instead of creating another one.
        QCOMPARE(zeigePostleitzahlen(), fenster);  // one instance
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Postleitzahlen (D_plz.db)"));
        auto* plz = fenster->findChild<QLineEdit*>(QStringLiteral("editPLZ"));
        auto* ort = fenster->findChild<QLineEdit*>(QStringLiteral("editOrt"));
        auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("lstPLZ"));
        QVERIFY(plz && ort && liste);

        // Four digits list every town under 01594, Riesa and Stauchitz among them.
        QTest::keyClicks(plz, QStringLiteral("0159"));
        QVERIFY(zeilen(liste).contains(QStringLiteral("01594   Riesa")));
        QVERIFY(zeilen(liste).contains(QStringLiteral("01594   Stauchitz")));
        // One character leaves the list as it was.
        plz->clear();
        // A single digit does not query again, so Stauchitz from the earlier search is still
        // listed.
        QTest::keyClicks(plz, QStringLiteral("1"));
        QVERIFY(zeilen(liste).contains(QStringLiteral("01594   Stauchitz")));

        // A longer town prefix does produce hits, with "Mittelang" matching Mittelangeln under
        // 24986.
        QTest::keyClicks(ort, QStringLiteral("Mittelang"));
        QVERIFY(!zeilen(liste).isEmpty());
        QVERIFY(zeilen(liste).contains(QStringLiteral("24986   Mittelangeln")));
        // In the town field one character empties the list.
        ort->clear();
        QTest::keyClicks(ort, QStringLiteral("M"));
        QVERIFY(zeilen(liste).isEmpty());

        plz->clear();
        QTest::keyClicks(plz, QStringLiteral("2493"));
        PRUEFE_BILD(fenster, QStringLiteral("plz_fenster.png"), {"editPLZ", "lstPLZ"});
        QTest::keyClick(fenster, Qt::Key_Escape);
        // QTRY_VERIFY keeps processing events until frmPLZ reads null, because the window is gone
        // only after the key press has been handled.
        QTRY_VERIFY(!frmPLZ);
    }

    void bankenFenster()
    {
        TfrmBanken* fenster = zeigeBankenFenster();
        auto* blz = fenster->findChild<QLineEdit*>(QStringLiteral("editBLZ"));
        auto* name = fenster->findChild<QLineEdit*>(QStringLiteral("editName"));
        auto* banken = fenster->findChild<QListWidget*>(QStringLiteral("lstBanken"));
        auto* details = fenster->findChild<QListWidget*>(QStringLiteral("lstDetails"));
        auto* stand = fenster->findChild<QLabel*>(QStringLiteral("lblStand"));
        QVERIFY(blz && name && banken && details && stand);
        // The status label starts with its fixed text and ends in a day.month.year date.
        QVERIFY2(stand->text().startsWith(QLatin1String("Stand der Bankleitzahlen: ")), qPrintable(stand->text()));
        QVERIFY(stand->text().contains(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}$"))));

        // Seven digits of the bank code already list the eight-digit code 37050198.
        QTest::keyClicks(blz, QStringLiteral("3705019"));
        QVERIFY(zeilen(banken).contains(QStringLiteral("37050198   Sparkasse KölnBonn")));
        // The row is selected, and then a real click on its centre fills the detail list with the
        // bank's fields.
        banken->setCurrentRow(int(zeilen(banken).indexOf(QStringLiteral("37050198   Sparkasse KölnBonn"))));
        const QRect rechteck = banken->visualItemRect(banken->currentItem());
        QTest::mouseClick(banken->viewport(), Qt::LeftButton, {}, rechteck.center());
        QVERIFY(zeilen(details).contains(QStringLiteral("biccode : COLSDE33XXX")));
        QVERIFY(zeilen(details).contains(QStringLiteral("blz : 37050198")));

        QTest::keyClicks(name, QStringLiteral("Sparkasse K"));
        // Typing into the name field empties the details, while the matching bank stays in the
        // list.
        QVERIFY(details->count() == 0);
        QVERIFY(zeilen(banken).contains(QStringLiteral("37050198   Sparkasse KölnBonn")));
        PRUEFE_BILD(fenster, QStringLiteral("banken_fenster.png"), {"editName", "lstBanken", "lblStand"});
        fenster->findChild<QPushButton*>(QStringLiteral("btnSchliessen"))->click();
        QTRY_VERIFY(!frmBanken);
    }

    // The branches of a bank share its code and short name: the list shows
    // each code and name once, in the order found, however many rows match.
    void bankEinmalJeCodeUndName()
    {
        TfrmBanken* fenster = zeigeBankenFenster();
        auto* name = fenster->findChild<QLineEdit*>(QStringLiteral("editName"));
        auto* banken = fenster->findChild<QListWidget*>(QStringLiteral("lstBanken"));
        QTest::keyClicks(name, QStringLiteral("Syke"));
        QStringList erwartet;
        // The expected rows are rebuilt from the lookup itself, dropping repeated code-and-name
        // pairs and keeping first-seen order.
        const std::vector<TBankEintrag> treffer = sucheBankenNachName(QStringLiteral("Syke"));
        for (const TBankEintrag& bank : treffer) {
            const QString zeile = bank.blz + QStringLiteral("   ") + bank.name;
            if (!erwartet.contains(zeile)) erwartet << zeile;
        }
        // The fixture must return more hits than distinct rows, otherwise the check for duplicates
        // would prove nothing.
        QVERIFY2(int(treffer.size()) > erwartet.size(), "the fixture needs branches");
        QCOMPARE(zeilen(banken), erwartet);
        QVERIFY(erwartet.contains(QStringLiteral("29151700   Kreissparkasse Syke")));
        fenster->close();
        QTRY_VERIFY(!frmBanken);
    }

    void auswahlDialog_data()
    {
        QTest::addColumn<bool>("doppelklick");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("Doppelklick") << true << 2;
        QTest::newRow("Abbrechen") << false << -1;
    }
    void auswahlDialog()
    {
        QFETCH(bool, doppelklick);
        QFETCH(int, erwartet);
        installiereBankAuswahl();
        bool gezeigt = false;
        // The callback runs while the modal choice dialog is open and answers it either by a
        // double click or by Esc.
        beimModalenDialog<TfrmBankAuswahl>([doppelklick, &gezeigt](TfrmBankAuswahl* dialog) {
            gezeigt = true;
            auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("lstBLZ"));
            QVERIFY(liste->count() > 2);
            PRUEFE_BILD(dialog, QStringLiteral("bank_auswahl.png"), {"lstBLZ", "btnOK"});
            if (doppelklick) {
                liste->setCurrentRow(2);
                // Emitting the double-click signal on row 2 chooses that row, exactly as a real
                // double click would.
                Q_EMIT liste->itemDoubleClicked(liste->item(2));
            } else {
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        // The candidates for 12030000 are fetched directly, so the name expected at row 2 is
        // known.
        const auto banken = sucheBankenZuBLZ(QStringLiteral("12030000"));
        TBankBLZ bank;
        // The choice dialog opens inside this lookup. A chosen row fills in that bank's name and
        // BIC, and Esc keeps the typed name "getippt" with an empty BIC.
        sucheBankZuBLZ(QStringLiteral("12030000"), QStringLiteral("getippt"), bank);
        QVERIFY(gezeigt);
        QCOMPARE(bank.name, erwartet < 0 ? QStringLiteral("getippt") : banken[size_t(erwartet)].name);
        QCOMPARE(bank.bic.isEmpty(), erwartet < 0);
        // Clearing the choice hook keeps later tests from meeting this test's callback.
        setzeBankAuswahl({});
    }
};

TARNISEL_TEST_MAIN(TestNachschlageFenster)
#include "tst_nachschlagefenster.moc"
