/*
 * Tests TVL_List, a list painted through its own buffer with an optional caption bar, computed or
 * fixed row height, a vertical offset and a scroll bar. TListenAufbau adds numbered rows whose
 * object is their index, then sizes, shows and grabs the list. The tests then read row rectangles,
 * the offset and the grabbed pixels. They cover the row height rules, an empty list, selection by
 * mouse and by keys with OnClick counts, scrolling by wheel and by drag and its limits, a list of
 * 5000 rows and where a template puts the parts of a card.
 */
#include "TestMain.h"
#include "TestMaus.h"
#include "VL_List.h"
#include "uFensterRegeln.h"

#include <QPainter>
#include <QSignalSpy>

namespace {

// Fill colour expected inside a selected row.
const QColor kAuswahl(255, 255, 128);

struct TListenAufbau {
    TVL_List liste;
    explicit TListenAufbau(int anzahl, QSize groesse = {240, 200}, const QString& caption = {})
    {
        liste.Caption = caption;
        for (int i = 0; i < anzahl; ++i) liste.fuegeHinzu(QStringLiteral("Zeile %1").arg(i), i);
        liste.resize(groesse);
        liste.show();
        QVERIFY(QTest::qWaitForWindowExposed(&liste));
        bild();
    }
    QImage bild() { return liste.grab().toImage(); }
    // Uses the list's own row rectangle, so clicks hit the row whatever the caption and the
    // offset.
    QPoint mitteVon(int zeile) const { return liste.zeilenRechteck(zeile).center(); }
};

// The first pixel row in the rectangle that holds a dark pixel, -1 for none.
int ersteDunkleZeile(const QImage& bild, const QRect& bereich)
{
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (bild.pixelColor(x, y).lightness() < 80) return y;
    return -1;
}

}  // namespace

