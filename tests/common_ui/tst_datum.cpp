/*
 * Checks the shared date helpers: Easter and holiday tables, week numbers, day arithmetic, date
 * and time texts, and the handling of values that are no date. A date travels as a double day
 * number whose fraction is the time of day. tn and alsDatum convert between that number and QDate,
 * so most checks compare a result with Qt's own calendar or with a formula written here. Several
 * helpers read global state: the format settings, the country code sLand, the working date
 * tdArbeitsdatum and a settable test clock. init and cleanup reset that state around every test,
 * so no test carries values into the next.
 */
#include "TestMain.h"
#include "uDatum.h"
#include "uDatumFelder.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uUhr.h"

#include <QComboBox>
#include <cmath>
#include <limits>
#include <QLineEdit>

namespace {

// Whole day number of a calendar date. Callers add a fraction such as 0.5 or 0.75 to place a time
// within that day.
double tn(int jahr, int monat, int tag)
{
    return tagesnummerAusDatum(QDate(jahr, monat, tag));
}

// Easter Sunday by the Meeus/Jones/Butcher rule (Gregorian calendar), written
// independently of the Gauss table used by the program.
QDate osternMeeus(int y)
{
    // Traced for 2024: a=10, b=20, c=24, d=5, e=0, f=1, g=6, h=214%30=4, i=6, k=0, l=40%7=5 and
    // m=0. So monat=123/31=3 and tag=123%31+1=31, giving 31 March 2024 as in the table below.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(y, monat, tag);
}

// Julian Easter by Meeus, as (day, month) in the Julian calendar.
void osternJulianisch(int y, int& tag, int& monat)
{
    // Traced for 326: a=2, b=4, c=3, d=72%30=12 and e=42%7=0. So monat=126/31=4 and
    // tag=126%31+1=3, that is 3 April. The result is compared only as plain day and month numbers.
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    monat = (d + e + 114) / 31;
    tag = (d + e + 114) % 31 + 1;
}

// Turns a day number back into a QDate, so results can be checked against Qt's date arithmetic and
// weekday.
QDate alsDatum(double nummer)
{
    return datumAusTagesnummer(nummer);
}

} // namespace

