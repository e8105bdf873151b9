// The hoof stance chooser: its pictures, the chosen frame, what it writes.
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uStellungsBild.h"
#include "ufrmPferdStellung.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QString stellung(const char* spalte)
{
    // ifnull turns a NULL column into the text 'NULL', so an empty stance can be told apart from a
    // stored value. The column name is inserted into the SQL text as given.
    const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT ifnull(%1, 'NULL') AS s FROM pferd WHERE id = 1")
                                            .arg(QLatin1String(spalte)));
    return t->feldAlsText("s");
}

}  // namespace

class TestPferdStellungUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Horse 1 starts with front stance 3 and no hind stance; the tests compare against these
        // values.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, name, stellungvo, stellunghi) VALUES (1, 'Bella', 3, NULL)"));
    }
    void cleanup() { DBase.reset(); }

    // The current stance is framed with the wider pen; OK without a click
    // keeps and writes it.
    void okOhneKlick()
    {
        TfrmPferdStellung d;
        d.sSeite = QStringLiteral("vorne");
        d.nStellung = 3;
        d.nPferdID = 1;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Stellung vorne"));
        // The current stance 3 is drawn with a frame 2 wide, and the others with a frame 1 wide.
        QCOMPARE(d.bild(3)->rahmenBreite(), 2);
        QCOMPARE(d.bild(1)->rahmenBreite(), 1);
        QCOMPARE(d.bild(4)->bildName(), QStringLiteral("VO_ZEHENWEIT"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblStellung4"))->text(), QStringLiteral("zehenweit"));
        // The column is cleared before OK, so reading 3 afterwards proves that OK wrote the kept
        // stance.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET stellungvo = NULL"));
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.nStellung, 3);
        QCOMPARE(stellung("stellungvo"), QStringLiteral("3"));
    }

    void klickUndDoppelklick()
    {
        TfrmPferdStellung d;
        d.sSeite = QStringLiteral("hinten");
        d.nPferdID = 1;
        d.show();
        QCOMPARE(d.bild(5)->bildName(), QStringLiteral("HI_KUHHESSIG"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("lblStellung5"))->text(), QStringLiteral("kuhhessig"));
        // A single click selects stance 2 and moves the wide frame to it without closing the
        // dialog.
        QTest::mouseClick(d.bild(2), Qt::LeftButton);
        QCOMPARE(d.nStellung, 2);
        QCOMPARE(d.bild(2)->rahmenBreite(), 2);
        // A double click selects and accepts in one step. Only the hind column is written, so the
        // front value stays 3.
        QTest::mouseDClick(d.bild(5), Qt::LeftButton);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.nStellung, 5);
        QCOMPARE(stellung("stellunghi"), QStringLiteral("5"));
        QCOMPARE(stellung("stellungvo"), QStringLiteral("3"));
    }

    void abbruchSchreibtNichts()
    {
        TfrmPferdStellung d;
        d.nStellung = 3;
        d.nPferdID = 1;
        d.show();
        QTest::mouseClick(d.bild(1), Qt::LeftButton);
        d.findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->click();
        // Cancel sets nStellung to -1 even though 3 was passed in and stance 1 was clicked, and
        // nothing is written.
        QCOMPARE(d.nStellung, -1);
        QCOMPARE(stellung("stellungvo"), QStringLiteral("3"));
    }

    // A horse not yet stored: the choice comes back, nothing is written.
    void neuesPferd()
    {
        TfrmPferdStellung d;
        d.show();
        QTest::mouseClick(d.bild(4), Qt::LeftButton);
        d.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        // No nPferdID was set, so the chosen stance is only returned; the database keeps 3.
        QCOMPARE(d.nStellung, 4);
        QCOMPARE(stellung("stellungvo"), QStringLiteral("3"));
    }

    void bild()
    {
        // Both sides are shown with stance 2 preselected, one reference picture for each.
        for (const char* seite : {"vorne", "hinten"}) {
            TfrmPferdStellung d;
            d.sSeite = QLatin1String(seite);
            d.nStellung = 2;
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            PRUEFE_BILD(&d, QStringLiteral("tarnisel_frmPferdStellung_%1.png").arg(QLatin1String(seite)),
                        {"lblHinweis", "imgStellung1", "imgStellung2", "imgStellung3", "imgStellung4", "imgStellung5",
                         "lblStellung1", "lblStellung5", "btnOK"});
        }
    }
};

TARNISEL_TEST_MAIN(TestPferdStellungUi)
#include "tst_pferdstellungui.moc"
