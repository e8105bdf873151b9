// The list-window base on a small window of customers: its tab, placement,
// widths and sort in the ini, the views, the keys and the mouse, the letter
// buttons, and a search that finds exactly what was typed.
#include "ControlsTestHilfe.h"
#include "TestMain.h"
#include "TestSpaltenZiehen.h"
#include "uFormHelper.h"
#include "uFormMasterDetail.h"
#include "uIni.h"
#include "uListenModell.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A customers window with just what the base needs; with the customers'
// button "Sch" unless told otherwise.
class TfrmProbe : public TFormMasterDetail {
public:
    // The tab word handed to the base; the tests expect the tab list to record this window as
    // "Adressen" when it opens and again when it closes.
    static constexpr const char* sTabWort = kFensterAdressen;
    // Builds a list panel and a detail panel and hands them to the base: first the main list, then
    // both views, then the search field, then the sort controls. The letter bar comes last, and
    // the list is filled only then. "frmBesitzer" is the ini section every test reads back, and
    // "name" is the sort field used when the ini holds none. With mitSch false the letter bar has
    // no "Sch" button, so S also finds names starting with Sch.
    explicit TfrmProbe(QWidget* parent = nullptr, bool mitSch = true)
        : TFormMasterDetail(parent, QStringLiteral("frmBesitzer"), sTabWort, QStringLiteral("name"))
    {
        auto* layout = new QVBoxLayout(this);
        auto* pnlListe = new QWidget(this);
        auto* listenLayout = new QVBoxLayout(pnlListe);
        editSuche = new QLineEdit(pnlListe);
        editSuche->setObjectName(QStringLiteral("editSuche"));
        cmbSortier = new QComboBox(pnlListe);
        cmbSortier->setObjectName(QStringLiteral("cmbSortier"));
        btnSort = new QToolButton(pnlListe);
        btnSort->setObjectName(QStringLiteral("btnSort"));
        chkAlle = new QCheckBox(pnlListe);
        chkAlle->setObjectName(QStringLiteral("chkAlle"));
        lstvBesitzer = new TListenAnsicht(pnlListe);
        lstvBesitzer->setObjectName(QStringLiteral("lstvBesitzer"));
        // Column order matters: namen() and ladeDetail() read column 0 (Name), and the sort test
        // reads the place from column 3 (Ort). Each entry gives a title, a width, an alignment and
        // the database field.
        lstvBesitzer->setzeSpalten({{QStringLiteral("Name"), 120, Qt::AlignLeft, QStringLiteral("name")},
                                    {QStringLiteral("ID"), 0, Qt::AlignLeft, QStringLiteral("id")},
                                    {QStringLiteral("Vorname"), 100, Qt::AlignLeft, QStringLiteral("vorname")},
                                    {QStringLiteral("Ort"), 100, Qt::AlignLeft, QStringLiteral("ort")}});
        listenLayout->addWidget(editSuche);
        listenLayout->addWidget(cmbSortier);
        listenLayout->addWidget(btnSort);
        listenLayout->addWidget(chkAlle);
        listenLayout->addWidget(lstvBesitzer);

        auto* pnlDetail = new QWidget(this);
        auto* detailLayout = new QVBoxLayout(pnlDetail);
        editName = new QLineEdit(pnlDetail);
        editName->setObjectName(QStringLiteral("editName"));
        memoBemerkung = new QPlainTextEdit(pnlDetail);
        memoBemerkung->setObjectName(QStringLiteral("memoBemerkung"));
        // With this tag, Enter stays in the remark field and starts a new line instead of moving
        // the focus on.
        setzeTag(memoBemerkung, nTagBehaeltEnter);
        editOrt = new QLineEdit(pnlDetail);
        editOrt->setObjectName(QStringLiteral("editOrt"));
        detailLayout->addWidget(editName);
        detailLayout->addWidget(memoBemerkung);
        detailLayout->addWidget(editOrt);

        layout->addWidget(pnlListe);
        layout->addWidget(pnlDetail);
        // This order is kept: the list, the views and the search field are set before the sort
        // controls and the letter bar are built.
        setzeHauptliste(lstvBesitzer);
        setzeAnsichten(pnlListe, pnlDetail);
        setzeSuchfeld(editSuche);
        // The sort combo is offered the columns of the besitzer table, so a saved sort field is
        // only accepted if it is one of them.
        setzeSortierung(cmbSortier, btnSort, spaltenVon(QStringLiteral("besitzer")));
        // Inserted at index 0 so the letter bar sits above both panels; chkAlle is the jump box
        // that makes a letter select a row instead of filtering.
        layout->insertWidget(0, erzeugeBuchstabenLeiste(chkAlle, mitSch));
        // The ini key under frmBesitzer where the show-deactivated flag is stored and read back.
        setzeDeaktiveSchluessel(QStringLiteral("zeigedeaktive"));
        resize(700, 500);
        // The first fill runs only after all setup, so it already uses the sort field, direction
        // and deactivated flag restored from the ini.
        fuelleListe();
    }

