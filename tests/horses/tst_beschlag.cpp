/*
 * Checks the shoeing-schedule services on a throwaway company database. They derive the next
 * shoeing date from a horse's rhythm, write the last and next date, and move a horse's
 * appointments to a new day or by one week. A failed write must leave nothing changed, and the
 * latest order date is looked up. init gives each test a fresh copy with three horses, a rhythm
 * without days and four series rows; cleanup drops it and clears the test clock, so no test sees
 * another's writes or time. tagBeschlag and wert turn dates into stored day numbers and read one
 * value back.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "uBeschlag.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// Expected values are written as dates; hour and minute go into the day number too, so a test can
// place an appointment at a time of day or check that a service drops it.
double tagBeschlag(int j, int m, int t, int stunde = 0, int minute = 0)
{
    return tagesnummerAusDatumZeit(QDateTime(QDate(j, m, t), QTime(stunde, minute)));
}

double wert(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    // Only the first column of the first row is read; -1 stands for no row or NULL, so an unset
    // date is told apart from a stored 0.
    return t->istEnde() || t->istNull(t->spaltenName(0)) ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

} // namespace

class TestBeschlag : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Horse 1 has rhythm 3 (42 days, as the data rows show), horse 2 none, horse 3 rhythm 20,
        // which this script defines with 0 days. Series rows 1 and 2 are the 'pferd' series of
        // horses 1 and 2; row 3 is horse 1's but of another origin and type; row 4 is horse 2's
        // with no start.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (20, 'nie', 0);"
            "INSERT INTO pferd (id, name, Beschlagsrhythmus, naechsterBeschlag) VALUES "
            "(1, 'Bella', 3, 45000), (2, 'Max', NULL, NULL), (3, 'Moritz', 20, 45000);"
            "INSERT INTO termineR (id, ursprung, npferd, typ, zeitpunkt) VALUES "
            "(1, 'pferd', 1, 1, 45000), (2, 'pferd', 2, 1, 45000), (3, '', 1, 2, 45000), (4, 'pferd', 2, 1, NULL);"));
        aktualisiereTabellenOffsets(*DBase);
    }
    void cleanup()
    {
        DBase.reset();
        // An empty date-time clears the fixed clock, so a test that sets none does not run at a
        // time left over from the one before.
        setzeTestUhr({});
    }

    void naechsterBeschlag_data()
    {
        QTest::addColumn<int>("pferd");
        QTest::addColumn<double>("von");
        QTest::addColumn<double>("erwartet");
        // 1 March plus 42 days: 30 days reach 31 March, 12 more give 12 April.
        QTest::newRow("42 Tage ab 1. März") << 1 << tagBeschlag(2025, 3, 1) << tagBeschlag(2025, 4, 12);
        // A start at 10:30 still yields midnight of 12 April, so the time of day is not carried
        // over.
        QTest::newRow("Uhrzeit fällt weg") << 1 << tagBeschlag(2025, 3, 1, 10, 30) << tagBeschlag(2025, 4, 12);
        // 1 December plus 42: 30 days reach 31 December, 12 more give 12 January of the next year.
        QTest::newRow("über den Jahreswechsel") << 1 << tagBeschlag(2024, 12, 1) << tagBeschlag(2025, 1, 12);
        // No rhythm, a rhythm of 0 days and a horse that does not exist all give 0.0, not the
        // start date.
        QTest::newRow("kein Rhythmus") << 2 << tagBeschlag(2025, 3, 1) << 0.0;
        QTest::newRow("Rhythmus ohne Tage") << 3 << tagBeschlag(2025, 3, 1) << 0.0;
        QTest::newRow("kein Pferd") << 9 << tagBeschlag(2025, 3, 1) << 0.0;
    }
    void naechsterBeschlag()
    {
        QFETCH(int, pferd);
        QFETCH(double, von);
        QFETCH(double, erwartet);
        QCOMPARE(berechneNaechstenBeschlag(*DBase, pferd, von), erwartet);
    }

    void setzeDaten()
    {
        setzeLetztenBeschlag(*DBase, 1, tagBeschlag(2025, 3, 1));
        QCOMPARE(wert(QStringLiteral("SELECT letzterbeschlag FROM pferd WHERE id = 1")), tagBeschlag(2025, 3, 1));
        // Setting the next date also sets the start of the horse's 'pferd' series, row 1, to that
        // day.
        setzeNaechstenBeschlag(*DBase, 1, tagBeschlag(2025, 4, 12));
        QCOMPARE(wert(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), tagBeschlag(2025, 4, 12));
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 1")), tagBeschlag(2025, 4, 12));
        // Another horse's series and a plain series of the same horse stay.
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 2")), 45000.0);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 3")), 45000.0);
        // A horse that is gone is left alone.
        setzeLetztenBeschlag(*DBase, 9, tagBeschlag(2025, 3, 1));
        setzeNaechstenBeschlag(*DBase, 9, tagBeschlag(2025, 3, 1));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd")), qint64(3));
    }

    // The cut-off is this week's Monday at the present time of day: an
    // appointment on Monday 08:00 moves at 07:59 and stays at 09:00, on any
    // day of the week; appointments of earlier weeks never move.
    void verschiebeTermine_data()
    {
        QTest::addColumn<QDateTime>("uhr");
        QTest::addColumn<bool>("montagVerschoben");
        // 3 March 2025 is a Monday; at 07:59 the cut-off lies one minute before the 08:00
        // appointment, which therefore counts as coming and moves.
        QTest::newRow("Montag 07:59") << QDateTime(QDate(2025, 3, 3), QTime(7, 59)) << true;
        QTest::newRow("Mittwoch 07:59") << QDateTime(QDate(2025, 3, 5), QTime(7, 59)) << true;
        QTest::newRow("Sonntag 07:59") << QDateTime(QDate(2025, 3, 9), QTime(7, 59)) << true;
        // At 09:00 the cut-off is Monday 09:00, after the appointment, so it stays.
        QTest::newRow("Montag 09:00") << QDateTime(QDate(2025, 3, 3), QTime(9, 0)) << false;
        QTest::newRow("Freitag 09:00") << QDateTime(QDate(2025, 3, 7), QTime(9, 0)) << false;
    }
    void verschiebeTermine()
    {
        QFETCH(QDateTime, uhr);
        QFETCH(bool, montagVerschoben);
        setzeTestUhr(uhr);
        // Appointment 1 is Monday 08:00 with a time-of-day value 0.5, 2 is 11 March, 3 is 25
        // February of the week before; 4 has another origin, 5 belongs to horse 2. Only the 08:00
        // value has a fraction, so only it goes through floatZuSql.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termine (id, ursprung, npferd, beginn, ende, beginnzeit) VALUES "
            "(1, 'pferd', 1, %1, %1, 0.5), (2, 'pferd', 1, %2, %2, 0), (3, 'pferd', 1, %3, %3, 0), "
            "(4, 'Vorg.', 1, %2, %2, 0), (5, 'pferd', 2, %2, %2, 0);")
                                   .arg(floatZuSql(tagBeschlag(2025, 3, 3, 8, 0)))
                                   .arg(tagBeschlag(2025, 3, 11))
                                   .arg(tagBeschlag(2025, 2, 25)));
        const double neu = tagBeschlag(2025, 4, 14);
        verschiebeBeschlagTermine(*DBase, 1, neu);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), neu);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 1")), neu);
        // Only this appointment depends on the clock: it moves or keeps Monday 08:00.
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 1")), montagVerschoben ? neu : tagBeschlag(2025, 3, 3, 8, 0));
        QCOMPARE(wert(QStringLiteral("SELECT ende FROM termine WHERE id = 2")), neu);
        QCOMPARE(wert(QStringLiteral("SELECT beginnzeit FROM termine WHERE id = 1")), 0.5);
        // Appointment 3 lies in an earlier week, 4 has origin 'Vorg.' and 5 is horse 2's: none of
        // them moves.
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 3")), tagBeschlag(2025, 2, 25));
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 4")), tagBeschlag(2025, 3, 11));
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 5")), tagBeschlag(2025, 3, 11));
    }

    // A write that fails takes the whole move back: the horse keeps its
    // date, the series its start.
    void fehlerNimmtAllesZurueck()
    {
        // Wednesday noon puts the 6 March appointment after the cut-off, so the move reaches an
        // update of termine, which the trigger aborts.
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(12, 0)));
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termine (id, ursprung, npferd, beginn, ende) VALUES (1, 'pferd', 1, %1, %1);"
            "CREATE TRIGGER gesperrt BEFORE UPDATE ON termine BEGIN SELECT RAISE(ABORT, 'gesperrt'); END;")
                                   .arg(tagBeschlag(2025, 3, 6)));
        QVERIFY_THROWS_EXCEPTION(EFehler, verschiebeBeschlagTermine(*DBase, 1, tagBeschlag(2025, 4, 14)));
        // Both keep the seeded 45000: nothing of the failed move remains.
        QCOMPARE(wert(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), 45000.0);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 1")), 45000.0);
        QCOMPARE(DBase->transaktionsTiefe(), 0);
    }

    void eineWocheSpaeter()
    {
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(12, 0)));
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termine (id, ursprung, npferd, beginn, ende) VALUES "
            "(1, 'pferd', 1, %1, %1), (2, 'pferd', 1, %2, NULL), (3, 'pferd', 1, %3, %3);")
                                   .arg(tagBeschlag(2025, 3, 6))
                                   .arg(tagBeschlag(2025, 3, 20))
                                   .arg(tagBeschlag(2025, 2, 20)));
        // Each set date moves by seven days: 45000 becomes 45007, 6 March becomes 13 March, 20
        // March becomes 27 March, while an end that was NULL stays NULL.
        verschiebeBeschlagUmWoche(*DBase, 1);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), 45007.0);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 1")), 45007.0);
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 1")), tagBeschlag(2025, 3, 13));
        QCOMPARE(wert(QStringLiteral("SELECT ende FROM termine WHERE id = 1")), tagBeschlag(2025, 3, 13));
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 2")), tagBeschlag(2025, 3, 27));
        QCOMPARE(wert(QStringLiteral("SELECT ende FROM termine WHERE id = 2")), -1.0);
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 3")), tagBeschlag(2025, 2, 20));
        // Unset dates stay unset.
        verschiebeBeschlagUmWoche(*DBase, 2);
        QCOMPARE(wert(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 2")), -1.0);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 4")), -1.0);
        QCOMPARE(wert(QStringLiteral("SELECT zeitpunkt FROM termineR WHERE id = 2")), 45007.0);
    }

    void letzterAuftrag()
    {
        QCOMPARE(holeLetztenAuftragsTermin(*DBase, 1), 0.0);
        DBase->fuehreSkriptAus(QStringLiteral("INSERT INTO vbauftragpferd (nID, nauftragindex, npferdindex, termin) "
                                              "VALUES (1, 5, 1, 45100), (2, 6, 1, 45200), (3, 7, 2, 45300), (4, 8, 1, NULL);"));
        // Horse 1's lines are 45100, 45200 and NULL: the latest set date wins, and horse 2's later
        // 45300 is not counted.
        QCOMPARE(holeLetztenAuftragsTermin(*DBase, 1), 45200.0);
    }

    // On the demo database: a shoeing recorded today moves the horse's coming
    // appointment to the day its rhythm gives, and nothing of another horse.
    void demoDatenbank()
    {
        DBase = oeffneDemoKopie(m_ordner.path());
        setzeTestUhr(QDateTime(QDate(2025, 6, 30), QTime(8, 0)));
        // Picks a horse with a rhythm and at least one 'pferd' appointment from the given day on;
        // anz counts those, and they are the ones expected to move.
        const auto t = DBase->oeffneAbfrage(QStringLiteral(
            "SELECT p.id, count(t.id) AS anz FROM pferd p JOIN termine t ON t.npferd = p.id AND t.ursprung = 'pferd' "
            "WHERE p.Beschlagsrhythmus > 0 AND t.beginn >= 45838 GROUP BY p.id LIMIT 1"));
        QVERIFY(!t->istEnde());
        const int pferd = t->feldAlsInt("id");
        // The sum of all other horses' starts serves as a fingerprint: moving any of them would
        // change it.
        const qint64 andere = zahl(*DBase, QStringLiteral("SELECT sum(beginn) FROM termine WHERE npferd <> %1").arg(pferd));
        const double heute = tagesnummerAusDatum(QDate(2025, 6, 30));
        setzeLetztenBeschlag(*DBase, pferd, heute);
        const double naechster = berechneNaechstenBeschlag(*DBase, pferd, heute);
        // More than 20 days ahead shows a real rhythm was applied, not the 0.0 of a horse without
        // one.
        QVERIFY(naechster > heute + 20);
        verschiebeBeschlagTermine(*DBase, pferd, naechster);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine WHERE npferd = %1 AND ursprung = 'pferd' "
                                             "AND beginn = %2").arg(pferd).arg(naechster)),
                 qint64(t->feldAlsInt("anz")));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT sum(beginn) FROM termine WHERE npferd <> %1").arg(pferd)), andere);
    }
};

TARNISEL_TEST_MAIN(TestBeschlag)
#include "tst_beschlag.moc"
