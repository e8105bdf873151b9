// The chart of accounts on the demo database: import through its buttons,
// the list with the default pictures, choosing mode (a click on the number
// chooses, on the name only selects), the account dialog, deleting, and the
// accounts buttons of the payment dialog that open the chooser.
#include "KontenrahmenTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestBild.h"
#include "TestDemoDb.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "TestVollePlatte.h"
#include "TestWidgets.h"
#include "kontenrahmenU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uFormHelper.h"
#include "uGlobal.h"
#include "uKodierung.h"
#include "uListenModell.h"
#include "uRechte.h"
#include "ufrmKontenrahmen.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Centre of a cell's visual rectangle, in viewport coordinates, so a mouse click on the viewport
// hits that cell; the cell must already be scrolled into view.
QPoint zelle(TListenAnsicht* liste, int zeile, int spalte)
{
    return liste->visualRect(liste->modell()->index(zeile, spalte)).center();
}

}  // namespace

// Each slot drives TfrmKontenrahmen or TfrmKonto on the database in DBase and reads the result
// back through the list model, ladeStandardkonten, holeKonten or plain SQL.
class TestKontenrahmenUi : public TKontenrahmenTest {
    Q_OBJECT

private Q_SLOTS:
    void listeMitStandardkonten()
    {
        TfrmKontenrahmen fenster;
        fenster.show();
        QCOMPARE(fenster.pgcKonten->tabText(0), QStringLiteral("SKR03 (Hufbeschlag)"));
        TListenModell* m = fenster.lstvKonten->modell();
        // The demo chart holds 13 accounts; later tests count from this number after adding or
        // refusing one.
        QCOMPARE(fenster.lstvKonten->anzahl(), 13);
        QCOMPARE(m->text(0, 1), QStringLiteral("0"));
        // The numbers sort as text, not as values: "10000" comes before "1200" because '0' sorts
        // below '2', so it lands in row 2.
        QCOMPARE(m->text(2, 1), QStringLiteral("10000"));  // text order
        // Gives -2 for a number not in the list, so a missing account can't pass for -1, which is
        // "no picture".
        const auto bildVon = [m](const QString& nr) {
            for (int z = 0; z < m->rowCount(); ++z)
                if (m->text(z, 1) == nr) return m->bildIndex(z);
            return -2;
        };
        // Each default gets its own picture: revenue 8400 gets 0, received payments 1200 gets 1,
        // cash 1000 gets 2, and the plain account 4930 gets none (-1); the same indices are
        // expected in standardFolgtNeuerNummer_data.
        QCOMPARE(bildVon(QStringLiteral("8400")), 0);
        QCOMPARE(bildVon(QStringLiteral("1200")), 1);
        QCOMPARE(bildVon(QStringLiteral("1000")), 2);
        QCOMPARE(bildVon(QStringLiteral("4930")), -1);
        QVERIFY(fenster.btnNeuPosten->isVisible());
        QVERIFY(!fenster.lblHinweis->isVisible());
        // The number cell of row 0 is drawn bold.
        QVERIFY(m->data(m->index(0, 1), Qt::FontRole).value<QFont>().bold());
        PRUEFE_BILD(&fenster, QStringLiteral("kontenrahmen.png"), {"pgcKonten", "lstvKonten", "btnNeuPosten"});
    }

    void auswahlModus()
    {
        // The second and third arguments open the chooser with account 4530 preselected, as the
        // check on the selected row confirms.
        TfrmKontenrahmen fenster(nullptr, true, 4530);
        fenster.show();
        // The clicks below use visualRect, so the viewport has to be shown and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(!fenster.btnNeuPosten->isVisible());
        QVERIFY(!fenster.pnlDatei->isVisible());
        QVERIFY(fenster.lblHinweis->isVisible());
        TListenAnsicht* liste = fenster.lstvKonten;
        QCOMPARE(liste->modell()->text(liste->gewaehlteZeile(), 1), QStringLiteral("4530"));
        // A click on the name only selects.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle(liste, 3, 3));
        QVERIFY(fenster.isVisible());
        // Selecting row 3 by its name leaves the chosen number at the preset 4530.
        QCOMPARE(fenster.nKontoNr, qint64(4530));
        // Choosing deletes nothing: Del asks nothing.
        TTestDialoge& dialoge = installiereTestDialoge();
        const int anzahl = liste->anzahl();
        QTest::keyClick(liste, Qt::Key_Delete);
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(liste->anzahl(), anzahl);
        // A click on the number chooses and closes.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle(liste, 4, 1));
        // The window closes as Accepted and takes the number of the clicked row.
        QCOMPARE(fenster.result(), int(QDialog::Accepted));
        QCOMPARE(fenster.nKontoNr, liste->modell()->text(4, 1).toLongLong());
    }

