#include "TestDateien.h"
#include "TestMain.h"
#include "TestOrdner.h"
#include "TestSonderDateien.h"
#include "uBild.h"
#include "uDateiFehler.h"
#include "uDateiLesen.h"

#include <QBuffer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

    // What stands under a name is told apart once, for the read and the
    // write alike: a file is read and may be replaced; a folder is no file
    // to read and none to write; a named pipe, a device and another thing
    // that is no file (a socket) are refused by both, each in its words.
    void wasUnterDemNamenSteht_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("erwartet");
        QTest::addColumn<QString>("lesen");
        QTest::addColumn<QString>("schreibGrund");
        QTest::addColumn<QString>("schreibPruefung");
        QTest::newRow("Datei") << "Datei" << int(TPfadArt::Datei) << "" << "" << "";
        QTest::newRow("Ordner") << "Ordner" << int(TPfadArt::Ordner) << "wurde nicht gefunden."
                                << "Unter diesem Namen steht ein Ordner." << "ist ein Ordner, keine Datei;";
        QTest::newRow("benannte Pipe") << "Pipe" << int(TPfadArt::Pipe) << "ist eine benannte Pipe, keine Datei."
                                       << "keine gewöhnliche Datei" << "ist eine benannte Pipe, keine Datei;";
        QTest::newRow("Gerät") << "Geraet" << int(TPfadArt::Geraet) << "ist ein Gerät, keine Datei."
                               << "keine gewöhnliche Datei" << "ist ein Gerät, keine Datei;";
        QTest::newRow("Socket") << "Socket" << int(TPfadArt::Anderes) << "ist keine gewöhnliche Datei."
                                << "keine gewöhnliche Datei" << "ist keine gewöhnliche Datei;";
    }
    void wasUnterDemNamenSteht()
    {
        QFETCH(QString, art);
        QFETCH(int, erwartet);
        QFETCH(QString, lesen);
        QFETCH(QString, schreibGrund);
        QFETCH(QString, schreibPruefung);
        const QString pfad = m_tmp.filePath(QStringLiteral("was-") + art);
        if (art == QLatin1String("Socket")) {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            QVERIFY(fd >= 0);
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            const QByteArray name = QFile::encodeName(pfad);
            QVERIFY(size_t(name.size()) < sizeof(adresse.sun_path));
            std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
            QVERIFY(::bind(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof(adresse)) == 0);
            ::close(fd);
        } else {
            const TSonderDatei sonder = art == QLatin1String("Datei")    ? TSonderDatei::Datei
                                        : art == QLatin1String("Ordner") ? TSonderDatei::Ordner
                                        : art == QLatin1String("Pipe")   ? TSonderDatei::Pipe
                                                                         : TSonderDatei::Geraet;
            legeSonderDateiAn(m_tmp.path(), sonder, QStringLiteral("was-") + art, 0, "x");
        }
        struct stat status{};
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &status) == 0);
        QCOMPARE(int(pfadArt(status.st_mode)), erwartet);
        const QString gelesen = dateiPruefung(pfad, TDateiArt::Einstellungen);
        QCOMPARE(gelesen.isEmpty(), lesen.isEmpty());
        QVERIFY2(gelesen.contains(lesen), qPrintable(gelesen));
        QCOMPARE(schreibZielGrund(pfad).isEmpty(), schreibGrund.isEmpty());
        QVERIFY2(schreibZielGrund(pfad).contains(schreibGrund), qPrintable(schreibZielGrund(pfad)));
        const QString geprueft = zielPruefung(pfad);
        QCOMPARE(geprueft.isEmpty(), schreibPruefung.isEmpty());
        QVERIFY2(geprueft.contains(schreibPruefung), qPrintable(geprueft));
        if (!geprueft.isEmpty()) QVERIFY2(geprueft.startsWith(pfad), qPrintable(geprueft));
        // Where nothing stands, a file may be written.
        QVERIFY(schreibZielGrund(pfad + QStringLiteral(".neu")).isEmpty());
        QVERIFY(zielPruefung(pfad + QStringLiteral(".neu")).isEmpty());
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
    // The one list of the picture dialogs: every kind it offers, alone or
    // among all, is a file the picture reader loads (a Windows metafile is
    // none), and no window keeps a list of its own.
    void bildFilterNurLesbares()
    {
        const QStringList eintraege = bildDateiFilter().split(QStringLiteral(";;"));
        QVERIFY(eintraege.size() > 1);
        const QRegularExpression muster(QStringLiteral("\\*\\.(\\w+)"));
        const auto endungen = [&](const QString& eintrag) {
            QStringList e;
            for (const QRegularExpressionMatch& m : muster.globalMatch(eintrag)) e << m.captured(1);
            return e;
        };
        const QStringList alle = endungen(eintraege.first());
        for (const QString& eintrag : eintraege.mid(1))
            for (const QString& endung : endungen(eintrag)) QVERIFY2(alle.contains(endung), qPrintable(eintrag));
        QCOMPARE(alle, (QStringList{"jpg", "jpeg", "png", "bmp", "gif", "ico"}));

        QImage quelle(4, 2, QImage::Format_RGB32);
        quelle.fill(Qt::red);
        // A GIF of one white pixel: the picture library writes none.
        const QByteArray gif = QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c0000000001000100"
                                                   "0002024401003b");
        for (const QString& endung : alle) {
            QByteArray bytes = gif;
            if (endung != QLatin1String("gif")) {
                bytes.clear();
                QBuffer puffer(&bytes);
                puffer.open(QIODevice::WriteOnly);
                QVERIFY2(quelle.save(&puffer, endung == QLatin1String("jpg") ? "JPEG" : qPrintable(endung.toUpper())),
                         qPrintable(endung));
            }
            const QString pfad = m_tmp.filePath(QStringLiteral("muster.") + endung);
            schreibeDatei(pfad, bytes);
            QVERIFY2(leseBildDatei(pfad).ok(), qPrintable(endung));
        }

        QDirIterator quellen(testQuellOrdner() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                             QDir::Files, QDirIterator::Subdirectories);
        QStringList eigeneListen;
        while (quellen.hasNext()) {
            const QString datei = quellen.next();
            QFile f(datei);
            QVERIFY(f.open(QIODevice::ReadOnly));
            if (f.readAll().contains("*.jpg") && !datei.endsWith(QLatin1String("/common/uDateiLesen.cpp")))
                eigeneListen << datei;
        }
        QCOMPARE(eigeneListen, QStringList());
    }
};

TARNISEL_TEST_MAIN(TestDateiLesen)
#include "tst_dateilesen.moc"
