/*
 * Drives a shown TTagViewer whose text is split at spaces into tags, laid out in rows, painted and
 * selected by mouse or by SetSelected. TTagAufbau sets the one-per-line flag, the size and the
 * text, shows the widget and waits until it is exposed. It grabs one picture before the tests read
 * tag positions and grabs again after each click. The tests compare tag fields, the Selected
 * string, OnMouseUp counts and pixel colours of the grabbed image, and cover punctuation
 * stripping, multi-line tags, the hidden state, scroll arrows, hover colour and a text of 300
 * words.
 */
#include "TagViewer.h"
#include "TestMain.h"
#include "TestMaus.h"
#include "uFensterRegeln.h"


namespace {

struct TTagAufbau {
    TTagViewer tags;
    explicit TTagAufbau(const QString& text, QSize groesse = {400, 120}, bool einzeln = false)
    {
        tags.bOneTagPerLine = einzeln;
        tags.resize(groesse);
        tags.SetText(text);
        tags.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tags));
        bild();
    }
    // grab renders the widget into a pixmap; the QImage copy allows pixelColor checks.
    QImage bild() { return tags.grab().toImage(); }
    QPoint mitteVon(int i) const
    {
        const TTag& t = tags.tag(i);
        // Centre of the tag's rectangle; links 10 and rechts 70 give x 40.
        return {(t.links + t.rechts) / 2, (t.oben + t.unten) / 2};
    }
    void klicke(QPoint punkt)
    {
        QTest::mouseClick(&tags, Qt::LeftButton, {}, punkt);
        // Grabbing after the click makes the widget paint again, so the next pixel or position
        // check sees the state after the click.
        bild();
    }
};

}  // namespace

