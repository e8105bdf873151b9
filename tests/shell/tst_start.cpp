#include "TestMain.h"
#include "uDatum.h"
#include "uGlobal.h"
#include "uStart.h"
#include "uUhr.h"

#include <QDir>
#include <QTemporaryDir>

// The start before the main window, in a data folder of the test's own.
class TestStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ersterStartLegtDenDatenordnerAnUndLaedtDieNamen()
    {
        QTemporaryDir appData;
        qputenv("APPDATA", appData.path().toUtf8());
        aMonatsNamen = {};
        aTagNamen = {};
        setzeTestUhr(QDateTime(QDate(2026, 12, 31), QTime(8, 15)));

        bereiteStartVor();
        setzeTestUhr({});
        qunsetenv("APPDATA");

        QCOMPARE(sDatenPfad, QDir(appData.path()).filePath(QStringLiteral("dasTarnisel")) + QLatin1Char('/'));
        QVERIFY(QDir(sDatenPfad).exists());
        QCOMPARE(sSpracheKurz, QStringLiteral("de"));
        QCOMPARE(sIniDatei, sDatenPfad + QStringLiteral("tarnisel.ini"));
        // the date picker and the status bar show these names
        QCOMPARE(aMonatsNamen[0], QStringLiteral("Januar"));
        QCOMPARE(aMonatsKurz[2], QStringLiteral("Mär."));
        QCOMPARE(aTagNamen[6], QStringLiteral("Sonntag"));
        QCOMPARE(tdArbeitsdatum.datumText, QStringLiteral("31.12.2026"));
        QCOMPARE(int(tdArbeitsdatum.kw), 53);
        QVERIFY(!sRechnerID.isEmpty());
    }
};

TARNISEL_TEST_MAIN(TestStart)
#include "tst_start.moc"
