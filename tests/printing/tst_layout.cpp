/*
 * Tests the band layout of report components: text, memo, rich-text and shape components are
 * placed in a band, laid out by setzeBand, and the resulting runs and shapes are checked.
 * Component rectangles are given in millimetres, while the runs come back in points, which is why
 * every expectation goes through mmZuPunkte. The checks cover line breaks, tabs, justification,
 * fixed heights, shrinking and cutting too-wide captions, growing frames, page numbers and
 * splitting a laid-out band. One test proves that laying out through a TSatzPuffer cache draws
 * exactly what laying out without it does.
 */
#include "TestMain.h"
#include "uReportLayout.h"

#include <functional>

namespace {

// The component sits at x 10 mm, y 5 mm, 5 mm high and may stretch. Only labels do not wrap. Its
// runs therefore start at mmZuPunkte(10) and should end by mmZuPunkte(10 + breite).
TKomponente text(TKomponentenArt art, const QString& name, double breite)
{
    TKomponente k;
    k.art = art;
    k.name = name;
    k.rechteck = QRectF(10, 5, breite, 5);
    k.dehnen = true;
    k.umbruch = art != TKomponentenArt::Label;
    return k;
}

// The band is 10 mm high and may grow. A result height of mmZuPunkte(10) thus means nothing grew.
TBandInhalt setze(const TKomponente& k)
{
    TBand b;
    b.hoehe = 10;
    b.dehnen = true;
    b.komponenten.push_back(k);
    return setzeBand(b);
}

// A shape has no text. Its laid-out rectangle comes back in the band's formen, which tests read to
// see a frame grow.
TKomponente rahmen(const QString& name, const QRectF& rechteck)
{
    TKomponente k;
    k.art = TKomponentenArt::Form;
    k.name = name;
    k.rechteck = rechteck;
    return k;
}

// Everything a run shows, for comparing two layouts of a band.
QStringList gezeichnet(const TBandInhalt& b)
{
    // Lists the band height first, then each run's text, font, colour, rectangle, baseline and
    // component. Two layouts that draw anything differently therefore give different lists.
    QStringList r{QString::number(b.hoehe)};
    for (const TTextLauf& t : b.texte)
        r << QStringLiteral("%1|%2|%3|%4,%5,%6,%7|%8|%9")
                 .arg(t.text, t.schrift.toString(), t.farbe.name(), QString::number(t.rechteck.left()),
                      QString::number(t.rechteck.top()), QString::number(t.rechteck.width()),
                      QString::number(t.rechteck.height()), QString::number(t.grundlinie), t.komponente);
    return r;
}

using TAenderung = std::function<void(TKomponente&)>;

// Keeps only the texts, for checks where positions do not matter.
QStringList texte(const TBandInhalt& b)
{
    QStringList r;
    for (const TTextLauf& t : b.texte) r << t.text;
    return r;
}

}  // namespace