    // In the chooser Enter on the chosen account takes it, as a double click
    // does, while Enter moves on in every other form.
    void enterWaehlt()
    {
        // Enter-moves-on is switched on globally, so this test shows that the chooser overrides it
        // for the selected account.
        bEnterWeiter = true;
        TfrmKontenrahmen fenster(nullptr, true, 4530);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TListenAnsicht* liste = fenster.lstvKonten;
        // A click on the name (column 3) only selects row 4, leaving the window open for the
        // Return key.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle(liste, 4, 3));
        QVERIFY(fenster.isVisible());
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(fenster.result(), int(QDialog::Accepted));
        QCOMPARE(fenster.nKontoNr, liste->modell()->text(4, 1).toLongLong());
    }

    void kontoAnlegenUndLoeschen()
    {
        TfrmKontenrahmen fenster;
        fenster.show();
        // The handler runs for the next modal TfrmKonto, which the click on btnNeuPosten further
        // down opens, so it has to be set up before that click.
        beimModalenDialog<TfrmKonto>([](TfrmKonto* d) {
            d->editKontoNr->setText(QStringLiteral("1x"));
            // "1x" is no number: btnOkClick refuses and the dialog stays open; the one message it
            // shows must quote the input.
            QVERIFY(!d->btnOkClick());
            QVERIFY(d->isVisible());
            d->editKontoNr->setText(QStringLiteral("1001"));
            d->editKontoName->setText(QStringLiteral("Nebenkasse"));
            // Ticking cash on the new account moves the cash default to 1001, as
            // ladeStandardkonten shows afterwards.
            d->chkKasse->setChecked(true);
            d->btnOk->click();
        });
        // Installed before the click, so the message raised inside the dialog handler is recorded.
        TTestDialoge& dialoge = installiereTestDialoge();
        fenster.btnNeuPosten->click();
        QCOMPARE(dialoge.meldungen.size(), 1);
        QVERIFY(dialoge.meldungen[0].text.contains(QStringLiteral("1x")));
        QCOMPARE(ladeStandardkonten(*DBase).kasse, qint64(1001));
        QCOMPARE(fenster.lstvKonten->anzahl(), 14);
        // The list selects by database id, so the id of the new account 1001 is looked up first.
        for (const TKonto& k : holeKonten(*DBase))
            if (k.nummer == 1001) QVERIFY(fenster.lstvKonten->waehleId(int(k.id)));
        QCOMPARE(fenster.lstvKonten->gewaehlterText(1), QStringLiteral("1001"));

        // The Yes is queued before the delete, so the confirmation question is answered and the
        // row count drops back to 13.
        dialoge.antworten.enqueue(TAntwort::Ja);
        fenster.btnDelPosten->click();
        QCOMPARE(dialoge.fragen.value(0), QStringLiteral("Soll \"Nebenkasse\" wirklich gelöscht werden?"));
        QCOMPARE(fenster.lstvKonten->anzahl(), 13);
    }

    // The fourth default, the account of received payments, is offered and
    // stored as the other three are: ticked on a new account it moves there,
    // and that account then shows it ticked and fixed.
    void standardKontoZahlungseingaenge()
    {
        {
            // Id 0 opens the dialog for a new account, where the received-payments box is free and
            // unticked.
            TfrmKonto d(nullptr, 0);
            QCOMPARE(d.chkBuchen->text(), QStringLiteral("Standard-Konto Zahlungseingänge"));
            QVERIFY(d.chkBuchen->isEnabled());
            QVERIFY(!d.chkBuchen->isChecked());
            d.editKontoNr->setText(QStringLiteral("1361"));
            d.editKontoName->setText(QStringLiteral("Zahlungseingänge"));
            d.chkBuchen->setChecked(true);
            // The block scope ends the dialog after saving, before the database is read back.
            QVERIFY(d.btnOkClick());
        }
        QCOMPARE(ladeStandardkonten(*DBase).buchen, qint64(1361));
        qint64 id = 0;
        for (const TKonto& k : holeKonten(*DBase))
            if (k.nummer == 1361) id = k.id;
        QVERIFY(id > 0);
        TfrmKonto d(nullptr, id);
        QVERIFY(d.chkBuchen->isChecked());
        // On the account that holds the default, its box is ticked and can't be unticked; the cash
        // box stays free.
        QVERIFY(!d.chkBuchen->isEnabled());
        QVERIFY(d.chkKasse->isEnabled());
    }

