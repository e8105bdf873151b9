// The planner's rules without its window: the links it follows and the HTML
// it shows, the items of a week (header items, staff colours, holidays of
// both years of a week across New Year), the marking of due shoeings, the
// tasks with texts the SQL must not read, an order following its
// appointment unless billed or posted, and the new order for an appointment.
#include "../data/DBTestHilfe.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "aufgabenU.h"
#include "faelligU.h"
#include "planerLinkU.h"
#include "planerU.h"
#include "terminU.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uPferdLink.h"
#include "uTerminListe.h"
#include "uUhr.h"
#include "vorgangZuTerminU.h"

#include <QSet>
#include <QTemporaryDir>

namespace {

// Converts a date into the day number the planner stores in beginn, termin and similar columns.
double tagPlaner(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

// Converts a time of day into the fraction of a day stored in beginnzeit and uhrzeit; uhr(9, 0) =
// 540 / 1440 = 0.375.
double uhr(int stunde, int minute)
{
    return (stunde * 60 + minute) / 1440.0;
}

// Returns the first column of the first row as a double, or -1 when the query returns no row, so a
// missing row fails the comparisons instead of throwing.
double wert(const QString& sql, const QVariantList& parameter = {})
{
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

// Builds a planner list item with only its type, subject and remark set; geplantMarkieren uses it
// as the other appointment that may name the horse.
aTerminList eintrag(int art, const QString& thema, const QString& bemerkung = {})
{
    aTerminList t;
    t.nArt = art;
    t.sThema = thema;
    t.sBemerkung = bemerkung;
    return t;
}

} // namespace

// Tests that need data get a new empty company copy with two horses, two owners and two staff
// members, fixed planner globals and the clock fixed at 5 March 2025 10:00.
class TestPlaner : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;

private Q_SLOTS:
    // Day and month names are loaded once for the whole test case, before any init.
    void initTestCase() { ladeTagUndMonatsnamen(); }

    void init()
    {
        // The rules of links, HTML and marks need no database.
        static const QSet<QString> ohneDatenbank{QStringLiteral("links"), QStringLiteral("html"),
                                                  QStringLiteral("geplantMarkieren")};
        // These three tests return before a database is opened, so DBase stays empty for them and
        // cleanup's reset has nothing to drop.
        if (ohneDatenbank.contains(QLatin1String(QTest::currentTestFunction())))
            return;
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Horse 2 is named "Maxima" so the word match for "Max" can be checked; owner 10 owns both
        // horses and owner 11 only horse 2, which gives horse 2 two owners in vorgangZuTermin.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO pferd (id, name, deaktiv, papierkorb, nstatus) VALUES (1, 'Max', 0, 0, 0), (2, 'Maxima', 0, 0, 0);"
            "INSERT INTO besitzer (id, name, vorname, kundennr, papierkorb) VALUES (10, 'Meyer', 'Anna', '1001', 0), "
            "(11, 'Brandt', 'Olaf', '1002', 0);"
            "INSERT INTO verbind (id, pferdindex, besitzerindex) VALUES (1, 1, 10), (2, 2, 10), (3, 2, 11);"
            "INSERT INTO mitarbeiter (id, name, vorname, kuerzel, farbe, papierkorb) VALUES (1, 'Lang', 'Tom', 'TL', 40, 0), "
            "(2, 'Kurz', 'Eva', 'EK', 8421631, 0);"
            "UPDATE settingsplaner SET naktivvon = 32;"));
        // These run after the seed script, so the offsets, rhythms and staff colours they buffer
        // are read from a database that already holds the inserted rows.
        aktualisiereTabellenOffsets(*DBase);
        puffer_Beschlagsrhythmus(*DBase);
        puffer_MitarbeiterFarben(*DBase);
        sBenutzer = QStringLiteral("quosk");
        // With 15-minute units, naktivvon 32 is 32 × 15 = 480 minutes (08:00) and naktivbis 72 is
        // 1080 minutes (18:00), the values wocheLaden checks.
        nzeiteinheit = 15;
        naktivvon = 32;
        naktivbis = 72;
        setzeTestUhr(QDateTime(QDate(2025, 3, 5), QTime(10, 0)));
    }
    void cleanup()
    {
        DBase.reset();
        setzeTestUhr({});
    }

    void links_data()
    {
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("id");
        // Links read "kind;id" or "kind;mode;id"; with mode 1 the id names an existing record, and
        // with mode 0 the link asks for a new one for the id, as "vorgang;0;17" gives NeuerVorgang
        // 17.
        QTest::newRow("Pferd") << "pferd;17" << int(TPlanerLink::Pferd) << 17;
        QTest::newRow("Kunde") << "kunde;4" << int(TPlanerLink::Kunde) << 4;
        QTest::newRow("Stall") << "stall;3" << int(TPlanerLink::Stall) << 3;
        QTest::newRow("Vorgang") << "vorgang;1;12" << int(TPlanerLink::Vorgang) << 12;
        QTest::newRow("Vorg.") << "Vorg.;1;12" << int(TPlanerLink::Vorgang) << 12;
        QTest::newRow("neuer Vorgang") << "vorgang;0;17" << int(TPlanerLink::NeuerVorgang) << 17;
        QTest::newRow("Kasse") << "Kasse;1;9" << int(TPlanerLink::Kasse) << 9;
        // Unlike "Kasse;1;9", a cash link with mode 0 is not recognised.
        QTest::newRow("kasse neu") << "kasse;0;9" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("Hufprotokoll") << "hufprotokoll;1;5" << int(TPlanerLink::Hufprotokoll) << 5;
        QTest::newRow("neues Hufprotokoll") << "hufprotokoll;0;17" << int(TPlanerLink::NeuesHufprotokoll) << 17;
        QTest::newRow("Legende") << "legende" << int(TPlanerLink::Legende) << 0;
        QTest::newRow("nächste Woche") << "näWo;17" << int(TPlanerLink::NaechsteWoche) << 17;
        // A non-numeric id, extra parts, an empty part, a foreign URL, an empty text and mode 2
        // all give Keiner with id 0, so the planner does nothing for them.
        QTest::newRow("keine Zahl") << "pferd;x" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("Netz") << "http://example.org" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("zu viel") << "pferd;1;2;3" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("viel zu viel") << "vorgang;1;2;3;4" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("leerer Teil") << "pferd;" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("leer") << "" << int(TPlanerLink::Keiner) << 0;
        QTest::newRow("Modus 2") << "vorgang;2;5" << int(TPlanerLink::Keiner) << 0;
    }
    void links()
    {
        QFETCH(QString, ziel);
        QFETCH(int, art);
        QFETCH(int, id);
        const TPlanerLink link = zerlegePlanerLink(ziel);
        QCOMPARE(int(link.art), art);
        QCOMPARE(link.id, id);
    }

    // Every link the writer makes reads back as itself; a stored text gives
    // its links in their order, whichever spelling stored them.
    void linksGeschriebenUndGelesen()
    {
        // Walks every kind from Pferd to NaechsteWoche by its integer value; Legende gets id 0
        // because its link carries none, and each other kind gets its own id 40 + art so a
        // mixed-up id would show.
        for (int art = TPlanerLink::Pferd; art <= TPlanerLink::NaechsteWoche; ++art) {
            const TPlanerLink link{TPlanerLink::Art(art), art == TPlanerLink::Legende ? 0 : 40 + art};
            const TPlanerLink gelesen = zerlegePlanerLink(planerLinkZiel(link));
            QCOMPARE(int(gelesen.art), art);
            QCOMPARE(gelesen.id, link.id);
        }
        // The text is placed inside the anchor as given; the &amp; already in it is not escaped a
        // second time.
        QCOMPARE(planerLink({TPlanerLink::Kunde, 17}, QStringLiteral("Meyer &amp; Söhne")),
                 QStringLiteral("<a href=\"kunde;17\">Meyer &amp; Söhne</a>"));
        QVERIFY(planerLinkZiel({}).isEmpty());
        // Of five anchors only three are returned: the https link is foreign, and the last one's
        // target has no closing quote, so it is not read.
        const QList<TPlanerLink> links = planerLinksIn(
            QStringLiteral("Vorg. => <a href=\"Vorg.;1;7\">A7</a><br><a href=\"kunde;3\">Meier</a>, "
                           "<a href=\"https://example.org\">Netz</a> <a href=\"pferd;5\">Bella</a> <a href=\"Kasse;1;9"));
        QCOMPARE(links.size(), 3);
        QCOMPARE(int(links[0].art), int(TPlanerLink::Vorgang));
        QCOMPARE(links[0].id, 7);
        QCOMPARE(int(links[1].art), int(TPlanerLink::Kunde));
        QCOMPARE(int(links[2].art), int(TPlanerLink::Pferd));
        QCOMPARE(links[2].id, 5);
    }

    // A stored subject shows its planner links; other markup and foreign
    // links show as the text they are.
    void html_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::addColumn<QString>("gezeigt");
        // Only planner links survive as markup; a foreign anchor shows just its text, other tags
        // are escaped, and <br> stays while a bare & becomes &amp;.
        QTest::newRow("Pferd") << "Beschlag <a href=\"pferd;1\">Max</a>" << "Beschlag <a href=\"pferd;1\">Max</a>";
        QTest::newRow("fremder Link") << "<a href=\"http://x\">klick</a>" << "klick";
        QTest::newRow("Bild") << "<img src=x onerror=y>" << "&lt;img src=x onerror=y&gt;";
        QTest::newRow("Umbruch") << "a<br>b & c" << "a<br>b &amp; c";
    }
    void html()
    {
        QFETCH(QString, gespeichert);
        QFETCH(QString, gezeigt);
        QCOMPARE(planerHtml(gespeichert), gezeigt);
    }

    // Whether another appointment names the horse: by its link, or its
    // name as a word; "Max" is not named by "Maxima".
    void geplantMarkieren_data()
    {
        QTest::addColumn<QString>("thema");
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("geplant");
        QTest::newRow("Name im Betreff") << "Tierarzt mit Max" << "" << 0 << true;
        QTest::newRow("Name in der Bemerkung") << "Kontrolle" << "Pferd(e) => Max, Bella" << 1 << true;
        QTest::newRow("Link") << "Vorg. => AUF-1" << "Pferd(e) => <a href=\"pferd;1\">Maxi</a>" << 0 << true;
        QTest::newRow("anderes Pferd") << "Beschlag <a href=\"pferd;2\">Maxima</a>" << "" << 0 << false;
        QTest::newRow("Wortteil") << "Maximal drei Pferde" << "" << 2 << false;
        QTest::newRow("Maxima im Betreff") << "Hufschmied bei Maxima" << "" << 0 << false;
        QTest::newRow("Maxima in der Bemerkung") << "Kontrolle" << "Pferd(e) => Maxima, Bella" << 1 << false;
        // Type 3 with the horse's name does not count as planning, so only other kinds of item can
        // mark a shoeing as planned.
        QTest::newRow("nur fällig") << "Beschlag Max" << "" << 3 << false;
    }
    void geplantMarkieren()
    {
        QFETCH(QString, thema);
        QFETCH(QString, bemerkung);
        QFETCH(int, art);
        QFETCH(bool, geplant);
        // The due item links horse 1 "Max"; the list passed below also contains the due item
        // itself, which must not mark its own row.
        aTerminList faellig = eintrag(nArtBeschlagFaellig, QStringLiteral("Beschl.Rh ") + pferdLink(1, QStringLiteral("Max")));
        faellig.sHerkunft = QStringLiteral("brhythmus");
        faellig.nID = 5;
        std::vector<TFaelligerBeschlag> zeilen{faelligerBeschlag(faellig)};
        markiereGeplanteBeschlaege(zeilen, {faellig, eintrag(art, thema, bemerkung)});
        QCOMPARE(zeilen.front().geplant, geplant);
        // A planned row gets image 2 and the " (geplant)" suffix; an unplanned one keeps -1 and
        // offers a next-week link for horse 1.
        QCOMPARE(zeilen.front().bild, geplant ? 2 : -1);
        QCOMPARE(zeilen.front().html().endsWith(QStringLiteral(" (geplant)")), geplant);
        QCOMPARE(zeilen.front().html().contains(QStringLiteral("näWo;1")), !geplant);
    }

    // A week across New Year shows the holidays of both years; items take
    // their staff member's colour, white for a number of 50 or less.
    void wocheLaden()
    {
        // Items 1 and 2 sit on 30 December 2025 from 09:00 to 10:00 for staff 1 and 2; item 3 is
        // an all-day "Urlaub" with staff -1 from 31 December to 2 January; item 4 is in the
        // recycle bin and must not load.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO termine (id, beginn, ende, beginnzeit, endezeit, thema, nMitarbeiter, papierkorb, ursprung) VALUES "
            "(1, %1, %1, %2, %3, 'A', 1, 0, ''), (2, %1, %1, %2, %3, 'B', 2, 0, ''), "
            "(3, %4, %5, 0, 0, 'Urlaub', -1, 0, ''), (4, %1, %1, %2, %3, 'weg', 2, 1, '')")
                                   .arg(tagPlaner(2025, 12, 30))
                                   .arg(floatZuSql(uhr(9, 0)), floatZuSql(uhr(10, 0)))
                                   .arg(tagPlaner(2025, 12, 31))
                                   .arg(tagPlaner(2026, 1, 2)));
        // Loading around 31 December gives a week that holds 1 January 2026, so holidays of both
        // years apply.
        const TPlanerLadung l = ladePlaner(*DBase, 1, tagPlaner(2025, 12, 31), false);
        QStringList feiertage;
        std::map<int, QColor> farben;
        int urlaub = 0;
        for (const TPlanerEintrag& e : l.eintraege) {
            if (e.istFeiertag())
                feiertage << datumZuText(e.tag) + QLatin1Char(' ') + e.klartext();
            else if (e.id == 3)
                urlaub += e.imKopf && e.kopfFarbe == QColor(0xFF, 0xAC, 0x84) ? 1 : 0;
            else
                farben[e.id] = e.farbe;
        }
        QCOMPARE(feiertage, QStringList{QStringLiteral("01.01.2026 Neujahr")});
        QCOMPARE(urlaub, 3);
        // Only items 1 and 2 get colours; item 4 from the recycle bin is missing.
        QCOMPARE(farben.size(), std::size_t(2));
        QCOMPARE(farben[1], QColor(Qt::white));
        QCOMPARE(farben[2], QColor(0xFF, 0x80, 0x80));
        // The active hours come from naktivvon and naktivbis set in init.
        QCOMPARE(aktivVonMinute(), 8 * 60);
        QCOMPARE(aktivBisMinute(), 18 * 60);
    }

    // Tasks keep what was typed, quotes and LIKE characters included; new
    // ones come first.
    void aufgaben()
    {
        // Quotes, a semicolon, an SQL comment marker and the LIKE wildcards % and _ must all come
        // back unchanged.
        const QString boese = QStringLiteral("Rob's \"Eisen\"; DELETE FROM aufgaben; -- 100%_");
        const int a = fuegeAufgabeEin(*DBase, QStringLiteral("erste"));
        const int b = fuegeAufgabeEin(*DBase, boese);
        // A blank task is refused with id 0 and adds nothing, which the count of 3 below confirms.
        QCOMPARE(fuegeAufgabeEin(*DBase, QStringLiteral("  ")), 0);
        // Row 99 is inserted directly with pos 1 and must still come after both new tasks: the
        // order is b, a, 99.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO aufgaben (nID, aufgabe, fertig, pos) VALUES (99, 'alt', 0, 1)"));
        std::vector<TAufgabe> liste = ladeAufgaben(*DBase);
        QCOMPARE(liste.size(), std::size_t(3));
        QCOMPARE(liste[0].id, b);
        QCOMPARE(liste[0].text, boese);
        QCOMPARE(liste[1].id, a);
        QCOMPARE(liste[2].id, 99);
        aendereAufgabe(*DBase, a, boese + QStringLiteral("2"));
        setzeAufgabeFertig(*DBase, a, true);
        // After a is marked done, passing true returns 2 of the 3 tasks, leaving the finished one
        // out; the default call still lists it.
        QCOMPARE(ladeAufgaben(*DBase, true).size(), std::size_t(2));
        loescheAufgabe(*DBase, b);
        liste = ladeAufgaben(*DBase);
        QCOMPARE(liste.size(), std::size_t(2));
        // With b deleted, the edited task a is first and keeps its done mark.
        QCOMPARE(liste[0].text, boese + QStringLiteral("2"));
        QVERIFY(liste[0].fertig);
    }

    // The order follows its appointment's date, time and staff unless it is
    // billed or posted; a missing order changes nothing.
    void vorgangFolgt_data()
    {
        QTest::addColumn<int>("abgerechnet");
        QTest::addColumn<int>("nfibu");
        QTest::addColumn<bool>("folgt");
        QTest::newRow("offen") << 0 << 0 << true;
        // -99 stands for NULL in both columns (see the insert below); NULL counts as open, so the
        // order follows.
        QTest::newRow("leer") << -99 << -99 << true;
        QTest::newRow("abgerechnet") << -1 << 0 << false;
        QTest::newRow("bar abgerechnet") << 1 << 0 << false;
        QTest::newRow("gebucht") << 0 << 2 << false;
    }
    void vorgangFolgt()
    {
        QFETCH(int, abgerechnet);
        QFETCH(int, nfibu);
        QFETCH(bool, folgt);
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO auftrag (id, termin, uhrzeit, mitarbeiterindex, abgerechnet, nfibu) "
                                            "VALUES (12, ?, ?, 1, ?, ?)"),
                             {tagPlaner(2025, 3, 4), uhr(9, 0), abgerechnet == -99 ? QVariant() : QVariant(abgerechnet),
                              nfibu == -99 ? QVariant() : QVariant(nfibu)});
        // Moves order 12 to 6 March 10:00 with staff 2 and reports whether it followed; the three
        // reads below check all three fields together.
        QCOMPARE(uebertrageTerminAufVorgang(*DBase, 12, tagPlaner(2025, 3, 6), uhr(10, 0), 2), folgt);
        QCOMPARE(wert(QStringLiteral("SELECT termin FROM auftrag WHERE id = 12")), folgt ? tagPlaner(2025, 3, 6) : tagPlaner(2025, 3, 4));
        QCOMPARE(wert(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = 12")), folgt ? uhr(10, 0) : uhr(9, 0));
        QCOMPARE(wert(QStringLiteral("SELECT mitarbeiterindex FROM auftrag WHERE id = 12")), folgt ? 2.0 : 1.0);
        // A missing order reports true as well.
        QVERIFY(uebertrageTerminAufVorgang(*DBase, 999, tagPlaner(2025, 3, 6), uhr(10, 0)));

        // Appointment 50 belongs to order 12 and starts on 4 March 09:00.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, nVorgang, beginn, ende, beginnzeit, endezeit) "
                                            "VALUES (50, 'vorgang', 12, ?, ?, ?, ?)"),
                             {tagPlaner(2025, 3, 4), tagPlaner(2025, 3, 4), uhr(9, 0), uhr(9, 30)});
        TPlanerZustand zustand;
        zustand.datum = tagPlaner(2025, 3, 7);
        QCOMPARE(verschiebeTermin(*DBase, zustand, 50, 44, 46, 0), folgt ? TVerschiebung::Verschoben : TVerschiebung::VorgangGesperrt);
        QCOMPARE(wert(QStringLiteral("SELECT beginn FROM termine WHERE id = 50")), tagPlaner(2025, 3, 7));
        // Appointment 51 does not exist, so nothing is moved.
        QCOMPARE(verschiebeTermin(*DBase, zustand, 51, 44, 46, 0), TVerschiebung::Keine);
    }

    // The new order for an appointment: its time or the next free one, its
    // hoof protocol, its horse and the horse's owners.
    void vorgangZuTermin_data()
    {
        QTest::addColumn<QString>("uhrzeit");
        QTest::addColumn<int>("pferd");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<int>("besitzer");
        QTest::addColumn<int>("imPapierkorb");  // a customer moved to the recycle bin first
        // A given time is kept as the order's time.
        QTest::newRow("mit Uhrzeit, ein Besitzer") << "10:30" << 1 << "10:30" << 1 << 0;
        // Without a time, the next free slot after the 08:00–09:00 appointment is taken, which
        // gives 09:00.
        QTest::newRow("nächste freie Zeit") << "" << 2 << "09:00" << 2 << 0;
        // Horse 77 does not exist, so the order gets no horse and no owners.
        QTest::newRow("Pferd fehlt") << "" << 77 << "09:00" << 0 << 0;
        // A customer in the recycle bin is offered no order.
        QTest::newRow("Besitzer im Papierkorb") << "" << 2 << "09:00" << 1 << 11;
    }
    void vorgangZuTermin()
    {
        QFETCH(QString, uhrzeit);
        QFETCH(int, pferd);
        QFETCH(QString, erwartet);
        QFETCH(int, besitzer);
        QFETCH(int, imPapierkorb);
        // With imPapierkorb 0 no customer matches, so only the last row moves customer 11 to the
        // recycle bin.
        DBase->oeffneAbfrage(QStringLiteral("UPDATE besitzer SET papierkorb = 1 WHERE id = ?"), {imPapierkorb});
        // The day's only appointment runs from 08:00 to 09:00; the working day begins at 08:00.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, npferd, nhufprotokoll, beginn, ende, beginnzeit, "
                                            "endezeit, papierkorb) VALUES (60, 'pferd', ?, 88, ?, ?, ?, ?, 0)"),
                             {pferd, tagPlaner(2025, 3, 12), tagPlaner(2025, 3, 12), uhr(8, 0), uhr(9, 0)});
        TVorgangZuTermin v;
        // The context carries the appointment id, the time, the horse and the day.
        QVERIFY(bereiteVorgangZuTerminVor(*DBase, vorgangZuTerminKontext(60, uhrzeit, pferd, tagPlaner(2025, 3, 12)), v));
        QCOMPARE(v.ursprung(), QStringLiteral("terminplaner;60"));
        QCOMPARE(v.tag, tagPlaner(2025, 3, 12));
        QCOMPARE(v.uhrzeit, erwartet);
        // The hoof protocol number 88 comes from the appointment row inserted above.
        QCOMPARE(v.hufprotokoll, qint64(88));
        QCOMPARE(v.pferdId, pferd == 77 ? 0 : pferd);
        QCOMPARE(v.besitzer.size(), besitzer);
        if (besitzer > 0)
            QCOMPARE(v.besitzer.front().text,
                     besitzer == 1 ? QStringLiteral("Meyer, Anna  (1001)") : QStringLiteral("Brandt, Olaf  (1002)"));
        // Given only the origin text, without time, horse and day, preparation fails.
        QVERIFY(!bereiteVorgangZuTerminVor(*DBase, QStringLiteral("terminplaner;60"), v));
    }

    // The owner the order dialog offers: one without first name, none or an
    // empty one, without a comma after his name.
    void vorgangZuTerminOhneVorname_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("erwartet");
        // The value goes into the SQL as written, so "NULL" stores a real NULL and "''" an empty
        // text.
        QTest::newRow("mit Vorname") << QStringLiteral("'Anna'") << QStringLiteral("Meyer, Anna  (1001)");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QStringLiteral("Meyer  (1001)");
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QStringLiteral("Meyer  (1001)");
    }
    void vorgangZuTerminOhneVorname()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, erwartet);
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 10").arg(vorname)));
        TVorgangZuTermin v;
        QVERIFY(bereiteVorgangZuTerminVor(*DBase, vorgangZuTerminKontext(60, QStringLiteral("10:30"), 1, tagPlaner(2025, 3, 12)), v));
        QCOMPARE(v.besitzer.size(), 1);
        // An empty and a missing first name both drop the comma after the name.
        QCOMPARE(v.besitzer.front().text, erwartet);
    }
};

TARNISEL_TEST_MAIN(TestPlaner)
#include "tst_planer.moc"
