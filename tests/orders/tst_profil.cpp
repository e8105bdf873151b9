// Groups as their window keeps them (sums of all groups at once, the one-rate
// rule, repeated items, a new group's members) and service profiles: entries
// counted up, the owner's flag, the invoicing grid with and without the
// profile filter, the period sums and invoiced periods, and the orders made
// from profiles.
#include "AuftragTestHilfe.h"
#include "TestAbfrage.h"
#include "TestMain.h"
#include "katalogU.h"
#include "leistgruppeU.h"
#include "profilU.h"
#include "uUhr.h"

namespace {

// Stands for "today" in the period, grid and order calls below. It is the same day that init sets
// the test clock to, and profilAuftraege expects it back as the created order's termin (45366.0).
const double kHeuteProfil = 45366;  // Friday, 15 March 2024

// Adds up one group's parts, one part per VAT rate, each turned into net or gross by preisInArt,
// so a group with parts at two rates still yields one total. For group 501 the single 19 % part
// gives 25.00 net and 29.75 gross.
double gruppenSumme(const std::vector<TGruppenPreis>& teile, bool brutto)
{
    double s = 0;
    for (const TGruppenPreis& t : teile)
        s += preisInArt(t.preis, t.mwst, brutto);
    return s;
}

}  // namespace

// Every test starts from a fresh company database that init fills with the same two services, two
// articles and two groups, so data one test adds never reaches the next.
class TestProfil : public QObject {
    Q_OBJECT
    QTemporaryDir m_ordner;
    // The global DBase, which init replaces before every test, so the reference must not be held
    // across tests.
    TDBase& db() { return *DBase; }

    // Writes one member row of a group. In init, typ 0 is used for a service and typ 1 for an
    // article, and position is always 0.
    void glied(qint64 id, qint64 gruppe, int typ, qint64 index, double anzahl)
    {
        schreibe(db(), QStringLiteral("verbindleistgruppe"),
                 QString::fromLatin1("id,leistgruppeindex,typ,index,anzahl,position").split(QLatin1Char(',')),
                 {id, gruppe, typ, index, anzahl, 0});
    }
    // Writes one profile entry, always named "x". A customer entry has pfd_kd 1, kdindex set and
    // pferdindex 0; a horse entry has it the other way round. w stays NULL unless passed; in
    // summenUndRech the first period sums match the w values given.
    void profil(qint64 id, bool kunde, qint64 inhaber, int typ, qint64 index, double anzahl, QVariant w = {})
    {
        schreibe(db(), QStringLiteral("verbindprofil"),
                 QString::fromLatin1("id,pfd_kd,kdindex,pferdindex,typ,index,anzahl,bezeichnung,w").split(QLatin1Char(',')),
                 {id, kunde ? 1 : 0, kunde ? inhaber : 0, kunde ? 0 : inhaber, typ, index, anzahl, QStringLiteral("x"), w});
    }

private Q_SLOTS:
    // The format settings are process-wide, so they are taken once for the whole case; the
    // expected amount texts such as "25,00" are compared with betragZuText output.
    void initTestCase() { uebernehmeFormatEinstellungen(formatAusLocale(QLocale())); }
    void init()
    {
        // Resetting first releases the previous test's database before frischeFirmenDb creates a
        // new one in the same temporary folder.
        DBase.reset();
        DBase = frischeFirmenDb(m_ordner);
        sBenutzer = QStringLiteral("tester");
        // Same day as kHeuteProfil. profilAuftragZurUhrzeit moves the clock to another day and
        // time to show that orders take their date from kHeuteProfil and only the time from the
        // clock.
        setzeTestUhr(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
        const QStringList leistung = QString::fromLatin1("id,bezeichnung,mwst,preis1,preis1euro,arbeitsdauer").split(QLatin1Char(','));
        // Service 501 (A) costs 10.00 at 19 % and takes 30 minutes; service 502 has no VAT, which
        // makes group 502 a group without a rate.
        schreibe(db(), QStringLiteral("leistungen"), leistung, {501, QStringLiteral("A"), 19.0, 10.0, 10.0, 30});
        schreibe(db(), QStringLiteral("leistungen"), leistung, {502, QStringLiteral("ohne MwSt"), 0.0, 4.0, 4.0, 5});
        const QStringList artikel =
            QString::fromLatin1("id,bezeichnung,mwst,vkpreis1,vkpreis1euro,lagerbestand,mindestmenge").split(QLatin1Char(','));
        // Article B has stock 3 and a minimum of 2, leaving a margin of 1, which decides what
        // gruppenSummen calls deliverable. Article 502 at 7 % is the item of another rate in
        // einSatz.
        schreibe(db(), QStringLiteral("artikel"), artikel, {501, QStringLiteral("B"), 19.0, 5.0, 5.0, 3.0, 2.0});
        schreibe(db(), QStringLiteral("artikel"), artikel, {502, QStringLiteral("C 7 %"), 7.0, 2.0, 2.0, 50.0, 0.0});
        const QStringList gruppe = QString::fromLatin1("id,bezeichnung,papierkorb").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("leistgruppen"), gruppe, {501, QStringLiteral("2 A + B"), 0});
        schreibe(db(), QStringLiteral("leistgruppen"), gruppe, {502, QStringLiteral("ohne MwSt"), 0});
        // Group 501 = 2 x service A + 1 x article B (member ids 501 and 502, which
        // wiederholtesGlied and gruppenSummen update); group 502 = 1 x service 502 without VAT.
        glied(501, 501, 0, 501, 2);
        glied(502, 501, 1, 501, 1);
        glied(503, 502, 0, 502, 1);
    }
    // The clock is global, so it goes back to the real one after each test.
    void cleanup() { setzeTestUhr({}); }
    void cleanupTestCase() { DBase.reset(); }

