#include "TestMain.h"
#include "uHtmlDelegate.h"

#include <QPainter>

namespace {

struct TZelle {
    QString html;
    int breite;
    bool fett;
    bool umbrechen;
};

const QString kLang = QStringLiteral("eins zwei drei vier fünf sechs sieben acht neun zehn");

// The cell drawn into an image three lines high, black on white; a cell on
// one line stands in the first line's height.
QImage zeichne(const TZelle& zelle)
{
    QFont schrift;
    schrift.setPixelSize(12);
    schrift.setBold(zelle.fett);
    QImage bild(240, 48, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    const int hoehe = zelle.umbrechen ? bild.height() : 16;
    zeichneHtml(&maler, QRect(0, 0, zelle.breite, hoehe), zelle.html, schrift, Qt::black, zelle.umbrechen);
    return bild;
}

// Whether anything is drawn below the first line.
bool zweiteZeile(const QImage& bild)
{
    for (int y = 20; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return true;
    return false;
}

}  // namespace

Q_DECLARE_METATYPE(TZelle)

class TestHtmlDelegate : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cells are laid out once and kept: a cell that differs from one drawn
    // before in its text, width, font or wrapping is laid out anew, and the
    // first looks the same when it is drawn again afterwards.
    void jedeZelleMitIhremSatz_data()
    {
        QTest::addColumn<TZelle>("erste");
        QTest::addColumn<TZelle>("zweite");
        QTest::addColumn<bool>("ersteUmgebrochen");
        QTest::addColumn<bool>("zweiteUmgebrochen");
        QTest::newRow("anderer Text") << TZelle{QStringLiteral("<b>08:00</b>"), 240, false, true}
                                      << TZelle{QStringLiteral("<b>09:30</b>"), 240, false, true} << false << false;
        QTest::newRow("schmaler") << TZelle{kLang, 240, false, true} << TZelle{kLang, 90, false, true} << true
                                  << true;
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
        const QImage vorher = zeichne(erste);
        const QImage anders = zeichne(zweite);
        QVERIFY(anders != vorher);
        QCOMPARE(zweiteZeile(vorher), ersteUmgebrochen);
        QCOMPARE(zweiteZeile(anders), zweiteUmgebrochen);
        QCOMPARE(zeichne(erste), vorher);
    }

    // A list scrolled through lays out more cells than are kept: a cell
    // drawn again after them looks as it did.
    void vieleZellenDazwischen()
    {
        const TZelle zelle{QStringLiteral("<b>Kunde</b> Meyer<br>Hufe kürzen"), 120, false, true};
        const QImage vorher = zeichne(zelle);
        for (int i = 0; i < 1500; ++i)
            zeichne({QStringLiteral("Zeile %1").arg(i), 120, false, true});
        QCOMPARE(zeichne(zelle), vorher);
    }
};

TARNISEL_TEST_MAIN(TestHtmlDelegate)
#include "tst_htmldelegate.moc"
