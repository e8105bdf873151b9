// The notes pages of the customers, horses and stables windows: their three
// buttons write through the note editor into table notizen and refill the
// page's grid.
#include "../controls/ControlsTestHilfe.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uNotizen.h"
#include "uRegistrierung.h"
#include "ufrmBesitzer.h"
#include "ufrmMiniEdit.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// Answers the note editor the call opens: checks the text it shows, types
// the new one and presses OK.
void antworteEditor(const QString& erwartet, const QString& neu, QString* titel)
{
    // Call this before the click that opens the note editor, as notizenSeite does. The answer runs
    // during that click, and the title is written through the pointer, so the QString it points to
    // must outlive the click.
    beimModalenDialog<TfrmMiniEdit>([erwartet, neu, titel](TfrmMiniEdit* editor) {
        *titel = editor->windowTitle();
        // The editor's text field is found by its object name. erwartet is the note as stored, and
        // it is empty for a new note.
        auto* text = editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        QCOMPARE(text->toPlainText(), erwartet);
        // A line feed typed here stays in the text. notizenSeite relies on this to see the grid
        // and notizenVon join the lines with "/".
        text->setPlainText(neu);
        editor->findChild<QAbstractButton*>(QStringLiteral("btnOK"))->click();
    });
}

// Column 3 of the first row is where the page's grid shows the note's text. No item there gives an
// empty string, which is how the test sees the grid emptied after the delete.
QString gitterText(const QTableWidget* gitter)
{
    const QTableWidgetItem* item = gitter->item(0, 3);
    return item ? item->text() : QString();
}

} // namespace

// Each data row opens one window on its lowest stored record and drives its New, Change and Delete
// buttons against the rows in notizen. A second test checks that the buttons stay off while no
// record is stored.
class TestDatensatzNotizen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Installed in init and removed again in cleanup, so each test function starts with a fresh
    // one.
    TTabProtokoll m_tabs;

