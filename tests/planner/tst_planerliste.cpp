// The planner's list view: what a row of a month's single appointments and
// of the series shows (dates and times with their empty parts left out, a
// series' kind, the action links, the stored texts made safe to show), and
// that one row loaded again shows the same.
#include "TestDemoDb.h"
#include "TestMain.h"
#include "planerListeU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"

#include <QTemporaryDir>

namespace {

// Returns the seven shown texts in the order of the erwartet column in zeile_data, so one QCOMPARE
// checks a whole row; id and the series flag are checked apart.
QStringList zeigt(const TListenTermin& z)
{
    return {z.thema, z.ort, z.beginn, z.ende, z.art, z.bemerkung, z.aktion};
}

// Linear search by id. The pointer points into zeilen and is valid only while that vector lives;
// nullptr when no row has the id, which zeile tests before using it.
const TListenTermin* finde(const std::vector<TListenTermin>& zeilen, int id)
{
    for (const TListenTermin& z : zeilen)
        if (z.id == id)
            return &z;
    return nullptr;
}

} // namespace

// Each test function works on its own copy of an empty company database in m_ordner, made in init
// and dropped in cleanup, so rows written by one test never reach the next.
class TestPlanerListe : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Runs once before any row is formatted; the weekly kind expected below shows a weekday by its
    // name.
    void initTestCase() { ladeTagUndMonatsnamen(); }

    void init()
    {
        // Rows 5 and 29 are in the recycle bin and row 6 lies in April (45748), so the March
        // queries must leave them out; rows 1, 2 and 7 share day and 09:00, so the id decides
        // their order. Row 4 ends at 0.5, shown as 12:00.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // March 2025: the 3rd is day 45719; 09:00 is 0.375, 10:30 0.4375.
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM zbeschlagsrhythmus;"
            "INSERT INTO zbeschlagsrhythmus (nid, tage, text) VALUES (3, 42, '6 Wochen');"
            "INSERT INTO termine (id, ursprung, nPferd, nVorgang, nhufprotokoll, thema, ort, bemerkung, beginn, beginnzeit, "
            "ende, endezeit, papierkorb) VALUES "
            "(1, 'pferd', 7, 0, 0, 'Beschlag <a href=\"pferd;7\">Max</a>', 'Hof', '', 45719, 0.375, 45719, 0.4375, 0),"
            "(2, ' PFERD ', 7, 12, 5, 'Beschlag', 'Hof', 'Kunde => <a href=\"kunde;4\">Anna</a><br>Pferd(e) => Max', "
            "45719, 0.375, 45719, 0, 0),"
            "(3, 'Vorg.', 3, 9, 0, 'Vorg. => <a href=\"Vorg.;1;9\">AUF-9</a>', '', '', 45720, 0, 45722, 0, 0),"
            "(4, 'kasse', 3, 9, 2, 'Zeile' || char(13, 10) || 'zwei <img src=x> & \"mehr\"', 'Ort', "
            "'<a href=\"http://x\">weg</a>', 45720, 0.4375, 45720, 0.5, 0),"
            "(5, 'pferd', 3, 0, 0, 'im Papierkorb', '', '', 45720, 0, 45720, 0, 1),"
            "(6, 'pferd', 3, 0, 0, 'im April', '', '', 45748, 0, 45748, 0, 0),"
            "(7, 'vorgang', 8, 0, 4, 'früher', '', '', 45719, 0.375, 45719, 0, 0);"
            "INSERT INTO termineR (id, thema, ort, bemerkung, typ, rhythmus, zeitwoche, zeitmonat, zeitpunkt, beginnzeit, "
            "endezeit, papierkorb) VALUES "
            "(21, 'Beschl.Rh <a href=\"pferd;7\">Max</a>', 'Stall', '', 1, 3, NULL, NULL, 45719, 0.375, 0.4375, 0),"
            "(22, 'Rhythmus ohne Text', '', '', 1, 99, NULL, NULL, 45720, 0, 0, 0),"
            "(23, 'Kurs', 'Halle', 'a\r\nb', 2, 0, '3', NULL, 45700, 0.375, 0, 0),"
            "(24, 'Kurs alt', '', '', 2, 0, 'Montag', NULL, 45701, 0, 0, 0),"
            "(25, 'Miete', '', '', 3, 0, NULL, 15, 45702, 0, 0, 0),"
            "(26, 'Impfung', '', '', 4, 0, NULL, NULL, 45650, 0, 0, 0),"
            "(27, 'ohne Start', '', '', 4, 0, NULL, NULL, 0, 0.375, 0, 0),"
            "(28, 'unbekannt', '', '', 9, 0, NULL, NULL, 45703, 0, 0, 0),"
            "(29, 'gelöscht', '', '', 3, 0, NULL, 1, 45704, 0, 0, 1);"));
        // Fills the rhythm buffer after the table was rewritten: rhythm 3 then reads as 6 Wochen
        // for series 21, while rhythm 99 of series 22 is not in it and leaves only rhytm.
        puffer_Beschlagsrhythmus(*DBase);
    }
    void cleanup() { DBase.reset(); }

    // From the day to the end of its month, by begin, time and id; not the
    // recycle bin.
    void monatsZeilen()
    {
        QList<int> ids;
        // From 3 March: 1, 2 and 7 at 45719 and 0.375 come by id, then 3 at 45720 with time 0
        // before 4 at 10:30.
        for (const TListenTermin& z : ladeMonatsTermine(*DBase, tagesnummerAusDatum(QDate(2025, 3, 3))))
            ids.append(z.id);
        QCOMPARE(ids, QList<int>({1, 2, 7, 3, 4}));
        // From the 4th only rows 3 and 4 remain; 5 is on that day too but in the recycle bin.
        QCOMPARE(ladeMonatsTermine(*DBase, tagesnummerAusDatum(QDate(2025, 3, 4))).size(), std::size_t(2));
        ids.clear();
        for (const TListenTermin& z : ladeSerien(*DBase))
            ids.append(z.id);
        // Series come by start day (zeitpunkt), whatever their type: 27 with 0 first, then 45650,
        // 45700 and on up to 45720; 29 is in the recycle bin.
        QCOMPARE(ids, QList<int>({27, 26, 23, 24, 25, 28, 21, 22}));
    }

    void zeile_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("serie");
        QTest::addColumn<QStringList>("erwartet");  // subject, place, begin, end, kind, remark, actions
        // Row 1 has neither protocol nor order stored, so both links carry 0 and horse 7; an end
        // with a time has two spaces before it, a begin one.
        QTest::newRow("Beschlag mit Zeit")
            << 1 << false
            << QStringList{"Beschlag <a href=\"pferd;7\">Max</a>", "Hof", "03.03.2025 09:00", "03.03.2025  10:30", "", "",
                           "<a href=\"hufprotokoll;0;7\">Hufprotokoll</a>&nbsp;&nbsp;<a href=\"vorgang;0;7\">Vorgang</a>"};
        // endezeit 0 leaves the time off the end. With protocol 5 and order 12 stored, the links
        // carry 1 and those ids and are bold; => in the remark is escaped while its link and <br>
        // stay.
        QTest::newRow("Protokoll und Auftrag da")
            << 2 << false
            << QStringList{"Beschlag", "Hof", "03.03.2025 09:00", "03.03.2025", "",
                           "Kunde =&gt; <a href=\"kunde;4\">Anna</a><br>Pferd(e) =&gt; Max",
                           "<a href=\"hufprotokoll;1;5\"><b>Hufprotokoll</b></a>&nbsp;&nbsp;"
                           "<a href=\"vorgang;1;12\"><b>Vorgang</b></a>"};
        // Origin Vorg. shows only the protocol link, built from the horse field 3.
        QTest::newRow("Auftrag über Tage")
            << 3 << false
            << QStringList{"Vorg. =&gt; <a href=\"Vorg.;1;9\">AUF-9</a>", "", "04.03.2025", "06.03.2025", "", "",
                           "<a href=\"hufprotokoll;0;3\">Hufprotokoll</a>"};
        QTest::newRow("Auftrag mit Protokoll")
            << 7 << false
            << QStringList{"früher", "", "03.03.2025 09:00", "03.03.2025", "", "",
                           "<a href=\"hufprotokoll;1;4\"><b>Hufprotokoll</b></a>"};
        // Origin kasse gives no action links. CR LF becomes <br>, other markup in the subject is
        // escaped, and the remark's http link is reduced to its text.
        QTest::newRow("Markup und andere Herkunft")
            << 4 << false
            << QStringList{"Zeile<br>zwei &lt;img src=x&gt; &amp; &quot;mehr&quot;", "Ort", "04.03.2025 10:30",
                           "04.03.2025  12:00", "", "weg", ""};
        // A series shows begin date and time with two spaces but only the end time; the kind adds
        // the buffered rhythm text.
        QTest::newRow("Rhythmus") << 21 << true
                                  << QStringList{"Beschl.Rh <a href=\"pferd;7\">Max</a>", "Stall", "03.03.2025  09:00",
                                                 "10:30", "rhytm. 6 Wochen", "", ""};
        QTest::newRow("Rhythmus ohne Text")
            << 22 << true << QStringList{"Rhythmus ohne Text", "", "04.03.2025", "", "rhytm.", "", ""};
        // zeitwoche '3' shows as Mittwoch and zeitpunkt 45700 as 12.02.2025.
        QTest::newRow("wöchentlich") << 23 << true
                                     << QStringList{"Kurs", "Halle", "12.02.2025  09:00", "", "wöch. Mittwoch", "a<br>b", ""};
        QTest::newRow("wöchentlich, Tag mit Namen")
            << 24 << true << QStringList{"Kurs alt", "", "13.02.2025", "", "wöch. Montag", "", ""};
        // Monthly shows zeitmonat 15 as the day; yearly takes day and month from its start,
        // 24.12.2024.
        QTest::newRow("monatlich") << 25 << true << QStringList{"Miete", "", "14.02.2025", "", "monat. 15.", "", ""};
        QTest::newRow("jährlich") << 26 << true << QStringList{"Impfung", "", "24.12.2024", "", "jährl. 24.12.", "", ""};
        // With start 0 the begin keeps only its time and the yearly kind only its prefix; type 9
        // is none of the four kinds, so its kind stays empty.
        QTest::newRow("jährlich ohne Start") << 27 << true << QStringList{"ohne Start", "", "09:00", "", "jährl.", "", ""};
        QTest::newRow("unbekannte Art") << 28 << true << QStringList{"unbekannt", "", "15.02.2025", "", "", "", ""};
    }
    void zeile()
    {
        QFETCH(int, id);
        QFETCH(bool, serie);
        QFETCH(QStringList, erwartet);
        // Loading from 1 March covers all of the month's rows 1 to 4 and 7.
        const std::vector<TListenTermin> zeilen =
            serie ? ladeSerien(*DBase) : ladeMonatsTermine(*DBase, tagesnummerAusDatum(QDate(2025, 3, 1)));
        const TListenTermin* z = finde(zeilen, id);
        QVERIFY(z);
        QCOMPARE(z->serie, serie);
        QCOMPARE(zeigt(*z), erwartet);
        // The same row loaded alone by id and series flag must show the very same seven texts as
        // in the list.
        const std::optional<TListenTermin> wieder = ladeListenTermin(*DBase, id, serie);
        QVERIFY(wieder);
        QCOMPARE(zeigt(*wieder), erwartet);
    }
};

TARNISEL_TEST_MAIN(TestPlanerListe)
#include "tst_planerliste.moc"
