// The horses window driven as the user drives it: the list with its
// filters, search and age column, the detail saved and read back, the stable
// link kept from the loaded horse, contract numbers, deactivation and the
// recycle bin, the stance chooser; and the window on the demo database.
#include "../controls/ControlsTestHilfe.h"
#include "TestBild.h"
#include "PferdUiHilfe.h"
#include "PferdeFensterTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "besitzerU.h"
#include "pferdU.h"
#include "uBefehlsLeiste.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uListenModell.h"
#include "uPferdeFenster.h"
#include "uStammFenster.h"
#include "uStellungsBild.h"
#include "uUhr.h"
#include "ufrmPferde.h"
#include "ufrmPferdStellung.h"
#include "ufrmPferdVerbind.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QMenu>
#include "uIni.h"
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QSignalSpy>

namespace {

// Collects the column-0 text of every list row in display order, so a test can compare the visible
// list as plain names; deactivated horses come back with the "(d) " prefix the list paints, and an
// empty list gives an empty QStringList.
QStringList namen(TfrmPferde* f)
{
    QStringList n;
    for (int z = 0; z < f->liste()->anzahl(); ++z)
        n << f->liste()->modell()->text(z, 0);
    return n;
}

// A click into the first column of the list row (opens the detail).
void klickeZeile(TListenAnsicht* liste, int zeile)
{
    // The rectangle is asked of the list's own model index for column 0, and the click goes to the
    // viewport, because item views take their mouse events there and not on the view widget
    // itself.
    const QRect rechteck = liste->visualRect(liste->modell()->index(zeile, 0));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, rechteck.center());
}

}  // namespace

// Test class for the horses window; Qt Test runs init before and cleanup after each test function
// and each data row, so every test starts from a freshly prepared folder and a closed window.
class TestPferdeUi : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Handed to bereitePferdeTestVor on every init; the tests read nothing from it directly.
    TTabProtokoll m_tabs;
    // Set anew by each init; the tests read the messages shown (texte), the questions asked
    // (fragen) and queue the answers (antworten) that the next question will get, in order.
    TTestDialoge* m_dialoge = nullptr;

    // Opens the horses window; the tests also read the global frmPferde, which holds the same
    // window and becomes null once the window has closed.
    TfrmPferde* oeffne() { return oeffnePferdeFenster(); }
    // The small database the tests rely on: Bella (id 1, stable Lindenhof, id 5), Max (id 2), Ilka
    // (id 3), Jolly (id 4, deactivated) and Emma (id 6, linked to customer 7); the stable Am Deich
    // has id 6.
    void kleineDb() { oeffneKleinePferdeDb(m_ordner); }

