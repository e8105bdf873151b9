#include "TestDateien.h"
#include "TestMain.h"
#include "TestSonderDateien.h"
#include "uBild.h"
#include "uDateiLesen.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

class TestDateiLesen : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_tmp;

private Q_SLOTS:
    // A pipe, a device, a folder and a file over the bound are refused at
    // once, each with its sentence, by the read and by the check alike; a
    // file is read whole, up to its bound exactly.
    void lesenOderAblehnen_data()
    {
        QTest::addColumn<int>("art");
        sonderDateiZeilen();
    }
    void lesenOderAblehnen()
    {
        QFETCH(int, art);
        const auto sonder = TSonderDatei(art);
        const qint64 grenze = dateiGrenze(TDateiArt::Zertifikat);
        const QByteArray inhalt(grenze, 'x');  // a file as large as the bound is still read
        const QString pfad =
            legeSonderDateiAn(m_tmp.path(), sonder, QStringLiteral("a%1.pem").arg(art), grenze, inhalt);
        const QString satz = sonderDateiSatz(sonder, grenze);

        QElapsedTimer uhr;
        uhr.start();
        TLeseWache wache(pfad);
        QString fehler;
        const std::optional<QByteArray> gelesen = leseDatei(pfad, TDateiArt::Zertifikat, &fehler);
        QVERIFY(!wache.beende());
        QVERIFY(uhr.elapsed() < 3000);
        QCOMPARE(dateiPruefung(pfad, TDateiArt::Zertifikat).isEmpty(), satz.isEmpty());
        if (satz.isEmpty()) {
            QVERIFY(gelesen);
            QCOMPARE(*gelesen, inhalt);
            QVERIFY(fehler.isEmpty());
            return;
        }
        QVERIFY(!gelesen);
        QVERIFY2(fehler.contains(satz), qPrintable(fehler));
        QVERIFY2(fehler.contains(pfad), qPrintable(fehler));
        QCOMPARE(dateiPruefung(pfad, TDateiArt::Zertifikat), fehler);
    }

    // A link is followed: to a file it is read, to a pipe it is refused; a
    // missing file and an empty name are not found.
    void verweiseUndFehlendes()
    {
        const QString datei = m_tmp.filePath(QStringLiteral("ziel.txt"));
        schreibeDatei(datei, "Inhalt");
        const QString verweis = m_tmp.filePath(QStringLiteral("verweis.txt"));
        QVERIFY(QFile::link(datei, verweis));
        QCOMPARE(leseDatei(verweis, TDateiArt::Einstellungen).value_or(QByteArray()), QByteArray("Inhalt"));

        const QString pipe = legeSonderDateiAn(m_tmp.path(), TSonderDatei::Pipe, QStringLiteral("p"), 0, {});
        const QString aufPipe = m_tmp.filePath(QStringLiteral("aufpipe.txt"));
        QVERIFY(QFile::link(pipe, aufPipe));
        TLeseWache wache(pipe);
        QString fehler;
        QVERIFY(!leseDatei(aufPipe, TDateiArt::Einstellungen, &fehler));
        QVERIFY(!wache.beende());
        QVERIFY2(fehler.contains(QStringLiteral("ist eine benannte Pipe")), qPrintable(fehler));

        const QString fehlt = m_tmp.filePath(QStringLiteral("fehlt.txt"));
        QVERIFY(!leseDatei(fehlt, TDateiArt::Einstellungen, &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Datei %1 wurde nicht gefunden.").arg(fehlt));
        QVERIFY(!leseDatei(QString(), TDateiArt::Einstellungen, &fehler));
        const QString leer = m_tmp.filePath(QStringLiteral("leer"));
        schreibeDatei(leer);
        const std::optional<QByteArray> nichts = leseDatei(leer, TDateiArt::Einstellungen);
        QVERIFY(nichts);
        QVERIFY(nichts->isEmpty());
    }

    // A picture is read from its bytes; a file that holds none is told apart
    // from a refused one.
    void bild()
    {
        QImage quelle(4, 2, QImage::Format_RGB32);
        quelle.fill(Qt::red);
        const QByteArray png = bildDaten(quelle, "PNG");
        QVERIFY(!png.isEmpty());
        const QString pfad = m_tmp.filePath(QStringLiteral("bild.dat"));  // the bytes decide, not the name
        schreibeDatei(pfad, png);
        const TBildDatei gelesen = leseBildDatei(pfad);
        QVERIFY(gelesen.ok());
        QCOMPARE(gelesen.bild.size(), QSize(4, 2));
        QCOMPARE(gelesen.inhalt, png);

        const QString text = m_tmp.filePath(QStringLiteral("text.png"));
        schreibeDatei(text, "kein Bild");
        const TBildDatei keinBild = leseBildDatei(text);
        QVERIFY(!keinBild.ok());
        QVERIFY(keinBild.abgelehnt.isEmpty());
        QVERIFY(!keinBild.leseFehler.isEmpty());

        const TBildDatei geraet = leseBildDatei(QStringLiteral("/dev/zero"));
        QVERIFY(!geraet.ok());
        QVERIFY(geraet.abgelehnt.contains(QStringLiteral("ist ein Gerät")));
    }
};

TARNISEL_TEST_MAIN(TestDateiLesen)
#include "tst_dateilesen.moc"