class TestVLList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zeilenHoehe_data()
    {
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("festeHoehe");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<bool>("balken");
        // Without a fixed height, 200 pixels are shared between the rows: 200 / 3 gives 66 after
        // integer division.
        QTest::newRow("3 Zeilen teilen sich 200 Pixel") << 3 << 0 << 66 << false;
        // Twenty rows would get 10 pixels each, but the minimum of skaliere(45) applies, so the
        // content outgrows the view and the scroll bar appears.
        QTest::newRow("20 Zeilen: Mindesthöhe") << 20 << 0 << skaliere(45) << true;
        QTest::newRow("feste Höhe 30") << 3 << 30 << 30 << false;
        QTest::newRow("feste Höhe 30, 20 Zeilen") << 20 << 30 << 30 << true;
    }
    void zeilenHoehe()
    {
        QFETCH(int, anzahl);
        QFETCH(int, festeHoehe);
        QFETCH(int, hoehe);
        QFETCH(bool, balken);
        TListenAufbau a(anzahl);
        // The height is set after the list is shown, so Repaint and a new grab are needed before
        // it is read.
        a.liste.nFixHeight = festeHoehe;
        a.liste.Repaint();
        a.bild();
        QCOMPARE(a.liste.zeilenHoehe(), hoehe);
        QCOMPARE(a.liste.hatScrollBalken(), balken);
        // The content is never reported shorter than the 200 pixel control.
        QCOMPARE(a.liste.inhaltsHoehe(), std::max(200, anzahl * hoehe));
    }

    void leereListe()
    {
        TListenAufbau a(0, {240, 200}, QStringLiteral("Aufgaben"));
        const QImage bild = a.bild();
        QCOMPARE(bild.pixelColor(2, 2), QColor(221, 221, 221));  // caption bar
        // Even without rows, something dark is drawn in the band from y 80 to 120.
        QVERIFY(ersteDunkleZeile(bild, QRect(0, 80, 240, 40)) >= 0);
        QSignalSpy klicks(&a.liste, &TVL_List::OnClick);
        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, {50, 100});
        // A click in an empty list selects nothing and raises no OnClick.
        QCOMPARE(a.liste.ItemIndex(), -1);
        QCOMPARE(klicks.count(), 0);
    }

    void klickWaehltZeile()
    {
        TListenAufbau a(3, {240, 200}, QStringLiteral("Aufgaben"));
        QCOMPARE(a.liste.captionHoehe(), skaliere(20));
        QSignalSpy klicks(&a.liste, &TVL_List::OnClick);
        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, a.mitteVon(1));
        QCOMPARE(a.liste.ItemIndex(), 1);
        QCOMPARE(klicks.count(), 1);
        // The click also gives the list focus, which the key tests rely on.
        QVERIFY(a.liste.hasFocus());
        const QRect zeile = a.liste.zeilenRechteck(1);
        QCOMPARE(a.bild().pixelColor(zeile.right() - 3, zeile.top() + 3), kAuswahl);
        QCOMPARE(a.bild().pixelColor(zeile.right() - 3, a.liste.zeilenRechteck(0).top() + 3), QColor(204, 204, 204));
        // The object given to fuegeHinzu stays with its row, so the selected index leads back to
        // it.
        QCOMPARE(a.liste.List.at(a.liste.ItemIndex()).objekt.toInt(), 1);
    }

    void tastenBleibenInDerListe()
    {
        TListenAufbau a(3);
        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, a.mitteVon(2));
        QSignalSpy klicks(&a.liste, &TVL_List::OnClick);
        QTest::keyClick(&a.liste, Qt::Key_Down);
        // Down on the last row stays there, three Ups from row 2 stop at row 0, and key moves
        // raise no OnClick.
        QCOMPARE(a.liste.ItemIndex(), 2);
        QTest::keyClick(&a.liste, Qt::Key_Up);
        QTest::keyClick(&a.liste, Qt::Key_Up);
        QTest::keyClick(&a.liste, Qt::Key_Up);
        QCOMPARE(a.liste.ItemIndex(), 0);
        QCOMPARE(klicks.count(), 0);
    }

    // A card chosen with the keys below or above the view is scrolled into
    // it, as a list does, so the user sees what he chose.
    void tastenHolenDieKarteInDieAnsicht()
    {
        TListenAufbau a(20);  // rows of 45 in 200 pixels: four in view
        const int h = a.liste.zeilenHoehe();
        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, a.mitteVon(0));
        for (int i = 0; i < 6; ++i) QTest::keyClick(&a.liste, Qt::Key_Down);
        QCOMPARE(a.liste.ItemIndex(), 6);
        const auto sichtbar = [&](int zeile) {
            // The on-screen top of a row is its index times the height plus the caption height
            // plus the offset, which is zero or negative.
            const int oben = zeile * h + a.liste.captionHoehe() + a.liste.versatz();
            return oben >= 0 && oben + h <= a.liste.height();
        };
        QVERIFY(sichtbar(6));
        for (int i = 0; i < 6; ++i) QTest::keyClick(&a.liste, Qt::Key_Up);
        QCOMPARE(a.liste.ItemIndex(), 0);
        QVERIFY(sichtbar(0));
        QCOMPARE(a.liste.versatz(), 0);
    }

    void radStopptAnBeidenEnden()
    {
        TListenAufbau a(20);  // rows of 45 in 200 pixels: four in view
        const int h = a.liste.zeilenHoehe();
        dreheRad(&a.liste, {50, 50}, 1);
        QCOMPARE(a.liste.versatz(), 0);
        for (int i = 0; i < 30; ++i) dreheRad(&a.liste, {50, 50}, -1);
        // The lowest offset is the number of rows not fully in view times the height: with h 45,
        // 200 / 45 = 4 rows fit, so the offset is -(20 - 4) * 45 = -720.
        QCOMPARE(a.liste.versatz(), -(20 - 200 / h) * h);
        for (int i = 0; i < 30; ++i) dreheRad(&a.liste, {50, 50}, 1);
        QCOMPARE(a.liste.versatz(), 0);
    }

    // Dragging moves the content and ends without a click; a press on the
    // scroll bar does not click either.
    void ziehenUndBalkenKlickenNicht()
    {
        TListenAufbau a(20);
        QSignalSpy klicks(&a.liste, &TVL_List::OnClick);
        QTest::mousePress(&a.liste, Qt::LeftButton, {}, {50, 150});
        bewegeMaus(&a.liste, {50, 100}, true);
        // The drag moves the content by exactly the 50 pixels the mouse moved.
        QCOMPARE(a.liste.versatz(), -50);
        QTest::mouseRelease(&a.liste, Qt::LeftButton, {}, {50, 100});
        QCOMPARE(klicks.count(), 0);
        // The next drag starts from where the last one ended.
        QTest::mousePress(&a.liste, Qt::LeftButton, {}, {50, 150});
        bewegeMaus(&a.liste, {50, 140}, true);
        // The 10 pixel drag adds to the earlier -50, which gives -60.
        QCOMPARE(a.liste.versatz(), -60);
        QTest::mouseRelease(&a.liste, Qt::LeftButton, {}, {50, 140});

        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, a.liste.scrollBalken().rechteck.center());
        QCOMPARE(klicks.count(), 0);
        // An ordinary click on a row still raises OnClick after the drags and the scroll bar
        // press.
        QTest::mouseClick(&a.liste, Qt::LeftButton, {}, {50, 100});
        QCOMPARE(klicks.count(), 1);
    }

    // Many thousand cards: the height needs more than 16 bits, the buffer
    // stays the size of the control and the last row can be reached.
    void tausendeKarten()
    {
        TListenAufbau a(5000);
        // 5000 rows of 45 pixels give 225000, which is beyond 65535.
        QCOMPARE(a.liste.inhaltsHoehe(), 5000 * skaliere(45));
        QCOMPARE(a.liste.zeilenHoehe(), skaliere(45));
        QCOMPARE(a.liste.puffer().height(), 200);
        a.liste.SetItemIndex(4998);
        QTest::keyClick(&a.liste, Qt::Key_Down);
        QCOMPARE(a.liste.ItemIndex(), 4999);
        const QRect letzte = a.liste.zeilenRechteck(4999);
        // Moving to the last row scrolls it until its bottom edge is the control's last pixel row,
        // 199.
        QCOMPARE(letzte.bottom(), 199);
        QCOMPARE(a.bild().pixelColor(5, letzte.top() + 5), kAuswahl);
        // zeileBei maps a y position back to row 4999 despite the large offset.
        QCOMPARE(a.liste.zeileBei(letzte.top() + 5), 4999);
    }

    // Cards: the parts stand where the template puts them.
    void vorlageSetztDieTeile()
    {
        TVL_List referenz;
        QImage muster(240, 60, QImage::Format_RGB32);
        muster.fill(Qt::white);
        {
            QPainter p(&muster);
            // The bold default font of a plain list serves as the reference for how far the glyphs
            // sit below the point where a line starts.
            QFont fett = referenz.font();
            fett.setBold(true);
            p.setFont(fett);
            p.drawText(10, 6 + p.fontMetrics().ascent(), QStringLiteral("Huber"));
        }
        const int oberkante = ersteDunkleZeile(muster, muster.rect()) - 6;  // blank rows above the glyphs

        TListenAufbau a(0, {240, 200});
        // Two template lines place only the first two parts of each ";"-separated entry.
        a.liste.Template = QStringList{QStringLiteral("4"), QStringLiteral("22")};
        a.liste.fuegeHinzu(QStringLiteral("Huber;0171 1234567;dritter"));
        a.liste.fuegeHinzu(QStringLiteral("Maier;0171 7654321"));
        a.liste.Repaint();
        const QImage bild = a.bild();
        const QRect zeile = a.liste.zeilenRechteck(0);
        // The first part's glyphs start 6 pixels below the row top plus the gap measured from the
        // bold reference.
        QCOMPARE(ersteDunkleZeile(bild, QRect(0, zeile.top() + 1, 240, 17)), zeile.top() + 6 + oberkante);
        // The second part's dark pixels start no higher than 24 pixels into the row.
        QVERIFY(ersteDunkleZeile(bild, QRect(0, zeile.top() + 24, 240, 14)) >= zeile.top() + 24);
        // The third part has no template line and is not drawn.
        QCOMPARE(ersteDunkleZeile(bild, QRect(0, zeile.top() + 42, 240, zeile.height() - 42)), -1);
    }
};

TARNISEL_TEST_MAIN(TestVLList)
#include "tst_vllist.moc"
