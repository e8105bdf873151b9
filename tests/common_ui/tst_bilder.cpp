/*
 * Tests of picture handling: the resampling filter table and skaliereBitmap, fitting a picture
 * into a panel, the placeholder and grey images, naming photos in the photo folder, and loading,
 * choosing and showing pictures through panel widgets and the test dialog service. Before each
 * test, init points sDatenPfad at a temporary folder, deletes the photo folder and installs test
 * dialogs, so that tests writing files or queueing dialog answers start clean. zufallsBild
 * supplies noise that is the same on every run, and TFotoPanel supplies the widgets the panel
 * functions fill.
 */
#include "TestDateien.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "uBild.h"
#include "uBildSkalierung.h"
#include "uFarben.h"
#include "uFehler.h"
#include "uFoto.h"
#include "uFotoPanel.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

// Pixels come from a linear congruential sequence with a fixed seed, so equal sizes always give
// identical images; the quint32 arithmetic wraps modulo 2^32.
QImage zufallsBild(int breite, int hoehe)
{
    QImage bild(breite, hoehe, QImage::Format_RGB888);
    quint32 zustand = 12345;
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) {
            zustand = zustand * 1103515245 + 12345;
            bild.setPixel(x, y, qRgb(zustand >> 8 & 0xFF, zustand >> 16 & 0xFF, zustand >> 24 & 0xFF));
        }
    return bild;
}

// The widgets of a photo panel: group box, panel, picture and hint label.
struct TFotoPanel {
    QGroupBox gruppe;
    // The panel and both labels are children of gruppe and are deleted with it, so the raw
    // pointers need no freeing.
    QWidget* panel = new QWidget(&gruppe);
    QLabel* bild = new QLabel(panel);
    QLabel* hinweis = new QLabel(panel);
    // The 200x200 size is the panel the expected rectangles in the loading tests assume.
    TFotoPanel() { panel->resize(200, 200); }
};

}  // namespace

