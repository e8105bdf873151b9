// The texts of the bookkeeping files: DATEV's character filter, the receipt
// field, amounts exact to the cent and dates in the fixed forms, and the
// booking text.
#include "TestMain.h"
#include "fibuBuchungU.h"
#include "fibuTexteU.h"

// Checks the text helpers of the bookkeeping export with Qt's data-driven tests: the DATEV
// character filter, the receipt field with its check and cuts, cent amounts with and without a
// decimal comma, day numbers formatted by pattern, and the booking text. Each *_data slot declares
// columns and rows, and the slot of the same name fetches one row at a time and compares the
// helper's result with the expected string. The slots share no state, so their order does not
// matter.
class TestFiBuTexte : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void datevText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("Umlaute, ß, & und €") << "Äpfel & Öl für Müßiggänger 5 €" << "Äpfel & Öl für Müßiggänger 5 €";
        // Brackets, braces, tilde, backslash, pipe and caret are removed while letters and spaces
        // stay, so "[Huf] ~Eisen~ {x}" becomes "Huf Eisen x".
        QTest::newRow("Klammern und Tilde") << "[Huf] ~Eisen~ {x} a\\b|c^" << "Huf Eisen x abc";
        // Accented letters other than the German umlauts, and the carriage return and line feed,
        // are dropped rather than replaced: "Café\r\nRené" yields "CafRen".
        QTest::newRow("Akzente und Zeilenumbruch") << "Café\r\nRené" << "CafRen";
        // Underscore and grave accent pass through unchanged, unlike the characters in the rows
        // above.
        QTest::newRow("Unterstrich, Gravis") << "a_b`c" << "a_b`c";
        // Outside Windows-1252: left for the file's "?", as in every writer.
        QTest::newRow("außerhalb Windows-1252") << QString::fromUtf8("\xC5\x81ukasz \xF0\x9F\x90\xB4 \xE2\x80\x9E")
                                                 << QString::fromUtf8("\xC5\x81ukasz \xF0\x9F\x90\xB4 ");
    }
    void datevText()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(filtereDatevText(text), erwartet);
    }

    void belegfeld_data()
    {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<bool>("ohneBuchstaben");
        // Holds the number with its refused characters removed, and stays empty when the number is
        // already acceptable, as the "erlaubt" row shows.
        QTest::addColumn<QString>("pruefung");
        QTest::addColumn<QString>("feld");
        // The first 12 characters are cut before letters and refused
        // characters go, so nothing from behind moves up into the field.
        QTest::addColumn<QString>("feld12");
        QTest::newRow("erlaubt") << "RE-2024/17" << false << "" << "RE-2024/17" << "RE-2024/17";
        QTest::newRow("mit #") << "RE#17" << false << "RE17" << "RE17" << "RE17";
        QTest::newRow("nur Unerlaubtes") << "#?" << false << "" << "" << "";
        // With ohneBuchstaben set, letters go as well: "AB1234-567" becomes "1234-567".
        QTest::newRow("ohne Buchstaben") << "AB1234-567" << true << "" << "1234-567" << "1234-567";
        QTest::newRow("Zeichen $%&*+") << "$%&*+" << false << "" << "$%&*+" << "$%&*+";
        // The first 12 characters of "RE-2025-0007-XYZ" are "RE-2025-0007", which becomes
        // "-2025-0007" once its letters are gone. The full field drops all five letters and keeps
        // the trailing hyphen.
        QTest::newRow("lang, Buchstaben entfernt") << "RE-2025-0007-XYZ" << true << "" << "-2025-0007-" << "-2025-0007";
        QTest::newRow("lang mit Buchstaben") << "RE-2025-0007-XYZ" << false << "" << "RE-2025-0007-XYZ"
                                             << "RE-2025-0007";
        // The cut comes first: "RE#2025/0002" minus "#" leaves "RE2025/0002", only 11 characters,
        // and the "-" behind it is not pulled in.
        QTest::newRow("# in den ersten 12") << "RE#2025/0002-AB" << false << "RE2025/0002-AB" << "RE2025/0002-AB"
                                            << "RE2025/0002";
        QTest::newRow("# und Buchstaben") << "RE#2025/0002-AB" << true << "RE2025/0002-AB" << "2025/0002-"
                                          << "2025/0002";
    }
    void belegfeld()
    {
        QFETCH(QString, nummer);
        QFETCH(bool, ohneBuchstaben);
        QFETCH(QString, pruefung);
        QFETCH(QString, feld);
        QFETCH(QString, feld12);
        QCOMPARE(pruefeBelegfeld(nummer), pruefung);
        QCOMPARE(::belegfeld(nummer, ohneBuchstaben), feld);
        QCOMPARE(::belegfeld12(nummer, ohneBuchstaben), feld12);
    }

    // The converter's amount: the amount text without its comma.
    void centText_data()
    {
        QTest::addColumn<qint64>("cent");
        QTest::addColumn<QString>("text");
        QTest::newRow("119") << qint64(11900) << "11900";
        // The text always has at least three digits, so 64 cent becomes "064" and -50 becomes
        // "-050", with the sign ahead of the zero.
        QTest::newRow("Skonto 0,64") << qint64(64) << "064";
        QTest::newRow("0,50") << qint64(50) << "050";
        QTest::newRow("0,05") << qint64(5) << "005";
        QTest::newRow("negativ unter 1") << qint64(-50) << "-050";
    }
    void centText()
    {
        QFETCH(qint64, cent);
        QFETCH(QString, text);
        QCOMPARE(fibuCent(cent), text);
    }

    void betragsText_data()
    {
        QTest::addColumn<qint64>("cent");
        QTest::addColumn<QString>("text");
        // The amount always gets two decimals after a comma and the sign in front.
        QTest::newRow("119") << qint64(11900) << "119,00";
        QTest::newRow("Cent") << qint64(5) << "0,05";
        QTest::newRow("negativ") << qint64(-5000) << "-50,00";
        QTest::newRow("sechsstellig exakt") << qint64(12345678) << "123456,78";
        // 1000000001 cent gives "10000000,01", with no thousands separator and the last cent kept.
        QTest::newRow("zehn Millionen") << qint64(1000000001) << "10000000,01";
    }
    void betragsText()
    {
        QFETCH(qint64, cent);
        QFETCH(QString, text);
        QCOMPARE(fibuBetrag(cent), text);
    }

    void datum_data()
    {
        QTest::addColumn<double>("tag");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("erwartet");
        // The same day number is written in each pattern. Here 45356 is the 5th of March 2024.
        QTest::newRow("DATEV-CSV") << 45356.0 << "ddMMyyyy" << "05032024";
        QTest::newRow("Konverter") << 45356.0 << "ddMM" << "0503";
        QTest::newRow("Vorlauf") << 45356.0 << "ddMMyy" << "050324";
        QTest::newRow("GRIPS") << 45356.0 << "dd.MM.yyyy" << "05.03.2024";
        QTest::newRow("Banana") << 45356.0 << "yyyy-MM-dd" << "2024-03-05";
        QTest::newRow("Wirtschaftsjahr") << 45356.0 << "yyyy" << "2024";
        // The fraction of the day is ignored, so 45356.75 gives the same date as 45356.0.
        QTest::newRow("Uhrzeit im Tag") << 45356.75 << "ddMMyyyy" << "05032024";
        // Day number 0 means no date and gives an empty string, whatever the pattern.
        QTest::newRow("kein Datum") << 0.0 << "ddMMyyyy" << "";
    }
    void datum()
    {
        QFETCH(double, tag);
        QFETCH(QString, muster);
        QFETCH(QString, erwartet);
        QCOMPARE(fibuDatum(tag, muster), erwartet);
    }

    void buchungstexte()
    {
        // An own booking text wins over the name and the addition.
        QCOMPARE(buchungstext(QStringLiteral("Eigener Text"), QStringLiteral("Meier"), QStringLiteral("Hans")),
                 QStringLiteral("Eigener Text"));
        // Without an own text or an addition, the name stands alone.
        QCOMPARE(buchungstext(QString(), QStringLiteral("Meier"), QString()), QStringLiteral("Meier"));
        // Name and addition are joined with ", " and cut to 30 characters. "Schmiedebedarf GmbH,
        // Lager Nord" has 31 characters, so its final "d" is lost.
        QCOMPARE(buchungstext(QString(), QStringLiteral("Schmiedebedarf GmbH"), QStringLiteral("Lager Nord")),
                 QStringLiteral("Schmiedebedarf GmbH, Lager Nor"));
    }

};

TARNISEL_TEST_MAIN(TestFiBuTexte)
#include "tst_fibutexte.moc"
