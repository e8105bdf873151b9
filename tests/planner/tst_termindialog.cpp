// The rules of the appointment dialog and of the staff absences without
// their windows: the times a new appointment starts with, the checks, the
// save of each kind (a horse's next shoeing, an order following its
// appointment), the loading with the info panel, and absences entered and
// removed.
#include "../data/DBTestHilfe.h"
#include "TestAbfrage.h"
#include "TestDemoDb.h"
#include "TestMain.h"
#include "mitarbeiterZeitenU.h"
#include "terminDialogU.h"
#include "terminU.h"
#include "uDB.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uTerminListe.h"
#include "uUhr.h"

#include <QTemporaryDir>

namespace {

// Day number of a date, on the same scale as the beginn, ende, termin and von/bis columns compared
// below.
double tagTermindialog(int j, int m, int t)
{
    return tagesnummerAusDatum(QDate(j, m, t));
}

// First column of the first row as a number; -1 when the query yields no row or NULL.
double wertTermindialog(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() || t->istNull(t->spaltenName(0)) ? -1 : t->feldAlsFloat(t->spaltenName(0));
}

// A single appointment that passes the checks: 12 March 2025, 10:00 to 11:00, with the given
// subject; tests change one field of it.
TTerminFelder einzel(const QString& thema = QStringLiteral("Zahnarzt"))
{
    TTerminFelder f;
    f.art = nArtEinzel;
    f.thema = thema;
    f.beginn = f.ende = tagTermindialog(2025, 3, 12);
    f.beginnZeit = QStringLiteral("10:00");
    f.endeZeit = QStringLiteral("11:00");
    return f;
}

} // namespace

class TestTerminDialog : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // Planner state read by the default functions: view, shown day and the selected column and
    // slots; reset in each init.
    TPlanerZustand m_zustand;

