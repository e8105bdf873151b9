/*
 * Tests the program's own help window against a temporary program folder whose help pages are
 * written once. Before each test, init points the program path and language at that folder and
 * swaps in a URL opener that records what it is given. Each cleanup deletes the help window, so
 * every test starts without one. The tests drive the window through the global help calls, the F1
 * key, emitted link and list clicks and the search field. They read the shown page back through
 * the browser's source URL, and compare dialog messages as text through the installed test
 * dialogs. The last test renders pages from the source folder into reference images.
 */
#include "TestBild.h"
#include "TestOrdner.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uProzess.h"
#include "ufrmHilfe.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>

class TestHilfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_prog;
    // URLs handed to the recording opener, cleared in init; it stays empty as long as links to
    // help pages stay inside the window.
    QList<QUrl> m_geoeffnet;
    // Fetched again in every init from installiereTestDialoge; tests read and clear its meldungen
    // and compare texte() against whole message lists.
    TTestDialoge* m_dialoge = nullptr;

    // Absolute path of a page below the temporary folder, e.g. "pferde.html" gives
    // <tmp>/help/pferde.html; the not-found messages are expected to quote exactly this path.
    QString seite(const QString& name) const { return m_prog.filePath(QStringLiteral("help/") + name); }
    // Looked up by object name, so the browser must keep the name txtHilfe for every test here to
    // find it.
    static QTextBrowser* browser(TfrmHilfe* fenster) { return fenster->findChild<QTextBrowser*>(QStringLiteral("txtHilfe")); }
    // The file the help window shows, as a path below the program folder.
    QString gezeigt() const
    {
        // Without a window the result is empty, so a comparison fails with a readable value
        // instead of dereferencing null.
        if (!hilfeFenster()) return {};
        const QUrl quelle = browser(hilfeFenster())->source();
        // Turns the local file URL into a path relative to the temporary folder, e.g.
        // <tmp>/help/pferde.html becomes help/pferde.html.
        const QString pfad = QDir(m_prog.path()).relativeFilePath(quelle.toLocalFile());
        // A section jump keeps its anchor, so it compares as "help/pferde.html#neu".
        return quelle.hasFragment() ? pfad + QLatin1Char('#') + quelle.fragment() : pfad;
    }
    static void klickeLink(TfrmHilfe* fenster, const QString& link)
    {
        // Emitting the signal skips mouse hit-testing, so any link text can be tried, including
        // ones no shown page contains.
        Q_EMIT browser(fenster)->anchorClicked(QUrl(link));
    }
    // What the user reads of a text that Qt shows as rich text where it takes it for one.
    static QString gelesen(const QString& text, bool reich)
    {
        // Parsing as HTML resolves entities, so "&lt;b&gt;" reads as "<b>" just as the user sees
        // it.
        return reich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    }
    static QString gelesen(const QLabel* label)
    {
        const Qt::TextFormat format = label->textFormat();
        // Mirrors QLabel's own choice: with AutoText, mightBeRichText decides, so an escaped
        // heading and a plain one both read back as the typed text.
        return gelesen(label->text(), format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(label->text())));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prog.isValid());
        // Written once for all tests: the start page has two list links, plus web, mail and broken
        // links in a paragraph that must not count as contents.
        schreibeDatei(seite(QStringLiteral("index.html")),
                      "<html><head><title>Inhalt</title></head><body><h1>Tarnisel-Hilfe</h1><ul>"
                      "<li><a href=\"datev.html\">DATEV</a></li><li><a href=\"pferde.html\">Pferde</a></li></ul>"
                      "<p><a href=\"https://example.org/hufe\">Web</a> <a href=\"mailto:hilfe@example.org\">Post</a> "
                      "<a href=\"fehlt.html\">weg</a></p></body></html>");
        schreibeDatei(seite(QStringLiteral("datev.html")),
                      "<html><head><title>DATEV</title></head><body>DATEV-Export</body></html>");
        schreibeDatei(seite(QStringLiteral("pferde.html")),
                      "<html><head><title>Pferde</title></head><body><h1>Pferde</h1><p>Ein Pferd hat Hufe.</p>"
                      "<h2 id=\"neu\">Neues Pferd</h2><p>So legen Sie ein Pferd an.</p></body></html>");
        schreibeDatei(seite(QStringLiteral("auszeichnung.html")),
                      "<html><head><title>Auszeichnung</title></head><body>"
                      "<p>Fett schreibt &lt;b&gt;fett&lt;/b&gt; im Text.</p></body></html>");
        schreibeDatei(seite(QStringLiteral("adressen.html")),
                      "<html><head><title>Adressen</title></head><body>Kunden</body></html>");
        // Only the English folder exists besides German, and it has just these two pages, so
        // another language finds none.
        schreibeDatei(seite(QStringLiteral("en/index.html")), "<html><head><title>Contents</title></head></html>");
        schreibeDatei(seite(QStringLiteral("en/datev.html")),
                      "<html><head><title>DATEV</title></head><body>DATEV export</body></html>");
    }
    void init()
    {
        m_dialoge = &installiereTestDialoge();
        m_geoeffnet.clear();
        // The trailing slash is needed for the paths the program builds to equal seite(), as the
        // not-found messages require.
        sProgPfad = m_prog.path() + QLatin1Char('/');
        sSpracheKurz = QStringLiteral("de");
        // Returning true reports success, so no "no program" message appears while links are
        // recorded.
        setzeUrlOeffner([this](const QUrl& url) {
            m_geoeffnet.append(url);
            return true;
        });
    }
    void cleanup()
    {
        // Drops the recorder, whose lambda captures this test object.
        setzeUrlOeffner({});
        // Deleting a null pointer does nothing, so tests that opened no window clean up alike.
        delete hilfeFenster();
        // Tests change the language, so it is put back for the next one.
        sSpracheKurz = QStringLiteral("de");
    }

    // Help never goes to the desktop: the page opens in the program's own
    // window, a second call reuses it.
    void seitenImEigenenFenster()
    {
        // A shown page counts as 1; context 44 leads to the page the next lines check.
        QCOMPARE(zeigeHilfethema(44), 1);
        QPointer<TfrmHilfe> fenster = hilfeFenster();
        QVERIFY(fenster && fenster->isVisible());
        QCOMPARE(gezeigt(), QStringLiteral("help/datev.html"));
        QCOMPARE(browser(fenster)->toPlainText(), QStringLiteral("DATEV-Export"));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Tarnisel-Hilfe – DATEV"));

        QCOMPARE(zeigeHilfe(hhInhalt, 0), 1);
        // The second call reuses the same window object instead of opening another.
        QCOMPARE(hilfeFenster(), fenster.data());
        QCOMPARE(gezeigt(), QStringLiteral("help/index.html"));
        QVERIFY(m_geoeffnet.isEmpty());
        QVERIFY(m_dialoge->meldungen.isEmpty());

        // The window may be destroyed through the event loop, so QTRY_VERIFY keeps processing
        // events until the guarded pointer becomes null.
        QCOMPARE(zeigeHilfe(hhSchliessen, 0), 0);
        QTRY_VERIFY(!fenster);
    }

    void kontextOhneSeite()
    {
        // A context with no page opens no window and names the context number in the message.
        QCOMPARE(zeigeHilfethema(4711), 0);
        QVERIFY(!hilfeFenster());
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Zu diesem Thema gibt es keine Hilfeseite (Kontext 4711).")});
    }

    void seitenDateiFehlt()
    {
        // Context 1 maps to anmeldung.html, which initTestCase never writes, so the missing-file
        // message quotes its full path.
        QCOMPARE(zeigeHilfethema(1), 0);
        QVERIFY(!hilfeFenster());
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Die Hilfeseite wurde nicht gefunden:\n\n") +
                                                 seite(QStringLiteral("anmeldung.html"))});
    }

    // The page is picked by the language in use; a language whose pages are
    // missing gets the German ones and no help buttons.
    void spracheDerSeiten_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("inSprache");
        QTest::newRow("deutsch") << "de" << "help/datev.html" << true;
        // An empty language code is treated as German.
        QTest::newRow("ohne code") << "" << "help/datev.html" << true;
        QTest::newRow("englisch") << "en" << "help/en/datev.html" << true;
        // French has no folder, so German pages are shown and hilfeInSprache reports false.
        QTest::newRow("französisch, ohne seiten") << "fr" << "help/datev.html" << false;
    }
    void spracheDerSeiten()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, erwartet);
        QFETCH(bool, inSprache);
        sSpracheKurz = sprache;
        QCOMPARE(hilfeInSprache(), inSprache);
        QCOMPARE(zeigeHilfethema(44), 1);
        QCOMPARE(gezeigt(), erwartet);
    }

    // F1 shows the page of the window around the focus, its section where the
    // window is one; before any shortcut of the main menu, which would show
    // the contents.
    void f1ZeigtDieSeiteDesFensters_data()
    {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("arbeitsfenster") << "frmBesitzer" << "help/adressen.html";
        QTest::newRow("abschnitt einer seite") << "frmPferdNeu" << "help/pferde.html#neu";
        QTest::newRow("fenster ohne seite") << "frmUnbekannt" << "help/index.html";
    }
    void f1ZeigtDieSeiteDesFensters()
    {
        QFETCH(QString, fenster);
        QFETCH(QString, erwartet);
        // Installed before the main window exists; the test expects it to win over the window's
        // own F1 shortcut.
        installiereHilfeTaste();
        QMainWindow haupt;
        // A competing F1 shortcut; inhaltGewaehlt must stay 0, showing the help key took the press
        // first.
        auto* inhalt = new QAction(QStringLiteral("Hilfethemen"), &haupt);
        inhalt->setShortcut(QKeySequence(Qt::Key_F1));
        haupt.addAction(inhalt);
        int inhaltGewaehlt = 0;
        connect(inhalt, &QAction::triggered, this, [&] { ++inhaltGewaehlt; });
        auto* form = new QWidget(&haupt);
        form->setObjectName(fenster);
        // The field sits in an unnamed inner widget, so finding the form's name needs a walk up
        // past that parent.
        auto* feld = new QLineEdit(new QWidget(form));
        haupt.setCentralWidget(form);
        haupt.show();
        // Key events only reach the focus widget of an active window.
        QVERIFY(QTest::qWaitForWindowActive(&haupt));
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_F1);
        QCOMPARE(gezeigt(), erwartet);
        QCOMPARE(inhaltGewaehlt, 0);
    }

    // Links: pages of the help open in the window, with back and forward; a
    // web or mail link goes to the desktop, and without a program there the
    // user learns so and finds the address on the clipboard.
    void links()
    {
        zeigeHilfe(hhInhalt, 0);
        TfrmHilfe* fenster = hilfeFenster();
        auto* zurueck = fenster->findChild<QPushButton*>(QStringLiteral("btnZurueck"));
        auto* vor = fenster->findChild<QPushButton*>(QStringLiteral("btnVor"));
        // At the start of the history there is nothing to go back to.
        QVERIFY(!zurueck->isEnabled());
        klickeLink(fenster, QStringLiteral("pferde.html#neu"));
        QCOMPARE(gezeigt(), QStringLiteral("help/pferde.html#neu"));
        QVERIFY(zurueck->isEnabled());
        zurueck->click();
        QCOMPARE(gezeigt(), QStringLiteral("help/index.html"));
        QVERIFY(vor->isEnabled());
        vor->click();
        QCOMPARE(gezeigt(), QStringLiteral("help/pferde.html#neu"));
        zurueck->click();

        // A broken help link leaves the current page shown and reports the missing file.
        klickeLink(fenster, QStringLiteral("fehlt.html"));
        QCOMPARE(gezeigt(), QStringLiteral("help/index.html"));
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Die Hilfeseite wurde nicht gefunden:\n\n") +
                                                 seite(QStringLiteral("fehlt.html"))});

        klickeLink(fenster, QStringLiteral("https://example.org/hufe"));
        klickeLink(fenster, QStringLiteral("mailto:hilfe@example.org"));
        QCOMPARE(m_geoeffnet.size(), 2);
        QCOMPARE(m_geoeffnet.at(0), QUrl(QStringLiteral("https://example.org/hufe")));
        // The mail link is checked by scheme and path rather than as a whole URL.
        QCOMPARE(m_geoeffnet.at(1).scheme(), QStringLiteral("mailto"));
        QCOMPARE(m_geoeffnet.at(1).path(), QStringLiteral("hilfe@example.org"));
        // Still only the one message from the broken link; handing links to the opener adds none.
        QCOMPARE(m_dialoge->meldungen.size(), 1);
        QCOMPARE(gezeigt(), QStringLiteral("help/index.html"));

        // A failing opener stands for a desktop with no program for the link.
        setzeUrlOeffner([](const QUrl&) { return false; });
        // Cleared so texte() holds only the message of the next click.
        m_dialoge->meldungen.clear();
        klickeLink(fenster, QStringLiteral("https://example.org/hufe"));
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Es ist kein Browser eingerichtet, der die Seite https://example.org/hufe "
                                            "öffnen kann. Die Adresse steht in der Zwischenablage.")});
        // For a web link the whole URL is copied; for a mail link only the address, as checked
        // further down.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://example.org/hufe"));
        m_dialoge->meldungen.clear();
        klickeLink(fenster, QStringLiteral("mailto:hilfe@example.org"));
        QCOMPARE(m_dialoge->texte(),
                 QStringList{QStringLiteral("Es ist kein E-Mail-Programm eingerichtet, das eine Nachricht an "
                                            "hilfe@example.org öffnen kann. Die Adresse steht in der Zwischenablage.")});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("hilfe@example.org"));
    }

    // The contents list the start page's links; the search lists the pages
    // holding the words, and a hit opens its page with the words marked.
    void inhaltUndSuche()
    {
        zeigeHilfethema(44);
        TfrmHilfe* fenster = hilfeFenster();
        auto* inhalt = fenster->findChild<QListWidget*>(QStringLiteral("lstInhalt"));
        QCOMPARE(inhalt->count(), 2);  // the bulleted list; not the links in the text
        QCOMPARE(inhalt->item(1)->text(), QStringLiteral("Pferde"));
        QCOMPARE(inhalt->currentRow(), 0);  // the page shown
        inhalt->setCurrentRow(1);
        // Setting the row alone does not navigate; the emitted click does.
        Q_EMIT inhalt->itemClicked(inhalt->item(1));
        QCOMPARE(gezeigt(), QStringLiteral("help/pferde.html"));

        auto* suche = fenster->findChild<QLineEdit*>(QStringLiteral("editSuche"));
        auto* treffer = fenster->findChild<QListWidget*>(QStringLiteral("lstTreffer"));
        suche->setText(QStringLiteral("hufe"));
        // Return runs the search and switches the navigation tabs to index 1, where the hits are
        // listed.
        QTest::keyClick(suche, Qt::Key_Return);
        QCOMPARE(fenster->findChild<QTabWidget*>(QStringLiteral("tabNavigation"))->currentIndex(), 1);
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("lblTreffer"))->text(),
                 QStringLiteral("Eine Seite enthält „hufe“:"));
        QCOMPARE(treffer->count(), 1);
        QCOMPARE(treffer->item(0)->text(), QStringLiteral("Pferde"));
        // The excerpt shows the word as the page writes it, capitalised, though the search was
        // typed in lower case.
        QVERIFY(treffer->item(0)->toolTip().contains(QStringLiteral("Hufe")));
        // Moving away first makes the hit click really load the page again.
        zeigeHilfe(hhInhalt, 0);
        Q_EMIT treffer->itemClicked(treffer->item(0));
        QCOMPARE(gezeigt(), QStringLiteral("help/pferde.html"));
        QCOMPARE(browser(fenster)->extraSelections().size(), 1);
        // One mark covers the match in the page's own spelling.
        QCOMPARE(browser(fenster)->extraSelections().first().cursor.selectedText(), QStringLiteral("Hufe"));

        // Calling suche directly returns the hit count, 0 here, and also updates the field and the
        // heading.
        QCOMPARE(fenster->suche(QStringLiteral("Kassenbuch")), 0);
        QCOMPARE(treffer->count(), 0);
        QCOMPARE(fenster->findChild<QLabel*>(QStringLiteral("lblTreffer"))->text(),
                 QStringLiteral("Keine Seite enthält „Kassenbuch“."));
        QCOMPARE(suche->text(), QStringLiteral("Kassenbuch"));
    }

    // The search is shown as typed: markup typed into it is text in the
    // heading and the "nothing found" line, and a page that holds it as text
    // is listed, its excerpt shown as written and the text marked on it.
    void sucheZeigtGetipptesAlsText_data()
    {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("treffer");
        // The expected heading holds the typed text literally, with no tags applied.
        QTest::newRow("Tag, nichts gefunden") << "<b>x</b>" << "Keine Seite enthält „<b>x</b>“." << "";
        QTest::newRow("Entität, nichts gefunden") << "&lt;i&gt;" << "Keine Seite enthält „&lt;i&gt;“." << "";
        // The page holds escaped markup, so its text contains "<b>fett</b>" and is found.
        QTest::newRow("Tag als Text einer Seite") << "<b>fett</b>" << "Eine Seite enthält „<b>fett</b>“:" << "Auszeichnung";
    }
    void sucheZeigtGetipptesAlsText()
    {
        QFETCH(QString, suche);
        QFETCH(QString, kopf);
        QFETCH(QString, treffer);
        zeigeHilfethema(44);
        TfrmHilfe* fenster = hilfeFenster();
        auto* feld = fenster->findChild<QLineEdit*>(QStringLiteral("editSuche"));
        feld->setText(suche);
        QTest::keyClick(feld, Qt::Key_Return);
        QCOMPARE(gelesen(fenster->findChild<QLabel*>(QStringLiteral("lblTreffer"))), kopf);
        auto* liste = fenster->findChild<QListWidget*>(QStringLiteral("lstTreffer"));
        // An empty treffer column means no hits are expected, and the test ends after the count.
        QCOMPARE(liste->count(), treffer.isEmpty() ? 0 : 1);
        if (treffer.isEmpty()) return;
        QCOMPARE(liste->item(0)->text(), treffer);
        const QString tipp = liste->item(0)->toolTip();
        // The excerpt is the page title followed by its text; read as the user sees it, the markup
        // must appear literally.
        QCOMPARE(gelesen(tipp, Qt::mightBeRichText(tipp)), QStringLiteral("Auszeichnung Fett schreibt <b>fett</b> im Text."));
        Q_EMIT liste->itemClicked(liste->item(0));
        QCOMPARE(gezeigt(), QStringLiteral("help/auszeichnung.html"));
        QCOMPARE(browser(fenster)->extraSelections().size(), 1);
        // The mark covers exactly the typed search, angle brackets included.
        QCOMPARE(browser(fenster)->extraSelections().first().cursor.selectedText(), suche);
    }

    // A modal dialog blocks every window but its own: the help window joins
    // it while it runs, and stays open on its own when it goes.
    void hilfeAusEinemModalenDialog()
    {
        QDialog dialog;
        // An application-modal dialog blocks input to every other top-level window.
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(zeigeHilfethema(44), 1);
        QPointer<TfrmHilfe> fenster = hilfeFenster();
        // The help window becomes a child of the running dialog while staying a window of its own,
        // so it is not blocked.
        QCOMPARE(fenster->parentWidget(), &dialog);
        QVERIFY(fenster->isWindow() && fenster->isVisible());
        dialog.hide();
        QVERIFY(fenster);
        // Once the dialog is hidden, the help window has no parent and is still shown on the same
        // page.
        QCOMPARE(fenster->parentWidget(), nullptr);
        QVERIFY(fenster->isVisible());
        QCOMPARE(gezeigt(), QStringLiteral("help/datev.html"));
    }

    // The shipped help in its window, two pages, for a look by eye.
    void ausgelieferteSeiten()
    {
        // Points at the shipped help in the source folder instead of the temporary pages.
        sProgPfad = testQuellOrdner() + QStringLiteral("/");
        // Context 0 stands for the contents, shown through hhInhalt instead of by topic.
        for (const auto& [kontext, bild] : {std::pair{0, "hilfe_inhalt.png"}, std::pair{38, "hilfe_kasse.png"},
                                         std::pair{23, "hilfe_adressen.png"}}) {
            QCOMPARE(kontext == 0 ? zeigeHilfe(hhInhalt, 0) : zeigeHilfethema(kontext), 1);
            TfrmHilfe* fenster = hilfeFenster();
            // Thresholds make sure a real, filled page is rendered, not one of the small test
            // pages.
            QVERIFY(fenster->findChild<QListWidget*>(QStringLiteral("lstInhalt"))->count() > 30);
            QVERIFY(browser(fenster)->toPlainText().size() > 1500);
            // A fixed size keeps the images comparable from run to run.
            fenster->resize(980, 680);
            PRUEFE_BILD(fenster, QString::fromLatin1(bild), {"tabNavigation", "lstInhalt", "txtHilfe"});
        }
        // After the loop, context 23 is shown and the contents list selects its entry.
        QVERIFY(hilfeFenster()->findChild<QListWidget*>(QStringLiteral("lstInhalt"))->currentItem());
        QCOMPARE(hilfeFenster()->findChild<QListWidget*>(QStringLiteral("lstInhalt"))->currentItem()->text(),
                 QStringLiteral("Adressen"));
        // The end of a page, where the colours are explained, in English.
        sSpracheKurz = QStringLiteral("en");
        QCOMPARE(zeigeHilfethema(30), 1);
        QScrollBar* bildlauf = browser(hilfeFenster())->verticalScrollBar();
        // Scrolling to the maximum shows the end of the page.
        bildlauf->setValue(bildlauf->maximum());
        PRUEFE_BILD(hilfeFenster(), QStringLiteral("hilfe_en_farben.png"), {"lstInhalt", "txtHilfe"});
        // German is restored before the next page is shown, so the search runs on German pages.
        sSpracheKurz = QStringLiteral("de");
        zeigeHilfethema(23);

        // The search is expected to find at least two shipped pages.
        QVERIFY(hilfeFenster()->suche(QStringLiteral("Rechnung drucken")) >= 2);
        auto* treffer = hilfeFenster()->findChild<QListWidget*>(QStringLiteral("lstTreffer"));
        QVERIFY(!treffer->findItems(QStringLiteral("Vorgänge"), Qt::MatchExactly).isEmpty());
        QVERIFY(!treffer->findItems(QStringLiteral("Drucken und Vorschau"), Qt::MatchExactly).isEmpty());
        // Pending events are processed so the hit list is painted before the capture.
        QCoreApplication::processEvents();
        PRUEFE_BILD(hilfeFenster(), QStringLiteral("hilfe_suche.png"), {"editSuche", "lstTreffer", "lblTreffer", "txtHilfe"});
    }
};

TARNISEL_TEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
