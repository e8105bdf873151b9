// Every window that exists, opened on the demo database: its help button (or
// the "Hilfe" entry of its side menu) and F1 show its own page, a real one,
// in the language in use; the menu's help topics show the contents.
#include "HauptfensterTestHilfe.h"
#include "TestOrdner.h"
#include "TestMain.h"
#include "TestFenster.h"
#include "VL_Menu.h"
#include "loginU.h"
#include "uDB.h"
#include "uFensterRegister.h"
#include "uHilfe.h"
#include "uMainForm.h"
#include "uTranslateBaum.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"
#include "ufrmAktuell.h"
#include "ufrmAllgEingabe.h"
#include "ufrmAllgEingabe2.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragNeu.h"
#include "ufrmBanken.h"
#include "ufrmBesitzer.h"
#include "ufrmDrucken.h"
#include "ufrmVorlagenDesigner.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstKrankheit.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmExportOutlook.h"
#include "ufrmHilfe.h"
#include "ufrmKasse.h"
#include "ufrmMahnung.h"
#include "ufrmKasseNeu.h"
#include "ufrmKennwort.h"
#include "ufrmKontenrahmen.h"
#include "ufrmFiBu.h"
#include "ufrmFiBuEinstellungen.h"
#include "ufrmLieferantNeu.h"
#include "ufrmLogin.h"
#include "ufrmMwst.h"
#include "ufrmServerZugang.h"
#include "ufrmAbout.h"
#include "ufrmInitial.h"
#include "ufrmInternet.h"
#include "ufrmMandanten.h"
#include "ufrmNotizen.h"
#include "ufrmProfilNeu.h"
#include "ufrmPLZ.h"
#include "ufrmPferde.h"
#include "ufrmSkonto.h"
#include "ufrmStall.h"
#include "ufrmLieferant.h"
#include "ufrmMitarbeiter.h"
#include "ufrmMitarbeiterAusfall.h"
#include "ufrmTerminNeu.h"
#include "ufrmTerminplaner.h"
#include "ufrmTelefonbuch.h"
#include "ufrmSerienbrief.h"
#include "ufrmLieferung.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// The page the help window shows, below the program folder ("help/x.html").
QString gezeigt()
{
    // With no help window open the result is an empty string, so a comparison with an expected
    // page fails instead of dereferencing a null window.
    if (!hilfeFenster()) return {};
    // The browser's source is the page it last loaded, held as a local file URL.
    const QUrl quelle = hilfeFenster()->findChild<QTextBrowser*>(QStringLiteral("txtHilfe"))->source();
    // toLocalFile drops any fragment, so a page shown at an anchor still compares as its bare
    // path; for example "<bin>/help/en/x.html#teil" becomes "help/en/x.html".
    return QDir(testBinOrdner()).relativeFilePath(quelle.toLocalFile());
}

QString seiteDesFensters(const QString& fenster, const QString& sprache = {})
{
    // The expected path is "help/", then the language folder, then only the path part of the
    // window's help URL, so a query or fragment is dropped; for example "x.html#teil" with sprache
    // "en/" gives "help/en/x.html", and with no sprache gives "help/x.html".
    return QStringLiteral("help/") + sprache + QUrl(hilfeSeiteDesFensters(fenster)).path();
}

// A page that says what its window is for, not one that waits for its window.
bool istEchteSeite(const QString& seite)
{
    // The page is read below the binary folder; a page that is missing or cannot be opened counts
    // as not real.
    QFile datei(testBinOrdner() + QStringLiteral("/") + seite);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QString html = QString::fromUtf8(datei.readAll());
    // A page of 2000 characters or fewer, or one carrying the German or English "not written yet"
    // marker, counts as a placeholder.
    return html.size() > 2000 && !html.contains(QStringLiteral("noch nicht.</b>")) &&
           !html.contains(QStringLiteral("not exist in this version yet"));
}

