/*
 * Unit tests for the day view's data side: the calendar lines of one day, the HTML filter applied
 * to shown text, the parsing of link anchors, and the birthday, open-item and task rows. Each test
 * runs on a fresh empty company database that `init` opens in a temporary folder and `cleanup`
 * drops again, so rows inserted by one test never reach the next. The tests fill the tables with
 * SQL scripts and call the row builders directly, without any window.
 */
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "aktuellU.h"
#include "mahnungU.h"
#include "terminU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDB_Help.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uTranslate.h"

#include <QTemporaryDir>

namespace {

// Turns an ISO date text into the day number that the database columns and the row builders take.
double tag(const char* iso)
{
    return tagesnummerAusDatum(QDate::fromString(QLatin1String(iso), Qt::ISODate));
}

// Formats a day number or time fraction as SQL text, so it can be placed into the insert scripts
// with `arg`.
QString zahlText(double wert)
{
    return floatZuSql(wert);
}

// The calendar column's rows of the day: time and text.
QStringList kalenderTexte(double t)
{
    QStringList r;
    for (const aTerminList& termin : kalenderTermine(t)) {
        const TKalenderZeile z = kalenderZeile(termin);
        r << z.zeit + QStringLiteral(" | ") + z.text;
    }
    return r;
}

// Keeps only the text of each row, since most checks compare just what the row shows.
QStringList texte(const QList<TAufgabenZeile>& zeilen)
{
    QStringList r;
    for (const TAufgabenZeile& z : zeilen)
        r << z.text;
    return r;
}

} // namespace

