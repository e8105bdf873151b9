// Saving a horse with its shoeing series and appointment, and the new-horse
// dialog's save with its stable and customer links.
#include "../data/DBTestHilfe.h"
#include "../horses/PferdTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "pferdSpeichernU.h"
#include "uDB.h"
#include "uFormat.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// "day|time|count" of the horse's live shoeing appointments.
QString termine(int pferd)
{
    // Each live appointment becomes "day|minute": beginn is the day number and beginnzeit a
    // fraction of a day, so 0.5 × 1440 gives 720 (12:00) and 0.375 × 1440 gives 540 (09:00);
    // ordering by beginn keeps several appointments in date order for the string comparisons.
    return feld(QStringLiteral("SELECT group_concat(t, ';') FROM (SELECT CAST(beginn AS INTEGER) || '|' || "
                               "CAST(round(beginnzeit * 1440) AS INTEGER) AS t FROM termine WHERE npferd = %1 "
                               "AND ursprung = 'pferd' AND papierkorb = 0 ORDER BY beginn)").arg(pferd));
}

// Reads the horse's series rows from termineR as "start day|rhythm", joined by ';'; only rows with
// ursprung 'pferd' count, and a horse without a series compares equal to an empty QString in the
// tests below.
QString serie(int pferd)
{
    return feld(QStringLiteral("SELECT group_concat(s, ';') FROM (SELECT CAST(zeitpunkt AS INTEGER) || '|' || rhythmus AS s "
                               "FROM termineR WHERE npferd = %1 AND ursprung = 'pferd')").arg(pferd));
}

}  // namespace