// Registers the lambda type and the kind enum so they can serve as QTest data columns.
Q_DECLARE_METATYPE(TAenderung)
Q_DECLARE_METATYPE(TKomponentenArt)

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zeilenumbruecheInMemozeilen()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        // "\r\n", "\n" and a lone "\r" each end a line, so two entries give five runs.
        k.zeilen = {QStringLiteral("eins\r\nzwei"), QStringLiteral("drei\nvier\rfünf")};
        const TBandInhalt b = setze(k);
        QCOMPARE(texte(b), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"),
                                        QStringLiteral("vier"), QStringLiteral("fünf")}));
        // Each run lies below the previous one.
        for (int i = 1; i < 5; ++i) QVERIFY(b.texte[i].rechteck.top() > b.texte[i - 1].rechteck.top());
        QCOMPARE(b.texte[0].rechteck.left(), mmZuPunkte(10));
    }

    void umbruchAnWortgrenzen()
    {
        // A 30 mm memo must wrap the sentence onto three or more lines.
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 30);
        k.zeilen = {QStringLiteral("Der Hufschmied kommt am Dienstag zum Beschlagen der Stute")};
        const TBandInhalt b = setze(k);
        QVERIFY(b.texte.size() >= 3);
        QString zusammen;
        for (const TTextLauf& t : b.texte) {
            // Every run ends within x 10 + 30 = 40 mm, allowing half a point.
            QVERIFY(t.rechteck.right() <= mmZuPunkte(40) + 0.5);
            zusammen += t.text + QLatin1Char(' ');
        }
        // The runs joined by single spaces give back the sentence. Breaks thus fall only at
        // spaces, and no word is lost or split.
        QCOMPARE(zusammen.trimmed(), k.zeilen[0]);
        // The band grew with the memo.
        QVERIFY(b.hoehe > mmZuPunkte(10));
    }

    void tabulatorenSetzenAufHalbeZoll()
    {
        TKomponente k = text(TKomponentenArt::Label, QStringLiteral("QRLabel1"), 100);
        k.text = QStringLiteral("Nr\tStute\tBraun");
        const TBandInhalt b = setze(k);
        // A tab ends one run and starts the next; the tab itself is not drawn.
        QCOMPARE(texte(b), (QStringList{QStringLiteral("Nr"), QStringLiteral("Stute"), QStringLiteral("Braun")}));
        // The second run starts 600 units right of the component's left edge, the third 1200, each
        // within 1.
        QVERIFY2(qAbs(b.texte[1].rechteck.left() - (mmZuPunkte(10) + 600)) < 1, qPrintable(QString::number(b.texte[1].rechteck.left() - mmZuPunkte(10))));
        QVERIFY(qAbs(b.texte[2].rechteck.left() - (mmZuPunkte(10) + 1200)) < 1);
    }

    void blocksatzInRichText()
    {
        TKomponente k = text(TKomponentenArt::RichText, QStringLiteral("qrRTF1"), 40);
        // \qj asks for justified text in a box 40 mm wide whose right edge lies at 10 + 40 = 50
        // mm.
        k.rtf = "{\\rtf1\\qj Der Hufschmied kommt am Dienstag zum Beschlagen der Stute und bringt neue Eisen mit.}";
        const TBandInhalt b = setze(k);
        // Words of a justified line are runs of their own; the last word of
        // the first line ends at the right edge, the last line stays ragged.
        const double rechts = mmZuPunkte(50);
        double ersteZeile = b.texte.front().rechteck.top();
        const TTextLauf* letzterDerErsten = nullptr;
        for (const TTextLauf& t : b.texte) {
            // A run holding a space may only lie on the last line. Every justified line must come
            // as single-word runs.
            QVERIFY(!t.text.contains(QLatin1Char(' ')) || t.rechteck.top() == b.texte.back().rechteck.top());
            // Runs come in line order, so this ends on the last run of the first line.
            if (t.rechteck.top() == ersteZeile) letzterDerErsten = &t;
        }
        QVERIFY(letzterDerErsten);
        QVERIFY2(qAbs(letzterDerErsten->rechteck.right() - rechts) < 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(letzterDerErsten->rechteck.right()).arg(rechts)));
    }

    void festesMemoZeigtNurWasPasst()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        // With stretching off, the 9 mm height decides how many lines are drawn.
        k.dehnen = false;
        k.rechteck.setHeight(9);  // two lines of 10 pt, not three
        k.zeilen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        const TBandInhalt b = setze(k);
        QCOMPARE(texte(b), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        // Nothing grew, so the band keeps its own 10 mm.
        QCOMPARE(b.hoehe, mmZuPunkte(10));
    }

    // A report keeps the texts it laid out for the next pages: a component
    // changed in anything that shows is laid out anew, exactly as without
    // the kept texts, and the unchanged one again as before.
    void gleichesLayoutMitPuffer_data()
    {
        QTest::addColumn<TKomponentenArt>("art");
        QTest::addColumn<TAenderung>("aenderung");
        const auto label = TKomponentenArt::Label;
        const auto memo = TKomponentenArt::Memo;
        const auto rich = TKomponentenArt::RichText;
        // Each row changes one thing the layout shows. The Name row matters because the component
        // name is part of every run.
        QTest::newRow("Text") << label << TAenderung([](TKomponente& k) { k.text += QStringLiteral(" mehr"); });
        QTest::newRow("Seitenzahl") << label << TAenderung([](TKomponente& k) { k.text = QStringLiteral("{seite}"); });
        QTest::newRow("fett") << label << TAenderung([](TKomponente& k) { k.schrift.fett = true; });
        QTest::newRow("kursiv") << label << TAenderung([](TKomponente& k) { k.schrift.kursiv = true; });
        QTest::newRow("unterstrichen") << label << TAenderung([](TKomponente& k) { k.schrift.unterstrichen = true; });
        QTest::newRow("Größe") << label << TAenderung([](TKomponente& k) { k.schrift.groesse = 14; });
        QTest::newRow("Familie") << label << TAenderung([](TKomponente& k) {
            k.schrift.familie = QStringLiteral("Courier New");
        });
        QTest::newRow("Farbe") << label << TAenderung([](TKomponente& k) { k.farbe = clRed; });
        QTest::newRow("rechts") << label << TAenderung([](TKomponente& k) { k.ausrichtung = Qt::AlignRight; });
        QTest::newRow("schmaler") << label << TAenderung([](TKomponente& k) { k.rechteck.setWidth(12); });
        QTest::newRow("Umbruch") << label << TAenderung([](TKomponente& k) {
            k.umbruch = true;
            k.rechteck.setWidth(15);
        });
        QTest::newRow("Name") << label << TAenderung([](TKomponente& k) { k.name = QStringLiteral("andere"); });
        QTest::newRow("Memozeilen") << memo
                                    << TAenderung([](TKomponente& k) { k.zeilen << QStringLiteral("dritte Zeile"); });
        QTest::newRow("Memo schmaler") << memo << TAenderung([](TKomponente& k) { k.rechteck.setWidth(15); });
        QTest::newRow("Richtext") << rich << TAenderung([](TKomponente& k) {
            k.rtf = QByteArrayLiteral("{\\rtf1 {\\b fett} und mehr}");
        });
    }
    void gleichesLayoutMitPuffer()
    {
        QFETCH(TKomponentenArt, art);
        QFETCH(TAenderung, aenderung);
        // Text, memo lines and RTF are all set, so one starting component serves every kind. Each
        // kind lays out only its own field.
        TKomponente k = text(art, QStringLiteral("qrLabel1"), 100);
        k.text = QStringLiteral("Rechnungsbetrag inkl. Umsatzsteuer");
        k.zeilen = {QStringLiteral("Nettobetrag"), QStringLiteral("Umsatzsteuer 19,0 %")};
        k.rtf = QByteArrayLiteral("{\\rtf1 Zahlbar {\\i sofort} ohne Abzug}");
        TKomponente geaendert = k;
        aenderung(geaendert);
        auto band = [](const TKomponente& komponente) {
            TBand b;
            b.hoehe = 10;
            b.dehnen = true;
            b.komponenten.push_back(komponente);
            return b;
        };
        // Every call passes 2 as its second argument, so only the component differs between
        // layouts.
        const std::shared_ptr<TSatzPuffer> puffer = erzeugeSatzPuffer();
        // The reference layout, made without the cache.
        const QStringList vorher = gezeichnet(setzeBand(band(k), 2));
        // The first pass through the cache fills it and must match the reference.
        QCOMPARE(gezeichnet(setzeBand(band(k), 2, puffer.get())), vorher);
        // A changed component must not be served the cached layout of the original.
        QCOMPARE(gezeichnet(setzeBand(band(geaendert), 2, puffer.get())), gezeichnet(setzeBand(band(geaendert), 2)));
        // Guards that the change shows at all; otherwise the line above would prove nothing.
        QVERIFY(gezeichnet(setzeBand(band(geaendert), 2)) != vorher);
        // The original still comes out as before after the changed one went through the cache.
        QCOMPARE(gezeichnet(setzeBand(band(k), 2, puffer.get())), vorher);
    }

    void seitenzahlenRechtsbuendig()
    {
        TKomponente k = text(TKomponentenArt::Label, QStringLiteral("lblSeite"), 60);
        k.text = QStringLiteral("Seite {seite} von {seiten}");
        k.ausrichtung = Qt::AlignRight;
        // Twelve empty pages; the band goes onto the third (index 2).
        std::vector<TSeite> seiten(12);
        TBand b;
        b.komponenten.push_back(k);
        legeAufSeite(setzeBand(b, 3), QPointF(100, 0), seiten[2]);
        // Fills {seite} and {seiten} only after placement, so page 3 of 12 is known.
        setzeSeitenzahl(seiten);
        const TTextLauf& t = seiten[2].texte.at(0);
        QCOMPARE(t.text, QStringLiteral("Seite 3 von 12"));
        // After the substitution the run is aligned to the right again. It ends at x 100 plus 10 +
        // 60 = 70 mm, within half a point.
        QVERIFY(qAbs(t.rechteck.right() - (100 + mmZuPunkte(70))) < 0.5);
    }

    // A caption too wide for its one-line label stays inside the label: set
    // narrower while that keeps it readable, shortened beyond that; one that
    // fits is left as it is.
    void zuBreiteZeileBleibtImKasten_data()
    {
        QTest::addColumn<double>("breite");
        QTest::addColumn<bool>("ganz");
        QTest::addColumn<bool>("enger");
        // At 7 pt the caption fits 100 mm unchanged, fits 52 mm only condensed, and must be cut at
        // 20 mm.
        QTest::newRow("passt") << 100.0 << true << false;
        QTest::newRow("etwas zu breit") << 52.0 << true << true;
        QTest::newRow("viel zu breit") << 20.0 << false << true;
    }
    void zuBreiteZeileBleibtImKasten()
    {
        QFETCH(double, breite);
        QFETCH(bool, ganz);
        QFETCH(bool, enger);
        const QString bank = QStringLiteral("Volksbank Raiffeisenbank Verden-Hoya und Umgebung eG");
        // Both alignments must keep the caption inside the box.
        for (const Qt::Alignment ausrichtung : {Qt::AlignLeft, Qt::AlignRight}) {
            TKomponente k = text(TKomponentenArt::Label, QStringLiteral("qrLabel122"), breite);
            k.schrift.groesse = 7;
            k.ausrichtung = ausrichtung;
            k.text = bank;
            const TBandInhalt b = setze(k);
            QCOMPARE(b.texte.size(), size_t(1));
            const TTextLauf& t = b.texte.front();
            QVERIFY2(t.rechteck.left() >= mmZuPunkte(10) - 0.5 && t.rechteck.right() <= mmZuPunkte(10 + breite) + 0.5,
                     qPrintable(QStringLiteral("%1 .. %2").arg(t.rechteck.left()).arg(t.rechteck.right())));
            QCOMPARE(t.text == bank, ganz);
            // A cut caption ends in an ellipsis, and what comes before it is a prefix of the full
            // text.
            if (!ganz) QVERIFY(t.text.endsWith(QChar(0x2026)) && bank.startsWith(t.text.chopped(1)));
            QCOMPARE(t.schrift.stretch() < int(QFont::Unstretched), enger);
            // A stretch of 0 means none was set. Any condensing stops at 75, and text that still
            // does not fit is cut instead.
            QVERIFY(t.schrift.stretch() == 0 || t.schrift.stretch() >= 75);
            // A label never wraps, so the band keeps its 10 mm.
            QCOMPARE(b.hoehe, mmZuPunkte(10));
        }
    }

    // A text that grows pushes down what lies below it, not what lies beside
    // it, and the frame around them grows and keeps its room below.
    void wachsendesSchiebtDarunterUndDehntDenRahmen()
    {
        TBand band;
        // The band is 30 mm high and the frame ends at 20 mm, leaving 10 mm below it. The lower
        // text starts 13 mm above the frame's bottom (20 − 7).
        band.hoehe = 30;
        band.dehnen = true;
        TKomponente oben = text(TKomponentenArt::Label, QStringLiteral("qrLabel115"), 40);
        oben.umbruch = true;
        oben.rechteck = QRectF(50, 2, 40, 4);
        oben.text = QStringLiteral("Volksbank Raiffeisenbank Verden-Hoya und Umgebung eG (BLZ 29162394) Kto.Nr. 1234567890");
        TKomponente darunter = oben;
        darunter.name = QStringLiteral("qrLabel119");
        darunter.rechteck = QRectF(50, 7, 40, 4);
        darunter.text = QStringLiteral("Kreissparkasse Verden");
        TKomponente daneben = oben;
        daneben.name = QStringLiteral("qrMemo5");
        daneben.rechteck = QRectF(2, 7, 40, 4);
        daneben.text = QStringLiteral("Ulrike Köhler");
        band.komponenten = {rahmen(QStringLiteral("shpKasten"), QRectF(0, 0, 100, 20)), oben, darunter, daneben};
        const TBandInhalt b = setzeBand(band);

        // Unites every run of one component into one rectangle.
        auto rechteck = [&](const char* name) {
            QRectF r;
            for (const TTextLauf& t : b.texte)
                if (t.komponente == QLatin1String(name)) r |= t.rechteck;
            return r;
        };
        const QRectF bank1 = rechteck("qrLabel115"), bank2 = rechteck("qrLabel119"), kunde = rechteck("qrMemo5");
        QVERIFY(bank1.height() > mmZuPunkte(8));  // three lines
        QVERIFY(bank2.top() >= bank1.bottom());
        // The component beside the growing one stays at its 7 mm.
        QVERIFY(qAbs(kunde.top() - mmZuPunkte(7)) < 0.5);
        const QRectF kasten = b.formen.at(0).rechteck;
        // The frame grows with the text so that its 13 mm below the lower text's top remain.
        QVERIFY(qAbs(kasten.bottom() - bank2.top() - mmZuPunkte(13)) < 1);
        // The band keeps its 10 mm below the grown frame.
        QVERIFY(b.hoehe >= kasten.bottom() + mmZuPunkte(10) - 1);
    }

    // A band of no height of its own (the open-invoices reminder) is as tall
    // as its frame, and the frame holds every line of the list it carries.
    void rahmenHaeltSeineListe()
    {
        TBand band;
        band.hoehe = 0;
        band.dehnen = true;
        TKomponente liste = text(TKomponentenArt::Label, QStringLiteral("qrLabel47"), 159);
        liste.umbruch = true;
        liste.rechteck = QRectF(23, 9, 159, 12);
        // The frame spans y 3 to 21 mm and the list y 9 to 21 mm, so both end together.
        band.komponenten = {rahmen(QStringLiteral("qrRechteckOPs"), QRectF(20, 3, 165, 18)), liste};
        // Two entries fit the frame's height; nine must make it grow.
        for (int zeilen : {2, 9}) {
            QStringList eintraege;
            for (int i = 1; i <= zeilen; ++i) eintraege << QStringLiteral("01.0%1.2025: RE1000%1 (119,00 EUR)").arg(i);
            band.komponenten[1].text = eintraege.join(QLatin1Char('\n'));
            const TBandInhalt b = setzeBand(band);
            QCOMPARE(int(b.texte.size()), zeilen);
            const QRectF kasten = b.formen.at(0).rechteck;
            // The frame never shrinks below its own 18 mm.
            QVERIFY(kasten.height() >= mmZuPunkte(18) - 0.01);
            QVERIFY(kasten.bottom() >= b.texte.back().rechteck.bottom());
            // With a height of 0, the band ends where its frame ends.
            QVERIFY(qAbs(b.hoehe - kasten.bottom()) < 0.5);
        }
    }

    void teilenSchneidetKeineZeile()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        k.rechteck = QRectF(0, 0, 100, 4);
        k.zeilen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        TBandInhalt oben = setze(k);
        // The line pitch, taken from the first two runs.
        const double zeile = oben.texte[1].rechteck.top() - oben.texte[0].rechteck.top();
        // A cut in the middle of line 3 moves line 3 down whole.
        TBandInhalt unten = teileBand(oben, zeile * 2.5);
        QCOMPARE(texte(oben), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(texte(unten), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
        QVERIFY(qAbs(unten.texte[0].rechteck.top()) < 0.01);
        // The upper part is exactly two lines tall, not 2.5.
        QVERIFY(qAbs(oben.hoehe - zeile * 2) < 0.01);
    }
};

TARNISEL_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