    // An account that holds a default and gets a new number in its dialog
    // takes the default with it: the default names the new number, the
    // list shows the default's picture there, and the others stay.
    void standardFolgtNeuerNummer_data()
    {
        // One row per default: its database column, the object name of its checkbox in TfrmKonto,
        // the account that holds it, and the picture index expected in the list.
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<QString>("haken");
        QTest::addColumn<qint64>("alt");
        QTest::addColumn<int>("bild");
        QTest::newRow("Erlöse") << "standardkonto" << "chkErloese" << qint64(8400) << 0;
        QTest::newRow("Erlöse MwSt2") << "standardkonto2" << "chkErloese2" << qint64(8300) << 0;
        QTest::newRow("Kasse") << "standardkontokasse" << "chkKasse" << qint64(1000) << 2;
        QTest::newRow("Zahlungseingänge") << "standardkontobuchen" << "chkBuchen" << qint64(1200) << 1;
    }
    void standardFolgtNeuerNummer()
    {
        QFETCH(QString, spalte);
        QFETCH(QString, haken);
        QFETCH(qint64, alt);
        QFETCH(int, bild);
        // The demo data gives the second revenue default no holder; this sets it to 8300 so that
        // every data row has a holder.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE kontenrahmen SET standardkonto2 = 8300 WHERE nid <> 0"));
        // The new number is the old one plus one, for example 8400 becomes 8401.
        const qint64 neu = alt + 1;
        const auto standard = [](const TStandardkonten& s) {
            return QList<qint64>{s.erloese, s.erloese2, s.kasse, s.buchen};
        };
        QList<qint64> erwartet = standard(ladeStandardkonten(*DBase));
        // Only the moved default changes: for the Erlöse row, {8400, 8300, 1000, 1200} becomes
        // {8401, 8300, 1000, 1200}. alt must be one of the four defaults.
        erwartet[erwartet.indexOf(alt)] = neu;

        TfrmKontenrahmen fenster;
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TListenAnsicht* liste = fenster.lstvKonten;
        const auto zeileVon = [liste](qint64 nummer) {
            for (int z = 0; z < liste->anzahl(); ++z)
                if (liste->modell()->text(z, 1) == QString::number(nummer)) return z;
            return -1;
        };
        const int zeile = zeileVon(alt);
        QVERIFY(zeile >= 0);
        bool gesehen = false;
        // gesehen proves the dialog opened at all; inside it, the default's box must show as
        // ticked and fixed before the number is changed.
        beimModalenDialog<TfrmKonto>([&](TfrmKonto* d) {
            gesehen = true;
            auto* box = d->findChild<QCheckBox*>(haken);
            QVERIFY(box && box->isChecked() && !box->isEnabled());
            d->editKontoNr->setText(QString::number(neu));
            d->btnOk->click();
        });
        // Scrolled into view first, because the click point is taken from the cell's visual
        // rectangle.
        liste->scrollTo(liste->modell()->index(zeile, 3));
        // A double click is a click and then the second press.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zelle(liste, zeile, 3));
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zelle(liste, zeile, 3));
        QVERIFY(gesehen);
        QCOMPARE(standard(ladeStandardkonten(*DBase)), erwartet);
        QCOMPARE(zeileVon(alt), -1);
        QVERIFY(zeileVon(neu) >= 0);
        QCOMPARE(liste->modell()->bildIndex(zeileVon(neu)), bild);
        // The column named in the data row must hold the new number directly in the table.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT %1 FROM kontenrahmen WHERE nid <> 0").arg(spalte)), neu);
    }

    void importUeberDieKnoepfe()
    {
        TfrmKontenrahmen fenster;
        fenster.show();
        TTestDialoge& dialoge = installiereTestDialoge();
        const QString schlecht = m_ordner.filePath(QStringLiteral("kurz.txt"));
        // A file with only two header lines is refused with one message and no replace question,
        // and the list keeps its 13 accounts.
        schreibeDatei(schlecht, "Kontenrahmen=X\r\nStandardkonto=8400\r\n");
        dialoge.dateien.enqueue(schlecht);
        fenster.btnImport->click();
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(fenster.lstvKonten->anzahl(), 13);

        // Export, then the export with two accounts only after Yes.
        const QString ziel = m_ordner.filePath(QStringLiteral("grips_konten.txt"));
        fenster.editDatei->setText(ziel);
        fenster.btnExport->click();
        // Each account is written as number;name;description; followed by CRLF, in list order.
        QVERIFY(liesDatei(ziel).startsWith("0;Anlage- und Kapitalkonten;;\r\n1000;Kasse;Barkasse des Betriebs;\r\n"));
        QVERIFY(dialoge.meldungen.last().text.startsWith(QStringLiteral("13 Konten in Datei")));
        dialoge.antworten.enqueue(TAntwort::Nein);
        // The file now exists; with No queued, exportiereKonten returns -1.
        QCOMPARE(fenster.exportiereKonten(ziel), -1);

        // A valid chart file gets as far as the question whether to replace the current chart; No
        // leaves it as it is.
        dialoge.dateien.enqueue(chartDatei());
        dialoge.antworten.enqueue(TAntwort::Nein);
        fenster.btnImport->click();
        QCOMPARE(dialoge.fragen.last(), QStringLiteral("Möchten Sie jetzt den alten Kontenrahmen durch den neuen ersetzen?"));
    }

    // A folder of the export's name: refused at once with its reason, no
    // question whether to replace it, nothing written.
    void exportInEinenOrdner()
    {
        // The export runs without the window being shown.
        TfrmKontenrahmen fenster;
        const QString ziel = m_ordner.filePath(QStringLiteral("konten.txt"));
        // A folder is created at the export path, so the write must fail on it.
        QVERIFY(QDir().mkpath(ziel));
        TTestDialoge& dialoge = installiereTestDialoge();
        fenster.editDatei->setText(ziel);
        fenster.btnExport->click();
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(dialoge.meldungen.size(), 1);
        QCOMPARE(dialoge.meldungen.first().art, TMeldungsArt::Fehler);
        QCOMPARE(dialoge.meldungen.first().text,
                 QStringLiteral("Die Datei %1 kann nicht geschrieben werden.\nUnter diesem Namen steht ein Ordner.").arg(ziel));
        // Nothing was written into the folder.
        QVERIFY(QDir(ziel).isEmpty());
    }

    // On a full disk the export says so, and the file there stays whole.
    void exportAufVollePlatte()
    {
        // TKleinePlatte gives a small volume under the folder; if it can't be made, warumNicht
        // says why and the test is skipped.
        TKleinePlatte platte(m_ordner.filePath(QStringLiteral("platte")));
        if (!platte.warumNicht().isEmpty()) QSKIP(qPrintable(platte.warumNicht()));
        const QString ziel = m_ordner.filePath(QStringLiteral("platte/konten.txt"));
        // The old content is written before the volume is filled, so the check at the end can show
        // it survived.
        schreibeDatei(ziel, "alt\r\n");
        platte.fuelle();
        TfrmKontenrahmen fenster;
        TTestDialoge& dialoge = installiereTestDialoge();
        // Yes answers the overwrite question, so the write is really attempted on the full volume.
        dialoge.antworten.enqueue(TAntwort::Ja);
        QCOMPARE(fenster.exportiereKonten(ziel), -1);
        QCOMPARE(dialoge.meldungen.size(), 1);
        const QString text = dialoge.meldungen.first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Die Datei %1 kann nicht geschrieben werden. Der Datenträger ist voll.").arg(ziel)),
                 qPrintable(text));
        // The failed write left the earlier file byte for byte.
        QCOMPARE(liesDatei(ziel), QByteArray("alt\r\n"));
    }
};

TARNISEL_TEST_MAIN(TestKontenrahmenUi)
#include "tst_kontenrahmenui.moc"
