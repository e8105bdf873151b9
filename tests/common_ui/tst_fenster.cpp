/*
 * Checks the window helpers: opening work windows in the MDI area or on their own, and storing and
 * restoring their placement and column widths in the ini file. It also covers dpi scaling, sharing
 * width among columns, list navigation and letter filters. Each test points sIniDatei at a fresh
 * file in a temporary folder and swaps the tab hooks for lambdas that record the titles they get,
 * so a test can check which tab calls a window made. The MDI area lives on each test's stack, so
 * cleanup resets mdiHauptbereich, which would otherwise point at a destroyed area.
 */
#include "TestMain.h"
#include "uFehler.h"
#include "uGlobal.h"
#include "uI.h"
#include "uIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// A work window that keeps the work-window contract: placement and column
// widths read at creation, written at closing, tab removed at closing.
class TfrmTest : public QWidget {
public:
    // The object names become ini section names: frmTest for the placement and frmTest.lstvTest
    // for the widths. The size is set before the placement is loaded, so without a stored value
    // the window stays 400 by 300. Last-section stretching is off, so stored widths come back as
    // written.
    explicit TfrmTest(QWidget* parent) : QWidget(parent), lstvTest(new QTreeWidget(this))
    {
        setObjectName(QStringLiteral("frmTest"));
        lstvTest->setObjectName(QStringLiteral("lstvTest"));
        lstvTest->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Id"), QStringLiteral("Ort")});
        lstvTest->header()->setStretchLastSection(false);
        resize(400, 300);
        ladeFensterposition(this);
        ladeSpaltenbreiten(this, lstvTest);
    }
    QTreeWidget* lstvTest;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Passes the title Testfenster whatever title the window was opened under.
        entferneTab(_("Testfenster"));
        speichereFensterposition(this);
        speichereSpaltenbreiten(this, lstvTest);
        QWidget::closeEvent(event);
    }
};

// Guarded pointers that oeffneFenster fills; each turns null once its window object is deleted.
QPointer<TfrmTest> frmTest;
QPointer<TfrmTest> frmZweit;

// Builds a two-column list with one top-level row per string list. The caller owns the returned
// widget.
QTreeWidget* berichtsListe(const QList<QStringList>& zeilen)
{
    auto* liste = new QTreeWidget;
    liste->setColumnCount(2);
    for (const QStringList& z : zeilen)
        liste->addTopLevelItem(new QTreeWidgetItem(z));
    return liste;
}

}  // namespace

class TestFenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    QStringList m_hinzugefuegt, m_gewaehlt, m_entfernt;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_ordner.isValid());
        sIniDatei = m_ordner.filePath(QStringLiteral("tarnisel.ini"));
        // The file is removed so each test starts with no stored placement.
        QFile::remove(sIniDatei);
        m_hinzugefuegt.clear();
        m_entfernt.clear();
        m_gewaehlt.clear();
        fuegeTabHinzu = [this](const QString& t) { m_hinzugefuegt << t; };
        waehleTab = [this](const QString& t) { m_gewaehlt << t; };
        entferneTab = [this](const QString& t) { m_entfernt << t; };
        ptHauptfensterMitte = QPoint();
    }
    void cleanup()
    {
        // No-op hooks replace the recording ones, which capture this.
        fuegeTabHinzu = [](const QString&) {};
        waehleTab = [](const QString&) {};
        entferneTab = [](const QString&) {};
        mdiHauptbereich = nullptr;
    }

    void skaliereRechnet_data()
    {
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("ergebnis");
        // Widths scale from 96 dpi. 17 * 120 / 96 = 21.25 gives 21, and 62 * 144 / 96 gives
        // exactly 93. 18 at 120 is 22.5 and gives 22, and -17 gives -21.
        QTest::newRow("17 bei 120") << 17 << 120 << 21;
        QTest::newRow("18 bei 120") << 18 << 120 << 22;
        QTest::newRow("17 bei 96") << 17 << 96 << 17;
        QTest::newRow("62 bei 144") << 62 << 144 << 93;
        QTest::newRow("negativ") << -17 << 120 << -21;
    }
    void skaliereRechnet()
    {
        QFETCH(int, pixel);
        QFETCH(int, dpi);
        QFETCH(int, ergebnis);
        QCOMPARE(skaliere(pixel, dpi), ergebnis);
    }

    // A width the user drags is shown scaled and stored as at 96 dpi: at
    // 96 dpi and above every stored width survives any number of openings
    // and closings, and below it the width shown never changes.
    void gespeicherteBreiteBleibt_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("96") << 96;
        QTest::newRow("120") << 120;
        QTest::newRow("144") << 144;
        QTest::newRow("192") << 192;
        QTest::newRow("72") << 72;
    }
    void gespeicherteBreiteBleibt()
    {
        QFETCH(int, dpi);
        // For every width from 150 to 1200, three rounds of showing and storing must leave the
        // shown width unchanged, and from 96 dpi up the stored one as well. At 144 dpi, 424 shows
        // as 636 and 636 stores as 424.
        for (int breite = 150; breite <= 1200; ++breite) {
            int gespeichert = breite;
            const int gezeigt = gezeigteBreite(breite, dpi);
            for (int mal = 0; mal < 3; ++mal) {
                gespeichert = gespeicherteBreite(gezeigteBreite(gespeichert, dpi), dpi);
                QCOMPARE(gezeigteBreite(gespeichert, dpi), gezeigt);
                if (dpi >= 96) QCOMPARE(gespeichert, breite);
            }
        }
        QCOMPARE(gezeigteBreite(424, 144), 636);
        QCOMPARE(gespeicherteBreite(636, 144), 424);
    }

    void fensterWertLesen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QList<int>>("zahlen");
        // The text is top, left, height, width. Missing parts become 0 and parts past four are
        // ignored. An empty or non-numeric text gives no value.
        QTest::newRow("vier") << "10,20,300,400" << true << QList<int>{10, 20, 300, 400};
        QTest::newRow("maximiert") << "-1,-1,-1,-1" << true << QList<int>{-1, -1, -1, -1};
        QTest::newRow("zwei") << "10,20" << true << QList<int>{10, 20, 0, 0};
        QTest::newRow("fuenf") << "1,2,3,4,5" << true << QList<int>{1, 2, 3, 4};
        QTest::newRow("leer") << "" << false << QList<int>{};
        QTest::newRow("kaputt") << "10,x,300,400" << false << QList<int>{};
    }
    void fensterWertLesen()
    {
        QFETCH(QString, text);
        QFETCH(bool, gueltig);
        QFETCH(QList<int>, zahlen);
        const auto position = liesFensterWert(text);
        QCOMPARE(position.has_value(), gueltig);
        if (gueltig)
            QCOMPARE((QList<int>{position->top, position->left, position->height, position->width}), zahlen);
    }

    void breitenAuffuellen_data()
    {
        // The last column wider than zero takes the room left, so with 80 and 20 in 200, column 2
        // grows to 120. Hidden columns stay 0, and when all are hidden the first takes everything.
        QTest::addColumn<QList<int>>("breiten");
        QTest::addColumn<int>("verfuegbar");
        QTest::addColumn<QList<int>>("bedarf");
        QTest::addColumn<QList<int>>("ergebnis");
        QTest::newRow("letzte waechst") << QList<int>{50, 50} << 300 << QList<int>{} << QList<int>{50, 250};
        QTest::newRow("versteckte bleiben") << QList<int>{0, 80, 20, 0, 0} << 200 << QList<int>{} << QList<int>{0, 80, 120, 0, 0};
        QTest::newRow("zu breit") << QList<int>{200, 200} << 300 << QList<int>{} << QList<int>{200, 200};
        QTest::newRow("alle versteckt") << QList<int>{0, 0} << 100 << QList<int>{} << QList<int>{100, 0};
        QTest::newRow("keine Spalten") << QList<int>{} << 100 << QList<int>{} << QList<int>{};
        // "Barhufbearbeitung" needs 130 in a column of 100: it gets them,
        // the rest goes to the last column.
        QTest::newRow("abgeschnittene zuerst") << QList<int>{100, 50, 50} << 400 << QList<int>{130, 40, 60}
                                               << QList<int>{130, 50, 220};
        // Here the last column gets 240 - 130 - 80 = 30, above its need of 10. In the row before,
        // the second column keeps 50 since it needs only 40, and the last gets 400 - 130 - 50 =
        // 220.
        QTest::newRow("von links nach rechts") << QList<int>{100, 50, 50} << 240 << QList<int>{130, 80, 10}
                                               << QList<int>{130, 80, 30};
        // The room the last column took before is lent back, and a second
        // pass changes nothing.
        QTest::newRow("letzte gibt ab") << QList<int>{100, 300} << 400 << QList<int>{150, 120} << QList<int>{150, 250};
        // In the previous row the last column shrinks from 300 to 400 - 150 = 250, still above its
        // need of 120; this row feeds that result back in.
        QTest::newRow("stabil") << QList<int>{150, 250} << 400 << QList<int>{150, 120} << QList<int>{150, 250};
        QTest::newRow("versteckte bekommen nichts") << QList<int>{0, 50, 50} << 300 << QList<int>{0, 80, 10}
                                                    << QList<int>{0, 80, 220};
        // Too little room: the columns still show their texts, and the list
        // scrolls sideways; no column grows beyond the list's width.
        QTest::newRow("kein Platz") << QList<int>{200, 200} << 300 << QList<int>{250, 250} << QList<int>{250, 250};
        // A need of 900 is capped at the list's 300.
        QTest::newRow("nie breiter als die Liste") << QList<int>{100, 50} << 300 << QList<int>{900, 20}
                                                   << QList<int>{300, 20};
    }
    void breitenAuffuellen()
    {
        QFETCH(QList<int>, breiten);
        QFETCH(int, verfuegbar);
        QFETCH(QList<int>, bedarf);
        QFETCH(QList<int>, ergebnis);
        QCOMPARE(aufgefuellteBreiten(breiten, verfuegbar, bedarf), ergebnis);
    }

    // Too wide for the list, with every row measured: what the columns hold
    // beyond their texts goes, in proportion, until they fit, no column below
    // its need. Measured over the rows in view only, the widths stay, since a
    // row further down may need them.
    void breitenAbgeben_data()
    {
        QTest::addColumn<int>("verfuegbar");
        QTest::addColumn<bool>("bedarfGanz");
        QTest::addColumn<QList<int>>("ergebnis");
        // Widths 100, 150 and 50 meet needs of 60, 80 and 40, summing 180. At 200 the columns come
        // to 200 with none below its need; at 150 each stops at its need. At 400 only the last
        // grows, to 150. With needs from the visible rows only, the first two keep their widths
        // and the last drops to its need.
        QTest::newRow("geben ab") << 200 << true << QList<int>{68, 92, 40};
        QTest::newRow("bis zum Bedarf") << 150 << true << QList<int>{60, 80, 40};
        QTest::newRow("passt schon") << 400 << true << QList<int>{100, 150, 150};
        QTest::newRow("nur sichtbare Zeilen gemessen") << 200 << false << QList<int>{100, 150, 40};
    }
    void breitenAbgeben()
    {
        QFETCH(int, verfuegbar);
        QFETCH(bool, bedarfGanz);
        QFETCH(QList<int>, ergebnis);
        QCOMPARE(aufgefuellteBreiten({100, 150, 50}, verfuegbar, {60, 80, 40}, bedarfGanz), ergebnis);
    }

    // The panel beside a list: what the list leaves, between the panel's
    // least and wished width.
    void breiteNebenListe_data()
    {
        QTest::addColumn<int>("gesamt");
        QTest::addColumn<int>("mindestens");
        QTest::addColumn<int>("gewuenscht");
        QTest::addColumn<int>("links");
        QTest::newRow("Liste lässt Platz") << 760 << 150 << 330 << 220;
        QTest::newRow("nie unter dem Mindestmaß") << 600 << 150 << 330 << 150;
        QTest::newRow("nie über dem Wunsch") << 1400 << 150 << 330 << 330;
        QTest::newRow("Wunsch unter Mindestmaß") << 1400 << 330 << 100 << 330;
    }
    void breiteNebenListe()
    {
        QFETCH(int, gesamt);
        QFETCH(int, mindestens);
        QFETCH(int, gewuenscht);
        QFETCH(int, links);
        // The panel gets what remains of the total beside the 540-pixel list, held between the
        // least and wished widths, with the least winning when it is larger. 760 - 540 = 220 is
        // used as it is, while 600 leaves 60, which rises to 150.
        QCOMPARE(::breiteNebenListe(gesamt, 540, mindestens, gewuenscht), links);
    }

    void buchstabenText_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("filter");
        // A two-letter button gives its first letter, two stars and its second letter, and 123
        // follows that pattern on its first two characters. A single letter and Sch pass
        // unchanged.
        QTest::newRow("IJ") << "IJ" << "I**J";
        QTest::newRow("123") << "123" << "1**2";
        QTest::newRow("A") << "A" << "A";
        QTest::newRow("Sch") << "Sch" << "Sch";
    }
    void buchstabenText()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, filter);
        QCOMPARE(buchstabenFilterText(knopf), filter);
    }

    void mdiFensterOeffnenSchliessenWiederherstellen()
    {
        QMdiArea bereich;
        bereich.resize(1000, 800);
        bereich.show();
        mdiHauptbereich = &bereich;

        TfrmTest* form = oeffneFenster(frmTest, "Testfenster");
        QVERIFY(form);
        QCOMPARE(frmTest.data(), form);
        QCOMPARE(m_hinzugefuegt, QStringList{"Testfenster"});
        QCOMPARE(bereich.subWindowList().size(), 1);

        // A second call brings the first instance to the front, no second tab.
        QCOMPARE(oeffneFenster(frmTest, "Testfenster"), form);
        QCOMPARE(m_hinzugefuegt.size(), 1);
        QCOMPARE(bereich.subWindowList().size(), 1);

        QWidget* rahmen = fensterRahmen(form);
        QCOMPARE(form->size(), QSize(400, 300));  // without stored placement the form keeps its size
        rahmen->move(30, 40);
        rahmen->resize(500, 350);
        form->lstvTest->header()->resizeSection(1, 0);
        form->lstvTest->header()->resizeSection(2, 123);
        // closeEvent stores the placement as top, left, height, width, so the frame at x 30, y 40
        // sized 500 by 350 becomes 40,30,350,500. Every column gets a key, and column 1's zero
        // width comes back on reopening. QTRY_VERIFY waits because the window is deleted only
        // after the event loop runs.
        QVERIFY(rahmen->close());
        QTRY_VERIFY(frmTest.isNull());
        QCOMPARE(m_entfernt, QStringList{"Testfenster"});

        {
            const TIniDatei ini(sIniDatei);
            QCOMPARE(ini.liesText("frmTest", "Fenster"), QStringLiteral("40,30,350,500"));
            QCOMPARE(ini.liesInt("frmTest.lstvTest", "width_2", 0), 123);
            QVERIFY(ini.hatSchluessel("frmTest.lstvTest", "width_0"));
        }

        form = oeffneFenster(frmTest, "Testfenster");
        rahmen = fensterRahmen(form);
        QCOMPARE(rahmen->pos(), QPoint(30, 40));
        QCOMPARE(rahmen->size(), QSize(500, 350));
        QCOMPARE(form->lstvTest->header()->sectionSize(1), 0);
        QCOMPARE(form->lstvTest->header()->sectionSize(2), 123);
        QCOMPARE(m_hinzugefuegt.size(), 2);
        rahmen->close();
    }

    void aktivierenWaehltTab()
    {
        QMdiArea bereich;
        bereich.resize(1000, 800);
        bereich.show();
        mdiHauptbereich = &bereich;
        TfrmTest* erstes = oeffneFenster(frmTest, "Testfenster");
        TfrmTest* zweites = oeffneFenster(frmZweit, "Zweitfenster");
        QCOMPARE(m_hinzugefuegt, (QStringList{"Testfenster", "Zweitfenster"}));
        m_gewaehlt.clear();
        // Activating a subwindow reports its title through waehleTab.
        bereich.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(fensterRahmen(erstes)));
        QCOMPARE(m_gewaehlt, QStringList{"Testfenster"});
        oeffneFenster(frmZweit, "Zweitfenster");  // already open: brought to the front
        QCOMPARE(m_gewaehlt, (QStringList{"Testfenster", "Zweitfenster"}));
        QCOMPARE(bereich.activeSubWindow(), fensterRahmen(zweites));
        QCOMPARE(m_hinzugefuegt.size(), 2);
        bereich.closeAllSubWindows();
        QTRY_VERIFY(frmTest.isNull() && frmZweit.isNull());
        // Both removals read Testfenster, because closeEvent passes that literal for either
        // window.
        QCOMPARE(m_entfernt, (QStringList{"Testfenster", "Testfenster"}));
    }

    void mdiFensterMaximiert()
    {
        QMdiArea bereich;
        bereich.resize(1000, 800);
        bereich.show();
        mdiHauptbereich = &bereich;
        {
            TIniDatei ini(sIniDatei);
            // -1 in all four parts marks a maximised window, and closing it writes the same value
            // back.
            ini.schreibeText("frmTest", "Fenster", "-1,-1,-1,-1");
            ini.speichere();
        }
        TfrmTest* form = oeffneFenster(frmTest, "Testfenster");
        QVERIFY(fensterRahmen(form)->isMaximized());
        fensterRahmen(form)->close();
        QTRY_VERIFY(frmTest.isNull());
        QCOMPARE(TIniDatei(sIniDatei).liesText("frmTest", "Fenster"), QStringLiteral("-1,-1,-1,-1"));
    }

    // A placement that is no set of whole numbers opens the work window all
    // the same, without a message, at the size its set-up gives; its close
    // writes a good placement over the damaged one.
    void arbeitsfensterMitKaputtemWert_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::newRow("Buchstaben") << "10,abc,300,400";
        QTest::newRow("leerer Teil") << "10,,300,400";
        QTest::newRow("Bruch") << "10,20,300.5,400";
    }
    void arbeitsfensterMitKaputtemWert()
    {
        QFETCH(QString, wert);
        QMdiArea bereich;
        bereich.resize(1000, 800);
        bereich.show();
        mdiHauptbereich = &bereich;
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeText("frmTest", "Fenster", wert);
            ini.speichere();
        }
        // The captured messages must stay empty, showing that the broken value raised none.
        auto& dialoge = installiereTestDialoge();
        TfrmTest* form = oeffneFenster(frmTest, "Testfenster");
        QVERIFY(form);
        QVERIFY(form->isVisible());
        QCOMPARE(form->size(), QSize(400, 300));
        QCOMPARE(dialoge.texte(), QStringList());
        QWidget* rahmen = fensterRahmen(form);
        rahmen->move(30, 40);
        QVERIFY(rahmen->close());
        QTRY_VERIFY(frmTest.isNull());
        const QString gespeichert = TIniDatei(sIniDatei).liesText("frmTest", "Fenster");
        QVERIFY2(gespeichert.startsWith(QStringLiteral("40,30,")), qPrintable(gespeichert));
    }

    void ohneMdiBereichEigenesFenster()
    {
        // With mdiHauptbereich null after cleanup, the form opens as its own top-level window, and
        // closing it still removes its tab.
        TfrmTest* form = oeffneFenster(frmTest, "Testfenster");
        QVERIFY(form->isWindow());
        QVERIFY(form->isVisible());
        form->close();
        QTRY_VERIFY(frmTest.isNull());
        QCOMPARE(m_entfernt, QStringList{"Testfenster"});
    }

    void platzierungDialog_data()
    {
        QTest::addColumn<bool>("festeGroesse");
        QTest::addColumn<QSize>("groesse");
        // From 10,20,300,400 the dialog moves to x 20, y 10. A resizable dialog also takes width
        // 400 and height 300, while a fixed-size one keeps 250 by 150.
        QTest::newRow("feste Groesse") << true << QSize(250, 150);
        QTest::newRow("veraenderbar") << false << QSize(400, 300);
    }
    void platzierungDialog()
    {
        QFETCH(bool, festeGroesse);
        QFETCH(QSize, groesse);
        {
            TIniDatei ini(sIniDatei);
            ini.schreibeText("dlgTest", "Fenster", "10,20,300,400");
            ini.speichere();
        }
        QDialog dialog;
        dialog.setObjectName("dlgTest");
        if (festeGroesse)
            dialog.setFixedSize(250, 150);
        else
            dialog.resize(250, 150);
        ladeFensterposition(&dialog);
        QCOMPARE(dialog.pos(), QPoint(20, 10));
        QCOMPARE(dialog.size(), groesse);
    }

    void platzierungOhneOderMitKaputtemWertBleibtZentriert_data()
    {
        QTest::addColumn<QString>("wert");
        QTest::newRow("fehlt") << QString();
        QTest::newRow("keine Zahl") << "10,zwanzig,300,400";
        QTest::newRow("auf keinem Bildschirm") << "-5000,-5000,300,400";
    }
    void platzierungOhneOderMitKaputtemWertBleibtZentriert()
    {
        QFETCH(QString, wert);
        if (!wert.isNull()) {
            TIniDatei ini(sIniDatei);
            ini.schreibeText("dlgTest", "Fenster", wert);
            ini.speichere();
        }
        QDialog dialog;
        dialog.setObjectName("dlgTest");
        dialog.resize(200, 100);
        ladeFensterposition(&dialog);
        const QRect schirm = QGuiApplication::primaryScreen()->geometry();
        // A missing, unreadable or off-screen value leaves the dialog centred on the primary
        // screen. init reset ptHauptfensterMitte, so no main-window centre applies.
        QCOMPARE(dialog.pos(), QPoint((schirm.width() - 200) / 2, (schirm.height() - 100) / 2));
        QCOMPARE(dialog.size(), QSize(200, 100));
    }

    void zentrierenAufHauptfenster()
    {
        QDialog dialog;
        dialog.resize(201, 101);
        ptHauptfensterMitte = QPoint(500, 400);
        zentriereFormular(&dialog);
        // Centring uses integer halves: 500 - 201 / 2 = 400 and 400 - 101 / 2 = 350.
        QCOMPARE(dialog.pos(), QPoint(400, 350));
    }

    void spaltenbreitenSchreibenUndAbschnittLoeschen()
    {
        // Seven widths give the keys width_0 to width_6 in frmAuftrag.lstvArtikel. A one-column
        // list writes no section, and deleting an absent section leaves the others in place.
        schreibeSpaltenbreiten("frmAuftrag", "lstvArtikel", {190, 40, 40, 0, 56, 0, 0});
        schreibeSpaltenbreiten("frmAuftrag", "lstvLeist", {190});
        loescheIniAbschnitt(QString(), "frmAuftrag", "lstvNichts");
        {
            const TIniDatei ini(sIniDatei);
            QCOMPARE(ini.schluessel("frmAuftrag.lstvArtikel").size(), 7);
            QCOMPARE(ini.liesInt("frmAuftrag.lstvArtikel", "width_4", -1), 56);
            QVERIFY(!ini.hatAbschnitt("frmAuftrag.lstvLeist"));
        }
        loescheIniAbschnitt(QString(), "frmAuftrag", "lstvArtikel");
        QVERIFY(!TIniDatei(sIniDatei).hatAbschnitt("frmAuftrag.lstvArtikel"));
    }

    void letzteSpalteFuelltListe()
    {
        QTreeWidget liste;
        liste.setColumnCount(3);
        liste.header()->setStretchLastSection(false);
        liste.resize(400, 200);
        liste.show();
        liste.header()->resizeSection(0, 0);
        liste.header()->resizeSection(1, 100);
        liste.header()->resizeSection(2, 50);
        passeLetzteSpalteAn(&liste);
        // The last column gets the viewport width less one scroll bar width and the other columns'
        // 100, so it grows by rest beyond its 50, while the hidden column 0 stays 0.
        const int rest = liste.viewport()->width() - liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 150;
        QCOMPARE(liste.header()->sectionSize(0), 0);
        QCOMPARE(liste.header()->sectionSize(2), 50 + rest);
    }

    void berichtslisteVorUndZurueck()
    {
        std::unique_ptr<QTreeWidget> liste(
            berichtsListe({{"Anna", "7"}, {"Bert", "8"}, {"Carl", "9"}, {"Summe", "-1"}}));
        // Both steps return the id in column 1 of the row they land on, or -1 with no current row.
        // Stepping back from the first row stays there, and stepping forward never enters the last
        // row, the sum.
        QCOMPARE(naechsterEintrag(liste.get()), -1);  // nothing selected
        liste->setCurrentItem(liste->topLevelItem(0));
        QCOMPARE(vorherigerEintrag(liste.get()), 7);  // first row stays
        QCOMPARE(naechsterEintrag(liste.get()), 8);
        QCOMPARE(naechsterEintrag(liste.get()), 9);
        QCOMPARE(naechsterEintrag(liste.get()), 9);  // never onto the sum row
        QCOMPARE(liste->currentItem()->text(0), QStringLiteral("Carl"));
        QCOMPARE(vorherigerEintrag(liste.get()), 8);
        QCOMPARE(liste->selectedItems().size(), 1);
    }

    void berichtslisteLeerUndKaputteId()
    {
        std::unique_ptr<QTreeWidget> leer(berichtsListe({}));
        QCOMPARE(vorherigerEintrag(leer.get()), -1);
        std::unique_ptr<QTreeWidget> liste(berichtsListe({{"Anna", "7"}, {"Bert", "acht"}}));
        liste->setCurrentItem(liste->topLevelItem(0));
        // An id that is no number throws EConvertError.
        QVERIFY_THROWS_EXCEPTION(EConvertError, naechsterEintrag(liste.get()));
    }

    void buchstabenKnoepfe_data()
    {
        QTest::addColumn<bool>("springen");
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("filtern") << false << "I**J" << QString();
        QTest::newRow("springen") << true << "alt" << "jakob";
    }
    void buchstabenKnoepfe()
    {
        QFETCH(bool, springen);
        QFETCH(QString, suche);
        QFETCH(QString, gewaehlt);
        QComboBox sortierung;
        sortierung.addItems({"Ort", "name", "PLZ", "NAME"});
        QLineEdit suchfeld("alt");
        QCheckBox sprungfeld;
        sprungfeld.setChecked(springen);
        std::unique_ptr<QTreeWidget> liste(berichtsListe({{"Anna", "1"}, {"Hugo", "2"}, {"jakob", "3"}, {"Ida", "4"}}));

        QCOMPARE(buchstabenFilter("IJ", &sortierung, &suchfeld, &sprungfeld, liste.get()), QStringLiteral("NAME"));
        QCOMPARE(sortierung.currentIndex(), 3);
        QCOMPARE(suchfeld.text(), suche);
        const auto auswahl = liste->selectedItems();
        QCOMPARE(auswahl.isEmpty() ? QString() : auswahl.first()->text(0), gewaehlt);
    }

    void notizGitter()
    {
        // A grid that already shows notes: setting it up again empties it.
        QTableWidget gitter(5, 6);
        gitter.resize(300, 120);
        gitter.setItem(0, 0, new QTableWidgetItem("alt"));
        gitter.setItem(2, 3, new QTableWidgetItem("alter Text"));
        QCOMPARE(gitter.item(2, 3)->text(), QStringLiteral("alter Text"));
        // Setting the grid up again clears its items and shapes it to 4 columns and 3 rows, with
        // column 0 hidden. The last column gets the grid width less the scaled 18, 62 and 17.
        // passeNotizGitterAn recomputes that width after a resize.
        richteNotizGitterEin(&gitter);
        QCOMPARE(gitter.columnCount(), 4);
        QCOMPARE(gitter.rowCount(), 3);
        QVERIFY(!gitter.item(0, 0));
        QVERIFY(!gitter.item(2, 3));
        QCOMPARE(gitter.horizontalHeaderItem(2)->text(), QStringLiteral("Datum"));
        QCOMPARE(gitter.horizontalHeaderItem(3)->text(), QStringLiteral("Text"));
        QCOMPARE(gitter.columnWidth(0), 0);
        QCOMPARE(gitter.columnWidth(1), skaliere(18));
        QCOMPARE(gitter.columnWidth(3), 300 - skaliere(18) - skaliere(62) - skaliere(17));
        gitter.resize(400, 120);
        passeNotizGitterAn(&gitter);
        QCOMPARE(gitter.columnWidth(3), 400 - skaliere(18) - skaliere(62) - skaliere(17));
    }
};

TARNISEL_TEST_MAIN(TestFenster)
#include "tst_fenster.moc"
