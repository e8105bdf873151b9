/*
 * Checks the text conversions for numbers, day numbers, dates, amounts and sizes against
 * process-wide format settings. init reloads those settings from the default QLocale before each
 * test and data row, and cleanup clears the test clock. Both are needed because several tests
 * install German or US settings, or fix the clock, part-way through. deutscheEinstellungen expects
 * the default locale to give German separators. Functions whose names clash with the test slots
 * are called through the global scope.
 */
#include "TestMain.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uUhr.h"

// Lets TGroessenEinheit serve as a QTest data column in groesseZuText_data.
Q_DECLARE_METATYPE(TGroessenEinheit)

class TestFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void cleanup() { setzeTestUhr({}); }

    void deutscheEinstellungen()
    {
        const TFormatEinstellungen& e = formatEinstellungen();
        QCOMPARE(e.dezimalTrenner, QLatin1Char(','));
        QCOMPARE(e.tausenderTrenner, QLatin1Char('.'));
        QCOMPARE(e.datumTrenner, QLatin1Char('.'));
        QCOMPARE(e.kurzesDatumsFormat, QStringLiteral("dd.MM.yyyy"));
    }
    void amerikanischeEinstellungen()
    {
        const TFormatEinstellungen e = formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(e.dezimalTrenner, QLatin1Char('.'));
        QCOMPARE(e.tausenderTrenner, QLatin1Char(','));
        QCOMPARE(e.datumTrenner, QLatin1Char('/'));
        // Only the four-digit year is required of the US short date format; the order of its parts
        // is left unchecked.
        QVERIFY(e.kurzesDatumsFormat.contains(QLatin1String("yyyy")));
    }

    // Up to 15 significant digits are kept. Magnitudes from 1E15 up and below 1E-4 switch to
    // exponent form with no plus sign or leading zeros: 0.0001 stays fixed, while 0.00001 becomes
    // 1E-5. Rounding to 15 digits turns 0.1 + 0.2 into 0,3, 2 hoch 53 into 9,00719925474099E15 and
    // 999999999999999.5 into 1E15.
    void zahlZuText_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("komma") << 1234.5 << QStringLiteral("1234,5");
        QTest::newRow("zehntel") << 0.1 << QStringLiteral("0,1");
        QTest::newRow("ganz") << 42.0 << QStringLiteral("42");
        QTest::newRow("null") << 0.0 << QStringLiteral("0");
        QTest::newRow("negativ") << -2.25 << QStringLiteral("-2,25");
        QTest::newRow("1E20") << 1e20 << QStringLiteral("1E20");
        QTest::newRow("1,5E-7") << 1.5e-7 << QStringLiteral("1,5E-7");
        QTest::newRow("15 Stellen fest") << 123456789012345.0 << QStringLiteral("123456789012345");
        QTest::newRow("1E15") << 1e15 << QStringLiteral("1E15");
        QTest::newRow("0,0001 fest") << 0.0001 << QStringLiteral("0,0001");
        QTest::newRow("1E-5") << 0.00001 << QStringLiteral("1E-5");
        QTest::newRow("gerundet auf 15") << 0.1 + 0.2 << QStringLiteral("0,3");
        // Whole numbers take a shorter way; the text is the general format's.
        QTest::newRow("ganz negativ") << -45838.0 << QStringLiteral("-45838");
        // Negative zero prints without its sign.
        QTest::newRow("minus 0") << -0.0 << QStringLiteral("0");
        QTest::newRow("15 Stellen fest negativ") << -999999999999999.0 << QStringLiteral("-999999999999999");
        QTest::newRow("-1E15") << -1e15 << QStringLiteral("-1E15");
        QTest::newRow("2 hoch 53") << 9007199254740992.0 << QStringLiteral("9,00719925474099E15");
        QTest::newRow("knapp unter 1E15 mit Bruch") << 999999999999999.5 << QStringLiteral("1E15");
        QTest::newRow("Tageszahl") << 45838.0 << QStringLiteral("45838");
    }
    void zahlZuText()
    {
        QFETCH(double, wert);
        QFETCH(QString, text);
        // The global scope reaches the free function that the slot's own name hides.
        QCOMPARE(::zahlZuText(wert), text);
    }
    // A passed separator overrides the comma of the settings.
    void zahlZuTextMitPunkt() { QCOMPARE(::zahlZuText(1234.5, QLatin1Char('.')), QStringLiteral("1234.5")); }

    // Under the German settings from init only the comma is a decimal separator; surrounding
    // blanks are trimmed and an empty integer part is allowed.
    void textZuZahl_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::newRow("komma") << QStringLiteral("1234,5") << 1234.5;
        QTest::newRow("blanks") << QStringLiteral(" -2,25 ") << -2.25;
        QTest::newRow("exponent") << QStringLiteral("1,5E-7") << 1.5e-7;
        QTest::newRow("ohne Vorkomma") << QStringLiteral(",5") << 0.5;
    }
    void textZuZahl()
    {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QCOMPARE(::textZuZahl(text), wert);
    }
    // A point, thousands separators, an empty text or a second comma each make textZuZahl throw.
    void textZuZahlFehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("punkt") << QStringLiteral("1.5");
        QTest::newRow("tausender") << QStringLiteral("1.234,5");
        QTest::newRow("leer") << QString();
        QTest::newRow("wort") << QStringLiteral("abc");
        QTest::newRow("zwei Kommas") << QStringLiteral("1,2,3");
    }
    void textZuZahlFehler()
    {
        QFETCH(QString, text);
        // The catch compares the message, not only the exception type.
        try {
            ::textZuZahl(text);
            QFAIL("keine Ausnahme");
        } catch (const EConvertError& f) {
            QCOMPARE(f.meldung(), QStringLiteral("'%1' ist kein gültiger Fließkommawert").arg(text));
        }
    }

    // What each typed text gives, the same under German and English settings.
    void eingabeZuZahl_data()
    {
        // Point and comma are both accepted as decimal marks, and groups of three digits separated
        // by the other mark count as thousands: "1.234,5" and "1,234.5" both give 1234.5. A group
        // of two ("1.23,5"), repeated mixed marks, 20 digits, an overflow to infinity or a
        // currency sign make the text no number.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("zahl");
        QTest::addColumn<double>("wert");
        QTest::newRow("Komma") << QStringLiteral("12,5") << true << 12.5;
        QTest::newRow("Punkt") << QStringLiteral("12.5") << true << 12.5;
        QTest::newRow("Tausender deutsch") << QStringLiteral("1.234,5") << true << 1234.5;
        QTest::newRow("Tausender englisch") << QStringLiteral("1,234.5") << true << 1234.5;
        QTest::newRow("nur Tausender") << QStringLiteral("12.345.678") << true << 12345678.0;
        QTest::newRow("leer") << QString() << false << 0.0;
        QTest::newRow("nur Blanks") << QStringLiteral("   ") << false << 0.0;
        QTest::newRow("Blanks") << QStringLiteral(" 7 ") << true << 7.0;
        QTest::newRow("Wort") << QStringLiteral("abc") << false << 0.0;
        QTest::newRow("negativ klein") << QStringLiteral("-0,005") << true << -0.005;
        QTest::newRow("ohne Vorkomma") << QStringLiteral(",5") << true << 0.5;
        QTest::newRow("Exponent") << QStringLiteral("1,5E-7") << true << 1.5e-7;
        QTest::newRow("zu gross") << QStringLiteral("99999999999999999999") << false << 0.0;
        QTest::newRow("unendlich") << QStringLiteral("1E400") << false << 0.0;
        QTest::newRow("Gruppen falsch") << QStringLiteral("1.23,5") << false << 0.0;
        QTest::newRow("zwei Dezimalzeichen") << QStringLiteral("1,234,5.6.7") << false << 0.0;
        QTest::newRow("nur Zeichen") << QStringLiteral("-,") << false << 0.0;
        QTest::newRow("Waehrung") << QStringLiteral("12,50 €") << false << 0.0;
    }
    void eingabeZuZahl()
    {
        QFETCH(QString, text);
        QFETCH(bool, zahl);
        QFETCH(double, wert);
        TFormatEinstellungen englisch = formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // Each row must give the same result under German and then US settings.
        for (const TFormatEinstellungen& e : {formatAusLocale(QLocale(QLocale::German, QLocale::Germany)), englisch}) {
            uebernehmeFormatEinstellungen(e);
            // eingabeAlsZahl reports failure as an empty optional rather than throwing.
            const std::optional<double> gelesen = eingabeAlsZahl(text);
            QCOMPARE(gelesen.has_value(), zahl);
            if (zahl) {
                QCOMPARE(*gelesen, wert);
                QCOMPARE(::eingabeZuZahl(text), wert);
            } else if (text.trimmed().isEmpty()) {
                // Blank text gives the caller's default, here -1.0, instead of throwing.
                QCOMPARE(::eingabeZuZahl(text, -1.0), -1.0);
            } else {
                // Any other text that is no number throws with the same message as textZuZahl.
                try {
                    ::eingabeZuZahl(text, 0.0);
                    QFAIL("keine Ausnahme");
                } catch (const EConvertError& f) {
                    QCOMPARE(f.meldung(), QStringLiteral("'%1' ist kein gültiger Fließkommawert").arg(text));
                }
            }
        }
    }

    // Day 0 is 30.12.1899 at midnight and the fraction is the time of day, so 45356.5 is noon on
    // 5.3.2024. For negatives the integer part picks the day and the size of the fraction counts
    // forward from its midnight: -1.25 is 29.12.1899 at 06:00, not 18:00.
    void tagesnummern_data()
    {
        QTest::addColumn<double>("nummer");
        QTest::addColumn<QDateTime>("zeitpunkt");
        QTest::newRow("null") << 0.0 << QDateTime(QDate(1899, 12, 30), QTime(0, 0));
        QTest::newRow("2000") << 36526.0 << QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        QTest::newRow("mittag") << 45356.5 << QDateTime(QDate(2024, 3, 5), QTime(12, 0));
        QTest::newRow("vor null") << -1.25 << QDateTime(QDate(1899, 12, 29), QTime(6, 0));
    }
    void tagesnummern()
    {
        QFETCH(double, nummer);
        QFETCH(QDateTime, zeitpunkt);
        QCOMPARE(datumZeitAusTagesnummer(nummer), zeitpunkt);
        QCOMPARE(tagesnummerAusDatumZeit(zeitpunkt), nummer);
        // datumAusTagesnummer must agree with the date part of the same moment.
        QCOMPARE(datumAusTagesnummer(nummer), zeitpunkt.date());
    }

    // A day number a hair below midnight names its own day, never the next.
    void kurzVorMitternacht_data()
    {
        QTest::addColumn<double>("nummer");
        QTest::addColumn<QDateTime>("zeitpunkt");
        const QDateTime letzteMs(QDate(2024, 3, 5), QTime(23, 59, 59, 999));
        // 86399999.6 ms would round to 86400000, the next midnight; the result must stay at
        // 23:59:59.999 of the same day.
        QTest::newRow("Rundung auf den ganzen Tag") << 45356.0 + 86399999.6 / 86400000.0 << letzteMs;
        QTest::newRow("ein Hauch") << std::nextafter(45357.0, 0.0) << letzteMs;
        QTest::newRow("letzte Millisekunde") << 45356.0 + 86399999.0 / 86400000.0 << letzteMs;
        // The same holds below zero: -1.9999999999 stays on 29.12.1899.
        QTest::newRow("vor null") << -1.9999999999 << QDateTime(QDate(1899, 12, 29), QTime(23, 59, 59, 999));
    }
    void kurzVorMitternacht()
    {
        QFETCH(double, nummer);
        QFETCH(QDateTime, zeitpunkt);
        QCOMPARE(datumZeitAusTagesnummer(nummer), zeitpunkt);
        QCOMPARE(datumAusTagesnummer(nummer), zeitpunkt.date());
    }

    void datumText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("voll") << QStringLiteral("05.03.2024") << QDate(2024, 3, 5);
        QTest::newRow("kurz") << QStringLiteral("5.3.2024") << QDate(2024, 3, 5);
        QTest::newRow("zweistellig") << QStringLiteral("24.12.99") << QDate(1999, 12, 24);
        QTest::newRow("zweistellig neu") << QStringLiteral("1.2.30") << QDate(2030, 2, 1);
        QTest::newRow("ohne Jahr") << QStringLiteral("24.12.") << QDate(2024, 12, 24);
        QTest::newRow("ohne Jahr 2") << QStringLiteral("24.12") << QDate(2024, 12, 24);
        QTest::newRow("schalttag") << QStringLiteral("29.02.2024") << QDate(2024, 2, 29);
    }
    void datumText()
    {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        // The fixed clock supplies the year 2024 to texts without one; two-digit years map 99 to
        // 1999 and 30 to 2030.
        setzeTestUhr(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        QCOMPARE(datumTextZuDatum(text), datum);
        QCOMPARE(datumTextZuTagesnummer(text), tagesnummerAusDatum(datum));
    }
    // 45356.75 is 18:00 on 5.3.2024; the time is dropped from the text.
    void datumZuText() { QCOMPARE(::datumZuText(45356.75), QStringLiteral("05.03.2024")); }
    void datumTextFehler_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("30. Februar") << QStringLiteral("30.02.2024");
        QTest::newRow("wort") << QStringLiteral("morgen");
        QTest::newRow("leer") << QString();
        QTest::newRow("zuviel") << QStringLiteral("1.2.3.4");
        // A day out of range for its month, as on 30.02 or on 29.02 of a non-leap year, is refused
        // like any text that is no date.
        QTest::newRow("kein 2023-Schalttag") << QStringLiteral("29.02.2023");
    }
    void datumTextFehler()
    {
        QFETCH(QString, text);
        try {
            datumTextZuTagesnummer(text);
            QFAIL("keine Ausnahme");
        } catch (const EConvertError& f) {
            QCOMPARE(f.meldung(), QStringLiteral("'%1' ist kein gültiges Datum").arg(text));
        }
    }

    // Halves round away from zero, even where the double lies just below the half: 0.285 is stored
    // as slightly less than 0.285 yet gives 0.29, and 84 * 1.19 must give 99.96. 119 / 1.19 must
    // give exactly 100.0 at four places.
    void rundeBetrag_data()
    {
        QTest::addColumn<double>("betrag");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<double>("gerundet");
        QTest::newRow("halber Cent aufwärts") << 0.125 << 2 << 0.13;
        QTest::newRow("binär knapp darunter") << 0.285 << 2 << 0.29;
        QTest::newRow("negativ von null weg") << -0.125 << 2 << -0.13;
        QTest::newRow("brutto 19 %") << 84.0 * 1.19 << 2 << 99.96;
        QTest::newRow("abrunden") << 12.344 << 2 << 12.34;
        QTest::newRow("null") << 0.0 << 2 << 0.0;
        QTest::newRow("vier Stellen netto aus 119") << 119.0 / 1.19 << 4 << 100.0;
        QTest::newRow("vier Stellen halb aufwärts") << 0.00005 << 4 << 0.0001;
        QTest::newRow("vier Stellen 0,00015") << 0.00015 << 4 << 0.0002;
        QTest::newRow("vier Stellen 100/1,19") << 100.0 / 1.19 << 4 << 84.0336;
        QTest::newRow("vier Stellen halb") << 1.23455 << 4 << 1.2346;
        QTest::newRow("vier Stellen negativ") << -1.23455 << 4 << -1.2346;
        QTest::newRow("keine Stellen") << 2.5 << 0 << 3.0;
        QTest::newRow("große Summe") << 12345678.905 << 2 << 12345678.91;
    }
    void rundeBetrag()
    {
        QFETCH(double, betrag);
        QFETCH(int, stellen);
        QFETCH(double, gerundet);
        QCOMPARE(::rundeBetrag(betrag, stellen), gerundet);
        // Without a place count, rounding uses two places.
        if (stellen == 2)
            QCOMPARE(::rundeBetrag(betrag), gerundet);
    }

    // Sizes read as the settings write numbers: "251,97" beside "0,027" in
    // German, "251.97" beside "0.027" in English, whatever the locale of the
    // machine.
    void groesseZuText_data()
    {
        // Units are powers of 1024: 270550727393 / 1073741824 is 251.97 GB, and 28 / 1024 is
        // 0.0273 KB, shown with three places as 0,027. 1325534281728 bytes are 1234.5 GB, which
        // shows that the thousands separator is applied.
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<TGroessenEinheit>("einheit");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        QTest::newRow("Stick in GB") << qint64(270550727393) << TGroessenEinheit::GB << 2 << "251,97" << "251.97";
        QTest::newRow("Journal in KB") << qint64(28) << TGroessenEinheit::KB << 3 << "0,027" << "0.027";
        QTest::newRow("Datenbank in MB") << qint64(7067402) << TGroessenEinheit::MB << 2 << "6,74" << "6.74";
        QTest::newRow("Tausender") << qint64(1325534281728) << TGroessenEinheit::GB << 2 << "1.234,50" << "1,234.50";
        QTest::newRow("leer") << qint64(0) << TGroessenEinheit::KB << 2 << "0,00" << "0.00";
    }
    void groesseZuText()
    {
        QFETCH(qint64, bytes);
        QFETCH(TGroessenEinheit, einheit);
        QFETCH(int, stellen);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        // Settings are switched inside the test so that both languages are checked against one
        // row.
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(::groesseZuText(bytes, einheit, stellen), deutsch);
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(::groesseZuText(bytes, einheit, stellen), englisch);
    }

    // A technical figure with fixed decimals and no thousands separator,
    // in the settings' decimal separator, rounded as amounts are.
    void festeZahlZuText_data()
    {
        // 1234567.8915 rounds half away from zero to 1234567,892, and -1500.25 rounds to -1500,3;
        // zero places print no decimal separator.
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        QTest::newRow("Prozessortakt") << 2096.024 << 3 << "2096,024" << "2096.024";
        QTest::newRow("Millionen") << 1234567.8915 << 3 << "1234567,892" << "1234567.892";
        QTest::newRow("klein") << 0.5 << 3 << "0,500" << "0.500";
        QTest::newRow("negativ") << -1500.25 << 1 << "-1500,3" << "-1500.3";
        QTest::newRow("ohne Nachkommastellen") << 4500.4 << 0 << "4500" << "4500";
    }
    void festeZahlZuText()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::German, QLocale::Germany)));
        QCOMPARE(::festeZahlZuText(wert, stellen), deutsch);
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
        QCOMPARE(::festeZahlZuText(wert, stellen), englisch);
    }
};

TARNISEL_TEST_MAIN(TestFormat)
#include "tst_format.moc"
