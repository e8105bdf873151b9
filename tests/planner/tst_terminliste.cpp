/*
 * Checks the planner's appointment lists against a fresh database for each case. init opens an
 * empty company copy in the temporary folder, adds extra rhythms, horses and an owner, and refills
 * the rhythm buffer. Each case then writes rows into termine or termineR and compares what
 * fillaTerminListe and fillaTerminListeR build for a day (view 0) or a week (view 1) with expected
 * days, ids, kinds and texts. Some cases also read the query plans and step counts recorded by
 * TAnweisungsKosten. The global DBase is shared by the helpers and dropped in cleanup.
 */
#include "../data/DBTestHilfe.h"
#include "TestAbfrage.h"
#include "TestOrdner.h"
#include "TestAnweisungen.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uTerminListe.h"
#include "uTranslate.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

namespace {

// Turns an ISO date such as 2025-03-05 into the day number the tables store, so rows can be
// written and compared in the same units as the list code.
double tagTerminliste(const QString& iso)
{
    return tagesnummerAusDatum(QDate::fromString(iso, Qt::ISODate));
}

// Inverse of tagTerminliste: a day number back to ISO text, so failing comparisons show readable
// dates.
QString iso(double tagesnummer)
{
    return datumAusTagesnummer(tagesnummer).toString(Qt::ISODate);
}

// Keeps only the days of the entries, in list order, so a comparison also checks the order the
// list was built in.
QStringList tage(const std::vector<aTerminList>& liste)
{
    QStringList ergebnis;
    for (const aTerminList& e : liste)
        ergebnis << iso(e.dTag);
    return ergebnis;
}

// The rhythms the cases use besides the shipped ones (28 … 84 days).
const char* kRhythmen =
    "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (20, '2 Wochen', 14), (21, '2 Tage', 2), "
    "(22, 'ohne', 0), (150, 'zu hoch', 14);"
    "INSERT INTO pferd (id, name, deaktiv) VALUES (1, 'Bella', 0), (2, 'Max', 1), (3, 'Moritz', NULL);"
    "INSERT INTO besitzer (id, name, vorname, kundennr) VALUES (17, 'Meyer & Söhne', 'Anna', 'K-17');";

// Builds the list the way the planner does. Single appointments from termine are filled first,
// then the series occurrences from termineR are appended to the same vector. Both use the view (0
// day, 1 week) and the day number of datum. The expected lists and indexes in the cases depend on
// this order.
std::vector<aTerminList> liste(int ansicht, const QString& datum)
{
    std::vector<aTerminList> l;
    fillaTerminListe(*DBase, l, ansicht, tagTerminliste(datum));
    fillaTerminListeR(*DBase, l, ansicht, tagTerminliste(datum));
    return l;
}

} // namespace

// Qt test class; m_ordner is the temporary folder that holds the database copy each case opens.
class TestTerminListe : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // Every series written through this helper gets id 1, so a case can add only one series this
    // way. Columns and values are spliced into the SQL as they are given.
    void serie(const QString& spalten, const QString& werte)
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termineR (id, %1) VALUES (1, %2)").arg(spalten, werte));
    }
    // The static counter starts at 100 and is shared by all cases, so the first call writes id
    // 101. Each case works on a new copy, so the ids only need to be unique within one case.
    void termin(const QString& spalten, const QString& werte)
    {
        static int id = 100;
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, %1) VALUES (%2, %3)").arg(spalten).arg(++id).arg(werte));
    }

