#include "TestMain.h"
#include "uSchriftErsatz.h"

#include <QFontDatabase>
#include <QFontInfo>

class TestSchriftErsatz : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ersatz_data()
    {
        QTest::addColumn<QString>("familie");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<int>("breite");
        QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans") << int(QFont::Unstretched);
        QTest::newRow("klein, mit Leerzeichen") << QStringLiteral(" arial ") << QStringLiteral("Liberation Sans")
                                                << int(QFont::Unstretched);
        QTest::newRow("Arial Narrow") << QStringLiteral("Arial Narrow") << QStringLiteral("Liberation Sans")
                                      << int(QFont::Condensed);
        QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif")
                                         << int(QFont::Unstretched);
        QTest::newRow("Courier New") << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono")
                                     << int(QFont::Unstretched);
        QTest::newRow("Verdana") << QStringLiteral("Verdana") << QStringLiteral("DejaVu Sans") << int(QFont::Unstretched);
        QTest::newRow("leer") << QString() << QStringLiteral("Liberation Sans") << int(QFont::Unstretched);
        QTest::newRow("andere bleibt") << QStringLiteral("Noto Sans") << QStringLiteral("Noto Sans")
                                       << int(QFont::Unstretched);
    }
    void ersatz()
    {
        QFETCH(QString, familie);
        QFETCH(QString, ersatz);
        QFETCH(int, breite);
        const TSchriftErsatz e = schriftErsatz(familie);
        QCOMPARE(e.familie, ersatz);
        QCOMPARE(e.breite, breite);
    }

    // A window asks for Arial: where it is installed it gets it, else its
    // stand-in, which the build machines have (fonts-liberation2).
    void bildschirmSchriftNimmtDieInstallierteOderIhrenErsatz()
    {
        const QStringList installiert = QFontDatabase::families();
        QVERIFY(installiert.contains(QStringLiteral("Liberation Sans")));
        const QString erwartet =
            installiert.contains(QStringLiteral("Arial")) ? QStringLiteral("Arial") : QStringLiteral("Liberation Sans");
        QCOMPARE(bildschirmSchrift(QStringLiteral("Arial")).family(), erwartet);
        QCOMPARE(QFontInfo(bildschirmSchrift(QStringLiteral("Arial"))).family(), erwartet);
        // A family with no stand-in installed is asked for as it is named.
        QCOMPARE(bildschirmSchrift(QStringLiteral("Gibt Es Nicht")).family(), QStringLiteral("Gibt Es Nicht"));
    }
};

TARNISEL_TEST_MAIN(TestSchriftErsatz)
#include "tst_schriftersatz.moc"
