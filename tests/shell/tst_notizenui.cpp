/*
 * Tests the notes window against a fresh copy of an empty company database in a temporary folder.
 * init seeds two customers and three notes, each at its own test-clock date, so list order, the
 * date column and search have known values. cleanup deletes the windows, drops the database, and
 * resets the registry and clock, so every test starts anew. The helpers open the window through
 * the window registry and click or select widgets by object name. The tests cover the filter by
 * rights, list text and search, editing in the mini editor, double click, deleting after a
 * question, jumping to the customer and screenshots of the demo data.
 */
#include "../controls/ControlsTestHilfe.h"
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "besitzerU.h"
#include "uArbeitsfenster.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uNotizen.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uUhr.h"
#include "ufrmMiniEdit.h"
#include "ufrmBesitzer.h"
#include "ufrmNotizen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

namespace {

// Joins columns 2, 3 and 4 of each top-level row in display order as "type|id|text", so one
// QCOMPARE checks a whole list; the customer note of init gives "Kunde|7|Frau Müller zahlt bar".
QStringList zeilen(const QTreeWidget* liste)
{
    QStringList r;
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* z = liste->topLevelItem(i);
        r << z->text(2) + QLatin1Char('|') + z->text(3) + QLatin1Char('|') + z->text(4);
    }
    return r;
}

} // namespace

class TestNotizenUI : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Opens the window through the registry, which leaves frmNotizen null if it was not built; it
    // is shown only when it exists, and the caller gets that same pointer, possibly null.
    TfrmNotizen* oeffne()
    {
        oeffneArbeitsfenster(kFensterNotizen);
        if (frmNotizen)
            frmNotizen->show();
        return frmNotizen;
    }
    QTreeWidget* liste() { return frmNotizen->findChild<QTreeWidget*>(QStringLiteral("lvNotizen")); }
    // The button is used without a null check, so a wrong object name crashes the test instead of
    // failing it.
    void klicke(const char* name) { frmNotizen->findChild<QPushButton*>(QLatin1String(name))->click(); }
    // The row index follows list order, which puts the newest note first.
    void waehle(int zeile) { liste()->setCurrentItem(liste()->topLevelItem(zeile)); }

