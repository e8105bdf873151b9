/*
 * Qt Test slots for opening help pages. initTestCase builds a program folder with help/index.html
 * and help/datev.html, and init points sProgPfad at it before each slot. init also catches dialogs
 * and replaces the URL opener with one that records each URL. Context 44 leads to datev.html,
 * while context 1 names anmeldung.html, which is not there. A call returns 1 when a page was shown
 * and 0 otherwise. When the opener fails, the page shows in a TfrmHilfe window, and later calls
 * reuse that window.
 */
#include "TestBild.h"
#include "TestDateien.h"
#include "TestMain.h"
#include "uGlobal.h"
#include "uHilfe.h"
#include "uProzess.h"
#include "ufrmHilfe.h"

#include <QPointer>
#include <QTextBrowser>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestHilfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_prog;
    // URLs the replaced opener received during the current slot; init empties it.
    QList<QUrl> m_geoeffnet;
    TTestDialoge* m_dialoge = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_prog.isValid());
        schreibeDatei(m_prog.filePath(QStringLiteral("help/index.html")), "<html></html>");
        schreibeDatei(m_prog.filePath(QStringLiteral("help/datev.html")), "<html><body>DATEV-Export</body></html>");
    }
    void init()
    {
        // Installed again per slot, so messages from one slot never count in the next.
        m_dialoge = &installiereTestDialoge();
        m_geoeffnet.clear();
        sProgPfad = m_prog.path() + QLatin1Char('/');
        setzeUrlOeffner([this](const QUrl& url) {
            m_geoeffnet.append(url);
            return true;
        });
    }
    // Puts the default opener back after each slot.
    void cleanup() { setzeUrlOeffner({}); }

    void kontextOeffnetSeineSeite()
    {
        QCOMPARE(zeigeHilfethema(44), 1);
        QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(m_prog.filePath(QStringLiteral("help/datev.html")))});
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    void inhalt()
    {
        QCOMPARE(zeigeHilfe(hhInhalt, 0), 1);
        QCOMPARE(m_geoeffnet, QList<QUrl>{QUrl::fromLocalFile(m_prog.filePath(QStringLiteral("help/index.html")))});
    }

    void kontextOhneSeite()
    {
        // An unknown context opens nothing and names the number in its message.
        QCOMPARE(zeigeHilfethema(4711), 0);
        QVERIFY(m_geoeffnet.isEmpty());
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Zu diesem Thema gibt es keine Hilfeseite (Kontext 4711).")});
    }

    void seitenDateiFehlt()
    {
        // A known context whose file is missing opens nothing; the message gives the full path
        // that was looked for.
        QCOMPARE(zeigeHilfethema(1), 0);
        QVERIFY(m_geoeffnet.isEmpty());
        QCOMPARE(m_dialoge->texte(), QStringList{QStringLiteral("Die Hilfeseite wurde nicht gefunden:\n\n")
                                                 + m_prog.filePath(QStringLiteral("help/anmeldung.html"))});
    }

    // Without a desktop program for web pages the page opens in our own
    // window; a second call reuses it.
    void ohneBrowserEigenesFenster()
    {
        // An opener that returns false stands for a desktop without a program for web pages.
        setzeUrlOeffner([](const QUrl&) { return false; });
        QCOMPARE(zeigeHilfethema(44), 1);
        QVERIFY(m_dialoge->meldungen.isEmpty());
        QPointer<TfrmHilfe> fenster = hilfeFenster();
        QVERIFY(fenster && fenster->isVisible());
        auto* browser = fenster->findChild<QTextBrowser*>(QStringLiteral("txtHilfe"));
        QCOMPARE(browser->source(), QUrl::fromLocalFile(m_prog.filePath(QStringLiteral("help/datev.html"))));
        QCOMPARE(browser->toPlainText(), QStringLiteral("DATEV-Export"));

        QCOMPARE(zeigeHilfe(hhInhalt, 0), 1);
        QCOMPARE(hilfeFenster(), fenster.data());
        QCOMPARE(browser->source(), QUrl::fromLocalFile(m_prog.filePath(QStringLiteral("help/index.html"))));
        fenster->close();
        // The QPointer becomes null once the closed window is deleted, which QTRY_VERIFY waits
        // for.
        QTRY_VERIFY(!fenster);
    }

    // The shipped contents page in the help window, for a look by eye.
    void ausgelieferteSeite()
    {
        // Reads the contents page from the source tree, not from the temporary program folder.
        const QString seite = QStringLiteral(TARNISEL_SOURCE_DIR "/help/index.html");
        zeigeHilfeImFenster(seite);
        QPointer<TfrmHilfe> fenster = hilfeFenster();
        QVERIFY(fenster);
        auto* browser = fenster->findChild<QTextBrowser*>(QStringLiteral("txtHilfe"));
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
        fenster->resize(760, 520);
        PRUEFE_BILD(fenster, QStringLiteral("hilfe.png"), {"txtHilfe", "btnInhalt", "btnSchliessen"});
        fenster->close();
        QTRY_VERIFY(!fenster);
    }

    void schliessenTutNichts()
    {
        // hhSchliessen returns 0 and neither opens a page nor shows a message.
        QCOMPARE(zeigeHilfe(hhSchliessen, 0), 0);
        QVERIFY(m_geoeffnet.isEmpty());
        QVERIFY(m_dialoge->meldungen.isEmpty());
    }

    // Every context number a window passes has a page in the shipped help.
    void jederKontextHatEineSeite_data()
    {
        QTest::addColumn<int>("kontext");
        // Context numbers passed by the program's windows; each row checks one of them.
        for (int k : {1, 2, 3, 6, 8, 9, 10, 14, 15, 16, 17, 20, 22, 23, 24, 25, 27, 28, 30, 31, 32, 33, 35, 36,
                      38, 39, 40, 43, 44, 45, 46, 49, 54, 55, 70, 88, 91})
            QTest::addRow("%d", k) << k;
    }
    void jederKontextHatEineSeite()
    {
        QFETCH(int, kontext);
        const QString seite = hilfeSeite(kontext);
        QVERIFY(!seite.isEmpty());
        // The page must exist in the source tree's help folder; the page name is shown on failure.
        QVERIFY2(QFile::exists(QStringLiteral(TARNISEL_SOURCE_DIR "/help/") + seite), qPrintable(seite));
    }
};

TARNISEL_TEST_MAIN(TestHilfe)
#include "tst_hilfe.moc"
