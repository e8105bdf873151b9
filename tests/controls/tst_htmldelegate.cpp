/*
 * Checks that zeichneHtml and THtmlDelegate draw HTML cells exactly as a QTextDocument would, by
 * drawing each cell into a white image and comparing the images pixel by pixel with a reference
 * drawn through a document of its own. It also checks the reader einfachesHtml. That reader
 * accepts text, <b>, <a href>, <br> and a few character references, and returns the plain text
 * plus format ranges; any other input makes it return nothing. Link hit testing through ankerBei
 * is checked to agree between a cell the reader takes and the same cell sent through a document.
 * It is also checked to match where the link's characters are drawn.
 */
#include "TestMain.h"
#include "uEinfachesHtml.h"
#include "uHtmlDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextDocument>

namespace {

// One cell to draw: its HTML, the width of its rectangle in pixels, whether the font is bold and
// whether it wraps.
struct TZelle {
    QString html;
    int breite;
    bool fett;
    bool umbrechen;
};

// Ten words, too wide for 90 pixels, so this text wraps there and stays on one line at 240.
const QString kLang = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn");

QFont schriftVon(const TZelle& zelle)
{
    QFont schrift;
    // A fixed 12-pixel font gives both ways of drawing the same metrics.
    schrift.setPixelSize(12);
    schrift.setBold(zelle.fett);
    return schrift;
}

QImage leeresBild()
{
    // 240 pixels is the widest cell used, and 48 is three lines of 16.
    QImage bild(240, 48, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    return bild;
}

// The height of the cell's rectangle: three lines, or the first line's.
int hoeheVon(const TZelle& zelle)
{
    return zelle.umbrechen ? 48 : 16;
}

// The cell drawn into an image three lines high, black on white; a cell on
// one line stands in the first line's height.
QImage zeichne(const TZelle& zelle)
{
    QImage bild = leeresBild();
    QPainter maler(&bild);
    // The rectangle starts at the image's corner, so both drawings share one origin.
    zeichneHtml(&maler, QRect(0, 0, zelle.breite, hoeheVon(zelle)), zelle.html, schriftVon(zelle), Qt::black,
                zelle.umbrechen);
    return bild;
}

// The same cell drawn through a document of its own, as every HTML cell was.
QImage zeichneAlsDokument(const TZelle& zelle)
{
    QTextDocument d;
    // Without a margin the document's text starts at the rectangle's edge, as zeichneHtml's does.
    d.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(zelle.umbrechen ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    d.setDefaultTextOption(option);
    // A text width of -1 leaves a one-line document unbounded, so text beyond the cell is cut by
    // the clip alone.
    d.setTextWidth(zelle.umbrechen ? zelle.breite : -1);
    d.setDefaultFont(schriftVon(zelle));
    d.setHtml(zelle.html);
    QImage bild = leeresBild();
    QPainter maler(&bild);
    const int hoehe = hoeheVon(zelle);
    // Wrapped text starts 2 pixels down, while one line is centred: a document 14 pixels high in a
    // 16-pixel cell starts at 1.
    const qreal oben = zelle.umbrechen ? 2 : (hoehe - d.size().height()) / 2;
    maler.translate(0, oben);
    // Wrapped, the clip ends one pixel above the rectangle's bottom: 48 − 1 − 2 = 45 pixels after
    // the shift.
    maler.setClipRect(QRectF(0, 0, zelle.breite, zelle.umbrechen ? hoehe - 1 - oben : hoehe));
    QAbstractTextDocumentLayout::PaintContext kontext;
    // Black text matches the colour passed to zeichneHtml.
    kontext.palette.setColor(QPalette::Text, Qt::black);
    d.documentLayout()->draw(&maler, kontext);
    return bild;
}

// Whether anything is drawn below the first line.
bool zweiteZeile(const QImage& bild)
{
    // Rows 20 to 47 lie below the first line; any pixel there that is not white counts as a second
    // line.
    for (int y = 20; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

}  // namespace

// Needed so TZelle can serve as a QTest data column.
Q_DECLARE_METATYPE(TZelle)

class TestHtmlDelegate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cells are laid out once and kept: a cell that differs from one drawn
    // before in its text, width, font or wrapping is laid out anew, and the
    // first looks the same when it is drawn again afterwards.
    void jedeZelleMitIhremSatz_data()
    {
        // In each row the two cells differ in one property only.
        QTest::addColumn<TZelle>("erste");
        QTest::addColumn<TZelle>("zweite");
        QTest::addColumn<bool>("ersteUmgebrochen");
        QTest::addColumn<bool>("zweiteUmgebrochen");
        QTest::newRow("anderer Text") << TZelle{QStringLiteral("<b>08:00</b>"), 240, false, true}
                                      << TZelle{QStringLiteral("<b>09:30</b>"), 240, false, true} << false << false;
        QTest::newRow("schmaler") << TZelle{kLang, 240, false, true} << TZelle{kLang, 90, false, true} << true
                                  << true;
        // At 40 pixels "eins zwei" needs two lines, and at 240 it fits on one.
        QTest::newRow("breit genug") << TZelle{QStringLiteral("eins zwei"), 40, false, true}
                                     << TZelle{QStringLiteral("eins zwei"), 240, false, true} << true << false;
        QTest::newRow("fett") << TZelle{kLang, 240, false, false} << TZelle{kLang, 240, true, false} << false << false;
        QTest::newRow("ohne Umbruch") << TZelle{kLang, 90, false, true} << TZelle{kLang, 90, false, false} << true
                                      << false;
    }
    void jedeZelleMitIhremSatz()
    {
        QFETCH(TZelle, erste);
        QFETCH(TZelle, zweite);
        QFETCH(bool, ersteUmgebrochen);
        QFETCH(bool, zweiteUmgebrochen);
        // The first cell is drawn, then the second, then the first again. Each second image must
        // differ from the first, and the last must match the first, so neither cell's layout is
        // reused for the other.
        const QImage vorher = zeichne(erste);
        const QImage anders = zeichne(zweite);
        QVERIFY(anders != vorher);
        QCOMPARE(zweiteZeile(vorher), ersteUmgebrochen);
        QCOMPARE(zweiteZeile(anders), zweiteUmgebrochen);
        QCOMPARE(zeichne(erste), vorher);
    }

    // The small HTML of most cells is set without a document and looks
    // exactly as through one; what the reader refuses (folded white space,
    // tags it does not know, tags not nested) goes through the document.
    void ohneMarkupWieImDokument_data()
    {
        // The rows mix cells the reader takes with ones it refuses, such as double spaces, <i>, an
        // open tag and unnested tags, so both ways of drawing are compared.
        QTest::addColumn<TZelle>("zelle");
        QTest::newRow("schlicht") << TZelle{QStringLiteral("Hufeisen Gr. 1 nachbestellen"), 240, false, true};
        QTest::newRow("fett") << TZelle{QStringLiteral("<b>08:00 - 08:45</b>"), 240, false, true};
        QTest::newRow("umgebrochen") << TZelle{kLang, 90, false, true};
        QTest::newRow("eine Zeile") << TZelle{kLang, 90, false, false};
        QTest::newRow("Umlaute") << TZelle{QStringLiteral("ganztägig"), 240, false, true};
        QTest::newRow("doppelte Leerzeichen") << TZelle{QStringLiteral("eins  zwei"), 240, false, true};
        QTest::newRow("Zeichenreferenz") << TZelle{QStringLiteral("A &amp; B"), 240, false, true};
        QTest::newRow("fett innen") << TZelle{QStringLiteral("Kunde <b>Meyer</b> heute"), 240, false, true};
        QTest::newRow("Verweis") << TZelle{QStringLiteral("Beschl.Rh <a href=\"pferd;12\">Smokey</a>"), 240, false,
                                           true};
        QTest::newRow("Verweis fett") << TZelle{QStringLiteral("<b><a href=\"kunde;7\">Meyer, Anna</a></b> ruft an"),
                                                240, false, true};
        QTest::newRow("Zeilenumbruch") << TZelle{QStringLiteral("Beschlag<br>Hufe kürzen &amp; raspeln"), 240, false,
                                                 true};
        QTest::newRow("Zeichenreferenzen") << TZelle{QStringLiteral("&lt;neu&gt; &quot;Stute&quot; &#39;Asta&#39;"),
                                                     240, false, true};
        QTest::newRow("umgebrochen mit Verweis")
            << TZelle{QStringLiteral("eins zwei <a href=\"pferd;1\">drei vier fünf</a> sechs sieben acht"), 90, false,
                      true};
        QTest::newRow("Tag innen") << TZelle{QStringLiteral("<b>eins</b> <i>zwei</i>"), 240, false, true};
        QTest::newRow("Leerzeichen am Umbruch") << TZelle{QStringLiteral("eins <br>zwei"), 240, false, true};
        QTest::newRow("offener Tag") << TZelle{QStringLiteral("<b>eins"), 240, false, true};
        QTest::newRow("nicht verschachtelt")
            << TZelle{QStringLiteral("<b><a href=\"x\">y</b> z</a>"), 240, false, true};
        QTest::newRow("Geviertleerzeichen") << TZelle{QStringLiteral("eins\u2003zwei"), 240, false, true};
        QTest::newRow("Zeilentrenner im Text") << TZelle{QStringLiteral("eins\u2028zwei"), 240, false, true};
        QTest::newRow("geschütztes Leerzeichen") << TZelle{QStringLiteral("08:00&nbsp;Uhr"), 240, false, true};
    }
    void ohneMarkupWieImDokument()
    {
        QFETCH(TZelle, zelle);
        // QImage equality compares every pixel, so a shift of one pixel fails.
        QCOMPARE(zeichne(zelle), zeichneAlsDokument(zelle));
    }

    // What the reader takes, and what it leaves to a document.
    void einfachesHtmlGelesen_data()
    {
        // A refused cell yields no value; <br> becomes U+2028 and the known references are
        // decoded.
        QTest::addColumn<QString>("html");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QString>("text");
        QTest::newRow("Text") << QStringLiteral("Hufe kürzen") << true << QStringLiteral("Hufe kürzen");
        QTest::newRow("Umbruch") << QStringLiteral("eins<br>zwei") << true << QStringLiteral("eins\u2028zwei");
        QTest::newRow("Zeichen") << QStringLiteral("A &amp; B &lt;C&gt;") << true << QStringLiteral("A & B <C>");
        QTest::newRow("verschachtelt") << QStringLiteral("<b><a href=\"x\">y</a></b>") << true << QStringLiteral("y");
        QTest::newRow("nicht verschachtelt") << QStringLiteral("<b><a href=\"x\">y</b></a>") << false << QString();
        QTest::newRow("Verweis im Verweis") << QStringLiteral("<a href=\"x\"><a href=\"y\">z</a></a>") << false
                                            << QString();
        QTest::newRow("anderer Tag") << QStringLiteral("<i>x</i>") << false << QString();
        QTest::newRow("unbekannte Zeichenreferenz") << QStringLiteral("x &euro;") << false << QString();
        QTest::newRow("Leerzeichen am Ende") << QStringLiteral("x ") << false << QString();
        QTest::newRow("Tabulator") << QStringLiteral("x\ty") << false << QString();
        QTest::newRow("leerer Verweis") << QStringLiteral("<a href=\"\">x</a>") << false << QString();
        QTest::newRow("leer") << QString() << false << QString();
    }
    void einfachesHtmlGelesen()
    {
        QFETCH(QString, html);
        QFETCH(bool, gelesen);
        QFETCH(QString, text);
        // An empty optional means the cell must go through a document.
        const std::optional<TEinfachesHtml> einfach = einfachesHtml(html);
        QCOMPARE(einfach.has_value(), gelesen);
        if (einfach) QCOMPARE(einfach->text, text);
    }

    void einfachesHtmlFormate()
    {
        // Bold covers "Meyer Anna" and the link covers "Anna", so the reader splits the bold range
        // where the link starts.
        const std::optional<TEinfachesHtml> einfach =
            einfachesHtml(QStringLiteral("Kunde <b>Meyer <a href=\"kunde;7\">Anna</a></b> ruft an"));
        QVERIFY(einfach);
        QCOMPARE(einfach->text, QStringLiteral("Kunde Meyer Anna ruft an"));
        QCOMPARE(einfach->formate.size(), 2);
        // "Kunde " is 6 characters, so bold starts at 6 and its first range, "Meyer ", is 6 long.
        QCOMPARE(einfach->formate[0].start, 6);
        QCOMPARE(einfach->formate[0].length, 6);
        QCOMPARE(einfach->formate[0].format.fontWeight(), int(QFont::Bold));
        QVERIFY(!einfach->formate[0].format.isAnchor());
        // "Anna" starts at 12, is 4 long and keeps the bold weight besides the link.
        QCOMPARE(einfach->formate[1].start, 12);
        QCOMPARE(einfach->formate[1].length, 4);
        QCOMPARE(einfach->formate[1].format.fontWeight(), int(QFont::Bold));
        QCOMPARE(einfach->formate[1].format.anchorHref(), QStringLiteral("kunde;7"));
    }

    // A link is found at the very points where a document finds it: the
    // same cell once read without a document and once with one (an empty
    // <i></i> sends it there), on one line and wrapped.
    void verweiseWieImDokument_data()
    {
        QTest::addColumn<bool>("umbrechen");
        QTest::newRow("eine Zeile") << false;
        QTest::newRow("umgebrochen") << true;
    }
    void verweiseWieImDokument()
    {
        QFETCH(bool, umbrechen);
        const QString html = QStringLiteral("Beschl.Rh <a href=\"pferd;12\">Smokey Joe</a> und <b>mehr</b>");
        // The empty <i></i> draws nothing but makes the reader refuse the text, so the second row
        // goes through a document.
        const QString ueberDokument = html + QStringLiteral("<i></i>");
        QVERIFY(einfachesHtml(html));
        QVERIFY(!einfachesHtml(ueberDokument));
        QStandardItemModel modell(2, 1);
        for (int zeile = 0; zeile < 2; ++zeile) {
            modell.setItem(zeile, 0, new QStandardItem(zeile == 0 ? html : ueberDokument));
            // The HTML role tells the delegate to treat the cell's text as HTML.
            modell.setData(modell.index(zeile, 0), true, nHtmlRolle);
        }
        QTableView ansicht;
        auto* delegate = new THtmlDelegate(&ansicht);
        delegate->setzeUmbruch(umbrechen);
        ansicht.setItemDelegate(delegate);
        ansicht.setModel(&modell);
        ansicht.resize(400, 200);
        // At 110 pixels the text wraps, and at 380 it stays on one line.
        ansicht.setColumnWidth(0, umbrechen ? 110 : 380);
        for (int zeile = 0; zeile < 2; ++zeile) ansicht.setRowHeight(zeile, 60);
        const QRect oben = ansicht.visualRect(modell.index(0, 0));
        // Each point of row 0 is compared with the point the same distance down in row 1.
        const int abstand = ansicht.visualRect(modell.index(1, 0)).top() - oben.top();
        int verweise = 0;
        for (int y = oben.top(); y <= oben.bottom(); ++y)
            for (int x = oben.left(); x <= oben.right(); ++x) {
                const QString anker = delegate->ankerBei(&ansicht, QPoint(x, y));
                QCOMPARE(anker, delegate->ankerBei(&ansicht, QPoint(x, y + abstand)));
                verweise += anker.isEmpty() ? 0 : 1;
            }
        // At least one hit is required, so the comparison cannot pass because neither row finds
        // any link.
        QVERIFY(verweise > 0);
    }

    // A link is found where its characters are drawn, and only there.
    void verweisWoErGezeichnetIst()
    {
        QStandardItemModel modell(1, 1);
        modell.setItem(0, 0, new QStandardItem(QStringLiteral("Beschl.Rh <a href=\"pferd;12\">Smokey</a>")));
        modell.setData(modell.index(0, 0), true, nHtmlRolle);
        QTableView ansicht;
        auto* delegate = new THtmlDelegate(&ansicht);
        ansicht.setItemDelegate(delegate);
        ansicht.setModel(&modell);
        ansicht.resize(400, 200);
        ansicht.setColumnWidth(0, 300);
        const QRect zelle = ansicht.visualRect(modell.index(0, 0));
        QString gefunden;
        int erstes = -1;
        // Scanning along the cell's middle row, erstes keeps the first x with a link, and gefunden
        // its href.
        for (int x = zelle.left(); x < zelle.right(); ++x) {
            const QString anker = delegate->ankerBei(&ansicht, QPoint(x, zelle.center().y()));
            if (!anker.isEmpty() && erstes < 0) erstes = x;
            if (!anker.isEmpty()) gefunden = anker;
        }
        QCOMPARE(gefunden, QStringLiteral("pferd;12"));
        // "Beschl.Rh " before the link is no link.
        QVERIFY(erstes > zelle.left() + QFontMetrics(ansicht.font()).horizontalAdvance(QStringLiteral("Beschl.Rh")));
        // Two pixels from the right edge of a 300-pixel cell lies past the short text, where no
        // link may be found.
        QVERIFY(delegate->ankerBei(&ansicht, QPoint(zelle.right() - 2, zelle.center().y())).isEmpty());
    }

    // A list scrolled through lays out more cells than are kept: a cell
    // drawn again after them looks as it did.
    void vieleZellenDazwischen()
    {
        const TZelle zelle{QStringLiteral("<b>Kunde</b> Meyer<br>Hufe kürzen"), 120, false, true};
        const QImage vorher = zeichne(zelle);
        // Each of the 1500 cells has its own text, so each needs a layout of its own.
        for (int i = 0; i < 1500; ++i)
            zeichne({QStringLiteral("Zeile %1").arg(i), 120, false, true});
        // Whether the first cell's layout was kept or made anew, it must draw as before.
        QCOMPARE(zeichne(zelle), vorher);
    }
};

TARNISEL_TEST_MAIN(TestHtmlDelegate)
#include "tst_htmldelegate.moc"