// The entry "Hilfe" of the window's side menu, clicked as the user does.
bool klickeHilfeImSeitenmenue(QWidget* fenster)
{
    // Every side menu of the window is searched, and the first entry whose text equals the
    // translated "Hilfe" is clicked, so the lookup also works in English; a false result is what
    // the French cases expect.
    for (TVL_Menu* menue : fenster->findChildren<TVL_Menu*>()) {
        for (int i = 0; i < menue->List().size(); ++i) {
            if (menue->List().at(i).text != _("Hilfe")) continue;
            klickeSeitenMenue(menue, 0, i);
            return true;
        }
    }
    return false;
}

// The language of the windows opened next: "en" with its catalogue; any
// other code with the German texts (a language whose help has no pages).
void waehleSprache(const QString& sprache)
{
    // Only English loads a catalogue and retranslates the open widgets; any other code keeps the
    // texts already loaded.
    if (sprache == QLatin1String("en")) {
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
    }
    // The short code is set for every language, including "fr", for which the checks below expect
    // the help entry and button to be left out.
    sSpracheKurz = sprache;
}

void druckeF1(QWidget* fenster)
{
    // F1 goes to the focused child when there is one, so the key takes the same path as a user's
    // key press; otherwise it goes to the window itself.
    QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key_F1);
}

}  // namespace

class TestHilfeKnoepfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;

