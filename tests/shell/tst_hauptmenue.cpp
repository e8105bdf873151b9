/*
 * Exercises the main window's menu bar and the windows it opens. Items are looked up by object
 * name, and their caption, shortcut, visibility and enabled state are compared per user, language
 * and bookkeeping program. Commands are also driven through triggers, the side menu, links and
 * modal-dialog handlers. init logs on with a temporary data folder and a fixed day before every
 * test. cleanup deletes the global window pointers, drops the database and clears the URL opener,
 * the window register and the test clock, so each test starts without open windows and without
 * hooks left by the one before.
 */
#include "../controls/ControlsTestHilfe.h"
#include "HauptfensterTestHilfe.h"
#include "SpracheTestHilfe.h"
#include "TestBild.h"
#include "TestMain.h"
#include "TestWidgets.h"
#include "VL_List.h"
#include "VL_Menu.h"
#include "loginU.h"
#include "auftragListeU.h"
#include "uDB.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uHauptmenue.h"
#include "uMainForm.h"
#include "uMandant.h"
#include "uNotizen.h"
#include "uOrdner.h"
#include "uProzess.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uStart.h"
#include "uUhr.h"
#include "ufrmAktuell.h"
#include "ufrmAuftrag.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmMandanten.h"
#include "ufrmMiniEdit.h"
#include "ufrmNotizen.h"
#include "ufrmSerienbrief.h"
#include "ufrmPferde.h"
#include "ufrmStall.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QTableWidget>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// Searches every descendant of the menu bar, submenus included, by object name and returns null
// when none matches. Some tests check that with QVERIFY2, others use the result directly.
QAction* aktion(TMainForm& fenster, const QString& name)
{
    return fenster.menuBar()->findChild<QAction*>(name);
}

// Types the text into the widget as the keyboard would, umlauts included.
void tippe(QWidget* ziel, const QString& text)
{
    for (const QChar c : text) {
        // Key code 0 with only the text set makes the receiving widget act on the event text, so
        // characters such as "ü" arrive without a keyboard mapping. Each character gets one
        // synchronous press and no release.
        QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(ziel, &taste);
    }
}

QString ohneKuerzelzeichen(QString text)
{
    // Removes every '&' so mnemonic markers do not take part in the caption comparison, e.g.
    // "&Beenden" becomes "Beenden".
    return text.remove(QLatin1Char('&'));
}

} // namespace