private Q_SLOTS:
    void initTestCase() { ladeTagUndMonatsnamen(); }

    void init()
    {
        DBase = oeffneLeereFirmenKopie(m_ordner.path());
        // Horse 1 has markup characters in its name and rhythm 3, two owners (the second again
        // with markup) and stable 4; order 12 is open and linked to horse 1, order 13 is billed
        // (abgerechnet -1); employee 3 is in the recycle bin.
        DBase->fuehreSkriptAus(QStringLiteral(
            "INSERT INTO zbeschlagsrhythmus (nID, text, tage) VALUES (3, '6 Wochen', 42);"
            "INSERT INTO pferd (id, name, deaktiv, Beschlagsrhythmus, naechsterbeschlag) VALUES (1, 'Bella <&>', 0, 3, 0);"
            "INSERT INTO besitzer (id, name, vorname, kundennr, telefonhandy, strasse, plz, ort, papierkorb) VALUES "
            "(7, 'Huber', 'Anna', 'K7', '0171', 'Weg 1', '80331', 'München', 0),"
            "(8, 'Maier & <Söhne>', 'Max', 'K8', '', '', '', '', 0);"
            "INSERT INTO verbind (pferdindex, besitzerindex) VALUES (1, 7), (1, 8);"
            "INSERT INTO stall (id, name, telefon) VALUES (4, 'Sonnenhof', '089');"
            "INSERT INTO verbindstall (pferdindex, stallindex) VALUES (1, 4);"
            "INSERT INTO auftrag (id, termin, uhrzeit, mitarbeiterindex, abgerechnet, auftragsnr) VALUES "
            "(12, 0, 0, 0, 0, 'AUF12'), (13, 0, 0, 0, -1, 'AUF13');"
            "INSERT INTO vbauftragpferd (nauftragindex, npferdindex) VALUES (12, 1);"
            "INSERT INTO mitarbeiter (id, name, vorname, nr, papierkorb) VALUES (2, 'Schmid', 'Eva', '1', 0), "
            "(3, 'Alt', 'Otto', '2', 1);"));
        aktualisiereTabellenOffsets(*DBase);
        puffer_Beschlagsrhythmus(*DBase);
        // The user written into erstelltvon, as speichertEinzelUndSerie checks.
        sBenutzer = QStringLiteral("quosk");
        // Minutes per slot; vorgabe sets its own.
        nzeiteinheit = 60;
        m_zustand = {};
        // In view 1 selPosition counts days from Monday, as vorgabe shows; the day view is 0.
        m_zustand.ansicht = 1;
        m_zustand.datum = tagTermindialog(2025, 3, 12);
        tdArbeitsdatum = tDatumAus(tagTermindialog(2025, 3, 12));
        // The fixed clock makes this week's Monday 10 March for the shoeing rule in beschlag.
        setzeTestUhr(QDateTime(QDate(2025, 3, 12), QTime(10, 0)));  // a Wednesday
    }
    void cleanup()
    {
        DBase.reset();
        setzeTestUhr({});
    }

    // The selection's slots become the times; one row when both are the same.
    void vorgabe_data()
    {
        QTest::addColumn<int>("einheit");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("ende");
        QTest::addColumn<double>("tagErwartet");
        QTest::addColumn<QString>("beginn");
        QTest::addColumn<QString>("bis");
        // At 60 minutes slot 8 starts 08:00; start and end slot are equal, so the end is one slot
        // later, 09:00. Position 0 is Monday the 10th.
        QTest::newRow("8..8 at 60 min") << 60 << 0 << 8 << 8 << tagTermindialog(2025, 3, 10) << "08:00" << "09:00";
        // Slots 36 to 39 at 15 minutes: 36 × 15 = 540 is 09:00, and the end is slot 39's start,
        // 585 = 09:45, not one slot later.
        QTest::newRow("Friday 36..39 at 15") << 15 << 4 << 36 << 39 << tagTermindialog(2025, 3, 14) << "09:00" << "09:45";
        // Slot 23 plus one slot is 24:00, shown as 00:00; position 6 is Sunday the 16th.
        QTest::newRow("last row") << 60 << 6 << 23 << 23 << tagTermindialog(2025, 3, 16) << "23:00" << "00:00";
    }
    void vorgabe()
    {
        QFETCH(int, einheit);
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, ende);
        nzeiteinheit = einheit;
        m_zustand.selPosition = position;
        m_zustand.selStart = start;
        m_zustand.selEnde = ende;
        const TTerminFelder f = neuerTerminVorgabe(m_zustand, nArtEinzel);
        QTEST(f.beginn, "tagErwartet");
        QTEST(f.beginnZeit, "beginn");
        QTEST(f.endeZeit, "bis");
    }

    // A series begins where the user stands; in the day view it has no
    // start date, and saving it without one is refused for every type.
    void serienStart()
    {
        m_zustand.selPosition = 2;
        // Position 2 of the week from Monday 10 March is the 12th.
        QCOMPARE(serienStartVorgabe(m_zustand), tagTermindialog(2025, 3, 12));
        m_zustand.ansicht = 0;
        QCOMPARE(serienStartVorgabe(m_zustand), 0.0);
        // Each type gets every field it needs except the start, so the missing start is the only
        // reason left for the refusal; the count after the loop shows no series row was written.
        for (const int typ : {nSerieRhythmisch, nSerieWoechentlich, nSerieMonatlich, nSerieJaehrlich}) {
            TTerminFelder f;
            f.art = nArtSerie;
            f.thema = QStringLiteral("Training");
            f.serienTyp = typ;
            f.rhythmus = 3;
            f.wochentag = 3;
            f.monatstag = 12;
            QVERIFY2(!pruefeTermin(f).isEmpty(), qPrintable(QString::number(typ)));
            QVERIFY_THROWS_EXCEPTION(EFehler, speichereTermin(*DBase, f));
        }
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT count(*) FROM termineR")), 0.0);
    }

    void pruefung_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("thema");
        QTest::addColumn<int>("serienTyp");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("meldung");
        const QString start = QStringLiteral("12.03.2025");
        // Messages are compared in full, so a changed wording fails these rows.
        QTest::newRow("empty subject") << nArtEinzel << "  " << 0 << start << "Das Feld < Betreff > darf nicht leer sein!";
        QTest::newRow("no type") << nArtSerie << "x" << 0 << start << "Bitte wählen Sie einen Termin-Serientyp (Rhythm./Woche/Monat/Jahr)!";
        QTest::newRow("no rhythm") << nArtSerie << "x" << nSerieRhythmisch << start << "Bitte wählen Sie einen Rhythmus!";
        // A series without a start, weekday or day of the month is refused
        // with its own message before anything is converted.
        QTest::newRow("weekly without start") << nArtSerie << "x" << nSerieWoechentlich << " "
                                              << "Bitte geben Sie an, ab wann die Serie gilt (Startdatum)!";
        QTest::newRow("yearly without start") << nArtSerie << "x" << nSerieJaehrlich << ""
                                              << "Bitte geben Sie an, ab wann die Serie gilt (Startdatum)!";
        // The weekly row above gave the start message although no weekday was set either, so the
        // start is checked first; with a start the weekday is asked for.
        QTest::newRow("weekly without weekday") << nArtSerie << "x" << nSerieWoechentlich << start
                                                << "Bitte wählen Sie einen Wochentag!";
        QTest::newRow("monthly without day") << nArtSerie << "x" << nSerieMonatlich << start
                                             << "Bitte wählen Sie einen Tag des Monats!";
        // A yearly series with a start needs no further field, so no message.
        QTest::newRow("yearly with start") << nArtSerie << "x" << nSerieJaehrlich << start << "";
        // A shoeing is not asked for a subject, only for a horse; in the next row -1 makes
        // pruefung set horse 1, and nothing is left to refuse.
        QTest::newRow("no horse") << nArtBeschlag << "" << 0 << start << "Wählen Sie ein Pferd aus";
        QTest::newRow("shoeing needs no subject") << nArtBeschlag << "" << -1 << start << "";
    }
    void pruefung()
    {
        QFETCH(int, art);
        QFETCH(QString, thema);
        QFETCH(int, serienTyp);
        QFETCH(QString, start);
        TTerminFelder f;
        f.art = art;
        f.thema = thema;
        // -1 in the data is no type: it is clamped to 0 and selects horse 1 instead.
        f.serienTyp = std::max(0, serienTyp);
        f.pferd = serienTyp < 0 ? 1 : 0;
        f.serienStart = start;
        QTEST(pruefeTermin(f), "meldung");
    }

    // A single appointment: remark on one line, all day without times, no
    // category -1; a weekly series stores the weekday as its number.
    void speichertEinzelUndSerie()
    {
        TTerminFelder f = einzel();
        f.bemerkung = QStringLiteral("Zeile 1\nZeile 2\n");
        const int id = speichereTermin(*DBase, f).id;
        QVERIFY(id > 0);
        const QString w = QStringLiteral(" FROM termine WHERE id = %1").arg(id);
        // Line breaks become spaces and the trailing one is dropped.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT bemerkung") + w), QStringLiteral("Zeile 1 Zeile 2"));
        // 10:00 is 600 minutes, stored as the fraction 600/1440 of a day.
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT beginnzeit") + w), 600 / 1440.0);
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT Kategorie") + w), -1.0);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT erstelltvon") + w), QStringLiteral("quosk"));

        TTerminFelder g = einzel();
        g.ganztaegig = true;
        const int ganz = speichereTermin(*DBase, g).id;
        // All day stores both times as 0 although einzel set 10:00 and 11:00.
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT beginnzeit + endezeit FROM termine WHERE id = %1").arg(ganz)), 0.0);

        // "00:00" at the end of the end-time list is the day's end, 23:59.
        TTerminFelder spaet = einzel();
        spaet.beginnZeit = QStringLiteral("23:00");
        spaet.endeZeit = QStringLiteral("00:00");
        const int bisMitternacht = speichereTermin(*DBase, spaet).id;
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT endezeit FROM termine WHERE id = %1").arg(bisMitternacht)), 1439 / 1440.0);

        TTerminFelder s;
        s.art = nArtSerie;
        s.thema = QStringLiteral("Training");
        s.serienTyp = nSerieWoechentlich;
        s.wochentag = 3;
        s.serienStart = QStringLiteral("12.03.2025");
        s.beginnZeit = QStringLiteral("18:00");
        s.endeZeit = QStringLiteral("19:30");
        const int serie = speichereTermin(*DBase, s).id;
        // Weekday 3 is stored as the text 3 and read back as 3, together with the start date in
        // dd.MM.yyyy and the end time.
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT zeitwoche FROM termineR WHERE id = %1").arg(serie)), QStringLiteral("3"));
        const TTerminAnsicht geladen = ladeTermin(*DBase, nArtSerie, serie);
        QCOMPARE(geladen.felder.wochentag, 3);
        QCOMPARE(geladen.felder.serienStart, QStringLiteral("12.03.2025"));
        QCOMPARE(geladen.felder.endeZeit, QStringLiteral("19:30"));
    }

    // An appointment saved back as the dialog loads it writes nothing: an
    // empty place or remark stays NULL. A changed subject is the one column
    // written.
    void unveraendertBleibtDieZeile()
    {
        // ort, bemerkung and nmitarbeiter are left NULL here; quote() in the query makes NULL and
        // '' differ in the compared text.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, thema, beginn, ende, beginnzeit, endezeit, kategorie, papierkorb) "
                                           "VALUES (40, 'Zahnarzt', 45728, 45728, 0.375, 0.4375, -1, 0)"));
        const QString zeile = QStringLiteral("SELECT quote(thema) || quote(ort) || quote(bemerkung) || quote(nmitarbeiter) "
                                             "FROM termine WHERE id = 40");
        const QString vorher = abfrageTextOderKeineZeile(zeile);
        TTerminFelder f = ladeTermin(*DBase, nArtEinzel, 40).felder;
        speichereTermin(*DBase, f);
        QCOMPARE(abfrageTextOderKeineZeile(zeile), vorher);
        f.thema = QStringLiteral("Zahnarzt Dr. Weber");
        speichereTermin(*DBase, f);
        // After the subject change the other three columns are still NULL.
        QCOMPARE(abfrageTextOderKeineZeile(zeile), QStringLiteral("'Zahnarzt Dr. Weber'NULLNULLNULL"));
    }

    // A weekly series of an earlier version names its day in words.
    void alteWochentageGelesen()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termineR (id, thema, typ, zeitwoche, zeitpunkt) VALUES (5, 'alt', 2, 'Freitag', 45000)"));
        // Freitag reads as 5, the same numbering in which 3 is Wednesday.
        QCOMPARE(ladeTermin(*DBase, nArtSerie, 5).felder.wochentag, 5);
    }

    // A series stored without start (0) loads with an empty start date, not
    // 30.12.1899; saved, it asks for the start and writes nothing.
    void serieOhneStart()
    {
        // Series 6 stores start 0 and series 7 NULL; both must load with an empty start.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termineR (id, thema, typ, rhythmus, zeitwoche, zeitpunkt) VALUES "
                                           "(6, 'Rhythmus', 1, 3, NULL, 0), (7, 'Woche', 2, NULL, '1', NULL)"));
        for (const int id : {6, 7}) {
            TTerminFelder f = ladeTermin(*DBase, nArtSerie, id).felder;
            QCOMPARE(f.serienStart, QString());
            f.thema += QStringLiteral(" neu");
            // The changed subject would be written if the save went through; the refusal and the
            // count below show it does not.
            QVERIFY_THROWS_EXCEPTION(EFehler, speichereTermin(*DBase, f));
            QCOMPARE(pruefeTermin(f), QStringLiteral("Bitte geben Sie an, ab wann die Serie gilt (Startdatum)!"));
        }
        QCOMPARE(zahl(*DBase, QStringLiteral("SELECT count(*) FROM termineR WHERE thema LIKE '% neu'")), qint64(0));
    }

    // A shoeing appointment lasts 30 minutes and moves the horse's next
    // shoeing from this week's Monday (the whole day) on, never before it.
    void beschlag_data()
    {
        QTest::addColumn<double>("am");
        QTest::addColumn<double>("naechster");
        // With the clock on Wednesday 12 March, the 10th is this week's Monday and counts, the
        // 18th lies later; 7 March is before the Monday, so the next shoeing keeps the fixture's
        // 0.
        QTest::newRow("Monday of this week") << tagTermindialog(2025, 3, 10) << tagTermindialog(2025, 3, 10);
        QTest::newRow("next week") << tagTermindialog(2025, 3, 18) << tagTermindialog(2025, 3, 18);
        QTest::newRow("last Friday") << tagTermindialog(2025, 3, 7) << 0.0;
    }
    void beschlag()
    {
        QFETCH(double, am);
        TTerminFelder f;
        f.art = nArtBeschlag;
        f.pferd = 1;
        f.beginn = am;
        f.beginnZeit = QStringLiteral("09:15");
        const int id = speichereTermin(*DBase, f).id;
        const QString w = QStringLiteral(" FROM termine WHERE id = %1").arg(id);
        // 09:15 is 555 minutes; the end is 30 minutes later, 585, on the same day; the subject is
        // built from the horse's link with its name escaped.
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT beginnzeit") + w), 555 / 1440.0);
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT endezeit") + w), 585 / 1440.0);
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT ende - beginn") + w), 0.0);
        QCOMPARE(abfrageTextOderKeineZeile(QStringLiteral("SELECT thema") + w), QStringLiteral("Beschlag <a href=\"pferd;1\">Bella &lt;&amp;&gt;</a>"));
        QTEST(wertTermindialog(QStringLiteral("SELECT naechsterbeschlag FROM pferd WHERE id = 1")), "naechster");
    }

    // A changed order appointment takes its order along, unless the order
    // is billed; a cash entry's appointment leaves orders alone.
    void vorgangFolgt_data()
    {
        QTest::addColumn<int>("vorgang");
        QTest::addColumn<QString>("ursprung");
        QTest::addColumn<bool>("gesperrt");
        QTest::addColumn<double>("termin");
        // The open order 12 with origin Vorg. follows to the 13th; the billed 13 with origin
        // vorgang stays at 0 and sets vorgangGesperrt; with origin Kasse order 12 keeps 0 and no
        // flag is set. In all three the appointment itself moves.
        QTest::newRow("open order") << 12 << "Vorg." << false << tagTermindialog(2025, 3, 13);
        QTest::newRow("billed order") << 13 << "vorgang" << true << 0.0;
        QTest::newRow("cash entry") << 12 << "Kasse" << false << 0.0;
    }
    void vorgangFolgt()
    {
        QFETCH(int, vorgang);
        QFETCH(QString, ursprung);
        // ursprung and vorgang are bound as parameters; the appointment starts at 45000, far from
        // the 13 March it is moved to.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, nvorgang, thema, beginn, ende, beginnzeit, endezeit) "
                                            "VALUES (30, ?, ?, 'Vorg. => x', 45000, 45000, 0.3, 0.35)"),
                             {ursprung, vorgang});
        TTerminAnsicht a = ladeTermin(*DBase, nArtVorgang, 30);
        QVERIFY(a.gefunden);
        a.felder.beginn = tagTermindialog(2025, 3, 13);
        a.felder.beginnZeit = QStringLiteral("14:00");
        a.felder.endeZeit = QStringLiteral("15:00");
        a.felder.mitarbeiter = 2;
        const TTerminGespeichert g = speichereTermin(*DBase, a.felder);
        QTEST(g.vorgangGesperrt, "gesperrt");
        QTEST(wertTermindialog(QStringLiteral("SELECT termin FROM auftrag WHERE id = %1").arg(vorgang)), "termin");
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT beginn FROM termine WHERE id = 30")), tagTermindialog(2025, 3, 13));
        if (ursprung == QLatin1String("Vorg.")) {
            // Only the following order also takes the time, 14:00 = 840/1440, and employee 2.
            QCOMPARE(wertTermindialog(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = 12")), 14 * 60 / 1440.0);
            QCOMPARE(wertTermindialog(QStringLiteral("SELECT mitarbeiterindex FROM auftrag WHERE id = 12")), 2.0);
        }
    }

    // A billed order keeps its date and time; the dialog says so only when
    // the appointment saved has another date or time than the order.
    void gesperrterVorgangNurBeiAenderung_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("unverändert") << 13 << "14:00" << false;
        QTest::newRow("andere Uhrzeit") << 13 << "15:00" << true;
        QTest::newRow("anderer Tag") << 14 << "14:00" << true;
    }
    void gesperrterVorgangNurBeiAenderung()
    {
        QFETCH(int, tag);
        QFETCH(QString, zeit);
        // Order 13 is put on 13 March 14:00 and the appointment on the same, 14:00 to 15:00; ?1
        // binds both beginn and ende.
        DBase->oeffneAbfrage(QStringLiteral("UPDATE auftrag SET termin = ?, uhrzeit = ? WHERE id = 13"),
                             {tagTermindialog(2025, 3, 13), 14 * 60 / 1440.0});
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO termine (id, ursprung, nvorgang, thema, beginn, ende, beginnzeit, endezeit) "
                                            "VALUES (30, 'vorgang', 13, 'Vorg. => x', ?1, ?1, ?2, ?3)"),
                             {tagTermindialog(2025, 3, 13), 14 * 60 / 1440.0, 15 * 60 / 1440.0});
        TTerminAnsicht a = ladeTermin(*DBase, nArtVorgang, 30);
        QVERIFY(a.gefunden);
        a.felder.beginn = tagTermindialog(2025, 3, tag);
        a.felder.beginnZeit = zeit;
        const TTerminGespeichert g = speichereTermin(*DBase, a.felder);
        QTEST(g.vorgangGesperrt, "gesperrt");
        // In every row the billed order keeps its date and time; only the flag differs.
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT termin FROM auftrag WHERE id = 13")), tagTermindialog(2025, 3, 13));
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = 13")), 14 * 60 / 1440.0);
    }

    // The info panel of a shoeing appointment: protocol and order links,
    // the stable once, both owners separated, every name escaped.
    void infoBeschlag()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, ursprung, npferd, thema, beginn, ende, beginnzeit, endezeit) "
                                           "VALUES (40, 'pferd', 1, 'Beschlag', 45000, 45000, 0.4, 0.42)"));
        // Stored protocol and order are 0, so both links carry 0 and horse 1.
        const TTerminAnsicht a = ladeTermin(*DBase, nArtBeschlag, 40);
        QCOMPARE(a.felder.pferd, 1);
        QVERIFY(a.info.contains(QStringLiteral("<a href=\"hufprotokoll;0;1\">Hufprotokoll</a>")));
        QVERIFY(a.info.contains(QStringLiteral("<a href=\"vorgang;0;1\">Vorgang</a>")));
        QCOMPARE(a.info.count(QStringLiteral("href=\"stall;4\"")), 1);
        // Each of the two owners of horse 1 gets its own block; the first ends with its phone
        // number, and the blocks are parted by <br><br><br><hr><br>.
        QCOMPARE(a.info.count(QStringLiteral("Kunde(n) => ")), 2);
        QVERIFY(a.info.contains(QStringLiteral("</a><br>    Telefon: 0171")));
        QVERIFY(a.info.contains(QStringLiteral("<br><br><br><hr><br>Kunde(n)")));
        // The second owner's name is escaped, so the raw <Söhne> never appears.
        QVERIFY(a.info.contains(QStringLiteral("Max Maier &amp; &lt;Söhne&gt; (K8)")));
        QVERIFY(!a.info.contains(QStringLiteral("<Söhne>")));
    }

    // An order appointment lists the order's horses and one owner; without
    // an order the panel stays empty.
    void infoVorgang()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, ursprung, nvorgang, thema, beginn, ende) VALUES "
                                           "(41, 'Vorg.', 12, 'x', 45000, 45000), (42, 'Vorg.', 0, 'y', 45000, 45000)"));
        const TTerminAnsicht a = ladeTermin(*DBase, nArtVorgang, 41);
        // The order's horse comes first, linked and escaped, with its id in brackets; only one
        // owner block follows although horse 1 has two owners.
        QVERIFY(a.info.startsWith(QStringLiteral("<br>Pferd(e) => <a href=\"pferd;1\">Bella &lt;&amp;&gt;</a> (1)")));
        QCOMPARE(a.info.count(QStringLiteral("Kunde(n) => ")), 1);
        // Row 42 has order 0 and an empty panel; id 99 has no row at all, so gefunden is false.
        QCOMPARE(ladeTermin(*DBase, nArtVorgang, 42).info, QString());
        QVERIFY(!ladeTermin(*DBase, nArtVorgang, 99).gefunden);
    }

    // "kd/A/7" stands for the customer's name.
    void kurzThema()
    {
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO termine (id, thema, beginn, ende) VALUES (43, 'kd/A/7', 45000, 45000)"));
        // Customer 7 is shown as name, first name and customer number in brackets.
        QCOMPARE(ladeTermin(*DBase, nArtEinzel, 43).felder.thema, QStringLiteral("Huber, Anna (K7)"));
    }

    // Absences: entered with an id, clipped to the month, the later one
    // wins, removed by a day they cover; staff and orders in the recycle bin
    // are left out.
    void abwesenheiten()
    {
        // Days 5 and 8 of month 3 form the question; the name is passed through as given.
        QCOMPARE(ausfallFrage(5, 8, 3, QStringLiteral("Schmid, Eva (1)")),
                 QStringLiteral("5.3. - 8.3. als Termin für Schmid, Eva (1) speichern?"));
        // Employee 2, March 2025, days 8 and 5 given in reverse and type 1; the stored von and bis
        // come out as 5 and 8, so the days are put in order.
        const int id = speichereAusfall(*DBase, 2, 2025, 3, 8, 5, 1);
        QVERIFY(id > 0);
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT von FROM mitarbeiterzeiten WHERE id = %1").arg(id)), tagTermindialog(2025, 3, 5));
        QCOMPARE(wertTermindialog(QStringLiteral("SELECT bis FROM mitarbeiterzeiten WHERE id = %1").arg(id)), tagTermindialog(2025, 3, 8));
        // Row 900, type 4, runs from 28 February into March and overlaps the first absence on the
        // 5th and 6th; inserted later, it is the one shown there.
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO mitarbeiterzeiten (id, idMitarbeiter, typ, von, bis) VALUES (900, 2, 4, ?, ?)"),
                             {tagTermindialog(2025, 2, 28), tagTermindialog(2025, 3, 6)});
        // A type the window does not know paints nothing (the 9th stays free).
        DBase->oeffneAbfrage(QStringLiteral("INSERT INTO mitarbeiterzeiten (id, idMitarbeiter, typ, von, bis) VALUES (901, 2, 9, ?, ?)"),
                             {tagTermindialog(2025, 3, 9), tagTermindialog(2025, 3, 9)});
        // The latest order of the day by its time names the day; one in the
        // recycle bin is left out of the day and of its list.
        DBase->fuehreSqlAus(QStringLiteral("INSERT INTO auftrag (id, termin, uhrzeit, mitarbeiterindex, auftragsnr, papierkorb) "
                                           "VALUES (20, %1, 0.5, 2, 'AUF20', 0), (21, %1, 0.4, 2, 'AUF21', 0), "
                                           "(22, %1, 0.7, 2, 'AUF22', 1)")
                                .arg(tagTermindialog(2025, 3, 20)));
        const TAusfallMonat m = ladeAusfallMonat(*DBase, 2025, 3);
        // 31 days in March; employee 3 is in the recycle bin, so one row of staff.
        QCOMPARE(m.tage, 31);
        QCOMPARE(m.mitarbeiter.size(), std::size_t(1));
        // Day 1 shows type 4 from the clipped February start, the 6th still 4, the 7th only the
        // first absence's type 1, the 9th nothing for the unknown type 9.
        QCOMPARE(m.typAm(2, 1), 4);
        QCOMPARE(m.typAm(2, 6), 4);
        QCOMPARE(m.typAm(2, 7), 1);
        QCOMPARE(m.typAm(2, 9), 0);
        // AUF20 at 0.5 names the 20th: later than AUF21 at 0.4, while AUF22 at 0.7 is in the
        // recycle bin.
        QCOMPARE(m.auftraege.at({2, 20}), QStringLiteral("AUF20"));
        const auto liste = auftraegeAm(*DBase, 2, tagTermindialog(2025, 3, 20));
        QCOMPARE(liste.size(), std::size_t(2));
        // The day's list holds the two orders not in the bin, earliest time first.
        QCOMPARE(liste.front().auftrag, QStringLiteral("AUF21"));
        // A right click on the 6th names the absence its colour shows, whole,
        // and removes that one only.
        const std::optional<TAusfallEintrag> krank = ausfallAm(*DBase, 2, 2025, 3, 6);
        QVERIFY(krank);
        QCOMPARE(krank->id, qint64(900));
        // The question names the type and the absence's full range, not the part clipped to March.
        QCOMPARE(ausfallEntfernenFrage(*krank), QStringLiteral("Krankheit 28.02.2025 – 06.03.2025 entfernen?"));
        loescheAusfall(*DBase, krank->id);
        // After removing 900 one absence is left in the month; the type-9 row is not among them.
        QCOMPARE(ladeAusfallMonat(*DBase, 2025, 3).ausfaelle.size(), std::size_t(1));
        // The 6th now falls to the first absence, and the 9th has none a click can name.
        QCOMPARE(ausfallAm(*DBase, 2, 2025, 3, 6)->id, qint64(id));
        QVERIFY(!ausfallAm(*DBase, 2, 2025, 3, 9));
    }

    // The absences window names a person without first name, none or an
    // empty one, without a comma after the name: the employee in his row and
    // over the day's orders, the customer of each order.
    void abwesenheitenOhneVorname_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("mitarbeiter");
        QTest::addColumn<QString>("kunde");
        // vorname is the SQL text put into the UPDATE: a quoted name, an empty string or NULL;
        // empty and NULL give the same names.
        QTest::newRow("mit Vorname") << QStringLiteral("'Eva'") << QStringLiteral("Schmid, Eva (1)")
                                     << QStringLiteral("Schmid, Eva") << QStringLiteral("Huber, Eva (K7)");
        QTest::newRow("leerer Vorname") << QStringLiteral("''") << QStringLiteral("Schmid (1)") << QStringLiteral("Schmid")
                                        << QStringLiteral("Huber (K7)");
        QTest::newRow("ohne Vorname") << QStringLiteral("NULL") << QStringLiteral("Schmid (1)") << QStringLiteral("Schmid")
                                      << QStringLiteral("Huber (K7)");
    }
    void abwesenheitenOhneVorname()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, zeile);
        QFETCH(QString, mitarbeiter);
        QFETCH(QString, kunde);
        // The same first name goes to employee 2 and customer 7, whose order 20 on the 20th is the
        // day's only one.
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE mitarbeiter SET vorname = %1 WHERE id = 2").arg(vorname)));
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("UPDATE besitzer SET vorname = %1 WHERE id = 7").arg(vorname)));
        QVERIFY(DBase->fuehreSqlAus(QStringLiteral("INSERT INTO auftrag (id, termin, uhrzeit, mitarbeiterindex, besitzerindex, "
                                                   "auftragsnr, papierkorb) VALUES (20, %1, 0.5, 2, 7, 'AUF20', 0)")
                                        .arg(tagTermindialog(2025, 3, 20))));
        const TAusfallMonat m = ladeAusfallMonat(*DBase, 2025, 3);
        QCOMPARE(m.mitarbeiter.size(), std::size_t(1));
        // The row text carries the staff number in brackets; mitarbeiterName below gives the name
        // without it.
        QCOMPARE(m.mitarbeiter.front().text, zeile);
        QCOMPARE(mitarbeiterName(*DBase, 2), mitarbeiter);
        const auto liste = auftraegeAm(*DBase, 2, tagTermindialog(2025, 3, 20));
        QCOMPARE(liste.size(), std::size_t(1));
        QCOMPARE(liste.front().kunde, kunde);
    }
};

TARNISEL_TEST_MAIN(TestTerminDialog)
#include "tst_termindialog.moc"