private Q_SLOTS:
    // The help key is installed once for the whole run, not once per test.
    void initTestCase() { installiereHilfeTaste(); }
    void init()
    {
        // Each test function logs in again on the temporary data folder with a fixed date, so
        // every row starts from the same demo state.
        meldeHauptkontoAn(m_daten, QDate(2025, 7, 5));
    }
    void cleanup()
    {
        // Deleting the help window between tests means the next gezeigt() can only see a window
        // opened by that test; deleting a null pointer does nothing.
        delete hilfeFenster();
        // Each window pointer that is still null is skipped by delete, so it does not matter which
        // windows a row actually opened.
        for (QWidget* w : {static_cast<QWidget*>(frmBesitzer), static_cast<QWidget*>(frmPferde),
                           static_cast<QWidget*>(frmStall), static_cast<QWidget*>(frmAuftrag),
                           static_cast<QWidget*>(frmAktuell), static_cast<QWidget*>(frmNotizen),
                           static_cast<QWidget*>(frmKasse), static_cast<QWidget*>(frmMahnung),
                           static_cast<QWidget*>(frmLieferant), static_cast<QWidget*>(frmMitarbeiter),
                           static_cast<QWidget*>(frmTelefonbuch), static_cast<QWidget*>(frmFiBu),
                           static_cast<QWidget*>(frmSerienbrief), static_cast<QWidget*>(frmProfilNeu)})
            delete w;
        // The German texts are restored only when a test switched language, and the widgets are
        // retranslated so that the next test starts in German.
        if (sSpracheKurz != QLatin1String("de")) {
            setzeUebersetzung(QStringLiteral("deutsch"), QString());
            TranslateProperties(qApp);
            sSpracheKurz = QStringLiteral("de");
        }
        // The database, the window register and the test clock are reset only after the windows
        // above are gone.
        DBase.reset();
        leereRegister();
        setzeTestUhr({});
    }

    // The work windows: the side menu's "Hilfe" and F1 show the window's page.
    void arbeitsfenster_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("fenster");
        // hilfeEintrag says whether the window's side menu has a "Hilfe" entry; the rows marked
        // false are checked only through the button and F1.
        QTest::addColumn<bool>("hilfeEintrag");
        QTest::newRow("Adressen") << kFensterAdressen << "frmBesitzer" << true;
        QTest::newRow("Pferde") << kFensterPferde << "frmPferde" << true;
        QTest::newRow("Ställe") << kFensterStaelle << "frmStall" << true;
        QTest::newRow("Vorgänge") << kFensterVorgaenge << "frmAuftrag" << true;
        QTest::newRow("Aktuell") << kFensterAktuell << "frmAktuell" << false;
        QTest::newRow("Notizen") << kFensterNotizen << "frmNotizen" << false;
        QTest::newRow("Kasse") << kFensterKasse << "frmKasse" << false;
        QTest::newRow("Offene Posten") << kFensterOffenePosten << "frmMahnung" << false;
        QTest::newRow("HBCI") << kFensterHBCI << "frmHBCI" << false;
        QTest::newRow("Lieferanten") << kFensterLieferanten << "frmLieferant" << true;
        QTest::newRow("Mitarbeiter") << kFensterMitarbeiter << "frmMitarbeiter" << true;
        QTest::newRow("Telefonbuch") << kFensterTelefonbuch << "frmTelefonbuch" << false;
        QTest::newRow("FiBu") << kFensterFiBu << "frmFiBu" << false;
        QTest::newRow("Serienbrief") << kFensterSerienbrief << "frmSerienbrief" << false;
        QTest::newRow("Profil") << kFensterProfilNeu << "frmProfilNeu" << true;
    }
    void arbeitsfenster()
    {
        QFETCH(QString, titel);
        QFETCH(QString, fenster);
        QFETCH(bool, hilfeEintrag);
        // The main window lives on the stack and goes away at the end of each row; the work window
        // is opened inside it.
        TMainForm haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        // The window is opened by its menu title, and its object name is compared so that the
        // row's expected page belongs to the window that actually opened.
        QWidget* form = oeffneArbeitsfenster(titel);
        QVERIFY(form);
        QCOMPARE(form->objectName(), fenster);
        const QString seite = seiteDesFensters(fenster);
        // The page is checked before any click, so a placeholder page fails with its path in the
        // message.
        QVERIFY2(istEchteSeite(seite), qPrintable(seite));
        if (hilfeEintrag) {
            QVERIFY(klickeHilfeImSeitenmenue(form));
            QCOMPARE(gezeigt(), seite);
            // The help window is deleted after each route, so the next route's comparison cannot
            // pass on a window left open by the previous one.
            delete hilfeFenster();
        }
        // The button is checked only where the window has one; if it exists it must be visible.
        if (auto* knopf = form->findChild<QPushButton*>(QStringLiteral("btnHilfe"))) {
            QVERIFY(knopf->isVisible());
            knopf->click();
            QCOMPARE(gezeigt(), seite);
            delete hilfeFenster();
        }
        // F1 is the last route; the help window it opens is removed in cleanup.
        druckeF1(form);
        QCOMPARE(gezeigt(), seite);
    }

    // The dialogs and small windows with a "?" button: it shows their page,
    // and so does F1.
    void dialoge_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("fenster");
        // The row's art value is the index into this array and selects the switch case below, so
        // both lists must stay in the same order.
        const char* namen[] = {"frmLogin", "frmKennwort", "frmMandanten", "frmAktuell", "frmDrucken",
                               "frmAuftragNeu", "frmPLZ", "frmBanken", "frmKasseNeu", "frmKontenrahmen",
                               "frmEigenschaften", "frmEinstellungen2", "frmServerZugang", "frmFiBuEinst", "frmDatev",
                               "frmFiBuUebersicht", "frmHufprotokoll", "frmVorlagenDesigner"};
        for (int i = 0; i < int(std::size(namen)); ++i) QTest::newRow(namen[i]) << i << QString::fromLatin1(namen[i]);
    }
    void dialoge()
    {
        QFETCH(int, art);
        QFETCH(QString, fenster);
        std::unique_ptr<QWidget> dialog;
        switch (art) {
        case 0: dialog = std::make_unique<TfrmLogin>(); break;
        case 1: dialog = std::make_unique<TfrmKennwort>(); break;
        case 2: dialog = std::make_unique<TfrmMandanten>(); break;
        case 3: dialog = std::make_unique<TfrmAktuell>(); break;
        case 4: {
            // The print dialog is built from a request, so one is filled in before construction.
            TDruckAnfrage anfrage;
            anfrage.druckTyp = 5;
            anfrage.formular = 7;
            dialog = std::make_unique<TfrmDrucken>(anfrage);
            break;
        }
        case 5: dialog = std::make_unique<TfrmAuftragNeu>(); break;
        case 6: dialog = std::make_unique<TfrmPLZ>(); break;
        case 7: dialog = std::make_unique<TfrmBanken>(); break;
        case 8: dialog = std::make_unique<TfrmKasseNeu>(TKassenEintragAufruf{}); break;
        case 9: dialog = std::make_unique<TfrmKontenrahmen>(); break;
        case 10: dialog = std::make_unique<TfrmEigenschaften>(); break;
        case 11: dialog = std::make_unique<TfrmEinstellungen2>(); break;
        case 12: dialog = std::make_unique<TfrmServerZugang>(); break;
        case 13: dialog = std::make_unique<TfrmFiBuEinst>(); break;
        case 14: dialog = std::make_unique<TfrmDatev>(); break;
        case 15: dialog = std::make_unique<TfrmFiBuUebersicht>(); break;
        case 16: dialog = std::make_unique<TfrmHufprotokoll>(); break;
        case 17:
            // The template designer is given a template loaded from the shipped reports folder,
            // together with its file name.
            dialog = std::make_unique<TfrmVorlagenDesigner>(
                *ladeVorlage(testBinOrdner() + QStringLiteral("/reports/original/lstStall.qr2")).vorlage,
                QStringLiteral("lstStall.qr2"), vertragDesFormulars(3));
            break;
        }
        // The object name is the key passed to hilfeSeiteDesFensters, so a dialog built in the
        // wrong case fails here, before any help is shown.
        QCOMPARE(dialog->objectName(), fenster);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        auto* knopf = dialog->findChild<QPushButton*>(QStringLiteral("btnHilfe"));
        // A missing button and a hidden button both fail this check.
        QVERIFY(knopf && knopf->isVisible());
        // The button passes its context number; the page is the window's.
        const QString seite = QStringLiteral("help/") + QUrl(hilfeSeiteDesFensters(fenster)).path();
        // Unlike seiteDesFensters, no language folder is added here, because these dialogs are
        // tested in German only.
        QVERIFY2(istEchteSeite(seite), qPrintable(seite));
        knopf->click();
        QCOMPARE(gezeigt(), seite);
        delete hilfeFenster();
        druckeF1(dialog.get());
        QCOMPARE(gezeigt(), seite);
    }

    // The small dialogs without a "?" button: F1 shows their section of the
    // page of the window they belong to.
    void dialogeMitF1_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("seite");
        // The expected value is page plus "#" plus fragment; frmMwst expects an empty fragment,
        // which yields the trailing "#".
        QTest::newRow("frmKonto") << 0 << "help/kontenrahmen.html#konto";
        QTest::newRow("frmLieferantNeu") << 1 << "help/lieferanten.html#neu";
        QTest::newRow("frmMwst") << 2 << "help/mwst.html#";
        QTest::newRow("frmAllgEingabe") << 3 << "help/einstellungen.html#eintrag";
        QTest::newRow("frmEinstKrankheit") << 4 << "help/einstellungen.html#krankheit";
        QTest::newRow("frmSkonto") << 5 << "help/einstellungen.html#zahlungskond";
        QTest::newRow("frmAllgEingabe2") << 6 << "help/eigenschaften.html#vorgangstyp";
        QTest::newRow("frmInternet") << 7 << "help/programm.html#update";
        QTest::newRow("AboutBox") << 8 << "help/programm.html#info";
        QTest::newRow("frmInitial") << 9 << "help/programm.html#erste";
        QTest::newRow("frmTelefonAendern") << 10 << "help/telefonbuch.html#aendern";
        QTest::newRow("frmLieferung") << 11 << "help/vorgaenge.html#lieferung";
        QTest::newRow("frmHufprotokoll1") << 12 << "help/hufprotokoll.html#auswahl";
        QTest::newRow("frmAuftragPferd") << 13 << "help/hufprotokoll.html#pferde";
    }
    void dialogeMitF1()
    {
        QFETCH(int, art);
        QFETCH(QString, seite);
        std::unique_ptr<QWidget> dialog;
        switch (art) {
        case 0: dialog = std::make_unique<TfrmKonto>(); break;
        case 1: dialog = std::make_unique<TfrmLieferantNeu>(); break;
        case 2: dialog = std::make_unique<TfrmMwst>(); break;
        case 3: dialog = std::make_unique<TfrmAllgEingabe>(); break;
        case 4: dialog = std::make_unique<TfrmEinstKrankheit>(); break;
        case 5: dialog = std::make_unique<TfrmSkonto>(); break;
        case 6: dialog = std::make_unique<TfrmAllgEingabe2>(); break;
        case 7: dialog = std::make_unique<TfrmInternet>(); break;
        case 8: dialog = std::make_unique<TAboutBox>(); break;
        case 9: dialog = std::make_unique<TfrmInitial>(); break;
        case 10: dialog = std::make_unique<TfrmTelefonAendern>(TTelefonArt::Kunde, 1); break;
        case 11: dialog = std::make_unique<TfrmLieferung>(1); break;
        case 12: dialog = std::make_unique<TfrmHufprotokoll1>(0); break;
        case 13: dialog = std::make_unique<TfrmAuftragPferd>(TfrmAuftragPferd::TModus::Auftrag, 0); break;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        druckeF1(dialog.get());
        // The fragment is read straight from the browser because gezeigt() drops it.
        const QUrl quelle = hilfeFenster()->findChild<QTextBrowser*>(QStringLiteral("txtHilfe"))->source();
        // The "#" is always appended, so a page opened without an anchor must still match a row
        // ending in "#".
        QCOMPARE(gezeigt() + QLatin1Char('#') + quelle.fragment(), seite);
        // QUrl::path removes the fragment, so for example "help/mwst.html#" is checked as the file
        // "help/mwst.html".
        QVERIFY(istEchteSeite(QUrl(seite).path()));
    }

    // In English the help buttons are there and show the English pages.
    void englisch()
    {
        // English is switched on inline, loading the catalogue and retranslating the widgets, and
        // cleanup switches back to German.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        TranslateProperties(qApp);
        sSpracheKurz = QStringLiteral("en");
        TfrmKennwort dialog;
        dialog.show();
        auto* knopf = dialog.findChild<QPushButton*>(QStringLiteral("btnHilfe"));
        QVERIFY(knopf->isVisible());
        knopf->click();
        // English pages sit in the "en" folder under help.
        QCOMPARE(gezeigt(), QStringLiteral("help/en/kennwort.html"));
        QVERIFY(istEchteSeite(gezeigt()));
        // The help window's title combines the English program name with the page's subject.
        QCOMPARE(hilfeFenster()->windowTitle(), QStringLiteral("Tarnisel Help – Users and access rights"));

        TMainForm haupt;
        haupt.show();
        QWidget* kunden = oeffneArbeitsfenster(kFensterAdressen);
        // The side menu entry is found by its translated text, so this also checks that "Hilfe" is
        // translated in the work window.
        QVERIFY(klickeHilfeImSeitenmenue(kunden));
        QCOMPARE(gezeigt(), seiteDesFensters(QStringLiteral("frmBesitzer"), QStringLiteral("en/")));
    }

    // The side menu's "Hilfe" of a work window is there in every language
    // whose help has pages and shows the page of that language; in another
    // it is left out.
    void hilfeEintragInDerSpracheDerSeiten_data()
    {
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("sprache");
        // Each language adds two rows, named for example "Profil de" or "Vorgänge fr".
        for (const char* sprache : {"de", "en", "fr"}) {
            QTest::addRow("Profil %s", sprache) << kFensterProfilNeu << "frmProfilNeu" << sprache;
            QTest::addRow("Vorgänge %s", sprache) << kFensterVorgaenge << "frmAuftrag" << sprache;
        }
    }
    void hilfeEintragInDerSpracheDerSeiten()
    {
        QFETCH(QString, titel);
        QFETCH(QString, fenster);
        QFETCH(QString, sprache);
        waehleSprache(sprache);
        TMainForm haupt;
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        QWidget* form = oeffneArbeitsfenster(titel);
        QVERIFY(form);
        QCOMPARE(form->objectName(), fenster);
        const bool geklickt = klickeHilfeImSeitenmenue(form);
        // In French there is no entry to click, so the function returns false and the row ends
        // here without opening help.
        if (sprache == QLatin1String("fr")) {
            QVERIFY(!geklickt);
            return;
        }
        QVERIFY(geklickt);
        // German pages sit directly under help and English ones under help/en.
        const QString seite = seiteDesFensters(fenster, sprache == QLatin1String("en") ? QStringLiteral("en/") : QString());
        QCOMPARE(gezeigt(), seite);
        QVERIFY(istEchteSeite(seite));
    }

    // The "?" button is there in every language whose help has pages (German,
    // English) and shows the page of that language; in another it is hidden.
    void knopfInDerSpracheDerSeiten_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("sprache");
        const char* namen[] = {"frmEinstellungen3", "frmTerminNeu", "frmMitarbeiterAusfall", "frmTerminplaner",
                               "frmExportOutlook"};
        // This makes 15 rows: the five windows in each of the three languages.
        for (const char* sprache : {"de", "en", "fr"})
            for (int i = 0; i < int(std::size(namen)); ++i)
                QTest::addRow("%s %s", namen[i], sprache) << i << QString::fromLatin1(namen[i]) << sprache;
    }
    void knopfInDerSpracheDerSeiten()
    {
        QFETCH(int, art);
        QFETCH(QString, fenster);
        QFETCH(QString, sprache);
        waehleSprache(sprache);
        std::unique_ptr<QWidget> w;
        switch (art) {
        case 0: w = std::make_unique<TfrmEinstellungen3>(); break;
        case 1: w = std::make_unique<TfrmTerminNeu>(0, 0); break;
        case 2: w = std::make_unique<TfrmMitarbeiterAusfall>(); break;
        case 3: w = std::make_unique<TfrmTerminplaner>(); break;
        case 4: w = std::make_unique<TfrmExportOutlook>(); break;
        }
        QCOMPARE(w->objectName(), fenster);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        // The button is looked up as a QAbstractButton, so these windows may use any button class
        // for it.
        auto* knopf = w->findChild<QAbstractButton*>(QStringLiteral("btnHilfe"));
        QVERIFY(knopf);
        // In French the button must exist but stay hidden.
        if (sprache == QLatin1String("fr")) {
            QVERIFY(!knopf->isVisible());
            return;
        }
        QVERIFY(knopf->isVisible());
        knopf->click();
        const QString seite = seiteDesFensters(fenster, sprache == QLatin1String("en") ? QStringLiteral("en/") : QString());
        QCOMPARE(gezeigt(), seite);
        // Here only the file's existence is checked, not its length or the placeholder markers.
        QVERIFY2(QFile::exists(testBinOrdner() + QStringLiteral("/") + seite), qPrintable(seite));
    }

    // The menu's help topics show the contents; F1 with no work window in
    // front shows the main window's page; closing the main window closes the
    // help, which would keep the program running.
    void hauptfenster()
    {
        // The main window is held in a unique_ptr so it can be closed during the test and still be
        // destroyed at its end.
        auto haupt = std::make_unique<TMainForm>();
        haupt->show();
        // Waiting for the window to become active means F1 reaches the main window and not a
        // window left over from earlier.
        QVERIFY(QTest::qWaitForWindowActive(haupt.get()));
        // The help topics action is found by its object name in the menu bar and triggered
        // directly.
        haupt->menuBar()->findChild<QAction*>(QStringLiteral("Hilfethemen1"))->trigger();
        QCOMPARE(gezeigt(), QStringLiteral("help/index.html"));
        delete hilfeFenster();
        druckeF1(haupt.get());
        QCOMPARE(gezeigt(), QStringLiteral("help/hauptfenster.html"));
        // A QPointer becomes null once the help window is destroyed, so it can be checked after
        // the close.
        QPointer<TfrmHilfe> hilfe = hilfeFenster();
        haupt->close();
        // QTRY_VERIFY keeps processing events while it polls, so a deletion queued through the
        // event loop still counts.
        QTRY_VERIFY(!hilfe);
    }
};

// The macro supplies main() for this test class.
TARNISEL_TEST_MAIN(TestHilfeKnoepfe)
#include "tst_hilfeknoepfe.moc"
