/*
 * A Qt Test suite for TVL_Menu, a menu control with a first level of groups, a second level of
 * items and an optional top row, plus one TVL_List case. TMenuAufbau sizes, orients and shows a
 * menu. Tests add entries with fuegeEintragHinzu(level, text, …, id, icon), grab the widget so it
 * paints, and then drive it with mouse and key events. They read the selection fields (nL1, nL2,
 * nTop), the layout values (stufe, zellBreite, zellHoehe, versatz) and pixel colours. Pointer
 * moves always come before clicks, because several checks depend on hover state as well as on the
 * click.
 */
#include "TestMain.h"
#include "TestMaus.h"
#include "VL_List.h"
#include "VL_Menu.h"
#include "uFensterRegeln.h"
#include "uI.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// A menu of the given size, painted once so that its geometry is known.
struct TMenuAufbau {
    // Held by value, so the menu lives exactly as long as the fixture.
    TVL_Menu menu;
    TMenuAufbau(TVL_MenuDirection richtung, QSize groesse)
    {
        menu.resize(groesse);
        menu.SetDirection(richtung);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
    }
    // Grabbing runs the paint code; the tests grab before reading sizes or clicking, because the
    // layout values they compare are read after a paint.
    QImage bild() { return menu.grab().toImage(); }
    void bewege(QPoint punkt) { bewegeMaus(&menu, punkt); }
    // The move comes first so the hover state matches the click point before the press arrives.
    void klicke(QPoint punkt)
    {
        bewege(punkt);
        QTest::mouseClick(&menu, Qt::LeftButton, {}, punkt);
    }
};

// The centre of entry i of a vertical level, below the content offset.
QPoint mitteSenkrecht(const TVL_Menu& menu, int ebene, int i)
{
    // The level-0 column starts at x 0 and the level-1 column right of it; with two columns of 100
    // this gives x 50 for level 0 and 150 for level 1.
    const int x = ebene == 0 ? menu.zellBreite(0) / 2 : menu.zellBreite(0) + menu.zellBreite(1) / 2;
    // Entries are stufe(ebene) tall below the offset; with offset 0 and step 134, entry 1 is
    // centred at 0 + 134 + 67 = 201.
    return {x, menu.versatz() + i * menu.stufe(ebene) + menu.stufe(ebene) / 2};
}

// A key that types the given text, as the keyboard layout delivers it.
void tippeVlmenu(QWidget* ziel, Qt::Key taste, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // The text is passed explicitly, so umlauts and keypad digits arrive with the text a real
    // layout would give them.
    QKeyEvent ereignis(QEvent::KeyPress, taste, mods, text);
    QApplication::sendEvent(ziel, &ereignis);
}

}  // namespace

class TestVLMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A field whose leave check takes the focus back (its text is not
    // accepted) keeps it when the user leaves it by a click on the menu or
    // on the list of our own: the click does nothing, at the second press
    // as at the first. A text the check accepts lets the same click act and
    // give the control the focus, and so does a press after which the focus
    // went elsewhere without a refusal (a window that, activated, hands the
    // focus to its list).
    void klickNachVerweigertemVerlassen_data()
    {
        // liste picks the TVL_List as the click target instead of the menu; only the text "gut"
        // passes the leave check.
        QTest::addColumn<bool>("liste");
        QTest::addColumn<QString>("text");
        // wandert makes the focus move on to the other field once, as soon as the target has it;
        // klick is the expected outcome.
        QTest::addColumn<bool>("wandert");
        QTest::addColumn<bool>("klick");
        QTest::newRow("Menü, Feld hält fest") << false << "falsch" << false << false;
        QTest::newRow("Menü, Feld lässt gehen") << false << "gut" << false << true;
        QTest::newRow("Menü, Fokus wandert weiter") << false << "gut" << true << true;
        QTest::newRow("Liste, Feld hält fest") << true << "falsch" << false << false;
        QTest::newRow("Liste, Feld lässt gehen") << true << "gut" << false << true;
        QTest::newRow("Liste, Fokus wandert weiter") << true << "gut" << true << true;
    }
    void klickNachVerweigertemVerlassen()
    {
        QFETCH(bool, liste);
        QFETCH(QString, text);
        QFETCH(bool, wandert);
        QFETCH(bool, klick);
        QWidget fenster;
        auto* feld = new QLineEdit(text, &fenster);
        auto* anderes = new QLineEdit(&fenster);
        auto* menu = new TVL_Menu(&fenster);
        menu->fuegeEintragHinzu(0, QStringLiteral("Speichern"), 0, 1, 127);
        auto* vlListe = new TVL_List(&fenster);
        vlListe->fuegeHinzu(QStringLiteral("Zeile"), 1);
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(feld);
        layout->addWidget(anderes);
        layout->addWidget(menu, 1);
        layout->addWidget(vlListe, 1);
        // Both target types declare OnClick, so the spy below uses the string-based SIGNAL form on
        // a plain QWidget*.
        QWidget* ziel = liste ? static_cast<QWidget*>(vlListe) : menu;
        int pruefungen = 0;
        // Each time the focus leaves feld, this counts one check and, for any text but "gut",
        // pulls the focus back, which acts as a refusing leave check.
        connect(qApp, &QApplication::focusChanged, feld, [&](QWidget* alt, QWidget* neu) {
            if (alt == feld && neu != feld) {
                ++pruefungen;
                if (feld->text() != QLatin1String("gut")) holeFokusZurueck(feld);
            }
            // Clearing wandert first makes the hand-over to the other field happen only once.
            if (neu == ziel && wandert && QApplication::focusWidget() == ziel) {
                wandert = false;
                anderes->setFocus();
            }
        });
        fenster.resize(300, 400);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        // The paint lays out the entry and the list row, so the click point computed below is
        // valid.
        fenster.grab();
        feld->setFocus();
        // The focus change comes through events, so the test waits for it instead of checking at
        // once.
        QTRY_COMPARE(QApplication::focusWidget(), feld);
        QSignalSpy geklickt(ziel, SIGNAL(OnClick()));
        const QPoint punkt = liste ? vlListe->zeilenRechteck(0).center() : menu->rect().center();  // its one entry fills it
        // Two rounds show that a refused leave keeps the click inert on a repeated press too, with
        // one leave check per press (pruefungen equals mal).
        for (int mal = 1; mal <= 2; ++mal) {
            bewegeMaus(ziel, punkt);
            QTest::mouseClick(ziel, Qt::LeftButton, {}, punkt);
            // When the click acts, one leave check is enough, and the target must end with the
            // focus even if it went elsewhere in between.
            if (klick) {
                QCOMPARE(geklickt.size(), 1);
                QCOMPARE(QApplication::focusWidget(), ziel);
                QCOMPARE(pruefungen, 1);
                break;
            }
            QCOMPARE(geklickt.size(), 0);
            QCOMPARE(QApplication::focusWidget(), feld);
            QCOMPARE(pruefungen, mal);
        }
    }

    void nachDemErzeugen()
    {
        TVL_Menu menu;
        QCOMPARE(menu.Direction(), mdHorizontal);
        QCOMPARE(menu.Mode, mmStd);
        QCOMPARE(menu.nLevels, 2);
        QCOMPARE(menu.nL1, -1);
        QCOMPARE(menu.nL2, -1);
        QCOMPARE(menu.nTop, -1);
        QVERIFY(menu.bAllowChangeType);
        QVERIFY(!menu.bZweiteEbene);
        // Before any paint the step already holds its minimum, skaliere(70).
        QCOMPARE(menu.stufe(0), skaliere(70));
        QVERIFY(menu.imgFarbe.isEmpty());
        QCOMPARE(TVL_Menu::boolZuTF(true), QStringLiteral("T"));
        QCOMPARE(TVL_Menu::boolZuTF(false), QStringLiteral("F"));
    }

    void stufeSenkrecht_data()
    {
        QTest::addColumn<int>("eintraege");
        QTest::addColumn<int>("stufe");
        // 134 matches 404 pixels shared by 3 entries, rounded down; 8 entries would get 50 each,
        // below the minimum, so skaliere(70) is expected.
        QTest::newRow("3 Einträge") << 3 << 134;
        QTest::newRow("8 Einträge: Mindeststufe") << 8 << skaliere(70);
    }
    void stufeSenkrecht()
    {
        QFETCH(int, eintraege);
        QFETCH(int, stufe);
        TMenuAufbau a(mdVertical, {120, 404});
        for (int i = 0; i < eintraege; ++i) a.menu.fuegeEintragHinzu(0, QStringLiteral("E%1").arg(i), 0, i + 1, 127);
        a.bild();
        QCOMPARE(a.menu.stufe(0), stufe);
        // One pixel below the end of the second entry (y = 2·134 + 1 = 269) already hits index 2.
        QCOMPARE(a.menu.eintragBei(0, 2 * stufe + 1), 2);
    }

    void leereZweiteEbeneGibtDerErstenDieGanzeBreite()
    {
        TMenuAufbau a(mdVertical, {200, 300});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Gruppe"), 0, 5, 127);
        // A group with no level-1 items does not open a second column; the first keeps the full
        // 200.
        a.menu.zeigeZweiteEbene();
        QVERIFY(!a.menu.bZweiteEbene);
        QCOMPARE(a.menu.zellBreite(0), 200);

        a.menu.fuegeEintragHinzu(1, QStringLiteral("Eintrag"), 0, 1, 127);
        a.menu.zeigeZweiteEbene();
        QVERIFY(a.menu.bZweiteEbene);
        // With one item the width is split evenly, 100 and 100.
        QCOMPARE(a.menu.zellBreite(0), 100);
        QCOMPARE(a.menu.zellBreite(1), 100);
        // The second column is painted in the light grey of the second level.
        QCOMPARE(a.bild().pixelColor(190, 290), QColor(188, 188, 188));

        // The clear is checked only after the background is repainted.
        a.menu.leereEbene(1);
        a.menu.zeichneHintergrund();
        QVERIFY(!a.menu.bZweiteEbene);
        QCOMPARE(a.menu.zellBreite(0), 200);
    }

    void waagerechteZweiteEbeneIstEinStreifen()
    {
        TMenuAufbau a(mdHorizontal, {400, 100});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Detail"), 0, 1, 127);
        // The second level's text carries a state letter before the semicolon.
        a.menu.fuegeEintragHinzu(1, QStringLiteral("F;Brutto"), 0, 1, 127);
        a.menu.zeigeZweiteEbene();
        // Horizontally the second level is a bottom strip skaliere(28) high, and the first level
        // takes the rest (72 of 100 at scale 1).
        QCOMPARE(a.menu.zellHoehe(1), skaliere(28));
        QCOMPARE(a.menu.zellHoehe(0), 100 - skaliere(28));
    }

    // Clicks select ids by level: the first click into a group opens the
    // second level, an item selects its id there, a group click clears it.
    void auswahlFolgtDenKlicks()
    {
        TMenuAufbau a(mdVertical, {200, 400});
        for (int i = 0; i < 3; ++i) a.menu.fuegeEintragHinzu(0, QStringLiteral("G%1").arg(i), 0, 10 + i, 127);
        // The handler acts as an owner. It selects at the pointer and, after a group click,
        // refills level 1 with four items (ids 1 to 4) and repaints; after an item click it keeps
        // the items.
        connect(&a.menu, &TVL_Menu::OnClick, &a.menu, [&menu = a.menu] {
            menu.waehleAnMaus();
            if (menu.bEbene2Geklickt) return;
            menu.leereEbene(1);
            for (int i = 0; i < 4; ++i) menu.fuegeEintragHinzu(1, QStringLiteral("I%1").arg(i), 0, i + 1, 127);
            menu.zeichneHintergrund();
            menu.neuZeichnen();
        });
        a.bild();
        // The middle of group 1 selects its id, 10 + 1 = 11.
        a.klicke(mitteSenkrecht(a.menu, 0, 1));
        QCOMPARE(a.menu.nL1, 11);
        QCOMPARE(a.menu.nL2, -1);
        QVERIFY(a.menu.bZweiteEbene);
        QVERIFY(!a.menu.bEbene2Geklickt);
        a.bild();
        // Item index 2 carries id 3.
        a.klicke(mitteSenkrecht(a.menu, 1, 2));
        QCOMPARE(a.menu.nL1, 11);
        QCOMPARE(a.menu.nL2, 3);
        QVERIFY(a.menu.bEbene2Geklickt);
        // The selected group carries the grey marker at the column edge.
        const QPoint gruppe = mitteSenkrecht(a.menu, 0, 1);
        // Two pixels left of the first column's edge.
        QCOMPARE(a.bild().pixelColor(a.menu.zellBreite(0) - 2, gruppe.y()), QColor(188, 188, 188));
        // Any pointer move clears the item selection.
        a.bewege(mitteSenkrecht(a.menu, 1, 0));
        QCOMPARE(a.menu.nL2, -1);
        // Group 2 carries id 12.
        a.klicke(mitteSenkrecht(a.menu, 0, 2));
        QCOMPARE(a.menu.nL1, 12);
        // Beyond the last entry nothing is selected.
        a.bewege({10, 395});
        a.menu.waehleAnMaus();
        QCOMPARE(a.menu.nL1, 12);
    }

    // With icons loaded, icon 0 is a free slot; a negative icon is greyed
    // but can still be chosen.
    void freierPlatzUndDeaktivierterEintrag()
    {
        TMenuAufbau a(mdVertical, {120, 300});
        a.menu.ladeMenuIcon(QStringLiteral("MAINICON"));
        a.menu.ladeMenuIcon(QStringLiteral("PFERD"));
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Pferde"), 0, 5, 0);
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Adressen"), 0, 6, -1);
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Ohne"), 0, 7, 127);
        // Icon 0 replaces the caption with "FREI", while a negative icon keeps its caption.
        QCOMPARE(a.menu.angezeigteBeschriftung(0, 0), QStringLiteral("FREI"));
        QCOMPARE(a.menu.angezeigteBeschriftung(0, 1), QStringLiteral("Adressen"));
        a.bild();
        // No OnClick handler is connected here, so the selection is taken explicitly after each
        // click.
        a.klicke(mitteSenkrecht(a.menu, 0, 0));
        a.menu.waehleAnMaus();
        // The free slot cannot be selected.
        QCOMPARE(a.menu.nL1, -1);
        a.klicke(mitteSenkrecht(a.menu, 0, 1));
        a.menu.waehleAnMaus();
        QCOMPARE(a.menu.nL1, 6);
        a.klicke(mitteSenkrecht(a.menu, 0, 2));
        a.menu.waehleAnMaus();
        QCOMPARE(a.menu.nL1, 7);
    }

    void schalterKlappenNachDemKlick()
    {
        TMenuAufbau a(mdHorizontal, {600, 100});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Speichern"), 0, 1, 127);
        // A "T;"/"F;" prefix makes an item a switch; a switch's text may hold further ";" parts.
        a.menu.fuegeEintragHinzu(1, QStringLiteral("T;1-Klick;Rest"), 0, 1, 127);
        a.menu.fuegeEintragHinzu(1, QStringLiteral("F;Brutto"), 0, 2, 127);
        a.menu.zeigeZweiteEbene();
        QStringList imKlick;
        // The handler runs before the switch flips, so it records the text as it was before the
        // click.
        connect(&a.menu, &TVL_Menu::OnClick, &a.menu, [&menu = a.menu, &imKlick] {
            menu.waehleAnMaus();
            // The ids 1 and 2 equal the list positions plus one, so nL2 - 1 finds the clicked
            // entry.
            imKlick << menu.List2().at(menu.nL2 - 1).text;
        });
        a.bild();
        // Second-level cells are stufe(1) wide, so these x values are the centres of the first and
        // second cell in the bottom strip.
        const int y = a.menu.zellHoehe(0) + a.menu.zellHoehe(1) / 2;
        a.klicke({a.menu.stufe(1) / 2, y});
        a.klicke({a.menu.stufe(1) + a.menu.stufe(1) / 2, y});
        QCOMPARE(imKlick, (QStringList{QStringLiteral("T;1-Klick;Rest"), QStringLiteral("F;Brutto")}));
        // After the clicks each prefix is inverted, and the shown caption leaves the prefix out.
        QCOMPARE(a.menu.List2().at(0).text, QStringLiteral("F;1-Klick;Rest"));
        QCOMPARE(a.menu.List2().at(1).text, QStringLiteral("T;Brutto"));
        QCOMPARE(a.menu.angezeigteBeschriftung(1, 1), QStringLiteral("Brutto"));
    }

    // The switch's colour follows its entry's mark, not its caption, so the
    // translated "1-click" is as blue as the German "1-Klick".
    void schalterFarbeFolgtDemMerkmal_data()
    {
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<bool>("blau");
        QTest::newRow("übersetzt, blau") << "1-click" << true;
        QTest::newRow("deutsch, ohne Merkmal grün") << "1-Klick" << false;
    }
    void schalterFarbeFolgtDemMerkmal()
    {
        QFETCH(QString, beschriftung);
        QFETCH(bool, blau);
        TMenuAufbau a(mdHorizontal, {600, 100});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Speichern"), 0, 1, 127);
        // The last argument sets the entry's mark, which, not its caption, decides blue over
        // green.
        a.menu.fuegeEintragHinzu(1, QStringLiteral("T;") + beschriftung, 0, 1, 127, blau);
        a.menu.zeigeZweiteEbene();
        const QImage bild = a.bild();
        int blaue = 0, gruene = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QColor c = bild.pixelColor(x, y);
                blaue += c == QColor(0, 128, 255);
                gruene += c == QColor(0, 174, 87);
            }
        // Blue must appear exactly when the entry is marked, and green exactly when it is not.
        QVERIFY2((blaue > 0) == blau && (gruene > 0) == !blau, qPrintable(QStringLiteral("blau %1, grün %2").arg(blaue).arg(gruene)));
    }

    void suchfeldNimmtTastenAn()
    {
        TMenuAufbau a(mdVertical, {200, 400});
        a.menu.bSuchfeld = true;
        a.menu.fuegeEintragHinzu(0, QStringLiteral("G"), 0, 1, 127);
        int tasten = 0;
        connect(&a.menu, &TVL_Menu::OnKeyDown, &a.menu, [&] { ++tasten; });
        a.bild();
        // Typed letters are kept upper case.
        QTest::keyClicks(&a.menu, QStringLiteral("ab"));
        QCOMPARE(a.menu.SuchText, QStringLiteral("AB"));
        QTest::keyClick(&a.menu, Qt::Key_Backspace);
        QCOMPARE(a.menu.SuchText, QStringLiteral("A"));
        // Return and Shift change nothing in the text.
        QTest::keyClick(&a.menu, Qt::Key_Return);
        QTest::keyClick(&a.menu, Qt::Key_Shift);
        QCOMPARE(a.menu.SuchText, QStringLiteral("A"));
        tippeVlmenu(&a.menu, Qt::Key_Udiaeresis, QStringLiteral("ü"));
        tippeVlmenu(&a.menu, Qt::Key_7, QStringLiteral("7"), Qt::KeypadModifier);
        // A key with empty text adds nothing.
        tippeVlmenu(&a.menu, Qt::Key_Left, {});
        QCOMPARE(a.menu.SuchText, QStringLiteral("AÜ7"));
        QTest::keyClick(&a.menu, Qt::Key_Escape);
        QVERIFY(a.menu.SuchText.isEmpty());
        // Every key press counts once: a, b, Backspace, Return, Shift, ü, 7, Left and Escape, nine
        // in all.
        QCOMPARE(tasten, 9);
        // Without the search field keys only reach the owner.
        a.menu.bSuchfeld = false;
        QTest::keyClick(&a.menu, Qt::Key_X);
        QVERIFY(a.menu.SuchText.isEmpty());
        QCOMPARE(tasten, 10);
    }

    // The top row appears with the second level; its cells light up under
    // the pointer, and the first four cells without icon are not offered.
    void obereReiheUndSuchfeld()
    {
        TMenuAufbau a(mdVertical, {240, 500});
        a.menu.ladeMenuIcon(QStringLiteral("MAINICON"));
        a.menu.ladeMenuIcon(QStringLiteral("KALENDER"));
        a.menu.bTopMenu = true;
        a.menu.bSuchfeld = true;
        // Level-2 entries fill the top row; "Leer" has icon 0.
        a.menu.fuegeEintragHinzu(2, QStringLiteral("Termine"), 0, 1, 1);
        a.menu.fuegeEintragHinzu(2, QStringLiteral("Leer"), 0, 2, 0);
        a.menu.fuegeEintragHinzu(0, QStringLiteral("G"), 0, 1, 1);
        a.menu.fuegeEintragHinzu(1, QStringLiteral("I"), 0, 1, 1);
        a.menu.zeigeZweiteEbene();
        a.bild();
        // The content sits below the top row (skaliere(50)) and the search field (skaliere(30)).
        QCOMPARE(a.menu.versatz(), skaliere(50) + skaliere(30));
        // skaliere(25) is the middle of the top row; x 60 lies in its first cell, whose lit colour
        // fills the corner pixel.
        a.bewege({60, skaliere(25)});
        QCOMPARE(a.menu.nTop, 0);
        QCOMPARE(a.bild().pixelColor(5, 5), QColor(184, 255, 113));
        // At x 180 no offered cell is hit, so the corner falls back to the grey of the second
        // level.
        a.bewege({180, skaliere(25)});
        QCOMPARE(a.menu.nTop, -1);
        QCOMPARE(a.bild().pixelColor(5, 5), QColor(188, 188, 188));
        QVERIFY(!a.menu.bSuchfeldAktiv);
        // The middle of the search field band activates it without picking a top cell.
        a.bewege({60, skaliere(50) + skaliere(15)});
        QVERIFY(a.menu.bSuchfeldAktiv);
        QCOMPARE(a.menu.nTop, -1);
    }

    void pfeilDerGruppe()
    {
        TMenuAufbau a(mdVertical, {200, 300});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Pferde;16757681"), 0, 5, 127);
        a.menu.fuegeEintragHinzu(1, QStringLiteral("Übersicht"), 0, 1, 127);
        a.menu.zeigeZweiteEbene();
        a.bild();
        const QPoint mitte = mitteSenkrecht(a.menu, 0, 0);
        a.bewege(mitte);
        // The arrow lies right of the icon's place, at the entry's middle.
        const int pfeilX = (a.menu.zellBreite(0) - skaliere(32)) / 2 + 24;
        a.bewege({pfeilX + skaliere(20), mitte.y() + 1});
        QVERIFY(a.menu.bUeberPfeil);
        QCOMPARE(a.menu.cursor().shape(), Qt::PointingHandCursor);
        a.bewege({5, mitte.y() + 1});
        QVERIFY(!a.menu.bUeberPfeil);
        QCOMPARE(a.menu.cursor().shape(), Qt::ArrowCursor);
    }

    void nachrichtenModus()
    {
        TMenuAufbau a(mdHorizontal, {300, 80});
        a.menu.fuegeEintragHinzu(0, QStringLiteral("Detail"), 0, 1, 127);
        // Set directly, then a repaint is requested so the message is drawn.
        a.menu.Mode = mmMessage;
        a.menu.sMessage = QStringLiteral("Bitte warten");
        a.menu.neuZeichnen();
        const QImage bild = a.bild();
        // Black text lies in the middle of the control.
        bool schwarz = false;
        for (int x = 100; x < 200 && !schwarz; ++x)
            for (int y = 30; y < 50 && !schwarz; ++y) schwarz = bild.pixelColor(x, y).lightness() < 60;
        QVERIFY(schwarz);
        // Pointer moves are ignored in this mode.
        a.bewege({20, 20});
        a.menu.waehleAnMaus();
        QCOMPARE(a.menu.nL1, -1);
    }

    void farbeImEintragstext_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TFarbe>("farbe");
        QTest::newRow("dezimal") << QStringLiteral("16757681") << TFarbe(16757681);
        QTest::newRow("hex") << QStringLiteral("$00bcbcbc") << TFarbe(0xbcbcbc);
        // A negative system-colour value maps to the named colour clBtnFace.
        QTest::newRow("Systemfarbe") << QStringLiteral("-2147483633") << clBtnFace;
    }
    void farbeImEintragstext()
    {
        QFETCH(QString, text);
        QFETCH(TFarbe, farbe);
        QCOMPARE(textZuFarbe(text), farbe);
    }
};

TARNISEL_TEST_MAIN(TestVLMenu)
#include "tst_vlmenu.moc"
