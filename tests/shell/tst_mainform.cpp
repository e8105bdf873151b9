/*
 * Tests the main window TMainForm: the first start on the demo, its status bar and side menu, the
 * tabs of the MDI work windows, windows opened through the registry, the rights mask, quitting
 * with unsaved records, and where windows and the main window are placed and stored. Small window
 * classes below stand in for work windows; each is registered into a file-level QPointer, which
 * clears when its window is deleted, so a test can wait for a close and cleanup can delete
 * whatever is still open. init prepares the data folder with the working date fixed at 05.03.2026.
 * Tests that need the demo data call oeffneDemo before they build the TMainForm. Some tests only
 * check free helpers such as menuBefehl, panelBeiX and legeAufBildschirm, without a window.
 */
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestOrdner.h"
#include "TestBild.h"
#include "TestFenster.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "TestWidgets.h"
#include "VL_List.h"
#include "VL_Menu.h"
#include "mahnungU.h"
#include "mainU.h"
#include "uArbeitsfenster.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uDebugProtokoll.h"
#include "uFensterRegister.h"
#include "uFormMasterDetail.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptfenster.h"
#include "uHauptmenue.h"
#include "uI.h"
#include "uIni.h"
#include "uMainForm.h"
#include "ufrmHilfe.h"
#include "uMandant.h"
#include "uOrdner.h"
#include "uProzess.h"
#include "loginU.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uReportDrucker.h"
#include "uStart.h"
#include "uStatusLeiste.h"
#include "uTranslate.h"
#include "uUhr.h"
#include "ufrmDebug.h"

#include <QAction>
#include <QDialog>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMap>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// A plain widget for oeffneFenster calls that need no behaviour of their own.
class TLeeresFenster : public QWidget {
public:
    explicit TLeeresFenster(QWidget* parent = nullptr) : QWidget(parent) {}
};

// A work window that keeps its placement, as every list window does.
class TPlatzFenster : public QWidget {
public:
    // The object name frmPlatz is the ini section in which its position is stored; the tests read
    // it back under frmPlatz/Fenster.
    explicit TPlatzFenster(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("frmPlatz"));
        resize(300, 200);
    }
    // When this is false, closeEvent ignores the event, so closing the main window fails too
    // (schliessenInDerRichtigenReihenfolge).
    bool schliessenErlaubt = true;

protected:
    void closeEvent(QCloseEvent* ereignis) override
    {
        // The refusal returns before the tab is removed, so the tab and the stored place stay
        // untouched.
        if (!schliessenErlaubt) {
            ereignis->ignore();
            return;
        }
        // Removes its own tab and stores its place before the base close runs. A frame at left 20,
        // top 30, width 320, height 240 is read back as "30,20,240,320": top, left, height, width.
        entferneTab(_("Pferde"));
        speichereFensterposition(this);
        QWidget::closeEvent(ereignis);
    }
};

// A work window that takes its stored place when it opens.
class TGespeichertesFenster : public QWidget {
public:
    explicit TGespeichertesFenster(QWidget* parent = nullptr) : QWidget(parent)
    {
        setObjectName(QStringLiteral("frmGespeichert"));
        resize(300, 200);
        // The position is loaded in the constructor, from the frmGespeichert section written by
        // arbeitsfensterBleibtImArbeitsbereich.
        ladeFensterposition(this);
    }
};

QPointer<TPlatzFenster> testFrmPferde;

// Work windows on the program's work-window base.
class TfrmStallTest : public TArbeitsfenster {
public:
    // The caption the base takes as the tab word; for the cash window the tab strip shows "Kasse".
    static constexpr const char* sTabWort = kFensterStaelle;
    explicit TfrmStallTest(QWidget* parent = nullptr) : TArbeitsfenster(parent, QStringLiteral("frmStallTest"), sTabWort)
    {
        resize(360, 240);
    }
};
class TfrmKasseTest : public TArbeitsfenster {
public:
    static constexpr const char* sTabWort = kFensterKasse;
    explicit TfrmKasseTest(QWidget* parent = nullptr) : TArbeitsfenster(parent, QStringLiteral("frmKasseTest"), sTabWort)
    {
        resize(300, 200);
    }
};
// A record window whose detail holds changes, and how its save went.
class TfrmGeaendert : public TFormMasterDetail {
public:
    // nAnsicht 0 with bGeaendert 1 make the window report unsaved changes from the start, so
    // quitting has to ask.
    explicit TfrmGeaendert(QWidget* parent, const char* name, const char* tabWort)
        : TFormMasterDetail(parent, QString::fromLatin1(name), tabWort, QStringLiteral("name"))
    {
        nAnsicht = 0;
        bGeaendert = 1;
    }
    // Counts each attempt, clears the change flag only on success and returns the flag.
    // beendenFragtEinmal reads the count to see how many saves ran.
    bool speichereAenderungen() override
    {
        ++gespeichert;
        if (speichernGeht) bGeaendert = 0;
        return speichernGeht;
    }
    int gespeichert = 0;
    bool speichernGeht = true;
};
class TfrmGeaendertA : public TfrmGeaendert {
public:
    static constexpr const char* sTabWort = kFensterAdressen;
    explicit TfrmGeaendertA(QWidget* parent = nullptr) : TfrmGeaendert(parent, "frmGeaendertA", sTabWort) {}
};
class TfrmGeaendertB : public TfrmGeaendert {
public:
    static constexpr const char* sTabWort = kFensterStaelle;
    explicit TfrmGeaendertB(QWidget* parent = nullptr) : TfrmGeaendert(parent, "frmGeaendertB", sTabWort) {}
};
QPointer<TfrmGeaendertA> frmGeaendertA;
QPointer<TfrmGeaendertB> frmGeaendertB;

QPointer<TfrmStallTest> testFrmStall;
QPointer<TfrmKasseTest> testFrmKasse;
QPointer<TLeeresFenster> testFrmBesitzer;

// Searches all descendants of the menu bar by object name; it returns null when no action has that
// name.
QAction* aktionMainform(TMainForm& fenster, const char* name)
{
    return fenster.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
}

// Waits until the window is exposed and its first showing has finished, which is when the start
// work such as counters and the debug window has run. Grabbing the side menu paints it once, so
// what painting sets is there before the test reads it.
void zeige(TMainForm& fenster)
{
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTRY_VERIFY(fenster.ersteAnzeigeErledigt());
    fenster.seitenMenue()->grab();
}

}  // namespace

class TestMainForm : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_daten;

    // Logs the main account in to a fresh copy of the demo, as the start does.
    void oeffneDemo()
    {
        // Loads the start ini, prepares the database path and logs the main account in with an
        // empty password on the login date.
        ladeStartIni();
        bereiteDatenbankPfadVor();
        QVERIFY(anmelden(sLoginDatum, sHauptkonto, QString(), {}));
        // The demo opens the current-day view at the first showing; the
        // tests here count the windows they open themselves.
        autoaktuell = false;
    }

