/*
 * Tests how horse photos are stored: a copied picture gets a per-horse name with a letter suffix,
 * its original file name is kept as a description, a file that is not an image is refused,
 * deletion is limited to the horse's own photos, and videos are only recorded. `m_daten` serves as
 * the data path, and `init` empties the photo folder so that each test starts with no photos.
 * `m_quelle` holds the source pictures that `bild` generates.
 */
#include "TestMain.h"
#include "uFehler.h"
#include "uFoto.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uPferdFotos.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

class TestPferdFotos : public QObject {
    Q_OBJECT

    QTemporaryDir m_daten;
    // Source pictures live in their own temporary folder, apart from the data folder that receives
    // the copies.
    QTemporaryDir m_quelle;

    // Writes a real 4x3 red PNG under the given name and returns its full path. The content must
    // be a true image because `speicherePferdFoto` refuses non-images, as `keinBildWirdAbgelehnt`
    // shows.
    QString bild(const QString& name)
    {
        const QString pfad = QDir(m_quelle.path()).filePath(name);
        QImage b(4, 3, QImage::Format_RGB32);
        b.fill(Qt::red);
        b.save(pfad, "PNG");
        return pfad;
    }

private Q_SLOTS:
    void init()
    {
        // `init` runs before every test. `m_daten` lives for the whole run, so the global data
        // path is set with its trailing slash and the photos from earlier tests are removed.
        sDatenPfad = m_daten.path() + QLatin1Char('/');
        QDir(fotoOrdner()).removeRecursively();
    }

    void zweitesFotoBekommtDieNaechsteEndung()
    {
        // The first photo of horse 12 becomes `pferd12_a.png`; the source name "Stute vorne.png"
        // does not appear in the stored name.
        QCOMPARE(speicherePferdFoto(12, bild(QStringLiteral("Stute vorne.png"))), QStringLiteral("pferd12_a.png"));
        // The second photo takes the next letter, and the upper-case ".PNG" is stored as ".png".
        QCOMPARE(speicherePferdFoto(12, bild(QStringLiteral("Huf.PNG"))), QStringLiteral("pferd12_b.png"));
        // Letters are counted per horse, so horse 1 starts again at "_a".
        QCOMPARE(speicherePferdFoto(1, bild(QStringLiteral("anderes.png"))), QStringLiteral("pferd1_a.png"));
        QCOMPARE(pferdFotoDateien(12), (QStringList{QStringLiteral("pferd12_a.png"), QStringLiteral("pferd12_b.png")}));
        // "pferd12_a.png" also begins with "pferd1", yet the list for horse 1 holds only its own
        // file.
        QCOMPARE(pferdFotoDateien(1), QStringList{QStringLiteral("pferd1_a.png")});
        // The viewer finds the description under the same key the copy wrote.
        QCOMPARE(fotoBeschreibung(pferdFotoPfad(12, QStringLiteral("pferd12_a.png"))), QStringLiteral("Stute vorne.png"));
        // The description is the source file name with its case unchanged.
        QCOMPARE(fotoBeschreibung(pferdFotoPfad(12, QStringLiteral("pferd12_b.png"))), QStringLiteral("Huf.PNG"));
    }

    void keinBildWirdAbgelehnt()
    {
        const QString text = QDir(m_quelle.path()).filePath(QStringLiteral("brief.jpg"));
        QFile f(text);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
        f.close();
        // The ".jpg" extension does not make the text file acceptable: the copy throws `EFehler`
        // and leaves no file behind.
        QVERIFY_THROWS_EXCEPTION(EFehler, speicherePferdFoto(12, text));
        QVERIFY(pferdFotoDateien(12).isEmpty());
    }

    void beschreibungFehlt()
    {
        // A photo without an entry in fotos.ini has the description "-".
        QCOMPARE(fotoBeschreibung(QDir(fotoOrdner()).filePath(QStringLiteral("pferd3_a.jpg"))), QStringLiteral("-"));
        // Entries keyed with the extension, as older versions wrote them.
        QDir().mkpath(fotoOrdner());
        TIniDatei ini(QDir(fotoOrdner()).filePath(QStringLiteral("fotos.ini")));
        ini.schreibeText(QStringLiteral("Orig_filenames"), QStringLiteral("pferd3_a.jpg"), QStringLiteral("alt.jpg"));
        ini.speichere();
        // The entry is found under the key that includes the extension, written to the
        // "Orig_filenames" section.
        QCOMPARE(fotoBeschreibung(QDir(fotoOrdner()).filePath(QStringLiteral("pferd3_a.jpg"))), QStringLiteral("alt.jpg"));
    }

    // Each name points at another horse's photo or leaves the photo folder, by "..", an absolute
    // path or backslashes; every one must be refused.
    void loeschenBleibtImOrdner_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("fremdes Pferd") << "pferd1_a.png";
        QTest::newRow("Ordner hinauf") << "pferd12_a/../../geheim.png";
        QTest::newRow("absoluter Pfad") << "/tmp/pferd12_a.png";
        QTest::newRow("Backslash") << "pferd12_\\..\\geheim.png";
    }
    void loeschenBleibtImOrdner()
    {
        QFETCH(QString, name);
        speicherePferdFoto(12, bild(QStringLiteral("a.png")));
        speicherePferdFoto(1, bild(QStringLiteral("b.png")));
        // A refused deletion returns false and leaves horse 1's photo in place.
        QVERIFY(!loeschePferdFoto(12, name));
        QCOMPARE(pferdFotoDateien(1).size(), 1);
        // A valid name deletes the file and its description, which then reads "-" again.
        QVERIFY(loeschePferdFoto(12, QStringLiteral("pferd12_a.png")));
        QVERIFY(pferdFotoDateien(12).isEmpty());
        QCOMPARE(fotoBeschreibung(QDir(fotoOrdner()).filePath(QStringLiteral("pferd12_a.png"))), QStringLiteral("-"));
    }

    void videosWerdenNurVermerkt()
    {
        // A video is only noted: it gets a name with "v" and ".bmp", numbered per horse like
        // photos.
        QCOMPARE(merkePferdVideo(12, QStringLiteral("/videos/longe.mp4")), QStringLiteral("pferd12v_a.bmp"));
        QCOMPARE(merkePferdVideo(12, QStringLiteral("/videos/trab.mp4")), QStringLiteral("pferd12v_b.bmp"));
        QCOMPARE(pferdVideos(12), (QStringList{QStringLiteral("/videos/longe.mp4"), QStringLiteral("/videos/trab.mp4")}));
        // Recorded videos never count as photos.
        QVERIFY(pferdFotoDateien(12).isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestPferdFotos)
#include "tst_pferdfotos.moc"
