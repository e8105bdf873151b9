/*
 * Checks the colour conversions between TFarbe values, RRGGBB hex text and QColor. A TFarbe keeps
 * red in its low byte and blue in its high byte, so the hex text reverses the byte order of the
 * stored number. System colours are resolved through a QPalette rather than a fixed RGB. Invalid
 * hex text must throw EConvertError, while empty text gives black.
 */
#include "TestMain.h"
#include "uFarben.h"
#include "uFehler.h"

class TestFarben : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // In the row "orange", 0x0080FF has FF in the low (red) byte, 80 in green and 00 in the high
    // (blue) byte, so its text is FF8000.
    void hexHinUndZurueck_data()
    {
        QTest::addColumn<TFarbe>("farbe");
        QTest::addColumn<QString>("hex");
        QTest::newRow("rot") << TFarbe(0x0000FF) << QStringLiteral("FF0000");
        QTest::newRow("orange") << TFarbe(0x0080FF) << QStringLiteral("FF8000");
        QTest::newRow("blau") << TFarbe(0xFF0000) << QStringLiteral("0000FF");
        QTest::newRow("schwarz") << TFarbe(0x000000) << QStringLiteral("000000");
        QTest::newRow("gemischt") << TFarbe(0x8899F9) << QStringLiteral("F99988");
    }
    void hexHinUndZurueck()
    {
        QFETCH(TFarbe, farbe);
        QFETCH(QString, hex);
        QCOMPARE(farbeZuHex(farbe), hex);
        QCOMPARE(hexZuFarbe(hex), farbe);
        // Lowercase digits must read back to the same colour.
        QCOMPARE(hexZuFarbe(hex.toLower()), farbe);
    }

    void leererHexTextIstSchwarz() { QCOMPARE(hexZuFarbe(QString()), clBlack); }

    // The last two rows are six characters long, so they fail on the sign and the '#' rather than
    // on length.
    void ungueltigerHexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("zu kurz") << QStringLiteral("FF00");
        QTest::newRow("zu lang") << QStringLiteral("FF00001");
        QTest::newRow("keine Hexziffer") << QStringLiteral("FF00G0");
        QTest::newRow("Vorzeichen") << QStringLiteral("+F0000");
        QTest::newRow("Raute") << QStringLiteral("#FF000");
    }
    void ungueltigerHexText()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(EConvertError, hexZuFarbe(text));
    }

    void windowsFarbeUndQColor()
    {
        const TFarbe farbe = 0x336699;  // blue 0x33, green 0x66, red 0x99
        QCOMPARE(zuQColor(farbe), QColor(0x99, 0x66, 0x33));
        QCOMPARE(zuTFarbe(QColor(0x99, 0x66, 0x33)), farbe);
        // Since an invalid QColor goes back to clNone, clDefault does not survive a round trip
        // through QColor.
        QVERIFY(!zuQColor(clNone).isValid());
        QVERIFY(!zuQColor(clDefault).isValid());
        QCOMPARE(zuTFarbe(QColor()), clNone);
    }

    void systemFarbenAusDerPalette_data()
    {
        QTest::addColumn<TFarbe>("farbe");
        QTest::addColumn<int>("rolle");
        QTest::newRow("Schaltflaeche") << clBtnFace << int(QPalette::Button);
        QTest::newRow("Fenster") << clWindow << int(QPalette::Base);
        QTest::newRow("Fenstertext") << clWindowText << int(QPalette::Text);
        QTest::newRow("Markierung") << clHighlight << int(QPalette::Highlight);
        QTest::newRow("Markierungstext") << clHighlightText << int(QPalette::HighlightedText);
        QTest::newRow("Info") << clInfoBk << int(QPalette::ToolTipBase);
    }
    void systemFarbenAusDerPalette()
    {
        QFETCH(TFarbe, farbe);
        QFETCH(int, rolle);
        QPalette palette;
        const QColor erwartet(0x12, 0x34, 0x56);
        // Only the Active group is set, so the active colour of the role in the passed palette is
        // what must come back.
        palette.setColor(QPalette::Active, QPalette::ColorRole(rolle), erwartet);
        QCOMPARE(zuQColor(farbe, palette), erwartet);
    }

    void unbekannteSystemFarbeIstKeine()
    {
        TSystemFarbe eintrag;
        QVERIFY(!systemFarbe(0x80000019, eintrag));  // index 25 is unused
        // 0x800000FF has the system-colour form but an index past the table, and 0x0000FF is a
        // plain colour, so neither yields an entry.
        QVERIFY(!systemFarbe(0x800000FF, eintrag));
        QVERIFY(!systemFarbe(0x0000FF, eintrag));
    }

    void hexEinerSystemFarbeIstIhrePalettenfarbe()
    {
        // A system colour has no fixed RGB, so its hex text is that of the application palette's
        // Button colour.
        QCOMPARE(farbeZuHex(clBtnFace), farbeZuHex(zuTFarbe(QGuiApplication::palette().color(QPalette::Button))));
    }
};

TARNISEL_TEST_MAIN(TestFarben)
#include "tst_farben.moc"