class TestBilder : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_ordner.isValid());
        // The trailing slash matters, because fotoOrdner lies directly below this path as
        // "photos".
        sDatenPfad = m_ordner.path() + QLatin1Char('/');
        // Removing the photo folder lets fotoOrdnerWirdAngelegt see it missing before it is
        // created.
        QDir(fotoOrdner()).removeRecursively();
        installiereTestDialoge();
    }

    void filterWerte_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("wert");
        QTest::newRow("Box innen") << "Box" << 0.5f << 1.0f;
        QTest::newRow("Box aussen") << "Box" << -0.5f << 0.0f;
        QTest::newRow("Triangle") << "Triangle" << -0.25f << 0.75f;
        QTest::newRow("Hermite") << "Hermite" << 0.5f << 0.5f;
        QTest::newRow("Bell Mitte") << "Bell" << 0.0f << 0.75f;
        // At x = 1 the Bell kernel has dropped to 0.125 from 0.75 at its centre.
        QTest::newRow("Bell Rand") << "Bell" << 1.0f << 0.125f;
        QTest::newRow("B-Spline") << "B-Spline" << 0.0f << 2.0f / 3.0f;
        QTest::newRow("Lanczos3 Null") << "Lanczos3" << 0.0f << 1.0f;
        // Lanczos3 is zero at whole numbers other than 0.
        QTest::newRow("Lanczos3 ganz") << "Lanczos3" << 2.0f << 0.0f;
        QTest::newRow("Mitchell") << "Mitchell" << 0.0f << 16.0f / 18.0f;
        // Mitchell is zero outside its support, here at 2.5.
        QTest::newRow("Mitchell aussen") << "Mitchell" << 2.5f << 0.0f;
    }
    void filterWerte()
    {
        QFETCH(QString, name);
        QFETCH(float, x);
        QFETCH(float, wert);
        const auto eintrag = std::find_if(aFilterTabelle.begin(), aFilterTabelle.end(),
                                          [&](const TFilter& f) { return name == QLatin1String(f.name); });
        QVERIFY(eintrag != aFilterTabelle.end());
        // Float results are compared within 1e-5 rather than exactly.
        QVERIFY(qAbs(eintrag->filter(x) - wert) < 1e-5f);
    }

    void boxGleicheGroesseLaesstBildUnveraendert()
    {
        const QImage quelle = zufallsBild(17, 11);
        // The target is given as RGB32 but comes back as RGB888, the source's format, with
        // identical pixels.
        QImage ziel(17, 11, QImage::Format_RGB32);
        skaliereBitmap(quelle, ziel, boxFilter, 0.5f);
        QCOMPARE(ziel.format(), QImage::Format_RGB888);
        QCOMPARE(ziel, quelle);
    }

    void einfarbigBleibtEinfarbig_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QSize>("groesse");
        // Each table entry gets two rows, one shrinking the 60x40 source and one enlarging it.
        for (int i = 0; i < int(aFilterTabelle.size()); ++i) {
            QTest::addRow("%s verkleinern", aFilterTabelle[i].name) << i << QSize(20, 15);
            QTest::addRow("%s vergroessern", aFilterTabelle[i].name) << i << QSize(130, 90);
        }
    }
    void einfarbigBleibtEinfarbig()
    {
        QFETCH(int, filter);
        QFETCH(QSize, groesse);
        QImage quelle(60, 40, QImage::Format_RGB888);
        quelle.fill(QColor(200, 100, 50));
        QImage ziel(groesse, QImage::Format_RGB888);
        skaliereBitmap(quelle, ziel, aFilterTabelle[filter].filter, aFilterTabelle[filter].support);
        QCOMPARE(ziel.size(), groesse);
        // The corners and the centre are sampled, where edge handling would show, and each channel
        // may be off by 1 for rounding.
        for (const QPoint p : {QPoint(0, 0), QPoint(groesse.width() / 2, groesse.height() / 2),
                               QPoint(groesse.width() - 1, groesse.height() - 1)}) {
            const QColor c = ziel.pixelColor(p);
            QVERIFY2(qAbs(c.red() - 200) <= 1 && qAbs(c.green() - 100) <= 1 && qAbs(c.blue() - 50) <= 1,
                     qPrintable(c.name()));
        }
    }

    void kleineZieleUndQuellenStuerzenNichtAb_data()
    {
        QTest::addColumn<QSize>("quelle");
        QTest::addColumn<QSize>("ziel");
        QTest::newRow("Ziel 1x1") << QSize(40, 30) << QSize(1, 1);
        QTest::newRow("Ziel 1 breit") << QSize(40, 30) << QSize(1, 30);
        QTest::newRow("Ziel 0") << QSize(40, 30) << QSize(0, 0);
        QTest::newRow("Ziel 0 hoch") << QSize(40, 30) << QSize(20, 0);
        QTest::newRow("Quelle 1x1") << QSize(1, 1) << QSize(50, 50);
        QTest::newRow("Quelle 2x2") << QSize(2, 2) << QSize(1, 9);
    }
    void kleineZieleUndQuellenStuerzenNichtAb()
    {
        QFETCH(QSize, quelle);
        QFETCH(QSize, ziel);
        for (const TFilter& filter : aFilterTabelle) {
            QImage bild(ziel, QImage::Format_RGB888);
            skaliereBitmap(zufallsBild(quelle.width(), quelle.height()), bild, filter.filter, filter.support);
            // A QImage with a zero dimension is a null image of size 0x0, so that is the size
            // expected for the empty targets.
            QCOMPARE(bild.size(), ziel.isEmpty() ? QSize(0, 0) : ziel);
        }
    }

    void leereQuelleIstFehler()
    {
        QImage ziel(10, 10, QImage::Format_RGB888);
        try {
            skaliereBitmap(QImage(), ziel, hermiteFilter, 1.0f);
            QFAIL("no error");
        } catch (const EFehler& fehler) {
            // An empty source is refused with an EFehler rather than producing an image.
            QCOMPARE(fehler.meldung(), QStringLiteral("Source bitmap too small"));
        }
    }

    void bildImPanel_data()
    {
        QTest::addColumn<QSize>("bild");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QRect>("rechteck");
        QTest::newRow("quer") << QSize(800, 400) << QSize(200, 200) << QRect(0, 50, 200, 100);
        QTest::newRow("hoch") << QSize(300, 600) << QSize(200, 200) << QRect(50, 0, 100, 200);
        // Smaller pictures are enlarged too: 50x50 fills the 100-pixel height and is centred at x
        // = 50.
        QTest::newRow("quadratisch") << QSize(50, 50) << QSize(200, 100) << QRect(50, 0, 100, 100);
        // 3x2 into 100x100: the height is 100 * 2 / 3 = 66.7, rounded to 67, and the top offset
        // (100 - 67) / 2 = 16.5 ends as 16.
        QTest::newRow("gerundet") << QSize(3, 2) << QSize(100, 100) << QRect(0, 16, 100, 67);
        // An empty picture gives a null rectangle.
        QTest::newRow("leer") << QSize(0, 0) << QSize(200, 200) << QRect();
    }
    void bildImPanel()
    {
        QFETCH(QSize, bild);
        QFETCH(QSize, panel);
        QFETCH(QRect, rechteck);
        QCOMPARE(bildRechteck(bild, panel), rechteck);
    }

    void leeresBildHatRoteDiagonalen()
    {
        const QImage bild = leeresBild(QSize(20, 10));
        QCOMPARE(bild.size(), QSize(20, 10));
        // The placeholder is a 16-bit image.
        QCOMPARE(bild.depth(), 16);
        QCOMPARE(bild.pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(bild.pixelColor(0, 9), QColor(Qt::red));
        // A point off the diagonals, here the middle of the top edge, stays white.
        QCOMPARE(bild.pixelColor(10, 0), QColor(Qt::white));
    }

    void graustufen()
    {
        QImage bild(2, 1, QImage::Format_RGB32);
        bild.setPixel(0, 0, qRgb(100, 200, 50));  // 30 + 120 + 5 = 155
        bild.setPixel(1, 0, qRgb(255, 255, 255));
        // The second argument scales the grey value: 155 * 1.5 = 232.5.
        const QImage grau = graustufenBild(bild, 1.5);
        QCOMPARE(grau.pixel(0, 0), qRgb(233, 233, 233));  // 232.5 rounded
        QCOMPARE(grau.pixel(1, 0), qRgb(255, 255, 255));   // capped
    }

    void naechsteEndung_data()
    {
        QTest::addColumn<QStringList>("dateien");
        QTest::addColumn<QString>("endung");
        QTest::newRow("keine") << QStringList{} << "a";
        QTest::newRow("a") << QStringList{"pferd12_a.jpg"} << "b";
        QTest::newRow("c") << QStringList{"pferd12_a.jpg", "pferd12_c.png", "pferd12_b.jpg"} << "d";
        // After "z" the suffix grows a letter: "za".
        QTest::newRow("z") << QStringList{"pferd12_y.jpg", "pferd12_z.jpg"} << "za";
        QTest::newRow("zc") << QStringList{"pferd12_z.jpg", "pferd12_zc.jpg"} << "zd";
        // The highest suffix counts, not the last listed: "zz" leads to "zza".
        QTest::newRow("zz") << QStringList{"pferd12_zz.jpg", "pferd12_zy.jpg"} << "zza";
        // Only files of exactly this record count; "pferd1", "pferd123" and "pferd12v" are other
        // names, so the result is "a".
        QTest::newRow("andere Datensaetze") << QStringList{"pferd1_q.jpg", "pferd123_r.jpg", "pferd12v_s.mp4"} << "a";
        // Name and suffix are compared without regard to case, and the extension plays no part.
        QTest::newRow("Gross und klein") << QStringList{"Pferd12_f.JPG", "pferd12_e.jpg"} << "g";
    }
    void naechsteEndung()
    {
        QFETCH(QStringList, dateien);
        QFETCH(QString, endung);
        QVERIFY(QDir().mkpath(fotoOrdner()));
        // Empty files are enough, since only the names are read.
        for (const QString& name : dateien) schreibeDatei(QDir(fotoOrdner()).filePath(name));
        QCOMPARE(naechsteFotoEndung("\\pferd12"), endung);
        // A leading backslash in the name gives the same result as without it.
        QCOMPARE(naechsteFotoEndung("pferd12"), endung);
    }

    void fotoOrdnerWirdAngelegt()
    {
        QVERIFY(!QDir(fotoOrdner()).exists());
        // Asking for the next suffix creates the photo folder when it is missing.
        QCOMPARE(naechsteFotoEndung("\\pferd3v"), QStringLiteral("a"));
        QVERIFY(QDir(fotoOrdner()).exists());
        QCOMPARE(fotoOrdner(), m_ordner.filePath("photos"));
    }

    void ladeBildPasstInsPanel()
    {
        const QString pfad = m_ordner.filePath("quer.png");
        QImage quelle(800, 400, QImage::Format_RGB32);
        quelle.fill(Qt::blue);
        QVERIFY(quelle.save(pfad));

        TFotoPanel p;
        QVERIFY(ladeBild(pfad, p.bild, &p.gruppe, p.panel, p.hinweis));
        // 800x400 scaled into the 200x200 panel gives the same rectangle as the "quer" row of
        // bildImPanel.
        QCOMPARE(p.bild->geometry(), QRect(0, 50, 200, 100));
        QCOMPARE(p.gruppe.title(), QStringLiteral("Bild (800x400)"));
        // The hint label keeps the path while hidden, and the picture label is shown.
        QCOMPARE(p.hinweis->text(), pfad);
        QVERIFY(p.hinweis->isHidden());
        QVERIFY(!p.bild->isHidden());
        QCOMPARE(p.panel->palette().color(QPalette::Window), zuQColor(clBtnFace));
    }

    void ladeBildFehlerUndLeer()
    {
        TFotoPanel p;
        const QString pfad = m_ordner.filePath("kaputt.jpg");
        schreibeDatei(pfad, "kein Bild");

        // A file that exists but cannot be decoded still returns true; the picture is hidden, an
        // error hint is shown instead and the panel gets its own background.
        QVERIFY(ladeBild(pfad, p.bild, &p.gruppe, p.panel, p.hinweis));
        QCOMPARE(p.hinweis->text(), QStringLiteral("Fehler beim Laden von ") + pfad);
        QVERIFY(!p.hinweis->isHidden());
        QVERIFY(p.bild->isHidden());
        QCOMPARE(p.panel->palette().color(QPalette::Window), QColor(0xF9, 0x99, 0x88));

        // An empty path returns false and resets the panel to the "kein Bild" title, the drop hint
        // and a third background.
        QVERIFY(!ladeBild(QString(), p.bild, &p.gruppe, p.panel, p.hinweis));
        QCOMPARE(p.gruppe.title(), QStringLiteral("kein Bild"));
        QCOMPARE(p.hinweis->text(), QStringLiteral("Foto (als jpg, bmp etc.) hier fallen lassen"));
        QCOMPARE(p.panel->palette().color(QPalette::Window), QColor(0xC6, 0xFB, 0xCA));
    }

    // The hint of a picture that cannot be loaded is translated like the
    // panel's other texts.
    void ladeBildFehlerUebersetzt()
    {
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QLatin1Char('/'));
        // The guard restores German even when a QCOMPARE returns early, so a failure here cannot
        // leave English set for later tests.
        const auto deutsch = qScopeGuard([] { setzeUebersetzung(QStringLiteral("deutsch"), QString()); });
        // The language code must be derivable from the loaded translation before the panel texts
        // are checked.
        QVERIFY(leiteSprachcodeAb());
        TFotoPanel p;
        const QString pfad = m_ordner.filePath("kaputt.jpg");
        schreibeDatei(pfad, "kein Bild");
        QVERIFY(ladeBild(pfad, p.bild, &p.gruppe, p.panel, p.hinweis));
        QCOMPARE(p.hinweis->text(), QStringLiteral("Error loading ") + pfad);
    }

    void keinBildFehlt()
    {
        TFotoPanel p;
        // With true, the panel marks the picture as missing with a red title and hides the picture
        // label.
        keinBild(true, p.bild, &p.gruppe, p.panel, p.hinweis);
        QCOMPARE(p.gruppe.title(), QStringLiteral("Bild fehlt!"));
        QCOMPARE(p.gruppe.palette().color(QPalette::WindowText), QColor(Qt::red));
        QVERIFY(p.bild->isHidden());
    }

    void waehleBildUeberDialogDienst()
    {
        const QString pfad = m_ordner.filePath("hoch.png");
        QImage quelle(100, 200, QImage::Format_RGB32);
        quelle.fill(Qt::green);
        QVERIFY(quelle.save(pfad));

        auto& dialoge = installiereTestDialoge();
        dialoge.dateien.enqueue(pfad);
        // The second queued answer is empty and acts as a cancelled file dialog.
        dialoge.dateien.enqueue(QString());
        TFotoPanel p;
        QString datei = "alt.jpg";
        // A successful choice returns an empty string and stores the chosen path in datei.
        QCOMPARE(waehleBild(p.bild, &p.gruppe, p.hinweis, datei, p.panel), QString());
        QCOMPARE(datei, pfad);
        // 100x200 in the 200x200 panel fills the height and is centred at x = 50.
        QCOMPARE(p.bild->geometry(), QRect(50, 0, 100, 200));

        waehleBild(p.bild, &p.gruppe, p.hinweis, datei, p.panel);  // cancelled
        // Cancelling clears datei instead of keeping the previous file.
        QVERIFY(datei.isEmpty());
    }

    void zeigeBildMeldetUndOeffnet()
    {
        auto& dialoge = installiereTestDialoge();
        QStringList angezeigt;
        // Records the paths instead of opening a window.
        zeigeBildFenster = [&](const QString& d) { angezeigt << d; };
        const QString vorhanden = m_ordner.filePath("da.png");
        schreibeDatei(vorhanden);

        // An empty path gives an information message and opens nothing.
        zeigeBild(QString());
        // A missing file gives a warning that names the path.
        zeigeBild(m_ordner.filePath("weg.png"));
        zeigeBild(vorhanden);
        // Reset before the checks, because the lambda refers to the local list, which is gone once
        // the test returns.
        zeigeBildFenster = [](const QString&) {};

        QCOMPARE(dialoge.meldungen.size(), 2);
        QCOMPARE(dialoge.meldungen[0].art, TMeldungsArt::Information);
        QCOMPARE(dialoge.meldungen[0].text, QStringLiteral("Laden Sie zuerst ein Bild"));
        QCOMPARE(dialoge.meldungen[1].art, TMeldungsArt::Warnung);
        QCOMPARE(dialoge.meldungen[1].text, QStringLiteral("unbekannte Datei (%1)").arg(m_ordner.filePath("weg.png")));
        // Only the existing file reaches the window, and it produces no message.
        QCOMPARE(angezeigt, QStringList{vorhanden});
    }
};

TARNISEL_TEST_MAIN(TestBilder)
#include "tst_bilder.moc"