private Q_SLOTS:
    // Runs before every test function and every data row, so each row gets its own dialog recorder
    // and a fresh folder setup.
    void init() { m_dialoge = bereitePferdeTestVor(m_ordner, m_tabs); }
    // Closes the window after each test, so the next oeffne builds it again and reads its saved
    // settings.
    void cleanup() { schliessePferdeFensterTest(); }

    // Walks the list's filters one after the other; each step undoes its filter before the next,
    // since they would otherwise combine.
    void listeUndFilter()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        // The list is sorted by name and hides the deactivated Jolly, so four of the five horses
        // show.
        QCOMPARE(namen(f), (QStringList{"Bella", "Emma", "Ilka", "Max"}));
        QCOMPARE(f->windowTitle(), QStringLiteral("< 4 > Pferde angezeigt"));
        // The age: entered 5 in 2022 is 8 in the working year; 61 in 2023
        // would be 63, a slip; from the birth date 1 March 2015: 10.
        const int alter = 5;
        // Column 5 is the age; rows follow the names, so row 0 is Bella, row 2 Ilka, row 3 Max.
        // Bella: 5 + (2025 − 2022) = 8. Ilka: born 1 March 2015, the birthday falls on the working
        // date itself and so counts, giving 10. Max shows "-" because no age is given.
        QCOMPARE(f->liste()->modell()->text(0, alter), QStringLiteral("8"));
        QCOMPARE(f->liste()->modell()->text(3, alter), QStringLiteral("-"));
        QCOMPARE(f->liste()->modell()->text(2, alter), QStringLiteral("10"));

        // Typing into the list searches; the text is bound, not in the SQL.
        f->liste()->setFocus();
        // Keys typed into the list go into the search box; the lowercase "b" still finds Bella, so
        // the match ignores case.
        QTest::keyClicks(f->liste(), QStringLiteral("b"));
        QCOMPARE(kind<QLineEdit>(f, "editSuche")->text(), QStringLiteral("b"));
        QCOMPARE(namen(f), QStringList{"Bella"});
        // The pattern must not appear in the generated SQL text; the search value travels as a
        // bound parameter instead.
        QVERIFY(!f->baueListenSQL(false, 0).sql.contains(QStringLiteral("b%")));
        // Backspace in the list removes the last search character, and with the search empty all
        // four names return.
        QTest::keyClick(f->liste(), Qt::Key_Backspace);
        QCOMPARE(namen(f).size(), 4);

        // The I/J letter button keeps only names starting with those letters; Jolly matches too
        // but stays hidden while the deactivated are not shown.
        kind<QToolButton>(f, "btnBuchstabe_IJ")->click();
        QCOMPARE(namen(f), QStringList{"Ilka"});
        // Command (1,1) in the list view is a toggle; schalterAn reports its pressed state.
        klickeBefehl(f->befehle(), 1, 1);  // show deactivated
        QVERIFY(f->befehle()->schalterAn(1, 1));
        // With the toggle on, Jolly joins the letter filter's result with its "(d) " prefix; the
        // second click below turns it off again.
        QCOMPARE(namen(f), (QStringList{"Ilka", "(d) Jolly"}));
        klickeBefehl(f->befehle(), 1, 1);
        QVERIFY(!f->befehle()->schalterAn(1, 1));
        kind<QLineEdit>(f, "editSuche")->clear();

        auto* status = kind<QComboBox>(f, "cmbStatus1");
        // setCurrentIndex alone does not filter: QComboBox emits activated only on a user's
        // choice, so the test emits it by hand after choosing status data 2.
        status->setCurrentIndex(status->findData(2));
        Q_EMIT status->activated(status->currentIndex());
        QCOMPARE(namen(f), QStringList{"Max"});
        status->setCurrentIndex(0);
        // Back to the first entry, which shows every status again.
        Q_EMIT status->activated(0);

        // The customers window's filter: his horses until the list is
        // filled anew.
        f->zeigePferdeVonBesitzer(7);
        QCOMPARE(namen(f), QStringList{"Emma"});
        // Typing and clearing the search refills the list, and that refill ends the owner filter,
        // so all four names return.
        kind<QLineEdit>(f, "editSuche")->setText(QStringLiteral("E"));
        kind<QLineEdit>(f, "editSuche")->clear();
        QCOMPARE(namen(f).size(), 4);
        // Asked for one of his horses while the window is open, with a
        // search that hides it: the list becomes his horses at once, the
        // search emptied, and the horse is shown.
        kind<QLineEdit>(f, "editSuche")->setText(QStringLiteral("B"));
        // Returns true because horse 6 is among customer 7's horses; the call refills the list for
        // that customer even though the window was already open.
        QVERIFY(f->zeigeIdUnter(6, 7));
        QCOMPARE(namen(f), QStringList{"Emma"});
        QVERIFY(kind<QLineEdit>(f, "editSuche")->text().isEmpty());
        // nAktPferd is the id of the horse the detail edits.
        QCOMPARE(frmPferde->nAktPferd, 6);
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Emma"));
        // Refills the list once more so the next step starts without the owner filter.
        kind<QLineEdit>(f, "editSuche")->setText(QStringLiteral("E"));
        kind<QLineEdit>(f, "editSuche")->clear();

        // There is no listed horse with id 5, so zeigePferd returns false and shows the not-found
        // message.
        QVERIFY(!f->zeigePferd(5));
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Datensatz nicht gefunden!"));
    }

    // The list paints a next shoeing in red once it lies before the working
    // date (1 March 2025): it is overdue. A last shoeing always lies behind
    // and stays in the row's colour.
    void ueberfaelligerBeschlagRot_data()
    {
        // One row per case: the last and next shoeing dates written into horse 1 and whether each
        // cell is expected in red.
        QTest::addColumn<QDate>("letzter");
        QTest::addColumn<QDate>("naechster");
        QTest::addColumn<bool>("letzterRot");
        QTest::addColumn<bool>("naechsterRot");
        // 28 February lies one day before the working date, so the next shoeing is overdue.
        QTest::newRow("nächster überfällig") << QDate(2025, 1, 30) << QDate(2025, 2, 28) << false << true;
        // A date equal to the working date is not yet overdue; only a date strictly before it
        // turns red.
        QTest::newRow("nächster am Arbeitstag") << QDate(2025, 1, 30) << QDate(2025, 3, 1) << false << false;
        // An invalid next date is written as 0 below, the stored form of "no date", and nothing
        // turns red.
        QTest::newRow("nur ein letzter") << QDate(2025, 2, 1) << QDate() << false << false;
    }
    void ueberfaelligerBeschlagRot()
    {
        QFETCH(QDate, letzter);
        QFETCH(QDate, naechster);
        QFETCH(bool, letzterRot);
        QFETCH(bool, naechsterRot);
        kleineDb();
        // Dates are stored as day numbers from tagesnummerAusDatum; the row is changed before the
        // window opens so the list reads the new values.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET letzterBeschlag = %1, naechsterBeschlag = %2 WHERE id = 1")
                                .arg(tagesnummerAusDatum(letzter))
                                .arg(naechster.isValid() ? tagesnummerAusDatum(naechster) : 0.0));
        TfrmPferde* f = oeffne();
        // Bella is horse 1 and sorts first, so row 0 is the horse just updated.
        QCOMPARE(namen(f).first(), QStringLiteral("Bella"));
        // Reads the row-0 foreground of a column; only exactly Qt::red counts, and a cell without
        // a foreground gives an invalid QVariant, hence an invalid colour and false.
        const auto rot = [f](int spalte) {
            const QVariant farbe = f->liste()->modell()->data(f->liste()->modell()->index(0, spalte), Qt::ForegroundRole);
            return farbe.value<QColor>() == QColor(Qt::red);
        };
        // Columns 10 and 11 of the list are the last and the next shoeing.
        const int spalteLetzter = 10, spalteNaechster = 11;
        QCOMPARE(f->liste()->modell()->text(0, spalteLetzter), datumZuText(letzter));
        QCOMPARE(rot(spalteLetzter), letzterRot);
        QCOMPARE(rot(spalteNaechster), naechsterRot);
    }

    // Every field of the detail is written and shown again after loading.
    void speichertJedesFeld()
    {
        kleineDb();
        // Horse 20 holds the highest boarding contract number, so the automatic numbering has to
        // count on from it; paddock 3 is the one the paddock chooser below will offer.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO pferd (id, name, einst_vertrag) VALUES (20, 'Alt', 'E-2025-999');"
            "INSERT INTO koppel (id, bezeichnung, papierkorb) VALUES (3, 'Südweide', 0);"));
        TfrmPferde* f = oeffne();
        // Command (0,3) starts a new horse; nAnsicht 0 is the detail page (1 is the list, as the
        // deactivation test shows).
        klickeBefehl(f->befehle(), 0, 3);  // NEU
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(kind<QLineEdit>(f, "editAufnahme")->text(), QStringLiteral("05.03.2025"));
        // The owner hint is shown while the horse has no id; it must be hidden after the save.
        QVERIFY(kind<QLabel>(f, "lblHinweisBesitzer")->isVisibleTo(f));
        // Quotes in the name check that the save writes them unchanged.
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Luna \"die Schnelle\""));
        // Chooses the first entry containing the text; QVERIFY2 inside the lambda only leaves the
        // lambda, so a missing entry records a failure while the test goes on.
        const auto waehle = [&](const char* name, const QString& text) {
            auto* c = kind<QComboBox>(f, name);
            const int i = c->findText(text, Qt::MatchContains);
            QVERIFY2(i >= 0, name);
            c->setCurrentIndex(i);
        };
        waehle("cmbTierart", QStringLiteral("Pferd"));
        waehle("cmbStatus", QStringLiteral("Behandlung"));
        waehle("cmbRasse", QStringLiteral("Haflinger"));
        waehle("cmbGeschlecht", QStringLiteral("Stute"));
        // Colour and keeping are editable combos and take free text.
        kind<QComboBox>(f, "cmbFarbe")->setEditText(QStringLiteral("Fuchs"));
        kind<QComboBox>(f, "cmbHaltung")->setEditText(QStringLiteral("Offenstall"));
        // btnKennz steps through the kinds of marking; one click from a new horse gives
        // "Brandzeichen".
        kind<QPushButton>(f, "btnKennz")->click();
        QCOMPARE(kind<QPushButton>(f, "btnKennz")->text(), QStringLiteral("Brandzeichen"));
        kind<QLineEdit>(f, "editKennzNr")->setText(QStringLiteral("H 12"));
        kind<QLineEdit>(f, "editGeburtstag")->setText(QStringLiteral("03.04.2012"));
        // Age comes from the birth date as it is typed: 3 April 2012 to 1 March 2025, the April
        // birthday not yet reached, gives 12.
        QCOMPARE(kind<QLineEdit>(f, "editAlter")->text(), QStringLiteral("12"));
        kind<QLineEdit>(f, "editTodestag")->setText(QStringLiteral("02.01.2040"));
        // A decimal comma is accepted here and a point for the height; both are stored as numbers
        // (512.5, 1.48).
        kind<QLineEdit>(f, "editGewicht")->setText(QStringLiteral("512,5"));
        kind<QLineEdit>(f, "editStockmass")->setText(QStringLiteral("1.48"));
        kind<QLineEdit>(f, "editTerminVet")->setText(QStringLiteral("02.05.2025"));
        kind<QCheckBox>(f, "chkSchlachtpferd")->setChecked(true);
        kind<QPlainTextEdit>(f, "Memo1")->setPlainText(QStringLiteral("Eisen prüfen\nHufe kühlen"));
        kind<QLineEdit>(f, "editVersNr")->setText(QStringLiteral("V-1"));
        kind<QLineEdit>(f, "editLebensNr")->setText(QStringLiteral("DE 3311"));
        kind<QLineEdit>(f, "editSchrankNr")->setText(QStringLiteral("12"));
        kind<QLineEdit>(f, "editHalsbandNr")->setText(QStringLiteral("7"));
        // Fills the three contract numbers: the boarding number counts on from E-2025-999 to
        // E-2025-1000, widening beyond three digits, while ride and paddock start at 001, none
        // existing for the year.
        kind<QPushButton>(f, "btnAuto")->click();
        QCOMPARE(kind<QLineEdit>(f, "editEinstVertrag")->text(), QStringLiteral("E-2025-1000"));
        QCOMPARE(kind<QLineEdit>(f, "editBerittVertrag")->text(), QStringLiteral("B-2025-001"));
        QCOMPARE(kind<QLineEdit>(f, "editKoppelVertrag")->text(), QStringLiteral("K-2025-001"));
        // Stable and paddock are chosen, not yet written: the horse is new.
        beiDialog<TfrmPferdVerbind>([](TfrmPferdVerbind* d) {
            // For a horse without an id the dialog only chooses and writes no link.
            QVERIFY(d->bNurAuswahl);
            d->liste()->waehleId(6);
            kind<QPushButton>(d, "btnOK")->click();
        });
        kind<QToolButton>(f, "btnStall")->click();
        QCOMPARE(kind<QLineEdit>(f, "editStall")->text(), QStringLiteral("Am Deich"));
        // OK with no explicit choice: the result below shows the dialog took paddock 3.
        beiDialog<TfrmPferdVerbind>([](TfrmPferdVerbind* d) { kind<QPushButton>(d, "btnOK")->click(); });
        kind<QToolButton>(f, "btnKoppel")->click();
        QCOMPARE(kind<QLineEdit>(f, "editKoppel")->text(), QStringLiteral("Südweide (3)"));
        // Still only the one existing stable link: choosing a stable for the new horse wrote
        // nothing yet.
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall")), QStringLiteral("1"));
        // The stance of a new horse is kept until the save.
        beiDialog<TfrmPferdStellung>([](TfrmPferdStellung* d) {
            // An unsaved horse reaches the stance chooser with id 0; the double click on picture 4
            // picks that stance.
            QCOMPARE(d->nPferdID, 0);
            QTest::mouseDClick(d->bild(4), Qt::LeftButton);
        });
        // A double click on the front picture opens the stance chooser handled above.
        QTest::mouseDClick(kind<TStellungsBild>(f, "imgVorne"), Qt::LeftButton);
        QCOMPARE(kind<QLabel>(f, "lblVorne")->text(), QStringLiteral("zehenweit"));

        // Command (0,2) saves.
        klickeBefehl(f->befehle(), 0, 2);  // Speichern
        const int id = frmPferde->nAktPferd;
        // The new row must be neither an existing horse nor horse 20; on failure the recorded
        // messages show why the save stopped.
        QVERIFY2(id > 6 && id != 20, qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        const auto t = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM pferd WHERE id = ?"), {id});
        QCOMPARE(t->feldAlsText("name"), QStringLiteral("Luna \"die Schnelle\""));
        QCOMPARE(t->feldAlsText("tierart"), QStringLiteral("Pferd"));
        QCOMPARE(t->feldAlsInt("nstatus"), 2);
        QCOMPARE(t->feldAlsText("status"), QStringLiteral("10079487"));
        QCOMPARE(t->feldAlsText("rasse"), QStringLiteral("Haflinger"));
        // The gender is stored as its code, 3 for the chosen "Stute".
        QCOMPARE(t->feldAlsText("geschlecht"), QStringLiteral("3"));
        QCOMPARE(t->feldAlsText("farbe"), QStringLiteral("Fuchs"));
        QCOMPARE(t->feldAlsText("haltung"), QStringLiteral("Offenstall"));
        QCOMPARE(t->feldAlsText("kennzeichnung"), QStringLiteral("Brandzeichen"));
        QCOMPARE(t->feldAlsText("kennz_nr"), QStringLiteral("H 12"));
        // feldAlsDatum reads a stored day number back as dd.MM.yyyy text.
        QCOMPARE(t->feldAlsDatum("geburtsdatum"), QStringLiteral("03.04.2012"));
        QCOMPARE(t->feldAlsDatum("todesdatum"), QStringLiteral("02.01.2040"));
        QCOMPARE(t->feldAlsDatum("aufgenommenAm"), QStringLiteral("05.03.2025"));
        QCOMPARE(t->feldAlsDatum("nae_termin_vet"), QStringLiteral("02.05.2025"));
        QCOMPARE(t->feldAlsText("Alter"), QStringLiteral("12"));
        QCOMPARE(t->feldAlsFloat("gewicht"), 512.5);
        QCOMPARE(t->feldAlsFloat("stockmass"), 1.48);
        QCOMPARE(t->feldAlsInt("bSchlachtpferd"), 1);
        // The memo's line break is stored as a space.
        QCOMPARE(t->feldAlsText("Bemerkung"), QStringLiteral("Eisen prüfen Hufe kühlen"));
        QCOMPARE(t->feldAlsText("versnr"), QStringLiteral("V-1"));
        QCOMPARE(t->feldAlsText("lebensnr"), QStringLiteral("DE 3311"));
        QCOMPARE(t->feldAlsText("schranknr"), QStringLiteral("12"));
        QCOMPARE(t->feldAlsText("halsbandnr"), QStringLiteral("7"));
        QCOMPARE(t->feldAlsText("einst_vertrag"), QStringLiteral("E-2025-1000"));
        QCOMPARE(t->feldAlsText("beritt_vertrag"), QStringLiteral("B-2025-001"));
        QCOMPARE(t->feldAlsText("koppel_vertrag"), QStringLiteral("K-2025-001"));
        // The stance kept since the chooser is written only now, with the save.
        QCOMPARE(t->feldAlsText("stellungvo"), QStringLiteral("4"));
        QCOMPARE(t->feldAlsInt("idStall"), 6);
        QCOMPARE(t->feldAlsText("stall"), QStringLiteral("Am Deich"));
        // The paddock name is stored without the "(3)" the detail field shows.
        QCOMPARE(t->feldAlsInt("idKoppel"), 3);
        QCOMPARE(t->feldAlsText("koppel"), QStringLiteral("Südweide"));
        // The stable link row is written with the save, holding stable 6 for the new id.
        QCOMPARE(feld(QStringLiteral("SELECT stallindex FROM verbindstall WHERE pferdindex = %1").arg(id)),
                 QStringLiteral("6"));
        QVERIFY(!kind<QLabel>(f, "lblHinweisBesitzer")->isVisibleTo(f));

        // Loaded again the detail shows what was saved; a change is written.
        klickeBefehl(f->befehle(), 0, 1);
        QVERIFY(f->zeigePferd(id));
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Luna \"die Schnelle\""));
        QCOMPARE(kind<QComboBox>(f, "cmbGeschlecht")->currentText(), QStringLiteral("Stute"));
        QCOMPARE(kind<QLineEdit>(f, "editGewicht")->text(), QStringLiteral("512,5"));
        QCOMPARE(kind<QLineEdit>(f, "editStall")->text(), QStringLiteral("Am Deich"));
        QCOMPARE(kind<QLabel>(f, "lblVorne")->text(), QStringLiteral("zehenweit"));
        // Emptying the weight must store NULL, which the query below turns into "leer".
        kind<QLineEdit>(f, "editGewicht")->clear();
        QTest::keyClick(kind<QLineEdit>(f, "editKennzNr"), Qt::Key_X);
        // The save command is coloured light green once a field changes; F8 saves and the colour
        // goes invalid again.
        QCOMPARE(f->befehle()->farbe(0, 2), QColor(184, 255, 113));
        QTest::keyClick(kind<QLineEdit>(f, "editKennzNr"), Qt::Key_F8);
        QVERIFY(!f->befehle()->farbe(0, 2).isValid());
        // Checks both changes: NULL weight as "leer", and the typed X appended to "H 12".
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(gewicht, 'leer') || kennz_nr FROM pferd WHERE id = %1").arg(id)),
                 QStringLiteral("leerH 12x"));
    }

    // The stable link follows the horse shown, never a stable chosen for
    // another horse.
    void stallVomGeladenenPferd()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(1));
        QCOMPARE(kind<QLineEdit>(f, "editStall")->text(), QStringLiteral("Lindenhof"));
        // Jolly is deactivated and not in the list, so the detail cannot show it.
        QVERIFY(f->zeigePferd(4) == false);  // deactivated, not listed
        QVERIFY(f->zeigePferd(6));
        // Saving horse 6, which has no stable, and then horse 1 must leave exactly the one link
        // 1:5: each save writes the stable of the horse it saves.
        QVERIFY(f->speicherePferd());
        QVERIFY(f->zeigePferd(1));
        QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(pferdindex || ':' || stallindex) FROM verbindstall")),
                 QStringLiteral("1:5"));

        // For a stored horse the dialog links at once.
        beiDialog<TfrmPferdVerbind>([](TfrmPferdVerbind* d) {
            // For a stored horse the dialog writes the link itself, without waiting for a save.
            QVERIFY(!d->bNurAuswahl);
            d->liste()->waehleId(6);
            // A double click on a row chooses it.
            Q_EMIT d->liste()->doubleClicked(d->liste()->modell()->index(d->liste()->gewaehlteZeile(), 0));
        });
        kind<QToolButton>(f, "btnStall")->click();
        // The link 1:5 is replaced, not added to, and the horse row gets the new stable id and
        // name.
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(pferdindex || ':' || stallindex) FROM verbindstall")),
                 QStringLiteral("1:6"));
        QCOMPARE(feld(QStringLiteral("SELECT idStall || stall FROM pferd WHERE id = 1")), QStringLiteral("6Am Deich"));
        QVERIFY(f->speicherePferd());
        QVERIFY(f->zeigePferd(6));
        QVERIFY(f->speicherePferd());
        // Saving both horses afterwards keeps 1:6, so a save does not bring back the old stable.
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(pferdindex || ':' || stallindex) FROM verbindstall")),
                 QStringLiteral("1:6"));

        // A new horse gets no stable unless one is chosen for it.
        klickeBefehl(f->befehle(), 0, 3);
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Neu"));
        QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbindstall WHERE pferdindex = %1").arg(frmPferde->nAktPferd)),
                 QStringLiteral("0"));
    }

    void rhythmusUndTermin()
    {
        kleineDb();
        // Rhythm 9 has 0 days, used at the end of this test.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO zbeschlagsrhythmus (nid, text, tage) VALUES (9, 'nach Bedarf', 0)"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(6));
        auto* rhythmus = kind<QComboBox>(f, "cmbRhythmus");
        // Rhythm data 3 is 42 days: 1 March plus 31 days is 1 April, plus 11 more is 12 April.
        rhythmus->setCurrentIndex(rhythmus->findData(3));
        Q_EMIT rhythmus->activated(rhythmus->currentIndex());
        // 42 days after the working date, 1 March.
        QCOMPARE(kind<QLineEdit>(f, "editDate")->text(), QStringLiteral("12.04.2025"));
        QVERIFY(f->speicherePferd());
        // Day number as an integer string; the CASTs in the queries drop any fraction stored with
        // the date.
        const QString tag = QString::number(qint64(tagesnummerAusDatum(QDate(2025, 4, 12))));
        // The save writes a series with the date and rhythm, a single appointment on the same day,
        // and the horse's next shoeing.
        QCOMPARE(feld(QStringLiteral("SELECT CAST(zeitpunkt AS INTEGER) || '|' || rhythmus FROM termineR WHERE npferd = 6")),
                 tag + QStringLiteral("|3"));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(beginn AS INTEGER) || '|' || beginnzeit FROM termine WHERE npferd = 6")),
                 tag + QStringLiteral("|0.5"));
        QCOMPARE(feld(QStringLiteral("SELECT CAST(naechsterBeschlag AS INTEGER) FROM pferd WHERE id = 6")), tag);

        // Without a rhythm the next shoeing gets its appointment but no series.
        QVERIFY(f->zeigePferd(3));
        // Horse 3 has no rhythm; a typed date alone gives an appointment but no series.
        kind<QLineEdit>(f, "editDate")->setText(QStringLiteral("20.03.2025"));
        QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM termineR WHERE npferd = 3")), QStringLiteral("0"));
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM termine WHERE npferd = 3")), QStringLiteral("1"));

        // A rhythm without days leaves the next shoeing as it stands.
        rhythmus->setCurrentIndex(rhythmus->findData(9));
        Q_EMIT rhythmus->activated(rhythmus->currentIndex());
        QCOMPARE(kind<QLineEdit>(f, "editDate")->text(), QStringLiteral("20.03.2025"));
    }

    // Choices the lists no longer hold (deleted since) are shown by the text
    // the horse keeps, or as missing, never blank; a save with another
    // change keeps their ids and texts.
    void geloeschteAuswahlBleibtGezeigt()
    {
        kleineDb();
        // Ids no list holds; kind and breed keep readable texts, the status text is unusable and
        // the rhythm text is NULL.
        DBase->fuehreSqlAus(QStringLiteral(
            "UPDATE pferd SET ntierart = 990001, tierart = 'Maultier', nstatus = 990002, status = 255, rassenindex = 990003, "
            "rasse = 'Noriker alt', beschlagsrhythmus = 990004, rhythmus = NULL WHERE id = 6"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(6));
        QCOMPARE(kind<QComboBox>(f, "cmbTierart")->currentText(), QStringLiteral("Maultier"));
        // Status and rhythm fall back to the missing marker, so the combo is never blank.
        QCOMPARE(kind<QComboBox>(f, "cmbStatus")->currentText(), QStringLiteral("*** Status fehlt ***"));
        QCOMPARE(kind<QComboBox>(f, "cmbRasse")->currentText(), QStringLiteral("Noriker alt"));
        QCOMPARE(kind<QComboBox>(f, "cmbRhythmus")->currentText(), QStringLiteral("*** Rhythmus fehlt ***"));
        kind<QLineEdit>(f, "editKennzNr")->setText(QStringLiteral("X-17"));
        // Saving after an unrelated change writes the kept ids and texts back; quote() shows the
        // NULL rhythm stays NULL rather than becoming an empty string.
        QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT kennz_nr || '|' || ntierart || '|' || tierart || '|' || nstatus || '|' || status || '|' "
                                     "|| rassenindex || '|' || rasse || '|' || beschlagsrhythmus || '|' || quote(rhythmus) "
                                     "FROM pferd WHERE id = 6")),
                 QStringLiteral("X-17|990001|Maultier|990002|255|990003|Noriker alt|990004|NULL"));
    }

    void deaktivUndPapierkorb()
    {
        kleineDb();
        // Horse 3 gets one appointment before the working date (20 February), one after (20 March)
        // and one series.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termine (id, papierkorb, ursprung, npferd, beginn, ende) VALUES (50, 0, 'pferd', 3, %1, %1), "
            "(51, 0, 'pferd', 3, %2, %2);"
            "INSERT INTO termineR (id, papierkorb, ursprung, npferd, typ) VALUES (60, 0, 'pferd', 3, 1);")
                                   .arg(tagesnummerAusDatum(QDate(2025, 2, 20)))
                                   .arg(tagesnummerAusDatum(QDate(2025, 3, 20))));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(2));
        // In the detail, command (1,1) reads "aktiv" for an active horse.
        QCOMPARE(f->befehle()->text(1, 1), QStringLiteral("aktiv"));
        // One click deactivates horse 2 at once in the database, the list drops it and the detail
        // moves to horse 1.
        klickeBefehl(f->befehle(), 1, 1);
        QCOMPARE(feld(QStringLiteral("SELECT deaktiv FROM pferd WHERE id = 2")), QStringLiteral("1"));
        QCOMPARE(namen(f), (QStringList{"Bella", "Emma", "Ilka"}));
        QCOMPARE(frmPferde->nAktPferd, 1);

        // "No" keeps the horse; "Yes" moves it, its series and its later
        // appointment into the recycle bin, and the first horse shows.
        QVERIFY(f->zeigePferd(3));
        // Answer queued for the recycle-bin question; command (0,4) deletes.
        m_dialoge->antworten.enqueue(TAntwort::Nein);
        klickeBefehl(f->befehle(), 0, 4);
        QCOMPARE(feld(QStringLiteral("SELECT papierkorb FROM pferd WHERE id = 3")), QStringLiteral("0"));
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        klickeBefehl(f->befehle(), 0, 4);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Soll \"Ilka\" wirklich in den Papierkorb verschoben werden?"));
        QCOMPARE(feld(QStringLiteral("SELECT papierkorb FROM pferd WHERE id = 3")), QStringLiteral("1"));
        // Only the later appointment, 51, goes into the bin; 50 lies before the working date and
        // stays.
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(id) FROM termine WHERE papierkorb = 1")), QStringLiteral("51"));
        QCOMPARE(feld(QStringLiteral("SELECT papierkorb FROM termineR WHERE id = 60")), QStringLiteral("1"));
        // The bin gets a row naming the table and the horse.
        QCOMPARE(feld(QStringLiteral("SELECT tabelle || ':' || name FROM papierkorb")), QStringLiteral("Pferd:Ilka"));
        QCOMPARE(namen(f), (QStringList{"Bella", "Emma"}));
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Bella"));
    }

    // A horse deactivated in its detail while the list hides the deactivated
    // leaves the list; the detail goes on as after a delete: with the first
    // horse of the list, or, when none is left, the window shows the list.
    void deaktiviertesPferdMachtPlatz_data()
    {
        // Whether horse 2 is the last active horse when it is deactivated.
        QTest::addColumn<bool>("letztes");
        QTest::newRow("weitere Pferde") << false;
        QTest::newRow("das letzte aktive") << true;
    }
    void deaktiviertesPferdMachtPlatz()
    {
        QFETCH(bool, letztes);
        kleineDb();
        // Deactivates every horse but 2, making it the last active one.
        if (letztes) DBase->fuehreSqlAus(QStringLiteral("UPDATE pferd SET deaktiv = 1 WHERE id <> 2"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(2));
        QCOMPARE(f->nAnsicht, 0);
        klickeBefehl(f->befehle(), 1, 1);  // "aktiv" -> deactivated
        QCOMPARE(feld(QStringLiteral("SELECT deaktiv FROM pferd WHERE id = 2")), QStringLiteral("1"));
        if (letztes) {
            // No horse is left, so the window switches to the list (nAnsicht 1) and the current id
            // becomes 0.
            QCOMPARE(f->liste()->anzahl(), 0);
            QCOMPARE(f->nAnsicht, 1);
            QVERIFY(f->liste()->isVisible());
            QCOMPARE(frmPferde->nAktPferd, 0);
            return;
        }
        QCOMPARE(f->nAnsicht, 0);
        QCOMPARE(frmPferde->nAktPferd, 1);
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Bella"));
        // The list selection follows the horse the detail moves to.
        QCOMPARE(f->liste()->gewaehlteId(), 1);
        // Bella is active, so the command reads "aktiv" again.
        QCOMPARE(f->befehle()->text(1, 1), QStringLiteral("aktiv"));
    }

    // The commands act on the horse the detail shows: a list filled anew
    // under the open detail (the customers window asking for his horses)
    // changes neither the horse being edited nor what "Speichern", F8 or
    // "Löschen" act on.
    void befehleAufDemGezeigtenPferd_data()
    {
        // Each row runs one of the three commands on the detail after the list has been refilled
        // under it.
        QTest::addColumn<QString>("befehl");
        QTest::newRow("Speichern") << "Speichern";
        QTest::newRow("F8") << "F8";
        QTest::newRow("Löschen") << "Löschen";
    }
    void befehleAufDemGezeigtenPferd()
    {
        QFETCH(QString, befehl);
        kleineDb();
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(1));
        // An unsaved change to Bella, who stays in the detail while the list below holds only
        // Emma.
        kind<QPlainTextEdit>(f, "Memo1")->setPlainText(QStringLiteral("nur für Bella"));
        f->zeigePferdeVonBesitzer(7);
        QCOMPARE(namen(f), QStringList{"Emma"});
        QCOMPARE(kind<QLineEdit>(f, "editName")->text(), QStringLiteral("Bella"));
        QCOMPARE(frmPferde->nAktPferd, 1);
        if (befehl == QStringLiteral("Speichern")) {
            // mSpeichern and mLoeschen name the command positions used elsewhere as 2 and 4.
            klickeBefehl(f->befehle(), 0, TStammFenster::mSpeichern);
        } else if (befehl == QStringLiteral("F8")) {
            QTest::keyClick(kind<QLineEdit>(f, "editName"), Qt::Key_F8);
        } else {
            m_dialoge->antworten.enqueue(TAntwort::Ja);
            klickeBefehl(f->befehle(), 0, TStammFenster::mLoeschen);
            QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Soll \"Bella\" wirklich in den Papierkorb verschoben werden?"));
        }
        const bool geloescht = befehl == QStringLiteral("Löschen");
        // Emma, the only horse in the list, must be untouched whichever command ran.
        QCOMPARE(feld(QStringLiteral("SELECT name || '|' || ifnull(bemerkung, '') || '|' || papierkorb FROM pferd WHERE id = 6")),
                 QStringLiteral("Emma||0"));
        // Bella gets the memo on save and F8, or goes to the bin on delete.
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(bemerkung, '') || '|' || papierkorb FROM pferd WHERE id = 1")),
                 geloescht ? QStringLiteral("|1") : QStringLiteral("nur für Bella|0"));
    }

    void ohneNameNichts()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        // A new horse with an empty name: the save returns false and says why.
        f->neuesPferd();
        QVERIFY(!f->speicherePferd());
        QCOMPARE(m_dialoge->texte().last(), QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("X"));
        // 31 February is not a date; the save is refused and no row named X is written.
        kind<QLineEdit>(f, "editGeburtstag")->setText(QStringLiteral("31.02.2020"));
        QVERIFY(!f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM pferd WHERE name = 'X'")), QStringLiteral("0"));
    }

    // The customers window's two modes: choose a horse, enter a new one.
    void fuerBesitzer()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        QSignalSpy verbunden(f, &TfrmPferde::pferdMitBesitzerVerbunden);
        // Choose mode: the command bar shows a message, and the title shows that the list holds
        // all horses.
        f->waehlePferdFuer(7, QStringLiteral("Brandt, Claudia"));
        QVERIFY(f->befehle()->istMeldung());
        QCOMPARE(f->befehle()->meldung(), QStringLiteral("Wählen Sie per Klick ein Pferd aus für \"Brandt, Claudia\""));
        QCOMPARE(f->windowTitle(), QStringLiteral("Alle Pferde"));
        // Row 2 is Ilka, id 3; a single click links her at once.
        klickeZeile(f->liste(), 2);  // Ilka
        QCOMPARE(verbunden.size(), 1);
        // The signal carries the horse id and the customer id.
        QCOMPARE(verbunden.first(), (QList<QVariant>{3, 7}));
        // The existing link to horse 6 is kept; Ilka is added.
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(pferdindex) FROM verbind WHERE besitzerindex = 7")),
                 QStringLiteral("6,3"));
        // The window closes itself after linking; QTRY_VERIFY waits because the close happens
        // later in the event loop.
        QTRY_VERIFY(!frmPferde);

        f = oeffne();
        QSignalSpy neu(f, &TfrmPferde::pferdMitBesitzerVerbunden);
        // New-horse mode for customer 7; the title names the customer.
        f->neuesPferdFuer(7, QStringLiteral("Brandt, Claudia"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Neues Pferd anlegen für Brandt, Claudia"));
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Fohlen"));
        QVERIFY(f->speicherePferd());
        QCOMPARE(neu.size(), 1);
        // The id of the new horse comes from the signal's first argument.
        const int id = neu.first().first().toInt();
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = %1").arg(id)), QStringLiteral("7"));
        // The save writes the link and the customer's name into the horse's address.
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = %1").arg(id)), QStringLiteral("Brandt, Claudia"));
        QTRY_VERIFY(!frmPferde);
    }

    // "neu" beside the owners: the customers' quick entry, opened through
    // the registry for the horse, and the new customer becomes an owner.
    void neuerBesitzer()
    {
        kleineDb();
        QString zusatz;
        // The registered dialog records the text it is given and returns customer 7 as the new
        // customer.
        registriereDialog(QStringLiteral("BesitzerNeu"), TModul::Frei, [&](QWidget*, int, const QString& text) {
            zusatz = text;
            return 7;
        });
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(1));
        kind<QToolButton>(f, "btnBesitzerNeu")->click();
        // The dialog is told which horse the customer is entered for.
        QCOMPARE(zusatz, QStringLiteral("für Bella"));
        auto* besitzer = kind<QTreeWidget>(f, "lstvBesitzer");
        QCOMPARE(besitzer->topLevelItemCount(), 1);
        QCOMPARE(besitzer->topLevelItem(0)->text(2), QStringLiteral("Brandt, Claudia"));
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = 1")), QStringLiteral("7"));
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Brandt, Claudia"));
        // Clears the registry, so later tests do not get this dialog.
        leereRegister();
    }

    // The jump box keeps its state until the window opens again.
    void springenBleibt()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        // The jump box state outlives the window: it is checked again after the window has closed
        // and reopened.
        kind<QCheckBox>(f, "chkAlle")->setChecked(true);
        f->schliesseFenster();
        QTRY_VERIFY(!frmPferde);
        f = oeffne();
        QVERIFY(kind<QCheckBox>(f, "chkAlle")->isChecked());
    }

    // ">" beside an empty vet chooses one as "..." does: the chooser offers
    // the customers of the type "Tierarzt"; a stored horse keeps the vet at
    // once, a new one with its first save.
    void veterinaerLeerWaehlt_data()
    {
        // Whether the vet is chosen for a stored or an unsaved horse.
        QTest::addColumn<bool>("neu");
        QTest::newRow("gespeichertes Pferd") << false;
        QTest::newRow("neues Pferd") << true;
    }
    void veterinaerLeerWaehlt()
    {
        QFETCH(bool, neu);
        kleineDb();
        // Customer 8 gets the status of the person type "Tierarzt", so the chooser must offer him.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, papierkorb, nstatus) VALUES "
            "(8, 'Hufnagel', 'Jens', 0, (SELECT nid FROM zpersonentypen WHERE text = 'Tierarzt'));"));
        TfrmPferde* f = oeffne();
        if (neu) {
            klickeBefehl(f->befehle(), 0, 3);  // NEU
            kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Luna"));
        } else {
            QVERIFY(f->zeigePferd(1));
        }
        auto* vet = kind<QLineEdit>(f, "editVet");
        QVERIFY(vet->text().isEmpty());
        auto* zeigen = kind<QToolButton>(f, "btnVetZeigen");
        // The show button stays enabled even with no vet, as it then chooses one.
        QVERIFY(zeigen->isEnabled());
        QList<int> angeboten;
        // Starts opposite to the expected value, so the check below fails unless the dialog was
        // reached.
        bool nurAuswahl = !neu;
        beiDialog<TfrmPferdVerbind>([&](TfrmPferdVerbind* d) {
            QCOMPARE(d->nVerbindModus, TVerbindModus::Veterinaer);
            nurAuswahl = d->bNurAuswahl;
            for (int z = 0; z < d->liste()->anzahl(); ++z)
                angeboten << d->liste()->modell()->id(z);
            d->liste()->waehleId(8);
            kind<QPushButton>(d, "btnOK")->click();
        });
        zeigen->click();
        // Only customer 8 is offered: the chooser lists customers of the vet type only.
        QCOMPARE(angeboten, QList<int>{8});
        // A stored horse is linked by the dialog itself, an unsaved one only chooses.
        QCOMPARE(nurAuswahl, neu);
        QVERIFY2(vet->text().startsWith(QStringLiteral("Hufnagel")), qPrintable(vet->text()));
        if (neu)
            QVERIFY(f->speicherePferd());
        QCOMPARE(feld(QStringLiteral("SELECT idvet FROM pferd WHERE id = %1").arg(frmPferde->nAktPferd)), QStringLiteral("8"));
        // No message may come up along the way.
        QVERIFY(m_dialoge->texte().isEmpty());
    }

    // Owners and illnesses through the link dialog.
    void besitzerUndKrankheiten()
    {
        kleineDb();
        // Leaves only illness 1 besides the row with id 0, so the dialog's choice is known.
        DBase->fuehreSkriptAus(QStringLiteral("DELETE FROM zpferdekrankheiten WHERE nid <> 0;"
                                              "INSERT INTO zpferdekrankheiten (nid, typ, text) VALUES (1, 'Huf', 'Hufrehe');"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(1));
        beiDialog<TfrmPferdVerbind>([](TfrmPferdVerbind* d) {
            d->liste()->waehleId(7);
            kind<QPushButton>(d, "btnOK")->click();
        });
        // Links customer 7 as owner; the horse's address takes the owner's name.
        kind<QToolButton>(f, "btnBesitzerPlus")->click();
        auto* besitzer = kind<QTreeWidget>(f, "lstvBesitzer");
        QCOMPARE(besitzer->topLevelItem(0)->text(2), QStringLiteral("Brandt, Claudia"));
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 1")), QStringLiteral("Brandt, Claudia"));
        besitzer->setCurrentItem(besitzer->topLevelItem(0));
        // Answers the question that removing the owner asks.
        m_dialoge->antworten.enqueue(TAntwort::Ja);
        kind<QToolButton>(f, "btnBesitzerMinus")->click();
        QCOMPARE(besitzer->topLevelItemCount(), 0);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = 1")), QStringLiteral("0"));

        beiDialog<TfrmPferdVerbind>([](TfrmPferdVerbind* d) {
            // The illness is linked from the given date; column 3 of the illness list shows it.
            kind<QLineEdit>(d, "editVon")->setText(QStringLiteral("01.02.2025"));
            kind<QPushButton>(d, "btnOK")->click();
        });
        kind<QToolButton>(f, "btnKrankheitNeu")->click();
        auto* krankheiten = kind<QTreeWidget>(f, "lstvKrankheit");
        QCOMPARE(krankheiten->topLevelItemCount(), 1);
        QCOMPARE(krankheiten->topLevelItem(0)->text(2), QStringLiteral("Hufrehe"));
        QCOMPARE(krankheiten->topLevelItem(0)->text(3), QStringLiteral("01.02.2025"));
    }

    // A single click on an illness only selects it; a double click or "+"
    // opens it for changing, "neu" opens the dialog for a new one.
    void krankheitErstMitDoppelklick()
    {
        // The demo database has a horse 4 with illnesses, unlike the small one.
        oeffneDemoKopie(m_ordner);
        TfrmPferde* f = oeffnePferde();
        f->resize(1000, 560);
        f->show();
        QVERIFY(f->zeigePferd(4));
        auto* seiten = kind<QTabWidget>(f, "tabSeiten");
        seiten->setCurrentWidget(kind<QWidget>(f, "tabWeiteres"));
        auto* liste = kind<QTreeWidget>(f, "lstvKrankheit");
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(liste->isVisible());
        QVERIFY(liste->topLevelItemCount() > 0);
        const QPoint zeile = liste->visualItemRect(liste->topLevelItem(0)).center();
        QStringList koepfe;
        // Closes each modal dialog as it opens and records the first two words of its header; the
        // guard stays active until reset.
        auto waechter = schliesseJedenModalenDialog([&koepfe](QWidget* d) {
            koepfe << d->findChild<QLabel*>(QStringLiteral("pnlTop"))->text().section(QLatin1Char(' '), 0, 1);
        });

        // A single click only makes the row current and opens nothing.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile);
        QCOMPARE(liste->currentItem(), liste->topLevelItem(0));
        QCOMPARE(koepfe, QStringList());

        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zeile);
        QCOMPARE(koepfe, QStringList{QStringLiteral("Ändere Krankheit")});
        kind<QToolButton>(f, "btnKrankheitPlus")->click();
        // "+" opens the current illness for changing, "neu" opens the dialog for adding.
        kind<QToolButton>(f, "btnKrankheitNeu")->click();
        waechter.reset();
        QCOMPARE(koepfe, (QStringList{QStringLiteral("Ändere Krankheit"), QStringLiteral("Ändere Krankheit"),
                                      QStringLiteral("Füge Krankheit")}));
    }

    // A horse not saved yet has no id to link to: "+" and "neu" of the
    // owners and "neu" of the illnesses open nothing and write nothing; the
    // hints say to save first.
    void neuesPferdBindetNichtsAn()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        klickeBefehl(f->befehle(), 0, 3);  // NEU
        kind<QLineEdit>(f, "editName")->setText(QStringLiteral("Neu"));
        QVERIFY(kind<QLabel>(f, "lblHinweisBesitzer")->isVisibleTo(f));
        QVERIFY(kind<QLabel>(f, "lblHinweisKrankheit")->isVisibleTo(f));
        // Link counts before the clicks; they must be the same afterwards.
        const QString vorher = feld(QStringLiteral("SELECT count(*) FROM verbind")) + QLatin1Char('/') +
                               feld(QStringLiteral("SELECT count(*) FROM verbindpferdkrankheit"));
        for (const char* knopfName : {"btnBesitzerPlus", "btnBesitzerNeu", "btnKrankheitNeu"}) {
            bool geoeffnet = false;
            // A zero timer runs in the next event loop: a modal dialog's own loop would run it and
            // reject the dialog, otherwise processEvents below runs it and finds none.
            QTimer::singleShot(0, [&geoeffnet] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                        geoeffnet = true;
                        d->reject();
                    }
            });
            kind<QToolButton>(f, knopfName)->click();
            QCoreApplication::processEvents();
            QVERIFY2(!geoeffnet, knopfName);
        }
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind")) + QLatin1Char('/') +
                     feld(QStringLiteral("SELECT count(*) FROM verbindpferdkrankheit")),
                 vorher);
    }

    // Beside the history, a new shoeing appointment for the horse shown; the
    // hints of the link buttons say what each does to the horse.
    void termineUndHinweise()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(6));
        QString kontext;
        // Registers the command the button calls; the horse it acts on arrives as the context
        // "pferd;6".
        registriereBefehl(QStringLiteral("beschlagsTermin"), TModul::Frei, [&](const QString& k) { kontext = k; });
        kind<QToolButton>(f, "btnBeschlagstermin")->click();
        QVERIFY2(m_dialoge->texte().isEmpty(), qPrintable(m_dialoge->texte().join(QLatin1Char('|'))));
        QCOMPARE(kontext, QStringLiteral("pferd;6"));
        const QList<std::pair<const char*, QString>> hinweise = {
            {"btnBesitzerPlus", QStringLiteral("Vorhandenen Kunden an das Pferd anbinden")},
            {"btnBesitzerMinus", QStringLiteral("Kunden-Anbindung des Pferdes löschen")},
            {"btnKrankheitPlus", QStringLiteral("Krankheit ändern")},
            {"btnKrankheitMinus", QStringLiteral("Krankheit löschen")}};
        // Each link button's tooltip says what it does.
        for (const auto& [knopfName, hinweis] : hinweise)
            QCOMPARE(kind<QToolButton>(f, knopfName)->toolTip(), hinweis);
    }

    // The Delete key in the owners list removes the link after asking; the
    // horse keeps the owner's name it shows.
    void besitzerMitEntfernen()
    {
        kleineDb();
        // The horse keeps an owner's name in its address; it must survive removing the link.
        DBase->fuehreSkriptAus(QStringLiteral("UPDATE pferd SET adresse = 'Brandt, Claudia' WHERE id = 6;"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(6));
        auto* besitzer = kind<QTreeWidget>(f, "lstvBesitzer");
        QCOMPARE(besitzer->topLevelItemCount(), 1);
        besitzer->setCurrentItem(besitzer->topLevelItem(0));
        // The window is made active and the tree focused so the key press reaches the owners list.
        QApplication::setActiveWindow(f->window());
        besitzer->setFocus();
        // Two answers in order: the first Delete is declined, the second confirmed.
        m_dialoge->antworten << TAntwort::Nein << TAntwort::Ja;
        QTest::keyClick(besitzer, Qt::Key_Delete);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = 6")), QStringLiteral("1"));
        // Only one question so far: the declined delete asked once and removed nothing.
        QCOMPARE(m_dialoge->fragen.size(), 1);
        QCOMPARE(m_dialoge->fragen.last(), QStringLiteral("Wollen Sie die Verbindung zu < Brandt, Claudia > wirklich löschen?"));
        QTest::keyClick(besitzer, Qt::Key_Delete);
        QCOMPARE(besitzer->topLevelItemCount(), 0);
        QCOMPARE(feld(QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = 6")), QStringLiteral("0"));
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = 6")), QStringLiteral("Brandt, Claudia"));
    }

    // The column chooser: a column taken out stays out after the window is
    // opened again.
    void spaltenWahl()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        QHeaderView* kopf = f->liste()->header();
        QVERIFY(kopf->sectionSize(3) > 0);
        // Emitting the header's context menu request opens the column chooser; it offers one
        // action per column.
        Q_EMIT kopf->customContextMenuRequested(QPoint(10, 5));
        auto* menue = f->findChild<QMenu*>(QStringLiteral("mnuSpalten"));
        QVERIFY(menue);
        QCOMPARE(menue->actions().size(), 13);
        QAction* adresse = menue->actions().at(3);
        QCOMPARE(adresse->text(), QStringLiteral("Adresse"));
        // Triggering "Adresse" hides column 3 by setting its width to 0.
        adresse->trigger();
        menue->close();
        QCOMPARE(kopf->sectionSize(3), 0);
        f->schliesseFenster();
        QTRY_VERIFY(!frmPferde);
        // After the close, the ini's column list for the window no longer holds "Adresse".
        QVERIFY(!TIniDatei(sIniDatei).liesText(QStringLiteral("frmPferde"), QStringLiteral("Spalten"), {})
                     .split(QLatin1Char(';')).contains(QStringLiteral("Adresse")));
        f = oeffne();
        QCOMPARE(f->liste()->header()->sectionSize(3), 0);
        // On reopening, column 3 stays hidden while its neighbour keeps its width.
        QVERIFY(f->liste()->header()->sectionSize(4) > 0);
    }

    // The programme page is kept hidden, its grid set up all the same.
    void programmGitter()
    {
        kleineDb();
        TfrmPferde* f = oeffne();
        auto* gitter = kind<QTableWidget>(f, "sgPP");
        // The grid is built even though its page is hidden: 7 rows, 11 columns, columns 6 and 10
        // hidden.
        QCOMPARE(gitter->rowCount(), 7);
        QCOMPARE(gitter->columnCount(), 11);
        QCOMPARE(gitter->item(0, 2)->text(), QStringLiteral("Leistung"));
        QVERIFY(gitter->isColumnHidden(6) && gitter->isColumnHidden(10) && !gitter->isColumnHidden(5));
        auto* zeiten = kind<QComboBox>(f, "cmbPP");
        QCOMPARE(zeiten->count(), 10);
        // The combo holds its 10 entries but is not visible.
        QVERIFY(!zeiten->isVisibleTo(f));
        auto* seiten = kind<QTabWidget>(f, "tabSeiten");
        QVERIFY(!seiten->isTabVisible(seiten->indexOf(kind<QWidget>(f, "tabDienstleistungen"))));
        QVERIFY(seiten->isTabVisible(seiten->indexOf(kind<QWidget>(f, "tabStellungen"))));
    }

    // "-" on the page "Termine" deletes only the hoof protocol row, after asking.
    void hufprotokollLoeschen()
    {
        kleineDb();
        // Two history rows for horse 1, 40 and 41; the next shoeing is 42 days after the last.
        DBase->fuehreSkriptAus(QStringLiteral(
            "UPDATE pferd SET letzterbeschlag = 45000, naechsterbeschlag = 45042 WHERE id = 1;"
            "INSERT INTO verbindbeschlag (id, pferdindex, datum) VALUES (40, 1, 45000), (41, 1, 44958);"));
        TfrmPferde* f = oeffne();
        QVERIFY(f->zeigePferd(1));
        auto* historie = kind<QTreeWidget>(f, "lstvBeschlag");
        QCOMPARE(historie->topLevelItemCount(), 2);
        // Finds the row whose column 0 holds the id; returns null when none does.
        const auto zeileMitId = [historie](const QString& id) {
            for (int i = 0; i < historie->topLevelItemCount(); ++i)
                if (historie->topLevelItem(i)->text(0) == id)
                    return historie->topLevelItem(i);
            return static_cast<QTreeWidgetItem*>(nullptr);
        };
        historie->setCurrentItem(zeileMitId(QStringLiteral("40")));
        // First answer declines, second confirms.
        m_dialoge->antworten << TAntwort::Nein << TAntwort::Ja;
        kind<QToolButton>(f, "btnHufMinus")->click();
        QCOMPARE(historie->topLevelItemCount(), 2);
        QVERIFY(m_dialoge->fragen.last().startsWith(QStringLiteral("Wollen Sie das Hufprotokoll < ")));
        kind<QToolButton>(f, "btnHufMinus")->click();
        QCOMPARE(historie->topLevelItemCount(), 1);
        QCOMPARE(feld(QStringLiteral("SELECT group_concat(id) FROM verbindbeschlag")), QStringLiteral("41"));
        // Deleting a protocol row leaves the horse's next shoeing as stored.
        QCOMPARE(feld(QStringLiteral("SELECT CAST(naechsterbeschlag AS INTEGER) FROM pferd WHERE id = 1")), QStringLiteral("45042"));
    }

    // The window on the demo database, as the user sees it.
    void bild()
    {
        oeffneDemoKopie(m_ordner);
        TfrmPferde* f = oeffnePferde();
        f->resize(1000, 560);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The demo database holds more than a hundred horses, so the list fills its area.
        QVERIFY(f->liste()->anzahl() > 100);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmPferde_liste.png"),
                    {"lstvPferde", "pnlBuchstaben", "cmbSortier", "mnuBefehle"});
        QVERIFY(f->zeigePferd(4));
        QVERIFY(kind<QTreeWidget>(f, "lstvKrankheit")->topLevelItemCount() > 0);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmPferde_detail.png"),
                    {"editName", "cmbTierart", "cmbRasse", "editGeburtstag", "editStall", "lstvBesitzer",
                     "lstvKrankheit", "cmbRhythmus"});
        // Tab 1 holds the shoeing history, tab 2 the stances.
        kind<QTabWidget>(f, "tabSeiten")->setCurrentIndex(1);
        QVERIFY(kind<QTreeWidget>(f, "lstvBeschlag")->topLevelItemCount() > 0);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmPferde_termine.png"), {"lstvBeschlag"});
        kind<QTabWidget>(f, "tabSeiten")->setCurrentIndex(2);
        PRUEFE_BILD(f, QStringLiteral("tarnisel_frmPferde_stellungen.png"),
                    {"imgVorne", "imgHinten", "lblVorne", "lblHinten"});
    }
};

TARNISEL_TEST_MAIN(TestPferdeUi)
#include "tst_pferdeui.moc"