// Each test slot gets its own database copy, and `DBase` is the global connection that the code
// under test reads.
class TestAktuell : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Day and month names must be loaded before `tagesText` can name a weekday.
    void initTestCase() { ladeTagUndMonatsnamen(); }
    void init() { DBase = oeffneLeereFirmenKopie(m_ordner.path()); }
    void cleanup() { DBase.reset(); }

    // With no rows inserted, the day has no appointments at all.
    void leererTag() { QVERIFY(kalenderTermine(tag("2024-05-17")).empty()); }

    // Times are fractions of a day: 0.5 × 24 = 12:00, 0.5416… × 24 = 13:00 and 0.03125 × 24 = 0.75
    // h = 00:45. Begin 0 with end 0.0138… (20 minutes) shows as all-day, while 00:00–00:45 shows
    // its times. Moritz's rhythm reminder is left out because he has a real shoeing that day, but
    // Bella's stays. Entry 13's `img` tag is escaped, and its remark follows after `<br>` with the
    // foreign link reduced to its text.
    void kalenderEinesTages()
    {
        const double t = tag("2024-05-17");
        DBase->fuehreSkriptAus(
            QStringLiteral(
                "INSERT INTO pferd (id, name, deaktiv) VALUES (3, 'Moritz', 0), (4, 'Bella', 0);"
                // The rhythm reminders of Moritz and Bella; Moritz also has a real shoeing that day.
                "INSERT INTO termineR (id, typ, rhythmus, zeitpunkt, ursprung, npferd, thema) VALUES "
                "(1, 1, 20, %1, 'pferd', 3, 'Beschl.Rh <a href=\"pferd;3\">Moritz</a>'),"
                "(2, 1, 20, %1, 'pferd', 4, 'Beschl.Rh <a href=\"pferd;4\">Bella</a>');"
                "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (20, 'eine Woche', 7);"
                "INSERT INTO termine (id, thema, ursprung, nPferd, beginn, ende, beginnzeit, endezeit) VALUES "
                "(10, 'Beschlag <a href=\"pferd;3\">Moritz</a>', 'pferd', 3, %1, %1, 0.5, 0.5416666666666666),"
                "(11, 'Zahnarzt', '', 0, %1, %1, 0, 0.0138888888888889),"
                "(12, 'Tierarzt <b>dringend</b>', '', 0, %1, %1, 0, 0.03125),"
                "(13, 'Kunde <img src=\"x\"> & Co', '', 0, %1, %1, 0.375, 0.4166666666666667);"
                "UPDATE termine SET bemerkung = 'Schmied <a href=\"javascript:alert(1)\">hier</a>' WHERE id = 13;")
                .arg(zahlText(t)));
        // Loads the rhythm table into its buffer after the inserts, so the calendar knows that
        // rhythm 20 means seven days.
        puffer_Beschlagsrhythmus(*DBase);
        QCOMPARE(kalenderTexte(t),
                 QStringList({QStringLiteral("ganztägig | Zahnarzt"),
                              QStringLiteral("<b>00:00 - 00:45</b> | Tierarzt <b>dringend</b>"),
                              QStringLiteral("ganztägig | Beschl.Rh <a href=\"pferd;4\">Bella</a>"),
                              QStringLiteral("<b>09:00 - 10:00</b> | Kunde &lt;img src=&quot;x&quot;&gt; &amp; Co<br>Schmied hier"),
                              QStringLiteral("<b>12:00 - 13:00</b> | Beschlag <a href=\"pferd;3\">Moritz</a>")}));
    }

    // Entities and plain `b`/`br`/`i`/`u` tags pass lowercased, with `<br/>` becoming `<br>`.
    // `script`, `img` and a `b` with an attribute are escaped; the stray closing `</b>` in that
    // last case stays. Only the program's own link kinds keep their anchor, rewritten with double
    // quotes. A `vorgang` link with 0 in its second field, a `stall` link and a foreign link keep
    // just their text. An unclosed anchor gets closed, and an anchor wrapped around another is
    // dropped.
    void sicheresHtml_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("text") << "Hufe & Eisen < 3" << "Hufe &amp; Eisen &lt; 3";
        QTest::newRow("entitaet bleibt") << "Meyer &amp; S&ouml;hne &#8364;" << "Meyer &amp; S&ouml;hne &#8364;";
        QTest::newRow("einfache tags") << "<B>fett</B><br/><i>k</i><u>u</u>" << "<b>fett</b><br><i>k</i><u>u</u>";
        QTest::newRow("skript") << "<script>x</script>" << "&lt;script&gt;x&lt;/script&gt;";
        QTest::newRow("bild") << "<img src='file:///etc/passwd'>" << "&lt;img src='file:///etc/passwd'&gt;";
        QTest::newRow("fremder link") << "<a href=\"http://x.example\">klick</a>" << "klick";
        QTest::newRow("eigene links") << "<A HREF='kunde;5'>K</A> <a href=\"vorgang;1;7\">V</a> <a href=\"kasse;1;9\">C</a>"
                                      << "<a href=\"kunde;5\">K</a> <a href=\"vorgang;1;7\">V</a> <a href=\"kasse;1;9\">C</a>";
        QTest::newRow("vorgang 0 ohne link") << "<a href=\"vorgang;0;7\">V</a>" << "V";
        QTest::newRow("Vorg. link, stall text") << "<a href=\"Vorg.;1;12\">AUF-12</a> <a href=\"stall;3\">Hof</a>"
                                                << "<a href=\"Vorg.;1;12\">AUF-12</a> Hof";
        QTest::newRow("offen") << "<a href=\"pferd;2\">Blitz" << "<a href=\"pferd;2\">Blitz</a>";
        QTest::newRow("verschachtelt") << "<a href=\"x\"><a href=\"pferd;2\">B</a></a>" << "<a href=\"pferd;2\">B</a>";
        QTest::newRow("attribut im b") << "<b onclick=\"x\">t</b>" << "&lt;b onclick=&quot;x&quot;&gt;t</b>";
    }
    void sicheresHtml()
    {
        QFETCH(QString, html);
        QFETCH(QString, erwartet);
        QCOMPARE(::sicheresHtml(html), erwartet);
    }

    // Expected kind and id for each anchor. An anchor that is not followed gives `Keiner` with id
    // 0. That includes an id that is not a number, one past the int range, trailing fields, and a
    // `Vorg.` whose second field is not 1. `OP's` carries no id.
    void links_data()
    {
        QTest::addColumn<QString>("anker");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("id");
        QTest::newRow("kunde") << "kunde;17" << int(TAktuellLink::Kunde) << 17;
        QTest::newRow("pferd") << "pferd;4" << int(TAktuellLink::Pferd) << 4;
        QTest::newRow("vorgang") << "vorgang;1;12" << int(TAktuellLink::Vorgang) << 12;
        QTest::newRow("Vorg. gross") << "Vorg.;1;12" << int(TAktuellLink::Vorgang) << 12;
        QTest::newRow("Vorgang gross") << "Vorgang;1;12" << int(TAktuellLink::Vorgang) << 12;
        QTest::newRow("vorgang 0") << "vorgang;0;12" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("kasse") << "kasse;1;9" << int(TAktuellLink::Kasse) << 9;
        QTest::newRow("Kasse gross") << "Kasse;1;9" << int(TAktuellLink::Kasse) << 9;
        // The planner's other kinds are not followed here.
        QTest::newRow("stall") << "stall;3" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("hufprotokoll") << "hufprotokoll;1;4" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("legende") << "legende" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("naechste woche") << "näWo;5" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("Vorg. ohne 1") << "Vorg.;2;12" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("offene posten") << "OP's" << int(TAktuellLink::OffenePosten) << 0;
        QTest::newRow("keine zahl") << "kunde;x" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("zu gross") << "kunde;99999999999" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("mehr dahinter") << "kunde;1;drop" << int(TAktuellLink::Keiner) << 0;
        QTest::newRow("web") << "https://example.org" << int(TAktuellLink::Keiner) << 0;
    }
    void links()
    {
        QFETCH(QString, anker);
        QFETCH(int, art);
        QFETCH(int, id);
        const TAktuellLink link = zerlegeAktuellLink(anker);
        QCOMPARE(int(link.art), art);
        QCOMPARE(link.id, id);
    }

    // An order's appointment shows its subject with the link to the order,
    // in the spelling the order creator writes and in the earlier one.
    void auftragsTerminZeigtLink_data()
    {
        QTest::addColumn<QString>("ursprung");
        QTest::addColumn<QString>("ziel");
        QTest::newRow("Vorg.") << "Vorg." << "Vorg.;1;12";
        QTest::newRow("vorgang") << "vorgang" << "vorgang;1;12";
    }
    void auftragsTerminZeigtLink()
    {
        QFETCH(QString, ursprung);
        QFETCH(QString, ziel);
        // One order appointment is created for the day, with subject AUF-12 and origin taken from
        // the data row.
        const double t = tag("2024-05-17");
        erzeugeTermin(*DBase, 12, 0, 0, 17, t, ursprung, QStringLiteral("AUF-12"), QStringLiteral("Meyer"), QString(),
                      QStringLiteral("09:00"), 1);
        const std::vector<aTerminList> termine = kalenderTermine(t);
        QCOMPARE(termine.size(), std::size_t(1));
        const QString text = kalenderZeile(termine.front()).text;
        const QString link = QStringLiteral("<a href=\"%1\">AUF-12</a>").arg(ziel);
        // The subject starts with the origin, the escaped arrow ` =&gt; `, and then the link,
        // whose target reuses the origin spelling. `qPrintable` shows the actual text when the
        // check fails.
        QVERIFY2(text.startsWith(ursprung + QStringLiteral(" =&gt; ") + link), qPrintable(text));
        // Whatever spelling the link uses, it must parse back to order 12.
        const TAktuellLink gelesen = zerlegeAktuellLink(ziel);
        QCOMPARE(int(gelesen.art), int(TAktuellLink::Vorgang));
        QCOMPARE(gelesen.id, 12);
    }

    // Customers 2 (in the recycle bin), 4 (born the next day) and 5 (no date, value 0) do not
    // appear. Customer 3 with a NULL recycle-bin flag counts as not deleted. Berg comes before
    // Meyer, not in id order. Customer 1's name is escaped, and an empty first name adds no comma.
    // The leap-day birthday shows on the leap day of a leap year but on neither neighbouring day
    // of a non-leap year.
    void geburtstage()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO besitzer (id, name, vorname, geburtstag, papierkorb) VALUES "
            "(1, 'Meyer & <Söhne>', 'Anna', %1, 0), (2, 'Alt', 'Otto', %2, 1), (3, 'Berg', '', %3, NULL),"
            "(4, 'Morgen', 'Max', %4, 0), (5, 'Ohne', 'Datum', 0, 0), (6, 'Schalt', 'Tag', %5, 0);")
                                   .arg(zahlText(tag("1980-05-17")), zahlText(tag("1990-05-17")),
                                        zahlText(tag("2001-05-17")), zahlText(tag("1980-05-18")),
                                        zahlText(tag("1980-02-29"))));
        const QList<TAufgabenZeile> zeilen = geburtstagsZeilen(tag("2024-05-17"));
        QCOMPARE(texte(zeilen), QStringList({QStringLiteral("Geburtstag <a href=\"kunde;3\">Berg</a>"),
                                             QStringLiteral("Geburtstag <a href=\"kunde;1\">Meyer &amp; &lt;Söhne&gt;, Anna</a>")}));
        QCOMPARE(zeilen[0].hintergrund, QColor(Qt::white));
        QCOMPARE(texte(geburtstagsZeilen(tag("2024-02-29"))).size(), 1);
        QVERIFY(geburtstagsZeilen(tag("2023-02-28")).isEmpty());
        QVERIFY(geburtstagsZeilen(tag("2023-03-01")).isEmpty());
        QVERIFY(geburtstagsZeilen(tag("2024-12-30")).isEmpty());
    }

    // The row builder reads the two global counters, so the test sets them directly instead of
    // counting reminders in the database.
    void offenePosten()
    {
        nOffeneRechnungen = 7;
        nFaelligeMahnungen = 3;
        const QList<TAufgabenZeile> zeilen = offenePostenZeilen();
        QCOMPARE(texte(zeilen), QStringList({QStringLiteral("Offene Rechnungen: 7"), QStringLiteral("davon anzumahnen: 3"),
                                             QStringLiteral("<a href=\"OP's\">Offene Posten öffnen + drucken</a>")}));
        QCOMPARE(zeilen[0].hintergrund, QColor(255, 187, 0));
        QCOMPARE(zeilen[1].hintergrund, QColor(255, 136, 0));
        // The link row carries the id -99 rather than a record id.
        QCOMPARE(zeilen[2].id, -99);
        QCOMPARE(int(zerlegeAktuellLink(QStringLiteral("OP's")).art), int(TAktuellLink::OffenePosten));
    }

    // Rows follow `pos`, not `nID`. A NULL `fertig` counts as open. Passing `true` drops finished
    // rows, leaving 2 of the 3.
    void aufgaben()
    {
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO aufgaben (nID, aufgabe, fertig, pos) VALUES (1, 'Eisen <bestellen>', 0, 2), "
            "(2, 'Rechnung schreiben', 1, 1), (3, 'Anrufen', NULL, 3);"));
        QList<TAufgabenZeile> alle = aufgabenZeilen(false);
        QCOMPARE(texte(alle), QStringList({QStringLiteral("Rechnung schreiben"), QStringLiteral("Eisen &lt;bestellen&gt;"),
                                           QStringLiteral("Anrufen")}));
        QVERIFY(alle[0].fertig);
        QVERIFY(!alle[1].fertig);
        QCOMPARE(aufgabenZeilen(true).size(), 2);

        // With the journal on, each change of a task is also written to the journal file, and its
        // last line names the table.
        DBase->setzeJournal(true);
        setzeAufgabeFertig(*DBase, 2, false);
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT fertig FROM aufgaben WHERE nID=2")), 0);
        QVERIFY(journalZeilen(DBase->journalDatei()).last().contains(QStringLiteral("aufgaben")));
        // Task 2 was reopened and task 3 finished, so the list without finished tasks again holds
        // exactly two rows.
        setzeAufgabeFertig(*DBase, 3, true);
        QCOMPARE(texte(aufgabenZeilen(true)), QStringList({QStringLiteral("Rechnung schreiben"), QStringLiteral("Eisen &lt;bestellen&gt;")}));
    }

    void tageskopf()
    {
        QCOMPARE(tagesText(tag("2024-05-17")), QStringLiteral("Freitag, 17.05.2024"));
        // A day number that is no date has no weekday to name.
        QCOMPARE(tagesText(1.0e12), datumZuText(1.0e12));
        QVERIFY(istSonntag(tag("2024-05-19")));
        QVERIFY(!istSonntag(tag("2024-05-20")));
        // The holiday list is filled for the year of the given day. Asking about a day in the next
        // year still answers, with Christmas Eve being no holiday, and leaves the filled list
        // unchanged.
        fuelleFeiertage(tag("2024-05-17"));
        const auto vorher = aFeiertagDatum;
        QCOMPARE(feiertagVon(tag("2025-12-25")), _("1. Weihnachtstag"));
        QCOMPARE(feiertagVon(tag("2025-12-24")), QString());
        QCOMPARE(aFeiertagDatum, vorher);
    }
};

TARNISEL_TEST_MAIN(TestAktuell)
#include "tst_aktuell.moc"