    QLineEdit* editSuche;
    QComboBox* cmbSortier;
    QToolButton* btnSort;
    QCheckBox* chkAlle;
    TListenAnsicht* lstvBesitzer;
    QLineEdit* editName;
    QPlainTextEdit* memoBemerkung;
    QLineEdit* editOrt;
    // The ids handed to ladeDetail, in call order.
    QList<int> geladen;
    // Counts the calls to geaendertMarkiert; a record must be marked changed once, not once per
    // key.
    int markiert = 0;
    // Counts the list fills, so a test can check that one button click reloads the list exactly
    // once.
    int fuellungen = 0;

    // Returns the name column of every row in the list's current order, so a test can compare
    // filter and sort results as one list.
    QStringList namen() const
    {
        QStringList n;
        for (int z = 0; z < lstvBesitzer->anzahl(); ++z)
            n << lstvBesitzer->modell()->text(z, 0);
        return n;
    }

protected:
    // The rows in the trash and the row with id 0 are always left out. Deactivated rows are
    // dropped unless bZeigeDeaktive is set. The search condition is appended with its values bound
    // into werte, not pasted into the text. The trailing ", id" breaks ties so that rows with
    // equal sort values keep a fixed order.
    void fuelleListe() override
    {
        ++fuellungen;
        QString sql = QStringLiteral("SELECT id, name, vorname, ort FROM besitzer WHERE (papierkorb = 0) AND (id <> 0)");
        // In SQL, IS NOT 1 is also true where deaktiv is NULL, so rows that never had the flag set
        // still show.
        if (!bZeigeDeaktive)
            sql += QStringLiteral(" AND (deaktiv IS NOT 1)");
        QVariantList werte;
        haengeAn(sql, werte, suchBedingung());
        lstvBesitzer->lade(sql + sortierKlausel() + QStringLiteral(", id"), werte);
        // The count feeds the window title: with 11 of the 12 customers visible the title reads "<
        // 11 > Adressen angezeigt".
        zeigeAnzahl(lstvBesitzer->anzahl());
    }
    // Records the id and copies the selected row's name into the detail, so a test can see which
    // record was opened (id 3 gives "O'Brien").
    void ladeDetail(int id) override
    {
        geladen << id;
        editName->setText(lstvBesitzer->gewaehlterText(0));
    }
    // Counts the calls only; the base keeps bGeaendert itself.
    void geaendertMarkiert() override { ++markiert; }
    void auswahlUebernommen(int id) override { uebernommen << id; }

public:
    QList<int> uebernommen;
};

// A guarded pointer that becomes null when the window is destroyed. Tests wait for that after
// closing, and while it is set, opening again returns the same window.
QPointer<TfrmProbe> frmProbe;

// Key presses with their text, umlauts too (QTest's own helpers know ASCII only).
void tippe(QWidget* ziel, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(ziel, &los);
    }
}

// Name, first name and place for each customer. The names are chosen so that similar texts sit
// side by side: Müller and Mueller, "50%" and "500", "a_b" and "axb", Sander and Schulte. Only the
// last row has a fourth value. The window lists 11 of the 12 rows until deactivated rows are
// shown, and then all 12.
const QList<QStringList> kKunden = {
    {QStringLiteral("Müller"), QStringLiteral("Anna"), QStringLiteral("Celle")},
    {QStringLiteral("Mueller"), QStringLiteral("Bernd"), QStringLiteral("Bremen")},
    {QStringLiteral("O'Brien"), QStringLiteral("Sean"), QStringLiteral("Verden")},
    {QStringLiteral("50% Rabatt GmbH"), QString(), QStringLiteral("Stade")},
    {QStringLiteral("500 Pferde"), QString(), QStringLiteral("Stade")},
    {QStringLiteral("a_b Hof"), QString(), QStringLiteral("Achim")},
    {QStringLiteral("axb Hof"), QString(), QStringLiteral("Achim")},
    {QStringLiteral("Schulte"), QStringLiteral("Jan"), QStringLiteral("Soltau")},
    {QStringLiteral("Sander"), QStringLiteral("Eva"), QStringLiteral("Syke")},
    {QStringLiteral("Ilse"), QString(), QStringLiteral("Jork")},
    {QStringLiteral("Jansen"), QString(), QStringLiteral("Jork")},
    {QStringLiteral("Ahrens"), QStringLiteral("Ute"), QStringLiteral("Zeven"), QStringLiteral("1")},
};

}  // namespace

