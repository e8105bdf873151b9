#include "TestMain.h"
#include "uRtf.h"

#include <QTextBlock>
#include <QTextDocument>

namespace {

// The text runs of a document: text, bold, italic, underline, point size, colour.
struct TLauf {
    QString text;
    bool fett, kursiv, unterstrichen;
    double punkte;
    QColor farbe;
};

QList<TLauf> laeufe(const QTextDocument& d)
{
    QList<TLauf> r;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            r.append({it.fragment().text(), f.fontWeight() >= QFont::Bold, f.fontItalic(), f.fontUnderline(),
                      f.fontPointSize(), f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor()});
        }
    return r;
}

}  // namespace

class TestRtf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("absaetze") << QByteArray("{\\rtf1\\ansi eins\\par zwei\\par\n}") << QStringLiteral("eins\u2029zwei");
        QTest::newRow("umlaute cp1252") << QByteArray("{\\rtf1\\ansi Gr\\'f6\\'dfe \\'80 \\'84x\\'93}")
                                        << QStringLiteral("Größe € „x“");
        QTest::newRow("unicode mit ersatz") << QByteArray("{\\rtf1 a\\u937?b\\uc2\\u8364xyc}") << QStringLiteral("aΩb€c");
        QTest::newRow("unbekannte woerter") << QByteArray("{\\rtf1\\ansi\\foo12 Hu\\bar f\\baz-3 schmied}")
                                            << QStringLiteral("Hufschmied");
        QTest::newRow("tabellen uebersprungen")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
                          "{\\*\\generator Riched20;}{\\info{\\title T}}\\viewkind4 Text}")
            << QStringLiteral("Text");
        QTest::newRow("maskiert") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << QStringLiteral("a{b}c\\d");
        QTest::newRow("tab und zeile") << QByteArray("{\\rtf1 a\\tab b\\line c}") << QStringLiteral("a\tb\u2028c");
        QTest::newRow("kein rtf") << QByteArray("Nur Text\nzweite") << QStringLiteral("Nur Text\u2029zweite");
        QTest::newRow("binaerdaten") << QByteArray("{\\rtf1 a{\\*\\objdata\\bin4 }{\\}}b}") << QStringLiteral("ab");
        QTest::newRow("offen am ende") << QByteArray("{\\rtf1 abc") << QStringLiteral("abc");
    }
    void text()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument d;
        rtfInDokument(rtf, d);
        QCOMPARE(d.toRawText(), text);
    }

    // What a file may ask for is bounded: groups nested deeper than any
    // editor writes share their parent's state (a file of braces cannot fill
    // the memory), font sizes stop at 500 points.
    void grenzen_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("punkte");
        QTest::addColumn<bool>("fett");
        QTest::newRow("tiefe Gruppen") << "{\\rtf1 " + QByteArray(200000, '{') + "\\b x" + QByteArray(200000, '}') + "}"
                                       << "x" << 12.0 << true;
        QTest::newRow("zu viele schließende") << "{\\rtf1 x" + QByteArray(1000, '}') + "\\b y}" << "x" << 12.0 << false;
        QTest::newRow("riesige Schrift") << QByteArray("{\\rtf1\\fs2000000000 x}") << "x" << 500.0 << false;
        QTest::newRow("Schrift über int") << QByteArray("{\\rtf1\\fs99999999999 x}") << "x" << 12.0 << false;
        QTest::newRow("500 Punkte") << QByteArray("{\\rtf1\\fs1000 x}") << "x" << 500.0 << false;
    }
    void grenzen()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(double, punkte);
        QFETCH(bool, fett);
        QTextDocument d;
        rtfInDokument(rtf, d);
        QCOMPARE(d.toPlainText(), text);
        const QList<TLauf> l = laeufe(d);
        QVERIFY(!l.isEmpty());
        QCOMPARE(l.front().punkte, punkte);
        QCOMPARE(l.front().fett, fett);
    }

    void formate()
    {
        QTextDocument d;
        rtfInDokument("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
                      "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "\\f0\\fs20 normal {\\b fett} {\\i\\fs28 gross kursiv} \\ul unter\\ul0  {\\cf1 rot}"
                      "\\par\\pard\\qc\\f1 mitte}",
                      d);
        const QList<TLauf> l = laeufe(d);
        QCOMPARE(l.size(), 9);
        QCOMPARE(l[0].text, QStringLiteral("normal "));
        QCOMPARE(l[0].punkte, 10.0);
        QVERIFY(!l[0].fett);
        QCOMPARE(l[1].text, QStringLiteral("fett"));
        QVERIFY(l[1].fett);
        QCOMPARE(l[3].text, QStringLiteral("gross kursiv"));
        QVERIFY(l[3].kursiv);
        QCOMPARE(l[3].punkte, 14.0);
        QCOMPARE(l[5].text, QStringLiteral("unter"));
        QVERIFY(l[5].unterstrichen);
        QCOMPARE(l[7].text, QStringLiteral("rot"));
        QCOMPARE(l[7].farbe, QColor(255, 0, 0));
        QCOMPARE(d.blockCount(), 2);
        QCOMPARE(d.lastBlock().blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QCOMPARE(d.lastBlock().begin().fragment().charFormat().fontFamilies().toStringList(),
                 QStringList{QStringLiteral("Times New Roman")});
    }

    void hinUndZurueck()
    {
        QTextDocument d;
        rtfInDokument("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red0\\green128\\blue0;}"
                      "\\fs22 Stute {\\b\\ul Bella} frisst {\\cf1 gr\\'fcn} \\u8364? \\{x\\}\\par"
                      "\\qr\\i rechts\\tab Ende}",
                      d);
        const QByteArray rtf = dokumentZuRtf(d);
        for (char c : rtf) QVERIFY(static_cast<unsigned char>(c) < 0x80);
        QTextDocument zurueck;
        rtfInDokument(rtf, zurueck);
        QCOMPARE(zurueck.toPlainText(), d.toPlainText());
        const QList<TLauf> a = laeufe(d), b = laeufe(zurueck);
        QCOMPARE(b.size(), a.size());
        for (int i = 0; i < a.size(); ++i) {
            QCOMPARE(b[i].text, a[i].text);
            QCOMPARE(b[i].fett, a[i].fett);
            QCOMPARE(b[i].kursiv, a[i].kursiv);
            QCOMPARE(b[i].unterstrichen, a[i].unterstrichen);
            QCOMPARE(b[i].punkte, a[i].punkte);
            QCOMPARE(b[i].farbe, a[i].farbe);
        }
        QCOMPARE(zurueck.lastBlock().blockFormat().alignment() & Qt::AlignRight, Qt::AlignRight);
    }

    void klartext_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("absaetze") << QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 eins\\par zwei\\par\n}")
                                  << QStringLiteral("eins/zwei");
        QTest::newRow("escapes") << QStringLiteral("{\\rtf1 Gr\\'f6\\'dfe \\'dcberschrift}") << QStringLiteral("Größe Überschrift");
        QTest::newRow("e mit akut bleibt") << QStringLiteral("{\\rtf1 caf\\'e9 au lait}") << QStringLiteral("café au lait");
        QTest::newRow("jenseits 1252") << QStringLiteral("{\\rtf1 Pferd \\u937?\\u8364? Ende}") << QStringLiteral("Pferd Ω€ Ende");
        QTest::newRow("rohes zeichen im text") << QStringLiteral("{\\rtf1 M\u00fcller \u03a9}") << QStringLiteral("Müller Ω");
        QTest::newRow("unbekannte woerter") << QStringLiteral("{\\rtf1\\viewkind4\\foo7 Huf{\\*\\bar x}eisen\\zap}")
                                            << QStringLiteral("Hufeisen");
        QTest::newRow("zeilenumbruch") << QStringLiteral("{\\rtf1 a\\line b}") << QStringLiteral("a/b");
        QTest::newRow("klartext") << QStringLiteral("  erste\r\nzweite\ndritte ") << QStringLiteral("erste/zweite/dritte");
        QTest::newRow("leer") << QString() << QString();
    }
    void klartext()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QCOMPARE(rtfZuText(rtf, QStringLiteral("/")), text);
    }

    void schreibtZeichenMaskiert()
    {
        QTextDocument d;
        d.setPlainText(QStringLiteral("Ä{\\}Ω"));
        const QByteArray rtf = dokumentZuRtf(d);
        QVERIFY(rtf.contains("\\'c4\\{\\\\\\}\\u937?"));
    }
};

TARNISEL_TEST_MAIN(TestRtf)
#include "tst_rtf.moc"
