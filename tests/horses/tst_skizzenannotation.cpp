/*
 * Tests the sketch annotation format: "scale" and "pinsel" header lines, a blank line, then
 * regions written as "start;class=…;name=…;x,y;…;end" and joined on one line. Reading and writing
 * give back the same bytes. Damaged files raise `EFehler` with a fixed message prefix. Other tests
 * cover colour scales of the form "name=RRGGBB;", point-in-region checks, region centres, the
 * annotation file path, and which region names are allowed.
 */
#include "TestMain.h"
#include "uFehler.h"
#include "uSkizzenAnnotation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Two regions follow each other with no separator between "end" and "start", and lines end in
// CRLF.
const QByteArray kBeispiel = "scale=1\r\npinsel=7\r\n\r\n"
                             "start;class=0;name=Huf;10,20;30,40;50,20;endstart;class=0;name=Kopf;5,5;9,5;9,9;end\r\n";

// A right triangle with its right angle at (10,10) and legs 40 long along both axes.
TSkizzenRegion dreieck()
{
    TSkizzenRegion r;
    r.punkte = {{10, 10}, {50, 10}, {10, 50}};
    return r;
}
} // namespace

class TestSkizzenAnnotation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void beispielBleibtByteGleich()
    {
        const TSkizzenAnnotation a = leseSkizzenAnnotation(kBeispiel);
        QCOMPARE(a.pinsel, 7);
        QCOMPARE(a.regionen.size(), 2);
        QCOMPARE(a.regionen[0].name, QStringLiteral("Huf"));
        QCOMPARE(a.regionen[0].punkte, (QList<QPoint>{{10, 20}, {30, 40}, {50, 20}}));
        QCOMPARE(a.regionen[1].name, QStringLiteral("Kopf"));
        QCOMPARE(a.regionen[1].punkte.size(), 3);
        // Writing the parsed sketch reproduces the input byte for byte.
        QCOMPARE(schreibeSkizzenAnnotation(a), kBeispiel);
    }

    void strichZeileUndPinselBleiben()
    {
        // A line of bare points outside any start…end is no region, yet writing keeps it exactly.
        const QByteArray inhalt = "scale=1\r\npinsel=12\r\n;3,4;5,6;-255,-255;\r\n\r\n";
        const TSkizzenAnnotation a = leseSkizzenAnnotation(inhalt);
        QCOMPARE(a.pinsel, 12);
        QVERIFY(a.regionen.isEmpty());
        QCOMPARE(schreibeSkizzenAnnotation(a), inhalt);
    }

    void fehlerhafteDateiWirdAbgelehnt_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        // A region with no "end" is rejected.
        QTest::newRow("ohne Ende") << QByteArray("scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;10,20;30,40\r\n");
        QTest::newRow("Punkt keine Zahl") << QByteArray("scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;10,x;end\r\n");
        QTest::newRow("Punkt ohne Komma") << QByteArray("scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=Huf;1020;end\r\n");
        QTest::newRow("Klasse keine Zahl") << QByteArray("scale=1\r\npinsel=7\r\n\r\nstart;class=a;name=Huf;1,2;end\r\n");
        // 900 is above the allowed brush size.
        QTest::newRow("Pinsel zu groß") << QByteArray("scale=1\r\npinsel=900\r\n\r\n\r\n");
        QByteArray vieleRegionen = "scale=1\r\npinsel=7\r\n\r\n";
        // One region past `kSkizzeMaxRegionen`; the next case is one point past
        // `kSkizzeMaxPunkte`.
        for (int i = 0; i < kSkizzeMaxRegionen + 1; ++i)
            vieleRegionen += "start;class=0;name=R;1,1;2,2;1,2;end";
        QTest::newRow("zu viele Regionen") << vieleRegionen;
        QByteArray vielePunkte = "scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=R";
        for (int i = 0; i < kSkizzeMaxPunkte + 1; ++i)
            vielePunkte += ";" + QByteArray::number(i) + ",1";
        QTest::newRow("zu viele Punkte") << vielePunkte + ";end";
    }
    void fehlerhafteDateiWirdAbgelehnt()
    {
        QFETCH(QByteArray, inhalt);
        try {
            leseSkizzenAnnotation(inhalt);
            // Reaching this line means the damaged file was accepted, which fails the test.
            QFAIL("fehlerhafte Datei angenommen");
        } catch (const EFehler& f) {
            // Each rejection must be an `EFehler` whose message starts with the same text.
            QVERIFY(QString::fromUtf8(f.what()).startsWith(QStringLiteral("Die Skizzen-Datei ist fehlerhaft")));
        }
    }

    void farbSkala()
    {
        TSkizzenAnnotation a = leseSkizzenAnnotation(kBeispiel);
        // Regions that have no colour set are written as 000000.
        QCOMPARE(baueFarbSkala(a.regionen), QStringLiteral("Huf=000000;Kopf=000000;"));
        a.regionen[0].farbe = farbeAusRRGGBB(QStringLiteral("FF0000"));
        a.regionen[1].farbe = farbeAusRRGGBB(QStringLiteral("F4C535"));
        QCOMPARE(baueFarbSkala(a.regionen), QStringLiteral("Huf=FF0000;Kopf=F4C535;"));
        // Colours are assigned by name, not by position: Kopf comes first in the text but still
        // reaches region 1.
        wendeFarbSkalaAn(a.regionen, QStringLiteral("Kopf=00FF00;Huf=FF8000;"));
        QCOMPARE(farbeZuRRGGBB(a.regionen[0].farbe), QStringLiteral("FF8000"));
        QCOMPARE(farbeZuRRGGBB(a.regionen[1].farbe), QStringLiteral("00FF00"));
        // An empty scale resets every region to black.
        wendeFarbSkalaAn(a.regionen, QString());
        QCOMPARE(baueFarbSkala(a.regionen), QStringLiteral("Huf=000000;Kopf=000000;"));
    }

    void langeSkalaWirdAnJederStelleGelesen()
    {
        // Far beyond 255 characters, and with a name that begins another.
        QList<TSkizzenRegion> regionen;
        QString skala;
        for (int i = 0; i < kSkizzeMaxRegionen; ++i) {
            TSkizzenRegion r;
            r.name = QStringLiteral("Region_mit_langem_Namen_%1").arg(i);
            regionen.append(r);
            // Each region gets a different colour, and together the entries run past 255
            // characters.
            skala += r.name + QStringLiteral("=%1;").arg(farbeZuRRGGBB(qRgb(i, 255 - i, 7)));
        }
        QVERIFY(skala.size() > 255);
        wendeFarbSkalaAn(regionen, skala);
        QCOMPARE(baueFarbSkala(regionen), skala);

        QList<TSkizzenRegion> aehnlich(2);
        aehnlich[0].name = QStringLiteral("Huf");
        aehnlich[1].name = QStringLiteral("Hufsohle");
        // "Hufsohle" comes first and begins with "Huf". Huf still gets its own 00FF00, so a name
        // must match up to the '='.
        wendeFarbSkalaAn(aehnlich, QStringLiteral("Hufsohle=FF0000;Huf=00FF00;"));
        QCOMPARE(farbeZuRRGGBB(aehnlich[0].farbe), QStringLiteral("00FF00"));
    }

    void punktInRegion_data()
    {
        QTest::addColumn<QPoint>("punkt");
        QTest::addColumn<bool>("drin");
        QTest::newRow("innen") << QPoint(20, 20) << true;
        QTest::newRow("außen rechts") << QPoint(60, 20) << false;
        // (40,40) lies beyond the hypotenuse x + y = 60, since 40 + 40 = 80.
        QTest::newRow("jenseits der Schrägen") << QPoint(40, 40) << false;
        QTest::newRow("über der Oberkante") << QPoint(20, 5) << false;
        QTest::newRow("weit draußen") << QPoint(100000, 100000) << false;
        // Coordinates far outside the triangle, including negative ones, are reported as outside.
        QTest::newRow("große Koordinaten") << QPoint(-70000, 20) << false;
    }
    void punktInRegion()
    {
        QFETCH(QPoint, punkt);
        QFETCH(bool, drin);
        QCOMPARE(istPunktInRegion(dreieck(), punkt), drin);
    }

    void mitteUndPfad()
    {
        // The centre is the middle of the bounding box: x and y each run from 10 to 50, giving
        // (30,30).
        QCOMPARE(regionMitte(dreieck()), QPoint(30, 30));
        // Only the extension goes, however long it is.
        QCOMPARE(annotationsPfad(QStringLiteral("/daten/sonst/Pferd.jpeg")), QStringLiteral("/daten/sonst/Pferd.ann1"));
        QCOMPARE(annotationsPfad(QStringLiteral("/daten/sonst/Pferd.jpg")), QStringLiteral("/daten/sonst/Pferd.ann1"));
    }

    // The file an earlier version wrote beside a ".jpeg" sketch ("Pferd..ann1")
    // is read while it is the only one.
    void fruehererPfadBleibt()
    {
        QTemporaryDir ordner;
        const QDir sonst(ordner.path());
        const QString bild = sonst.filePath(QStringLiteral("Pferd.jpeg"));
        const auto lege = [&sonst](const QString& name) {
            QFile f(sonst.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kBeispiel);
        };
        // While only "Pferd..ann1" exists, that file is chosen.
        lege(QStringLiteral("Pferd..ann1"));
        QCOMPARE(annotationsPfad(bild), sonst.filePath(QStringLiteral("Pferd..ann1")));
        lege(QStringLiteral("Pferd.ann1"));
        // Once "Pferd.ann1" exists, it takes precedence.
        QCOMPARE(annotationsPfad(bild), sonst.filePath(QStringLiteral("Pferd.ann1")));
    }

    // Region names with umlauts, as an earlier version saved them.
    void umlauteFruehererDateien()
    {
        // The single byte \xF6 is read as the Latin-1 "ö".
        const QByteArray alt = "scale=1\r\npinsel=7\r\n\r\nstart;class=0;name=R\xF6hrbein;1,1;9,1;9,9;end\r\n";
        QCOMPARE(leseSkizzenAnnotation(alt).regionen.value(0).name, QStringLiteral("Röhrbein"));
        TSkizzenAnnotation neu;
        neu.regionen = leseSkizzenAnnotation(alt).regionen;
        // Writing the name again and reading it back keeps "Röhrbein" unchanged.
        QCOMPARE(leseSkizzenAnnotation(schreibeSkizzenAnnotation(neu)).regionen.value(0).name, QStringLiteral("Röhrbein"));
    }

    void regionNamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("gueltig");
        QTest::newRow("Huf") << "Huf vorne links" << true;
        // ';' and '=' separate fields in the file, and a name containing "end" is also refused, so
        // names such as "Huf;1", "a=b" and "Kopfende" are invalid, as is a name of only blanks.
        QTest::newRow("Semikolon") << "Huf;1" << false;
        QTest::newRow("Gleich") << "a=b" << false;
        QTest::newRow("end im Namen") << "Kopfende" << false;
        QTest::newRow("leer") << "  " << false;
    }
    void regionNamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, gueltig);
        QCOMPARE(istGueltigerRegionName(name), gueltig);
    }
};

TARNISEL_TEST_MAIN(TestSkizzenAnnotation)
#include "tst_skizzenannotation.moc"