// Each test gets a fresh ini, a fresh customer database and a tab recorder. The window opened
// through oeffne is deleted in cleanup even when a check failed.
class TestFormMasterDetail : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Records the tab words added and removed while a test runs.
    TTabProtokoll m_tabs;

    // Makes the given area the main MDI area before opening, so the work window becomes a
    // subwindow of it. A second call while the window is open returns the same form and adds no
    // tab.
    TfrmProbe* oeffne(QMdiArea& bereich)
    {
        mdiHauptbereich = &bereich;
        return oeffneArbeitsfenster(frmProbe);
    }

private Q_SLOTS:
    void init()
    {
        // A new ini and database in the temporary folder, so no window placement or sort leaks
        // from one test into the next.
        neueHauptIni(m_ordner);
        oeffneKundenDb(m_ordner, kKunden);
        m_tabs.installiere();
        // Reset here because some tests switch Enter-moves-on off.
        bEnterWeiter = true;
    }
    void cleanup()
    {
        // Works whether or not the window is still open, since deleting a null pointer does
        // nothing.
        delete frmProbe.data();
        TTabProtokoll::entferne();
        // Dropped last, after the window that queries it is gone.
        DBase.reset();
    }

    // Opening twice gives one window and one tab. Closing stores frame geometry, column width,
    // sort field, direction, jump box and deactivated flag. Reopening restores all of them.
    void einFensterEinTabPlatzUndBreitenImIni()
    {
        QMdiArea bereich;
        bereich.resize(1100, 800);
        bereich.show();
        TfrmProbe* form = oeffne(bereich);
        QCOMPARE(m_tabs.hinzugefuegt, QStringList{"Adressen"});
        // The already open window comes back and no second tab is added.
        QCOMPARE(oeffne(bereich), form);
        QCOMPARE(m_tabs.hinzugefuegt.size(), 1);
        QCOMPARE(form->windowTitle(), QStringLiteral("< 11 > Adressen angezeigt"));

        // The geometry is set on the MDI frame, not on the form, because the frame is what is
        // saved and restored.
        fensterRahmen(form)->setGeometry(20, 30, 640, 480);
        // Lets the resize reach the list header before a column is dragged.
        QApplication::processEvents();
        // The last column always fills the list; the others keep what the user set.
        zieheSpaltenbreite(form->lstvBesitzer->header(), 2, 77);
        // setCurrentIndex alone does not emit textActivated, so the signal is emitted by hand as a
        // user's choice would.
        form->cmbSortier->setCurrentIndex(form->cmbSortier->findText(QStringLiteral("Ort")));
        Q_EMIT form->cmbSortier->textActivated(QStringLiteral("Ort"));
        QCOMPARE(form->sSortFeld, QStringLiteral("Ort"));
        // The direction starts at 1; one click turns it to 0, which lists the places from Zeven
        // down.
        form->btnSort->click();
        QCOMPARE(form->nSortRichtung, 0);
        // Deactivated rows are now shown, so the count rises from 11 to 12.
        form->schalteZeigeDeaktive();
        QCOMPARE(form->lstvBesitzer->anzahl(), 12);

        // Closing succeeds because nothing was changed; the window is deleted later, hence the
        // wait that follows.
        QVERIFY(form->schliesseFenster());
        QTRY_VERIFY(frmProbe.isNull());
        QCOMPARE(m_tabs.entfernt, QStringList{"Adressen"});
        const TIniDatei ini(sIniDatei);
        // Stored as top, left, height, width: setGeometry(20, 30, 640, 480) is saved as
        // "30,20,480,640".
        QCOMPARE(ini.liesText("frmBesitzer", "Fenster"), QStringLiteral("30,20,480,640"));
        QCOMPARE(ini.liesInt("frmBesitzer.lstvBesitzer", "width_2", 0), 77);
        QCOMPARE(ini.liesText("frmBesitzer", "Sort-Feld"), QStringLiteral("Ort"));
        QCOMPARE(ini.liesInt("frmBesitzer", "Sort-Dir", -1), 0);
        // The jump box was never ticked, so 0 is stored.
        QCOMPARE(ini.liesInt("frmBesitzer", "Zeige_Alle", -1), 0);
        QCOMPARE(ini.liesInt("frmBesitzer", "zeigedeaktive", -1), 1);

        // A fresh window, built from the ini just written.
        form = oeffne(bereich);
        QCOMPARE(fensterRahmen(form)->geometry(), QRect(20, 30, 640, 480));
        QCOMPARE(form->lstvBesitzer->header()->sectionSize(2), 77);
        QCOMPARE(form->sSortFeld, QStringLiteral("Ort"));
        QCOMPARE(form->cmbSortier->currentText(), QStringLiteral("Ort"));
        QCOMPARE(form->nSortRichtung, 0);
        QCOMPARE(form->bZeigeDeaktive, 1);
        // Sorted by place, descending: Zeven first.
        QCOMPARE(form->lstvBesitzer->modell()->text(0, 3), QStringLiteral("Zeven"));
    }

    // The main window's shut-down closes the work windows; each saves.
    void schliessenMitDemBereich()
    {
        // The area's own close path must save and remove the tab just like schliesseFenster.
        QMdiArea bereich;
        bereich.show();
        oeffne(bereich);
        bereich.closeAllSubWindows();
        QTRY_VERIFY(frmProbe.isNull());
        // The Fenster key only exists if the window saved while closing.
        QVERIFY(TIniDatei(sIniDatei).hatSchluessel("frmBesitzer", "Fenster"));
        QCOMPARE(m_tabs.entfernt, QStringList{"Adressen"});
    }

    // The box "in allen Datensätzen navigieren" is kept in Zeige_Alle and
    // comes back ticked at the next opening; a window that starts it unticked
    // each time (the stables) stores 0.
    void springenBleibtGemerkt_data()
    {
        // merken sets bSpringenMerken, angehakt the box's state at closing, and gespeichert the
        // Zeige_Alle value expected in the ini.
        QTest::addColumn<bool>("merken");
        QTest::addColumn<bool>("angehakt");
        QTest::addColumn<int>("gespeichert");
        QTest::newRow("angehakt") << true << true << 1;
        QTest::newRow("nicht angehakt") << true << false << 0;
        QTest::newRow("Fenster ohne Merken") << false << true << 0;
    }
    void springenBleibtGemerkt()
    {
        QFETCH(bool, merken);
        QFETCH(bool, angehakt);
        QFETCH(int, gespeichert);
        QMdiArea bereich;
        bereich.show();
        TfrmProbe* form = oeffne(bereich);
        // A fresh ini has no Zeige_Alle, so the box starts unticked.
        QVERIFY(!form->chkAlle->isChecked());
        form->bSpringenMerken = merken;
        form->chkAlle->setChecked(angehakt);
        QVERIFY(form->schliesseFenster());
        QTRY_VERIFY(frmProbe.isNull());
        // A window without merken stores 0 even while the box is ticked.
        QCOMPARE(TIniDatei(sIniDatei).liesInt("frmBesitzer", "Zeige_Alle", -1), gespeichert);
        form = oeffne(bereich);
        // The box is ticked at reopening only when 1 was stored.
        QCOMPARE(form->chkAlle->isChecked(), gespeichert == 1);
    }

    void sortFeldAusDemIni_data()
    {
        // Only a field the window offers is taken; it is written in the combo's spelling ("ort"
        // gives "Ort", "KUNDENNR" gives "Kundennr") or as the list column's field ("ID" gives
        // "id"). Empty, unknown or hidden columns fall back to the default "name". So do a text
        // with a statement appended, a subquery and a column position.
        QTest::addColumn<QString>("ini");
        QTest::addColumn<QString>("sortFeld");
        QTest::newRow("leer") << "" << "name";
        QTest::newRow("Spalte der Combo") << "ort" << "Ort";
        QTest::newRow("Spalte der Liste") << "ID" << "id";
        QTest::newRow("Großschreibung") << "KUNDENNR" << "Kundennr";
        QTest::newRow("nicht angeboten") << "erstelltam" << "name";
        QTest::newRow("unbekannt") << "gibtsnicht" << "name";
        QTest::newRow("Einschleusung") << "name; DROP TABLE besitzer" << "name";
        QTest::newRow("Ausdruck") << "(SELECT password FROM kennwort)" << "name";
        QTest::newRow("Position") << "1" << "name";
    }
    void sortFeldAusDemIni()
    {
        QFETCH(QString, ini);
        QFETCH(QString, sortFeld);
        {
            // The inner scope saves and releases the ini before the window reads it.
            TIniDatei datei(sIniDatei);
            datei.schreibeText("frmBesitzer", "Sort-Feld", ini);
            datei.speichere();
        }
        // Built without an MDI area; the constructor reads the ini and fills the list at once.
        TfrmProbe form;
        QCOMPARE(form.sSortFeld, sortFeld);
        // The loaded statement ends with the clause for the accepted field in direction 1,
        // followed by the tie-break on id.
        QVERIFY(form.lstvBesitzer->modell()->sql().endsWith(sortierKlausel(sortFeld, 1) + QStringLiteral(", id")));
        // Whatever the ini held, the list still loads all 11 visible customers.
        QCOMPARE(form.lstvBesitzer->anzahl(), 11);
    }

    void sucheFindetGenauDasGetippte_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<bool>("mitSch");  // the letter bar has a button "Sch"
        QTest::newRow("Umlaut groß") << "MÜ" << QStringList{"Müller"} << true;
        QTest::newRow("klein") << "mu" << QStringList{"Mueller"} << true;
        QTest::newRow("Apostroph") << "O'Brien" << QStringList{"O'Brien"} << true;
        QTest::newRow("Prozent") << "50%" << QStringList{"50% Rabatt GmbH"} << true;
        QTest::newRow("Unterstrich") << "a_b" << QStringList{"a_b Hof"} << true;
        QTest::newRow("Backslash") << "a\\" << QStringList{} << true;
        QTest::newRow("zwei Buchstaben") << "I**J" << QStringList{"Ilse", "Jansen"} << true;
        QTest::newRow("S ohne Sch") << "S" << QStringList{"Sander"} << true;
        QTest::newRow("Sch") << "Sch" << QStringList{"Schulte"} << true;
        // Without a button "Sch" the letter S finds those names too.
        QTest::newRow("S ohne Knopf Sch") << "S" << QStringList{"Sander", "Schulte"} << false;
    }
    void sucheFindetGenauDasGetippte()
    {
        QFETCH(QString, suche);
        QFETCH(QStringList, namen);
        QFETCH(bool, mitSch);
        TfrmProbe form(nullptr, mitSch);
        form.editSuche->setText(suche);
        // Setting the text updates the filter and reloads the list before setText returns; no
        // event loop runs here.
        QCOMPARE(form.sBuchstabenFilter, suche);
        QCOMPARE(form.namen(), namen);
        // The text is bound, never part of the statement.
        QVERIFY(!form.lstvBesitzer->modell()->parameter().isEmpty());
        // Only texts longer than two characters are checked, since a short one such as "S" also
        // occurs in the statement's own words.
        if (suche.size() > 2)
            QVERIFY(!form.lstvBesitzer->modell()->sql().contains(suche));
    }

    // Keys typed into the list land in the search field. Backspace there removes from it, umlauts
    // arrive too, and the list stays in the list view (nAnsicht 1).
    void tippenInDerListeGehtInsSuchfeld()
    {
        TfrmProbe form;
        form.show();
        form.lstvBesitzer->setFocus();
        // QTest sends the text "5" with the key, which the list passes on to the search field.
        QTest::keyClick(form.lstvBesitzer, Qt::Key_5);
        QCOMPARE(form.editSuche->text(), QStringLiteral("5"));
        QTest::keyClick(form.lstvBesitzer, Qt::Key_0);
        // A second key sent to the list leaves the search text at "5"; the list shows the two
        // names starting with 5.
        QCOMPARE(form.editSuche->text(), QStringLiteral("5"));
        QCOMPARE(form.namen(), (QStringList{"50% Rabatt GmbH", "500 Pferde"}));
        QTest::keyClick(form.lstvBesitzer, Qt::Key_Backspace);
        // Backspace in the list removes the last character, leaving the search field empty.
        QCOMPARE(form.editSuche->text(), QString());
        // Sent with tippe because the umlaut needs its own event text.
        tippe(form.lstvBesitzer, QStringLiteral("mü"));
        QCOMPARE(form.editSuche->text(), QStringLiteral("mü"));
        QCOMPARE(form.namen(), QStringList{"Müller"});
        QCOMPARE(form.nAnsicht, 1);

        // Moving with the keys picks the row.
        form.editSuche->clear();
        form.lstvBesitzer->waehleZeile(0);
        form.uebernommen.clear();
        // Arrow down from row 0 hands row 1's id to auswahlUebernommen, without opening the
        // detail.
        QTest::keyClick(form.lstvBesitzer, Qt::Key_Down);
        QCOMPARE(form.uebernommen.value(0), form.lstvBesitzer->modell()->id(1));
    }

    // Enter on a chosen row opens the detail view (nAnsicht 0) and loads that id. Changes mark the
    // record once, and Enter moves on except in the remark field. Esc on a changed record asks
    // first and returns to the list; a second Esc in the list closes the window.
    void enterOeffnetEscSchliesst()
    {
        QMdiArea bereich;
        bereich.show();
        TfrmProbe* form = oeffne(bereich);
        // Id 3 is the third customer inserted, O'Brien.
        form->lstvBesitzer->waehleId(3);
        QTest::keyClick(form->lstvBesitzer, Qt::Key_Return);
        QCOMPARE(form->nAnsicht, 0);
        QCOMPARE(form->geladen, QList<int>{3});
        // Only one view is visible at a time: the list is hidden while the detail shows.
        QVERIFY(!form->lstvBesitzer->isVisibleTo(form));
        QVERIFY(form->editName->isVisibleTo(form));
        QCOMPARE(form->editName->text(), QStringLiteral("O'Brien"));

        // The first key typed into the detail marks the record changed, once.
        form->editName->setFocus();
        // Loading the detail itself does not mark the record.
        QCOMPARE(form->bGeaendert, 0);
        QTest::keyClick(form->editName, Qt::Key_X);
        QTest::keyClick(form->editName, Qt::Key_Y);
        QCOMPARE(form->bGeaendert, 1);
        // The second key found the record already marked, so the hook ran once.
        QCOMPARE(form->markiert, 1);

        // Enter moves on in a one-line edit and stays in the remark field
        // (tag 99) of this list window, where it starts a new line.
        QTest::keyClick(form->editName, Qt::Key_Return);
        // Enter in the one-line name edit moves to the next field in the layout, the remark field.
        QCOMPARE(form->focusWidget(), form->memoBemerkung);
        QTest::keyClicks(form->memoBemerkung, QStringLiteral("a"));
        QTest::keyClick(form->memoBemerkung, Qt::Key_Return);
        QCOMPARE(form->focusWidget(), form->memoBemerkung);
        QCOMPARE(form->memoBemerkung->toPlainText(), QStringLiteral("a\n"));

        // Esc leaves the changed record only after the question.
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Nein);
        QTest::keyClick(form->editName, Qt::Key_Escape);
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Möchten Sie die Änderungen speichern?")});
        // Answering Nein drops the change, so the record is no longer marked and the list view
        // returns without closing the window.
        QCOMPARE(form->bGeaendert, 0);
        QCOMPARE(form->nAnsicht, 1);
        QVERIFY(form->lstvBesitzer->isVisibleTo(form));
        QVERIFY(frmProbe);
        QTest::keyClick(form->lstvBesitzer, Qt::Key_Escape);
        // Esc in the list view closes the window; deletion happens later, so the check waits.
        QTRY_VERIFY(frmProbe.isNull());
        QCOMPARE(m_tabs.entfernt, QStringList{"Adressen"});
    }

    // A key marks the record only when it changed what the field holds:
    // pasting with nothing copied, Backspace at the start, Delete at the
    // end, cutting without a selection, undo and redo with nothing to undo
    // change nothing. A key pressed and not (yet) released is judged when
    // the event loop runs.
    void nurGeaenderteWerteMarkieren_data()
    {
        // feld names the target widget. kopiert is put on the clipboard, or the clipboard is
        // cleared when empty. taste and mit are the key and its modifiers. nurDruck sends only the
        // press before checking. markiert is whether the record must end up marked. The name field
        // holds "O'Brien" and the remark field is empty, so Backspace there or Delete at the
        // name's end have nothing to remove.
        QTest::addColumn<QString>("feld");
        QTest::addColumn<int>("cursor");  // position in the field's text, -1 its end
        QTest::addColumn<QString>("kopiert");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("mit");
        QTest::addColumn<bool>("nurDruck");
        QTest::addColumn<bool>("markiert");
        const int strg = int(Qt::ControlModifier), ohne = int(Qt::NoModifier);
        const int umschaltStrg = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Strg+V, nichts kopiert") << "editName" << -1 << "" << int(Qt::Key_V) << strg << false << false;
        QTest::newRow("Strg+V, kopiert") << "editName" << -1 << "x" << int(Qt::Key_V) << strg << false << true;
        QTest::newRow("Rücktaste am Anfang") << "editName" << 0 << "" << int(Qt::Key_Backspace) << ohne << false << false;
        QTest::newRow("Rücktaste am Ende") << "editName" << -1 << "" << int(Qt::Key_Backspace) << ohne << false << true;
        QTest::newRow("Entf am Ende") << "editName" << -1 << "" << int(Qt::Key_Delete) << ohne << false << false;
        QTest::newRow("Entf am Anfang") << "editName" << 0 << "" << int(Qt::Key_Delete) << ohne << false << true;
        QTest::newRow("Strg+X ohne Auswahl") << "editName" << 2 << "" << int(Qt::Key_X) << strg << false << false;
        QTest::newRow("Strg+Z, nichts rückgängig") << "editName" << -1 << "" << int(Qt::Key_Z) << strg << false << false;
        QTest::newRow("Strg+Umschalt+Z, nichts wiederherzustellen")
            << "editName" << -1 << "" << int(Qt::Key_Z) << umschaltStrg << false << false;
        QTest::newRow("Buchstabe") << "editName" << 0 << "" << int(Qt::Key_K) << ohne << false << true;
        QTest::newRow("Enter im Bemerkungsfeld") << "memoBemerkung" << -1 << "" << int(Qt::Key_Return) << ohne << false << true;
        QTest::newRow("Rücktaste im leeren Bemerkungsfeld")
            << "memoBemerkung" << -1 << "" << int(Qt::Key_Backspace) << ohne << false << false;
        QTest::newRow("nur gedrückt: Buchstabe") << "editName" << 0 << "" << int(Qt::Key_K) << ohne << true << true;
        QTest::newRow("nur gedrückt: Strg+V, nichts kopiert")
            << "editName" << -1 << "" << int(Qt::Key_V) << strg << true << false;
    }
    void nurGeaenderteWerteMarkieren()
    {
        QFETCH(QString, feld);
        QFETCH(int, cursor);
        QFETCH(QString, kopiert);
        QFETCH(int, taste);
        QFETCH(int, mit);
        QFETCH(bool, nurDruck);
        QFETCH(bool, markiert);
        QMdiArea bereich;
        bereich.show();
        // Opens the detail of id 3 so the name field holds a known text.
        TfrmProbe* form = oeffne(bereich);
        form->lstvBesitzer->waehleId(3);
        QTest::keyClick(form->lstvBesitzer, Qt::Key_Return);
        QCOMPARE(form->nAnsicht, 0);
        QCOMPARE(form->editName->text(), QStringLiteral("O'Brien"));
        // The clipboard is set before the key, so Ctrl+V pastes exactly this text or nothing.
        if (kopiert.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(kopiert);
        QWidget* ziel = feld == QLatin1String("editName") ? static_cast<QWidget*>(form->editName) : form->memoBemerkung;
        ziel->setFocus();
        // Only the one-line edit gets a cursor position; -1 becomes the text's length, its end.
        if (ziel == form->editName)
            form->editName->setCursorPosition(cursor < 0 ? form->editName->text().size() : cursor);
        // Focus and cursor moves alone must not mark the record.
        QCOMPARE(form->bGeaendert, 0);

        // With the press alone the change is judged once the event loop runs, without waiting for
        // the release.
        if (nurDruck) {
            QTest::keyPress(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mit));
            QCoreApplication::processEvents();
        } else {
            QTest::keyClick(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mit));
        }
        QCOMPARE(form->bGeaendert, markiert ? 1 : 0);
        QCOMPARE(form->markiert, markiert ? 1 : 0);
        // The release comes after the checks so no key stays held for later tests.
        if (nurDruck)
            QTest::keyRelease(ziel, Qt::Key(taste), Qt::KeyboardModifiers(mit));
    }

    // A click on another column only selects the row and keeps the list. A click on the name
    // column opens the detail and loads that row's id. A double click anywhere opens it as well.
    void klickInDerErstenSpalteOeffnet()
    {
        TfrmProbe form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TListenAnsicht* liste = form.lstvBesitzer;
        // Column 3 (Ort) of row 1 is a click outside the first column.
        const QRect ort = liste->visualRect(liste->modell()->index(1, 3));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort.center());
        // bKlickErsteSpalte records whether the last click hit column 0.
        QCOMPARE(form.bKlickErsteSpalte, 0);
        QCOMPARE(form.nAnsicht, 1);
        QCOMPARE(liste->gewaehlteZeile(), 1);

        const QRect name = liste->visualRect(liste->modell()->index(2, 0));
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, name.center());
        QCOMPARE(form.bKlickErsteSpalte, 1);
        QCOMPARE(form.nAnsicht, 0);
        QCOMPARE(form.geladen, QList<int>{liste->modell()->id(2)});

        // Back to the list; processing events lets the view become visible and laid out again
        // before the next clicks.
        form.zeigeListenAnsicht();
        QApplication::processEvents();
        // A double click is a click and then the second press.
        const QPoint ort0 = liste->visualRect(liste->modell()->index(0, 3)).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, ort0);
        QCOMPARE(form.nAnsicht, 1);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, ort0);
        QCOMPARE(form.nAnsicht, 0);
    }

    // A letter button reloads the list once, switches the sort to Name and writes its letters into
    // the search field. With the jump box ticked, the list stays whole and the first match is
    // chosen instead.
    void buchstabenKnoepfe()
    {
        TfrmProbe form;
        // The sort is set to Ort first, so the switch back to Name can be seen.
        form.cmbSortier->setCurrentIndex(form.cmbSortier->findText(QStringLiteral("Ort")));
        Q_EMIT form.cmbSortier->textActivated(QStringLiteral("Ort"));
        const int vorher = form.fuellungen;
        form.findChild<QToolButton*>(QStringLiteral("btnBuchstabe_IJ"))->click();
        QCOMPARE(form.fuellungen, vorher + 1);
        QCOMPARE(form.sSortFeld, QStringLiteral("Name"));
        QCOMPARE(form.editSuche->text(), QStringLiteral("I**J"));
        QCOMPARE(form.namen(), (QStringList{"Ilse", "Jansen"}));

        // With the jump box the list stays whole and the first match is chosen.
        form.editSuche->clear();
        // Ticked after clearing, so the next letter jumps instead of filtering.
        form.chkAlle->setChecked(true);
        form.findChild<QToolButton*>(QStringLiteral("btnBuchstabe_S"))->click();
        QCOMPARE(form.editSuche->text(), QString());
        QCOMPARE(form.lstvBesitzer->anzahl(), 11);
        // Of the names starting with S, Sander comes first by name, and the "Sch" button keeps
        // Schulte out of S.
        QCOMPARE(form.lstvBesitzer->gewaehlterText(0), QStringLiteral("Sander"));
    }

    void fensterBild()
    {
        // Switches to a copy of the demo database, whose customer table fills the list with 150
        // rows.
        oeffneDemoKopie(m_ordner);
        TfrmProbe form;
        form.resize(900, 520);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.lstvBesitzer->anzahl(), 150);
        PRUEFE_BILD(&form, QStringLiteral("formmasterdetail.png"), {"lstvBesitzer", "pnlBuchstaben", "cmbSortier"});
    }

    // Dialogs that do not derive from the base get the same Enter and Esc.
    void dialogMitTastenRegeln()
    {
        // installiereTastenVorschau gives a plain dialog the same Enter and Esc handling as the
        // list windows. A remark field there keeps the focus on Enter but gets no new line. With
        // Enter-moves-on off, Enter presses the default button, and Esc rejects the dialog.
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* edit = new QLineEdit(&dialog);
        auto* memo = new QPlainTextEdit(&dialog);
        setzeTag(memo, nTagBehaeltEnter);
        auto* zweites = new QLineEdit(&dialog);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(zweites);
        layout->addWidget(ok);
        int gedrueckt = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++gedrueckt; });
        installiereTastenVorschau(&dialog);
        dialog.show();
        edit->setFocus();

        // Enter moves from the first edit to the remark field and does not press the default OK
        // button.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), memo);
        QCOMPARE(gedrueckt, 0);
        // In a dialog Enter does nothing in a remark field.
        QTest::keyClick(memo, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), memo);
        QCOMPARE(memo->toPlainText(), QString());

        // With Enter-moves-on off, Enter in a one-line edit presses the default button instead;
        // the flag is set back at once.
        bEnterWeiter = false;
        QTest::keyClick(zweites, Qt::Key_Return);
        QCOMPARE(gedrueckt, 1);
        bEnterWeiter = true;

        QTest::keyClick(zweites, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // Esc closes the dialog as rejected, not through OK.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A box whose lines are read one by one takes every Enter as a new
    // line, also while Enter does not move on, and the default button stays
    // unpressed.
    void enterIstNeueZeile_data()
    {
        // Return, keypad Enter, and Return with Ctrl or with Shift must each give one line break.
        // The last row repeats Ctrl+Return while Enter-moves-on is off.
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("umschalter");
        QTest::addColumn<bool>("weiter");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("Ziffernblock") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Strg") << int(Qt::Key_Return) << int(Qt::ControlModifier) << true;
        QTest::newRow("Umschalt") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Strg, Enter geht nicht weiter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false;
    }
    void enterIstNeueZeile()
    {
        QFETCH(int, taste);
        QFETCH(int, umschalter);
        QFETCH(bool, weiter);
        QDialog dialog;
        auto* layout = new QVBoxLayout(&dialog);
        auto* memo = new QPlainTextEdit(&dialog);
        // Marks the box so it takes every Enter as a new line.
        nimmEnterAlsNeueZeile(memo);
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        layout->addWidget(memo);
        layout->addWidget(ok);
        int gedrueckt = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++gedrueckt; });
        installiereTastenVorschau(&dialog);
        dialog.show();
        memo->setFocus();
        // Set after the dialog is shown, just for the keys that follow.
        bEnterWeiter = weiter;
        QTest::keyClicks(memo, QStringLiteral("Max Mustermann"));
        QTest::keyClick(memo, Qt::Key(taste), Qt::KeyboardModifiers(umschalter));
        QTest::keyClicks(memo, QStringLiteral("Hauptstr. 1"));
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // it switched off.
        bEnterWeiter = true;
        // Exactly one line break between the two typed lines, whatever the key or modifier.
        QCOMPARE(memo->toPlainText(), QStringLiteral("Max Mustermann\nHauptstr. 1"));
        QCOMPARE(dialog.focusWidget(), memo);
        QCOMPARE(gedrueckt, 0);
    }
};

TARNISEL_TEST_MAIN(TestFormMasterDetail)
#include "tst_formmasterdetail.moc"
#include "uSchema.h"