class TestHauptmenue : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    void init()
    {
        // Runs before every test with the shared temporary folder and a fixed day. Tests that need
        // another user overwrite sBenutzer afterwards, before building their window.
        meldeHauptkontoAn(m_daten, QDate(2025, 7, 5));
    }
    void cleanup()
    {
        // delete on a pointer that is already null does nothing, so this is safe for windows a
        // test never opened.
        delete frmAktuell;
        delete frmNotizen;
        delete frmPferde;
        delete frmStall;
        delete frmAuftrag;
        DBase.reset();
        // Clears the URL opener and, below, the test clock that the mail and other tests install,
        // so later tests get the default behaviour again.
        setzeUrlOeffner({});
        leereRegister();
        setzeTestUhr({});
    }

    // The items as the menu bar shows them: caption, shortcut and whether a
    // user sees them.
    void punkte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // An empty shortcut means the item has none. Filled ones use the portable text form, e.g.
        // "Ctrl+Q".
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Aktuell") << "mnuAktuell" << "Aktuell" << "" << true;
        QTest::newRow("Papierkorb") << "mnuPapierkorb" << "Papierkorb" << "" << true;
        QTest::newRow("Mandanten") << "mnuMandanten" << "Mandant(en)" << "" << true;
        QTest::newRow("EMail") << "mnuEMail" << "Daten per EMail an ..." << "" << true;
        QTest::newRow("Sicherung auf Stick") << "mnuUSBStick" << "Daten auf USB-Stick (->)" << "" << true;
        QTest::newRow("Journal auf Stick") << "mnuJournalaufUSBStick" << "auf USB-Stick (->)" << "" << true;
        QTest::newRow("Journal von Datei") << "mnuJournalvonDatei" << "von Datei (<-)" << "" << true;
        QTest::newRow("Journal auf Server") << "mnuJournalaufServer" << "auf Server (->)" << "" << true;
        QTest::newRow("Journal von Server") << "mnuJournalvonServer" << "von Server (<-)" << "" << true;
        QTest::newRow("Server einrichten") << "mnuJournalServerEinrichten" << "Server einrichten ..." << "" << true;
        QTest::newRow("Beenden") << "mnuEnde" << "Beenden" << "Ctrl+Q" << true;
        QTest::newRow("Adressen") << "mnuBesitzer" << "Adressen" << "Ctrl+D" << true;
        QTest::newRow("Pferde") << "mnuPferde" << "Pferde" << "Ctrl+P" << true;
        QTest::newRow("Ställe") << "mnuStall" << "Ställe" << "Ctrl+S" << true;
        // Like Übersichtskarte further down, this item exists in the menu but stays hidden for
        // every user.
        QTest::newRow("Pferd-Editor") << "mnuPferdEditor" << "Pferd-Editor" << "" << false;
        QTest::newRow("Terminplaner") << "mnuTerminplaner" << "Terminplaner" << "Ctrl+T" << true;
        QTest::newRow("Mitarbeiter") << "mnuMitarbeiter1" << "Mitarbeiter" << "Ctrl+M" << true;
        QTest::newRow("Neue Rechnung") << "mnuNewAuftrag" << "Neue Rechnung" << "Ctrl+N" << true;
        QTest::newRow("Vorgänge") << "mnuEditAuftrag" << "Vorgänge" << "Ctrl+G" << true;
        QTest::newRow("Offene Posten") << "mnuMahnung" << "Offene Posten" << "Ctrl+O" << true;
        QTest::newRow("Kasse") << "mnuKasse" << "Kasse" << "Ctrl+K" << true;
        QTest::newRow("Notizen") << "mnuNotizen" << "Notizen" << "" << true;
        QTest::newRow("Übersichtskarte") << "mnuUebersichtskarte" << "Übersichtskarte" << "" << false;
        QTest::newRow("Einstellungen 3") << "mnuEinstellungen3" << "Einstellungen [3] - Beschl.zeiträume" << "" << true;
        QTest::newRow("Benutzer") << "mnuBenutzer" << "Benutzer + Zugriffsrechte" << "" << true;
        QTest::newRow("Hersteller") << "mnuEMailandenHersteller" << "e-Mail an den Hersteller" << "" << true;
        QTest::newRow("Info") << "HelpAboutItem" << "Info" << "" << true;
    }
    void punkte()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, kuerzel);
        QFETCH(bool, sichtbar);
        // Each row builds a fresh window and checks the item directly after construction.
        TMainForm fenster;
        QAction* a = aktion(fenster, name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(ohneKuerzelzeichen(a->text()), text);
        QCOMPARE(a->shortcut().toString(), kuerzel);
        QCOMPARE(a->isVisible(), sichtbar);
    }

    // The journal routes of "S-Y-N-C" are offered in every language: the
    // main account finds them in the English menu under their English
    // captions, as the wizard beside them speaks English. The items marked
    // German only stay hidden there, whatever the rights.
    void journalWegeInJederSprache_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("Assistent") << "mnuAssistent" << "Wizard" << true;
        QTest::newRow("Journal auf Stick") << "mnuJournalaufUSBStick" << "to USB stick (->)" << true;
        QTest::newRow("Journal von Stick") << "mnuJournalvonUSBStick" << "from USB stick (<-)" << true;
        QTest::newRow("Journal auf Server") << "mnuJournalaufServer" << "to server (->)" << true;
        QTest::newRow("Journal von Datei") << "mnuJournalvonDatei" << "from file (<-)" << true;
        QTest::newRow("Notizen nur deutsch") << "mnuNotizen" << "Notes" << false;
    }
    void journalWegeInJederSprache()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, sichtbar);
        setzeTestSprache(QStringLiteral("en"));
        // QCOMPARE and QVERIFY return from the function on failure, so the scope guard is what
        // restores German for the following tests even when a row fails.
        const auto deutsch = qScopeGuard([] { setzeTestSprache(QStringLiteral("de")); });
        TMainForm fenster;
        QAction* a = aktion(fenster, name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(ohneKuerzelzeichen(a->text()), text);
        QCOMPARE(a->isVisible(), sichtbar);
        // For every visible row, the mnuJournalsync item must be visible as well.
        if (sichtbar) QVERIFY(aktion(fenster, QStringLiteral("mnuJournalsync"))->isVisible());
    }

    // "Daten per EMail an ..." sends the whole database away: the menu offers
    // it to the main account alone.
    void datenPerEmailNurFuerDasHauptkonto()
    {
        // Any user other than the main account loses the whole-database mail while keeping mail to
        // the manufacturer.
        sBenutzer = QStringLiteral("anna");
        TMainForm fenster;
        QVERIFY(!aktion(fenster, QStringLiteral("mnuEMail"))->isVisible());
        QVERIFY(aktion(fenster, QStringLiteral("mnuEMailandenHersteller"))->isVisible());
    }

    // What a user without any right reaches: the recycle bin (his modules'
    // entries only) and the settings, not the whole-database copy, the
    // journal routes, the sync and the statistics, which show the billing's
    // amounts. The main account reaches them all; a submenu without a
    // visible item is hidden with its items.
    void rechteDerMenuepunkte_data()
    {
        QTest::addColumn<QString>("benutzer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sichtbar");
        const QString ohne = QStringLiteral("anna");
        // Read when the data function runs, so the rows carry the main account's name as it is at
        // that moment.
        const QString haupt = sHauptkonto;
        QTest::newRow("ohne Rechte, Papierkorb") << ohne << "mnuPapierkorb" << true;
        QTest::newRow("ohne Rechte, Daten auf Stick") << ohne << "mnuUSBStick" << false;
        QTest::newRow("ohne Rechte, Sicherung") << ohne << "mnuSicherung" << false;
        QTest::newRow("ohne Rechte, Journal auf Stick") << ohne << "mnuJournalaufUSBStick" << false;
        QTest::newRow("ohne Rechte, S-Y-N-C") << ohne << "mnuJournalsync" << false;
        QTest::newRow("ohne Rechte, Einstellungen 1") << ohne << "mnuEinstellungen" << true;
        QTest::newRow("ohne Rechte, Einstellungen 4") << ohne << "mnuEinstellungen4" << true;
        QTest::newRow("ohne Rechte, Statistik Kunden") << ohne << "mnuStatistik1" << false;
        QTest::newRow("ohne Rechte, Statistik Mitarbeiter") << ohne << "mnuStatistikMit" << false;
        QTest::newRow("ohne Rechte, Statistik Extras") << ohne << "mnuStatistik3" << false;
        QTest::newRow("Hauptkonto, Daten auf Stick") << haupt << "mnuUSBStick" << true;
        QTest::newRow("Hauptkonto, Sicherung") << haupt << "mnuSicherung" << true;
        QTest::newRow("Hauptkonto, S-Y-N-C") << haupt << "mnuJournalsync" << true;
        QTest::newRow("Hauptkonto, Statistik Kunden") << haupt << "mnuStatistik1" << true;
    }
    void rechteDerMenuepunkte()
    {
        QFETCH(QString, benutzer);
        QFETCH(QString, name);
        QFETCH(bool, sichtbar);
        // The user is set before the window is built, since visibility is checked right after
        // construction.
        sBenutzer = benutzer;
        TMainForm fenster;
        QVERIFY2(aktion(fenster, name), qPrintable(name));
        QCOMPARE(aktion(fenster, name)->isVisible(), sichtbar);
    }

    // A command the menu hides is refused however it is asked for (the side
    // menu, a shortcut), with the one message.
    void verborgeneBefehleVerweigert()
    {
        sBenutzer = QStringLiteral("anna");
        TMainForm fenster;
        auto& dialoge = installiereTestDialoge();
        // Each of the four hidden commands must be refused when asked for by name. The count of
        // four texts then proves exactly one message per refusal, each beginning "Keine
        // Berechtigung".
        for (const char* befehl : {"mnuUSBStick", "mnuAssistent", "mnuJournalvonDatei", "mnuStatistik1"})
            QVERIFY2(!fuehreBefehlAus(QString::fromLatin1(befehl)), befehl);
        QCOMPARE(dialoge.texte().size(), 4);
        for (const QString& text : dialoge.texte()) QVERIFY2(text.startsWith(QStringLiteral("Keine Berechtigung")), qPrintable(text));
    }

    // Every item can be chosen and has its command; a command missing from
    // the register says that it is not available, under its own caption.
    void nochNichtGebautesSagtEs()
    {
        TMainForm fenster;
        // Emitting aboutToShow on every menu first puts any items that are set up when a menu
        // opens into their shown state before the loop reads them.
        for (QMenu* menue : fenster.menuBar()->findChildren<QMenu*>())
            Q_EMIT menue->aboutToShow();
        // Items excluded from the register check: quitting, window arrangement, help, the
        // bookkeeping program choices and the working date.
        const QStringList eigene{"mnuEnde", "WindowCascadeItem", "WindowTileItem", "mnuUntereinander",
                                 "WindowArrangeItem", "WindowMinimizeItem", "Hilfethemen1", "mnuDATEVCSV",
                                 "mnuDATEV", "mnuGrips", "mnuBanana", "mnuFlexFibu", "mnuArbeitsdatum"};
        int gezaehlt = 0;
        for (QAction* a : fenster.menuBar()->findChildren<QAction*>()) {
            const QString name = a->objectName();
            // Skipped: names without the "mnu" prefix, submenu anchors, separators, the listed
            // items, items marked with the "aus" property and hidden items.
            if (!name.startsWith(QLatin1String("mnu")) || a->menu() || a->isSeparator() || eigene.contains(name) ||
                a->property("aus").toBool() || !a->isVisible())
                continue;
            // The settings of a bookkeeping program are offered under that program only.
            QCOMPARE(a->isEnabled(), fiBuEinstellungGilt(name, sFiBuSystem));
            QVERIFY2(istBefehlVerfuegbar(name), qPrintable(name));
            ++gezaehlt;
        }
        // More than 40 checked items guards against the loop passing because it checked almost
        // nothing.
        QVERIFY(gezaehlt > 40);
        QVERIFY(istBefehlVerfuegbar(QStringLiteral("mnuHBCI")));
        // The program-specific settings item is enabled exactly when the configured bookkeeping
        // program matches it, while the general settings item below stays enabled.
        QCOMPARE(aktion(fenster, QStringLiteral("mnuGrips1"))->isEnabled(), sFiBuSystem == QLatin1String("Grips"));
        QVERIFY(aktion(fenster, QStringLiteral("mnuFiBuEinst"))->isEnabled());
        auto& dialoge = installiereTestDialoge();
        // Every command of the menu is built; one whose window is not
        // registered (a build without it) tells the user instead of failing.
        leereRegister();
        // With the register emptied, triggering a registered command yields exactly one message
        // naming its caption in quotes instead of an error.
        aktion(fenster, QStringLiteral("mnuHBCI"))->trigger();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("\"HBCI Buchen\" ist noch nicht verfügbar.")});
        // These five items stay enabled even with an empty register.
        for (const char* name : {"mnuAktuell", "mnuNotizen", "mnuMandanten", "mnuEMail", "mnuEMailandenHersteller"})
            QVERIFY2(aktion(fenster, QString::fromLatin1(name))->isEnabled(), name);
    }

    void fensterUeberDasMenue()
    {
        TMainForm fenster;
        fenster.show();
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        QVERIFY(frmAktuell);
        aktion(fenster, QStringLiteral("mnuNotizen"))->trigger();
        QVERIFY(frmNotizen);
        // Tabs follow the order of opening. Triggering an open window's item again adds no third
        // tab.
        QCOMPARE(fenster.tabLeiste()->count(), 2);
        QCOMPARE(fenster.tabLeiste()->tabText(0), QStringLiteral("Aktuell"));
        QCOMPARE(fenster.tabLeiste()->tabText(1), QStringLiteral("Notizen"));
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        QCOMPARE(fenster.tabLeiste()->count(), 2);
    }

    void serienbriefUeberDasMenue()
    {
        TMainForm fenster;
        fenster.show();
        aktion(fenster, QStringLiteral("mnuSerienbrief"))->trigger();
        QVERIFY(frmSerienbrief);
        QCOMPARE(fenster.tabLeiste()->tabText(fenster.tabLeiste()->count() - 1), QStringLiteral("Serienbrief"));
        // cleanup does not delete this window, so the test does it itself.
        delete frmSerienbrief;
    }

    // Closed and opened again from the menu, the day view comes back filled:
    // its frame holds it at a usable size, its day and tasks shown.
    void aktuellWiederGefuellt_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::addColumn<QString>("weg");
        // The second column selects how the day view goes away: its own close method, the close
        // request of tab 0, the Escape key, or closing its MDI frame.
        QTest::newRow("normal, Schließen") << false << "Schliessen";
        QTest::newRow("maximiert, Schließen") << true << "Schliessen";
        QTest::newRow("Reiter") << false << "Reiter";
        QTest::newRow("Esc") << false << "Esc";
        QTest::newRow("maximiert, Rahmen") << true << "Rahmen";
    }
    void aktuellWiederGefuellt()
    {
        QFETCH(bool, maximiert);
        QFETCH(QString, weg);
        TMainForm fenster;
        fenster.resize(1000, 700);
        fenster.show();
        // Waiting for the window to be exposed gives the frame real geometry, which the size check
        // further down relies on.
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        QVERIFY(frmAktuell);
        auto* rahmen = qobject_cast<QMdiSubWindow*>(frmAktuell->parentWidget());
        QVERIFY(rahmen);
        if (maximiert) rahmen->showMaximized();
        if (weg == QLatin1String("Reiter"))
            Q_EMIT fenster.tabLeiste()->tabCloseRequested(0);
        else if (weg == QLatin1String("Esc"))
            QTest::keyClick(frmAktuell, Qt::Key_Escape);
        else if (weg == QLatin1String("Rahmen"))
            rahmen->close();
        else
            QVERIFY(frmAktuell->schliesseFenster());
        // The view may be destroyed only after pending events run, so the check polls until the
        // global pointer is null.
        QTRY_VERIFY(!frmAktuell);
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        QVERIFY(frmAktuell);
        // Letting pending events run first means the new frame's layout has taken effect before
        // its size and visibility are read.
        QCoreApplication::processEvents();
        rahmen = qobject_cast<QMdiSubWindow*>(frmAktuell->parentWidget());
        QVERIFY(rahmen && rahmen->isVisible());
        // The reopened view must sit as the widget of its new, visible frame, larger than 300×200,
        // with its day label filled and its task grid shown.
        QCOMPARE(rahmen->widget(), static_cast<QWidget*>(frmAktuell));
        QVERIFY(frmAktuell->isVisible());
        QVERIFY2(frmAktuell->width() > 300 && frmAktuell->height() > 200,
                 qPrintable(QStringLiteral("%1x%2").arg(frmAktuell->width()).arg(frmAktuell->height())));
        auto* tag = frmAktuell->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(tag->isVisible() && !tag->text().isEmpty());
        QVERIFY(frmAktuell->findChild<QTableWidget*>(QStringLiteral("grdAufgaben"))->isVisible());
        PRUEFE_BILD(&fenster, QStringLiteral("aktuell_wieder.png"), {"Label1", "grdKalender", "grdAufgaben", "tabOffen"});
    }

    // A window that is open already comes to the front; no second one opens.
    void offenesFensterNachVorn()
    {
        TMainForm fenster;
        fenster.show();
        aktion(fenster, QStringLiteral("mnuPferde"))->trigger();
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        auto* mdi = fenster.findChild<QMdiArea*>();
        // After opening the horses window and then the day view, the day view is the active
        // sub-window. Asking for horses again must keep two sub-windows and only bring that one
        // forward.
        QCOMPARE(mdi->activeSubWindow()->widget(), static_cast<QWidget*>(frmAktuell));
        aktion(fenster, QStringLiteral("mnuPferde"))->trigger();
        QCOMPARE(mdi->subWindowList().size(), 2);
        QCOMPARE(mdi->activeSubWindow()->widget(), static_cast<QWidget*>(frmPferde));
    }

    // The day view's links and buttons reach the horses and stables windows.
    void tagesansichtOeffnetDieFenster()
    {
        TMainForm fenster;
        fenster.show();
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        QVERIFY(frmAktuell);
        // Takes the newest horse not in the recycle bin, so the link "pferd;<id>" refers to a row
        // that exists in the demo data.
        const auto pferd = DBase->oeffneAbfrage(QStringLiteral("SELECT id, name FROM pferd WHERE papierkorb = 0 "
                                                               "ORDER BY id DESC LIMIT 1"));
        frmAktuell->folgeLink(QStringLiteral("pferd;%1").arg(pferd->feldAlsInt("id")));
        QVERIFY(frmPferde);
        QCOMPARE(frmPferde->findChild<QLineEdit*>(QStringLiteral("editName"))->text(), pferd->feldAlsText("name"));

        // An order link shows that order, also one of another month.
        const auto auftrag = DBase->oeffneAbfrage(QStringLiteral("SELECT id FROM auftrag WHERE papierkorb = 0 AND "
                                                                 "storniert IS NOT 1 AND auftragstyp <> -99 AND id <> 0 "
                                                                 "ORDER BY termin LIMIT 1"));
        const int auftragId = auftrag->feldAlsInt("id");
        frmAktuell->folgeLink(QStringLiteral("vorgang;1;%1").arg(auftragId));
        QVERIFY(frmAuftrag);
        // The order list's state afterwards must point at the linked order's id.
        QCOMPARE(TfrmAuftrag::listenStand().auftragId, qint64(auftragId));

        auto* btnStall = frmAktuell->findChild<QPushButton*>(QStringLiteral("btnStall"));
        QVERIFY(btnStall->isEnabled());
        btnStall->click();
        QVERIFY(frmStall);
        // The stables button opens the stables window with an empty name field.
        QVERIFY(frmStall->findChild<QLineEdit*>(QStringLiteral("editName"))->text().isEmpty());
    }

    void mandantenUeberMenueUndPopup()
    {
        TMainForm fenster;
        int gezeigt = 0;
        // The modal handler is armed again before each of the two openings, via the menu and then
        // via the popup action. Each run counts and cancels the dialog, so two openings give a
        // count of two.
        const auto schliesse = [&gezeigt] {
            beimModalenDialog<TfrmMandanten>([&gezeigt](TfrmMandanten* dialog) {
                ++gezeigt;
                dialog->findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->click();
            });
        };
        schliesse();
        aktion(fenster, QStringLiteral("mnuMandanten"))->trigger();
        schliesse();
        // The popup action is searched on the whole window, not only on the menu bar.
        fenster.findChild<QAction*>(QStringLiteral("mnuMandantenQ"))->trigger();
        QCOMPARE(gezeigt, 2);
    }

    // "Einstellungen [3]" and "[4]" of the menu "Optionen" open the shoeing
    // periods and the categories.
    void einstellungenDreiUndVierUeberMenue()
    {
        TMainForm fenster;
        QStringList gezeigt;
        // Each handler is armed before its trigger, records the dialog title and rejects it, so
        // the titles come back in the order of the two triggers.
        beimModalenDialog<TfrmEinstellungen3>([&gezeigt](TfrmEinstellungen3* d) {
            gezeigt << d->windowTitle();
            d->reject();
        });
        aktion(fenster, QStringLiteral("mnuEinstellungen3"))->trigger();
        beimModalenDialog<TfrmEinstellungen4>([&gezeigt](TfrmEinstellungen4* d) {
            gezeigt << d->windowTitle();
            d->reject();
        });
        aktion(fenster, QStringLiteral("mnuEinstellungen4"))->trigger();
        QCOMPARE(gezeigt, (QStringList{QStringLiteral("Einstellungen [3] - Beschlagszeiträume"),
                                       QStringLiteral("Einstellungen [4] - Kategorien")}));
    }

    // The start-up question for the company data comes while the shipped
    // placeholder is the company, and no more once the dialog stored a name.
    void mandantenFrageEndetMitDenDaten()
    {
        // The company record is reset to the placeholder first. One Ja answer is queued, and the
        // company dialog handler enters a new name and confirms.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE settingsmandant SET name='Mustermann', vorname='Max' WHERE nID=1"));
        auto& dialoge = installiereTestDialoge();
        dialoge.antworten.enqueue(TAntwort::Ja);
        beimModalenDialog<TfrmMandanten>([](TfrmMandanten* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Brandt"));
            dialog->findChild<QLineEdit*>(QStringLiteral("editVorname"))->setText(QStringLiteral("Jonas"));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        {
            TMainForm fenster;
            fenster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&fenster));
            // The question comes after the window is shown, so the count is polled. The inner
            // scope then destroys this first window before the stored name is checked.
            QTRY_COMPARE(dialoge.fragen.size(), 1);
        }
        // The full name is composed as first name, then surname.
        QCOMPARE(Mandant.vollerName, QStringLiteral("Jonas Brandt"));
        TMainForm wieder;
        wieder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&wieder));
        QCoreApplication::processEvents();
        // A second window, after pending events have run, must not ask again: the question count
        // stays at one.
        QCOMPARE(dialoge.fragen.size(), 1);
    }

    void emailAnDenHersteller()
    {
        QUrl geoeffnet;
        // The opener hook stores the URL and reports success, so no real mail program is started.
        setzeUrlOeffner([&geoeffnet](const QUrl& url) {
            geoeffnet = url;
            return true;
        });
        TMainForm fenster;
        aktion(fenster, QStringLiteral("mnuEMailandenHersteller"))->trigger();
        QCOMPARE(geoeffnet.scheme(), QStringLiteral("mailto"));
        // For a mailto URL, the address is the path part.
        QCOMPARE(geoeffnet.path(), QStringLiteral("support@tarnisel.de"));
    }

    // Without a mail program the user learns so and finds the address on
    // the clipboard, instead of nothing happening.
    void emailAnDenHerstellerOhneMailprogramm()
    {
        // An opener that reports failure makes the window show its message and put the address on
        // the clipboard.
        setzeUrlOeffner([](const QUrl&) { return false; });
        TTestDialoge& dialoge = installiereTestDialoge();
        TMainForm fenster;
        aktion(fenster, QStringLiteral("mnuEMailandenHersteller"))->trigger();
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("Es ist kein E-Mail-Programm eingerichtet, das eine "
                                                             "Nachricht an support@tarnisel.de öffnen kann. Die "
                                                             "Adresse steht in der Zwischenablage.")});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("support@tarnisel.de"));
    }

    // Typing into the side menu's search field lists the hits from the
    // second character on; a click on one opens the note editor for it.
    void schnellsucheImHauptfenster()
    {
        // Owner 90001, whose surname contains umlauts, is the only match for the search typed
        // below.
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO besitzer (id, name, vorname, telefon, papierkorb) "
                                              "VALUES (90001, 'Müllerschön', 'Ida', '0421 77', 0);"));
        TMainForm fenster;
        fenster.resize(1000, 640);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        TVL_Menu* mnu = fenster.seitenMenue();
        auto* liste = fenster.findChild<TVL_List*>(QStringLiteral("lstSuche"));
        tippe(mnu, QStringLiteral("m"));
        QVERIFY(liste->isHidden());
        // "m" alone keeps the list hidden. With "üllersch" the text is nine characters, and the
        // single hit is listed as "[ Kd ] - surname, first name;phone".
        tippe(mnu, QStringLiteral("üllersch"));
        QVERIFY(liste->isVisible());
        QCOMPARE(liste->Caption, QStringLiteral("Gefunden:"));
        QCOMPARE(liste->List.size(), 1);
        QCOMPARE(liste->List[0].text, QStringLiteral("[ Kd ] - Müllerschön, Ida;0421 77"));
        QVERIFY(liste->width() > 100);

        // The editor handler is armed before the click opens the editor. It enters a note and
        // confirms, after which the owner must have exactly one note.
        beimModalenDialog<TfrmMiniEdit>([](TfrmMiniEdit* editor) {
            editor->findChild<QTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(QStringLiteral("ruft zurück"));
            editor->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        liste->grab();  // the rows are measured when the list is drawn
        // The center of row 0's rectangle is where the press and release land, which opens the
        // editor for that hit.
        const QPoint mitte = liste->zeilenRechteck(0).center();
        QTest::mousePress(liste, Qt::LeftButton, {}, mitte);
        QTest::mouseRelease(liste, Qt::LeftButton, {}, mitte);
        QCOMPARE(notizenVon(*DBase, QStringLiteral("besitzer"), 90001, QStringLiteral("/")).size(), 1);

        // Escape on the side menu hides the hit list again.
        QTest::keyClick(mnu, Qt::Key_Escape);
        QVERIFY(liste->isHidden());
    }

    void bildAufDerDemo()
    {
        TMainForm fenster;
        fenster.resize(1200, 720);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        aktion(fenster, QStringLiteral("mnuAktuell"))->trigger();
        // Two characters are enough to search, and the demo data must give more than one hit for
        // them.
        tippe(fenster.seitenMenue(), QStringLiteral("be"));
        QVERIFY(fenster.findChild<TVL_List*>(QStringLiteral("lstSuche"))->List.size() > 1);
        QCoreApplication::processEvents();
        PRUEFE_BILD(&fenster, QStringLiteral("hauptfenster_suche.png"),
                    {"mnu", "lstSuche", "tabOffen", "grdKalender", "StatusBar"});
    }
};

TARNISEL_TEST_MAIN(TestHauptmenue)
#include "tst_hauptmenue.moc"