private Q_SLOTS:
    // Loads the day and month names once, before any case runs.
    void initTestCase() { ladeTagUndMonatsnamen(); }

    // The script adds rhythms 20, 21, 22 and 150, horses 1 to 3 and owner 17. The buffer is filled
    // after the script so that it reads the added rhythms as well as the shipped ones.
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        DBase->fuehreSkriptAus(QString::fromUtf8(kRhythmen));
        puffer_Beschlagsrhythmus(*DBase);
    }
    // Drops the database so that the next init starts from a new empty copy.
    void cleanup() { DBase.reset(); }

    // One series per row: its columns, the view, the viewed day and the days
    // it is shown on.
    void serien_data()
    {
        // Columns: the termineR columns to set, their SQL values, the view, the viewed date and
        // the ISO days expected in list order.
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QString>("datum");
        QTest::addColumn<QStringList>("erwartet");

        // Start day of most rhythm cases, as text so it can be put into the SQL values.
        const QString mi = QString::number(tagTerminliste(QStringLiteral("2025-03-05")));  // a Wednesday
        const QString rhythmus = QStringLiteral("typ, rhythmus, zeitpunkt");
        // Week view of Monday 2025-03-03 covers 03-03 to 03-09, so the start day 03-05 is its only
        // 14-day occurrence.
        QTest::newRow("14 Tage: Starttag") << rhythmus << "1, 20, " + mi << 1 << "2025-03-03" << QStringList{"2025-03-05"};
        // The week of 03-12 covers 03-10 to 03-16; 03-12 is 7 days after the start and 03-19 lies
        // outside, so nothing is shown.
        QTest::newRow("14 Tage: Woche dazwischen") << rhythmus << "1, 20, " + mi << 1 << "2025-03-12" << QStringList{};
        // The week of Thursday 03-20 covers 03-17 to 03-23, and 03-19 is 14 days after 03-05.
        QTest::newRow("14 Tage: zwei Wochen später") << rhythmus << "1, 20, " + mi << 1 << "2025-03-20" << QStringList{"2025-03-19"};
        // Day view: 04-02 lies 28 days after the start, and 28 % 14 = 0.
        QTest::newRow("14 Tage: Tag") << rhythmus << "1, 20, " + mi << 0 << "2025-04-02" << QStringList{"2025-04-02"};
        // 03-26 lies 21 days after the start, which is not a multiple of 14.
        QTest::newRow("14 Tage: anderer Tag") << rhythmus << "1, 20, " + mi << 0 << "2025-03-26" << QStringList{};
        // The whole week of 02-19 lies before the start, so the interval is not counted backwards.
        QTest::newRow("14 Tage: vor dem Start") << rhythmus << "1, 20, " + mi << 1 << "2025-02-19" << QStringList{};
        // 2-day rhythm in the week 03-03 to 03-09: 03-03 would fit the interval but lies before
        // the start, leaving 05, 07 and 09.
        QTest::newRow("2 Tage: nicht vor dem Start") << rhythmus << "1, 21, " + mi << 1 << "2025-03-03"
                                                     << QStringList{"2025-03-05", "2025-03-07", "2025-03-09"};
        // A rhythm of 0 days, rhythm id 150 (even with 14 days stored), rhythm 0 and a missing
        // start each give no occurrence.
        QTest::newRow("Rhythmus 0 Tage") << rhythmus << "1, 22, " + mi << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("Rhythmus ab 150") << rhythmus << "1, 150, " + mi << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("kein Rhythmus") << rhythmus << "1, 0, " + mi << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("Rhythmus ohne Start") << rhythmus << "1, 20, NULL" << 1 << "2025-03-03" << QStringList{};
        // Values stored in forms other programs write: the day is the start's day.
        QTest::newRow("14 Tage: Start mit Uhrzeit") << rhythmus << "1, 20, " + mi + ".75" << 0 << "2025-03-19"
                                                   << QStringList{"2025-03-19"};
        // A start stored as text and a rhythm id stored as text with a trailing space are both
        // read as numbers.
        QTest::newRow("14 Tage: Start als Text") << rhythmus << "1, 20, '" + mi + "'" << 0 << "2025-03-19"
                                                << QStringList{"2025-03-19"};
        QTest::newRow("14 Tage: Rhythmus als Text") << rhythmus << "1, '20 ', " + mi << 0 << "2025-03-19"
                                                   << QStringList{"2025-03-19"};

        const QString woche = QStringLiteral("typ, zeitwoche, zeitpunkt");
        // Weekday 1 is Monday. 03-03 is the only Monday of this week and lies before the Wednesday
        // start, so nothing is shown.
        QTest::newRow("Montag: nicht vor dem Start") << woche << "2, '1', " + mi << 1 << "2025-03-05" << QStringList{};
        // In the next week, Monday 03-10 is after the start.
        QTest::newRow("Montag: Woche danach") << woche << "2, '1', " + mi << 1 << "2025-03-12" << QStringList{"2025-03-10"};
        QTest::newRow("Montag: Tag") << woche << "2, '1', " + mi << 0 << "2025-03-17" << QStringList{"2025-03-17"};
        // Day view of a Tuesday does not show a Monday series.
        QTest::newRow("Montag: Dienstag") << woche << "2, '1', " + mi << 0 << "2025-03-18" << QStringList{};
        // The weekday may also be stored as the day's name.
        QTest::newRow("Montag gespeichert als Name") << woche << "2, 'Montag', " + mi << 1 << "2025-03-12" << QStringList{"2025-03-10"};
        // Without a start, every Monday is shown, including 03-03.
        QTest::newRow("Montag ohne Start") << woche << "2, '1', NULL" << 1 << "2025-03-05" << QStringList{"2025-03-03"};
        // An unknown name or an empty weekday gives no occurrence.
        QTest::newRow("Wochentag unbekannt") << woche << "2, 'Mondtag', NULL" << 1 << "2025-03-05" << QStringList{};
        QTest::newRow("Wochentag leer") << woche << "2, '', NULL" << 1 << "2025-03-05" << QStringList{};
        // Spaces around the digit and a numeric value are read the same as '1'.
        QTest::newRow("Montag mit Leerzeichen") << woche << "2, ' 1 ', NULL" << 0 << "2025-03-10" << QStringList{"2025-03-10"};
        QTest::newRow("Montag als Zahl") << woche << "2, 1, NULL" << 0 << "2025-03-10" << QStringList{"2025-03-10"};
        // Both weeks contain a switch of daylight saving time; the weekly and the 14-day series
        // must still land on the same Sunday.
        QTest::newRow("Sonntag: Sommerzeit beginnt") << woche << "2, '7', " + mi << 1 << "2025-03-24" << QStringList{"2025-03-30"};
        QTest::newRow("Sonntag: Sommerzeit endet") << woche << "2, '7', " + mi << 1 << "2025-10-22" << QStringList{"2025-10-26"};
        const QString so = QString::number(tagTerminliste(QStringLiteral("2025-03-16")));
        // Start Sunday 03-16: 03-30 is 14 days later and 10-26 is 224 = 16 × 14 days later.
        QTest::newRow("14 Tage: Sommerzeit beginnt") << rhythmus << "1, 20, " + so << 1 << "2025-03-24" << QStringList{"2025-03-30"};
        QTest::newRow("14 Tage: Sommerzeit endet") << rhythmus << "1, 20, " + so << 1 << "2025-10-20" << QStringList{"2025-10-26"};

        const QString monat = QStringLiteral("typ, zeitmonat, zeitpunkt");
        // Day 31 in a month of 30 days falls on its last day: the week of 04-28 shows 04-30.
        QTest::newRow("31. im April: letzter Tag") << monat << "3, 31, NULL" << 1 << "2025-04-28" << QStringList{"2025-04-30"};
        QTest::newRow("31. im März") << monat << "3, 31, NULL" << 1 << "2025-03-31" << QStringList{"2025-03-31"};
        // February 2025 has 28 days, so day 31 falls on 02-28.
        QTest::newRow("31. im Februar") << monat << "3, 31, NULL" << 1 << "2025-02-24" << QStringList{"2025-02-28"};
        // In a month that has a 31st, the series is not also shown on the 30th.
        QTest::newRow("31. nicht am 30. März") << monat << "3, 31, NULL" << 0 << "2025-03-30" << QStringList{};
        QTest::newRow("15.: Tag") << monat << "3, 15, NULL" << 0 << "2025-04-15" << QStringList{"2025-04-15"};
        // The week 02-10 to 02-16 holds the 15th, but it lies before the start on 03-05.
        QTest::newRow("15.: nicht vor dem Start") << monat << "3, 15, " + mi << 1 << "2025-02-12" << QStringList{};
        // Monthly day 0 gives no occurrence; text with a leading space and a real 15.0 are read as
        // 15.
        QTest::newRow("Monatstag 0") << monat << "3, 0, NULL" << 1 << "2025-04-28" << QStringList{};
        QTest::newRow("Monatstag als Text") << monat << "3, ' 15', NULL" << 0 << "2025-04-15" << QStringList{"2025-04-15"};
        QTest::newRow("Monatstag mit Komma") << monat << "3, 15.0, NULL" << 0 << "2025-04-15" << QStringList{"2025-04-15"};

        const QString jahr = QStringLiteral("typ, zeitpunkt");
        const QString schalttag = QString::number(tagTerminliste(QStringLiteral("2024-02-29")));
        // The yearly series repeats the start's month and day. 2024-02-29 exists, 2025 has no 29
        // February and shows nothing (unlike the monthly fallback), and 2028 is a leap year again.
        QTest::newRow("29. Februar") << jahr << "4, " + schalttag << 1 << "2024-02-26" << QStringList{"2024-02-29"};
        QTest::newRow("29. Februar ohne Schaltjahr") << jahr << "4, " + schalttag << 1 << "2025-02-24" << QStringList{};
        QTest::newRow("29. Februar vier Jahre später") << jahr << "4, " + schalttag << 0 << "2028-02-29" << QStringList{"2028-02-29"};
        // The yearly series shows nothing before its start, and nothing without a start.
        QTest::newRow("jährlich: nicht vor dem Start") << jahr << "4, " + schalttag << 1 << "2020-02-26" << QStringList{};
        QTest::newRow("jährlich ohne Start") << jahr << "4, NULL" << 1 << "2024-02-26" << QStringList{};

        // Horse 2 (Max) is deactivated and horse 9 has no row, so its reminder is left out. As the
        // third row expects, the same series with a begin time is shown anyway.
        QTest::newRow("Pferd deaktiviert") << "typ, rhythmus, zeitpunkt, ursprung, npferd" << "1, 20, " + mi + ", 'pferd', 2"
                                           << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("Pferd fehlt") << "typ, rhythmus, zeitpunkt, ursprung, npferd" << "1, 20, " + mi + ", 'pferd', 9"
                                     << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("Pferd deaktiviert, mit Uhrzeit")
            << "typ, rhythmus, zeitpunkt, ursprung, npferd, beginnzeit" << "1, 20, " + mi + ", 'pferd', 2, 0.375" << 1
            << "2025-03-03" << QStringList{"2025-03-05"};
        // Series in the recycle bin, series of type 0 and view 2 give nothing.
        QTest::newRow("Papierkorb") << "typ, zeitwoche, papierkorb" << "2, '3', 1" << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("ohne Typ") << "typ, zeitwoche" << "0, '3'" << 1 << "2025-03-03" << QStringList{};
        QTest::newRow("Ansicht 2") << "typ, zeitwoche" << "2, '3'" << 2 << "2025-03-03" << QStringList{};
    }
    // Writes the row's series as id 1 and compares the days of the whole list.
    void serien()
    {
        QFETCH(QString, spalten);
        QFETCH(QString, werte);
        QFETCH(int, ansicht);
        QFETCH(QString, datum);
        QFETCH(QStringList, erwartet);
        serie(spalten, werte);
        QCOMPARE(tage(liste(ansicht, datum)), erwartet);
    }

    // The series in a rhythm are sought by their start days: on every day
    // and week shown, the list holds exactly the series a rhythm's interval
    // from its start falls on, counted here day by day, among starts spread
    // over more than a year, with and without a time of day, in the order of
    // their rows (not of their ids) with a weekly series among them.
    void rhythmusSerienWieGezaehlt_data()
    {
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QString>("datum");
        // The start Wednesday, the day after, a day mid-year and a new year's day, each in the day
        // and in the week view.
        for (const char* datum : {"2025-03-05", "2025-03-06", "2025-06-30", "2026-01-01"}) {
            QTest::newRow(qPrintable(QStringLiteral("Tag %1").arg(QString::fromLatin1(datum)))) << 0 << datum;
            QTest::newRow(qPrintable(QStringLiteral("Woche %1").arg(QString::fromLatin1(datum)))) << 1 << datum;
        }
    }
    void rhythmusSerienWieGezaehlt()
    {
        QFETCH(int, ansicht);
        QFETCH(QString, datum);
        // Days per rhythm id: 1 to 7 are the shipped rhythms, 20 and 21 come from kRhythmen. Ids
        // 22 and 150 are absent, so value() gives 0 and the expectation below shows none of their
        // series, as the list must not.
        const QHash<int, int> abstaende{{1, 28}, {2, 35}, {3, 42}, {4, 49}, {5, 56}, {6, 70}, {7, 84}, {20, 14}, {21, 2}};
        const double basis = tagTerminliste(QStringLiteral("2025-03-05"));
        struct TSerie {
            int id;
            int rhythmus;
            double start;
        };
        std::vector<TSerie> serien;
        QString skript;
        int nr = 0;
        // 41 starts per rhythm, from 30 days after the base to 410 days before it in steps of 11.
        // Their offsets then fall differently for each interval.
        for (const int rhythmus : {1, 2, 3, 4, 5, 6, 7, 20, 21, 22, 150}) {
            for (int vorher = -30; vorher <= 420; vorher += 11) {
                // nr counts the rows written so far, so the first row and every third after it get
                // a time of 0.75 on their start day.
                const double start = basis - vorher + (nr % 3 == 0 ? 0.75 : 0.0);
                // Ids falling while the rows rise: the list keeps the rows' order.
                const int id = 5000 - ++nr;
                serien.push_back({id, rhythmus, start});
                // The start is written with two decimals, which keeps .75 and .00 exact.
                skript += QStringLiteral("INSERT INTO termineR (id, typ, rhythmus, zeitpunkt) VALUES (%1, 1, %2, %3);")
                              .arg(id)
                              .arg(rhythmus)
                              .arg(start, 0, 'f', 2);
            }
            // Every Wednesday, among the rows of the rhythms.
            if (rhythmus == 5) {
                serien.push_back({7000, 0, 0});
                skript += QStringLiteral("INSERT INTO termineR (id, typ, zeitwoche) VALUES (7000, 2, '3');");
            }
        }
        DBase->fuehreSkriptAus(skript);

        QStringList erwartet;
        // The day view checks one day; the week view checks the seven days wochenTageVon gives.
        std::vector<double> tage{tagTerminliste(datum)};
        if (ansicht == 1) {
            const auto woche = wochenTageVon(tagTerminliste(datum));
            tage.assign(woche.begin(), woche.end());
        }
        // Series form the outer loop and days the inner one, so the list must bring each series'
        // days together, in the order of the rows.
        for (const TSerie& s : serien)
            for (const double tag : tage) {
                const int abstand = abstaende.value(s.rhythmus);
                const double starttag = std::floor(s.start);
                const bool mittwoch = s.rhythmus == 0 && datumAusTagesnummer(tag).dayOfWeek() == 3;
                // Example: for rhythm 21, a start 8.75 days before the base floors to 8 days
                // before it, and on the base day 8 % 2 = 0, so it is expected.
                if (mittwoch || (abstand > 0 && tag >= starttag && qint64(tag - starttag) % abstand == 0))
                    erwartet << QStringLiteral("%1 %2").arg(iso(tag)).arg(s.id);
            }
        QStringList gezeigt;
        // Records the statements from here on. fillaTerminListeR runs last in liste, so constLast
        // below is the series query.
        TAnweisungsKosten kosten(DBase->handle());
        for (const aTerminList& e : liste(ansicht, datum))
            gezeigt << QStringLiteral("%1 %2").arg(iso(e.dTag)).arg(e.nID);
        // The series in a rhythm are read in their index alone, the others
        // found in theirs.
        const QString details = abfragePlan(*DBase, kosten.anweisungen().constLast());
        // The rhythm series must be read through the covering index with a range on its day
        // expression, and the other series through idx_terminer_sonstige.
        for (const char* index : {"COVERING INDEX idx_terminer_rhythmus_tag (rhythmus=? AND <expr>>? AND <expr><?)",
                                  "INDEX idx_terminer_sonstige"})
            QVERIFY2(details.contains(QLatin1String(index)), qPrintable(details));
        // A plain scan of termineR would read every row for each list.
        QVERIFY2(!details.contains(QLatin1String("SCAN termineR; ")), qPrintable(details));
        // Keeps the comparison from passing on two empty lists.
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(gezeigt, erwartet);
    }

    // Checks the fields of a rhythm reminder and of a timed weekly series on Wednesday 2025-03-05.
    void serienEintrag()
    {
        const QString mi = QString::number(tagTerminliste(QStringLiteral("2025-03-05")));
        // Horse 3 (Moritz) has a NULL deaktiv, so the reminder is shown; its remark carries the
        // horse id as text.
        serie(QStringLiteral("typ, rhythmus, zeitpunkt, ursprung, npferd, thema, ort, nMitarbeiter"),
              "1, 20, " + mi + ", 'pferd', 3, 'Beschl.Rh Moritz', 'Stall <Nord>\r\nBox 4', 2");
        const auto l = liste(0, QStringLiteral("2025-03-05"));
        QCOMPARE(l.size(), size_t(1));
        QCOMPARE(l[0].nID, 1);
        QCOMPARE(l[0].sHerkunft, QStringLiteral("brhythmus"));
        QCOMPARE(l[0].sBemerkung, QStringLiteral("3"));
        QCOMPARE(l[0].nArt, nArtBeschlagFaellig);
        QCOMPARE(l[0].nBild, 0);
        QCOMPARE(l[0].nMitarbeiter, 2);
        // The place is HTML-escaped, and its CRLF becomes <br>.
        QCOMPARE(l[0].sOrt, QStringLiteral("Stall &lt;Nord&gt;<br>Box 4"));
        // Without a time the reminder runs from 0 for half an hour.
        QCOMPARE(l[0].dBeginn, 0.0);
        QCOMPARE(l[0].dEnde, dHalbeStunde);

        // A weekly Wednesday series with times is shown after series 1, with its own times, kind
        // nArtMitZeit and no origin.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termineR (id, typ, zeitwoche, beginnzeit, endezeit) "
                                           "VALUES (2, 2, '3', 0.375, 0.4375)"));
        const auto zwei = liste(0, QStringLiteral("2025-03-05"));
        QCOMPARE(zwei.size(), size_t(2));
        QCOMPARE(zwei[1].nArt, nArtMitZeit);
        QCOMPARE(zwei[1].sHerkunft, QString());
        QCOMPARE(zwei[1].dBeginn, 0.375);
        QCOMPARE(zwei[1].dEnde, 0.4375);
    }

    // Friday to Tuesday: Friday to Sunday in its week, Monday and Tuesday in
    // the next, once on a single day; always kind 2.
    void mehrtaegig()
    {
        // The appointment runs from Friday 2025-03-07 to Tuesday 03-11.
        termin(QStringLiteral("thema, beginn, ende"),
               QStringLiteral("'Urlaub', %1, %2").arg(tagTerminliste(QStringLiteral("2025-03-07"))).arg(tagTerminliste(QStringLiteral("2025-03-11"))));
        auto l = liste(1, QStringLiteral("2025-03-05"));
        QCOMPARE(tage(l), QStringList({"2025-03-07", "2025-03-08", "2025-03-09"}));
        for (const auto& e : l)
            QCOMPARE(e.nArt, nArtMehrtaegig);
        // The next week shows only the remaining Monday and Tuesday, and a day after the end shows
        // nothing.
        QCOMPARE(tage(liste(1, QStringLiteral("2025-03-12"))), QStringList({"2025-03-10", "2025-03-11"}));
        l = liste(0, QStringLiteral("2025-03-08"));
        QCOMPARE(tage(l), QStringList({"2025-03-08"}));
        QCOMPARE(l[0].nArt, nArtMehrtaegig);
        QCOMPARE(tage(liste(0, QStringLiteral("2025-03-12"))), QStringList());
    }

    // An appointment that began long ago and still runs is shown, whoever
    // wrote it: the day list looks back as far as the longest appointment
    // the table holds. Days relative to Monday 2025-03-03.
    void langeTermineVonFrueher_data()
    {
        // Begin and end are day offsets from Monday 2025-03-03; the week view of 03-05 covers
        // 03-03 to 03-09.
        QTest::addColumn<double>("beginn");
        QTest::addColumn<double>("ende");
        QTest::addColumn<QStringList>("erwartet");
        const QStringList woche = {"2025-03-03", "2025-03-04", "2025-03-05", "2025-03-06",
                                   "2025-03-07", "2025-03-08", "2025-03-09"};
        QTest::newRow("seit 300 Tagen, noch 100") << -300.0 << 100.0 << woche;
        // An appointment that ends on Sunday before the week stays out.
        QTest::newRow("endet am Sonntag davor") << -30.0 << -1.0 << QStringList{};
        QTest::newRow("zwei Jahre bis Montag") << -730.0 << 0.0 << QStringList{"2025-03-03"};
        // A begin with a time of day, ending early on Monday, still reaches only Monday.
        QTest::newRow("Beginn mit Uhrzeit bis Montag früh") << -730.4 << 0.25 << QStringList{"2025-03-03"};
        // Begins on Sunday inside the week and runs on beyond it: only Sunday.
        QTest::newRow("beginnt Sonntag") << 6.0 << 40.0 << QStringList{"2025-03-09"};
        // Around the length from which an appointment counts as long.
        QTest::newRow("31 Tage bis Mittwoch") << -29.0 << 2.0 << woche.mid(0, 3);
        QTest::newRow("32 Tage bis Montag") << -32.0 << 0.0 << QStringList{"2025-03-03"};
        QTest::newRow("33 Tage bis Montag") << -33.0 << 0.0 << QStringList{"2025-03-03"};
        QTest::newRow("32,5 Tage bis Montag früh") << -32.25 << 0.25 << QStringList{"2025-03-03"};
        // A four-year appointment needs the look-back to reach far enough, whether or not it ends
        // before the week.
        QTest::newRow("vier Jahre, endet am Sonntag davor") << -1461.0 << -1.0 << QStringList{};
        QTest::newRow("vier Jahre bis Mittwoch") << -1461.0 << 2.0 << woche.mid(0, 3);
    }
    void langeTermineVonFrueher()
    {
        QFETCH(double, beginn);
        QFETCH(double, ende);
        QFETCH(QStringList, erwartet);
        const double montag = tagTerminliste(QStringLiteral("2025-03-03"));
        // A one-day appointment on the Friday before the week, which must stay out in every row.
        termin(QStringLiteral("thema, beginn, ende"), QStringLiteral("'kurz', %1, %1").arg(montag - 3));
        termin(QStringLiteral("thema, beginn, ende"),
               QStringLiteral("'lang', %1, %2").arg(floatZuSql(montag + beginn), floatZuSql(montag + ende)));
        QCOMPARE(tage(liste(1, QStringLiteral("2025-03-05"))), erwartet);
    }

    // The week costs what its appointments cost: ten times the years of
    // earlier appointments leave it as it was, also when one appointment
    // runs through all those years.
    void wocheUnabhaengigVonDenJahrenDavor()
    {
        // Checks the step count of the week query. A tenfold growth of earlier rows may raise it
        // by at most a fifth.
        const double montag = tagTerminliste(QStringLiteral("2025-03-03"));
        // Appointments of up to three days, the last ending before the week.
        const auto fruehere = [&](int von, int bis, int abstand, int tage) {
            DBase->fuehreSqlAus(QStringLiteral(
                "INSERT INTO termine (id, thema, beginn, ende, beginnzeit, endezeit) "
                "WITH RECURSIVE n(i) AS (SELECT %1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                "SELECT i, 'früher', %3 - %4 - (i % %5), %3 - %4 - (i % %5) + (i % 3), 0.375, 0.4 FROM n")
                                    .arg(von).arg(bis).arg(floatZuSql(montag)).arg(abstand).arg(tage));
        };
        // Counts the SQL steps of one week list and returns them with the list's size.
        const auto kosten = [&] {
            TAnweisungsKosten k(DBase->handle());
            const auto l = liste(1, QStringLiteral("2025-03-05"));
            return std::pair{k.schritte(), l.size()};
        };
        // One appointment in the week, and a twelve-year one (4380 days back to 100 days ahead)
        // that runs through all the earlier years.
        termin(QStringLiteral("thema, beginn, ende"), QStringLiteral("'diese Woche', %1, %1").arg(montag + 2));
        termin(QStringLiteral("thema, beginn, ende"),
               QStringLiteral("'zwölf Jahre', %1, %2").arg(floatZuSql(montag - 4380), floatZuSql(montag + 100)));
        fruehere(1000, 1999, 3, 365);
        const auto einJahr = kosten();
        // Another 9000 rows beginning 368 to 3652 days before Monday, all ending long before the
        // week.
        fruehere(2000, 10999, 368, 3285);
        const auto zehnJahre = kosten();
        // Same entries; example: 1000 steps for one year allow at most 1200 for ten.
        QCOMPARE(zehnJahre.second, einJahr.second);
        QVERIFY2(zehnJahre.first <= einJahr.first + einJahr.first / 5,
                 qPrintable(QStringLiteral("%1 %2").arg(einJahr.first).arg(zehnJahre.first)));
    }

    // Columns: the extra termine columns and values, then the expected kind, origin, picture,
    // begin, end and shown subject.
    void einzeltermine_data()
    {
        QTest::addColumn<QString>("spalten");
        QTest::addColumn<QString>("werte");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("herkunft");
        QTest::addColumn<int>("bild");
        QTest::addColumn<double>("beginn");
        QTest::addColumn<double>("ende");
        QTest::addColumn<QString>("thema");
        // Without a time the kind is 1, from 0 for half an hour. Equal begin and end, or no end,
        // get half an hour added to the begin.
        QTest::newRow("ohne Uhrzeit") << "thema" << "'Messe'" << 1 << "" << -1 << 0.0 << dHalbeStunde << "Messe";
        QTest::newRow("Beginn gleich Ende") << "thema, beginnzeit, endezeit" << "'x', 0.375, 0.375" << 0 << "" << -1
                                            << 0.375 << 0.375 + dHalbeStunde << "x";
        QTest::newRow("ohne Ende") << "thema, beginnzeit" << "'x', 0.375" << 0 << "" << -1 << 0.375
                                   << 0.375 + dHalbeStunde << "x";
        // An end before the begin is kept as written.
        QTest::newRow("Ende vor Beginn bleibt") << "thema, beginnzeit, endezeit" << "'x', 0.5, 0.375" << 0 << "" << -1
                                                << 0.5 << 0.375 << "x";
        // Origin 'pferd' in any case, with a horse, gives origin beschlag and picture 4: kind 3
        // without a time, kind 0 with one.
        QTest::newRow("Beschlag ohne Uhrzeit") << "thema, ursprung, nPferd" << "'Beschlag', 'pferd', 1" << 3
                                               << "beschlag" << 4 << 0.0 << dHalbeStunde << "Beschlag";
        QTest::newRow("Beschlag mit Uhrzeit") << "thema, ursprung, nPferd, beginnzeit" << "'B', 'Pferd', 3, 0.5" << 0
                                              << "beschlag" << 4 << 0.5 << 0.5 + dHalbeStunde << "B";
        // Origin 'Vorg.' or 'vorgang' gives origin vorgang and picture 3. A subject that only
        // begins with 'Vorg' does not.
        QTest::newRow("Vorgang") << "thema, ursprung, nVorgang" << "'Vorg. => 12', 'Vorg.', 12" << 0 << "vorgang" << 3
                                 << 0.0 << dHalbeStunde << "Vorg. =&gt; 12";
        QTest::newRow("Vorgang alt") << "thema, ursprung" << "'x', 'vorgang'" << 0 << "vorgang" << 3 << 0.0
                                     << dHalbeStunde << "x";
        QTest::newRow("Vorgespräch ist kein Vorgang") << "thema" << "'Vorgespräch Stall'" << 1 << "" << -1 << 0.0
                                                      << dHalbeStunde << "Vorgespräch Stall";
        // Origin 'Kasse' keeps kind 1 without an origin.
        QTest::newRow("Kasse ganztags") << "thema, ursprung" << "'Kasse', 'Kasse'" << 1 << "" << -1 << 0.0
                                        << dHalbeStunde << "Kasse";
        // A short reference kd/A/17 shows owner 17 as 'name, first name (customer no.)', escaped.
        // pfd/A/3 shows horse 3's name, and without a number the text stays.
        QTest::newRow("Kunde als Kurzverweis") << "thema" << "'kd/A/17'" << 1 << "" << -1 << 0.0 << dHalbeStunde
                                               << "Meyer &amp; Söhne, Anna (K-17)";
        QTest::newRow("Pferd als Kurzverweis") << "thema" << "'pfd/A/3'" << 1 << "" << -1 << 0.0 << dHalbeStunde
                                               << "Moritz";
        QTest::newRow("Kurzverweis ohne Zahl") << "thema" << "'kd/A/x'" << 1 << "" << -1 << 0.0 << dHalbeStunde
                                               << "kd/A/x";
        // A CRLF in the subject becomes <br>.
        QTest::newRow("Zeilenumbruch") << "thema" << "'a\r\nb'" << 1 << "" << -1 << 0.0 << dHalbeStunde << "a<br>b";
    }
    void einzeltermine()
    {
        QFETCH(QString, spalten);
        QFETCH(QString, werte);
        QFETCH(int, art);
        QFETCH(QString, herkunft);
        QFETCH(int, bild);
        QFETCH(double, beginn);
        QFETCH(double, ende);
        QFETCH(QString, thema);
        const double t = tagTerminliste(QStringLiteral("2025-03-05"));
        // One one-day appointment on Wednesday 2025-03-05, read in the week view.
        termin(spalten + QStringLiteral(", beginn, ende"), werte + QStringLiteral(", %1, %1").arg(t));
        // "=>" written by the fixture as it stands is shown as the text it is.
        const auto l = liste(1, QStringLiteral("2025-03-05"));
        QCOMPARE(l.size(), size_t(1));
        QCOMPARE(l[0].dTag, t);
        QCOMPARE(l[0].nArt, art);
        QCOMPARE(l[0].sHerkunft, herkunft);
        QCOMPARE(l[0].nBild, bild);
        QCOMPARE(l[0].dBeginn, beginn);
        QCOMPARE(l[0].dEnde, ende);
        QCOMPARE(l[0].sThema, thema.replace(QStringLiteral("=&gt;"), QStringLiteral("=>")));
    }

    // The list leaves out a deactivated horse (2), a horse without a row (9), the recycle bin and
    // a day of 0.
    void nichtGezeigt()
    {
        const double t = tagTerminliste(QStringLiteral("2025-03-05"));
        termin(QStringLiteral("ursprung, nPferd, beginn, ende"), QStringLiteral("'pferd', 2, %1, %1").arg(t));
        termin(QStringLiteral("ursprung, nPferd, beginn, ende"), QStringLiteral("'pferd', 9, %1, %1").arg(t));
        termin(QStringLiteral("thema, beginn, ende, papierkorb"), QStringLiteral("'weg', %1, %1, 1").arg(t));
        termin(QStringLiteral("thema, beginn, ende"), QStringLiteral("'ohne Tag', 0, 0"));
        QVERIFY(liste(1, QStringLiteral("2025-03-05")).empty());
        QVERIFY(liste(0, QStringLiteral("2025-03-06")).empty());
    }

    // A horse's shoeing appointment and rhythm reminder are left out when
    // the horse's first row (the lowest rowid of its id) is deactivated
    // (ifnull(deaktiv, 0) = 1) or there is none: the day lists tell it in
    // the indexes, the plain rule reads the row.
    void deaktiviertWieDieErsteZeile_data()
    {
        QTest::addColumn<QString>("pferde");  // the values of (id, deaktiv) rows, in rowid order
        QTest::addColumn<QString>("nPferd");
        QTest::newRow("aktiv") << "(50, 0)" << "50";
        QTest::newRow("deaktiviert") << "(50, 1)" << "50";
        QTest::newRow("NULL") << "(50, NULL)" << "50";
        QTest::newRow("2") << "(50, 2)" << "50";
        QTest::newRow("-1") << "(50, -1)" << "50";
        QTest::newRow("Text 1") << "(50, '1')" << "50";
        QTest::newRow("Text ja") << "(50, 'ja')" << "50";
        QTest::newRow("1.0") << "(50, 1.0)" << "50";
        QTest::newRow("1.5") << "(50, 1.5)" << "50";
        QTest::newRow("Blob") << "(50, X'01')" << "50";
        QTest::newRow("fehlt") << "(51, 1)" << "50";
        QTest::newRow("ohne Pferd") << "(50, 1)" << "NULL";
        QTest::newRow("Pferd als Text") << "(50, 1)" << "'50'";
        QTest::newRow("erste aktiv, zweite deaktiviert") << "(50, 0), (50, 1)" << "50";
        QTest::newRow("erste deaktiviert, zweite aktiv") << "(50, 1), (50, 0)" << "50";
        QTest::newRow("erste NULL, zweite deaktiviert") << "(50, NULL), (50, 1)" << "50";
    }
    void deaktiviertWieDieErsteZeile()
    {
        QFETCH(QString, pferde);
        QFETCH(QString, nPferd);
        // Rows are inserted in the given order, so their rowids follow it.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO pferd (id, deaktiv) VALUES %1").arg(pferde));
        const QString tag = QString::number(tagTerminliste(QStringLiteral("2025-03-05")));
        termin(QStringLiteral("ursprung, nPferd, beginn, ende"), QStringLiteral("'pferd', %1, %2, %2").arg(nPferd, tag));
        serie(QStringLiteral("typ, rhythmus, zeitpunkt, ursprung, npferd"), QStringLiteral("1, 20, %1, 'pferd', %2").arg(tag, nPferd));
        // The expectation comes from the plain rule run by SQLite itself: the row with the lowest
        // rowid for the id decides, and no row means not shown. This holds for text, real and blob
        // values however SQLite compares them.
        const auto erste = DBase->oeffneAbfrage(
            QStringLiteral("SELECT ifnull(deaktiv, 0) = 1 AS aus FROM pferd WHERE id = %1 ORDER BY rowid LIMIT 1").arg(nPferd));
        const bool gezeigt = !erste->istEnde() && erste->feldAlsInt(u"aus") == 0;
        // The appointment and the reminder must both be shown, or neither.
        QCOMPARE(liste(0, QStringLiteral("2025-03-05")).size(), size_t(gezeigt ? 2 : 0));
    }

    // Appointments of the same day and time come in the order of their rows
    // (those begun long ago by their ends first), whatever their ids and
    // texts; the recycle bin and days of 0 stay out. The days are read in
    // their index alone, the earlier appointments in theirs.
    void gleicheZeitInDerReihenfolgeDerZeilen_data()
    {
        // In the day view the appointments begun long ago come first, by their ends (211 and 212
        // end on day 5 before 210 on day 10). Then come those since Sunday, then the day's own.
        // The week view repeats each multi-day appointment per day it covers (211 seven times, 207
        // four) and ends with Thursday's 214.
        QTest::addColumn<int>("ansicht");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("Tag") << 0 << QList<int>{211, 212, 210, 207, 208, 204, 203, 201, 202, 213, 206};
        QTest::newRow("Woche") << 1
                               << QList<int>{211, 211, 211, 211, 211, 211, 211, 212, 212, 212, 212, 212, 212, 212,
                                             210, 210, 210, 210, 210, 210, 210, 207, 207, 207, 207, 208, 208, 208,
                                             208, 208, 204, 203, 201, 202, 213, 206, 214};
    }
    void gleicheZeitInDerReihenfolgeDerZeilen()
    {
        QFETCH(int, ansicht);
        QFETCH(QList<int>, erwartet);
        const double d = tagTerminliste(QStringLiteral("2025-03-05"));
        // id, subject, begin, end, time, origin, recycle bin: in rowid order.
        const QList<QStringList> zeilen = {
            {"203", "'z'", "0", "0", "0.375", "'kasse'", "0"},
            {"201", "'a'", "0", "0", "0.375", "'Vorg.'", "NULL"},
            {"202", "'m'", "0", "0", "0.375", "NULL", "0.0"},
            {"204", "'ohne Zeit'", "0", "0", "NULL", "NULL", "0"},
            {"205", "'weg'", "0", "0", "0.375", "NULL", "1"},
            {"215", "'weg als Text'", "0", "0", "0.375", "NULL", "'x'"},
            {"206", "'mit Uhrzeit im Tag'", "0.5", "0.5", "0.375", "NULL", "0"},
            {"207", "'seit Sonntag'", "-3", "1", "0.5", "NULL", "0"},
            {"208", "'seit Sonntag, länger'", "-3", "2", "0.5", "NULL", "0"},
            {"209", "'seit Sonntag, im Papierkorb'", "-3", "2", "0.5", "NULL", "1"},
            {"210", "'lang, endet spät'", "-100", "10", "0.25", "NULL", "0"},
            {"211", "'lang, endet früh'", "-100", "5", "0.25", "NULL", "0"},
            {"212", "'lang, endet früh, später geschrieben'", "-100", "5", "0.25", "NULL", "0"},
            {"213", "'später am Tag'", "0", "0", "0.5", "NULL", "0"},
            {"214", "'Donnerstag'", "1", "1", "0.125", "NULL", "0"},
            {"216", "'ohne Tag'", "NULL", "NULL", "0.125", "NULL", "0"},
        };
        for (const QStringList& z : zeilen)
            DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, thema, beginn, ende, beginnzeit, ursprung, "
                                               "papierkorb) VALUES (%1, %2, %3, %4, %5, %6, %7)")
                                    .arg(z[0], z[1],
                                         z[2] == QLatin1String("NULL") ? z[2] : floatZuSql(d + z[2].toDouble()),
                                         z[3] == QLatin1String("NULL") ? z[3] : floatZuSql(d + z[3].toDouble()), z[4],
                                         z[5], z[6]));
        // Only fillaTerminListe runs here, so constFirst below is its day query.
        TAnweisungsKosten kosten(DBase->handle());
        std::vector<aTerminList> l;
        fillaTerminListe(*DBase, l, ansicht, d);
        QList<int> ids;
        for (const aTerminList& e : l)
            ids << e.nID;
        QCOMPARE(ids, erwartet);

        const QString details = abfragePlan(*DBase, kosten.anweisungen().constFirst());
        // The day query must read the days through the covering index and the multi-day and long
        // appointments through their own indexes.
        for (const char* index : {"COVERING INDEX idx_termine_tag", "INDEX idx_termine_mehrtaegig", "INDEX idx_termine_lang"})
            QVERIFY2(details.contains(QLatin1String(index)), qPrintable(details));
    }

    // A begin with its time of day in the day number (as other programs
    // write it) is shown on that day, not as a span of days.
    void beginnMitUhrzeit()
    {
        // Sunday 2025-03-09 from .375 to .40625 stays within the day, so it is shown once, with
        // kind nArtGanztags.
        const double t = tagTerminliste(QStringLiteral("2025-03-09"));
        termin(QStringLiteral("thema, beginn, ende"), QStringLiteral("'x', %1, %2").arg(floatZuSql(t + 0.375), floatZuSql(t + 0.40625)));
        const auto l = liste(1, QStringLiteral("2025-03-05"));
        QCOMPARE(tage(l), QStringList({"2025-03-09"}));
        QCOMPARE(l[0].nArt, nArtGanztags);
    }

    // Orders entries by day: -1, 1, or 0 for the same day.
    void sortierung()
    {
        aTerminList a, b;
        a.dTag = 1;
        b.dTag = 2;
        QCOMPARE(vergleicheTerminTag(a, b), -1);
        QCOMPARE(vergleicheTerminTag(b, a), 1);
        QCOMPARE(vergleicheTerminTag(a, a), 0);
    }

    // Digits 1 to 7 and day names give the weekday; 8 and an empty text give 0. zeitwocheText
    // writes the digit.
    void wochentage()
    {
        QCOMPARE(wochentagAusZeitwoche(QStringLiteral("1")), 1);
        QCOMPARE(wochentagAusZeitwoche(QStringLiteral("Sonntag")), 7);
        QCOMPARE(wochentagAusZeitwoche(QStringLiteral("8")), 0);
        QCOMPARE(wochentagAusZeitwoche(QString()), 0);
        QCOMPARE(zeitwocheText(3), QStringLiteral("3"));
    }

    // fuelleTagesTermine replaces the list: 'alt' is gone. The entries come in time order, with
    // the recycle bin and the next day left out.
    void tagesTermine()
    {
        const double t = tagTerminliste(QStringLiteral("2025-03-05"));
        termin(QStringLiteral("thema, ort, bemerkung, beginn, ende, beginnzeit, endezeit"),
               QStringLiteral("'<b>Vorg.</b>', 'Hof <Nord>', 'Zeile 1\r\nZeile 2', %1, %1, 0.5, 0.5625").arg(t));
        termin(QStringLiteral("thema, beginn, ende, beginnzeit"), QStringLiteral("'früh', %1, %1, 0.375").arg(t));
        termin(QStringLiteral("thema, beginn, ende, beginnzeit, papierkorb"),
               QStringLiteral("'gelöscht', %1, %1, 0.4, 1").arg(t));
        termin(QStringLiteral("thema, beginn, ende, beginnzeit"), QStringLiteral("'morgen', %1, %1, 0.4").arg(t + 1));
        QStringList eintraege{QStringLiteral("alt")};
        fuelleTagesTermine(*DBase, eintraege, t);
        QCOMPARE(eintraege.size(), 4);
        // 0.375 is 09:00; without an end the entry lasts half an hour.
        QCOMPARE(eintraege[0], QStringLiteral("09:00 - 09:30<br>früh<hr>"));
        // Between 09:30 and 12:00 a link offers a new appointment at the free time.
        QCOMPARE(eintraege[1], QStringLiteral("<a href=\"zeit:09:30:00\">Hier klicken für Termin um 09:30</a>"));
        // 0.5 to 0.5625 is 12:00 to 13:30. The subject keeps <b>, the place is escaped and the
        // remark's lines become <br>.
        QCOMPARE(eintraege[2], QStringLiteral("12:00 - 13:30<br><b>Vorg.</b><br>Hof &lt;Nord&gt;<br>Zeile 1<br>Zeile 2<hr>"));
        // The time comes from a 'zeit:' link as HH:MM; any other link gives an empty text.
        QCOMPARE(zeitAusTagesLink(QStringLiteral("zeit:13:30:00")), QStringLiteral("13:30"));
        QCOMPARE(zeitAusTagesLink(QStringLiteral("pferd;3")), QString());
        // A day without appointments empties the list.
        fuelleTagesTermine(*DBase, eintraege, t + 2);
        QVERIFY(eintraege.isEmpty());
    }

    // Subject and remark keep their harmless tags; anything else stored there
    // (a picture from the disk, a script, a foreign link) shows as text.
    void tagesTermineZeigenKeinFremdesHtml()
    {
        const double t = tagTerminliste(QStringLiteral("2025-03-05"));
        termin(QStringLiteral("thema, bemerkung, beginn, ende, beginnzeit"),
               QStringLiteral("'Beschl.Rh <a href=\"pferd;7\">Bella</a> <img src=\"/etc/passwd\">',"
                              " '<script>x</script> & <i>gut</i>', %1, %1, 0.5").arg(t));
        QStringList eintraege;
        fuelleTagesTermine(*DBase, eintraege, t);
        QCOMPARE(eintraege.size(), 2);
        // The link's tag is dropped and its text kept. The picture and the script are escaped, &
        // becomes &amp;, and <i> stays.
        QCOMPARE(eintraege[0], QStringLiteral("12:00 - 12:30<br>Beschl.Rh Bella &lt;img src=&quot;/etc/passwd&quot;&gt;"
                                              "<br>&lt;script&gt;x&lt;/script&gt; &amp; <i>gut</i><hr>"));
    }

    // On the demo database a week of the planner holds the due shoeings and
    // the orders of that week, and the occurrences of its series (the
    // horses' rhythms, the weekly fixed dates), every one on a day of the week.
    void demoDatenbank()
    {
        // Replaces init's empty copy with the demo copy and refills the rhythm buffer from its
        // table.
        DBase = oeffneDemoKopie(m_ordner.path());
        puffer_Beschlagsrhythmus(*DBase);
        const auto l = liste(1, QStringLiteral("2025-07-02"));
        QVERIFY(!l.empty());
        const std::array<double, 7> aWochenTage = wochenTageVon(tagTerminliste(QStringLiteral("2025-07-02")));
        for (const auto& e : l) {
            QVERIFY(e.dTag >= aWochenTage.front() && e.dTag <= aWochenTage.back());
            QVERIFY(e.sHerkunft == QLatin1String("beschlag") || e.sHerkunft == QLatin1String("vorgang") ||
                    e.sHerkunft.isEmpty() || e.sHerkunft == QLatin1String("brhythmus"));
        }
        // Entries with picture 0 are series, so the other entries must match the count of termine
        // beginning in the week.
        const qint64 roh = zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine WHERE beginn >= %1 AND beginn < %2")
                                            .arg(aWochenTage.front())
                                            .arg(aWochenTage.back() + 1));
        const auto einzeln = std::count_if(l.begin(), l.end(), [](const aTerminList& e) { return e.nBild != 0; });
        QCOMPARE(qint64(einzeln), roh);
        QVERIFY(std::any_of(l.begin(), l.end(), [](const aTerminList& e) { return e.sHerkunft == QLatin1String("brhythmus"); }));
        QVERIFY(std::any_of(l.begin(), l.end(), [](const aTerminList& e) { return e.nBild == 0 && e.nArt == nArtMitZeit; }));
    }

    // The words the program wrote into an appointment in German read in the
    // language shown; the user's own words stay.
    void texteInDerSpracheDerAnzeige_data()
    {
        // Columns: the text as stored and as shown in English.
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("englisch");
        QTest::newRow("Vorgang") << R"(Vorg. => <a href="Vorg.;1;7">AUF10007</a>)"
                                 << R"(Ord. => <a href="Vorg.;1;7">AUF10007</a>)";
        QTest::newRow("Bemerkung") << R"(Kunde => <a href="kunde;3">Meier</a><br>Pferd(e) => <a href="pferd;5">Bella</a>)"
                                   << R"(Customer => <a href="kunde;3">Meier</a><br>Horse(s) => <a href="pferd;5">Bella</a>)";
        QTest::newRow("Serie") << R"(Beschl.Rh <a href="pferd;5">Bella</a>)" << R"(Shoeing rh. <a href="pferd;5">Bella</a>)";
        QTest::newRow("eigener Text") << "Kunde: Meier anrufen" << "Kunde: Meier anrufen";
        QTest::newRow("leer") << "" << "";
    }
    void texteInDerSpracheDerAnzeige()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, englisch);
        // In German the text comes back unchanged.
        QCOMPARE(TTerminSprache().text(gespeichert), gespeichert);
        // The language switch as the start makes it, without a window to
        // translate: the words of the list need only the language code.
        setzeUebersetzung(QStringLiteral("english"), testBinOrdner() + QStringLiteral("/"));
        leiteSprachcodeAb();
        const QString ergebnis = TTerminSprache().text(gespeichert);
        setzeUebersetzung(QStringLiteral("deutsch"), QString());
        leiteSprachcodeAb();
        QCOMPARE(ergebnis, englisch);
    }

    // The texts of a row as the lists show them, for an appointment and for
    // a series (whose remark stays its own): subject and remark in the
    // language shown with their line breaks as <br>, the place escaped; in
    // English too, the way the words are looked up once for the whole list.
    void zeilenTexte_data()
    {
        // Columns: the texts stored, the language and the texts the list must show.
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<QString>("ort");
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("zeigtThema");
        QTest::addColumn<QString>("zeigtBemerkung");
        QTest::addColumn<QString>("zeigtOrt");
        const QString vorgang = R"(Vorg. => <a href="Vorg.;1;7">AUF10007</a>)";
        const QString kunde = "Kunde => <a href=\"kunde;3\">Meier</a><br>Pferd(e) => <a href=\"pferd;5\">Bella</a>\r\nHufe kürzen";
        const QString ort = "Stall \"Süd\" & Weide\r\nBox <4>";
        const QString ortHtml = "Stall &quot;Süd&quot; &amp; Weide<br>Box &lt;4&gt;";
        QTest::newRow("Vorgang") << vorgang << kunde << ort << "deutsch" << vorgang
                                 << "Kunde => <a href=\"kunde;3\">Meier</a><br>Pferd(e) => <a href=\"pferd;5\">Bella</a><br>Hufe kürzen"
                                 << ortHtml;
        QTest::newRow("Vorgang englisch") << vorgang << kunde << ort << "english"
                                          << R"(Ord. => <a href="Vorg.;1;7">AUF10007</a>)"
                                          << "Customer => <a href=\"kunde;3\">Meier</a><br>Horse(s) => <a href=\"pferd;5\">Bella</a><br>Hufe kürzen"
                                          << ortHtml;
        QTest::newRow("eigene Texte") << "Größe messen" << "Kunde: Müller anrufen\r\n\r\nBeschlag vorne" << "Weißenfels"
                                      << "english" << "Größe messen" << "Kunde: Müller anrufen<br><br>Beschlag vorne"
                                      << "Weißenfels";
        // A word in the middle is kept, but after <br> it is translated. A lone CR in the place
        // stays as it is.
        QTest::newRow("Wort mitten im Text") << "Termin Beschlag Bella" << "x<br>Pferd(e) => y" << "a\rb" << "english"
                                             << "Termin Beschlag Bella" << "x<br>Horse(s) => y" << "a\rb";
        // 'Kasse' and 'Beschl.Rh' alone stay, but with a following text ('Kasse => 12', 'Beschlag
        // Bella') they are translated.
        QTest::newRow("Wort ohne Trenner") << "Kasse" << "Beschl.Rh" << "" << "english" << "Kasse" << "Beschl.Rh" << "";
        QTest::newRow("Beschlag englisch") << "Beschlag Bella" << "Kasse => 12" << "" << "english" << "Shoeing Bella"
                                           << "Cash => 12" << "";
        QTest::newRow("leer") << "" << "" << "" << "deutsch" << "" << "" << "";
    }
    void zeilenTexte()
    {
        QFETCH(QString, thema);
        QFETCH(QString, bemerkung);
        QFETCH(QString, ort);
        QFETCH(QString, sprache);
        QFETCH(QString, zeigtThema);
        QFETCH(QString, zeigtBemerkung);
        QFETCH(QString, zeigtOrt);
        const double t = tagTerminliste(QStringLiteral("2025-03-05"));
        // Bound parameters put the texts into the table unchanged; the appointment lies on the
        // viewed Wednesday.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, thema, bemerkung, ort, beginn, ende) "
                                            "VALUES (1, ?1, ?2, ?3, ?4, ?4)"),
                             {thema, bemerkung, ort, t});
        // A weekly Wednesday series with the same texts, shown on the same day.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termineR (id, typ, zeitwoche, thema, bemerkung, ort) "
                                            "VALUES (2, 2, '3', ?1, ?2, ?3)"),
                             {thema, bemerkung, ort});
        // The language is set before the list is built, and reset to German before any comparison
        // can fail.
        if (sprache != QLatin1String("deutsch"))
            setzeUebersetzung(sprache, testBinOrdner() + QStringLiteral("/"));
        leiteSprachcodeAb();
        const auto l = liste(0, QStringLiteral("2025-03-05"));
        setzeUebersetzung(QStringLiteral("deutsch"), QString());
        leiteSprachcodeAb();
        // One appointment and one series, each of which must show the same texts.
        QCOMPARE(l.size(), size_t(2));
        for (const aTerminList& e : l) {
            QCOMPARE(e.sThema, zeigtThema);
            QCOMPARE(e.sBemerkung, zeigtBemerkung);
            QCOMPARE(e.sOrt, zeigtOrt);
        }
    }
};

TARNISEL_TEST_MAIN(TestTerminListe)
#include "tst_terminliste.moc"
