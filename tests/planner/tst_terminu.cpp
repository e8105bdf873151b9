/*
 * Qt Test cases for the planner's appointment functions. Before every test, init builds a fresh
 * empty company database in a temporary directory, and one test switches to a demo copy instead.
 * Tests set up rows either through the functions under test or with raw SQL through termin(), then
 * read single values back with wertTerminu. The code under test shares the globals DBase,
 * sBenutzer and nzeiteinheit and a fixed test clock, so tests that change them rely on init and
 * cleanup to restore them. Dates are day numbers from tagesnummerAusDatum, and times are fractions
 * of a day.
 */
#include "../data/DBTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "terminU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTerminListe.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// Gives the planner day number for a calendar date, so expected values come from the same
// conversion the code under test uses.
double tagTerminu(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

// Gives a time as a fraction of a day: 08:30 is 510 minutes, and 510 / 1440 ≈ 0.354. Expected
// results are built from the same division, so the compared doubles match exactly.
double uhrTerminu(int stunde, int minute)
{
    return (stunde * 60 + minute) / 1440.0;
}

double wertTerminu(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    // Returns -1 both when there is no row and when the first column is NULL. Tests therefore
    // compare against -1.0 to check that a field stayed empty, which can't be told apart from a
    // stored -1.
    return t->istEnde() || t->istNull(t->spaltenName(0)) ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

} // namespace

// Each test function runs between init and cleanup, so no database rows, clock setting or
// nzeiteinheit change carries over from one test to the next.
class TestTerminU : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // Planner view and shown date passed to verschiebeTermin and setzePlanerKopf. init clears it,
    // so each test sets only the fields it needs.
    TPlanerZustand m_zustand;

    // Inserts a raw appointment row without going through erzeugeTermin. spalten and werte are
    // pasted into the SQL text as they are, so text values must carry their own quotes, and
    // columns that aren't named get the table defaults.
    void termin(int id, const QString& spalten, const QString& werte)
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, %1) VALUES (%2, %3)").arg(spalten).arg(id).arg(werte));
    }