class TestDatum : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Applies the system locale's format, so date texts follow it. Empties the country code, so
    // holiday tables start from the default set.
    void init()
    {
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale()));
        sLand.clear();
    }
    // An empty QDateTime frees the test clock. The country and the working date are also reset,
    // since zeitstempel, datumMitJahr, wochentagArbeitsdatum and ersetzeDatumsPlatzhalter read
    // them and would otherwise pass values to the next test.
    void cleanup()
    {
        setzeTestUhr({});
        sLand.clear();
        tdArbeitsdatum = TDatum();
    }

    void ostern_data()
    {
        // Besides the two years named as exceptions, the rows include the earliest and latest
        // dates in the table: 22 March 2285 and 25 April 2038.
        QTest::addColumn<int>("jahr");
        QTest::addColumn<QDate>("ostersonntag");
        // Published dates of Easter Sunday.
        QTest::newRow("1954 Ausnahme zwei") << 1954 << QDate(1954, 4, 18);
        QTest::newRow("1981 Ausnahme eins") << 1981 << QDate(1981, 4, 19);
        QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
        QTest::newRow("2008") << 2008 << QDate(2008, 3, 23);
        QTest::newRow("2011") << 2011 << QDate(2011, 4, 24);
        QTest::newRow("2019") << 2019 << QDate(2019, 4, 21);
        QTest::newRow("2024") << 2024 << QDate(2024, 3, 31);
        QTest::newRow("2025") << 2025 << QDate(2025, 4, 20);
        QTest::newRow("2038") << 2038 << QDate(2038, 4, 25);
        QTest::newRow("2285") << 2285 << QDate(2285, 3, 22);
    }
    void ostern()
    {
        QFETCH(int, jahr);
        QFETCH(QDate, ostersonntag);
        // Starting both at -1 shows that the call wrote both outputs; an untouched pair would
        // build an invalid QDate and fail the comparison.
        int tag = -1, monat = -1;
        berechneOstern(jahr, tag, monat);
        QCOMPARE(QDate(jahr, monat, tag), ostersonntag);
    }
    void osternGegenMeeus()
    {
        // Compares every year from 1583 through 2498 with the Gregorian rule above. The year goes
        // into the failure message, so a mismatch names its year.
        for (int jahr = 1583; jahr <= 2498; ++jahr) {
            int tag = 0, monat = 0;
            berechneOstern(jahr, tag, monat);
            QVERIFY2(QDate(jahr, monat, tag) == osternMeeus(jahr), qPrintable(QString::number(jahr)));
        }
    }
    void osternJulianischVor1583()
    {
        // Up to 1582 the program must give the Julian date. Both outputs are therefore compared as
        // day and month numbers, never as a QDate, which Qt would read as Gregorian.
        for (int jahr = 326; jahr <= 1582; ++jahr) {
            int tag = 0, monat = 0, tagJ = 0, monatJ = 0;
            berechneOstern(jahr, tag, monat);
            osternJulianisch(jahr, tagJ, monatJ);
            QVERIFY2(tag == tagJ && monat == monatJ, qPrintable(QString::number(jahr)));
        }
    }
    void osternAusserhalb()
    {
        // Years just outside 326..2498 on either side, plus 0, must come back as day and month 0
        // rather than as a date.
        for (int jahr : {325, 2499, 0}) {
            int tag = -1, monat = -1;
            berechneOstern(jahr, tag, monat);
            QCOMPARE(tag, 0);
            QCOMPARE(monat, 0);
        }
    }

    void feiertage2008()
    {
        // The names are loaded first so the holiday names can be filled in. fuelleFeiertage takes
        // a day number, here noon in mid-June 2008, and fills the tables for that day's year.
        ladeTagUndMonatsnamen();
        fuelleFeiertage(tn(2008, 6, 15) + 0.5);
        // One entry per slot, in table order; slots 7 and 8 carry no holiday in the default
        // country and must hold day number 0 and an empty name. In 2008 Easter falls on 23 March,
        // so Ascension at Easter + 39 lands on 1 May beside Labour Day, and each slot keeps its
        // own name.
        const QList<std::pair<QDate, QString>> erwartet = {
            {QDate(2008, 1, 1), "Neujahr"},
            {QDate(2008, 5, 1), "Tag der Arbeit"},
            {QDate(2008, 10, 3), "Nationalfeiertag"},
            {QDate(2008, 11, 1), "Allerheiligen"},
            {QDate(2008, 12, 25), "1. Weihnachtstag"},
            {QDate(2008, 12, 26), "2. Weihnachtstag"},
            {QDate(2008, 8, 15), "Mariä Himmelfahrt"},
            {QDate(), ""},
            {QDate(), ""},
            {QDate(2008, 3, 23), "Ostersonntag"},
            {QDate(2008, 3, 21), "Karfreitag"},
            {QDate(2008, 3, 24), "Ostermontag"},
            {QDate(2008, 5, 1), "Christi Himmelfahrt"},
            {QDate(2008, 5, 11), "Pfingstsonntag"},
            {QDate(2008, 5, 12), "Pfingstmontag"},
            {QDate(2008, 5, 22), "Fronleichnam"},
        };
        // An invalid expected date stands for 0.0, the value an empty slot must hold.
        for (int i = 0; i < kAnzahlFeiertage; ++i) {
            const double erwartetesDatum = erwartet[i].first.isValid() ? tagesnummerAusDatum(erwartet[i].first) : 0.0;
            QCOMPARE(aFeiertagDatum[i], erwartetesDatum);
            QCOMPARE(aFeiertagName[i], erwartet[i].second);
        }
    }
    void feiertageGegenMeeus()
    {
        // Every holiday that depends on Easter, checked against an Easter
        // from the other rule and its weekday.
        struct Bezug { int slot, tage, wochentag; };
        // Each entry gives the slot, its offset from Easter Sunday and its ISO weekday, Monday
        // being 1 and Sunday 7. For instance, slot 15 is Easter + 60, a Thursday, which in 2008 is
        // 22 May.
        const Bezug bezuege[] = {{9, 0, 7}, {10, -2, 5}, {11, 1, 1}, {12, 39, 4},
                                 {13, 49, 7}, {14, 50, 1}, {15, 60, 4}};
        for (int jahr = 1900; jahr <= 2100; ++jahr) {
            // Passing 1 July shows that the year, not the day, decides the table. The fixed slots
            // 0 and 5 are checked as well, so a wrong year in the fixed part is caught.
            fuelleFeiertage(tn(jahr, 7, 1));
            const QDate ostern = osternMeeus(jahr);
            for (const Bezug& b : bezuege) {
                const QDate tag = alsDatum(aFeiertagDatum[b.slot]);
                QVERIFY2(tag == ostern.addDays(b.tage), qPrintable(QStringLiteral("%1/%2").arg(jahr).arg(b.slot)));
                QCOMPARE(tag.dayOfWeek(), b.wochentag);
            }
            QCOMPARE(alsDatum(aFeiertagDatum[0]), QDate(jahr, 1, 1));
            QCOMPARE(alsDatum(aFeiertagDatum[5]), QDate(jahr, 12, 26));
        }
    }
    void feiertageItalien()
    {
        // With sLand set to I, slots 2, 8 and 12 hold Italian days, slots 7, 10 and 15 are empty,
        // and slot 11 keeps Easter Monday. cleanup clears sLand again.
        sLand = QStringLiteral("I");
        fuelleFeiertage(tn(2008, 1, 1));
        QCOMPARE(alsDatum(aFeiertagDatum[2]), QDate(2008, 6, 2));
        QCOMPARE(aFeiertagName[2], QStringLiteral("Festa della Repubblica"));
        QCOMPARE(alsDatum(aFeiertagDatum[8]), QDate(2008, 12, 8));
        QCOMPARE(aFeiertagName[8], QStringLiteral("Immacolata concezione"));
        QCOMPARE(alsDatum(aFeiertagDatum[12]), QDate(2008, 4, 25));
        QCOMPARE(aFeiertagName[12], QStringLiteral("Festa della Liberazione"));
        for (int slot : {7, 10, 15}) {
            QCOMPARE(aFeiertagDatum[slot], 0.0);
            QVERIFY(aFeiertagName[slot].isEmpty());
        }
        QCOMPARE(alsDatum(aFeiertagDatum[11]), QDate(2008, 3, 24));
    }
    void feiertageOhneOstern()
    {
        // 2600 lies past the last year berechneOstern serves, so every slot from 9 on stays 0,
        // while New Year in slot 0 is still filled.
        fuelleFeiertage(tn(2600, 5, 5));
        QCOMPARE(alsDatum(aFeiertagDatum[0]), QDate(2600, 1, 1));
        for (int slot = 9; slot < kAnzahlFeiertage; ++slot)
            QCOMPARE(aFeiertagDatum[slot], 0.0);
    }

    void namen()
    {
        // The name arrays are zero-based with Monday first. The short month names end in a dot,
        // even the short Mai.
        ladeTagUndMonatsnamen();
        QCOMPARE(aTagNamen[0], QStringLiteral("Montag"));
        QCOMPARE(aTagNamen[6], QStringLiteral("Sonntag"));
        QCOMPARE(aMonatsNamen[2], QStringLiteral("März"));
        QCOMPARE(aMonatsKurz[2], QStringLiteral("Mär."));
        QCOMPARE(aMonatsKurz[4], QStringLiteral("Mai."));
        QCOMPARE(aMonatsKurz[11], QStringLiteral("Dez."));
    }

    void zeittabellen()
    {
        // aViertelstunden holds one text per quarter hour: index 37 is 9*4+1 quarters, 09:15, and
        // 95 is the last, 23:45. aDauer starts at one quarter, so index i stands for i+1 quarters:
        // 3 is 1h, 4 is 1.15h and 47 is 48 quarters, 12h. Minutes follow a dot, and whole hours
        // show none.
        QCOMPARE(aViertelstunden[0], QStringLiteral("00:00"));
        QCOMPARE(aViertelstunden[37], QStringLiteral("09:15"));
        QCOMPARE(aViertelstunden[95], QStringLiteral("23:45"));
        QCOMPARE(aStunden[23], QStringLiteral("23:00"));
        QCOMPARE(aDauer[0], QStringLiteral("0.15h"));
        QCOMPARE(aDauer[1], QStringLiteral("0.30h"));
        QCOMPARE(aDauer[3], QStringLiteral("1h"));
        QCOMPARE(aDauer[4], QStringLiteral("1.15h"));
        QCOMPARE(aDauer[47], QStringLiteral("12h"));
    }

    void kalenderwoche_data()
    {
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<int>("woche");
        // The rows sit near year ends, where the ISO week belongs to the neighbouring year. 1
        // January 2010, a Friday, is still week 53 of 2009, while 31 December 2008 is already week
        // 1.
        QTest::newRow("1.1.2010 Freitag") << QDate(2010, 1, 1) << 53;
        QTest::newRow("31.12.2008 Mittwoch") << QDate(2008, 12, 31) << 1;
        QTest::newRow("29.12.2014") << QDate(2014, 12, 29) << 1;
        QTest::newRow("31.12.2020") << QDate(2020, 12, 31) << 53;
        QTest::newRow("1.1.2017 Sonntag") << QDate(2017, 1, 1) << 52;
        QTest::newRow("4.1.2021") << QDate(2021, 1, 4) << 1;
    }
    void kalenderwoche()
    {
        QFETCH(QDate, datum);
        QFETCH(int, woche);
        // The added 0.75 shows that the time of day does not shift the week.
        QCOMPARE(::kalenderwoche(tagesnummerAusDatum(datum) + 0.75), woche);
    }
    void kalenderwocheGegenQt()
    {
        // Every day from late 2005 to early 2016 must match QDate::weekNumber, a span that covers
        // several year turns and 53-week years.
        for (QDate d(2005, 12, 20); d <= QDate(2016, 1, 10); d = d.addDays(1))
            QVERIFY2(::kalenderwoche(tagesnummerAusDatum(d)) == d.weekNumber(), qPrintable(d.toString()));
    }

    void addiereTage_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("n");
        QTest::addColumn<QDate>("ziel");
        // The rows cross a leap day and a year turn backwards. They include a month end, where 31
        // March minus 31 days lands on 28 February, a step of zero, and spans of 400 and -1000
        // days.
        QTest::newRow("Schalttag") << QDate(2004, 2, 28) << 1 << QDate(2004, 2, 29);
        QTest::newRow("Silvester zurück") << QDate(2005, 1, 1) << -1 << QDate(2004, 12, 31);
        QTest::newRow("31 zurück") << QDate(2005, 3, 31) << -31 << QDate(2005, 2, 28);
        QTest::newRow("null") << QDate(2005, 3, 31) << 0 << QDate(2005, 3, 31);
        QTest::newRow("Jahreswechsel") << QDate(2023, 12, 20) << 400 << QDate(2025, 1, 23);
        QTest::newRow("weit zurück") << QDate(2024, 3, 1) << -1000 << QDate(2021, 6, 5);
    }
    void addiereTage()
    {
        QFETCH(QDate, start);
        QFETCH(int, n);
        QFETCH(QDate, ziel);
        // Three paths must agree. addiereTage starts from year, month and day. datumPlusTage
        // starts from a day number carrying a 0.4 fraction, and its result must equal the whole
        // day number of the target, so the fraction is dropped. QDate::addDays serves as the
        // reference.
        QCOMPARE(alsDatum(::addiereTage(start.year(), start.month(), start.day(), n)), ziel);
        QCOMPARE(alsDatum(datumPlusTage(n, tagesnummerAusDatum(start) + 0.4)), ziel);
        QCOMPARE(datumPlusTage(n, tagesnummerAusDatum(start) + 0.4), tagesnummerAusDatum(ziel));
        QCOMPARE(start.addDays(n), ziel);
    }
    void schaltjahre()
    {
        // 2000 is a leap year as a multiple of 400, while 1900 and 2100 are not, being plain
        // centuries.
        QVERIFY(istSchaltjahr(2000));
        QVERIFY(!istSchaltjahr(1900));
        QVERIFY(istSchaltjahr(2024));
        QVERIFY(!istSchaltjahr(2023));
        QCOMPARE(tageImMonat(2024, 2), 29);
        QCOMPARE(tageImMonat(2100, 2), 28);
        QCOMPARE(tageImMonat(2023, 4), 30);
    }
    void wochentage()
    {
        // wochentag counts Monday as 1 and Sunday as 7, whatever the time of day. wochenanfang
        // returns the whole day number of that week's Monday, so 10 March 2024 at 0.9 goes back to
        // 4 March.
        QCOMPARE(wochentag(tn(2024, 3, 4)), 1);
        QCOMPARE(wochentag(tn(2024, 3, 10) + 0.9), 7);
        QCOMPARE(wochenanfang(tn(2024, 3, 10) + 0.9), tn(2024, 3, 4));
        QCOMPARE(wochenanfang(tn(2024, 3, 4)), tn(2024, 3, 4));
        // wochentagArbeitsdatum reads the global working date, set here to a Wednesday.
        tdArbeitsdatum = tDatumAus(tn(2024, 3, 6));
        QCOMPARE(wochentagArbeitsdatum(), 3);
    }

    void datumsDifferenz_data()
    {
        // By the row names, units 1 to 7 run from seconds to years, and 9 is unknown and gives 0.
        // The result is first minus second. Parts finer than the unit are dropped before
        // subtracting: 1:05 on the 11th against 23:55 on the 10th is 70 minutes, yet counts as two
        // hours. Likewise, 12:31:00 against 12:30:20.5 is under a minute, yet counts as one.
        QTest::addColumn<int>("einheit");
        QTest::addColumn<QDateTime>("erstes");
        QTest::addColumn<QDateTime>("zweites");
        QTest::addColumn<int>("ergebnis");
        const QDateTime basis(QDate(2024, 3, 10), QTime(12, 30, 20, 500));
        // Whole weeks: -8 days give -1 and 13 days give 1.
        QTest::newRow("Wochen -8 Tage") << 5 << basis.addDays(-8) << basis << -1;
        QTest::newRow("Wochen 13 Tage") << 5 << basis.addDays(13) << basis << 1;
        QTest::newRow("Monate Jan/Feb") << 6 << QDateTime(QDate(2024, 2, 1), QTime()) << QDateTime(QDate(2024, 1, 31), QTime()) << 1;
        QTest::newRow("Jahre") << 7 << QDateTime(QDate(2024, 1, 1), QTime()) << QDateTime(QDate(1990, 12, 31), QTime()) << 34;
        QTest::newRow("Tage ohne Uhrzeit") << 4 << basis.addDays(3).addSecs(-13 * 3600) << basis << 2;
        QTest::newRow("Stunden ohne Minuten") << 3 << QDateTime(QDate(2024, 3, 11), QTime(1, 5)) << QDateTime(QDate(2024, 3, 10), QTime(23, 55)) << 2;
        QTest::newRow("Minuten ohne Sekunden") << 2 << QDateTime(QDate(2024, 3, 10), QTime(12, 31, 0)) << basis << 1;
        QTest::newRow("Sekunden ohne ms") << 1 << QDateTime(QDate(2024, 3, 10), QTime(12, 30, 21, 0)) << basis << 1;
        QTest::newRow("unbekannt") << 9 << basis.addDays(5) << basis << 0;
    }
    void datumsDifferenz()
    {
        QFETCH(int, einheit);
        QFETCH(QDateTime, erstes);
        QFETCH(QDateTime, zweites);
        QFETCH(int, ergebnis);
        // Both moments pass through tagesnummerAusDatumZeit, so the unit arithmetic works on day
        // numbers carrying the time as a fraction.
        QCOMPARE(::datumsDifferenz(einheit, tagesnummerAusDatumZeit(erstes), tagesnummerAusDatumZeit(zweites)), ergebnis);
    }

    void tDatum()
    {
        // tDatumAus is given noon on 1 January 2010. It keeps only the whole day in datum, splits
        // out year, month and day, and gives week 53, since that day belongs to the last week of
        // 2009. datumAusTDatum rebuilds the same whole day number.
        const TDatum d = tDatumAus(tn(2010, 1, 1) + 0.5);
        QCOMPARE(d.datum, tn(2010, 1, 1));
        QCOMPARE(d.datumText, QStringLiteral("01.01.2010"));
        QCOMPARE(int(d.jahr), 2010);
        QCOMPARE(int(d.monat), 1);
        QCOMPARE(int(d.tag), 1);
        QCOMPARE(int(d.kw), 53);
        QCOMPARE(datumAusTDatum(d), tn(2010, 1, 1));
    }
    void setzeQuartal()
    {
        // setzeQuartal sets jahr, monat and tag to the first or last day of the quarter holding
        // the given month, leaving datum as it was. Month 5 of 2023 lies in the second quarter, so
        // anfang gives 1 April 2023.
        TDatum d = tDatumAus(tn(2024, 5, 17));
        ::setzeQuartal(QStringLiteral("anfang"), 2023, 5, d);
        QCOMPARE(int(d.jahr), 2023);
        QCOMPARE(int(d.monat), 4);
        QCOMPARE(int(d.tag), 1);
        QCOMPARE(d.datum, tn(2024, 5, 17)); // untouched
        ::setzeQuartal(QStringLiteral("ende"), 2024, 2, d);
        QCOMPARE(int(d.monat), 3);
        QCOMPARE(int(d.tag), 31);
        ::setzeQuartal(QStringLiteral("ende"), 2024, 11, d);
        QCOMPARE(int(d.monat), 12);
        QCOMPARE(int(d.tag), 31);
        ::setzeQuartal(QStringLiteral("ende"), 2024, 8, d);
        // August falls in the third quarter, whose end is 30 September; it is the only case here
        // whose last month has 30 days.
        QCOMPARE(int(d.tag), 30);
    }

    void platzhalter_data()
    {
        QTest::addColumn<QDate>("arbeitsdatum");
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("monatText");
        // {JJ} is the two-digit year and {MM} the month without a leading zero, so March 2009
        // gives 09 and 3. {Q} is the quarter in Roman numerals. Only the first match of a
        // placeholder is replaced, and when {JJ} is present {JJJJ} stays as text. {*MM} becomes
        // %s, and the month goes out through the third argument instead.
        QTest::newRow("RE{JJ}{MM}-") << QDate(2009, 3, 15) << "RE{JJ}{MM}-" << "RE093-" << "";
        QTest::newRow("vierstellig") << QDate(2009, 11, 15) << "{JJJJ}/{MM}" << "2009/11" << "";
        QTest::newRow("Quartal") << QDate(2024, 8, 1) << "Q{Q}-{Q}" << "QIII-{Q}" << "";
        QTest::newRow("Quartal IV") << QDate(2024, 10, 1) << "{Q}" << "IV" << "";
        QTest::newRow("Monat als %s") << QDate(2024, 7, 1) << "A{*MM}-{JJ}" << "A%s-24" << "7";
        QTest::newRow("JJ vor JJJJ") << QDate(2024, 7, 1) << "{JJ}{JJJJ}" << "24{JJJJ}" << "";
        QTest::newRow("nur erstes") << QDate(2024, 7, 1) << "{MM}{MM}" << "7{MM}" << "";
    }
    void platzhalter()
    {
        QFETCH(QDate, arbeitsdatum);
        QFETCH(QString, vorlage);
        QFETCH(QString, text);
        QFETCH(QString, monatText);
        tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(arbeitsdatum));
        // monat starts as alt to show that the call always writes it: the month number when the
        // template holds {*MM}, otherwise an empty text.
        QString aus, monat = QStringLiteral("alt");
        ersetzeDatumsPlatzhalter(vorlage, aus, monat);
        QCOMPARE(aus, text);
        QCOMPARE(monat, monatText);
    }

    void zeitstempel_data()
    {
        QTest::addColumn<QDateTime>("jetzt");
        QTest::addColumn<QString>("stempel");
        QTest::addColumn<QString>("dateiStempel");
        // The plain stamp pads hour, minute and second with blanks but the date parts with zeros.
        // The file stamp pads all of them with zeros.
        QTest::newRow("einstellig") << QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)) << "2024-03-05- 9- 7- 3"
                                    << "2024-03-05-09-07-03";
        QTest::newRow("zweistellig") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 58)) << "2024-12-31-23-59-58"
                                     << "2024-12-31-23-59-58";
        QTest::newRow("Mitternacht") << QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)) << "2024-01-01- 0- 0- 0"
                                     << "2024-01-01-00-00-00";
    }
    void zeitstempel()
    {
        QFETCH(QDateTime, jetzt);
        QFETCH(QString, stempel);
        QFETCH(QString, dateiStempel);
        setzeTestUhr(jetzt);
        QCOMPARE(::zeitstempel(), stempel);
        // File names carry no blank.
        QCOMPARE(::dateiZeitstempel(), dateiStempel);
    }

    void zeitTexte()
    {
        // zeitZuText cuts the seconds off rather than rounding, so 09:05:59 stays 09:05.
        // sekundenZuText takes a fraction of a day and writes whole seconds, a colon and three
        // digits of milliseconds, with no carry into minutes, so 75.25 seconds give 75:250.
        QCOMPARE(zeitZuText(tagesnummerAusDatumZeit(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 59)))), QStringLiteral("09:05"));
        QCOMPARE(zeitZuText(0.5), QStringLiteral("12:00"));
        QCOMPARE(sekundenZuText(4.004 / 86400), QStringLiteral("4:004"));
        QCOMPARE(sekundenZuText(75.25 / 86400), QStringLiteral("75:250"));
    }

    void datumTexte()
    {
        // The test clock fixes the current year at 2024. The two-digit year 24 therefore expands
        // to 2024, and datumMitJahr appends 2024.
        setzeTestUhr(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        QCOMPARE(normalisiereDatum(QStringLiteral("5.3.24")), QStringLiteral("05.03.2024"));
        QCOMPARE(normalisiereDatum(QStringLiteral("05.03.2024 14:30")), QStringLiteral("05.03.2024"));
        // An impossible date such as 31 April, or an impossible time such as 25:30, throws
        // EConvertError rather than giving a text.
        QVERIFY_THROWS_EXCEPTION(EConvertError, normalisiereDatum(QStringLiteral("31.4.2024")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, normalisiereDatum(QStringLiteral("05.03.2024 25:30")));
        // The picture is read in either letter case. A non-digit, month 13 or a text shorter than
        // the picture throws.
        QCOMPARE(textZuDatum(QStringLiteral("20240305"), QStringLiteral("yyyymmdd")), tn(2024, 3, 5));
        QCOMPARE(textZuDatum(QStringLiteral("05.03.2024"), QStringLiteral("DD.MM.YYYY")), tn(2024, 3, 5));
        QVERIFY_THROWS_EXCEPTION(EConvertError, textZuDatum(QStringLiteral("2024x305"), QStringLiteral("yyyymmdd")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, textZuDatum(QStringLiteral("20241305"), QStringLiteral("yyyymmdd")));
        QVERIFY_THROWS_EXCEPTION(EConvertError, textZuDatum(QStringLiteral("2024"), QStringLiteral("yyyymmdd")));
        QCOMPARE(datumOhneJahr(tn(2023, 12, 24)), QStringLiteral("24.12."));
        QString mitJahr;
        // The text given as the second argument does not change the result here.
        datumMitJahr(QStringLiteral("24.12."), QStringLiteral("egal"), mitJahr);
        QCOMPARE(mitJahr, QStringLiteral("24.12.2024"));
    }

    // The year comes out of the system's date picture, not out of the text
    // at the picture's place: with one-digit months and days the US date
    // "12/14/2026" would lose "4/20" and read "12/126". The reverse puts this
    // year back.
    void datumOhneJahrJeLand_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("ohneJahr");
        const QDate dezember(2026, 12, 14), januar(2027, 1, 1), maerz(2025, 3, 5);
        QTest::newRow("deutsch 14.12.") << "de_DE" << dezember << "14.12.";
        QTest::newRow("deutsch 1.1.") << "de_DE" << januar << "01.01.";
        QTest::newRow("deutsch 5.3.") << "de_DE" << maerz << "05.03.";
        QTest::newRow("US 12/14") << "en_US" << dezember << "12/14/";
        QTest::newRow("US 1/1") << "en_US" << januar << "1/1/";
        QTest::newRow("US 3/5") << "en_US" << maerz << "3/5/";
        QTest::newRow("britisch 14/12") << "en_GB" << dezember << "14/12/";
        QTest::newRow("britisch 1/1") << "en_GB" << januar << "01/01/";
        QTest::newRow("britisch 5/3") << "en_GB" << maerz << "05/03/";
        // The year in front takes the separator after it along.
        QTest::newRow("schwedisch 12-14") << "sv_SE" << dezember << "12-14";
    }
    void datumOhneJahrJeLand()
    {
        QFETCH(QString, land);
        QFETCH(QDate, datum);
        QFETCH(QString, ohneJahr);
        // Each row switches the format settings to another locale. With the clock at 2024, the
        // reverse call must rebuild the same day and month in 2024, in the form datumZuText writes
        // under that locale, although the rows' dates lie in 2025 to 2027.
        setzeTestUhr(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        uebernehmeFormatEinstellungen(formatAusLocale(QLocale(land)));
        QCOMPARE(datumOhneJahr(tagesnummerAusDatum(datum)), ohneJahr);
        QString mitJahr;
        datumMitJahr(ohneJahr, QString(), mitJahr);
        QCOMPARE(mitJahr, datumZuText(QDate(2024, datum.month(), datum.day())));
    }

    void uhrzeit_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QString>("ergebnis");
        // A bare hour gains :00 and a leading zero. Empty input counts as valid and stays empty.
        // Hour 25 and non-digits are invalid and give an empty result.
        QTest::newRow("9") << "9" << true << "09:00";
        QTest::newRow("14") << "14" << true << "14:00";
        QTest::newRow("9:5") << "9:05" << true << "09:05";
        QTest::newRow("leer") << "" << true << "";
        QTest::newRow("25") << "25" << false << "";
        QTest::newRow("x") << "x" << false << "";
    }
    void uhrzeit()
    {
        QFETCH(QString, eingabe);
        QFETCH(bool, gueltig);
        QFETCH(QString, ergebnis);
        // ok starts at the opposite of the expected value, so the comparison proves that the call
        // sets it in every case.
        bool ok = !gueltig;
        QCOMPARE(normalisiereUhrzeit(eingabe, ok), ergebnis);
        QCOMPARE(ok, gueltig);
    }
    // On a system whose own short time is "2:30 PM" a time is still written
    // as the time fields read it back.
    void uhrzeitUnterEnglischemSystem_data()
    {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QTime>("zeit");
        QTest::newRow("nachmittags") << "14:30" << QTime(14, 30);
        QTest::newRow("9") << "9" << QTime(9, 0);
        QTest::newRow("Mitternacht") << "0" << QTime(0, 0);
        QTest::newRow("mit Sekunden") << "23:59:30" << QTime(23, 59);
    }
    void uhrzeitUnterEnglischemSystem()
    {
        QFETCH(QString, eingabe);
        QFETCH(QTime, zeit);
        // The previous default locale is kept and restored before any check. A failing QVERIFY
        // returns at once, so checking first would leave the English locale in place for later
        // tests.
        const QLocale vorher;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        bool ok = false;
        const QString geschrieben = normalisiereUhrzeit(eingabe, ok);
        // The written text is read back by leseUhrzeit and normalised a second time. It must
        // survive both unchanged and be 24-hour hh:mm with the seconds dropped.
        const QTime gelesen = leseUhrzeit(geschrieben);
        bool nochmal = false;
        const QString wieder = normalisiereUhrzeit(geschrieben, nochmal);
        QLocale::setDefault(vorher);
        QVERIFY(ok);
        QCOMPARE(gelesen, zeit);
        QVERIFY(nochmal);
        QCOMPARE(wieder, geschrieben);
        QCOMPARE(geschrieben, zeit.toString(QStringLiteral("hh:mm")));
    }
    void pruefeUhrzeitFeld()
    {
        // installiereTestDialoge collects messages instead of showing them. A valid entry is
        // rewritten in the field without a message. An invalid one stays as typed and raises
        // exactly one message naming it.
        TTestDialoge& dialoge = installiereTestDialoge();
        QLineEdit feld;
        feld.setText(QStringLiteral("9"));
        pruefeUhrzeit(&feld);
        QCOMPARE(feld.text(), QStringLiteral("09:00"));
        QVERIFY(dialoge.meldungen.isEmpty());
        feld.setText(QStringLiteral("25"));
        pruefeUhrzeit(&feld);
        QCOMPARE(feld.text(), QStringLiteral("25"));
        QCOMPARE(dialoge.texte(), QStringList{QStringLiteral("\"25\" ist keine gültige Uhrzeit!")});
    }
    void jahreAuswahl()
    {
        // With working year 2024, the box starts with an entry for all years, then runs from 1998
        // to two years past the working year. It selects the working year, third from the end.
        tdArbeitsdatum = tDatumAus(tn(2024, 3, 5));
        QComboBox combo;
        fuelleJahre(&combo);
        QCOMPARE(combo.itemText(0), QStringLiteral("* Alle *"));
        QCOMPARE(combo.itemText(1), QStringLiteral("1998"));
        QCOMPARE(combo.itemText(combo.count() - 1), QStringLiteral("2026"));
        QCOMPARE(combo.currentIndex(), combo.count() - 3);
        QCOMPARE(combo.currentText(), QStringLiteral("2024"));
    }

    void keinDatum_data()
    {
        // Values a database or a journal may hold where a date belongs.
        QTest::addColumn<double>("wert");
        // NaN, the infinities and magnitudes far beyond any calendar day, plus two rows named as
        // lying after year 9999 and before year 1.
        QTest::newRow("NaN") << std::nan("");
        QTest::newRow("+unendlich") << std::numeric_limits<double>::infinity();
        QTest::newRow("-unendlich") << -std::numeric_limits<double>::infinity();
        QTest::newRow("1e300") << 1e300;
        QTest::newRow("-1e300") << -1e300;
        QTest::newRow("1e15") << 1e15;
        QTest::newRow("nach 9999") << 2958466.0;
        QTest::newRow("vor dem Jahr 1") << -693594.0;
    }
    void keinDatum()
    {
        QFETCH(double, wert);
        // Every helper must treat such a value as no date: an empty text, day number 0.0, weekday
        // and week 0, and a difference of 0 in every unit with the value on either side.
        QCOMPARE(datumZuText(wert), QString());
        QCOMPARE(datumPlusTage(0, wert), 0.0);
        QCOMPARE(datumPlusTage(40, wert), 0.0);
        QCOMPARE(wochentag(wert), 0);
        QCOMPARE(::kalenderwoche(wert), 0);
        QCOMPARE(wochenanfang(wert), 0.0);
        QCOMPARE(zeitZuText(wert), QString());
        QCOMPARE(datumOhneJahr(wert), QString());
        for (int einheit = deSekunden; einheit <= deJahre; ++einheit) {
            QCOMPARE(::datumsDifferenz(einheit, wert, tn(2024, 1, 1)), 0);
            QCOMPARE(::datumsDifferenz(einheit, tn(2024, 1, 1), wert), 0);
        }
        // tDatumAus leaves the text empty and year and week at 0, and fuelleFeiertage must simply
        // return.
        const TDatum d = tDatumAus(wert);
        QCOMPARE(d.datumText, QString());
        QCOMPARE(d.jahr, 0);
        QCOMPARE(d.kw, 0);
        fuelleFeiertage(wert);  // no holidays, and no fault
        QCOMPARE(sekundenZuText(std::nan("")), QStringLiteral("0:000"));
    }
    void grenzenDesKalenders()
    {
        // A month outside 1..12 has 0 days. addiereTage returns 0.0 for such a month, for a step
        // past 31 December 9999 and for an int-sized step that would overflow.
        QCOMPARE(tageImMonat(2024, 0), 0);
        QCOMPARE(tageImMonat(2024, 13), 0);
        QCOMPARE(tageImMonat(2024, -5), 0);
        QCOMPARE(::addiereTage(2024, 0, 1, 1), 0.0);
        QCOMPARE(::addiereTage(2024, 13, 1, 1), 0.0);
        QCOMPARE(::addiereTage(9999, 12, 31, 1), 0.0);  // beyond the calendar
        QCOMPARE(::addiereTage(2024, 1, 1, std::numeric_limits<int>::max()), 0.0);
        TDatum q;
        ::setzeQuartal(QStringLiteral("ende"), 2024, 13, q);  // no fault, no day
        // q is default-constructed, so tag still 0 shows that month 13 wrote no day.
        QCOMPARE(q.tag, 0);
        // the first and last days still count; a span across them stops at the int bounds
        QCOMPARE(datumZuText(tn(1, 1, 1)), QStringLiteral("01.01.0001"));
        QCOMPARE(datumZuText(tn(9999, 12, 31) + 0.5), QStringLiteral("31.12.9999"));
        // From 1 January 1 to 31 December 9999 is 9998 years and 11 months, 119987 months, which
        // fits an int. The same span in seconds does not fit; it is clamped to the int maximum, or
        // to the minimum when the order is reversed.
        QCOMPARE(::datumsDifferenz(deMonate, tn(9999, 12, 31), tn(1, 1, 1)), 9998 * 12 + 11);
        QCOMPARE(::datumsDifferenz(deSekunden, tn(9999, 12, 31), tn(1, 1, 1)), std::numeric_limits<int>::max());
        QCOMPARE(::datumsDifferenz(deSekunden, tn(1, 1, 1), tn(9999, 12, 31)), std::numeric_limits<int>::min());
    }
};

TARNISEL_TEST_MAIN(TestDatum)
#include "tst_datum.moc"