private Q_SLOTS:
    void init()
    {
        // Each test gets its own database copy, and the ini file sits in the same temporary
        // folder.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        bNotizPlainText = false;
        // All sixteen bits set, so every rights check passes; nurNotizenErlaubterArten overwrites
        // this per data row.
        nRechte = 0xFFFF;
        leereRegister();
        registriereSubsysteme();
        installiereTestDialoge();
        // Customer 7 owns the note below; customer 8 is only used by datensatzZeigtDenKunden as a
        // search text that must be cleared.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, papierkorb) VALUES "
                                              "(7, 'Müller', 'Anna', 0), (8, 'Schulz', 'Eva', 0);"));
        // The clock moves forward before each insert, so the notes are dated 1, 2 and 3 March and
        // the horse note, being newest, is listed first.
        setzeTestUhr(QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
        // An RTF note on table "besitzer"; the list shows its type as "Kunde" and its text as
        // plain "Frau Müller zahlt bar".
        fuegeNotizEin(*DBase, QStringLiteral("besitzer"), 7, QStringLiteral("{\\rtf1 Frau M\\'fcller zahlt bar\\par}"));
        setzeTestUhr(QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
        fuegeNotizEin(*DBase, QStringLiteral("lieferanten"), 3, QStringLiteral("Lieferung dienstags\nab 8 Uhr"));
        setzeTestUhr(QDateTime(QDate(2024, 3, 3), QTime(9, 0)));
        // The list must show this note as "Hufrehe beachten Ω", with the bold group and the
        // unicode escape resolved.
        fuegeNotizEin(*DBase, QStringLiteral("pferd"), 5, QStringLiteral("{\\rtf1 {\\b Hufrehe} beachten \\u937?}"));
    }
    void cleanup()
    {
        // delete on a null pointer does nothing, so tests that never opened a window clean up the
        // same way.
        delete frmNotizen;
        delete frmBesitzer;
        // The database is dropped only after the windows that were opened on it are gone.
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    // The window lists only the notes of records the user may open:
    // customers and suppliers with the addresses, horses with the horses,
    // stables and staff with the team.
    void nurNotizenErlaubterArten_data()
    {
        // Each row pairs a rights value with the note types expected in list order; with
        // Abrechnung alone no note is visible.
        QTest::addColumn<int>("rechte");
        QTest::addColumn<QStringList>("arten");
        QTest::newRow("alle") << int(nAlleRechte) << QStringList({"pferd", "lieferanten", "Kunde", "stall", "mitarbeiter"});
        QTest::newRow("Adressen") << int(TRecht::Adressen) << QStringList({"lieferanten", "Kunde"});
        QTest::newRow("Pferde") << int(TRecht::Pferde) << QStringList({"pferd"});
        QTest::newRow("Stall") << int(TRecht::Stall) << QStringList({"stall", "mitarbeiter"});
        QTest::newRow("Abrechnung") << int(TRecht::Abrechnung) << QStringList();
    }
    void nurNotizenErlaubterArten()
    {
        QFETCH(int, rechte);
        QFETCH(QStringList, arten);
        // Both extra notes are dated February, older than the March notes of init, so with all
        // rights they come last: pferd, lieferanten, Kunde, stall, mitarbeiter.
        setzeTestUhr(QDateTime(QDate(2024, 2, 2), QTime(9, 0)));
        fuegeNotizEin(*DBase, QStringLiteral("stall"), 4, QStringLiteral("Tor klemmt"));
        setzeTestUhr(QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
        fuegeNotizEin(*DBase, QStringLiteral("mitarbeiter"), 2, QStringLiteral("Urlaub im Mai"));
        // Rights are set before opening, so the list is filled under them.
        nRechte = quint16(rechte);
        oeffne();
        QStringList gezeigt;
        for (int i = 0; i < liste()->topLevelItemCount(); ++i)
            gezeigt << liste()->topLevelItem(i)->text(2);
        QCOMPARE(gezeigt, arten);
    }

    void listeUndSuche()
    {
        oeffne();
        // The line break of the supplier note becomes a space and the RTF markup is stripped from
        // the shown text.
        QCOMPARE(zeilen(liste()), QStringList({QStringLiteral("pferd|5|Hufrehe beachten Ω"),
                                               QStringLiteral("lieferanten|3|Lieferung dienstags ab 8 Uhr"),
                                               QStringLiteral("Kunde|7|Frau Müller zahlt bar")}));
        // Column 1 holds the date as dd.MM.yyyy; row 2 is the customer note written on 1 March.
        QCOMPARE(liste()->topLevelItem(2)->text(1), QStringLiteral("01.03.2024"));
        auto* suche = frmNotizen->findChild<QLineEdit*>(QStringLiteral("editSuch"));
        // The upper-case search still finds "Müller", so the search ignores case, umlauts
        // included.
        suche->setText(QStringLiteral("MÜLLER"));
        klicke("btnSuche");
        QCOMPARE(zeilen(liste()), QStringList{QStringLiteral("Kunde|7|Frau Müller zahlt bar")});
        // Enter in the search field searches, too; the markup is not searched.
        suche->setText(QStringLiteral("rtf1"));
        suche->setFocus();
        QTest::keyClick(suche, Qt::Key_Return);
        // No row, because "rtf1" occurs only in the markup.
        QCOMPARE(liste()->topLevelItemCount(), 0);
        // The lower-case omega finds the note that shows Ω.
        suche->setText(QStringLiteral("ω"));
        klicke("btnSuche");
        QCOMPARE(liste()->topLevelItemCount(), 1);
    }

    void notizBearbeiten()
    {
        oeffne();
        // Row 1 is the supplier note.
        waehle(1);
        QString titel;
        // The handler is installed before the click, because the modal editor blocks the click
        // until it closes.
        beimModalenDialog<TfrmMiniEdit>([&titel](TfrmMiniEdit* editor) {
            titel = editor->windowTitle();
            auto* feld = editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
            // The editor receives the note as plain text with its line break kept.
            QCOMPARE(feld->toPlainText(), QStringLiteral("Lieferung dienstags\nab 8 Uhr"));
            feld->setPlainText(QStringLiteral("Lieferung mittwochs"));
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        klicke("btnNotiz");
        QCOMPARE(titel, QStringLiteral("Notiz für Lieferant bearbeiten"));
        // The list shows the saved text and keeps the edited row selected.
        QCOMPARE(zeilen(liste()).at(1), QStringLiteral("lieferanten|3|Lieferung mittwochs"));
        QCOMPARE(liste()->currentItem(), liste()->topLevelItem(1));
    }

    // A note opens by a double click on its row; one click only selects it.
    void doppelklickOeffnetNotiz()
    {
        oeffne();
        QTreeWidget* lv = liste();
        // Row 1's centre in viewport coordinates, where the mouse events below are sent.
        const QPoint mitte = lv->visualItemRect(lv->topLevelItem(1)).center();
        int geoeffnet = 0;
        // Counts the editor openings; Cancel leaves the note unchanged.
        beimModalenDialog<TfrmMiniEdit>([&geoeffnet](TfrmMiniEdit* editor) {
            ++geoeffnet;
            editor->findChild<QPushButton*>(QStringLiteral("btnAbbrechen"))->click();
        });
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(lv->currentItem(), lv->topLevelItem(1));
        QCOMPARE(geoeffnet, 0);
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, mitte);
        QCOMPARE(geoeffnet, 1);
    }

    void loeschenNachFrage()
    {
        oeffne();
        // The recorder answers the questions from this queue in order and logs each question.
        auto& dialoge = installiereTestDialoge();
        // The first answer is "Nein": all three rows stay and one question is logged.
        dialoge.antworten.enqueue(TAntwort::Nein);
        waehle(0);
        klicke("btnLoeschen");
        QCOMPARE(liste()->topLevelItemCount(), 3);
        QCOMPARE(dialoge.fragen.size(), 1);
        // With "Ja" the still-selected horse note is deleted; the count query shows it is gone
        // from the table and not just from the list.
        dialoge.antworten.enqueue(TAntwort::Ja);
        klicke("btnLoeschen");
        QCOMPARE(liste()->topLevelItemCount(), 2);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT COUNT(*) FROM notizen WHERE tabelle='pferd'")), 0);
    }

    void datensatzZeigtDenKunden()
    {
        oeffne();
        waehle(1);
        auto* datensatz = frmNotizen->findChild<QPushButton*>(QStringLiteral("btnDatensatz"));
        // Disabled on the supplier note and enabled on the customer note.
        QVERIFY(!datensatz->isEnabled());
        waehle(2);
        QVERIFY(datensatz->isEnabled());
        // The addresses window is opened first and filtered with "Schulz", a filter that would
        // hide customer 7.
        oeffneArbeitsfenster(kFensterAdressen);
        QVERIFY(frmBesitzer);
        auto* suche = frmBesitzer->findChild<QLineEdit*>(QStringLiteral("editSuche"));
        suche->setText(QStringLiteral("Schulz"));
        datensatz->click();
        QVERIFY(suche->text().isEmpty());
        // The button clears the filter and moves the addresses window to customer 7.
        QCOMPARE(frmBesitzer->nAktBesitzer, 7);
    }

    void bildAufDerDemo()
    {
        // Assigning replaces the empty database from init with a copy of the demo data.
        DBase = oeffneDemoKopie(m_ordner.path());
        setzeTestUhr(QDateTime(QDate(2025, 7, 5), QTime(9, 0)));
        fuegeNotizEin(*DBase, QStringLiteral("pferd"), 1, QStringLiteral("{\\rtf1 {\\b Hufrehe}: vorne links kühlen\\par Eisen erst nach Freigabe}"));
        // A fixed size keeps the screenshot reproducible; processEvents lets the layout settle
        // before the comparison.
        oeffne()->resize(720, 420);
        QCoreApplication::processEvents();
        QVERIFY(liste()->topLevelItemCount() > 10);
        PRUEFE_BILD(frmNotizen, QStringLiteral("notizen.png"), {"lvNotizen", "btnNotiz", "btnClose"});
        // The editor is built on its own, on the stack, with RTF that has a font table, bold and
        // italic, and it is destroyed when the test ends.
        TfrmMiniEdit editor;
        editor.setzeText(QStringLiteral("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs18 {\\b Hufrehe}: vorne links {\\i k\\'fchlen}\\par Eisen erst nach Freigabe}"));
        editor.setWindowTitle(QStringLiteral("Notiz für Pferd bearbeiten"));
        editor.show();
        QCoreApplication::processEvents();
        PRUEFE_BILD(&editor, QStringLiteral("notizeditor.png"),
                    {"RichEdit1", "cmbFonts", "cmbSize", "btnFett", "btnOK"});
    }
};

TARNISEL_TEST_MAIN(TestNotizenUI)
#include "tst_notizenui.moc"