// Each test runs on a new company database in the temporary folder, holding customer 7 and stable
// 5, with the clock fixed at 1 March 2025 09:00, so "already past" dates and the age reference day
// give the same result on every run.
class TestPferdSpeichern : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    void init()
    {
        // Customer 7 is the owner passed to the save calls, and stable 5 is the one the "gewählter
        // Stall" row picks.
        oeffneFirmaMit(m_ordner.path(), QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname) VALUES (7, 'Brandt', 'Claudia');"
            "INSERT INTO stall (id, name) VALUES (5, 'Lindenhof');"));
        // The fixed day is also the value neuesPferd expects in the horse's alteram column.
        setzeTestUhr(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    }
    void cleanup()
    {
        // Dropping the database and the test clock keeps one test's rows and time from reaching
        // the next.
        DBase.reset();
        setzeTestUhr({});
    }

    // A new horse with rhythm 3 and its next shoeing on 12 April must get one appointment at 720
    // minutes, a series starting that day with rhythm 3, a verbind row to owner 7, and the owner's
    // "name, first name" copied into adresse.
    void neuesPferdMitRhythmus()
    {
        TPferdFelder f;
        f.name = QStringLiteral("Bella");
        f.beschlagsrhythmus = 3;
        f.naechsterBeschlag = tag(2025, 4, 12);
        // Arguments in order: the fields to save, the previously stored fields (empty for a new
        // horse), the horse id (0 creates one) and the owner to link.
        const TPferdGespeichert g = speicherePferd(*DBase, f, {}, 0, 7);
        QVERIFY(g.fehler.isEmpty());
        QVERIFY(g.id > 0);
        const QString tagText = QString::number(qint64(tag(2025, 4, 12)));
        QCOMPARE(termine(g.id), tagText + QStringLiteral("|720"));
        QCOMPARE(serie(g.id), tagText + QStringLiteral("|3"));
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = %1").arg(g.id)),
                 QStringLiteral("7"));
        QCOMPARE(feld(QStringLiteral("SELECT adresse FROM pferd WHERE id = %1").arg(g.id)),
                 QStringLiteral("Brandt, Claudia"));
    }

    // A horse without a rhythm gets its appointment but no series.
    void ohneRhythmusKeineSerie()
    {
        TPferdFelder f;
        f.name = QStringLiteral("Max");
        f.naechsterBeschlag = tag(2025, 4, 12);
        const int id = speicherePferd(*DBase, f, {}, 0).id;
        QCOMPARE(serie(id), QString());
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termineR")), qint64(0));
        QCOMPARE(termine(id), QString::number(qint64(tag(2025, 4, 12))) + QStringLiteral("|720"));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind")), qint64(0));
    }

    // An unchanged date writes nothing to the planner; a new one moves the
    // appointment and the series.
    void nurGeaendertesDatum()
    {
        TPferdFelder f;
        f.name = QStringLiteral("Bella");
        f.beschlagsrhythmus = 3;
        // 20 February lies before the fixed today of 1 March.
        f.naechsterBeschlag = tag(2025, 2, 20);  // already past
        const int id = speicherePferd(*DBase, f, {}, 0).id;
        // Moving the stored start to 09:00 (540 minutes) makes any rewrite of the appointment
        // visible, since a rewritten one starts at 720.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE termine SET beginnzeit = 0.375"));
        TPferdFelder geladen = *ladePferdDetail(*DBase, id);
        // Saving twice with identical new and old fields must leave the 540 untouched, so an
        // unchanged date writes nothing.
        speicherePferd(*DBase, geladen, geladen, id);
        speicherePferd(*DBase, geladen, geladen, id);
        QCOMPARE(termine(id), QString::number(qint64(tag(2025, 2, 20))) + QStringLiteral("|540"));

        TPferdFelder verschoben = geladen;
        verschoben.naechsterBeschlag = tag(2025, 3, 14);
        // The new date 14 March adds a second appointment at 720 after the past one, which keeps
        // its 540; the series start moves to 14 March.
        speicherePferd(*DBase, verschoben, geladen, id);
        QCOMPARE(termine(id), QString::number(qint64(tag(2025, 2, 20))) + QStringLiteral("|540;") +
                                  QString::number(qint64(tag(2025, 3, 14))) + QStringLiteral("|720"));
        QCOMPARE(serie(id), QString::number(qint64(tag(2025, 3, 14))) + QStringLiteral("|3"));

        TPferdFelder ohne = *ladePferdDetail(*DBase, id);
        ohne.beschlagsrhythmus = 0;
        speicherePferd(*DBase, ohne, *ladePferdDetail(*DBase, id), id);
        QCOMPARE(serie(id), QString::number(qint64(tag(2025, 3, 14))) + QStringLiteral("|0"));
    }

    void ohneNameNichts()
    {
        TPferdFelder f;
        // A name of spaces only counts as empty.
        f.name = QStringLiteral("  ");
        f.naechsterBeschlag = tag(2025, 4, 12);
        const TPferdGespeichert g = speicherePferd(*DBase, f, {}, 0, 7);
        QCOMPARE(g.id, 0);
        QCOMPARE(g.fehler, QStringLiteral("Das Feld < Name > darf nicht leer sein!"));
        // Counting rows other than id 0 shows that no horse was written.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE id <> 0")), qint64(0));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine")), qint64(0));
    }

    void neuesPferd_data()
    {
        QTest::addColumn<bool>("mitStall");
        QTest::addColumn<int>("stallId");
        QTest::addColumn<QString>("stallName");
        QTest::addColumn<QString>("erwartet");  // horse's stable copy|links|stable-customer links|stables
        // "ohne Stall" expects no stable copy, '0' from the empty verbindstall, no link part
        // because g.stallId is 0, and only the seeded stable.
        QTest::newRow("ohne Stall") << false << 0 << "" << "0||0|1";
        // A chosen stable 5 gets copied onto the horse, linked in verbindstall and to customer 7,
        // with no stable added.
        QTest::newRow("gewählter Stall") << true << 5 << "" << "5|Lindenhof|5|1|1";
        // A stable id left over while mitStall is false is ignored, giving the same result as no
        // stable.
        QTest::newRow("zugeklappt nach der Wahl") << false << 5 << "" << "0||0|1";
        // A new stable name with id 0 creates stable 6, so the stable count rises to 2.
        QTest::newRow("neuer Stall") << true << 0 << "Am Deich" << "6|Am Deich|6|1|2";
    }
    void neuesPferd()
    {
        QFETCH(bool, mitStall);
        QFETCH(int, stallId);
        QFETCH(QString, stallName);
        QFETCH(QString, erwartet);
        TNeuesPferd d;
        d.name = QStringLiteral("Luna");
        d.rassenIndex = 2;
        d.rasse = QStringLiteral("Araber");
        d.alter = 7;
        d.rhythmus = 3;
        d.rhythmusText = QStringLiteral("6 Wochen");
        d.naechsterTermin = tag(2025, 4, 12);
        d.mitStall = mitStall;
        d.stallId = stallId;
        d.stallName = stallName;
        d.ort = QStringLiteral("Bremen");
        const TNeuesPferdGespeichert g = speichereNeuesPferd(*DBase, d, 7);
        QVERIFY(g.fehler.isEmpty());
        QVERIFY(g.pferdId > 0);
        QCOMPARE(feld(QStringLiteral("SELECT ifnull(idStall, 0) || '|' || ifnull(stall, '') FROM pferd WHERE id = %1")
                          .arg(g.pferdId)) +
                     QLatin1Char('|') +
                     feld(QStringLiteral("SELECT ifnull(group_concat(stallindex), '0') FROM verbindstall")) +
                     (g.stallId ? QLatin1Char('|') +
                                      feld(QStringLiteral("SELECT count(*) FROM verbindbesitzstall WHERE besitzerindex = 7 "
                                                          "AND stallindex = %1").arg(g.stallId))
                                : QString()) +
                     QLatin1Char('|') + feld(QStringLiteral("SELECT count(*) FROM stall WHERE id <> 0")),
                 erwartet);
        // With a stable, the returned id must be the first part of the expected string (5 or 6);
        // without one it must be 0.
        QCOMPARE(g.stallId, mitStall ? erwartet.section(QLatin1Char('|'), 0, 0).toInt() : 0);
        const auto p = DBase->oeffneAbfrage(QStringLiteral("SELECT * FROM pferd WHERE id = ?"), {g.pferdId});
        QCOMPARE(p->feldAlsText("name"), QStringLiteral("Luna"));
        QCOMPARE(p->feldAlsText("rasse"), QStringLiteral("Araber"));
        QCOMPARE(p->feldAlsText("rhythmus"), QStringLiteral("6 Wochen"));
        QCOMPARE(p->feldAlsText("adresse"), QStringLiteral("Brandt, Claudia"));
        // alteram holds the save day, which is the fixed 1 March.
        QCOMPARE(p->feldAlsFloat("alteram"), tag(2025, 3, 1));
        QCOMPARE(termine(g.pferdId), QString::number(qint64(tag(2025, 4, 12))) + QStringLiteral("|720"));
        QCOMPARE(serie(g.pferdId), QString::number(qint64(tag(2025, 4, 12))) + QStringLiteral("|3"));
        QCOMPARE(feld(QStringLiteral("SELECT besitzerindex FROM verbind WHERE pferdindex = %1").arg(g.pferdId)),
                 QStringLiteral("7"));
    }

    void neuesPferdFehler()
    {
        TNeuesPferd d;
        // An empty name is refused before anything else.
        QCOMPARE(speichereNeuesPferd(*DBase, d, 7).fehler, QStringLiteral("Das Feld < Name > darf beim Pferd nicht leer sein!"));
        d.name = QStringLiteral("Luna");
        d.mitStall = true;
        // With mitStall set, an empty stable name is refused even though the horse now has a name.
        QCOMPARE(speichereNeuesPferd(*DBase, d, 7).fehler, QStringLiteral("Das Feld < Name > darf beim Stall nicht leer sein!"));
        // Neither refused call wrote a horse.
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM pferd WHERE id <> 0")), qint64(0));
        // Without a rhythm no series, without a date no appointment.
        d.mitStall = false;
        // Owner 0 means no owner link, and the empty rhythm and date mean no series and no
        // appointment.
        const int id = speichereNeuesPferd(*DBase, d, 0).pferdId;
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termine")), qint64(0));
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM verbind WHERE pferdindex = %1").arg(id)), qint64(0));
    }
};

TARNISEL_TEST_MAIN(TestPferdSpeichern)
#include "tst_pferdspeichern.moc"