    // 2 x A (10.00) + 1 x B (5.00) at level 1: 25.00 net, 29.75 gross at
    // 19 %, 60 minutes; B's margin 3 - 2 is below the count 2.
    void gruppenSummen()
    {
        nabrechnungstyp = 0;
        // Prices of all groups at once at price level 1, keyed by group id; each entry is a list
        // of parts, one per rate.
        const auto summen = berechneAlleGruppenPreiseJeSatz(db(), 1);
        QCOMPARE(betragZuText(gruppenSumme(summen.at(501), false)), QStringLiteral("25,00"));
        QCOMPARE(betragZuText(gruppenSumme(summen.at(501), true)), QStringLiteral("29,75"));
        // 60 minutes = 2 x 30 of service A; the article rows carry no working time.
        QCOMPARE(summen.at(501).front().arbeitsdauer, 60);
        // 4.00 stays 4.00 gross because the group's only part is at 0 %.
        QCOMPARE(betragZuText(gruppenSumme(summen.at(502), true)), QStringLiteral("4,00"));
        // The same sums as the orders' group price of one group.
        QCOMPARE(berechneGruppenPreiseJeSatz(db(), 501, 1).front().preis, summen.at(501).front().preis);
        // With one B per group, the need of 1 fits the margin 3 - 2 = 1.
        QVERIFY(nichtLieferbareGruppen(db()).isEmpty());
        // Two B a group exceed the margin 3 - 2.
        db().fuehreSqlAus(QStringLiteral("UPDATE verbindleistgruppe SET anzahl = 2 WHERE id = 502"));
        // Now 2 B are needed against a margin of 1, so only group 501 is reported; group 502 holds
        // no article.
        QCOMPARE(nichtLieferbareGruppen(db()), QSet<qint64>{501});
        QVERIFY(!istGruppeLieferbar(db(), 501));
    }

    // One rate per stored group; a group without VAT takes any.
    void einSatz_data()
    {
        // Group 501 holds items at 19 %, group 502 only the 0 % service. As in init, typ 0 adds a
        // service and typ 1 an article.
        QTest::addColumn<qint64>("gruppe");
        QTest::addColumn<int>("typ");
        QTest::addColumn<qint64>("index");
        QTest::addColumn<int>("ergebnis");
        // Article 501 is already a member of group 501, so it is counted up rather than added.
        QTest::newRow("19 % zu 19 %") << qint64(501) << 1 << qint64(501) << int(TGliedErgebnis::Erhoeht);
        QTest::newRow("7 % zu 19 %") << qint64(501) << 1 << qint64(502) << int(TGliedErgebnis::AndererSatz);
        // An item without VAT is refused by a 19 % group just like a 7 % one, while the 0 % group
        // 502 takes items of any rate as new members.
        QTest::newRow("0 % zu 19 %") << qint64(501) << 0 << qint64(502) << int(TGliedErgebnis::AndererSatz);
        QTest::newRow("7 % zu 0 %") << qint64(502) << 1 << qint64(502) << int(TGliedErgebnis::Neu);
        QTest::newRow("19 % zu 0 %") << qint64(502) << 0 << qint64(501) << int(TGliedErgebnis::Neu);
    }
    void einSatz()
    {
        QFETCH(qint64, gruppe);
        QFETCH(int, typ);
        QFETCH(qint64, index);
        QFETCH(int, ergebnis);
        const QString glieder = QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = %1").arg(gruppe);
        const qint64 vorher = zahl(db(), glieder);
        // The enum is compared as int because the data column holds ints.
        QCOMPARE(int(fuegeGruppenGliedHinzu(db(), gruppe, typ, index)), ergebnis);
        // Only Neu adds a row; Erhoeht changes a count and AndererSatz leaves the group as it was.
        QCOMPARE(zahl(db(), glieder), vorher + (ergebnis == int(TGliedErgebnis::Neu) ? 1 : 0));
    }

