// formatiere: the printf-style placeholders of the program's texts, filled
// after translating; widths and decimals beyond their bounds are left as
// written (they come from texts a user can type, and "%400000000s" would
// ask for 800 MB of blanks).
#include "TestMain.h"
#include "uFormat.h"
#include "uTextFormat.h"

#include <QElapsedTimer>

class TestTextFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { formatEinstellungen().dezimalTrenner = QLatin1Char(','); }

    void formatiere_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QVariantList>("werte");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Text und Zahl") << "< %d > %s angezeigt" << QVariantList{12, "Adressen"}
                                       << "< 12 > Adressen angezeigt";
        QTest::newRow("Dezimalstellen") << "%.2f / %f" << QVariantList{2.5, 1.0} << "2,50 / 1,000000";
        // Half a cent away from zero, as every amount: 2,675 lies just below in binary.
        QTest::newRow("halber Cent") << "%.2f / %.2f" << QVariantList{2.675, -2.675} << "2,68 / -2,68";
        QTest::newRow("Breite") << "[%5s|%-5s|%3d]" << QVariantList{"ab", "cd", 7} << "[   ab|cd   |  7]";
        QTest::newRow("Prozent") << "%d %% Skonto" << QVariantList{2} << "2 % Skonto";
        QTest::newRow("ohne Wert") << "%s und %s" << QVariantList{"eins"} << "eins und %s";
        QTest::newRow("unbekannter Typ") << "%x%s" << QVariantList{"a"} << "%xa";
        QTest::newRow("Prozent am Ende") << "100%" << QVariantList{} << "100%";
        QTest::newRow("Platzhalter im Wert") << "%s-%s" << QVariantList{"%s", "x"} << "%s-x";
        QTest::newRow("größte Breite") << "%255s|" << QVariantList{"a"} << QString(254, QLatin1Char(' ')) + "a|";
        QTest::newRow("größte Stellenzahl") << "%.20f" << QVariantList{0.5} << "0,50000000000000000000";
        QTest::newRow("Breite zu groß") << "%400000000s|%s" << QVariantList{"a", "b"} << "%400000000s|a";
        QTest::newRow("Breite knapp zu groß") << "%256d" << QVariantList{1} << "%256d";
        QTest::newRow("Stellen zu groß") << "%.900000000f" << QVariantList{1.5} << "%.900000000f";
        // Once crashed or hung: digits that overflowed the width, a precision
        // that asked for gigabytes.
        QTest::newRow("Ziffern ohne Ende") << "%99999999999999999999999999s" << QVariantList{"a"}
                                           << "%99999999999999999999999999s";
        QTest::newRow("Stellen ohne Ende") << "%-.99999999999999999999f%" << QVariantList{1} << "%-.99999999999999999999f%";
        QTest::newRow("nur Zeichen") << "%-" << QVariantList{"a"} << "%-";
    }
    void formatiere()
    {
        QFETCH(QString, vorlage);
        QFETCH(QVariantList, werte);
        QFETCH(QString, erwartet);
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(::formatiere(vorlage, werte), erwartet);
        QVERIFY(uhr.elapsed() < 200);
    }
};

TARNISEL_TEST_MAIN(TestTextFormat)
#include "tst_textformat.moc"
