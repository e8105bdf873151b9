/*
 * Tests of the system helpers: the locale values that leseLaenderEinstellungen writes into globals
 * and into formatEinstellungen, the eight-character machine key and its derivation, the user SID,
 * environment variables and the clipboard. The locale tests expect the test run's default locale
 * to give German values, and the Swiss test switches back to that default at its end.
 */
#include "TestMain.h"
#include "uFormat.h"
#include "uStr.h"
#include "uSystem.h"
#include "uZwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>

class TestSystem : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laenderEinstellungenDeutsch()
    {
        // Dummy values are installed first so the checks prove that reading the locale overwrites
        // formatEinstellungen too.
        uebernehmeFormatEinstellungen(TFormatEinstellungen{QLatin1Char('x'), QLatin1Char('y'), QLatin1Char('z'), QStringLiteral("yyyy")});
        leseLaenderEinstellungen();
        QCOMPARE(sSystemSprache, QStringLiteral("German"));
        QCOMPARE(sDatumTrenner, QStringLiteral("."));
        QCOMPARE(sDezimalTrenner, QStringLiteral(","));
        QCOMPARE(sTausenderTrenner, QStringLiteral("."));
        QCOMPARE(sWaehrungSymbol, QStringLiteral("€"));
        QCOMPARE(sWaehrungIntSymbol, QStringLiteral("EUR"));
        QCOMPARE(sKurzesDatumsFormat, QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(formatEinstellungen().dezimalTrenner, QLatin1Char(','));
        QCOMPARE(formatEinstellungen().kurzesDatumsFormat, QStringLiteral("dd.MM.yyyy"));
    }
    void laenderEinstellungenSchweiz()
    {
        // Swiss German uses a dot as the decimal separator and CHF as the currency.
        leseLaenderEinstellungen(QLocale(QLocale::German, QLocale::Switzerland));
        QCOMPARE(sWaehrungIntSymbol, QStringLiteral("CHF"));
        QCOMPARE(sDezimalTrenner, QStringLiteral("."));
        // Restores the default locale so that later tests see the German values again.
        leseLaenderEinstellungen();
    }

    void rechnerKennung()
    {
        const QString kennung = holeRechnerKennung();
        QCOMPARE(kennung.size(), 8);
        // A second call gives the same key.
        QCOMPARE(holeRechnerKennung(), kennung);
        QCOMPARE(verschiebeZeichen(kennung, 3).size(), 8);
        const QByteArray maschine("0123456789abcdef0123456789abcdef");
        QCOMPARE(rechnerKennungAus(maschine, 1000), rechnerKennungAus(maschine, 1000));
        // rechnerKennungAus depends on both arguments: changing either the number or the machine
        // bytes changes the key, while equal input gives an equal key.
        QVERIFY(rechnerKennungAus(maschine, 1000) != rechnerKennungAus(maschine, 1001));
        QVERIFY(rechnerKennungAus(maschine, 1000) != rechnerKennungAus("fedcba9876543210fedcba9876543210", 1000));
    }
    void benutzerSID()
    {
        QVERIFY(holeBenutzerSID().startsWith(QLatin1String("S-1-22-1-")));
        QCOMPARE(holeBenutzerSID(), holeBenutzerSID());
    }
    void umgebung()
    {
        // The value contains an umlaut to check that it is decoded and not only read as ASCII.
        qputenv("TARNISEL_TEST_VAR", "Wert ä");
        QCOMPARE(holeUmgebungsvariable(QStringLiteral("TARNISEL_TEST_VAR")), QStringLiteral("Wert ä"));
        qunsetenv("TARNISEL_TEST_VAR");
        // Once unset, the variable comes back as a null QString.
        QCOMPARE(holeUmgebungsvariable(QStringLiteral("TARNISEL_TEST_VAR")), QString());
    }
    void zwischenablage()
    {
        kopiereInZwischenablage(QStringLiteral("Müller\nHauptstraße 1"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Müller\nHauptstraße 1"));
    }
};

TARNISEL_TEST_MAIN(TestSystem)
#include "tst_system.moc"
