#include "TestMain.h"
#include "uReportLayout.h"

namespace {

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

TBandInhalt setze(const TKomponente& k)
{
    TBand b;
    b.hoehe = 10;
    b.dehnen = true;
    b.komponenten.push_back(k);
    return setzeBand(b);
}

QStringList texte(const TBandInhalt& b)
{
    QStringList r;
    for (const TTextLauf& t : b.texte) r << t.text;
    return r;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void zeilenumbruecheInMemozeilen()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        k.zeilen = {QStringLiteral("eins\r\nzwei"), QStringLiteral("drei\nvier\rfünf")};
        const TBandInhalt b = setze(k);
        QCOMPARE(texte(b), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("drei"),
                                        QStringLiteral("vier"), QStringLiteral("fünf")}));
        for (int i = 1; i < 5; ++i) QVERIFY(b.texte[i].rechteck.top() > b.texte[i - 1].rechteck.top());
        QCOMPARE(b.texte[0].rechteck.left(), mmZuPunkte(10));
    }

    void umbruchAnWortgrenzen()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 30);
        k.zeilen = {QStringLiteral("Der Hufschmied kommt am Dienstag zum Beschlagen der Stute")};
        const TBandInhalt b = setze(k);
        QVERIFY(b.texte.size() >= 3);
        QString zusammen;
        for (const TTextLauf& t : b.texte) {
            QVERIFY(t.rechteck.right() <= mmZuPunkte(40) + 0.5);
            zusammen += t.text + QLatin1Char(' ');
        }
        QCOMPARE(zusammen.trimmed(), k.zeilen[0]);
        // The band grew with the memo.
        QVERIFY(b.hoehe > mmZuPunkte(10));
    }

    void tabulatorenSetzenAufHalbeZoll()
    {
        TKomponente k = text(TKomponentenArt::Label, QStringLiteral("QRLabel1"), 100);
        k.text = QStringLiteral("Nr\tStute\tBraun");
        const TBandInhalt b = setze(k);
        QCOMPARE(texte(b), (QStringList{QStringLiteral("Nr"), QStringLiteral("Stute"), QStringLiteral("Braun")}));
        QVERIFY2(qAbs(b.texte[1].rechteck.left() - (mmZuPunkte(10) + 600)) < 1, qPrintable(QString::number(b.texte[1].rechteck.left() - mmZuPunkte(10))));
        QVERIFY(qAbs(b.texte[2].rechteck.left() - (mmZuPunkte(10) + 1200)) < 1);
    }

    void blocksatzInRichText()
    {
        TKomponente k = text(TKomponentenArt::RichText, QStringLiteral("qrRTF1"), 40);
        k.rtf = "{\\rtf1\\qj Der Hufschmied kommt am Dienstag zum Beschlagen der Stute und bringt neue Eisen mit.}";
        const TBandInhalt b = setze(k);
        // Words of a justified line are runs of their own; the last word of
        // the first line ends at the right edge, the last line stays ragged.
        const double rechts = mmZuPunkte(50);
        double ersteZeile = b.texte.front().rechteck.top();
        const TTextLauf* letzterDerErsten = nullptr;
        for (const TTextLauf& t : b.texte) {
            QVERIFY(!t.text.contains(QLatin1Char(' ')) || t.rechteck.top() == b.texte.back().rechteck.top());
            if (t.rechteck.top() == ersteZeile) letzterDerErsten = &t;
        }
        QVERIFY(letzterDerErsten);
        QVERIFY2(qAbs(letzterDerErsten->rechteck.right() - rechts) < 2,
                 qPrintable(QStringLiteral("%1 / %2").arg(letzterDerErsten->rechteck.right()).arg(rechts)));
    }

    void festesMemoZeigtNurWasPasst()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        k.dehnen = false;
        k.rechteck.setHeight(9);  // two lines of 10 pt, not three
        k.zeilen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        const TBandInhalt b = setze(k);
        QCOMPARE(texte(b), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(b.hoehe, mmZuPunkte(10));
    }

    void seitenzahlenRechtsbuendig()
    {
        TKomponente k = text(TKomponentenArt::Label, QStringLiteral("lblSeite"), 60);
        k.text = QStringLiteral("Seite {seite} von {seiten}");
        k.ausrichtung = Qt::AlignRight;
        std::vector<TSeite> seiten(12);
        TBand b;
        b.komponenten.push_back(k);
        legeAufSeite(setzeBand(b, 3), QPointF(100, 0), seiten[2]);
        setzeSeitenzahl(seiten);
        const TTextLauf& t = seiten[2].texte.at(0);
        QCOMPARE(t.text, QStringLiteral("Seite 3 von 12"));
        QVERIFY(qAbs(t.rechteck.right() - (100 + mmZuPunkte(70))) < 0.5);
    }

    void teilenSchneidetKeineZeile()
    {
        TKomponente k = text(TKomponentenArt::Memo, QStringLiteral("qrMemo1"), 100);
        k.rechteck = QRectF(0, 0, 100, 4);
        k.zeilen = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        TBandInhalt oben = setze(k);
        const double zeile = oben.texte[1].rechteck.top() - oben.texte[0].rechteck.top();
        // A cut in the middle of line 3 moves line 3 down whole.
        TBandInhalt unten = teileBand(oben, zeile * 2.5);
        QCOMPARE(texte(oben), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(texte(unten), (QStringList{QStringLiteral("c"), QStringLiteral("d")}));
        QVERIFY(qAbs(unten.texte[0].rechteck.top()) < 0.01);
        QVERIFY(qAbs(oben.hoehe - zeile * 2) < 0.01);
    }
};

TARNISEL_TEST_MAIN(TestLayout)
#include "tst_layout.moc"
