/*
 * A Qt Test suite for TVL_Stammbaum, a pedigree view of TPferd_STB boxes. TBaumAufbau shows an
 * 800×500 view and paints it once so that the boxes' Rahmen are laid out. The tests check the root
 * box's place and colours, selection by click, hover, the hit test at box edges, where ancestors
 * are placed, the plus buttons, and the second text line of a box.
 */
#include "TestMain.h"
#include "TestMaus.h"
#include "VL_Stammbaum.h"
#include "uFensterRegeln.h"
#include "uFormat.h"

#include <QSignalSpy>

namespace {

// The fill of a plain box and of a selected one.
const QColor kKnoten(221, 221, 221);
const QColor kGewaehlt(162, 199, 245);

struct TBaumAufbau {
    TVL_Stammbaum baum;
    TBaumAufbau()
    {
        baum.resize(800, 500);
        baum.show();
        QVERIFY(QTest::qWaitForWindowExposed(&baum));
        bild();
    }
    QImage bild() { return baum.grab().toImage(); }
    // A point inside a box, away from its texts and its marker.
    static QPoint fleck(const TPferd_STB& k) { return {k.Rahmen.left() + 100, k.Rahmen.bottom() - 3}; }
};

}  // namespace

class TestVLStammbaum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void neuerBaumZeigtEineGraueBox()
    {
        TBaumAufbau a;
        const QRect r = a.baum.Wurzel().Rahmen;
        // The root is centred. Each generation column takes box width 150 plus a gap of 10, and
        // four columns are reserved; at scale 1 this gives x = (800 − 640)/2 = 80 and y = (500 −
        // 40)/2 = 230.
        QCOMPARE(r, QRect((800 - 4 * (skaliere(10) + skaliere(150))) / 2, (500 - skaliere(40)) / 2, skaliere(150),
                          skaliere(40)));
        const QImage bild = a.bild();
        QCOMPARE(bild.pixelColor(TBaumAufbau::fleck(a.baum.Wurzel())), kKnoten);
        // A dark red marker sits near the box's right edge, and the area beyond the box is white.
        QCOMPARE(bild.pixelColor(r.right() - skaliere(10), r.center().y()), QColor(128, 0, 0));
        QCOMPARE(bild.pixelColor(r.right() + 40, r.center().y()), QColor(Qt::white));
        QVERIFY(!a.baum.Gewaehlt());
    }

    void zweiteZeileMitChipUndDatum()
    {
        TPferd_STB pferd;
        pferd.Name = QStringLiteral("Blitz");
        pferd.ChipNr = QStringLiteral("276098102345678");
        // Without a birth date the date is shown as "(-)".
        QCOMPARE(zweiteZeile(pferd), QStringLiteral("276098102345678 (-)"));
        pferd.Geburt = tagesnummerAusDatum(QDate(2015, 4, 3));
        QCOMPARE(zweiteZeile(pferd), QStringLiteral("276098102345678 (03.04.2015)"));
    }

    void klickWaehltUndDieFarbeBleibt()
    {
        TBaumAufbau a;
        QSignalSpy klicks(&a.baum, &TVL_Stammbaum::OnClick);
        const QPoint punkt = TBaumAufbau::fleck(a.baum.Wurzel());
        QTest::mouseClick(&a.baum, Qt::LeftButton, {}, punkt);
        QCOMPARE(a.baum.Gewaehlt(), &a.baum.Wurzel());
        QCOMPARE(klicks.count(), 1);
        // The selected fill stays after the pointer leaves.
        QCOMPARE(a.bild().pixelColor(punkt), kGewaehlt);
        bewegeMaus(&a.baum, {5, 5});
        QCOMPARE(a.bild().pixelColor(punkt), kGewaehlt);
    }

    void unterDerMaus()
    {
        TBaumAufbau a;
        const QPoint punkt = TBaumAufbau::fleck(a.baum.Wurzel());
        bewegeMaus(&a.baum, punkt);
        QCOMPARE(a.baum.UnterMaus(), &a.baum.Wurzel());
        // A hovered box turns grey 192 and returns to its plain fill when the pointer leaves.
        QCOMPARE(a.bild().pixelColor(punkt), QColor(192, 192, 192));
        bewegeMaus(&a.baum, {5, 5});
        QVERIFY(!a.baum.UnterMaus());
        QCOMPARE(a.bild().pixelColor(punkt), kKnoten);
    }

    void randTrifftNichts()
    {
        TBaumAufbau a;
        const QRect r = a.baum.Wurzel().Rahmen;
        // rechts and unten are the first pixels past the box.
        const int rechts = r.left() + r.width(), unten = r.top() + r.height();
        // The top-left corner pixel and the pixels past the right and bottom edges do not hit; for
        // a box at (80,230) of 150×40, (81,231) and (229,269) hit, while (80,230) and (230,235) do
        // not.
        QVERIFY(!a.baum.knotenBei(r.topLeft()));
        QVERIFY(!a.baum.knotenBei({rechts, r.top() + 5}));
        QVERIFY(!a.baum.knotenBei({r.left() + 5, unten}));
        QCOMPARE(a.baum.knotenBei({r.left() + 1, r.top() + 1}), &a.baum.Wurzel());
        QCOMPARE(a.baum.knotenBei({rechts - 1, unten - 1}), &a.baum.Wurzel());
        QVERIFY(!a.baum.knotenBei({-5, r.top() + 5}));
    }

    // Ancestors stand to the right, the father above and the mother below;
    // great-grandparents get no parents of their own.
    void ahnen()
    {
        TBaumAufbau a;
        TPferd_STB& wurzel = a.baum.Wurzel();
        TPferd_STB& mutter = wurzel.neueMutter();
        TPferd_STB& urgross = mutter.neuerVater().neuerVater();
        urgross.neuerVater();
        a.bild();
        // schritt is one column, box width plus gap; h is the box height.
        const int h = skaliere(40), schritt = skaliere(150) + skaliere(10);
        QCOMPARE(mutter.Generation, 1);
        QCOMPARE(mutter.Rahmen.topLeft(), wurzel.Rahmen.topLeft() + QPoint(schritt, 2 * h));
        QCOMPARE(mutter.Vater->Rahmen.topLeft(), mutter.Rahmen.topLeft() + QPoint(schritt, -h));
        QCOMPARE(urgross.Generation, 3);
        // The vertical offset halves from generation to generation: 2h, then h, then h/2.
        QCOMPARE(urgross.Rahmen.topLeft(), mutter.Vater->Rahmen.topLeft() + QPoint(schritt, -h / 2));
        QCOMPARE(a.baum.knotenBei(TBaumAufbau::fleck(urgross)), &urgross);
        // The created father of a generation-3 horse gets no frame.
        QVERIFY(urgross.Vater->Rahmen.isNull());
    }

    void plusKnoepfeWoElternFehlen()
    {
        TBaumAufbau a;
        a.baum.bPlusKnoepfe = true;
        const QRect r = a.baum.Wurzel().Rahmen;
        // The box's right neighbour column at 2h above the root, where the father's box would
        // stand.
        const int x = r.left() + skaliere(150) + skaliere(10), y = r.top() - 2 * skaliere(40);
        QCOMPARE(a.bild().pixelColor(x + 3, y + 20), QColor(0, 128, 255));
    }
};

TARNISEL_TEST_MAIN(TestVLStammbaum)
#include "tst_vlstammbaum.moc"