private Q_SLOTS:
    // The ini file is written to the temporary folder before the demo copy is opened there. The
    // globals, the register and the test dialogs are then set before any window is opened.
    void init()
    {
        neueHauptIni(m_ordner);
        m_tabs.installiere();
        oeffneDemoKopie(m_ordner);
        bNotizPlainText = false;
        nRechte = 0xFFFF;
        // The register is cleared and then filled again, so every test function finds the same
        // subsystems registered.
        leereRegister();
        registriereSubsysteme();
        installiereTestDialoge();
    }
    // The three global window pointers are deleted before the database is reset, so no window
    // outlives the database it reads.
    void cleanup()
    {
        delete frmBesitzer;
        delete frmPferde;
        delete frmStall;
        DBase.reset();
        leereRegister();
        TTabProtokoll::entferne();
    }

    // The customers window names its buttons differently from the horses and stables windows.
    // titelWort is the word the edit title uses for the record's kind.
    void notizenSeite_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("knopfNeu");
        QTest::addColumn<QString>("knopfAendern");
        QTest::addColumn<QString>("knopfLoeschen");
        QTest::addColumn<QString>("titelWort");
        QTest::newRow("Kunde") << kFensterAdressen << "besitzer" << "btnNotizNeu" << "btnNotizAendern"
                               << "btnNotizLoeschen" << "Adresse";
        QTest::newRow("Pferd") << kFensterPferde << "pferd" << "btnNeuNotiz" << "btnEditNotiz" << "btnDelNotiz"
                               << "Pferd";
        QTest::newRow("Stall") << kFensterStaelle << "stall" << "btnNeuNotiz" << "btnEditNotiz" << "btnDelNotiz"
                               << "Stall";
    }
    void notizenSeite()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, tabelle);
        QFETCH(QString, knopfNeu);
        QFETCH(QString, knopfAendern);
        QFETCH(QString, knopfLoeschen);
        QFETCH(QString, titelWort);

        // The lowest id that is not in the recycle bin is used. The check id > 0 below stops the
        // test when the table has no such record.
        const auto erster = DBase->oeffneAbfrage(
            QStringLiteral("SELECT MIN(id) AS id FROM %1 WHERE papierkorb = 0")
                .arg(tabelle));
        const int id = erster->feldAlsInt("id");
        QVERIFY(id > 0);
        // The record's earlier notes are removed, so after one click on New exactly one note
        // exists and row 0 of the grid is that note.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM notizen WHERE tabelle = '%1' AND tabelle_id = %2")
                                .arg(tabelle)
                                .arg(id));

        QWidget* w = oeffneArbeitsfenster(fenster);
        QVERIFY(w);
        auto* neu = w->findChild<QAbstractButton*>(knopfNeu);
        auto* aendern = w->findChild<QAbstractButton*>(knopfAendern);
        auto* loeschen = w->findChild<QAbstractButton*>(knopfLoeschen);
        auto* gitter = w->findChild<QTableWidget*>(QStringLiteral("grdNotizen"));
        QVERIFY(neu && aendern && loeschen && gitter);

        // Customers are shown through zeigeBesitzerFenster. The other windows must be
        // TDatensatzFenster, since the cast result is used unchecked.
        if (tabelle == QLatin1String("besitzer"))
            zeigeBesitzerFenster(id);
        else
            QVERIFY(dynamic_cast<TDatensatzFenster*>(w)->zeigeId(id));
        // New is only enabled once a stored record is shown; ohneDatensatzAus checks the opposite
        // case.
        QVERIFY(neu->isEnabled());

        QString titel;
        antworteEditor(QString(), QStringLiteral("Hufe vorne\nweich"), &titel);
        neu->click();
        // A new note of a customer or a horse names the record it is for;
        // a stable's the kind of record.
        if (tabelle == QLatin1String("stall"))
            QCOMPARE(titel, QStringLiteral("Notiz für Stall bearbeiten"));
        else
            QVERIFY2(titel.startsWith(QStringLiteral("Notiz für \"")) && titel.endsWith(QStringLiteral("\" anlegen")),
                     qPrintable(titel));
        // "/" is the line joiner passed to notizenVon. The grid shows the same join, for example
        // "Hufe vorne\nweich" becomes "Hufe vorne/weich".
        QList<TNotiz> notizen = notizenVon(*DBase, tabelle, id, QStringLiteral("/"));
        QCOMPARE(notizen.size(), 1);
        QCOMPARE(gitterText(gitter), QStringLiteral("Hufe vorne/weich"));

        // The screenshot is taken only where a tabNotizen page exists. A QTabWidget keeps its
        // pages inside a stacked widget, so the tab widget is the page's grandparent.
        if (auto* seite = w->findChild<QWidget*>(QStringLiteral("tabNotizen"))) {
            if (auto* reiter = qobject_cast<QTabWidget*>(seite->parentWidget()->parentWidget()))
                reiter->setCurrentWidget(seite);
            w->resize(900, 600);
            w->show();
            QCoreApplication::processEvents();
            PRUEFE_BILD(w, QStringLiteral("notizen_%1.png").arg(tabelle), {"grdNotizen"});
        }
        // Selecting the cell picks the note that Change edits. The editor must show the stored
        // text with its line feed, not the "/" join.
        gitter->setCurrentCell(0, 3);
        antworteEditor(QStringLiteral("Hufe vorne\nweich"), QStringLiteral("Hufe hart"), &titel);
        aendern->click();
        QCOMPARE(titel, QStringLiteral("Notiz für %1 bearbeiten").arg(titelWort));
        QCOMPARE(gitterText(gitter), QStringLiteral("Hufe hart"));

        // The answer queue is filled before each click on Delete. The first answer, No, must leave
        // the note in place.
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Nein);
        // The cell is selected again because the edit refilled the grid.
        gitter->setCurrentCell(0, 3);
        loeschen->click();
        QCOMPARE(notizenVon(*DBase, tabelle, id, QStringLiteral("/")).size(), 1);
        dialoge.antworten.enqueue(TAntwort::Ja);
        loeschen->click();
        // Both clicks on Delete must have asked a question, including the one answered No.
        QCOMPARE(dialoge.fragen.size(), 2);
        QVERIFY(notizenVon(*DBase, tabelle, id, QStringLiteral("/")).isEmpty());
        QCOMPARE(gitterText(gitter), QString());
    }

    // Without a stored record the buttons stay off.
    void ohneDatensatzAus()
    {
        // legeNeuAnIn starts a record that is not yet stored, so New for notes must be off.
        QWidget* w = oeffneArbeitsfenster(kFensterPferde);
        QVERIFY(legeNeuAnIn(kFensterPferde));
        QVERIFY(!w->findChild<QAbstractButton*>(QStringLiteral("btnNeuNotiz"))->isEnabled());
    }
};

TARNISEL_TEST_MAIN(TestDatensatzNotizen)
#include "tst_datensatznotizen.moc"