class TestTagViewer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nachDemErzeugen()
    {
        TTagViewer tags;
        QCOMPARE(tags.Text(), QStringLiteral("Dies ist EIN BEISPIELtext"));
        // The default text is not split into tags until SetText is called.
        QCOMPARE(tags.anzahl(), 0);
        QVERIFY(tags.Selected().isEmpty());
        QCOMPARE(tags.bgColor, QColor(235, 235, 235));
        QVERIFY(!tags.MultiSelect && !tags.bStripTags && !tags.bOneTagPerLine);
    }

    void gleicheWoerterWerdenGemeinsamGewaehlt()
    {
        TTagAufbau a(QStringLiteral("Reitstall Pension Pension"));
        QCOMPARE(a.tags.anzahl(), 3);
        // Selecting by word marks every tag with that text, so both "Pension" tags become chosen.
        a.tags.SetSelected(QStringLiteral("Pension"));
        QVERIFY(!a.tags.tag(0).gewaehlt);
        QVERIFY(a.tags.tag(1).gewaehlt && a.tags.tag(2).gewaehlt);
        const QImage bild = a.bild();
        // A chosen tag shows (184, 255, 113) ten pixels in from its left edge and one pixel below
        // its top; an unchosen one shows (128, 128, 128) at the same place.
        QCOMPARE(bild.pixelColor(a.tags.tag(1).links + 10, a.tags.tag(1).oben + 1), QColor(184, 255, 113));
        QCOMPARE(bild.pixelColor(a.tags.tag(0).links + 10, a.tags.tag(0).oben + 1), QColor(128, 128, 128));
    }

    void satzzeichen_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<QString>("ergebnis");
        // Only one character is removed from each end: "(Stall)," loses "(" and "," but keeps the
        // ")".
        QTest::newRow("Klammer und Komma") << QStringLiteral("(Stall),") << QStringLiteral("Stall)");
        QTest::newRow("Anführungszeichen") << QStringLiteral("\"Hof\"") << QStringLiteral("Hof");
        QTest::newRow("Bindestriche") << QStringLiteral("-a-") << QStringLiteral("a");
        // A word that is a single punctuation mark leaves an empty string.
        QTest::newRow("nur eins") << QStringLiteral(".") << QString();
        QTest::newRow("ohne") << QStringLiteral("Koppel") << QStringLiteral("Koppel");
    }
    void satzzeichen()
    {
        QFETCH(QString, wort);
        QFETCH(QString, ergebnis);
        QCOMPARE(entferneSatzzeichen(wort), ergebnis);
        TTagViewer tags;
        // With bStripTags set, the tag text must equal what entferneSatzzeichen returns, so the
        // widget and the free function follow the same rule.
        tags.bStripTags = true;
        tags.SetText(wort);
        QCOMPARE(tags.tag(0).text, ergebnis);
    }

    // A word with "_" is one tag with a line per part, however many parts
    // it has ("neuer TAG" of a cash entry joins the words typed so).
    void mehrzeiligerTag_data()
    {
        QTest::addColumn<QString>("wort");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("zwei Teile") << "Zeile_laengererTeil" << 2;
        QTest::newRow("dreizehn Teile") << "a_b_c_d_e_f_g_h_i_j_k_l_m" << 13;
    }
    void mehrzeiligerTag()
    {
        QFETCH(QString, wort);
        QFETCH(int, zeilen);
        // The leading "kurz " makes the word under test tag 1; the height of 300 gives room for 13
        // lines.
        TTagAufbau a(QStringLiteral("kurz ") + wort, {400, 300});
        QCOMPARE(a.tags.anzahl(), 2);
        const TTag& t = a.tags.tag(1);
        QCOMPARE(t.zeilen, zeilen);
        QCOMPARE(t.teile, wort.split(QLatin1Char('_')));
        // Each line adds skaliere(15) to the height, so 13 parts give 13 * skaliere(15).
        QCOMPARE(t.unten - t.oben, zeilen * skaliere(15));
        const QFontMetrics fm(a.tags.font());
        int breitester = 0;
        for (const QString& teil : t.teile) breitester = std::max(breitester, fm.horizontalAdvance(teil));
        // The width is the widest part plus a fixed 30 pixels, which, unlike the line height, is
        // not scaled.
        QCOMPARE(t.rechts - t.links, breitester + 30);
    }

    // The row after a two-line tag starts below it, so no tag covers another.
    void zeileNachHohemTag()
    {
        // A width of 180 leaves room for two tags in the first row, so the third tag has to wrap
        // below the two-line tag.
        TTagAufbau a(QStringLiteral("Turnier_Springen Barhuf Jungpferd"), {180, 120});
        const TTag &hoch = a.tags.tag(0), &danach = a.tags.tag(2);
        QCOMPARE(a.tags.tag(1).oben, hoch.oben);
        QVERIFY(danach.oben > hoch.unten);
    }

    void einfachAuswahl()
    {
        TTagAufbau a(QStringLiteral("Boxen Koppel Halle"));
        int losgelassen = 0;
        connect(&a.tags, &TTagViewer::OnMouseUp, &a.tags, [&] { ++losgelassen; });
        a.klicke(a.mitteVon(1));
        QCOMPARE(a.tags.Selected(), QStringLiteral("Koppel"));
        a.klicke(a.mitteVon(2));
        QCOMPARE(a.tags.Selected(), QStringLiteral("Halle"));
        QVERIFY(!a.tags.tag(1).gewaehlt);
        a.klicke(a.mitteVon(2));
        QVERIFY(a.tags.Selected().isEmpty());
        // Each of the three clicks raises OnMouseUp, including the one that unselected "Halle" by
        // clicking it a second time.
        QCOMPARE(losgelassen, 3);
        // Beside every tag the selection is cleared.
        a.klicke(a.mitteVon(0));
        // (390, 110) lies in the lower right corner of the 400 by 120 widget, away from every tag.
        a.klicke({390, 110});
        QVERIFY(!a.tags.tag(0).gewaehlt);
        QVERIFY(a.tags.Selected().isEmpty());
    }

    void mehrfachAuswahl()
    {
        TTagAufbau a(QStringLiteral("Boxen Koppel Halle"));
        a.tags.MultiSelect = true;
        a.klicke(a.mitteVon(0));
        a.klicke(a.mitteVon(2));
        // Selected joins the chosen words with a trailing space after each one.
        QCOMPARE(a.tags.Selected(), QStringLiteral("Boxen Halle "));
        a.klicke({390, 110});
        // In multi-select mode a click beside the tags keeps the selection.
        QCOMPARE(a.tags.Selected(), QStringLiteral("Boxen Halle "));
    }

    // Whether the click changed the selection: OnMouseUp is raised for a
    // click beside the tags too, which with none selected changes nothing.
    void auswahlGeaendert_data()
    {
        QTest::addColumn<bool>("mehrfach");
        QTest::addColumn<QString>("vorher");  // selected before the click
        QTest::addColumn<int>("geklickt");    // the tag clicked, -1 beside the tags
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("daneben, keiner gewählt") << false << "" << -1 << false << "";
        QTest::newRow("daneben, einer gewählt") << false << "Koppel" << -1 << true << "";
        QTest::newRow("auf einen Tag") << false << "" << 2 << true << "Halle";
        QTest::newRow("auf den gewählten") << false << "Koppel" << 1 << true << "";
        // SetSelected takes "Boxen Halle" without a trailing space, but Selected returns it with
        // one.
        QTest::newRow("mehrfach, daneben") << true << "Boxen Halle" << -1 << false << "Boxen Halle ";
        QTest::newRow("mehrfach, auf einen Tag") << true << "Boxen" << 2 << true << "Boxen Halle ";
    }
    void auswahlGeaendert()
    {
        QFETCH(bool, mehrfach);
        QFETCH(QString, vorher);
        QFETCH(int, geklickt);
        QFETCH(bool, geaendert);
        QFETCH(QString, nachher);
        TTagAufbau a(QStringLiteral("Boxen Koppel Halle"));
        a.tags.MultiSelect = mehrfach;
        a.tags.SetSelected(vorher);
        int losgelassen = 0;
        // Starts as the opposite of the expected answer, so the check passes only if the slot ran
        // and stored the result of auswahlGeaendert.
        bool gemeldet = !geaendert;
        TTagViewer* tags = &a.tags;
        connect(tags, &TTagViewer::OnMouseUp, tags, [&losgelassen, &gemeldet, tags] {
            ++losgelassen;
            gemeldet = tags->auswahlGeaendert();
        });
        const QPoint daneben(390, 110);
        // Makes sure the point used for a click beside the tags really hits no tag.
        QCOMPARE(a.tags.tagBei(daneben), -1);
        a.klicke(geklickt < 0 ? daneben : a.mitteVon(geklickt));
        QCOMPARE(losgelassen, 1);
        QCOMPARE(gemeldet, geaendert);
        QCOMPARE(a.tags.Selected(), nachher);
    }

    void leereWoerterSindKeineTags()
    {
        TTagAufbau a(QStringLiteral("a  b"));
        // The double space yields an empty word that still counts as a tag.
        QCOMPARE(a.tags.anzahl(), 3);
        QVERIFY(a.tags.tag(1).text.isEmpty());
        // The empty tag does not cover the position of the tag that follows it.
        QCOMPARE(a.tags.tagBei(a.mitteVon(2)), 2);
    }

    void eckeVersteckt()
    {
        TTagAufbau a(QStringLiteral("Boxen Koppel Halle"));
        const QPoint koppel = a.mitteVon(1);
        // A click near the upper left corner sets the hidden state, and the centre of "Koppel"
        // then shows only the background colour.
        a.klicke({10, 20});
        QVERIFY(a.tags.versteckt());
        QCOMPARE(a.bild().pixelColor(koppel), QColor(235, 235, 235));
        // A click in the opposite corner shows the tags again.
        a.klicke({390, 110});
        QVERIFY(!a.tags.versteckt());
        QCOMPARE(a.bild().pixelColor(koppel.x(), a.tags.tag(1).oben + 1), QColor(128, 128, 128));
    }

    void pfeileScrollen()
    {
        // With one tag per line, seven tags do not fit in a height of 80, so the content reaches
        // below the widget and the arrows are active.
        TTagAufbau a(QStringLiteral("eins zwei drei vier fünf sechs sieben"), {200, 80}, true);
        QVERIFY(a.tags.inhaltsUnterkante() > 80);
        // The lower and upper arrow buttons lie 10 pixels in from the right edge, at the bottom
        // and at the top.
        const QPoint runter(200 - 10, 80 - 10), hoch(200 - 10, 10);
        a.klicke(runter);
        a.klicke(runter);
        // Two clicks move the content by 40, which is 20 pixels per click, and arrow clicks do not
        // select a tag.
        QCOMPARE(a.tags.versatz(), -40);
        QVERIFY(a.tags.Selected().isEmpty());
        // The arrow is drawn in black at its button.
        QCOMPARE(a.bild().pixelColor(200 - 10, 6).lightness() < 60, true);
        a.klicke(hoch);
        a.klicke(hoch);
        QCOMPARE(a.tags.versatz(), 0);
        // Without the offset there is no upper button to press.
        a.klicke(hoch);
        QCOMPARE(a.tags.versatz(), 0);
    }

    void unterDerMaus()
    {
        TTagAufbau a(QStringLiteral("Boxen Koppel"));
        bewegeMaus(&a.tags, a.mitteVon(0));
        // A tag under the mouse is painted (192, 192, 192), unlike both the chosen and the plain
        // colour.
        QCOMPARE(a.bild().pixelColor(a.tags.tag(0).links + 10, a.tags.tag(0).oben + 1), QColor(192, 192, 192));
    }

    // Far more tags than fit in 8 bits, and more words than 256: all are
    // laid out and can be chosen.
    void dreihundertTags()
    {
        QStringList woerter;
        for (int i = 0; i < 300; ++i) woerter << QStringLiteral("t%1").arg(i);
        TTagAufbau a(woerter.join(QLatin1Char(' ')), {400, 4000});
        QCOMPARE(a.tags.anzahl(), 300);
        // With a height of 4000 all 300 tags fit, and the last one lies below the first row.
        QVERIFY(a.tags.tag(299).unten > a.tags.tag(0).unten);
        a.klicke(a.mitteVon(299));
        QCOMPARE(a.tags.Selected(), QStringLiteral("t299"));
        // Several words in SetSelected mark each of the named tags, including index 256.
        a.tags.SetSelected(QStringLiteral("t256 t1"));
        QVERIFY(a.tags.tag(256).gewaehlt && a.tags.tag(1).gewaehlt);
    }
};

TARNISEL_TEST_MAIN(TestTagViewer)
#include "tst_tagviewer.moc"
