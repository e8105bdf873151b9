// The delivery dialog of a supplier order: it opens from the orders
// window's "Lieferung" for a supplier order only, shows the stored state,
// "ja" fills today's date and the ordered counts, and OK books the stock.
#include "../controls/ControlsTestHilfe.h"
#include "../horses_ui/PferdUiHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uUhr.h"
#include "ufrmLieferung.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

// Drives TfrmLieferung on a database holding one order with two lines. Each test opens the dialog
// on order 1 and checks both the widgets and the stored rows.
class TestLieferungUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Gives access to the texts of messages the dialog showed, so tests can read the last one.
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void init()
    {
        neueHauptIni(m_ordner);
        m_dialoge = &installiereTestDialoge();
        LAReihenfolge = 1;
        // Seeds order 1 with a stored delivery state, date and note. The data also holds article 5
        // with stock 20. There is an article line (typ 2, index 5, 10 ordered) and a line
        // "Anfahrt" (typ 1, count 1).
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO auftrag (id, lieferung, geliefertam, liefernotiz) VALUES (1, 13, 45000, 'Karton nass');"
            "INSERT INTO artikel (id, bezeichnung, lagerbestand) VALUES (5, 'Eisen 8', 20);"
            "INSERT INTO verbindauftrag (id, auftragindex, typ, [index], bezeichnung, anzahl, position) VALUES "
            "(10, 1, 2, 5, 'Eisen 8', 10, 1), (11, 1, 1, 3, 'Anfahrt', 1, 2);"));
    }
    // Resetting DBase closes the database before the temporary folder's next test.
    void cleanup() { DBase.reset(); }

    void zeigtDenGespeichertenStand()
    {
        TfrmLieferung d(1);
        QVERIFY(kind<QRadioButton>(&d, "rbGeliefert")->isChecked());
        QVERIFY(!kind<QCheckBox>(&d, "chkVerspaetet")->isChecked());
        QVERIFY(kind<QCheckBox>(&d, "chkUnvollstaendig")->isChecked());
        QVERIFY(kind<QCheckBox>(&d, "chkDefekt")->isChecked());
        QCOMPARE(kind<QLineEdit>(&d, "editVermerk")->text(), QStringLiteral("Karton nass"));
        auto* sg = kind<QTableWidget>(&d, "sg");
        QCOMPARE(sg->rowCount(), 2);
        // Row 0 is the article line because the lines are listed in position order.
        QCOMPARE(sg->item(0, TfrmLieferung::spArt)->text(), QStringLiteral("Artikel"));
        // Only the delivered count may be edited; the ordered count stays read-only.
        QVERIFY(sg->item(0, TfrmLieferung::spGeliefert)->flags() & Qt::ItemIsEditable);
        QVERIFY(!(sg->item(0, TfrmLieferung::spBestellt)->flags() & Qt::ItemIsEditable));
    }

    void jaUndOk()
    {
        TfrmLieferung d(1);
        // Setting "nein" first makes the click on "ja" a switch, which is what fills in the date
        // and the counts.
        kind<QRadioButton>(&d, "rbNein")->setChecked(true);
        kind<QRadioButton>(&d, "rbGeliefert")->click();
        QCOMPARE(kind<QLineEdit>(&d, "editDate")->text(), datumZuText(jetzt().date()));
        auto* sg = kind<QTableWidget>(&d, "sg");
        QCOMPARE(sg->item(0, TfrmLieferung::spGeliefert)->text(), QStringLiteral("10"));
        sg->item(0, TfrmLieferung::spGeliefert)->setText(QStringLiteral("6"));
        kind<QCheckBox>(&d, "chkDefekt")->setChecked(false);
        d.btnOkClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Stock 20 plus the 6 delivered gives 26.
        QCOMPARE(feld(QStringLiteral("SELECT CAST(lagerbestand AS INTEGER) FROM artikel WHERE id = 5")), QStringLiteral("26"));
        QCOMPARE(feld(QStringLiteral("SELECT lieferung FROM auftrag WHERE id = 1")), QStringLiteral("5"));
    }

    // "ja" fills in today's date and the ordered counts when the user
    // switches to it. A click or Space on "ja" already chosen keeps the
    // stored date and counts, and OK then writes and journals nothing.
    void jaNurBeimWechsel_data()
    {
        QTest::addColumn<bool>("vonNein");
        QTest::addColumn<bool>("heute");      // the date today's, else the stored one
        QTest::addColumn<QString>("zahlen");  // the delivered counts shown, row by row
        QTest::addColumn<QString>("lager");   // the article's stock after OK
        QTest::newRow("ja schon gewählt") << false << false << "7|" << "20";
        QTest::newRow("von nein auf ja") << true << true << "10|1" << "23";
    }
    void jaNurBeimWechsel()
    {
        QFETCH(bool, vonNein);
        QFETCH(bool, heute);
        QFETCH(QString, zahlen);
        QFETCH(QString, lager);
        DBase->fuehreSqlAus(QStringLiteral("UPDATE verbindauftrag SET geliefert = 7 WHERE id = 10"));
        // Journalling is switched on so that any write the OK causes shows up as new journal
        // lines.
        DBase->setzeJournal(true);
        // Builds one text "lieferung|geliefertam|counts", with '-' for NULL counts, so the whole
        // stored state can be compared in one go.
        const QString stand = QStringLiteral(
            "SELECT (SELECT lieferung || '|' || CAST(geliefertam AS INTEGER) FROM auftrag WHERE id = 1) || '|' || "
            "(SELECT group_concat(ifnull(geliefert, '-'), ',') FROM (SELECT geliefert FROM verbindauftrag "
            "WHERE auftragindex = 1 ORDER BY id))");
        const QString vorher = feld(stand);
        // The journal's current length is kept so that only lines appended by this dialog are
        // checked later.
        const QStringList journal = journalZeilen(DBase->journalDatei());

        TfrmLieferung d(1);
        d.show();
        auto* ja = kind<QRadioButton>(&d, "rbGeliefert");
        if (vonNein)
            QTest::mouseClick(kind<QRadioButton>(&d, "rbNein"), Qt::LeftButton);
        QTest::mouseClick(ja, Qt::LeftButton);
        // Both a click and Space on "ja" are sent. For a "ja" that is already chosen, neither may
        // refill the fields.
        QTest::keyClick(ja, Qt::Key_Space);
        QVERIFY(ja->isChecked());
        const QDate datum = heute ? jetzt().date() : datumAusTagesnummer(45000);
        QCOMPARE(kind<QLineEdit>(&d, "editDate")->text(), datumZuText(datum));
        auto* sg = kind<QTableWidget>(&d, "sg");
        QCOMPARE(sg->item(0, TfrmLieferung::spGeliefert)->text() + QLatin1Char('|') +
                     sg->item(1, TfrmLieferung::spGeliefert)->text(),
                 zahlen);

        d.btnOkClick();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(lagerbestand AS INTEGER) FROM artikel WHERE id = 5")), lager);
        const QStringList neu = journalZeilen(DBase->journalDatei()).mid(journal.size());
        if (vonNein) {
            // lieferung stays 13 and the date becomes the day number of the date shown. Both
            // counts are taken from the ordered amounts.
            QCOMPARE(feld(stand), QStringLiteral("13|%1|10,1").arg(qint64(tagesnummerAusDatum(datum))));
            QVERIFY(!neu.isEmpty());
        } else {
            QCOMPARE(feld(stand), vorher);
            QVERIFY2(neu.isEmpty(), qPrintable(neu.join(QLatin1Char('\n'))));
        }
    }

    void keineZahlWirdGemeldet()
    {
        TfrmLieferung d(1);
        // The text "k.A." is not a number. OK must refuse it, the message must name the "Anfahrt"
        // line, and the stock must stay at 20.
        kind<QTableWidget>(&d, "sg")->item(1, TfrmLieferung::spGeliefert)->setText(QStringLiteral("k.A."));
        d.btnOkClick();
        QVERIFY(d.result() != int(QDialog::Accepted));
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("Anfahrt")));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(lagerbestand AS INTEGER) FROM artikel WHERE id = 5")), QStringLiteral("20"));
    }

    void falschesDatumWirdGemeldet()
    {
        TfrmLieferung d(1);
        d.show();
        // 31.02.2024 does not exist. The changed note must not be saved, and the dialog must stay
        // open.
        kind<QLineEdit>(&d, "editDate")->setText(QStringLiteral("31.02.2024"));
        kind<QLineEdit>(&d, "editVermerk")->setText(QStringLiteral("neu"));
        d.btnOkClick();
        QVERIFY(d.isVisible());
        QVERIFY(d.result() != int(QDialog::Accepted));
        QVERIFY(m_dialoge->texte().last().contains(QStringLiteral("31.02.2024")));
        // geliefertam is concatenated as a real, which is why it reads 45000.0.
        QCOMPARE(feld(QStringLiteral("SELECT liefernotiz || '|' || geliefertam FROM auftrag WHERE id = 1")),
                 QStringLiteral("Karton nass|45000.0"));
    }

    void bild()
    {
        TfrmLieferung d(1);
        d.show();
        // The window must be exposed before its image is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        PRUEFE_BILD(&d, QStringLiteral("tarnisel_frmLieferung.png"), {"sg", "editVermerk", "editDate"});
    }
};

TARNISEL_TEST_MAIN(TestLieferungUi)
#include "tst_lieferungui.moc"