private Q_SLOTS:
    // Runs once before all tests, because the day and month names are needed for texts such as the
    // planner header columns.
    void initTestCase() { ladeTagUndMonatsnamen(); }

    void init()
    {
        // Each test gets its own database copy in the temporary directory, so inserted rows never
        // leak between tests.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Rhythm row 20 has 0 days (used by ohneRhythmus), horse 1 has rhythm 3, order 12 and cash
        // entry 13 are the targets that moved appointments write back to, and naktivvon 32 makes
        // the day start at 32 × 15 min = 08:00.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (20, 'nie', 0);"
            "INSERT INTO pferd (id, name, deaktiv, Beschlagsrhythmus) VALUES (1, 'Bella', 0, 3);"
            "INSERT INTO auftrag (id, termin, uhrzeit) VALUES (12, 0, 0);"
            "INSERT INTO kasse (id, termin, uhrzeit, arbeitsdauer) VALUES (13, 0, 0, 0);"
            "UPDATE settingsplaner SET naktivvon = 32;"));
        // Called after the script, so they run on tables that already hold the rows inserted
        // above.
        aktualisiereTabellenOffsets(*DBase);
        puffer_Beschlagsrhythmus(*DBase);
        // Expected in the erstelltvon column of new appointments and series.
        sBenutzer = QStringLiteral("quosk");
        // One slot is 15 minutes. slots() changes this global, so it is reset here for every test.
        nzeiteinheit = 15;
        m_zustand = {};
        // With the clock set to this day, the current week's Monday is 3 Mar 2025.
        // verschiebeBeschlag and beschlagsTermin depend on that.
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));  // a Wednesday
    }
    void cleanup()
    {
        DBase.reset();
        setzeTestUhr({});
    }

    // dauer is an index, not minutes: index n gives (n + 1) × 15 minutes, so 1 → 30 min, 3 → 60
    // min and 47 → 720 min. 14:15 plus 12 hours would be 02:15, and the test expects that end to
    // be held at 23:59. Index 0 and an empty start each leave their field at 0.
    void erzeugeZeiten_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("dauer");
        QTest::addColumn<double>("beginn");
        QTest::addColumn<double>("ende");
        QTest::newRow("08:00 eine Stunde") << "08:00" << 3 << uhrTerminu(8, 0) << uhrTerminu(9, 0);
        QTest::newRow("08:00 30 Minuten") << "08:00" << 1 << uhrTerminu(8, 0) << uhrTerminu(8, 30);
        QTest::newRow("Index 0 schreibt kein Ende") << "08:00" << 0 << uhrTerminu(8, 0) << 0.0;
        QTest::newRow("ohne Uhrzeit") << "" << 3 << 0.0 << 0.0;
        QTest::newRow("nach Mitternacht bleibt 23:59") << "23:30" << 3 << uhrTerminu(23, 30) << uhrTerminu(23, 59);
        QTest::newRow("12 Stunden") << "14:15" << 47 << uhrTerminu(14, 15) << uhrTerminu(23, 59);
    }
    void erzeugeZeiten()
    {
        QFETCH(QString, start);
        QFETCH(int, dauer);
        QFETCH(double, beginn);
        QFETCH(double, ende);
        // Arguments in order: order 12, horse 1, employee 2, customer 17, date, origin, order
        // number, customer name, horse HTML, start text and duration index.
        const int id = erzeugeTermin(*DBase, 12, 1, 2, 17, tagTerminu(2025, 3, 6), QStringLiteral("Vorg."), QStringLiteral("AUF-12"),
                                     QStringLiteral("Meyer"), QStringLiteral("<a href=\"pferd;1\">Bella</a>"), start, dauer);
        QVERIFY(id > 0);
        const QString wo = QStringLiteral(" FROM termine WHERE id = %1").arg(id);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginnzeit") + wo), beginn);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT endezeit") + wo), ende);
        // An end time is either absent (0) or not before the start, so a long duration never wraps
        // past midnight.
        QVERIFY(wertTerminu(QStringLiteral("SELECT endezeit") + wo) == 0 || ende >= beginn);
    }

    void erzeugeTexte()
    {
        const int id = erzeugeTermin(*DBase, 12, 1, 2, 17, tagTerminu(2025, 3, 6), QStringLiteral("Vorg."), QStringLiteral("AUF-12"),
                                     QStringLiteral("Meyer & <Söhne>"), QStringLiteral("<a href=\"pferd;1\">Bella</a>"),
                                     QStringLiteral("09:00"), 3);
        const QString wo = QStringLiteral(" FROM termine WHERE id = %1").arg(id);
        // The subject links the order number, with the origin text in front of it.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT thema") + wo), QStringLiteral("Vorg. => <a href=\"Vorg.;1;12\">AUF-12</a>"));
        // The customer name is HTML-escaped (& and < >), while the horse HTML is stored exactly as
        // it was passed.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT bemerkung") + wo),
                 QStringLiteral("Kunde => <a href=\"kunde;17\">Meyer &amp; &lt;Söhne&gt;</a><br>Pferd(e) => "
                                "<a href=\"pferd;1\">Bella</a>"));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT ursprung") + wo), QStringLiteral("Vorg."));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT nVorgang") + wo), 12.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT nPferd") + wo), 1.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT nMitarbeiter") + wo), 2.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn") + wo), tagTerminu(2025, 3, 6));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT ende") + wo), tagTerminu(2025, 3, 6));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT erstelltvon") + wo), QStringLiteral("quosk"));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT papierkorb") + wo), 0.0);

        // The planner shows it as the order's appointment.
        std::vector<aTerminList> liste;
        // Reads back the day's appointments as the planner lists them, to check that the new row
        // is shown as an order item.
        fillaTerminListe(*DBase, liste, 0, tagTerminu(2025, 3, 6));
        QCOMPARE(liste.size(), size_t(1));
        QCOMPARE(liste[0].sHerkunft, QStringLiteral("vorgang"));
        QCOMPARE(liste[0].nBild, 3);
    }

    // An order's appointment without time is a timed item at midnight, a
    // cash entry's an all-day item.
    void ohneUhrzeit()
    {
        // Order and cash appointments on the same day, both without start time and with duration
        // index 0.
        erzeugeTermin(*DBase, 12, 0, 0, 17, tagTerminu(2025, 3, 6), QStringLiteral("Vorg."), QStringLiteral("A"), QStringLiteral("K"),
                      QString(), QString(), 0);
        erzeugeTermin(*DBase, 13, 0, 0, 17, tagTerminu(2025, 3, 6), QStringLiteral("Kasse"), QStringLiteral("E1"), QStringLiteral("K"),
                      QString(), QString(), 0);
        std::vector<aTerminList> liste;
        fillaTerminListe(*DBase, liste, 0, tagTerminu(2025, 3, 6));
        QCOMPARE(liste.size(), size_t(2));
        // The test expects the order's entry first and marked as timed, and the cash entry second
        // and marked as all-day.
        QCOMPARE(liste[0].nArt, nArtMitZeit);
        QCOMPARE(liste[1].nArt, nArtGanztags);
    }

    void falscheUhrzeit_data()
    {
        QTest::addColumn<QString>("start");
        // A one-digit hour is rejected, so the start must be written as two-digit HH:MM.
        QTest::newRow("eine Ziffer") << "8:00";
        QTest::newRow("Buchstaben") << "ab:cd";
        QTest::newRow("Stunde 25") << "25:00";
        QTest::newRow("Minute 60") << "10:60";
    }
    void falscheUhrzeit()
    {
        QFETCH(QString, start);
        // A bad start time must throw EConvertError, and the count below shows that no appointment
        // row is left behind.
        QVERIFY_THROWS_EXCEPTION(EConvertError, erzeugeTermin(*DBase, 12, 1, 2, 17, tagTerminu(2025, 3, 6), QStringLiteral("Vorg."),
                                                             QStringLiteral("A"), QStringLiteral("K"), QString(), start, 3));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine")), qint64(0));
    }

    void slots()
    {
        // Slot n is n × nzeiteinheit minutes: 32 × 15 = 480 = 08:00, 9 × 60 = 540 = 09:00, and 51
        // × 10 = 510 = 08:30. 24 × 60 = 1440 would be midnight, and the test expects it held at
        // 23:59.
        QCOMPARE(slotZuUhrzeit(32), uhrTerminu(8, 0));
        nzeiteinheit = 60;
        QCOMPARE(slotZuUhrzeit(9), uhrTerminu(9, 0));
        QCOMPARE(slotZuUhrzeit(24), uhrTerminu(23, 59));
        nzeiteinheit = 10;
        QCOMPARE(slotZuUhrzeit(51), uhrTerminu(8, 30));
    }

    void verschieben()
    {
        // Appointment 50 belongs to order 12 and starts on Tuesday 4 Mar, 09:00 to 10:00.
        termin(50, QStringLiteral("ursprung, nVorgang, beginn, ende, beginnzeit, endezeit"),
               QStringLiteral("'Vorg.', 12, %1, %1, %2, %3").arg(tagTerminu(2025, 3, 4)).arg(floatZuSql(uhrTerminu(9, 0)), floatZuSql(uhrTerminu(10, 0))));
        // Week view, Thursday 10:00 to 11:00.
        m_zustand.ansicht = 1;
        m_zustand.datum = tagTerminu(2025, 3, 5);
        // The arguments are id, first slot, end slot and day column. In the week view, column 3
        // counts from the shown week's Monday 3 Mar, so it is Thursday 6 Mar. Slot 40 is 10:00 and
        // end slot 44 is 11:00, so the end is the end slot's own time and not one slot past it.
        verschiebeTermin(*DBase, m_zustand, 50, 40, 44, 3);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn FROM termine WHERE id = 50")), tagTerminu(2025, 3, 6));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = 50")), uhrTerminu(10, 0));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT endezeit FROM termine WHERE id = 50")), uhrTerminu(11, 0));
        // The linked order's date and time follow the moved appointment.
        QCOMPARE(wertTerminu(QStringLiteral("SELECT termin FROM auftrag WHERE id = 12")), tagTerminu(2025, 3, 6));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = 12")), uhrTerminu(10, 0));

        // Day view: the shown day; first and end slot equal give one slot.
        m_zustand.ansicht = 0;
        m_zustand.datum = tagTerminu(2025, 3, 7);
        // In the day view the column is 0 and the date is the shown day. With first and end slot
        // equal, the end is one unit later: 08:00 to 08:15.
        verschiebeTermin(*DBase, m_zustand, 50, 32, 32, 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn FROM termine WHERE id = 50")), tagTerminu(2025, 3, 7));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = 50")), uhrTerminu(8, 0));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT endezeit FROM termine WHERE id = 50")), uhrTerminu(8, 15));

        // Gone: nothing happens.
        verschiebeTermin(*DBase, m_zustand, 999, 32, 36, 0);
    }

    void verschiebeKasse()
    {
        // Appointment 51 belongs to cash entry 13 on 4 Mar, 10:00 to 11:00.
        termin(51, QStringLiteral("ursprung, nVorgang, beginn, ende, beginnzeit, endezeit"),
               QStringLiteral("'Kasse', 13, %1, %1, %2, %3").arg(tagTerminu(2025, 3, 4)).arg(floatZuSql(uhrTerminu(10, 0)), floatZuSql(uhrTerminu(11, 0))));
        m_zustand.datum = tagTerminu(2025, 3, 4);
        // Slot 56 is 840 min = 14:00 and slot 62 is 15:30, so the cash entry gets time 14:00 and a
        // working duration of (62 − 56) × 15 = 90 minutes.
        verschiebeTermin(*DBase, m_zustand, 51, 56, 62, 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT uhrzeit FROM kasse WHERE id = 13")), uhrTerminu(14, 0));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT arbeitsdauer FROM kasse WHERE id = 13")), 90.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT termin FROM kasse WHERE id = 13")), tagTerminu(2025, 3, 4));
    }

    // A shoeing moved to this week's Monday (the whole day) or later sets the
    // horse's next shoeing and its series, as the dialog does; one moved
    // before it does not.
    void verschiebeBeschlag()
    {
        // Series 60 for horse 1, with a starting zeitpunkt the test only checks stays unchanged
        // while the appointment is moved before this week.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termineR (id, ursprung, npferd, typ, zeitpunkt, rhythmus) "
                                           "VALUES (60, 'pferd', 1, 1, 45000, 3)"));
        termin(52, QStringLiteral("ursprung, nPferd, beginn, ende"), QStringLiteral("'pferd', 1, %1, %1").arg(tagTerminu(2025, 3, 6)));
        m_zustand.datum = tagTerminu(2025, 2, 28);
        // 28 Feb is before this week's Monday 3 Mar, so only the appointment row moves.
        verschiebeTermin(*DBase, m_zustand, 52, 36, 40, 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn FROM termine WHERE id = 52")), tagTerminu(2025, 2, 28));
        // -1 means the horse's next shoeing stayed NULL.
        QCOMPARE(wertTerminu(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), -1.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 60")), 45000.0);
        m_zustand.datum = tagTerminu(2025, 3, 3);  // this Monday, 09:00 while it is later
        verschiebeTermin(*DBase, m_zustand, 52, 36, 40, 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), tagTerminu(2025, 3, 3));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 60")), tagTerminu(2025, 3, 3));
        m_zustand.datum = tagTerminu(2025, 3, 10);
        // A later date updates the horse and the series again, this time to 10 Mar.
        verschiebeTermin(*DBase, m_zustand, 52, 36, 40, 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), tagTerminu(2025, 3, 10));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 60")), tagTerminu(2025, 3, 10));
    }

    void rhythmus()
    {
        // Returns true when it inserts a new series. The second call finds the existing one for
        // horse 1, updates it in place and returns false, so there is still only one row.
        QVERIFY(speichereBeschlagsRhythmus(*DBase, 1, QStringLiteral("Bella"), 3, tagTerminu(2025, 4, 12)));
        QVERIFY(!speichereBeschlagsRhythmus(*DBase, 1, QStringLiteral("Bella"), 4, tagTerminu(2025, 4, 19)));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termineR")), qint64(1));
        const QString wo = QStringLiteral(" FROM termineR WHERE npferd = 1");
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT thema") + wo), QStringLiteral("Beschl.Rh <a href=\"pferd;1\">Bella</a>"));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT rhythmus") + wo), 4.0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT typ") + wo), 1.0);
        // The update overwrites rhythm and zeitpunkt with the second call's values, 4 and 19 Apr.
        QCOMPARE(wertTerminu(QStringLiteral("SELECT zeitpunkt") + wo), tagTerminu(2025, 4, 19));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT ursprung") + wo), QStringLiteral("pferd"));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT erstelltvon") + wo), QStringLiteral("quosk"));
        std::vector<aTerminList> liste;
        // The updated series is listed on its new date.
        fillaTerminListeR(*DBase, liste, 0, tagTerminu(2025, 4, 19));
        QCOMPARE(liste.size(), size_t(1));
    }

    // A horse without a rhythm gets no series, and one it had stops showing.
    void ohneRhythmus_data()
    {
        // Rhythm ids that give no series: 65535, -1 and 0, plus row 20, whose rhythm has 0 days.
        QTest::addColumn<int>("nid");
        QTest::newRow("65535") << 65535;
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("0 Tage") << 20;
    }
    void ohneRhythmus()
    {
        QFETCH(int, nid);
        // With no rhythm the call returns false and inserts no series.
        QVERIFY(!speichereBeschlagsRhythmus(*DBase, 1, QStringLiteral("Bella"), nid, tagTerminu(2025, 4, 12)));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termineR")), qint64(0));
        QVERIFY(speichereBeschlagsRhythmus(*DBase, 1, QStringLiteral("Bella"), 3, tagTerminu(2025, 4, 12)));
        // Saving without a rhythm over a series that exists returns false, and the series no
        // longer appears on its date.
        QVERIFY(!speichereBeschlagsRhythmus(*DBase, 1, QStringLiteral("Bella"), nid, tagTerminu(2025, 4, 12)));
        std::vector<aTerminList> liste;
        fillaTerminListeR(*DBase, liste, 0, tagTerminu(2025, 4, 12));
        QVERIFY(liste.empty());
    }

    // This week's shoeing appointment is found from Monday 00:00 on, so the
    // horse window saving on Wednesday changes it instead of making a second.
    void beschlagsTermin()
    {
        // Row 70 is this week's Monday shoeing and row 71 is a deleted one from the Sunday before.
        // Only row 70 may be reused.
        termin(70, QStringLiteral("ursprung, nPferd, beginn, ende, thema"),
               QStringLiteral("'pferd', 1, %1, %1, 'alt'").arg(tagTerminu(2025, 3, 3)));
        termin(71, QStringLiteral("ursprung, nPferd, beginn, ende, papierkorb"),
               QStringLiteral("'pferd', 1, %1, %1, 1").arg(tagTerminu(2025, 3, 2)));
        // The arguments are horse, name, begin, end and start time (0.5 = 12:00). Row 70 is
        // rewritten and its id is returned, so the row count stays at 2.
        const int id = speichereBeschlagsTermin(*DBase, 1, QStringLiteral("Bella"), tagTerminu(2025, 4, 14), tagTerminu(2025, 4, 14), 0.5);
        QCOMPARE(id, 70);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine")), qint64(2));
        const QString wo = QStringLiteral(" FROM termine WHERE id = 70");
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT thema") + wo), QStringLiteral("Beschlag <a href=\"pferd;1\">Bella</a>"));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn") + wo), tagTerminu(2025, 4, 14));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginnzeit") + wo), 0.5);
        // The end is 30 minutes after the start: 12:00 → 12:30.
        QCOMPARE(wertTerminu(QStringLiteral("SELECT endezeit") + wo), uhrTerminu(12, 30));
        // Row 70 now lies on 14 Apr, and that is still on or after this Monday, so a second save
        // finds and reuses it.
        QCOMPARE(speichereBeschlagsTermin(*DBase, 1, QStringLiteral("Bella"), tagTerminu(2025, 4, 21), tagTerminu(2025, 4, 21), 0.5), 70);
    }

    void beschlagsTerminNeu()
    {
        // Only one of last week: a new appointment.
        termin(72, QStringLiteral("ursprung, nPferd, beginn, ende"), QStringLiteral("'pferd', 1, %1, %1").arg(tagTerminu(2025, 3, 2)));
        // Sunday 2 Mar is before this week's Monday, so a new row is made. 23:45 plus 30 minutes
        // would pass midnight, and the test expects the end held at 23:59.
        const int id = speichereBeschlagsTermin(*DBase, 1, QStringLiteral("Bella"), tagTerminu(2025, 4, 14), tagTerminu(2025, 4, 14), uhrTerminu(23, 45));
        QVERIFY(id != 72 && id > 0);
        QCOMPARE(wertTerminu(QStringLiteral("SELECT beginn FROM termine WHERE id = 72")), tagTerminu(2025, 3, 2));
        QCOMPARE(wertTerminu(QStringLiteral("SELECT endezeit FROM termine WHERE id = %1").arg(id)), uhrTerminu(23, 59));
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT erstelltvon FROM termine WHERE id = %1").arg(id)), QStringLiteral("quosk"));
    }

    // The expected value is one more than the first free 15-minute slot, and -1 means nothing is
    // free. A free day starts at slot 32 (08:00), giving 33. For an appointment ending at 570 min,
    // 570 / 15 = 38, giving 39.
    void freierTermin_data()
    {
        QTest::addColumn<QString>("termine");  // "begin-end" in minutes, "-" for no end, "x" deleted, "g" all day
        QTest::addColumn<int>("slot");
        QTest::newRow("frei") << "" << 33;
        QTest::newRow("08:00-09:30") << "480-570" << 39;
        QTest::newRow("gelöscht blockiert nicht") << "480-720x" << 33;
        QTest::newRow("ganztags blockiert nicht") << "g" << 33;
        // A missing end, or an end before the start, counts as 30 minutes: free from slot 34
        // (08:30), giving 35.
        QTest::newRow("ohne Ende eine halbe Stunde") << "480-" << 35;
        QTest::newRow("Ende vor Beginn eine halbe Stunde") << "480-300" << 35;
        // The chain ends at 615 min = slot 41, giving 42.
        QTest::newRow("Kette") << "480-540,540-600,600-615" << 42;
        // An end of 500 min is rounded up to the next quarter hour, 510 = slot 34, giving 35.
        QTest::newRow("Ende nicht auf der Viertelstunde") << "480-500" << 35;
        QTest::newRow("bis 23:30") << "480-1410" << -1;
        QTest::newRow("bis 23:59") << "480-1439" << -1;
        // The gap from 08:00 to 08:20 leaves slot 32 free even though another appointment follows,
        // so the result is 33.
        QTest::newRow("davor und danach") << "400-470,500-600" << 33;
    }
    void freierTermin()
    {
        QFETCH(QString, termine);
        QFETCH(int, slot);
        const double morgen = tagTerminu(2025, 3, 6);
        int id = 80;
        // Each part of the spec becomes one row on 6 Mar, with ids counting up from 81.
        for (const QString& t : termine.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (t == QLatin1String("g")) {
                termin(++id, QStringLiteral("beginn, ende, thema"), QStringLiteral("%1, %1, 'Messe'").arg(morgen));
                continue;
            }
            const bool geloescht = t.endsWith(QLatin1Char('x'));
            const QStringList teile = QString(t).remove(QLatin1Char('x')).split(QLatin1Char('-'));
            // An empty end part stores NULL, for the "no end" case.
            const QString ende = teile[1].isEmpty() ? QStringLiteral("NULL") : floatZuSql(teile[1].toInt() / 1440.0);
            termin(++id, QStringLiteral("beginn, ende, beginnzeit, endezeit, thema, papierkorb"),
                   QStringLiteral("%1, %1, %2, %3, 'Bella', %4")
                       .arg(morgen)
                       .arg(floatZuSql(teile[0].toInt() / 1440.0), ende)
                       .arg(geloescht ? 1 : 0));
        }
        // html is preset so the test can check that it is written only when no slot is free.
        QString konflikt, html = QStringLiteral("vorher");
        QCOMPARE(findeFreienTermin(*DBase, konflikt, html, morgen), slot);
        if (slot == -1)
            QCOMPARE(html, QStringLiteral("<font color=\"#FF0000\" size=\"8\"><b>An diesem Tag (06.03.2025) ist kein "
                                          "Termin mehr frei!</b></font><br><hr>"));
        else
            QCOMPARE(html, QStringLiteral("vorher"));
    }

    void freierTerminKonflikt()
    {
        termin(90, QStringLiteral("beginn, ende, beginnzeit, endezeit, thema"),
               QStringLiteral("%1, %1, %2, %3, 'Bella'").arg(tagTerminu(2025, 3, 6)).arg(floatZuSql(uhrTerminu(8, 0)), floatZuSql(uhrTerminu(9, 30))));
        QString konflikt, html;
        QCOMPARE(findeFreienTermin(*DBase, konflikt, html, tagTerminu(2025, 3, 6)), 39);
        // The conflict text names the blocking appointment's times and subject.
        QCOMPARE(konflikt, QStringLiteral("Es findet bereits ein Termin statt: von 08:00 bis 09:30\r\rThema: Bella"));
        // Without a planner row the search starts at midnight.
        DBase->fuehreSqlAus(QStringLiteral("DELETE FROM settingsplaner"));
        QCOMPARE(findeFreienTermin(*DBase, konflikt, html, tagTerminu(2025, 3, 6)), 1);
        QCOMPARE(konflikt, QString());
    }

    // The conflict names the subject as the user reads it, without the
    // planner's horse link.
    void freierTerminKonfliktOhneLink()
    {
        termin(91, QStringLiteral("beginn, ende, beginnzeit, endezeit, thema"),
               QStringLiteral("%1, %1, %2, %3, 'Beschl.Rh <a href=\"pferd;204\">Dancer</a>'")
                   .arg(tagTerminu(2025, 3, 6))
                   .arg(floatZuSql(uhrTerminu(8, 0)), floatZuSql(uhrTerminu(9, 30))));
        QString konflikt, html;
        findeFreienTermin(*DBase, konflikt, html, tagTerminu(2025, 3, 6));
        // The link markup is removed from the subject, and only the horse's name remains.
        QCOMPARE(konflikt, QStringLiteral("Es findet bereits ein Termin statt: von 08:00 bis 09:30\r\rThema: Beschl.Rh Dancer"));
    }

    void freierTerminHeute_data()
    {
        QTest::addColumn<QTime>("jetzt");
        QTest::addColumn<int>("slot");
        // On the current day the search starts at the clock time rounded up to the next quarter
        // hour, plus one. 10:40 = 640 min, rounded up to slot 43, gives 44. 10:10 gives 41 + 1 =
        // 42, 23:40 gives 95 + 1 = 96, and 00:05 gives 1 + 1 = 2, even though that is before the
        // planner's start slot 32.
        QTest::newRow("10:40") << QTime(10, 40) << 44;
        QTest::newRow("10:10") << QTime(10, 10) << 42;
        QTest::newRow("23:40") << QTime(23, 40) << 96;
        QTest::newRow("00:05") << QTime(0, 5) << 2;
    }
    void freierTerminHeute()
    {
        QFETCH(QTime, jetzt);
        QFETCH(int, slot);
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), jetzt));
        QString konflikt, html;
        QCOMPARE(findeFreienTermin(*DBase, konflikt, html, tagTerminu(2025, 3, 5)), slot);
    }

    void planerKopf()
    {
        // The week view of a Sunday shows the week from the Monday before it, 3 to 9 Mar.
        m_zustand.datum = tagTerminu(2025, 3, 9);  // a Sunday
        m_zustand.ansicht = 1;
        TPlanerKopf kopf = setzePlanerKopf(m_zustand);
        QCOMPARE(m_zustand.wochenTage().front(), tagTerminu(2025, 3, 3));
        QCOMPARE(m_zustand.wochenTage().back(), tagTerminu(2025, 3, 9));
        QCOMPARE(kopf.spalten.size(), 7);
        QCOMPARE(kopf.spalten.first(), QStringLiteral("   Mo, 03.03."));
        QCOMPARE(kopf.spalten.last(), QStringLiteral("   So, 09.03."));
        // The title gives the calendar week number and the week's first and last dates.
        QCOMPARE(kopf.titel, QStringLiteral(" Kalenderwoche  10            03.03.2025 - 09.03.2025"));
        m_zustand.ansicht = 0;
        kopf = setzePlanerKopf(m_zustand);
        // The day view has a single column, and that one shows the year.
        QCOMPARE(kopf.spalten, QStringList{QStringLiteral("   So, 09.03.2025")});
    }

    // Names reach the day list's HTML escaped.
    void tagesListeMaskiert()
    {
        // Order number and customer name contain HTML tags that must come out escaped.
        erzeugeTermin(*DBase, 12, 1, 0, 17, tagTerminu(2025, 3, 6), QStringLiteral("Vorg."), QStringLiteral("<b>A</b>"),
                      QStringLiteral("<img src=x>"), QString(), QStringLiteral("08:00"), 3);
        QStringList eintraege;
        fuelleTagesTermine(*DBase, eintraege, tagTerminu(2025, 3, 6));
        // The test expects two entries for the one appointment and checks only the first.
        QCOMPARE(eintraege.size(), 2);
        QVERIFY(!eintraege[0].contains(QLatin1String("<img")));
        QVERIFY(!eintraege[0].contains(QLatin1String("<b>A")));
        QVERIFY(eintraege[0].contains(QLatin1String("&lt;img src=x&gt;")));
        // Either form of the arrow is accepted, since only the name parts are required to be
        // escaped.
        QVERIFY(eintraege[0].startsWith(QLatin1String("08:00 - 09:00<br>Vorg. =&gt;")) ||
                eintraege[0].startsWith(QLatin1String("08:00 - 09:00<br>Vorg. =>")));
    }

    // On the demo database: an order's appointment joins the demo day and
    // the free-slot search steps over the day's timed appointments.
    void demoDatenbank()
    {
        // Replaces the empty database with a demo copy. cleanup resets DBase either way.
        DBase = oeffneDemoKopie(m_ordner.path());
        setzeTestUhr(QDateTime(QDate(2025, 6, 30), QTime(7, 0)));
        // Picks the first order whose type is not 11, together with its owner's name, for use as
        // customer data.
        const auto a = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT a.id, a.auftragsnr, a.besitzerindex, b.name FROM auftrag a JOIN besitzer b ON b.id = a.besitzerindex "
            "WHERE a.auftragstyp <> 11 LIMIT 1"));
        QVERIFY(!a->istEnde());
        const double tagDemo = tagTerminu(2025, 7, 2);
        std::vector<aTerminList> vorher;
        fillaTerminListe(*DBase, vorher, 0, tagDemo);
        // An order appointment at 07:00 for one hour (duration index 3) on 2 Jul, with no horse.
        const int id = erzeugeTermin(*DBase, a->feldAlsInt("id"), 0, 1, a->feldAlsInt("besitzerindex"), tagDemo,
                                     QStringLiteral("Vorg."), a->feldAlsText("auftragsnr"), a->feldAlsText("name"),
                                     QString(), QStringLiteral("07:00"), 3);
        std::vector<aTerminList> nachher;
        fillaTerminListe(*DBase, nachher, 0, tagDemo);
        // Exactly one entry is added to the demo day's list.
        QCOMPARE(nachher.size(), vorher.size() + 1);
        QString konflikt, html;
        // The demo planner day begins at 07:00; that hour is taken now.
        QCOMPARE(findeFreienTermin(*DBase, konflikt, html, tagDemo), 33);
        // The conflict text found while searching mentions the new appointment's order number.
        QVERIFY(konflikt.contains(a->feldAlsText("auftragsnr")));
        QVERIFY(id > 0);
    }
};

// Provides main() for this test class.
TARNISEL_TEST_MAIN(TestTerminU)
#include "tst_terminu.moc"