    // Dropping A again raises its count to 3 instead of adding a line.
    void wiederholtesGlied()
    {
        QCOMPARE(fuegeGruppenGliedHinzu(db(), 501, 0, 501), TGliedErgebnis::Erhoeht);
        // The count 2 from init plus one gives 3 in the existing row, and the group still has its
        // two rows.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT anzahl FROM verbindleistgruppe WHERE id = 501")), 3);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT count(*) FROM verbindleistgruppe WHERE leistgruppeindex = 501")), 2);
    }

    // The first save of a new group writes its members, of any rates.
    void neueGruppe()
    {
        TDatensatz kopf;
        // Members are given as typ, index, count: 2 x service 501 at 19 % and 1 x article 502 at 7
        // %. fuegeGruppenGliedHinzu would refuse the second for a 19 % group; the first save does
        // not.
        kopf.setze(QStringLiteral("Bezeichnung"), QStringLiteral("Neu")).setze(QStringLiteral("appID"), 1);
        const qint64 id = speichereNeueGruppe(db(), kopf, {{0, 501, 2}, {1, 502, 1}});
        QVERIFY(id > 0);
        // SQLite prints the REAL counts as 2.0 and 1.0. The rows come back in id order, which is
        // the order the members were passed in.
        QCOMPARE(abfrageText(db(), QStringLiteral("SELECT group_concat(typ || ':' || [index] || 'x' || anzahl, ' ') FROM "
                                     "verbindleistgruppe WHERE leistgruppeindex = %1 ORDER BY id").arg(id)),
                 QStringLiteral("0:501x2.0 1:502x1.0"));
        // Two rates give two price parts.
        QCOMPARE(berechneGruppenPreiseJeSatz(db(), id, 1).size(), size_t(2));
    }

    // Adding an item again counts it up; a customer and a horse with the
    // same id keep their own profiles; removing the last entry clears bProfil.
    void profilEintraege()
    {
        // Customer and horse share id 7, so only pfd_kd tells their entries apart.
        schreibe(db(), QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {7, QStringLiteral("Kunde")});
        schreibe(db(), QStringLiteral("pferd"), {QStringLiteral("id"), QStringLiteral("name")}, {7, QStringLiteral("Pferd")});
        const TProfilInhaber kunde{true, 7}, pferd{false, 7};
        qint64 id = 0;
        // Each of the three calls returns the same row id because the item is already there; its
        // count goes 1, 2, 3.
        for (int i = 0; i < 3; ++i)
            id = fuegeProfilEintragHinzu(db(), kunde, 1, 501, QStringLiteral("A"));
        fuegeProfilEintragHinzu(db(), kunde, 2, 501, QStringLiteral("B"));
        fuegeProfilEintragHinzu(db(), pferd, 1, 501, QStringLiteral("A"));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT anzahl FROM verbindprofil WHERE id = %1").arg(id)), 3);
        // The customer has 2 entries: A, counted up, plus B. The horse's A, with the same index,
        // is a separate entry.
        QCOMPARE(zaehleProfilEintraege(db(), kunde), 2);
        QCOMPARE(zaehleProfilEintraege(db(), pferd), 1);
        // The flag follows whether the owner has entries. While the horse has one, the call
        // returns true and writes 1; after all its entries are deleted, it returns false and
        // writes 0, and the customer's entries are left untouched.
        QVERIFY(schreibeProfilKennung(db(), pferd));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT bProfil FROM pferd WHERE id = 7")), 1);
        for (const TProfilPosten& p : ladeProfilPosten(db(), pferd))
            loescheProfilEintrag(db(), p.id);
        QVERIFY(!schreibeProfilKennung(db(), pferd));
        QCOMPARE(zahl(db(), QStringLiteral("SELECT bProfil FROM pferd WHERE id = 7")), 0);
        QCOMPARE(zaehleProfilEintraege(db(), kunde), 2);
    }

