// The calendar and contact export: what the files hold (read back with
// libical and our vCard reader), the compact time zone and the times it
// gives for summer and winter, the month window, skipped appointments,
// the marks that keep a second export from writing anything twice, and a
// failed write that marks nothing.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "kalenderZoneU.h"
#include "outlookExportU.h"
#include "uDB.h"
#include "uGlobal.h"
#include "vCardU.h"

#include <QFile>
#include <QTemporaryDir>

#include <libical/ical.h>

#include <ctime>

namespace {

// Reads the whole file; a file that can't be opened gives an empty array instead of an error, so
// the checks that follow fail on its content.
QByteArray lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SUMMARY and DTSTART of every VEVENT, read back by libical.
QStringList termineZurueck(const QByteArray& ics)
{
    QStringList ergebnis;
    // A text libical can't parse yields the single entry "nicht lesbar", which no expected list
    // holds, so the comparison fails showing a readable value.
    icalcomponent* kalender = icalparser_parse_string(ics.constData());
    if (!kalender)
        return {"nicht lesbar"};
    // Events come in file order; DTSTART is printed without its zone, so a 9:00 start in
    // Europe/Berlin reads "20240201T090000" whatever TZID it carries.
    for (icalcomponent* t = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); t;
         t = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT))
        ergebnis << QString::fromUtf8(icalcomponent_get_summary(t)) + " @ " +
                        QString::fromUtf8(icaltime_as_ical_string(icalcomponent_get_dtstart(t)));
    // The QStrings were built from the parsed text before the tree is freed.
    icalcomponent_free(kalender);
    return ergebnis;
}

// Counts rows whose mark is exactly 1; a NULL mark, as appointment 2 starts with, doesn't count.
// The table name is pasted into the SQL, so only fixed names are passed.
int markierte(const char* tabelle)
{
    return DBase->oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM %1 WHERE msoutlook = 1").arg(tabelle))
        ->feldAlsInt("n");
}

}  // namespace

class TestOutlookExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // The export writes the computer's zone; the expected times are those of
    // Europe/Berlin, whatever zone the machine running the test is in.
    void initTestCase()
    {
        // Set before any export so the expected wall-clock times and VTIMEZONE checks hold on any
        // machine; tzset makes the C library take up the new TZ at once.
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }

    void init()
    {
        // A fresh company copy for each test, so the marks one export sets never reach the next
        // test.
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Day numbers: 45323 = 1 Feb 2024, 45351 = 29 Feb 2024, 45352 = 1 Mar 2024;
        // times as fractions of a day (0.375 = 9:00).
        const QString langesThema = QStringLiteral("Beschlag, vorn; hinten \\ Stute Ölmühle ") + QString(60, 'x');
        // The fixture, with 0.375 = 9:00 and 0.4375 = 10:30. Appointment 1 runs 9:00 to 10:30 on 1
        // Feb, 2 has a NULL mark, 3 lies in March, and 4 ends (9:00) before it begins (12:00). 5
        // is marked already, and 6 (5 Feb) has a subject with comma, semicolon, backslash,
        // umlauts, 60 x and a CR LF. Customer 1 is unmarked with birthday 25569; customer 2 is
        // marked.
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM termine; DELETE FROM besitzer WHERE id <> 0;"
            "INSERT INTO termine (id, thema, ort, beginn, beginnzeit, ende, endezeit, msoutlook) VALUES "
            "(1, 'Erster', 'Hof', 45323, 0.375, 45323, 0.4375, 0), "
            "(2, 'Schalttag', '', 45351, 0.5, 45351, 0.5625, NULL), "
            "(3, 'März', '', 45352, 0.375, 45352, 0.4375, 0), "
            "(4, 'Rückwärts', '', 45324, 0.5, 45324, 0.375, 0), "
            "(5, 'Schon da', '', 45325, 0.5, 45325, 0.6, 1), "
            "(6, '%1' || char(13,10) || 'Zeile 2', '', 45327, 0.5, 45327, 0.6, 0);"
            "INSERT INTO besitzer (id, anrede, name, vorname, geburtstag, strasse, plz, ort, land, telefon, kundennr, "
            "msoutlook) VALUES (1, 'Herr', 'Jäger', 'Kai', 25569, 'Weg 1; Hof', '28195', 'Bremen', 'D', '0421 1', "
            "'K7', 0), (2, 'Frau', 'Alt', 'Ute', 0, '', '', '', '', '', '', 1);")
                                   .arg(langesThema));
        // The computer id ends up in each UID, after the '@'.
        sRechnerID = QStringLiteral("ab12cd34");
    }
    void cleanup() { DBase.reset(); }

    void februarEinesSchaltjahres()
    {
        const QString pfad = m_ordner.filePath("termine.ics");
        // Unmarked in February are 1, 2 (a NULL mark counts as new), 4 and 6, so 4; 5 is marked
        // and 3 lies outside the month.
        QCOMPARE(zaehleNeueTermine(*DBase, TExportMonat{2024, 2}), 4);
        const TOutlookExportErgebnis e = exportiereTermine(*DBase, pfad, TExportMonat{2024, 2});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        // Of those four, appointment 4, whose end lies before its start, is skipped and the other
        // three are written.
        QCOMPARE(e.geschrieben, 3);
        QCOMPARE(e.uebersprungen, 1);
        const QByteArray ics = lies(pfad);
        const QStringList zurueck = termineZurueck(ics);
        // Sorted by start: 1 Feb 9:00, appointment 6 on 5 Feb at 12:00 (0.5 of a day), 29 Feb at
        // 12:00.
        QCOMPARE(zurueck.size(), 3);
        QCOMPARE(zurueck.at(0), QStringLiteral("Erster @ 20240201T090000"));
        QVERIFY(zurueck.at(1).startsWith(QStringLiteral("Beschlag, vorn; hinten \\ Stute Ölmühle xxx")));
        // The subject's line break is accepted as read back in either form, CR LF or LF.
        QVERIFY(zurueck.at(1).contains(QStringLiteral("\r\nZeile 2 @ 20240205T120000")) ||
                zurueck.at(1).contains(QStringLiteral("\nZeile 2 @ 20240205T120000")));
        QCOMPARE(zurueck.at(2), QStringLiteral("Schalttag @ 20240229T120000"));
        // Folded at 75 octets, CR LF, escaped, with a stable UID.
        for (const QByteArray& zeile : ics.split('\n')) {
            // Each physical line ends in CR LF and holds at most 75 octets before the CR; the
            // piece after the final LF is empty.
            QVERIFY(zeile.isEmpty() || zeile.endsWith('\r'));
            QVERIFY2(zeile.size() <= 76, zeile.constData());
        }
        // Comma, semicolon and backslash are escaped in SUMMARY, as RFC 5545 asks for text values.
        QVERIFY(ics.contains("SUMMARY:Beschlag\\, vorn\\; hinten \\\\ Stute"));
        // The UID is made of the table, the row id and the computer id.
        QVERIFY(ics.contains("UID:termine-1@ab12cd34"));
        // The test runs in Europe/Berlin: its zone goes with the times.
        QVERIFY(ics.contains("BEGIN:VTIMEZONE"));
        // Folding may split a property anywhere; dropping each CR LF plus space joins the lines
        // again, so the TZID parameter and the time can be searched whole.
        const QByteArray entfaltet = QByteArray(ics).replace("\r\n ", "");
        QVERIFY(entfaltet.contains("DTSTART;TZID="));
        QVERIFY(entfaltet.contains("Europe/Berlin:20240201T090000"));
        // The skipped and the March appointment stay unmarked.
        QCOMPARE(markierte("termine"), 4);
        // Marked now are 1, 2 and 6 plus 5 from before, which makes 4; without a month window the
        // still unmarked 3 and 4 count as new.
        QCOMPARE(zaehleNeueTermine(*DBase, std::nullopt), 2);
    }

    // A subject holding the planner's horse link or a line break is written
    // as the user reads it: a calendar program shows SUMMARY as it stands.
    void betreffAlsText_data()
    {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("betreff");
        QTest::newRow("Pferdelink") << "Beschl.Rh <a href=\"pferd;204\">Dancer</a>" << "Beschl.Rh Dancer";
        QTest::newRow("Zeilenumbruch und Zeichen") << "Beschlag<br>Huber &amp; Sohn <b>eilt</b>"
                                                   << "Beschlag Huber & Sohn eilt";
    }
    void betreffAlsText()
    {
        QFETCH(QString, thema);
        QFETCH(QString, betreff);
        // The subjects hold no single quote, so pasting them into the SQL literal keeps the
        // statement whole.
        DBase->fuehreSqlAus(QStringLiteral("UPDATE termine SET thema = '%1' WHERE id = 1").arg(thema));
        const QString pfad = m_ordner.filePath("link.ics");
        const TOutlookExportErgebnis e = exportiereTermine(*DBase, pfad, TExportMonat{2024, 2});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        const QByteArray ics = lies(pfad);
        // Appointment 1 is still the earliest in February, so its SUMMARY comes first; value(0)
        // gives an empty string when nothing was read, and the comparison fails.
        QCOMPARE(termineZurueck(ics).value(0), betreff + QStringLiteral(" @ 20240201T090000"));
        // No part of the link markup may reach the file.
        QVERIFY(!ics.contains("href"));
    }

    void zeitzoneWieKalenderprogrammeSieLesen()
    {
        // 15 Jul 2024 (summer time) and 1 Jul 1990, before today's rules began
        // in 1996; the winter appointment is "Erster" on 1 Feb 2024.
        DBase->fuehreSkriptAus(QStringLiteral(
            "DELETE FROM termine WHERE id <> 1;"
            "INSERT INTO termine (id, thema, ort, beginn, beginnzeit, ende, endezeit, msoutlook) VALUES "
            "(7, 'Sommer', '', 45488, 0.375, 45488, 0.4375, 0), (8, 'Früher', '', 33055, 0.375, 33055, 0.4375, 0);"));
        const QString pfad = m_ordner.filePath("zone.ics");
        // Deleting all but appointment 1 leaves three unmarked ones, all written without a month
        // window.
        QCOMPARE(exportiereTermine(*DBase, pfad, std::nullopt).geschrieben, 3);
        const QByteArray ics = QByteArray(lies(pfad)).replace("\r\n ", "");
        // The plain zone name and two rules without an end, which every reader takes.
        QVERIFY(ics.contains("TZID:Europe/Berlin\r\n"));
        // The TZID is the bare zone name, without the prefix libical puts on zones from its own
        // database.
        QVERIFY(!ics.contains("freeassociation"));
        QVERIFY(!ics.contains("UNTIL"));
        // Exactly one STANDARD and one DAYLIGHT rule: the last Sunday of October and of March.
        QCOMPARE(ics.count("BEGIN:STANDARD"), 1);
        QCOMPARE(ics.count("BEGIN:DAYLIGHT"), 1);
        QVERIFY(ics.contains("RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3"));
        QVERIFY(ics.contains("RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10"));

        // Read back: the times, converted by the file's own VTIMEZONE, in UTC.
        icalcomponent* kalender = icalparser_parse_string(ics.constData());
        QVERIFY(kalender);
        icalcomponent* vtz = icalcomponent_get_first_component(kalender, ICAL_VTIMEZONE_COMPONENT);
        QVERIFY(vtz);
        // The zone is built from a clone of the file's own VTIMEZONE, so the conversion tests the
        // rules the export wrote. The clone goes to the zone, and icaltimezone_free(zone, 1)
        // releases it with the zone.
        icaltimezone* zone = icaltimezone_new();
        icaltimezone_set_component(zone, icalcomponent_new_clone(vtz));
        QStringList zeiten;
        for (icalcomponent* t = icalcomponent_get_first_component(kalender, ICAL_VEVENT_COMPONENT); t;
             t = icalcomponent_get_next_component(kalender, ICAL_VEVENT_COMPONENT)) {
            icalproperty* beginn = icalcomponent_get_first_property(t, ICAL_DTSTART_PROPERTY);
            icaltimetype zeit = icalproperty_get_dtstart(beginn);
            // Only a DTSTART with a TZID is converted; one written in UTC is shown as read, ending
            // in Z.
            const bool mitZone = icalproperty_get_first_parameter(beginn, ICAL_TZID_PARAMETER) != nullptr;
            if (mitZone)
                zeit = icaltime_convert_to_zone(icaltime_set_timezone(&zeit, zone), icaltimezone_get_utc_timezone());
            zeiten << QString::fromUtf8(icalcomponent_get_summary(t)) + (mitZone ? " (Zone) " : " (UTC) ") +
                          QString::fromUtf8(icaltime_as_ical_string(zeit));
        }
        icaltimezone_free(zone, 1);
        icalcomponent_free(kalender);
        // The 1990 appointment lies before the rules and is written in UTC: 9:00 summer time
        // (UTC+2) is 07:00Z. "Erster" at 9:00 winter time (UTC+1) is 08:00Z, and "Sommer" at 9:00
        // UTC+2 is 07:00Z.
        QCOMPARE(zeiten, (QStringList{"Früher (UTC) 19900701T070000Z", "Erster (Zone) 20240201T080000Z",
                                      "Sommer (Zone) 20240715T070000Z"}));
    }

    void regelnAndererZonen_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QStringList>("regeln");
        // Each rule is shown as kind, offset from and to in seconds, and recurrence. UTC yields no
        // rules; Tokyo yields one fixed rule at 32400 (UTC+9) and no recurrence.
        QTest::newRow("UTC: Zeiten in UTC") << QByteArray("UTC") << QStringList{};
        QTest::newRow("fester Versatz") << QByteArray("Asia/Tokyo") << QStringList{"STANDARD 32400 32400 "};
        // New York: -18000 is UTC-5, -14400 UTC-4. Sydney: 39600 is UTC+11, 36000 UTC+10, with
        // summer time beginning in October. In both, the rules come in the order of their month.
        QTest::newRow("zweiter Sonntag") << QByteArray("America/New_York")
                                         << QStringList{"DAYLIGHT -18000 -14400 FREQ=YEARLY;BYMONTH=3;BYDAY=2SU",
                                                        "STANDARD -14400 -18000 FREQ=YEARLY;BYMONTH=11;BYDAY=1SU"};
        QTest::newRow("Südhalbkugel") << QByteArray("Australia/Sydney")
                                      << QStringList{"STANDARD 39600 36000 FREQ=YEARLY;BYMONTH=4;BYDAY=1SU",
                                                     "DAYLIGHT 36000 39600 FREQ=YEARLY;BYMONTH=10;BYDAY=1SU"};
    }
    void regelnAndererZonen()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QStringList, regeln);
        const TKalenderZone z = kalenderZone(QTimeZone(zone), 2026);
        // An empty tzid goes with an empty rule list, as for UTC.
        QCOMPARE(z.tzid.isEmpty(), regeln.isEmpty());
        QStringList gefunden;
        for (const TZonenRegel& r : z.regeln)
            gefunden << QStringLiteral("%1 %2 %3 %4")
                            .arg(r.sommerzeit ? "DAYLIGHT" : "STANDARD")
                            .arg(r.vonSekunden)
                            .arg(r.nachSekunden)
                            .arg(r.wiederholung);
        QCOMPARE(gefunden, regeln);
    }

    void zweiterExportSchreibtNichtsNeues()
    {
        const QString pfad = m_ordner.filePath("alle.ics");
        // Five appointments are unmarked; 4 is skipped and the other four are written and marked.
        QCOMPARE(exportiereTermine(*DBase, pfad, std::nullopt).geschrieben, 4);
        const TOutlookExportErgebnis zweiter = exportiereTermine(*DBase, pfad, std::nullopt);
        // Appointment 4 is never marked, so each export skips it again; the rewritten file then
        // holds no event.
        QCOMPARE(zweiter.geschrieben, 0);
        QCOMPARE(zweiter.uebersprungen, 1);
        QCOMPARE(termineZurueck(lies(pfad)).size(), 0);
    }

    void kontakteAlsVCard()
    {
        const QString pfad = m_ordner.filePath("kunden.vcf");
        // Only customer 1 is unmarked.
        QCOMPARE(zaehleNeueKontakte(*DBase), 1);
        const TOutlookExportErgebnis e = exportiereKontakte(*DBase, pfad);
        QCOMPARE(e.geschrieben, 1);
        const QList<TVCard> karten = leseVCardsOhneMarke(lies(pfad));
        QCOMPARE(karten.size(), 1);
        const TVCard& k = karten.first();
        QCOMPARE(k.erster("VERSION"), QStringLiteral("3.0"));
        QCOMPARE(k.erster("FN"), QStringLiteral("Jäger, Kai"));
        // Birthday 25569 counts days from 30 Dec 1899, giving 1 Jan 1970.
        QCOMPARE(k.erster("BDAY"), QStringLiteral("1970-01-01"));
        // ADR parts in vCard order: post office box, extended address, street, city, region,
        // postal code, country. The street's semicolon is escaped, so it stays one part.
        QCOMPARE(k.alle("ADR").first()->teile, (QStringList{"", "", "Weg 1; Hof", "Bremen", "", "28195", "D"}));
        QCOMPARE(k.erster("X-TARNISEL-KUNDENNR"), QStringLiteral("K7"));
        // The export marked customer 1, so nothing is new and a second export writes no card.
        QCOMPARE(zaehleNeueKontakte(*DBase), 0);
        QCOMPARE(exportiereKontakte(*DBase, pfad).geschrieben, 0);
    }

    // A customer without first name, none or an empty one: the card's
    // display name is his name alone, as the lists show him.
    void kontaktOhneVorname_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("fn");
        QTest::newRow("mit Vorname") << QStringLiteral("'Kai'") << QStringLiteral("Jäger, Kai");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QStringLiteral("Jäger");
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QStringLiteral("Jäger");
    }
    void kontaktOhneVorname()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, fn);
        // The first name is pasted as an SQL literal with its quotes, so the NULL row stores a
        // real NULL.
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 1").arg(vorname)));
        const QString pfad = m_ordner.filePath("ohne-vorname.vcf");
        QCOMPARE(exportiereKontakte(*DBase, pfad).geschrieben, 1);
        const QList<TVCard> karten = leseVCardsOhneMarke(lies(pfad));
        QCOMPARE(karten.size(), 1);
        QCOMPARE(karten.first().erster("FN"), fn);
        // The family name stays the first part of N in every row.
        QCOMPARE(karten.first().alle("N").first()->teile.value(0), QStringLiteral("Jäger"));
    }

    void fehlgeschlagenesSchreibenMarkiertNichts()
    {
        // A path in folders that don't exist, so opening the file for writing fails.
        const QString pfad = m_ordner.filePath("fehlt/ordner/x.vcf");
        const TOutlookExportErgebnis e = exportiereKontakte(*DBase, pfad);
        QVERIFY(!e.fehler.isEmpty());
        QCOMPARE(e.geschrieben, 0);
        // Only customer 2, marked by the fixture, is marked; customer 1 stays new for the next
        // try.
        QCOMPARE(markierte("besitzer"), 1);
        QVERIFY(!exportiereTermine(*DBase, pfad, std::nullopt).fehler.isEmpty());
        // The same holds for appointments: only 5 is marked.
        QCOMPARE(markierte("termine"), 1);
    }
};

TARNISEL_TEST_MAIN(TestOutlookExport)
#include "tst_outlookexport.moc"