private Q_SLOTS:
    void init()
    {
        // The working date is fixed, so the status bar reads "Donnerstag, 05.03.2026 / KW 10" in
        // every test.
        bereiteHauptfensterTestVor(m_daten, QDate(2026, 3, 5));
    }

    void cleanup()
    {
        // Deleting a null QPointer does nothing, so each test only has to leave open what it
        // opened.
        delete frmGeaendertA;
        delete frmGeaendertB;
        delete testFrmPferde;
        delete testFrmBesitzer;
        delete testFrmStall;
        delete testFrmKasse;
        DBase.reset();
        setzeUrlOeffner({});
        bDebug = false;
        leereRegister();
    }

    // A newcomer's first start on the demo: no box at all, a filled company,
    // the side menu with its groups and the status panels.
    void ersterStartAufDerDemo()
    {
        // Dialogs are captured before the window is built, so any box shown during the start would
        // be counted. The printer check always answers false, which should give only the status
        // hint, not a box.
        auto& dialoge = installiereTestDialoge();
        TMainForm::setzeDruckerPruefung([] { return false; });
        oeffneDemo();
        TMainForm fenster;
        zeige(fenster);
        QVERIFY(dialoge.meldungen.isEmpty());
        QVERIFY(dialoge.fragen.isEmpty());
        QCOMPARE(Mandant.vollerName, QStringLiteral("Jonas Brandt"));
        QVERIFY(!istMandantPlatzhalter(Mandant));
        QVERIFY(!personentypenImPuffer().empty());

        TStatusLeiste* status = fenster.statusLeiste();
        QCOMPARE(status->text(TStatusLeiste::pBenutzer), QStringLiteral("  Benutzer: ") + sBenutzer);
        QCOMPARE(status->text(TStatusLeiste::pArbeitsdatum), QStringLiteral("Donnerstag, 05.03.2026 / KW 10"));
        QVERIFY(status->text(TStatusLeiste::pAdressen).endsWith(QStringLiteral(" Adresse(n)")));
        QCOMPARE(status->text(TStatusLeiste::pMandant), QStringLiteral("  Mandant: Brandt, Jonas"));
        QVERIFY(status->text(TStatusLeiste::pHinweis).startsWith(QStringLiteral("Kein Drucker eingerichtet")));
        QCOMPARE(status->text(TStatusLeiste::pDatenbank), QStringLiteral("tarnisel_demo.db3 (DB-v8.8)"));
        // Only the start of the title is compared, because the window size is appended to it, as
        // the resize below shows with "1000 x 640".
        QCOMPARE(fenster.windowTitle().left(QStringLiteral("Tarnisel %1, DB-v8.8").arg(sVersion).size()),
                 QStringLiteral("Tarnisel %1, DB-v8.8").arg(sVersion));
        fenster.resize(1000, 640);
        QCOMPARE(fenster.windowTitle(), QStringLiteral("Tarnisel %1, DB-v8.8 1000 x 640").arg(sVersion));

        TVL_Menu* mnu = fenster.seitenMenue();
        QCOMPARE(mnu->Direction(), mdVertical);
        QVERIFY(mnu->bSuchfeld && mnu->bTopMenu);
        QCOMPARE(mnu->imgFarbe.size(), 51);
        QStringList gruppen, oben;
        // Level 0 of the side menu holds the groups; angezeigteBeschriftung gives the text as it
        // is shown.
        for (int i = 0; i < mnu->List().size(); ++i) gruppen << mnu->angezeigteBeschriftung(0, i);
        for (const auto& e : mnu->ListTop()) oben << e.text;
        QCOMPARE(gruppen, (QStringList{"Pferde", "Adressen", "T-E-A-M", "Abrechnung", "Finanzen", "IN / OUT"}));
        QCOMPARE(oben, (QStringList{"Inet-Upd.", "Termine", "Stat.", "Einst."}));
        // The first group is open from the start, so the top row shows.
        QVERIFY(mnu->bZweiteEbene);
        QCOMPARE(mnu->nL1, int(mgPferde));
        QStringList items;
        for (int i = 0; i < mnu->List2().size(); ++i) items << mnu->angezeigteBeschriftung(1, i);
        QCOMPARE(items, (QStringList{"Übersicht", "Ställe", "FREI", "FREI"}));
        // With the top row shown, the offset is the scaled sum of 50 and 30.
        QCOMPARE(mnu->versatz(), skaliere(50) + skaliere(30));
        // No tab, because oeffneDemo switched off the current-day view.
        QCOMPARE(fenster.tabLeiste()->count(), 0);
    }

    // The company question comes only with a placeholder and a company dialog
    // to answer it in.
    void mandantenFrage()
    {
        oeffneDemo();
        // The company is renamed before the window is built, so the start asks about the company
        // data.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settingsmandant SET name='Mustermann', vorname='Max' WHERE nID=1"));
        {
            // Without the company dialog in the registry.
            leereRegister();
            auto& dialoge = installiereTestDialoge();
            TMainForm fenster;
            zeige(fenster);
            QVERIFY(dialoge.fragen.isEmpty());
        }
        oeffneDemo();
        int geoeffnet = 0;
        // A command that only counts stands in for the company dialog. The queued Ja answers the
        // single question, and the command runs once.
        registriereBefehl(QStringLiteral("mnuMandanten"), TModul::Frei, [&] { ++geoeffnet; });
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        TMainForm fenster;
        zeige(fenster);
        QCOMPARE(dialoge.fragen.size(), 1);
        QVERIFY(dialoge.fragen.first().startsWith(QStringLiteral("Sie haben noch keine Mandanten-Angaben")));
        QCOMPARE(geoeffnet, 1);
    }

    void arbeitsfensterBekommtSeinenTab()
    {
        TMainForm fenster;
        zeige(fenster);
        QPointer<TLeeresFenster> arbeitsfenster;
        // Opening the same caption twice through the same pointer reuses the window, so there is
        // still one tab.
        oeffneFenster(arbeitsfenster, kFensterPferde);
        QVERIFY(arbeitsfenster);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        QCOMPARE(fenster.tabLeiste()->tabText(0), QStringLiteral("Pferde"));
        oeffneFenster(arbeitsfenster, kFensterPferde);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        delete arbeitsfenster;
    }

    // The tab strip finds a window by the caption it was opened with, whatever
    // title the form shows in its frame.
    void tabKlickHoltSeinFensterNachVorne()
    {
        TMainForm fenster;
        zeige(fenster);
        QPointer<TLeeresFenster> pferde, staelle;
        oeffneFenster(pferde, kFensterPferde);
        oeffneFenster(staelle, kFensterStaelle);
        // Only the frame title changes; the tab keeps the caption the window was opened with and
        // still finds it.
        staelle->setWindowTitle(QStringLiteral("Ställe - Hof Linde"));
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
        QCOMPARE(fenster.tabLeiste()->currentIndex(), 1);

        QTabBar* tabs = fenster.tabLeiste();
        // Clicks the centre of a tab, so the click lands on that tab whatever its width.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), pferde.data());
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
        // Beside the tabs nothing happens.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, QPoint(tabs->width() - 2, tabs->height() / 2));
        QCOMPARE(fenster.mdiArea()->activeSubWindow()->widget(), staelle.data());
        delete pferde;
        delete staelle;
    }

    // A registered window opens from its menu item, its shortcut and the
    // side menu, always the one instance; closing its tab closes it and
    // keeps its place.
    void registrierterFensterweg()
    {
        // Only this test's window is built, whatever the subsystems register.
        leereRegister();
        // Registers the menu commands, then a single window, so every other module counts as not
        // built.
        registriereFensterBefehle();
        registriereFenster(kFensterPferde, TModul::Pferde, testFrmPferde);
        TMainForm fenster;
        zeige(fenster);
        QAction* pferde = aktionMainform(fenster, "mnuPferde");
        QVERIFY(pferde->isEnabled());
        // Not built yet: clickable, and it says so.
        QVERIFY(aktionMainform(fenster, "mnuKasse")->isEnabled());
        QVERIFY(aktionMainform(fenster, "mnuKasse")->isVisible());
        auto& hinweise = installiereTestDialoge();
        aktionMainform(fenster, "mnuKasse")->trigger();
        QCOMPARE(hinweise.texte(), QStringList{QStringLiteral("\"Kasse\" ist noch nicht verfügbar.")});

        pferde->trigger();
        QVERIFY(testFrmPferde);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        QCOMPARE(pferde->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        TVL_Menu* mnu = fenster.seitenMenue();
        klickeSeitenMenue(mnu, 0, 0);  // the group "Pferde"
        QCOMPARE(mnu->nL1, int(mgPferde));
        mnu->grab();
        QCOMPARE(mnu->List2().at(0).objekt.icon, 39);   // "Übersicht": built
        QCOMPARE(mnu->List2().at(1).objekt.icon, 43);   // "Ställe": not built, says so when clicked
        // Clicking the not-built item opens nothing: still one tab and one sub-window.
        klickeSeitenMenue(mnu, 1, 0);
        QCOMPARE(fenster.tabLeiste()->count(), 1);
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 1);

        // From this frame, closing stores "30,20,240,320": top 30, left 20, height 240, width 320.
        fensterRahmen(testFrmPferde)->setGeometry(20, 30, 320, 240);
        QTabBar* tabs = fenster.tabLeiste();
        QVERIFY(tabs->tabsClosable());
        // Emits the tab strip's close signal directly instead of clicking its small close button.
        Q_EMIT tabs->tabCloseRequested(0);
        QTRY_VERIFY(!testFrmPferde);
        QCOMPARE(tabs->count(), 0);
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("frmPlatz"), QStringLiteral("Fenster")),
                 QStringLiteral("30,20,240,320"));
    }

    // Windows on the work-window base: one tab each, activating selects it,
    // closing removes it and keeps the place.
    void arbeitsfensterAufDerBasis()
    {
        // The overload without a caption; the tab texts come from each class's sTabWort.
        registriereFenster(TModul::Staelle, testFrmStall);
        registriereFenster(TModul::Finanzen, testFrmKasse);
        TMainForm fenster;
        zeige(fenster);
        TVL_Menu* mnu = fenster.seitenMenue();
        // Level 1, item 1 of the group opened at the start.
        klickeSeitenMenue(mnu, 1, 1);  // "Ställe" in the open group "Pferde"
        QVERIFY(testFrmStall);
        aktionMainform(fenster, "mnuKasse")->trigger();
        QVERIFY(testFrmKasse);
        QTabBar* tabs = fenster.tabLeiste();
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->currentIndex(), 1);
        // Activating a sub-window selects its tab: the stall window is tab 0.
        fenster.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fensterRahmen(testFrmStall)));
        QCOMPARE(tabs->currentIndex(), 0);
        // Asking for the cash window again only activates it: its tab is selected and there are
        // still two sub-windows.
        oeffneArbeitsfenster(kFensterKasse);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 2);

        fensterRahmen(testFrmStall)->setGeometry(10, 15, 380, 260);
        Q_EMIT tabs->tabCloseRequested(0);
        QTRY_VERIFY(!testFrmStall);
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Kasse"));
        // A frame at 10, 15 with size 380 x 260 is stored as top 15, left 10, height 260, width
        // 380.
        QCOMPARE(TIniDatei(sIniDatei).liesText(QStringLiteral("frmStallTest"), QStringLiteral("Fenster")),
                 QStringLiteral("15,10,260,380"));
    }

    // Quitting asks once for all windows with unsaved records: Abbrechen
    // keeps the program running, Nein drops the changes, Ja saves each and
    // keeps running when one save fails.
    void beendenFragtEinmal_data()
    {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("speichernGeht");
        QTest::addColumn<bool>("beendet");
        QTest::addColumn<int>("gespeichert");
        QTest::newRow("Abbrechen") << int(TAntwort::Abbrechen) << true << false << 0;
        QTest::newRow("Nein") << int(TAntwort::Nein) << true << true << 0;
        QTest::newRow("Ja") << int(TAntwort::Ja) << true << true << 2;
        // Both saves fail here, yet only one attempt is counted: the first failure ends the quit
        // before the second window is saved.
        QTest::newRow("Ja, Speichern scheitert") << int(TAntwort::Ja) << false << false << 1;
    }
    void beendenFragtEinmal()
    {
        QFETCH(int, antwort);
        QFETCH(bool, speichernGeht);
        QFETCH(bool, beendet);
        QFETCH(int, gespeichert);
        registriereFenster(TModul::Frei, frmGeaendertA);
        registriereFenster(TModul::Frei, frmGeaendertB);
        TMainForm fenster;
        zeige(fenster);
        oeffneArbeitsfenster(kFensterAdressen);
        oeffneArbeitsfenster(kFensterStaelle);
        // Both windows share the outcome, so "Ja" either saves both (2) or stops at the first (1).
        frmGeaendertA->speichernGeht = frmGeaendertB->speichernGeht = speichernGeht;
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort(antwort));
        aktionMainform(fenster, "mnuEnde")->trigger();
        // A single question lists both windows by caption, in the order they were opened.
        QCOMPARE(dialoge.fragen, QStringList{QStringLiteral("Ungespeicherte Änderungen in: Adressen, Ställe\n\n"
                                                            "Möchten Sie die Änderungen speichern?")});
        QCOMPARE(aktionMainform(fenster, "mnuEnde")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
        if (beendet) {
            QTRY_VERIFY(!frmGeaendertA && !frmGeaendertB);
            QVERIFY(!fenster.isVisible());
        } else {
            QVERIFY(frmGeaendertA && frmGeaendertB);
            QVERIFY(fenster.isVisible());
            QCOMPARE(frmGeaendertA->gespeichert + frmGeaendertB->gespeichert, gespeichert);
            // Dropping the changes first means the windows hold none when they are deleted.
            frmGeaendertA->verwirfAenderungen();
            frmGeaendertB->verwirfAenderungen();
            delete frmGeaendertA;
            delete frmGeaendertB;
        }
    }

    // A lookup whose database is off cannot be chosen; "Druckereinstellungen"
    // opens the printer set-up.
    void ausUndDrucker()
    {
        // PLZAuto 0 marks the postcode lookup as off and BLZAuto 1 leaves the bank lookup on.
        PLZAuto = 0;
        BLZAuto = 1;
        TMainForm fenster;
        zeige(fenster);
        // Each menu is told it is about to show, because the texts and enabled states are checked
        // against those values then.
        for (QMenu* menue : fenster.menuBar()->findChildren<QMenu*>()) Q_EMIT menue->aboutToShow();
        QCOMPARE(aktionMainform(fenster, "mnuPostleitzahlen")->text(), QStringLiteral("Postleitzahlen (aus)"));
        QVERIFY(!aktionMainform(fenster, "mnuPostleitzahlen")->isEnabled());
        QCOMPARE(aktionMainform(fenster, "mnuBanken")->text(), QStringLiteral("Banken"));
        // Restores the global for the other tests.
        PLZAuto = 1;

        // Two printer names, each giving a default QPrinter, so the set-up dialog can open without
        // real printers.
        setzeDruckerQuelle({QStringLiteral("Büro"), QStringLiteral("Stall")}, [](const QString&) {
            return std::make_unique<QPrinter>();
        });
        QString titel;
        // The handler takes the next modal dialog, records its title and rejects it, so trigger()
        // returns.
        beimModalenDialog<QDialog>([&](QDialog* d) {
            titel = d->windowTitle();
            d->reject();
        });
        aktionMainform(fenster, "mnuPrinterPrefs")->trigger();
        QCOMPARE(titel, QStringLiteral("Druckereinstellungen"));
        // Empties the printer source again, so later tests see no printers.
        setzeDruckerQuelle({}, {});
    }

    // The top row: the planner button opens its window, the fourth button
    // its popup below the row, a quarter of the menu's width left of the
    // splitter.
    void obereReihe()
    {
        QPointer<TLeeresFenster> planer;
        registriereFenster(kFensterTerminplaner, TModul::Frei, planer);
        TMainForm fenster;
        zeige(fenster);
        TVL_Menu* mnu = fenster.seitenMenue();
        // The top row has four buttons, each a quarter of the menu's width. For the "Termine"
        // button x is the centre of the second quarter, and y is half the scaled row height of 50.
        const int w = mnu->width() / 4;
        const QPoint termine(w + w / 2, skaliere(25));
        bewegeMaus(mnu, termine);
        // nTop is counted from 0, so 1 is the second button.
        QCOMPARE(mnu->nTop, 1);
        QCOMPARE(mnu->hinweisBei(termine), QStringLiteral("Terminplaner"));
        QCOMPARE(mnu->hinweisBei(QPoint(w / 2, skaliere(25))), QStringLiteral("Neue Version prüfen"));
        // Moved again so the click lands on a button that is already hovered, as with a real
        // mouse.
        bewegeMaus(mnu, termine);
        QTest::mouseClick(mnu, Qt::LeftButton, {}, termine);
        QVERIFY(planer);
        QCOMPARE(fenster.tabLeiste()->tabText(0), QStringLiteral("Terminplaner"));

        // The centre of the fourth quarter, the "Einst." button.
        const QPoint einst(3 * w + w / 2, skaliere(25));
        bewegeMaus(mnu, einst);
        QTest::mouseClick(mnu, Qt::LeftButton, {}, einst);
        auto* popup = fenster.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
        QTRY_VERIFY(popup->isVisible());
        // For a menu 200 wide the popup opens at x 149 (200 − 50 − 1), one pixel below the scaled
        // 50-high row, mapped to the screen.
        QCOMPARE(popup->pos(), mnu->mapToGlobal(QPoint(mnu->width() - mnu->width() / 4 - 1, skaliere(50) + 1)));
        QCOMPARE(popup->actions().size(), 4);
        popup->close();
        delete planer;
    }

    void rechteVerbergenUndVerweigern_data()
    {
        QTest::addColumn<int>("rechte");
        QTest::addColumn<QStringList>("sichtbar");
        QTest::addColumn<QStringList>("gruppen");
        // The rows show the bits: 0x01 goes with Pferde, 0x02 with Adressen, and 0x10 with
        // mnuFiBu, mnuKasse and Finanzen. 0x04 and 0x08 together cover mnuStall, mnuAuftragswesen,
        // T-E-A-M and Abrechnung. "IN / OUT" shows in every row, and a hidden group shows "FREI".
        QTest::newRow("alle") << 0x1F << QStringList{"mnuPferde", "mnuBesitzer", "mnuStall", "mnuAuftragswesen", "mnuFiBu", "mnuKasse"}
                              << QStringList{"Pferde", "Adressen", "T-E-A-M", "Abrechnung", "Finanzen", "IN / OUT"};
        QTest::newRow("nur Adressen") << 0x02 << QStringList{"mnuBesitzer"}
                                      << QStringList{"FREI", "Adressen", "FREI", "FREI", "FREI", "IN / OUT"};
        QTest::newRow("ohne Pferde und Finanzen") << 0x0E << QStringList{"mnuBesitzer", "mnuStall", "mnuAuftragswesen"}
                                                  << QStringList{"FREI", "Adressen", "T-E-A-M", "Abrechnung", "FREI", "IN / OUT"};
    }
    // The mask hides the modules in the menu and the side menu, and the one
    // check refuses the window however it is asked for.
    void rechteVerbergenUndVerweigern()
    {
        QFETCH(int, rechte);
        QFETCH(QStringList, sichtbar);
        QFETCH(QStringList, gruppen);
        oeffneDemo();
        // Leaves a single account row with the row's rights for the logged-in user. The window
        // reads it after the login, as the nRechte check shows.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM kennwort"));
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO kennwort (nID, username, rechte) VALUES (1, '%1', %2)")
                                .arg(sBenutzer).arg(rechte));
        registriereFenster(kFensterPferde, TModul::Pferde, testFrmPferde);
        registriereFenster(kFensterAdressen, TModul::Adressen, testFrmBesitzer);
        TMainForm fenster;
        zeige(fenster);
        QCOMPARE(nRechte, rechte);
        const QStringList alle{"mnuPferde", "mnuBesitzer", "mnuStall", "mnuAuftragswesen", "mnuFiBu", "mnuKasse"};
        for (const QString& name : alle)
            QVERIFY2(aktionMainform(fenster, name.toLatin1().constData())->isVisible() == sichtbar.contains(name), qPrintable(name));
        QStringList gezeigt;
        for (int i = 0; i < fenster.seitenMenue()->List().size(); ++i)
            gezeigt << fenster.seitenMenue()->angezeigteBeschriftung(0, i);
        QCOMPARE(gezeigt, gruppen);
        // The group open at the start is Pferde when allowed, otherwise Adressen, which every row
        // allows.
        QCOMPARE(fenster.seitenMenue()->nL1, rechte & 1 ? int(mgPferde) : int(mgAdressen));

        auto& dialoge = installiereTestDialoge();
        const bool pferdeErlaubt = (rechte & 1) != 0;
        aktionMainform(fenster, "mnuPferde")->trigger();                // menu or shortcut
        QCOMPARE(bool(testFrmPferde), pferdeErlaubt);
        delete testFrmPferde;
        // Delete the window after each path, so the next path has to open it again and meet the
        // check again.
        QCOMPARE(bool(oeffneArbeitsfenster(kFensterPferde)), pferdeErlaubt);  // link, other windows
        delete testFrmPferde;
        // The Adressen status panel opens the address window, and is refused without the 0x02 bit.
        fenster.panelKlick(TStatusLeiste::pAdressen);            // status panel
        QCOMPARE(bool(testFrmBesitzer), (rechte & 2) != 0);
        // A refused Pferde counts twice (menu action and oeffneArbeitsfenster) and a refused
        // Adressen once. 0x1F gives 0, while 0x02 and 0x0E each give 2.
        const int verweigert = (pferdeErlaubt ? 0 : 2) + ((rechte & 2) ? 0 : 1);
        QCOMPARE(dialoge.meldungen.size(), verweigert);
    }

    void seitenmenueBefehle_data()
    {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("pfeil");
        QTest::addColumn<QString>("befehl");
        QTest::newRow("Pferde Übersicht") << 5 << 1 << false << "mnuPferde";
        // Item -1 with the arrow set is a click on the group's arrow alone; an empty expected
        // command means the click runs nothing.
        QTest::newRow("Pferde Pfeil") << 5 << -1 << true << "mnuPferde";
        QTest::newRow("Ställe") << 5 << 4 << false << "mnuStall";
        QTest::newRow("Futterpläne: nichts") << 5 << 5 << false << "";
        QTest::newRow("N E U schnell") << 6 << 1 << false << "SchnelleingabeBlitz";
        QTest::newRow("Adressen Pfeil") << 6 << -1 << true << "mnuBesitzer";
        // One click, one command, even with an item and the arrow at once.
        QTest::newRow("Lieferanten mit Pfeil") << 6 << 3 << true << "mnuBesitzer";
        QTest::newRow("Team Pfeil: nichts") << 7 << -1 << true << "";
        QTest::newRow("Mit.-Zeiten") << 7 << 4 << false << "mnuMAAusfall";
        QTest::newRow("Abrechnung Pfeil: nichts") << 10 << -1 << true << "";
        QTest::newRow("Vorgänge") << 10 << 3 << false << "mnuEditAuftrag";
        QTest::newRow("Offene Posten Pfeil") << 11 << -1 << true << "mnuMahnung";
        QTest::newRow("FiBu") << 11 << 4 << false << "mnuFibuErstellen";
        QTest::newRow("USB Pfeil") << 12 << -1 << true << "mnuUSBStick";
        QTest::newRow("Sync") << 12 << 7 << false << "mnuAssistent";
        QTest::newRow("Import vCards") << 12 << 3 << false << "mnuMSOutlook";
    }
    void seitenmenueBefehle()
    {
        QFETCH(int, gruppe);
        QFETCH(int, item);
        QFETCH(bool, pfeil);
        QFETCH(QString, befehl);
        QCOMPARE(menuBefehl(gruppe, item, pfeil), befehl);
    }

    void gruppeAbrechnungZeigtIhreItems()
    {
        // A side menu on its own, without a main window: icons, the groups, then the items of one
        // group.
        TVL_Menu menu;
        ladeMenuIcons(menu);
        mnu_Init(menu);
        baueMenuGruppe(menu, mgAbrechnung);
        QStringList texte;
        for (int i = 0; i < menu.List2().size(); ++i) texte << menu.angezeigteBeschriftung(1, i);
        QCOMPARE(texte, (QStringList{"Profile", "FREI", "Vorgänge/", "Artikel", "Leistungen", "L+A-Gruppen"}));
        // The stored text has ';'-separated parts; angezeigteBeschriftung above showed only the
        // part before the first ';'.
        QCOMPARE(menu.List2().at(2).text, QStringLiteral("Vorgänge/;$00bcbcbc;Rechnungen"));
    }

    // The refreshed texts are in the language of the rest of the menu.
    void offenePostenZeigenDieFaelligen_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("finanzen");
        QTest::addColumn<QString>("offen");
        QTest::addColumn<QString>("faellig");
        QTest::newRow("deutsch") << "de" << "Finanzen" << "Offene Posten" << "(3 fällig)";
        QTest::newRow("englisch") << "en" << "Finances" << "Open items" << "(3 due)";
    }
    void offenePostenZeigenDieFaelligen()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, finanzen);
        QFETCH(QString, offen);
        QFETCH(QString, faellig);
        // The language is global; the last line of this test sets German again for the other
        // tests.
        setzeTestSprache(sprache);
        TVL_Menu menu;
        // Set before mnu_Init, so the Finanzen group (index 4) is built with the alarm colour.
        nFaelligeMahnungen = 3;
        mnu_Init(menu);
        QCOMPARE(menu.List().at(4).objekt.farbe, kAlarmGruen);
        menu.nL1 = mgFinanzen;
        baueMenuGruppe(menu, mgFinanzen);
        // The item gets the due count as a third ';' part, in the chosen language.
        QCOMPARE(menu.List2().at(1).text, offen + QStringLiteral(";7471032;") + faellig);
        nFaelligeMahnungen = 0;
        // The refresh with no due letters leaves the plain texts on the item and the group.
        zeigeOffenePosten(menu);
        QCOMPARE(menu.List2().at(1).text, offen);
        QCOMPARE(menu.List().at(4).text, finanzen);
        nFaelligeMahnungen = 2;
        zeigeOffenePosten(menu);
        // With due letters again, the refresh appends a colour part to the group text.
        QCOMPARE(menu.List().at(4).text, finanzen + QStringLiteral(";7471032"));
        nFaelligeMahnungen = 0;
        setzeTestSprache(QStringLiteral("de"));
    }

    // The due-letter counter counts all years; its tooltip says so, as the
    // open-items window opens on the current year. No other item of the
    // same place in another group inherits it.
    void faelligeMahnungenAllerJahreImHinweis()
    {
        oeffneDemo();
        TMainForm fenster;
        zeige(fenster);
        TVL_Menu* mnu = fenster.seitenMenue();
        // Opens the Finanzen group (index 4); item 1 is "Offene Posten".
        klickeSeitenMenue(mnu, 0, 4);
        QCOMPARE(mnu->nL1, mgFinanzen);
        QCOMPARE(mnu->hinweisBei(seitenMenuePunkt(mnu, 1, 1)),
                 QStringLiteral("Zählt die fälligen Mahnungen aller Jahre; „Offene Posten“ öffnet auf dem laufenden Jahr."));
        // In Adressen (index 1) the item at the same place has no tooltip: the tooltip belongs to
        // the item, not to its position.
        klickeSeitenMenue(mnu, 0, 1);
        QCOMPARE(mnu->nL1, mgAdressen);
        QCOMPARE(mnu->hinweisBei(seitenMenuePunkt(mnu, 1, 1)), QString());
    }

    // A counter appears once its subsystem registers it, right after the
    // window's first paint.
    void zaehlerDerSubsysteme()
    {
        oeffneDemo();
        // The registered counter returns 4 whatever day it is given.
        registriereZaehler(TZaehler::FaelligeImpfungen, [](double) { return 4; });
        TMainForm fenster;
        // Before the first showing the counters have not run, so the first group has no colour
        // yet.
        QCOMPARE(fenster.seitenMenue()->List().at(0).objekt.farbe, TFarbe(0));
        zeige(fenster);
        QCOMPARE(nFaelligeImpfungen, 4);
        QCOMPARE(fenster.seitenMenue()->List().at(0).objekt.farbe, kAlarmBlau);
        // The invoice counts come from the orders' own count.
        const int offen = nOffeneRechnungen, faellig = nFaelligeMahnungen;
        // Counting the reminders again leaves the open invoices as the start counted them; the
        // demo has some.
        zaehleMahnungen(*DBase);
        QCOMPARE(nOffeneRechnungen, offen);
        QVERIFY(offen > 0);
        QCOMPARE(fenster.seitenMenue()->List().at(4).objekt.farbe, faellig > 0 ? kAlarmGruen : TFarbe(0));
        // The vehicle counter was registered by the subsystems from init.
        QVERIFY(istZaehlerGebaut(TZaehler::FaelligeFahrzeuge));
        nFaelligeImpfungen = 0;
    }

    void fahrzeugeBisMonatsende_data()
    {
        QTest::addColumn<QDate>("wartung");
        QTest::addColumn<int>("anzahl");
        // The count runs from the first to the last day of the month of 17.03.2026; 1 March and 31
        // March count, 1 April and 28 February do not.
        QTest::newRow("erster Tag") << QDate(2026, 3, 1) << 1;
        QTest::newRow("letzter Tag") << QDate(2026, 3, 31) << 1;
        QTest::newRow("erster Tag des nächsten Monats") << QDate(2026, 4, 1) << 0;
        QTest::newRow("Vormonat") << QDate(2026, 2, 28) << 0;
    }
    void fahrzeugeBisMonatsende()
    {
        QFETCH(QDate, wartung);
        QFETCH(int, anzahl);
        oeffneDemo();
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM fuhrpark"));
        // Dates are stored as day numbers, so the maintenance date is converted with the same
        // helper the count is given.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO fuhrpark (id, naewartung, hu) VALUES (1, %1, 0)")
                                .arg(tagesnummerAusDatum(wartung)));
        QCOMPARE(zaehleFuhrparkFaellig(*DBase, tagesnummerAusDatum(QDate(2026, 3, 17))), anzahl);
    }

    // The company in the status bar: name and first name, without a lone
    // comma when one of them is empty.
    void statusMandant_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("text");
        QTest::newRow("beide") << "Brandt" << "Jonas" << "  Mandant: Brandt, Jonas";
        QTest::newRow("ohne Vorname") << "Huber" << "" << "  Mandant: Huber";
        // A first name of only blanks counts as empty, so no comma follows the name.
        QTest::newRow("Vorname nur Blanks") << "Huber" << "  " << "  Mandant: Huber";
        QTest::newRow("ohne Namen") << "" << "Jonas" << "  Mandant: Jonas";
    }
    void statusMandant()
    {
        QFETCH(QString, name);
        QFETCH(QString, vorname);
        TMandant mandant;
        mandant.name = name;
        mandant.vorname = vorname;
        QTEST(::statusMandant(mandant), "text");
    }

    void panelBeiX_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("panel");
        // With widths 145, 175, 95, 210 and 240, panel 0 covers x 0 to 144 and panel 1 starts at
        // 145. Panel 4 starts at 625 (145+175+95+210) and ends at 864, and from 865 on the result
        // is −1.
        QTest::newRow("links") << 0 << 0;
        QTest::newRow("Ende von 0") << 144 << 0;
        QTest::newRow("Anfang von 1") << 145 << 1;
        QTest::newRow("letztes") << 864 << 4;
        QTest::newRow("dahinter") << 865 << -1;
    }
    void panelBeiX()
    {
        QFETCH(int, x);
        QFETCH(int, panel);
        QCOMPARE(::panelBeiX({145, 175, 95, 210, 240}, x), panel);
    }

    void platzAufDemBildschirm_data()
    {
        QTest::addColumn<QRect>("gespeichert");
        QTest::addColumn<QRect>("erwartet");
        // Screen one is 1920 x 1080 at the origin and screen two 1280 x 1024 to its right, ending
        // at x 3200. So 3000 + 800 is moved left to 2400. A rectangle on no screen ends at the
        // lower right of screen one (1920−800, 1080−600). One too large is cut to screen one, and
        // an empty one gives the default.
        const QRect vorgabe(100, 50, 990, 650);
        QTest::newRow("passt") << QRect(10, 20, 800, 600) << QRect(10, 20, 800, 600);
        QTest::newRow("rechts über den Rand") << QRect(3000, 20, 800, 600) << QRect(2400, 20, 800, 600);
        QTest::newRow("auf keinem Schirm") << QRect(5000, 2000, 800, 600) << QRect(1120, 480, 800, 600);
        QTest::newRow("zu groß") << QRect(-50, -50, 4000, 3000) << QRect(0, 0, 1920, 1080);
        QTest::newRow("leer") << QRect(0, 0, 0, 0) << vorgabe;
        QTest::newRow("auf dem zweiten Schirm") << QRect(2000, 100, 800, 600) << QRect(2000, 100, 800, 600);
    }
    void platzAufDemBildschirm()
    {
        QFETCH(QRect, gespeichert);
        QFETCH(QRect, erwartet);
        const QList<QRect> schirme{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
        const QRect vorgabe(100, 50, 990, 650);
        QCOMPARE(legeAufBildschirm(gespeichert, schirme, vorgabe), erwartet);
    }

    // A damaged or far-away stored place still opens the window on screen.
    void kaputterPlatzImIni()
    {
        TIniDatei ini(sIniDatei);
        // A non-number, a far-off top and an unknown state must still leave the window whole on
        // its screen and not maximised.
        ini.schreibeText(QStringLiteral("Hauptfenster"), QStringLiteral("Links"), QStringLiteral("x9"));
        ini.schreibeText(QStringLiteral("Hauptfenster"), QStringLiteral("Oben"), QStringLiteral("99999"));
        ini.schreibeText(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert"), QStringLiteral("irgendwas"));
        QVERIFY(ini.speichere());
        TMainForm fenster;
        const QRect schirm = fenster.screen()->availableGeometry();
        QVERIFY(schirm.contains(QRect(fenster.pos(), fenster.size())));
        QCOMPARE(fenster.windowState(), Qt::WindowNoState);
    }

    // A work window whose stored place lies outside the work area opens
    // inside it; a damaged value leaves it where it would open anyway.
    void arbeitsfensterBleibtImArbeitsbereich_data()
    {
        QTest::addColumn<QString>("wert");
        // Top 5000 and left 6000 lie far outside any work area; "a,b,c,d" cannot be read at all.
        QTest::newRow("weit weg") << QStringLiteral("5000,6000,240,320");
        QTest::newRow("kaputt") << QStringLiteral("a,b,c,d");
    }
    void arbeitsfensterBleibtImArbeitsbereich()
    {
        QFETCH(QString, wert);
        TIniDatei ini(sIniDatei);
        ini.schreibeText(QStringLiteral("frmGespeichert"), QStringLiteral("Fenster"), wert);
        QVERIFY(ini.speichere());
        TMainForm fenster;
        zeige(fenster);
        QPointer<TGespeichertesFenster> gespeichert;
        oeffneFenster(gespeichert, QStringLiteral("Gespeichert"));
        // The frame has to lie inside the viewport of the MDI area, not merely on the screen.
        const QRect bereich = fenster.mdiArea()->viewport()->rect();
        QVERIFY(bereich.contains(fensterRahmen(gespeichert)->geometry()));
        delete gespeichert;
    }

    void nachkommastellenMindestens2()
    {
        auto& dialoge = installiereTestDialoge();
        TIniDatei ini(sIniDatei);
        // 1 is below the minimum: the window sets 2, writes 2 back to the ini and says so once.
        ini.schreibeInt(QStringLiteral("Abrechnung"), QStringLiteral("Nachkommastellen"), 1);
        QVERIFY(ini.speichere());
        TMainForm fenster;
        QCOMPARE(Nachkommastellen, 2);
        QCOMPARE(TIniDatei(sIniDatei).liesInt(QStringLiteral("Abrechnung"), QStringLiteral("Nachkommastellen"), 0), 2);
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral(
                                      "Anzahl Nachkommastellen auf 2 (Minimum) gesetzt.\n\ns. Einstellungen - Rechnung 3")});
    }

    void mwstDialogBeimStart_data()
    {
        QTest::addColumn<int>("wert");
        QTest::addColumn<int>("gezeigt");
        // -1 deletes the key: with no key, or with 0, the VAT dialog is shown once at
        // construction; with 2 it is not.
        QTest::newRow("Vorgabe") << -1 << 1;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("2") << 2 << 0;
    }
    void mwstDialogBeimStart()
    {
        QFETCH(int, wert);
        QFETCH(int, gezeigt);
        TIniDatei ini(sIniDatei);
        if (wert >= 0)
            ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), wert);
        else
            ini.schluesselLoeschen(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"));
        QVERIFY(ini.speichere());
        leereRegister();
        { TMainForm ohne; }  // nothing happens while the dialog is not built
        int aufrufe = 0;
        registriereBefehl(QStringLiteral("MwSt1"), TModul::Frei, [&] { ++aufrufe; });
        TMainForm fenster;
        // Checked right after the constructor, before any show: the dialog is asked for during
        // construction.
        QCOMPARE(aufrufe, gezeigt);
    }

    void debugFensterZeigtDieStartZeilen_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::newRow("b_debug_win 1") << true;
        QTest::newRow("b_debug_win 0") << false;
    }
    void debugFensterZeigtDieStartZeilen()
    {
        QFETCH(bool, debug);
        TIniDatei ini(sIniDatei);
        ini.schreibeBool(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win"), debug);
        QVERIFY(ini.speichere());
        bDebug = debug;
        // Lines written before the window exists are collected and only appear in the debug window
        // once the window is shown.
        beginneStartProtokoll();
        debugZeile(QStringLiteral(" Start: Datenordner"));
        TMainForm fenster;
        QVERIFY(!frmDebug);
        zeige(fenster);
        if (!debug) {
            QVERIFY(!frmDebug);
            QVERIFY(fenster.mdiArea()->subWindowList().isEmpty());
            // With debug off, nothing of the start log is left to take.
            QVERIFY(nimmStartProtokoll().isEmpty());
            return;
        }
        QVERIFY(frmDebug);
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 1);
        // Each expected line is the fixed stamp followed by one step text, in the order the start
        // runs them.
        const QString stempel = QStringLiteral("2026-03-05- 9- 0- 0");
        QStringList erwartet;
        for (const char* zeile : {" Start: Datenordner", " Main: TranslateProperties()", " Main: Application.HelpFile",
                                  "  Main: uDB_Puffer.puffer_...", " Main: fuelleFeiertage()", " Main: mainU.mnu_Init()",
                                  " Main: get settings from .db + ini", " Main: FormShow()...",
                                  " Main: druckerVorhanden_und_OK()"})
            erwartet << stempel + QString::fromLatin1(zeile);
        QCOMPARE(frmDebug->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText().split(QLatin1Char('\n')),
                 erwartet);
        // Shown again (after being minimised) it opens no second window.
        fenster.hide();
        fenster.show();
        QCOMPARE(fenster.mdiArea()->subWindowList().size(), 1);
    }

    // Closing: the work windows first (each keeps its place), then the keys
    // of the main window, the caches and the database.
    void schliessenInDerRichtigenReihenfolge()
    {
        oeffneDemo();
        TMainForm fenster;
        zeige(fenster);
        fenster.move(40, 30);
        fenster.resize(900, 620);
        // A non-default value, so the check below can show closing wrote it.
        Doppelklick = 1;
        QPointer<TPlatzFenster> platz;
        oeffneFenster(platz, kFensterPferde);
        fensterRahmen(platz)->setGeometry(20, 30, 320, 240);

        // A work window that refuses to close stops the whole close: the main window, the database
        // and bStartAbbruch stay as they were.
        platz->schliessenErlaubt = false;
        QVERIFY(!fenster.close());
        QVERIFY(fenster.isVisible());
        QVERIFY(DBase);
        QVERIFY(!bStartAbbruch);

        platz->schliessenErlaubt = true;
        // Now the work window closes first and stores its place, then the main window's keys are
        // written, the caches emptied and the database closed.
        QVERIFY(fenster.close());
        QTRY_VERIFY(!platz);
        QCOMPARE(fenster.tabLeiste()->count(), 0);
        const TIniDatei ini(sIniDatei);
        QCOMPARE(ini.liesText(QStringLiteral("frmPlatz"), QStringLiteral("Fenster")), QStringLiteral("30,20,240,320"));
        QCOMPARE(ini.liesText(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert")), QStringLiteral("wsNormal"));
        QCOMPARE(ini.liesInt(QStringLiteral("Hauptfenster"), QStringLiteral("Breite"), 0), 900);
        QCOMPARE(ini.liesInt(QStringLiteral("Hauptfenster"), QStringLiteral("Hoehe"), 0), 620);
        QCOMPARE(ini.liesInt(QStringLiteral("Allgemein"), QStringLiteral("Doppelklick"), 0), 1);
        QCOMPARE(ini.liesText(QStringLiteral("Allgemein"), QStringLiteral("b_debug_win")), QStringLiteral("0"));
        QVERIFY(bStartAbbruch);
        QVERIFY(personentypenImPuffer().empty());
        QVERIFY(!DBase);
        Doppelklick = 0;
    }

    // Work windows opened while the active one is maximised open maximised
    // too, yet each keeps its own size as its normal one: the one Qt gives it
    // back when another becomes active. Quitting with the last one active,
    // every window of the maximised area stores -1, not only the active
    // one: at the next start they come back maximised, and restored they
    // come back whole.
    void maximiertGeoeffneteBehaltenIhreGroesse()
    {
        oeffneDemo();
        QMap<QString, QSize> eigene;
        {
            TMainForm fenster;
            fenster.resize(990, 650);
            zeige(fenster);
            // The current-day window opens first and is maximised; the two windows opened after it
            // open maximised as well.
            aktionMainform(fenster, "mnuAktuell")->trigger();
            fenster.mdiArea()->activeSubWindow()->showMaximized();
            aktionMainform(fenster, "mnuMahnung")->trigger();
            aktionMainform(fenster, "mnuLeistungen")->trigger();
            const QList<QMdiSubWindow*> rahmen = fenster.mdiArea()->subWindowList();
            QCOMPARE(rahmen.size(), 3);
            QVERIFY(fenster.mdiArea()->activeSubWindow()->isMaximized());
            // What a window asks for, as far as the work area has room.
            const QSize bereich = fenster.mdiArea()->viewport()->size();
            for (QMdiSubWindow* r : rahmen) {
                const QWidget* form = r->widget();
                const QSize rand = r->isMaximized() ? QSize() : r->size() - form->size();
                eigene[form->objectName()] =
                    form->sizeHint().expandedTo(form->minimumSizeHint()).boundedTo(bereich - rand);
            }
            QVERIFY(fenster.close());
        }
        const TIniDatei ini(sIniDatei);
        int maximiert = 0;
        for (auto it = eigene.cbegin(); it != eigene.cend(); ++it) {
            const QString wert = ini.liesText(it.key(), QStringLiteral("Fenster"));
            const QStringList teile = wert.split(QLatin1Char(','));
            QCOMPARE(teile.size(), 4);
            // -1 in all four parts marks a window stored as maximised; all three must be, not only
            // the active one.
            if (wert == QLatin1String("-1,-1,-1,-1")) {
                ++maximiert;
                continue;
            }
            // Parts 2 and 3 are height and width, so the stored normal size must be at least what
            // the form asks for.
            QVERIFY2(teile[2].toInt() >= it.value().height() && teile[3].toInt() >= it.value().width(),
                     qPrintable(QStringLiteral("%1: %2, braucht %3 x %4")
                                    .arg(it.key(), wert).arg(it.value().height()).arg(it.value().width())));
        }
        QCOMPARE(maximiert, 3);

        // A second start on the same ini: the open-items window comes back maximised, and restored
        // it must be at least its own size.
        oeffneDemo();
        TMainForm fenster;
        fenster.resize(990, 650);
        zeige(fenster);
        aktionMainform(fenster, "mnuAktuell")->trigger();
        aktionMainform(fenster, "mnuMahnung")->trigger();
        QWidget* offenePosten = fenster.mdiArea()->findChild<QWidget*>(QStringLiteral("frmMahnung"));
        QVERIFY(offenePosten);
        QVERIFY(fensterRahmen(offenePosten)->isMaximized());
        fensterRahmen(offenePosten)->showNormal();
        QCoreApplication::processEvents();
        QVERIFY(!fensterRahmen(offenePosten)->isMaximized());
        kindMitName<QToolButton>(offenePosten, "btnJahrZurueck")->click();  // the demo's open items are of 2025
        const QSize groesse = offenePosten->size();
        QVERIFY2(groesse.height() >= eigene[QStringLiteral("frmMahnung")].height() &&
                     groesse.width() >= eigene[QStringLiteral("frmMahnung")].width(),
                 qPrintable(QStringLiteral("%1 x %2").arg(groesse.width()).arg(groesse.height())));
        PRUEFE_BILD(fenster.mdiArea(), QStringLiteral("drei_fenster_nach_dem_neustart.png"), {"lstvMahnungen"});
    }

    // English chosen during the run: the next start reads the English main
    // ini, which already holds the window's place and size.
    void platzGiltNachSprachwechsel()
    {
        oeffneDemo();
        // The language is switched just before closing, so the close writes to tarnisel_en.ini in
        // the data folder; it is set back afterwards.
        const QString sprache = sSpracheKurz;
        {
            TMainForm fenster;
            zeige(fenster);
            fenster.move(40, 30);
            fenster.resize(1100, 700);
            sSpracheKurz = QStringLiteral("en");
            QVERIFY(fenster.close());
        }
        sSpracheKurz = sprache;
        const TIniDatei englisch(sDatenPfad + QStringLiteral("tarnisel_en.ini"));
        QCOMPARE(englisch.liesInt(QStringLiteral("Hauptfenster"), QStringLiteral("Breite"), 0), 1100);
        QCOMPARE(englisch.liesInt(QStringLiteral("Hauptfenster"), QStringLiteral("Hoehe"), 0), 700);
        QCOMPARE(englisch.liesText(QStringLiteral("Hauptfenster"), QStringLiteral("maximiert")), QStringLiteral("wsNormal"));
    }

    // After the main window has gone the tab hooks do nothing.
    void hakenNachDemHauptfenster()
    {
        { TMainForm fenster; }
        QPointer<TPlatzFenster> platz;
        oeffneFenster(platz, kFensterPferde);
        QVERIFY(platz && platz->isWindow());
        QVERIFY(platz->close());
        QTRY_VERIFY(!platz);
    }

    void englischesHauptfenster()
    {
        // Switches the translation, the widget texts and the day and month names, and switches all
        // three back to German at the end, since they are global.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        ladeTagUndMonatsnamen();
        {
            TMainForm fenster;
            QCOMPARE(fenster.menuBar()->findChild<QMenu*>(QStringLiteral("mnuDatei"))->title(), QStringLiteral("&File"));
            QCOMPARE(aktionMainform(fenster, "mnuEnde")->text(), QStringLiteral("Exit"));
            QCOMPARE(fenster.statusLeiste()->text(TStatusLeiste::pArbeitsdatum),
                     QStringLiteral("Thursday, 05.03.2026 / CW 10"));
            QCOMPARE(fenster.seitenMenue()->List().at(1).text, QStringLiteral("Addresses"));
        }
        setzeUebersetzung(QStringLiteral("deutsch"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        ladeTagUndMonatsnamen();
    }

    void hauptfensterLiestIdBasisUndPuffer()
    {
        TIniDatei ini(sIniDatei);
        // Both keys are read when the window is built; the globals are reset at the end, so later
        // tests start from 0 and false.
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("idBASIS"), QStringLiteral("20000000"));
        ini.schreibeText(QStringLiteral("DB"), QStringLiteral("bOffsetIni"), QStringLiteral("1"));
        QVERIFY(ini.speichere());
        oeffneDemo();
        TMainForm fenster;
        QCOMPARE(nIdBasis, 20000000);
        QVERIFY(bOffsetIni);
        QVERIFY(!personentypenImPuffer().empty());
        nIdBasis = 0;
        bOffsetIni = false;
    }

    // The working date changes by a click on its panel and from its menu
    // item; a date other than today turns the panel cyan.
    void arbeitsdatumWechseln()
    {
        TMainForm fenster;
        zeige(fenster);
        TStatusLeiste* status = fenster.statusLeiste();
        // Queues a handler for the next modal dialog: it selects the date in the calendar and
        // clicks OK.
        const auto waehle = [](QDate datum) {
            beimModalenDialog<QWidget>([datum](QWidget* dialog) {
                dialog->findChild<QCalendarWidget*>(QStringLiteral("Calendar1"))->setSelectedDate(datum);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
            });
        };
        QCOMPARE(status->datumsFarbe(), status->palette().color(QPalette::Window));
        waehle(QDate(2026, 3, 20));
        // Twenty pixels into the panel after the first one; the click opens the date dialog that
        // waehle answers.
        const int x = status->breiten().at(0) + 20;
        QTest::mouseClick(status, Qt::LeftButton, {}, QPoint(x, status->height() / 2));
        QCOMPARE(tdArbeitsdatum.tag, std::uint16_t(20));
        QCOMPARE(status->text(TStatusLeiste::pArbeitsdatum), QStringLiteral("Freitag, 20.03.2026 / KW 12"));
        QCOMPARE(status->datumsFarbe(), QColor(0, 255, 255));
        // The panel is painted cyan too, not only given the colour.
        QCOMPARE(status->grab().toImage().pixelColor(x + 100, 2), QColor(0, 255, 255));

        QAction* menue = aktionMainform(fenster, "mnuArbeitsdatum");
        QVERIFY(!menue->shortcut().isEmpty());
        // Back to the init date, so the panel takes the window colour again.
        waehle(QDate(2026, 3, 5));
        menue->trigger();
        QCOMPARE(tdArbeitsdatum.tag, std::uint16_t(5));
        QCOMPARE(status->datumsFarbe(), status->palette().color(QPalette::Window));

        // A working date in another year brings that year's holidays, which
        // the planner and the date fields mark.
        waehle(QDate(2027, 1, 4));
        menue->trigger();
        QCOMPARE(tdArbeitsdatum.jahr, std::uint16_t(2027));
        // Holidays are held as day numbers of the same kind tagesnummerAusDatum gives.
        const double neujahr = tagesnummerAusDatum(QDate(2027, 1, 1));
        QVERIFY(std::find(aFeiertagDatum.begin(), aFeiertagDatum.end(), neujahr) != aFeiertagDatum.end());
    }

    // The start page opens in the program's own help window; nothing goes
    // to the desktop's browser.
    void hilfeMenueOeffnetDieStartseite()
    {
        QList<QUrl> geoeffnet;
        // Every URL given to the desktop would be recorded here; the help must open none.
        setzeUrlOeffner([&](const QUrl& url) {
            geoeffnet << url;
            return true;
        });
        TMainForm fenster;
        aktionMainform(fenster, "Hilfethemen1")->trigger();
        QVERIFY(geoeffnet.isEmpty());
        QPointer<TfrmHilfe> hilfe = hilfeFenster();
        QVERIFY(hilfe && hilfe->isVisible());
        QVERIFY(hilfe->findChild<QTextBrowser*>(QStringLiteral("txtHilfe"))->source().toLocalFile().endsWith(
            QStringLiteral("help/index.html")));
        delete hilfe;
    }

    void aufgabenImRechtenPanel()
    {
        oeffneDemo();
        TVL_List liste;
        // Fills a list without a window; on the demo the first task shows a count of 1.
        fuelleAufgaben(liste);
        QCOMPARE(liste.Caption, QStringLiteral("Aufgaben"));
        QVERIFY(!liste.List.isEmpty());
        QVERIFY(liste.List.first().text.endsWith(QStringLiteral(" (1)")));
    }

    // The whole window on the demo, as the user sees it; saved for a look
    // when TARNISEL_BILDER names a folder.
    void ansichtAufDerDemo()
    {
        oeffneDemo();
        TMainForm fenster;
        fenster.resize(1100, 700);
        zeige(fenster);
        TVL_Menu* mnu = fenster.seitenMenue();
        // Hovering the first group makes the picture show the hover state as a user sees it.
        bewegeMaus(mnu, seitenMenuePunkt(mnu, 0, 0));
        const QImage bild = fenster.grab().toImage();
        QCOMPARE(bild.size(), fenster.size());
        PRUEFE_BILD(&fenster, QStringLiteral("hauptfenster.png"), {"MainMenu1", "mnu", "StatusBar", "mdiArea"});
        // Nothing of the status bar is cut: each panel is as wide as its text.
        TStatusLeiste* status = fenster.statusLeiste();
        const QFontMetrics fm(status->font());
        // The loop checks every panel before pDatenbank: its text must be narrower than its panel.
        for (int i = 0; i < TStatusLeiste::pDatenbank; ++i)
            QVERIFY2(fm.horizontalAdvance(status->text(i)) < status->breiten().at(i), qPrintable(status->text(i)));
    }
};

TARNISEL_TEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