    // The invoicing window stores its whole list at once: all rows or, when
    // one fails, none (the new row written before the failing one included).
    void profilListeGanzOderGarNicht()
    {
        schreibe(db(), QStringLiteral("besitzer"), {QStringLiteral("id"), QStringLiteral("name")}, {7, QStringLiteral("Kunde")});
        const TProfilInhaber kunde{true, 7};
        TProfilPosten a, b;
        a.index = 501;
        a.bezeichnung = QStringLiteral("A");
        b.index = 502;
        b.bezeichnung = QStringLiteral("B");
        // Neither post carries a stored id, so both are inserted and get two distinct positive
        // ids.
        const std::vector<qint64> ids = speichereProfilPostenListe(db(), kunde, {a, b});
        QCOMPARE(ids.size(), size_t(2));
        QVERIFY(ids[0] > 0 && ids[1] > 0 && ids[0] != ids[1]);
        QCOMPARE(zaehleProfilEintraege(db(), kunde), 2);

        // A temporary trigger aborts any insert named FEHLER, so the second post of the next list
        // fails after "C" was already written.
        db().fuehreSqlAus(QStringLiteral("CREATE TEMP TRIGGER profil_fehler BEFORE INSERT ON verbindprofil "
                                         "WHEN NEW.bezeichnung = 'FEHLER' BEGIN SELECT RAISE(ABORT, 'FEHLER'); END"));
        TProfilPosten neu = a, fehler = a;
        neu.bezeichnung = QStringLiteral("C");
        fehler.bezeichnung = QStringLiteral("FEHLER");
        bool geworfen = false;
        try {
            // The failure reaches the caller as EFehler. The checks after it show the count still
            // at 2 and no "C" row, so the earlier insert was undone with the rest.
            speichereProfilPostenListe(db(), kunde, {neu, fehler});
        } catch (const EFehler&) {
            geworfen = true;
        }
        QVERIFY(geworfen);
        QCOMPARE(zaehleProfilEintraege(db(), kunde), 2);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT COUNT(*) FROM verbindprofil WHERE bezeichnung = 'C'")), 0);
    }

    void zeitraum_data()
    {
        QTest::addColumn<QDate>("tag");
        QTest::addColumn<QString>("erwartet");
        // Measured against Friday 15 March 2024: Monday 11 to Sunday 17 March is this week (W); 1
        // March is only this month (M); 2 January is this quarter (Q); 31 December is this year
        // (J), even though it lies ahead; anything in 2023 gets an empty text.
        QTest::newRow("heute") << QDate(2024, 3, 15) << "W";
        QTest::newRow("Montag") << QDate(2024, 3, 11) << "W";
        QTest::newRow("Sonntag") << QDate(2024, 3, 17) << "W";
        QTest::newRow("Monatsanfang") << QDate(2024, 3, 1) << "M";
        QTest::newRow("Quartal") << QDate(2024, 1, 2) << "Q";
        QTest::newRow("Jahr") << QDate(2024, 12, 31) << "J";
        QTest::newRow("Vorjahr") << QDate(2023, 12, 31) << "";
    }
    void zeitraum()
    {
        QFETCH(QDate, tag);
        QFETCH(QString, erwartet);
        QCOMPARE(zeitraumDesTages(tagesnummerAusDatum(tag), kHeuteProfil), erwartet);
    }

    // The grid with and without the filter: a customer without profile
    // whose horse has one shows through the horse row with his name; names
    // without first name or horse number are listed; deactivated horses and
    // customers are not; NULL flags count as active.
    void raster_data()
    {
        QTest::addColumn<bool>("nurMitProfil");
        QTest::addColumn<QStringList>("zeilen");
        // A horse row shows its customer's name only when the customer's own row is not listed.
        // Filtered, Adler (bProfil 0) appears only through Blitz; unfiltered, his row comes first
        // and Blitz's row has no name. A horse number shows in brackets, while an empty one
        // (Comet) adds nothing. Weg and Alt are deactivated and never listed; Dora has no profile
        // and appears only unfiltered.
        QTest::newRow("mit Profil") << true << QStringList{"P:Adler, Anna|Blitz (7)", "K:Berg", "P:|Comet"};
        QTest::newRow("alle") << false << QStringList{"K:Adler, Anna", "P:|Blitz (7)", "P:|Dora", "K:Berg", "P:|Comet"};
    }
    void raster()
    {
        QFETCH(bool, nurMitProfil);
        QFETCH(QStringList, zeilen);
        // Adler's deaktiv and Berg's papierkorb are NULL, and the expected rows treat both as
        // active.
        const QStringList besitzer = QString::fromLatin1("id,name,vorname,bProfil,deaktiv,papierkorb").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {11, QStringLiteral("Adler"), QStringLiteral("Anna"), 0, QVariant(), 0});
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {12, QStringLiteral("Berg"), QVariant(), 1, 0, QVariant()});
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {13, QStringLiteral("Weg"), QStringLiteral("Zu"), 1, 1, 0});
        const QStringList pferd = QString::fromLatin1("id,name,nr,bProfil,deaktiv").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("pferd"), pferd, {21, QStringLiteral("Blitz"), QStringLiteral("7"), 1, 0});
        schreibe(db(), QStringLiteral("pferd"), pferd, {22, QStringLiteral("Dora"), QVariant(), 0, 0});
        schreibe(db(), QStringLiteral("pferd"), pferd, {23, QStringLiteral("Comet"), QString(), 1, 0});
        schreibe(db(), QStringLiteral("pferd"), pferd, {24, QStringLiteral("Alt"), QString(), 1, 1});
        const QStringList verbind = {QStringLiteral("id"), QStringLiteral("besitzerindex"), QStringLiteral("pferdindex")};
        schreibe(db(), QStringLiteral("verbind"), verbind, {1, 11, 21});
        schreibe(db(), QStringLiteral("verbind"), verbind, {2, 11, 22});
        schreibe(db(), QStringLiteral("verbind"), verbind, {3, 12, 23});
        schreibe(db(), QStringLiteral("verbind"), verbind, {4, 12, 24});
        QStringList ist;
        // Each row is reduced to K:customer or P:customer|horse, so the whole list, order
        // included, is compared at once.
        for (const TProfilZeile& z : ladeProfilZeilen(db(), nurMitProfil, kHeuteProfil))
            ist << (z.kundenZeile ? QStringLiteral("K:") + z.kunde : QStringLiteral("P:") + z.kunde + QLatin1Char('|') + z.pferd);
        QCOMPARE(ist, zeilen);
    }

    // Period sums per owner; "Rech" from the latest order of the working
    // year on the customer's row and all his horse rows.
    void summenUndRech()
    {
        const QStringList besitzer = QString::fromLatin1("id,name,bProfil").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {11, QStringLiteral("Adler"), 1});
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {12, QStringLiteral("Berg"), 1});
        schreibe(db(), QStringLiteral("pferd"), QString::fromLatin1("id,name,bProfil").split(QLatin1Char(',')),
                 {21, QStringLiteral("Blitz"), 1});
        schreibe(db(), QStringLiteral("verbind"), {QStringLiteral("id"), QStringLiteral("besitzerindex"), QStringLiteral("pferdindex")},
                 {1, 11, 21});
        // Customer 11 has entries with w 1 and 2, horse 21 one with w 4; the first period sum
        // comes out as 3 for the customer row and 4 for the horse row.
        profil(1, true, 11, 1, 501, 1, 1);
        profil(2, true, 11, 2, 501, 1, 2);
        profil(3, false, 21, 1, 501, 1, 4);
        // Customer 11 has orders on 1 and 12 March 2024; customer 12 has orders on 2 March 2024
        // and 30 December 2023.
        for (const auto& [id, kunde, tag] : {std::tuple{1, 11, QDate(2024, 3, 1)}, std::tuple{2, 11, QDate(2024, 3, 12)},
                                             std::tuple{3, 12, QDate(2024, 3, 2)}, std::tuple{4, 12, QDate(2023, 12, 30)}}) {
            TTestAuftrag a;
            a.id = id;
            a.auftragsnr = QStringLiteral("AUF%1").arg(10000 + id);
            a.besitzer = kunde;
            a.termin = tagesnummerAusDatum(tag);
            schreibeAuftrag(db(), a);
        }
        const auto zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        // The rows are Adler, Blitz and Berg in that order. Berg is listed because his bProfil is
        // 1, although he has no entries.
        QCOMPARE(int(zeilen.size()), 3);
        QCOMPARE(zeilen[0].summe[0], 3);
        QCOMPARE(zeilen[1].summe[0], 4);
        // Adler's latest order, 12 March, falls in this week, so his row and Blitz's row show W.
        // Berg's 2023 order lies outside the working year, so his 2 March order decides and gives
        // M.
        QCOMPARE(zeilen[0].rech, QStringLiteral("W"));
        QCOMPARE(zeilen[1].rech, QStringLiteral("W"));
        QCOMPARE(zeilen[2].rech, QStringLiteral("M"));
    }

    // A horse row and its customer's row make two orders: one with the horse
    // line and the horse's profile, one with the customer's profile and no
    // horse; neither records a shoeing; the currency is the main one.
    void profilAuftraege()
    {
        // A global setting, so it is set to 1 again at the end of the test; the order's currency
        // is checked to read 0.
        Hauptwaehrung = 0;
        schreibe(db(), QStringLiteral("besitzer"), QString::fromLatin1("id,name,bProfil,preisstufe").split(QLatin1Char(',')),
                 {11, QStringLiteral("Adler"), 1, 1});
        schreibe(db(), QStringLiteral("pferd"), QString::fromLatin1("id,name,bProfil,letzterbeschlag").split(QLatin1Char(',')),
                 {21, QStringLiteral("Blitz"), 1, 45000.0});
        schreibe(db(), QStringLiteral("verbind"), {QStringLiteral("id"), QStringLiteral("besitzerindex"), QStringLiteral("pferdindex")},
                 {1, 11, 21});
        // Customer: 2 x typ 1 item 501; horse: 3 x typ 2 item 502. Each order gets exactly its own
        // owner's entries.
        profil(1, true, 11, 1, 501, 2);
        profil(2, false, 21, 2, 502, 3);
        const auto zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        QCOMPARE(int(zeilen.size()), 2);
        // Row 0 is the customer row and row 1 the horse row, as the filtered grid lists them.
        const qint64 kundenAuftrag = erstelleProfilAuftrag(db(), zeilen[0], kHeuteProfil).id;
        const qint64 pferdAuftrag = erstelleProfilAuftrag(db(), zeilen[1], kHeuteProfil).id;
        QCOMPARE(abfrageText(db(), QStringLiteral("SELECT group_concat(typ || ':' || [index] || 'x' || anzahl) FROM verbindauftrag "
                                     "WHERE auftragindex = %1").arg(kundenAuftrag)),
                 QStringLiteral("1:501x2.0"));
        QCOMPARE(abfrageText(db(), QStringLiteral("SELECT group_concat(typ || ':' || [index] || 'x' || anzahl) FROM verbindauftrag "
                                     "WHERE auftragindex = %1").arg(pferdAuftrag)),
                 QStringLiteral("2:502x3.0"));
        // Only the horse order links a horse, and only horse 21.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE nauftragindex = %1 AND npferdindex = 21")
                                .arg(pferdAuftrag)),
                 1);
        QCOMPARE(zahl(db(), QStringLiteral("SELECT count(*) FROM vbauftragpferd WHERE nauftragindex = %1 AND npferdindex > 0")
                                .arg(kundenAuftrag)),
                 0);
        QCOMPARE(abfrageText(db(), QStringLiteral("SELECT bezeichnung || '/' || waehrung || '/' || termin FROM auftrag WHERE id = %1")
                          .arg(pferdAuftrag)),
                 QStringLiteral("Auto-Auftrag/0/45366.0"));
        QCOMPARE(zahlWert(QStringLiteral("SELECT letzterbeschlag FROM pferd WHERE id = 21")), 45000.0);
        // 20.0 is 2 x 10.00, the level-1 price of service 501, and the customer is stored at price
        // level 1.
        QVERIFY(zahlWert(QStringLiteral("SELECT rechbetrag FROM auftrag WHERE id = %1").arg(kundenAuftrag)) == 20.0);
        Hauptwaehrung = 1;
        // Both rows now show the order of this week.
        for (const TProfilZeile& z : ladeProfilZeilen(db(), true, kHeuteProfil))
            QCOMPARE(z.rech, QStringLiteral("W"));
    }

    // The working date keeps no time of day: the order and its appointment
    // take the clock's, on the working date.
    void profilAuftragZurUhrzeit()
    {
        // The clock is set to Monday 18 March at 14:37, while the working date passed stays
        // kHeuteProfil.
        setzeTestUhr(QDateTime(QDate(2024, 3, 18), QTime(14, 37)));
        schreibe(db(), QStringLiteral("besitzer"), QString::fromLatin1("id,name,bProfil").split(QLatin1Char(',')),
                 {11, QStringLiteral("Adler"), 1});
        profil(1, true, 11, 1, 501, 1);
        const auto zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        QCOMPARE(int(zeilen.size()), 1);
        const qint64 id = erstelleProfilAuftrag(db(), zeilen[0], kHeuteProfil).id;
        QCOMPARE(zahlWert(QStringLiteral("SELECT termin FROM auftrag WHERE id = %1").arg(id)), kHeuteProfil);
        // uhrzeit is stored as a fraction of a day, so multiplying by 1440 gives minutes: 14 x 60
        // + 37 = 877.
        QCOMPARE(qRound(zahlWert(QStringLiteral("SELECT uhrzeit FROM auftrag WHERE id = %1").arg(id)) * 1440), 14 * 60 + 37);
        // The appointment linked by nvorgang gets the same date and time as its order.
        QCOMPARE(zahlWert(QStringLiteral("SELECT beginn FROM termine WHERE nvorgang = %1").arg(id)), kHeuteProfil);
        QCOMPARE(qRound(zahlWert(QStringLiteral("SELECT beginnzeit FROM termine WHERE nvorgang = %1").arg(id)) * 1440),
                 14 * 60 + 37);
    }

    // A profile whose service and article are gone still bills the item
    // that is left; the result names each missing item, with the horse for
    // a horse's profile.
    void profilMitFehlendenPosten()
    {
        schreibe(db(), QStringLiteral("besitzer"), QString::fromLatin1("id,name,bProfil").split(QLatin1Char(',')),
                 {11, QStringLiteral("Adler"), 1});
        schreibe(db(), QStringLiteral("pferd"), QString::fromLatin1("id,name,nr,bProfil").split(QLatin1Char(',')),
                 {21, QStringLiteral("Blitz"), QStringLiteral("5"), 1});
        schreibe(db(), QStringLiteral("verbind"), {QStringLiteral("id"), QStringLiteral("besitzerindex"), QStringLiteral("pferdindex")},
                 {1, 11, 21});
        const QStringList spalten = QString::fromLatin1("id,pfd_kd,kdindex,pferdindex,typ,index,anzahl,bezeichnung").split(QLatin1Char(','));
        // Index 606 exists in neither services nor articles, so only entry 1 (typ 1, item 501) can
        // be billed. Entries 2 and 3 are the horse's missing items, entry 4 the customer's.
        schreibe(db(), QStringLiteral("verbindprofil"), spalten, {1, 0, 0, 21, 1, 501, 1.0, QStringLiteral("A")});
        schreibe(db(), QStringLiteral("verbindprofil"), spalten, {2, 0, 0, 21, 2, 606, 1.0, QStringLiteral("Stollen")});
        schreibe(db(), QStringLiteral("verbindprofil"), spalten, {3, 0, 0, 21, 1, 606, 1.0, QStringLiteral("Ausschneiden")});
        schreibe(db(), QStringLiteral("verbindprofil"), spalten, {4, 1, 11, 0, 0, 606, 1.0, QStringLiteral("Satz")});
        const auto zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        QCOMPARE(int(zeilen.size()), 2);
        const TAufResult kunde = erstelleProfilAuftrag(db(), zeilen[0], kHeuteProfil);
        const TAufResult pferd = erstelleProfilAuftrag(db(), zeilen[1], kHeuteProfil);
        const auto namen = [](const TAufResult& r) {
            QStringList n;
            for (const TFehlenderProfilPosten& p : r.fehlendeProfilPosten) n << p.bezeichnung + QLatin1Char('/') + p.pferd;
            return n;
        };
        // A customer's missing item names no horse, hence the empty part after the slash; the
        // horse is named with its number, as "Blitz (5)".
        QCOMPARE(namen(kunde), QStringList{QStringLiteral("Satz/")});
        QCOMPARE(namen(pferd), (QStringList{QStringLiteral("Ausschneiden/Blitz (5)"), QStringLiteral("Stollen/Blitz (5)")}));
        QCOMPARE(abfrageText(db(), QStringLiteral("SELECT group_concat(typ || ':' || [index]) FROM verbindauftrag "
                                                  "WHERE auftragindex = %1").arg(pferd.id)),
                 QStringLiteral("1:501"));
        // The customer order is still created, with no line at all.
        QCOMPARE(zahl(db(), QStringLiteral("SELECT count(*) FROM verbindauftrag WHERE auftragindex = %1").arg(kunde.id)), 0);
    }

    // A row counts as billed when "Rech" lies within the shortest period its
    // profile counts in; without period numbers the month decides.
    void imZeitraumAbgerechnet_data()
    {
        QTest::addColumn<QString>("rech");
        QTest::addColumn<int>("zeitraum");  // index of the first non-zero sum, -1 none
        QTest::addColumn<bool>("abgerechnet");
        // An empty "Rech" is never billed. Otherwise the period of the first non-zero sum must
        // contain it: a monthly row counts W and M but not Q, a weekly row does not count M, and a
        // yearly row counts J. With no sum at all, the month applies.
        QTest::newRow("nie") << "" << 1 << false;
        QTest::newRow("monatlich, diese Woche") << "W" << 1 << true;
        QTest::newRow("monatlich, diesen Monat") << "M" << 1 << true;
        QTest::newRow("monatlich, dieses Quartal") << "Q" << 1 << false;
        QTest::newRow("wöchentlich, diesen Monat") << "M" << 0 << false;
        QTest::newRow("jährlich, dieses Jahr") << "J" << 3 << true;
        QTest::newRow("ohne Zahlen, diesen Monat") << "M" << -1 << true;
        QTest::newRow("ohne Zahlen, dieses Quartal") << "Q" << -1 << false;
    }
    void imZeitraumAbgerechnet()
    {
        QFETCH(QString, rech);
        QFETCH(int, zeitraum);
        QFETCH(bool, abgerechnet);
        TProfilZeile z;
        z.rech = rech;
        // Only one sum is set, so the chosen index is the shortest period with a non-zero sum.
        if (zeitraum >= 0) z.summe[size_t(zeitraum)] = 2;
        QCOMPARE(istImZeitraumAbgerechnet(z), abgerechnet);
    }

    // After the orders of a customer row and its horse row, marking both
    // again names the customer once and the horse with him; a customer not
    // yet billed is not named.
    void schonAbgerechneteNamen()
    {
        const QStringList besitzer = QString::fromLatin1("id,name,vorname,bProfil").split(QLatin1Char(','));
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {11, QStringLiteral("Adler"), QStringLiteral("Anna"), 1});
        schreibe(db(), QStringLiteral("besitzer"), besitzer, {12, QStringLiteral("Berg"), QStringLiteral("Bo"), 1});
        schreibe(db(), QStringLiteral("pferd"), QString::fromLatin1("id,name,nr,bProfil").split(QLatin1Char(',')),
                 {21, QStringLiteral("Blitz"), QStringLiteral("7"), 1});
        schreibe(db(), QStringLiteral("verbind"), {QStringLiteral("id"), QStringLiteral("besitzerindex"), QStringLiteral("pferdindex")},
                 {1, 11, 21});
        profil(1, true, 11, 1, 501, 1, 1);
        profil(2, false, 21, 1, 501, 1, 1);
        profil(3, true, 12, 1, 501, 1, 1);
        // The rows are Adler, Blitz and Berg, all with profiles.
        auto zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        QCOMPARE(int(zeilen.size()), 3);
        const std::vector<size_t> alle = {0, 1, 2};
        // No order exists yet, so no row has a "Rech" and nothing is named.
        QVERIFY(schonAbgerechnete(zeilen, alle).isEmpty());
        erstelleProfilAuftrag(db(), zeilen[0], kHeuteProfil);
        // The grid is loaded again because "Rech" is only filled in by ladeProfilZeilen.
        zeilen = ladeProfilZeilen(db(), true, kHeuteProfil);
        // The one order for Adler's row marks both his own row and his horse's row; a horse row is
        // named with its customer and horse separated by a dash.
        QCOMPARE(schonAbgerechnete(zeilen, alle), (QStringList{QStringLiteral("Adler, Anna"), QStringLiteral("Adler, Anna – Blitz (7)")}));
        // Berg's row alone names nothing, as he has no order.
        QCOMPARE(schonAbgerechnete(zeilen, {2}), QStringList());
    }

private:
    double zahlWert(const QString& sql)
    {
        // Returns the value of the first column of the first row as a number, or -1 when there is
        // no row. The column is addressed by the name that spaltenName(0) gives.
        const auto t = db().oeffneAbfrage(sql);
        return t->istEnde() ? -1 : t->feldAlsFloat(t->spaltenName(0));
    }
};

TARNISEL_TEST_MAIN(TestProfil)
#include "tst_profil.moc"
