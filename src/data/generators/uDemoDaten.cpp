/*
 * Builds a complete, reproducible demo company in a database that already holds the shipped lookup
 * tables and settings: staff, suppliers, catalogue, stables, customers, horses, several years of
 * orders with invoices, payments and hoof protocols, supplier orders, cash entries, appointments,
 * series and notes. TDemoGenerator first reads rates, payment conditions and lookup texts, then
 * plans stables, customers and horses in memory. It simulates the orders, which move each horse's
 * last and next shoeing, and only then writes the horse rows, appointments and series that use
 * those dates. Every random value comes from one seeded TDemoZufall in a fixed call order, so the
 * same size and seed give the same data, and reordering any step changes everything drawn after
 * it. Ids come from member counters, rows go through one TSammelInsert, and erzeugeDemoDaten runs
 * it all in one transaction with the journal off.
 */
#include "uDemoDaten.h"

#include "uDB.h"
#include "uDB_Help.h"
#include "uDemoNamen.h"
#include "uDemoZufall.h"
#include "uFormat.h"
#include "uFarben.h"
#include "uIBAN.h"
#include "uRhythmusText.h"
#include "uSqlZeile.h"

#include <QHash>
#include <QSet>

#include <cmath>
#include <map>
#include <set>

namespace {

// Written into every erstelltvon column and into the version row, so all generated rows name the
// same creator.
const QString sErsteller = QStringLiteral("quosk");
// Order types as they are stored in auftrag.auftragstyp; their index into typText further down
// must match these values.
constexpr int nAuftragstypRechnung = 10;
constexpr int nAuftragstypBar = 5;
constexpr int nAuftragstypAngebot = 1;
constexpr int nAuftragstypBestellung = 11;
constexpr int nZahlungsartBar = 1;
// The first invoice gets nRechStart plus a counter of 1, so the invoices run RE10001, RE10002 and
// so on, in the order the orders are simulated.
constexpr int nRechStart = 10000;    // invoice numbers RE10001 …
// The chart of accounts of a configured company (SKR03): revenue at the two
// VAT rates, received payments on the bank, the cash book. New orders carry
// the automatic account, which the export resolves by each line's rate.
constexpr int nKontoErloese = 8400;
// Revenue account at the reduced rate, entered as the second default account of the chart.
constexpr int nKontoErloese2 = 8300;
constexpr int nKontoBank = 1200;
constexpr int nKontoKasse = 1000;
// Marks an order whose revenue account is resolved per line at export, as the comment above
// describes.
constexpr int nAutomatikKonto = -1;
// One row of the konten table; the name and remark are UTF-8 literals converted by u8.
struct DemoKonto {
    int nummer;
    const char* name;
    const char* bemerkung;
};
// Written in this order by schreibeKontenrahmen, which numbers the rows 1 to 12; the four default
// accounts above must be among them.
constexpr DemoKonto demoKonten[] = {
    {1000, "Kasse", "Standard-Konto Kasse"},
    {1200, "Bank", "Zahlungseingänge"},
    {1400, "Forderungen aus Lieferungen und Leistungen", ""},
    {1576, "Abziehbare Vorsteuer 19 %", ""},
    {1600, "Verbindlichkeiten aus Lieferungen und Leistungen", ""},
    {1771, "Umsatzsteuer 7 %", ""},
    {1776, "Umsatzsteuer 19 %", ""},
    {3400, "Wareneingang 19 % Vorsteuer", "Hufeisen, Nägel, Pflegemittel"},
    {4530, "Laufende Kfz-Betriebskosten", "Diesel"},
    {4980, "Betriebsbedarf", "Werkstatt"},
    {8300, "Erlöse 7 % USt", "Hufmineral"},
    {8400, "Erlöse 19 % USt", "Hufbeschlag, Hufpflege, Artikel"}};
// Customer numbers and debtor numbers are this plus the customer id, so customer 1 becomes 10001;
// the same number appears in the order address.
constexpr int nStartDebitor = 10000;  // as StartDebitor of the shipped settings

using demo::u8;

using demo::spalten;

// A customer as planned in memory before any row is written. stall is a 1-based stable id or 0 for
// none; zone 1 or 2 picks travel service 11 or 12; zahlungsart is 2, 3 or the cash kind.
struct Kunde {
    int id = 0;
    QString name, vorname, adresse;  // adresse: "Name, Vorname (KundenNr)"
    int stall = 0;
    int preisstufe = 1;
    int zahlungsart = 2;
    int ortIndex = 0;
    int zone = 1;
    bool frau = true;
    std::vector<int> pferde;  // indexes into m_pferde
};

// A horse as planned in memory. stall is a 1-based stable id or 0, box its number within that
// stable, rhythmus an index into rhythmusTage with tage the matching days. The two shoeing dates
// are day numbers, 0 meaning none yet, and the orders move them.
struct Pferd {
    int id = 0;
    QString name;
    int kunde = 0;  // index into m_kunden
    int stall = 0;
    int box = 0;
    int rhythmus = 0;  // nid of zbeschlagsrhythmus
    int tage = 42;
    int rasse = 1;
    bool pony = false;
    bool barhuf = false;
    bool vorneOnly = false;
    double letzterBeschlag = 0;
    double naechsterBeschlag = 0;
};

// boxen first counts the boxes taken by horses while planning, and schreibeStaelle later adds the
// free ones.
struct Stall {
    int id = 0;
    QString name;
    int ortIndex = 0;
    int boxen = 0;
};

// One planned order line. index is 1-based into demo::leistungen when typ is 0 and into
// demo::artikel when typ is 1, and vbPferd is the vbauftragpferd id that the line hangs on.
struct Zeile {
    int typ = 0;  // 0 service, 1 article
    int index = 0;
    double anzahl = 1;
    int vbPferd = 0;
};

// Fills the tables in one pass. The planned vectors and the id counters are shared by all steps,
// so the steps must run in the order erzeuge gives them.
class TDemoGenerator {
public:
    // umfang is kept by reference and must outlive the generator. The seed starts the only random
    // source, and m_heute fixes "today" to the reference date, so nothing depends on the clock.
    TDemoGenerator(TDBase& db, const TDemoUmfang& umfang)
        : m_db(db), m_zeilen(db), m_u(umfang), m_z(umfang.seed), m_heute(tagesnummerAusDatum(umfang.referenzDatum)) {}

    // The order matters. Rates, conditions and lookups must be read before any row uses them.
    // Orders must be simulated before horses, future appointments and series are written, because
    // they set the shoeing dates. The UPDATEs at the end come after schreibeAlle, so that they act
    // on the written rows.
    void erzeuge()
    {
        leseMwSt();
        leseBedingungen();
        // Payment kinds whose kasse column reads 1 count as cash; zahlungsKonto books their
        // payments to the cash book.
        const QHash<int, QString> bar = liste("zzahlungsart", "kasse");
        for (auto it = bar.cbegin(); it != bar.cend(); ++it)
            if (it.value().toInt() == 1)
                m_barZahlungsarten.insert(it.key());
        m_typTitel = liste("zauftragstyp", "titel");
        erzeugeMitarbeiter();
        erzeugeLieferanten();
        erzeugeKatalog();
        planeStaelle();
        planeKunden();
        planePferde();
        erzeugeAuftraege();
        erzeugeBestellungen();
        erzeugeKassenausgaben();
        schreibeStaelle();
        schreibeKunden();
        schreibePferde();
        erzeugeTermineZukunft();
        erzeugeSerien();
        erzeugeSonstiges();
        erzeugeKassenverkaeufe();
        schreibeKontenrahmen();
        m_zeilen.schreibeAlle();
        schreibeMandant();
        schreibeProtokollKopf();
    }

private:
    // A complete company record, so the demo starts without asking for it.
    void schreibeMandant()
    {
        // Only the company row with nID 1 is changed; if the settings table has no such row, the
        // statement changes nothing.
        m_db.fuehreSqlAus(QStringLiteral(
            "UPDATE settingsmandant SET bezeichnung='Hufbeschlag und Hufpflege', name='Brandt', vorname='Jonas', "
            "Strasse='Lindenweg 12', Land='D', PLZ='27283', Ort='Verden (Aller)', Telefon='04231 98765', "
            "Mobil='0171 4455667', email='info@hufbeschlag-brandt.de', webseite='www.hufbeschlag-brandt.de', "
            "Bank1='Kreissparkasse Verden', BLZ1='29152670', Konto1='12345678', IBAN1='DE17291526700012345678', "
            "BICSWIFT1='BRLADE21VER', Steuernummer='54/123/45678', UStIDNummer='DE123456789' WHERE nID=1"));
    }

    // A protocol's head data as the window fills them from its horse, which
    // is written after its protocols: the sex as text and the age on the day
    // of the shoeing, in whole years from the birth date.
    void schreibeProtokollKopf()
    {
        // The age is whole years, cut down and stored as text; a shoeing 3000 days after birth
        // gives 3000/365.0 = 8.2, written as '8'. A sex other than 1 to 3 gives an empty text, and
        // a protocol with no matching horse gets NULL from the subquery.
        m_db.fuehreSqlAus(QStringLiteral(
            "UPDATE verbindbeschlag SET "
            "geschlecht = (SELECT CASE geschlecht WHEN 1 THEN 'Hengst' WHEN 2 THEN 'Wallach' WHEN 3 THEN 'Stute' "
            "ELSE '' END FROM pferd WHERE pferd.id = verbindbeschlag.pferdindex), "
            "[alter] = (SELECT CAST(CAST((verbindbeschlag.datum - pferd.geburtsdatum) / 365.0 AS INTEGER) AS TEXT) "
            "FROM pferd WHERE pferd.id = verbindbeschlag.pferdindex)"));
    }

    // The chart of accounts with its default accounts, so that the
    // bookkeeping export of the demo runs as a configured company's.
    void schreibeKontenrahmen()
    {
        // The konten ids are numbered 1, 2, … in array order, and all of them belong to chart 1,
        // which is the single kontenrahmen row written below.
        int nid = 0;
        for (const DemoKonto& k : demoKonten)
            zeile(QStringLiteral("konten"), spalten("nID,Kontenrahmen,KontoNr,KontoName,Bemerkung"),
                  {++nid, QStringLiteral("1"), QString::number(k.nummer), u8(k.name), u8(k.bemerkung)});
        zeile(QStringLiteral("kontenrahmen"),
              spalten("nID,kontenrahmen,standardkonto,standardkonto2,standardkontobuchen,standardkontokasse"),
              {1, QStringLiteral("SKR03"), nKontoErloese, nKontoErloese2, nKontoBank, nKontoKasse});
    }

    // The account a payment of the kind goes to, as the payment dialog books
    // it: the cash book for the kinds that count as cash, else the bank.
    int zahlungsKonto(int zahlungsart) const
    {
        // Used only for nKonto2 of paid orders. A cash sale pays with kind 1, so it reaches the
        // cash book only if the zzahlungsart table marks kind 1 as cash.
        return m_barZahlungsarten.contains(zahlungsart) ? nKontoKasse : nKontoBank;
    }

    // Forwards to the shared TSammelInsert; the values must line up one to one with the column
    // names.
    void zeile(const QString& tabelle, const QStringList& namen, std::initializer_list<QVariant> werte)
    {
        m_zeilen.zeile(tabelle, namen, werte);
    }
    QString ortName(int i) const { return u8(demo::orte[i].name); }
    // The place's area code followed by a random five or six digit number.
    QString telefon(int ortIndex) { return u8(demo::orte[ortIndex].vorwahl) + QStringLiteral(" %1").arg(m_z.zwischen(10000, 999999)); }
    QString handy() { return u8(m_z.wahl(demo::mobilVorwahlen)) + QStringLiteral(" %1").arg(m_z.zwischen(1000000, 99999999)); }
    QString strasse() { return u8(m_z.wahl(demo::strassen)) + QStringLiteral(" %1").arg(m_z.zwischen(1, 80)); }
    // Any rate code other than 2 gets the general rate, so a catalogue entry without a reduced
    // rate falls back to 19 % or whatever the settings hold.
    double mwstSatz(int satz) const { return satz == 2 ? m_mwst2 : m_mwst1; }

    // Reads the first settings row. If the table is empty, it falls back to 19 % and 7 %, currency
    // 0 and net accounting, so the generator still runs on a bare schema.
    void leseMwSt()
    {
        auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT MwSt, mwst2, Hauptwaehrung, nabrechnungstyp FROM settings"));
        m_mwst1 = t->istEnde() ? 19.0 : t->feldAlsFloat("MwSt");
        m_mwst2 = t->istEnde() ? 7.0 : t->feldAlsFloat("mwst2");
        // New orders are made in the main currency.
        m_waehrung = t->istEnde() ? 0 : (t->feldAlsInt("Hauptwaehrung") != 0 ? 1 : 0);
        m_bruttoAbrechnung = !t->istEnde() && t->feldAlsInt("nabrechnungstyp") == 1;
    }

    // The condition of each payment kind, as billing copies it into an order.
    void leseBedingungen()
    {
        // An inner join, so a payment kind without a matching zskonto row gets no entry.
        // m_bedingungen.value then returns an empty condition: no text, 0 days, 0 %.
        auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT zzahlungsart.nid AS n, zskonto.rechtext AS t, zskonto.tage AS tage, "
                                                   "zskonto.prozent AS p FROM zzahlungsart, zskonto "
                                                   "WHERE zskonto.nid = zzahlungsart.nskonto"));
        for (; !t->istEnde(); t->naechster())
            m_bedingungen.insert(t->feldAlsInt("n"), {t->feldAlsText("t"), t->feldAlsInt("tage"), t->feldAlsFloat("p")});
    }

    // A shipped lookup list by id: the rows copy its texts as the program does.
    QHash<int, QString> liste(const char* tabelle, const char* spalte, const char* idSpalte = "nID")
    {
        QHash<int, QString> texte;
        // The table and column names are put into the SQL as text, and the result is read back
        // through the aliases n and t. A duplicate id keeps the last text read.
        auto t = m_db.oeffneAbfrage(QStringLiteral("SELECT %1 AS n, %2 AS t FROM %3")
                                        .arg(QLatin1String(idSpalte), QLatin1String(spalte), QLatin1String(tabelle)));
        for (; !t->istEnde(); t->naechster())
            texte.insert(t->feldAlsInt("n"), t->feldAlsText("t"));
        return texte;
    }

    // Staff get ids 1, 2, … in the order of demo::mitarbeiter, and their count ends up in
    // m_mitarbeiter. Orders and appointments later pick among the first three of them.
    void erzeugeMitarbeiter()
    {
        static const QStringList namen = spalten("id,nr,Farbe,anrede,name,vorname,kuerzel,strasse,plz,ort,position,"
                                                 "telefonhandy,email,erstelltam,erstelltvon");
        int id = 0;
        for (const auto& m : demo::mitarbeiter) {
            ++id;
            // bis(n) is used here as an index into the array, so it yields 0 to n-1.
            const int ort = m_z.bis(static_cast<int>(std::size(demo::orte)));
            zeile(QStringLiteral("mitarbeiter"), namen,
                  {id, QString::number(id), m.farbe, u8(m.anrede), u8(m.name), u8(m.vorname), u8(m.kuerzel),
                   strasse(), u8(demo::orte[ort].plz), ortName(ort), u8(m.position), handy(),
                   QString(QString::fromLatin1(m.kuerzel).toLower() + QStringLiteral("@example.com")),
                   m_heute - 800, sErsteller});
        }
        m_mitarbeiter = id;
    }

    void erzeugeLieferanten()
    {
        // The contact's reachable hours as the window keeps none chosen: "0".
        static const QStringList namen = spalten("id,Name,strasse,land,PLZ,Ort,Telefon,email,Ansprechpartner,"
                                                 "KreditorNr,zahlungsbed,zahlungsweise,skonto,skontotage,erstelltam,"
                                                 "erstelltvon,AErreichVon,AErreichBis");
        // The configured supplier count is capped at the names available, so ids stay valid as
        // indexes into demo::lieferantennamen.
        const int anzahl = std::min<int>(m_u.lieferanten, static_cast<int>(std::size(demo::lieferantennamen)));
        for (int id = 1; id <= anzahl; ++id) {
            const int ort = m_z.bis(static_cast<int>(std::size(demo::orte)));
            zeile(QStringLiteral("lieferant"), namen,
                  {id, u8(demo::lieferantennamen[id - 1]), strasse(), QStringLiteral("D"), u8(demo::orte[ort].plz),
                   ortName(ort), telefon(ort), QStringLiteral("info%1@example.net").arg(id),
                   u8(m_z.wahl(demo::vornamenMaennlich)) + QLatin1Char(' ') + u8(m_z.wahl(demo::nachnamen)),
                   70000 + id, QStringLiteral("30 Tage netto"), 2, 2.0, 10, m_heute - 800, sErsteller,
                   QStringLiteral("0"), QStringLiteral("0")});
        }
        // Later steps read this count to pick suppliers and to skip supplier orders and expenses
        // when it is zero.
        m_lieferanten = anzahl;
    }

    // Maps a price tier to a factor; any tier is clamped to 1 to 5. A list price of 40.00 gives
    // 40.00, 38.00, 36.00, 44.00 and 48.00 for tiers 1 to 5, each passed through rundeBetrag.
    double preisStufe(double preis1, int stufe) const
    {
        static const double faktor[] = {1.0, 0.95, 0.9, 1.1, 1.2};
        return rundeBetrag(preis1 * faktor[std::clamp(stufe, 1, 5) - 1]);
    }

    // Services and articles get ids equal to their 1-based position in demo::leistungen and
    // demo::artikel. Order lines depend on this, because they look up catalogue data with index −
    // 1. Services always carry the general rate; articles carry their own rate code.
    void erzeugeKatalog()
    {
        static const QStringList leistSpalten = spalten(
            "id,Nr,Bezeichnung,MwSt,preis1,Preis2,Preis3,Preis4,Preis5,PreisMA,Arbeitsdauer,Position,erstelltam,"
            "erstelltvon,preis1Euro,Preis2Euro,Preis3Euro,Preis4Euro,Preis5Euro,PreisMAEuro,appid,s_kat_u_farbe");
        // No category, drawn in the button face's colour; the catalogue of this program (appid 1).
        const QString ohneKategorie = QLatin1Char('|') + QString::number(qint32(clBtnFace));
        // The base currency is the euro and the main one (new orders are in
        // euro), so the euro prices are the base prices.
        int id = 0;
        for (const auto& l : demo::leistungen) {
            ++id;
            // The same five tier prices fill both the plain and the Euro columns, with a fixed
            // hourly staff rate of 60.
            const double p1 = preisStufe(l.preis, 1), p2 = preisStufe(l.preis, 2), p3 = preisStufe(l.preis, 3),
                         p4 = preisStufe(l.preis, 4), p5 = preisStufe(l.preis, 5);
            zeile(QStringLiteral("leistungen"), leistSpalten,
                  {id, u8(l.nr), u8(l.bezeichnung), m_mwst1, p1, p2, p3, p4, p5, 60.0, l.minuten, id, m_heute - 800,
                   sErsteller, p1, p2, p3, p4, p5, 60.0, 1, ohneKategorie});
        }
        static const QStringList artSpalten = spalten(
            "id,Nr,Bezeichnung,MwSt,VKPreis1,VKPreis2,VKPreis3,VKPreis4,VKPreis5,EKPreis,Position,Einheitindex,"
            "Einheit,Lieferantindex,LagerNr,LagerOrt,Lagerbestand,Mindestmenge,erstelltam,erstelltvon,"
            "VKPreis1Euro,VKPreis2Euro,VKPreis3Euro,VKPreis4Euro,VKPreis5Euro,EKPreisEuro,appid,s_kat_u_farbe");
        // Units come keyed by their id column, so a.einheit finds its text; an unknown unit writes
        // an empty text.
        const QHash<int, QString> einheiten = liste("einheit", "einheit", "id");
        id = 0;
        for (const auto& a : demo::artikel) {
            ++id;
            const double p1 = preisStufe(a.preis, 1), p2 = preisStufe(a.preis, 2), p3 = preisStufe(a.preis, 3),
                         p4 = preisStufe(a.preis, 4), p5 = preisStufe(a.preis, 5);
            // The supplier rotates over the first three suppliers: with three suppliers, article 1
            // goes to supplier 2 and article 3 to supplier 1. With none, max(1, 0) makes it always
            // supplier 1.
            zeile(QStringLiteral("Artikel"), artSpalten,
                  {id, u8(a.nr), u8(a.bezeichnung), mwstSatz(a.satz), p1, p2, p3, p4, p5, a.ekPreis, id, a.einheit,
                   einheiten.value(a.einheit), 1 + (id % std::max(1, std::min(3, m_lieferanten))),
                   QStringLiteral("R%1").arg(id), QStringLiteral("Transporter"), double(m_z.zwischen(10, 120)),
                   10.0, m_heute - 800, sErsteller, p1, p2, p3, p4, p5, a.ekPreis, 1, ohneKategorie});
        }
        // Two groups: a complete front and a complete all-round shoeing.
        static const QStringList gruppenSpalten =
            spalten("id,Nr,Bezeichnung,Position,arbeitsdauer,kosten,kostenEuro,erstelltam,erstelltvon,appid");
        static const QStringList gliedSpalten = spalten("ID,leistgruppeindex,typ,index,anzahl,position");
        // The group prices and durations are fixed values, not sums computed from the members
        // listed below.
        zeile(QStringLiteral("leistgruppen"), gruppenSpalten,
              {1, QStringLiteral("G100"), QStringLiteral("Beschlag vorne komplett"), 1, 45, 132.0, 132.0, m_heute - 800,
               sErsteller, 1});
        zeile(QStringLiteral("leistgruppen"), gruppenSpalten,
              {2, QStringLiteral("G110"), QStringLiteral("Beschlag rundum komplett"), 2, 80, 231.0, 231.0, m_heute - 800,
               sErsteller, 1});
        // Each member gives a group, a kind (0 service, 1 article), a catalogue index and a
        // quantity. Group 1 is service 1 with article 2 twice and article 5 once.
        const struct { int gruppe, typ, index; double anzahl; } glieder[] = {
            {1, 0, 1, 1}, {1, 1, 2, 2}, {1, 1, 5, 1}, {2, 0, 3, 1}, {2, 1, 2, 4}, {2, 1, 5, 1}};
        // Link ids and positions are both the running count over all members of both groups.
        int pos = 0;
        for (const auto& g : glieder) {
            ++pos;
            zeile(QStringLiteral("verbindleistgruppe"), gliedSpalten, {pos, g.gruppe, g.typ, g.index, g.anzahl, pos});
        }
    }

    // At least one stable is always planned, even when the size asks for none.
    void planeStaelle()
    {
        const int anzahl = std::max(1, m_u.staelle);
        for (int i = 0; i < anzahl; ++i) {
            Stall s;
            s.id = i + 1;
            const int namen = static_cast<int>(std::size(demo::stallnamen));
            s.ortIndex = m_z.bis(static_cast<int>(std::size(demo::orte)));
            // Names repeat once the list runs out, and from then on they carry the place: with N
            // names, stable N+1 is named like stable 1 plus " (place)".
            s.name = u8(demo::stallnamen[i % namen]);
            if (i >= namen)
                s.name += QStringLiteral(" (%1)").arg(ortName(s.ortIndex));
            m_staelle.push_back(s);
        }
    }

    void planeKunden()
    {
        for (int i = 0; i < m_u.kunden; ++i) {
            Kunde k;
            k.id = i + 1;
            k.frau = m_z.chance(0.7);  // most horse owners are women
            k.vorname = u8(k.frau ? m_z.wahl(demo::vornamenWeiblich) : m_z.wahl(demo::vornamenMaennlich));
            k.name = u8(m_z.wahl(demo::nachnamen));
            k.adresse = k.name + QStringLiteral(", ") + k.vorname + QStringLiteral(" (%1)").arg(nStartDebitor + k.id);
            // 80 % of customers belong to a random stable; they then take that stable's place, and
            // the others draw their own.
            k.stall = m_z.chance(0.8) ? 1 + m_z.bis(static_cast<int>(m_staelle.size())) : 0;
            k.ortIndex = k.stall ? m_staelle[k.stall - 1].ortIndex : m_z.bis(static_cast<int>(std::size(demo::orte)));
            k.zone = m_z.chance(0.7) ? 1 : 2;
            k.preisstufe = m_z.chance(0.1) ? 2 : 1;
            // About 60 % get kind 2, 24 % kind 3 (0.4 × 0.6), and the remaining 16 % pay cash.
            k.zahlungsart = m_z.chance(0.6) ? 2 : (m_z.chance(0.6) ? 3 : nZahlungsartBar);
            m_kunden.push_back(k);
        }
    }

    // Horses are planned in id order. rhythmusTage is indexed by the rhythm id, and index 0 (0
    // days) is never drawn.
    void planePferde()
    {
        static const int rhythmusTage[] = {0, 28, 35, 42, 49, 56, 70, 84};
        for (int i = 0; i < m_u.pferde; ++i) {
            Pferd p;
            p.id = i + 1;
            p.name = u8(m_z.wahl(demo::pferdenamen));
            // Every customer owns a horse; the rest go to random owners.
            p.kunde = i < m_u.kunden ? i : m_z.bis(m_u.kunden);
            // With no customers the loop stops before indexing, leaving the horse list empty.
            if (m_kunden.empty())
                break;
            Kunde& k = m_kunden[static_cast<std::size_t>(p.kunde)];
            p.stall = k.stall;
            p.rasse = 1 + m_z.bis(20);
            // Breeds 6, 11 and 12 count as ponies, and ponies always go barefoot.
            p.pony = p.rasse == 11 || p.rasse == 12 || p.rasse == 6;
            p.barhuf = p.pony || m_z.chance(0.3);
            p.vorneOnly = !p.barhuf && m_z.chance(0.45);
            // Barefoot horses get rhythm 3 to 5 (42, 49 or 56 days); shod horses get rhythm 2 to 4
            // (35, 42 or 49 days).
            p.rhythmus = p.barhuf ? 3 + m_z.bis(3) : 2 + m_z.bis(3);
            p.tage = rhythmusTage[p.rhythmus];
            // Boxes are numbered 1, 2, … within each stable in horse order; schreibeStaelle relies
            // on this when it adds the free boxes above them.
            if (p.stall)
                p.box = ++m_staelle[static_cast<std::size_t>(p.stall - 1)].boxen;
            k.pferde.push_back(i);
            m_pferde.push_back(p);
        }
    }

    // At least one year even when jahre is zero or negative.
    int tageHistorie() const { return 365 * std::max(1, m_u.jahre); }

    // The orders of the past years, spread evenly over the days. Each
    // visit goes to the customer whose horses are due first, so the horses
    // keep their shoeing rhythm as in a real diary.
    void erzeugeAuftraege()
    {
        // Without customers there is no one to visit, and no orders are made.
        if (m_kunden.empty())
            return;
        const double beginn = m_heute - tageHistorie();
        // Ordered by due day and then by customer index, so begin() is the customer due first,
        // with ties going to the lower index.
        std::set<std::pair<double, int>> faellig;  // (due day, customer index)
        for (std::size_t i = 0; i < m_kunden.size(); ++i) {
            // A customer's first due day is the earliest first due day of its horses, but no later
            // than 60 days into the history. A customer without horses gets exactly that.
            double erster = beginn + 60;
            for (int pIndex : m_kunden[i].pferde) {
                Pferd& p = m_pferde[static_cast<std::size_t>(pIndex)];
                // Each horse starts with a random due day within its own rhythm from the history's
                // start, which spreads the first visits out.
                p.naechsterBeschlag = beginn + m_z.bis(p.tage);
                erster = std::min(erster, p.naechsterBeschlag);
            }
            faellig.insert({erster, static_cast<int>(i)});
        }
        for (int i = 0; i < m_u.auftraege; ++i) {
            // The order's day comes from its index, not from the customer's due day. Two years
            // (730 days) with 1460 orders gives one order every half day: order 3 falls on the
            // floor of the start plus 1.5.
            double tag = std::floor(beginn + (double(tageHistorie()) * i) / std::max(1, m_u.auftraege));
            // In Qt, dayOfWeek 7 is Sunday, so those orders move back to Saturday.
            if (datumAusTagesnummer(tag).dayOfWeek() == 7)
                tag -= 1;  // no appointments on Sundays
            // Out of 100 draws, 88 become invoices, 8 cash sales and 4 offers.
            const int typWurf = m_z.bis(100);
            const int typ = typWurf < 88 ? nAuftragstypRechnung : (typWurf < 96 ? nAuftragstypBar : nAuftragstypAngebot);
            const auto naechster = faellig.begin();
            const int kundeIndex = naechster->second;
            // The customer leaves the queue before the order and comes back with its new due day.
            // Each customer is therefore queued exactly once.
            faellig.erase(naechster);
            erzeugeAuftrag(m_kunden[static_cast<std::size_t>(kundeIndex)], tag, typ);
            // Without horses, the due day stays a year past today, and that customer is never
            // drawn again within the history.
            double wieder = m_heute + 365;
            for (int pIndex : m_kunden[static_cast<std::size_t>(kundeIndex)].pferde)
                wieder = std::min(wieder, m_pferde[static_cast<std::size_t>(pIndex)].naechsterBeschlag);
            // At least the next day, so the same customer cannot be picked twice on one day.
            faellig.insert({std::max(wieder, tag + 1), kundeIndex});
        }
    }

    // Appends the horse's services and articles. Barefoot horses get only service 4, or 5 for a
    // pony. Front-only shoeing gives service 1, two shoes of a random article 1 to 3, and article
    // 5. A full shoeing gives service 3, four shoes and article 5. Extras are drawn after that.
    void leistungsZeilen(const Pferd& p, int vbPferd, std::vector<Zeile>& zeilen)
    {
        if (p.barhuf) {
            zeilen.push_back({0, p.pony ? 5 : 4, 1, vbPferd});
        } else if (p.vorneOnly) {
            zeilen.push_back({0, 1, 1, vbPferd});
            zeilen.push_back({1, 1 + m_z.bis(3), 2, vbPferd});
            zeilen.push_back({1, 5, 1, vbPferd});
        } else {
            zeilen.push_back({0, 3, 1, vbPferd});
            zeilen.push_back({1, 1 + m_z.bis(3), 4, vbPferd});
            zeilen.push_back({1, 5, 1, vbPferd});
        }
        if (!p.barhuf && m_z.chance(0.15))
            zeilen.push_back({1, 7, 2, vbPferd});  // pads
        if (m_z.chance(0.08))
            zeilen.push_back({1, 10, 1, vbPferd});  // hoof oil
        if (m_z.chance(0.06))
            zeilen.push_back({1, 11, 1, vbPferd});  // mineral feed at the reduced rate
    }

    // index is 1-based, matching the catalogue ids written in erzeugeKatalog.
    double zeilenPreis(const Zeile& z, int stufe) const
    {
        if (z.typ == 0)
            return preisStufe(demo::leistungen[z.index - 1].preis, stufe);
        return preisStufe(demo::artikel[z.index - 1].preis, stufe);
    }

    // Customers without horses get no order; the ids are drawn only after this check, so no gaps
    // appear.
    void erzeugeAuftrag(const Kunde& k, double tag, int typ)
    {
        if (k.pferde.empty())
            return;
        const int auftragId = ++m_auftragId;
        // Picks one of the first three staff members.
        const int mitarbeiter = 1 + m_z.bis(std::min(3, m_mitarbeiter));
        // Start time from 7:00 to 16:30 in half hours, as a fraction of a day: draw 3 gives 420 +
        // 90 = 510 minutes, that is 8:30 or 0.354.
        const double uhrzeit = (7 * 60 + 30 * m_z.bis(20)) / 1440.0;

        // The customer's horses on this visit: one, sometimes all.
        // The horses due within two weeks, at least the first due one.
        std::vector<int> pferde;
        // Every horse due within 14 days of the visit comes along. If none is, the earliest due
        // horse still does, so an order always has at least one horse.
        int ersterFaellig = k.pferde[0];
        for (int pIndex : k.pferde) {
            const Pferd& p = m_pferde[static_cast<std::size_t>(pIndex)];
            if (p.naechsterBeschlag <= tag + 14)
                pferde.push_back(pIndex);
            if (p.naechsterBeschlag < m_pferde[static_cast<std::size_t>(ersterFaellig)].naechsterBeschlag)
                ersterFaellig = pIndex;
        }
        if (pferde.empty())
            pferde.push_back(ersterFaellig);

        std::vector<Zeile> zeilen;
        static const QStringList vbSpalten = spalten("nID,nauftragindex,npferdindex,nhufprotokoll,termin,uhrzeit");
        // The first link id this order will get; the travel line is hung on it.
        const int ersteVerbindung = m_vbAuftragPferdId + 1;
        for (int pIndex : pferde) {
            Pferd& p = m_pferde[static_cast<std::size_t>(pIndex)];
            const int vbId = ++m_vbAuftragPferdId;
            // Offers get no hoof protocol; the other orders get one only when the size asks for
            // protocols.
            const int protokoll = (m_u.mitHufprotokollen && typ != nAuftragstypAngebot)
                                      ? hufprotokoll(p, auftragId, tag, mitarbeiter) : 0;
            zeile(QStringLiteral("vbauftragpferd"), vbSpalten, {vbId, auftragId, p.id, protokoll, tag, uhrzeit});
            leistungsZeilen(p, vbId, zeilen);
            // Only a real shoeing moves the last shoeing date and the next due day by the horse's
            // rhythm.
            if (typ != nAuftragstypAngebot) {
                p.letzterBeschlag = tag;
                p.naechsterBeschlag = tag + p.tage;
            } else {
                // An offer keeps the last shoeing unchanged but puts the horse due again a week
                // later, so the customer comes back.
                p.naechsterBeschlag = tag + 7;  // the offer is decided on within a week
            }
        }
        // Travel, once per visit: as the orders window adds a line, on the
        // order's first horse.
        zeilen.push_back({0, k.zone == 1 ? 11 : 12, 1, ersteVerbindung});

        // Lines and totals: net per line in cents, VAT per rate on the sums.
        static const QStringList zeilenSpalten = spalten(
            "id,auftragindex,nvbauftragindex,typ,index,position,nr,bezeichnung,Anzahl,preis,mwst,dauer");
        // VAT is rounded once per rate on that rate's net sum, not per line. Example: 100.00 and
        // 10.00 at 19 % plus 8.00 at 7 % give net 118.00, VAT 20.90 + 0.56, and gross 139.46.
        std::map<double, double> nettoJeSatz;
        double netto = 0;
        int dauer = 0;
        for (const Zeile& z : zeilen) {
            const double preis = zeilenPreis(z, k.preisstufe);
            // Services always take the general rate; articles take the rate of their code.
            const double satz = z.typ == 0 ? m_mwst1 : mwstSatz(demo::artikel[z.index - 1].satz);
            const int minuten = z.typ == 0 ? demo::leistungen[z.index - 1].minuten : 0;
            const double zeilenNetto = rundeBetrag(preis * z.anzahl);
            netto += zeilenNetto;
            nettoJeSatz[satz] += zeilenNetto;
            dauer += minuten;
            // Order lines count their kinds from the group: 1 service, 2 article;
            // their position is the catalogue row's (its id in the demo).
            zeile(QStringLiteral("Verbindauftrag"), zeilenSpalten,
                  {++m_zeilenId, auftragId, z.vbPferd, z.typ + 1, z.index, z.index,
                   u8(z.typ == 0 ? demo::leistungen[z.index - 1].nr : demo::artikel[z.index - 1].nr),
                   u8(z.typ == 0 ? demo::leistungen[z.index - 1].bezeichnung : demo::artikel[z.index - 1].bezeichnung),
                   z.anzahl, preis, satz, minuten});
        }
        double brutto = netto;
        for (const auto& [satz, summe] : nettoJeSatz)
            brutto += rundeBetrag(summe * satz / 100.0);
        netto = rundeBetrag(netto);
        brutto = rundeBetrag(brutto);

        // Invoice and payment by age and kind.
        // The payment kind the new-order dialog takes from the customer; the
        // amount paid only once a payment is booked.
        QVariant abgerechnet = 0, abgerechnetam, gedrucktam, bezahlt = 0, bezahltam, bezahltwie = k.zahlungsart, davonBezahlt;
        QVariant rechnungsnr, angebotam, mahnung1;
        if (typ == nAuftragstypAngebot) {
            angebotam = tag;
        } else {
            // The invoice is printed 0 to 2 days after the visit, but never after today.
            const double druck = std::min(m_heute, tag + m_z.bis(3));
            abgerechnet = -1;
            abgerechnetam = druck;
            gedrucktam = druck;
            // Billing draws the invoice number, a cash sale's as any other's.
            rechnungsnr = QStringLiteral("RE%1").arg(nRechStart + (++m_rechnungsNr));
            zeile(QStringLiteral("rechnungsnr"), spalten("id,rechnungsnr,auftragsnr,r_kreis,r_start,r_nr"),
                  {m_rechnungsNr, rechnungsnr, auftragsNr(tag, auftragId), QStringLiteral("RE"), nRechStart,
                   m_rechnungsNr});
            if (typ == nAuftragstypBar) {
                bezahlt = -1;
                bezahltam = tag;
                bezahltwie = nZahlungsartBar;
                // Paid at once: the cash book lists the paid order itself, as
                // the payment dialog leaves it; no cash entry beside it.
                davonBezahlt = brutto;
            } else {
                // Invoices printed more than 45 days ago are paid 98 % of the time; newer ones
                // only 45 %. An unpaid invoice older than 28 days gets its first reminder dated 28
                // days after printing.
                const double alter = m_heute - druck;
                if (m_z.chance(alter > 45 ? 0.98 : 0.45)) {
                    bezahlt = -1;
                    // Paid a few days to about three weeks after printing, never after today.
                    bezahltam = std::min(m_heute, druck + m_z.zwischen(2, 25));
                    bezahltwie = k.zahlungsart;
                    davonBezahlt = brutto;
                } else if (alter > 28) {
                    mahnung1 = druck + 28;
                }
            }
        }

        // Billing copies the condition of the order's payment kind; an offer has none yet.
        const TDemoBedingung bedingung =
            typ == nAuftragstypAngebot ? TDemoBedingung{}
                                       : m_bedingungen.value(typ == nAuftragstypBar ? nZahlungsartBar : k.zahlungsart);
        static const QStringList auftragSpalten = spalten(
            "id,auftragsnr,auftragstyp,sAuftyp,bezeichnung,erstelltam,erstelltvon,besitzerindex,adresse,"
            "mitarbeiterindex,termin,uhrzeit,angebotam,gedrucktam,abgerechnet,abgerechnetam,mahnstufe1druck,"
            "waehrung,npreisstufe,mwst,rechbetrag,rechbetrag2,arbeitsdauer,zahlungsart,skontotage,skontoprozent,"
            "skonto,bezahlt,davonBezahlt,bezahltam,bezahltwie,rechnungsnr,storniert,nkonto,nKonto2");
        // Indexed by the order type, so only 1, 5 and 10 need text; the other slots stay empty.
        static const char* typText[] = {"", "Angebot", "", "", "", "Barzahlungs-Vorgang", "", "", "", "", "Rechnung"};
        // The title and currency the new-order dialog gives the order.
        zeile(QStringLiteral("auftrag"), auftragSpalten,
              {auftragId, auftragsNr(tag, auftragId), typ, u8(typText[typ]), m_typTitel.value(typ),
               tag, sErsteller, k.id, k.adresse, mitarbeiter, tag, uhrzeit, angebotam, gedrucktam, abgerechnet,
               abgerechnetam, mahnung1, m_waehrung, k.preisstufe, 0.0, netto, brutto, dauer,
               bedingung.rechText, typ == nAuftragstypAngebot ? QVariant() : QVariant(bedingung.tage),
               typ == nAuftragstypAngebot ? QVariant() : QVariant(bedingung.prozent), 0.0, bezahlt,
               davonBezahlt, bezahltam, bezahltwie, rechnungsnr, QVariant(), nAutomatikKonto,
               bezahlt == -1 ? QVariant(zahlungsKonto(bezahltwie.toInt())) : QVariant()});

        static const QStringList terminSpalten = spalten(
            "id,ursprung,nPferd,nVorgang,thema,ort,beginn,ende,beginnzeit,endezeit,nMitarbeiter,Kategorie,erstelltam,"
            "erstelltvon");
        // The order's appointment names the first horse of the visit, at its stable or else at the
        // customer's place. It lasts the summed service minutes, but at least 30.
        const Pferd& erstes = m_pferde[static_cast<std::size_t>(pferde[0])];
        // The day in beginn and ende, the time of day apart, as the program writes them.
        zeile(QStringLiteral("termine"), terminSpalten,
              {++m_terminId, QStringLiteral("vorgang"), erstes.id, auftragId,
               QStringLiteral("%1: %2").arg(k.name, erstes.name),
               erstes.stall ? m_staelle[static_cast<std::size_t>(erstes.stall - 1)].name : ortName(k.ortIndex),
               tag, tag, uhrzeit, uhrzeit + std::max(30, dauer) / 1440.0, mitarbeiter,
               erstes.barhuf ? 2 : 1, tag - 14, sErsteller});
    }

    // The year of the order's day, a dash, then the id padded with zeros to six digits: order 42
    // gives year-000042.
    static QString auftragsNr(double tag, int id)
    {
        return QStringLiteral("%1-%2").arg(datumAusTagesnummer(tag).year()).arg(id, 6, 10, QLatin1Char('0'));
    }

    // One protocol per horse and visit. Horn and frog values are drawn once and written for all
    // four hooves. Front shoes are recorded unless barefoot; hind shoes and their sizes are
    // recorded only when all four are shod. The new id is returned for the link row.
    int hufprotokoll(const Pferd& p, int auftragId, double tag, int mitarbeiter)
    {
        static const QStringList namen = spalten(
            "id,pferdindex,auftragindex,datum,naechstertermin,id_mit,edit_huf1_4,ppn_name,tierart,id_pferd,behandlung,"
            "hornqualitaet,hornqualitaet_vr,hornqualitaet_hl,hornqualitaet_hr,strahlfaeule,strahlfaeule_vr,"
            "strahlfaeule_hl,strahlfaeule_hr,eisenart,eisenart_vr,eisenart_hl,eisenart_hr,eisengroesse,"
            "eisengroesse_vr,eisengroesse_hl,eisengroesse_hr,bemerkung");
        static const char* horn[] = {"gut", "gut", "mittel", "brüchig", "trocken"};
        static const char* strahl[] = {"keine", "keine", "leicht", "mittel"};
        const QString h = u8(m_z.wahl(horn));
        const QString s = u8(m_z.wahl(strahl));
        const QString vorne = p.barhuf ? QString() : QStringLiteral("Standardeisen");
        const QString hinten = (p.barhuf || p.vorneOnly) ? QString() : QStringLiteral("Standardeisen");
        const QString groesse = p.barhuf ? QString() : QString::number(m_z.zwischen(0, 2));
        // The horse shows its ticks: a front-only horse stores 255 − 3 = 252, and any other horse
        // stores 255 − 15 = 240, barefoot ones included.
        const int id = ++m_hufprotokollId;
        // The hooves of the protocol as the window keeps them: 255 less the
        // ticks (VL 1, VR 2, HL 4, HR 8); the front ones alone when only they are shod.
        const int hufe = 255 - (p.vorneOnly ? 1 + 2 : 1 + 2 + 4 + 8);
        zeile(QStringLiteral("verbindbeschlag"), namen,
              {id, p.id, auftragId, tag, tag + p.tage, mitarbeiter, hufe, p.name,
               QString(p.pony ? QStringLiteral("Pony") : QStringLiteral("Pferd")), QString::number(p.id),
               p.barhuf ? QStringLiteral("Barhufbearbeitung") : QStringLiteral("Beschlag"),
               h, h, h, h, s, s, s, s, vorne, vorne, hinten, hinten, groesse, groesse,
               hinten.isEmpty() ? QString() : groesse, hinten.isEmpty() ? QString() : groesse, QString()});
        return id;
    }

    // Supplier orders: shoes and nails once a month, written as the new-order
    // dialog writes them (by the first staff member, at eight, nothing billed or paid).
    void erzeugeBestellungen()
    {
        // Without suppliers there is nothing to order from.
        if (m_lieferanten == 0)
            return;
        static const QStringList zeilenSpalten = spalten(
            "id,auftragindex,nvbauftragindex,typ,index,position,nr,bezeichnung,Anzahl,preis,mwst,dauer,geliefert");
        static const QStringList auftragSpalten = spalten(
            "id,auftragsnr,auftragstyp,sAuftyp,bezeichnung,erstelltam,erstelltvon,besitzerindex,adresse,termin,"
            "mitarbeiterindex,uhrzeit,waehrung,npreisstufe,mwst,rechbetrag,rechbetrag2,arbeitsdauer,abgerechnet,"
            "bezahlt,bezahltwie,Lieferung,geliefertam,nkonto");
        static const QStringList vbSpalten = spalten("nID,nauftragindex,npferdindex,nhufprotokoll,termin");
        // One order per month for the 24 months before the reference date, oldest first. The ids
        // continue the counter of the customer orders.
        for (int monat = 24; monat >= 1; --monat) {
            const double tag = tagesnummerAusDatum(m_u.referenzDatum.addMonths(-monat));
            const int auftragId = ++m_auftragId;
            // Picks one of the first three suppliers; besitzerindex of these orders holds the
            // supplier id.
            const int lieferant = 1 + m_z.bis(std::min(3, m_lieferanten));
            // An order without horses has one link without a horse; its lines hang on it.
            const int vbId = ++m_vbAuftragPferdId;
            zeile(QStringLiteral("vbauftragpferd"), vbSpalten, {vbId, auftragId, 0, 0, tag});
            double netto = 0;
            // Articles 1, 2 and 3 forty times each and article 5 ten times, at purchase price;
            // geliefert repeats the quantity as delivered.
            for (int artikel : {1, 2, 3, 5}) {
                const auto& a = demo::artikel[artikel - 1];
                const double anzahl = artikel == 5 ? 10 : 40;
                netto += rundeBetrag(a.ekPreis * anzahl);
                zeile(QStringLiteral("Verbindauftrag"), zeilenSpalten,
                      {++m_zeilenId, auftragId, vbId, 2, artikel, artikel, u8(a.nr), u8(a.bezeichnung), anzahl,
                       a.ekPreis, m_mwst1, 0, static_cast<int>(anzahl)});
            }
            netto = rundeBetrag(netto);
            // The gross total adds VAT at the general rate, rounded, to the rounded net. Delivery
            // is marked as done three days after the order.
            zeile(QStringLiteral("auftrag"), auftragSpalten,
                  {auftragId, auftragsNr(tag, auftragId), nAuftragstypBestellung, QStringLiteral("Bestellung an Lieferant"),
                   m_typTitel.value(nAuftragstypBestellung), tag, sErsteller, lieferant,
                   u8(demo::lieferantennamen[lieferant - 1]), tag, 1, 8 * 60 / 1440.0, m_waehrung, 1, 0.0, netto,
                   rundeBetrag(netto + rundeBetrag(netto * m_mwst1 / 100.0)), 0, 0, 0, 0, 1, tag + 3,
                   nAutomatikKonto});
        }
    }

    // Expenses of the cash book: fuel at the car dealer's filling station,
    // small purchases at the tool dealer's; paid from the till.
    void erzeugeKassenausgaben()
    {
        static const QStringList namen = spalten(
            "id,neinaus,Bezeichnung,Buchungsnr,Buchungstext,Besitzerindex,Lieferantindex,Mitarbeiterindex,"
            "Termin,Uhrzeit,Arbeitsdauer,mwst,Betrag,Waehrung,bezahltam,bezahltwie,erstelltam,erstelltvon,nKonto");
        // Supplier 6 and supplier 5, or the last supplier when there are fewer.
        const int tankstelle = std::min(6, m_lieferanten);
        const int werkzeughandel = std::min(5, m_lieferanten);
        // One expense a week for 104 weeks, oldest first. Two weeks in three are diesel, at 60.00
        // to 99.99; every third week is workshop supplies, at 15.00 to 44.99.
        for (int woche = 104; woche >= 1; --woche) {
            const double tag = m_heute - woche * 7 + 1;
            const bool tanken = woche % 3 != 0;
            // As holeBelegNr draws them: number = start + count, so A1001 is count 1.
            const QString beleg = QStringLiteral("A%1").arg(1000 + (++m_belegA));
            // The number row stores the same count as its id, its b_nr and, plus 1000, its nr.
            zeile(QStringLiteral("belegnrA"), spalten("id,belegnr,nr,b_kreis,b_start,b_nr"),
                  {m_belegA, beleg, 1000 + m_belegA, QStringLiteral("A"), 1000, m_belegA});
            zeile(QStringLiteral("kasse"), namen,
                  {++m_kasseId, 1, tanken ? QStringLiteral("Diesel Transporter") : QStringLiteral("Werkstattbedarf"), beleg,
                   tanken ? QStringLiteral("Tankstelle") : QStringLiteral("Schleifscheiben, Handschuhe"), 0,
                   tanken ? tankstelle : werkzeughandel, 1, tag, 0.0, 0, m_mwst1,
                   rundeBetrag(tanken ? 60.0 + m_z.bis(4000) / 100.0 : 15.0 + m_z.bis(3000) / 100.0), m_waehrung, tag,
                   nZahlungsartBar, tag, sErsteller, nKontoKasse});
        }
    }

    // Care products sold over the counter, booked in the cash book as its
    // entry dialog books them: the amount net under net accounting, gross
    // under gross accounting. Made last, so the other data keep their draws.
    void erzeugeKassenverkaeufe()
    {
        if (m_kunden.empty())
            return;
        static const QStringList namen = spalten(
            "id,neinaus,Bezeichnung,Buchungsnr,Buchungstext,Besitzerindex,Lieferantindex,Mitarbeiterindex,"
            "Termin,Uhrzeit,Arbeitsdauer,mwst,Betrag,Waehrung,bezahltam,bezahltwie,papierkorb,nfibu,"
            "prozentual,erstelltam,erstelltvon,nKonto");
        static const int produkte[] = {10, 11, 7};  // Huföl, Hufmineral, Hufpolster
        // Every second week for 102 weeks: 51 sales, oldest first, each for a random customer.
        for (int woche = 102; woche >= 1; woche -= 2) {
            const double tag = m_heute - woche * 7 + 3;
            const Kunde& k = m_kunden[static_cast<std::size_t>(m_z.bis(static_cast<int>(m_kunden.size())))];
            const auto& a = demo::artikel[m_z.wahl(produkte) - 1];
            const double satz = mwstSatz(a.satz);
            // One or two units at list price, always at tier 1.
            const double netto = rundeBetrag(a.preis * (1 + m_z.bis(2)));
            // Under gross accounting, 17.00 net at 7 % is stored as 17.00 + 1.19 = 18.19;
            // otherwise it stays 17.00.
            const double betrag = m_bruttoAbrechnung ? rundeBetrag(netto + rundeBetrag(netto * satz / 100.0)) : netto;
            const QString beleg = QStringLiteral("E%1").arg(++m_belegE);
            // Receipts run E1, E2, …; the row stores the count as id and nr, start 1, and the
            // count less one as b_nr.
            zeile(QStringLiteral("belegnrE"), spalten("id,belegnr,nr,b_kreis,b_start,b_nr"),
                  {m_belegE, beleg, m_belegE, QStringLiteral("E"), 1, m_belegE - 1});
            zeile(QStringLiteral("kasse"), namen,
                  {++m_kasseId, 0, QStringLiteral("Verkauf ") + u8(a.bezeichnung), beleg, QString(), k.id, 0, 1,
                   tag, 0.0, 0, satz, betrag, m_waehrung, tag, nZahlungsartBar, 0, 0, 0, tag, sErsteller,
                   nAutomatikKonto});
            // Bought for the customer's horse: the entry names it, as the
            // dialog links the horse chosen.
            if (!k.pferde.empty())
                zeile(QStringLiteral("vbkassepferd"), spalten("nID,nkasseindex,npferdindex,nhufprotokoll,termin"),
                      {++m_vbKassePferdId, m_kasseId, m_pferde[static_cast<std::size_t>(k.pferde.front())].id, 0, tag});
        }
    }

    // Writes stables, their internal layout and one box row per box. The box rows for horses come
    // first, in horse order; then each stable's free boxes are numbered above its highest occupied
    // box. The stable's random draws happen here, after the orders.
    void schreibeStaelle()
    {
        static const QStringList stallSpalten = spalten(
            "id,Name,strasse,Land,PLZ,Ort,Telefon,Ansprechpartner,ATelefonHandy,erstelltam,erstelltvon,AErreichVon,"
            "AErreichBis");
        static const QStringList internSpalten = spalten("id,typ,name,anzboxen,anzreihen,nr_order,nr_start");
        static const QStringList boxSpalten = spalten("id,idStallIntern,BoxNr,BoxName,BoxArt,bGesperrt,bFohlen,idPferd,von");
        for (Stall& s : m_staelle) {
            zeile(QStringLiteral("stall"), stallSpalten,
                  {s.id, s.name, strasse(), QStringLiteral("D"), u8(demo::orte[s.ortIndex].plz), ortName(s.ortIndex),
                   telefon(s.ortIndex),
                   u8(m_z.wahl(demo::vornamenWeiblich)) + QLatin1Char(' ') + u8(m_z.wahl(demo::nachnamen)),
                   handy(), m_heute - 800, sErsteller, QStringLiteral("0"), QStringLiteral("0")});
            // A few free boxes beside the occupied ones.
            s.boxen += 2 + m_z.bis(4);
            // The internal stable row reuses the stable id, and its box count already includes the
            // free boxes added just above.
            zeile(QStringLiteral("stallintern"), internSpalten,
                  {s.id, QStringLiteral("0"), s.name, s.boxen, 2, QStringLiteral("z"), 1});
        }
        int boxId = 0;
        // Indexed by the 1-based stable id, so slot 0 stays unused.
        std::vector<int> belegt(m_staelle.size() + 1, 0);
        for (const Pferd& p : m_pferde) {
            if (!p.stall)
                continue;
            belegt[static_cast<std::size_t>(p.stall)] = std::max(belegt[static_cast<std::size_t>(p.stall)], p.box);
            zeile(QStringLiteral("stallboxen_neu"), boxSpalten,
                  {++boxId, p.stall, p.box, QStringLiteral("Box %1").arg(p.box), 0, 0, 0, p.id, m_heute - 700});
        }
        // A stable with 3 horses and boxen raised to 6 gets free box rows 4, 5 and 6, without
        // horse or date.
        for (const Stall& s : m_staelle)
            for (int box = belegt[static_cast<std::size_t>(s.id)] + 1; box <= s.boxen; ++box)
                zeile(QStringLiteral("stallboxen_neu"), boxSpalten,
                      {++boxId, s.id, box, QStringLiteral("Box %1").arg(box), 0, 0, 0, 0, QVariant()});
    }

    // A customer with more than two horses becomes person type 2, otherwise type 1, and takes that
    // type's colour from zpersonentypen.
    void schreibeKunden()
    {
        static const QStringList namen = spalten(
            "id,nStatus,status,preisstufe,KundenNr,DebitorNr,Anrede,Name,Vorname,strasse,Land,PLZ,Ort,Telefon,"
            "TelefonHandy,email,zahlungsweise,aufgenommenam,Bemerkung,BLZ,bank,KontoNr,iban,erstelltam,erstelltvon,"
            "duzen,rst_fEinh,rst_Intervall,rst_fHinzu");
        const QHash<int, QString> farben = liste("zpersonentypen", "farbe");
        int verbindBesitzStall = 0;
        for (const Kunde& k : m_kunden) {
            const int typ = k.pferde.size() > 2 ? 2 : 1;
            // First name and surname joined by a dot, with umlauts replaced, lowercased and spaces
            // removed, then a random domain.
            QString mail = umlauteErsetzen(k.vorname + QLatin1Char('.') + k.name).toLower().remove(QLatin1Char(' '));
            mail += QLatin1Char('@') + u8(m_z.wahl(demo::maildomains));
            // Direct-debit customers always have their bank account on file.
            QVariant blz, bank, konto, iban;
            // Kind 3 short-circuits the chance, so no draw is spent for those customers. The
            // account number is eight random digits plus one more, and the IBAN is computed from
            // the bank code and that number.
            if (k.zahlungsart == 3 || m_z.chance(0.4)) {
                const auto& b = m_z.wahl(demo::banken);
                blz = u8(b.blz);
                bank = u8(b.name);
                konto = QString::number(m_z.zwischen(10000000, 99999999)) + QString::number(m_z.bis(10));
                iban = berechneIBAN(blz.toString(), konto.toString());
            }
            zeile(QStringLiteral("besitzer"), namen,
                  {k.id, typ, farben.value(typ), k.preisstufe, QString::number(nStartDebitor + k.id), nStartDebitor + k.id,
                   QString(k.frau ? QStringLiteral("Frau") : QStringLiteral("Herr")), k.name, k.vorname, strasse(),
                   QStringLiteral("D"), u8(demo::orte[k.ortIndex].plz), ortName(k.ortIndex), telefon(k.ortIndex),
                   handy(), mail, k.zahlungsart, m_heute - tageHistorie() - m_z.bis(2000), QString(), blz, bank, konto, iban,
                   m_heute - 800, sErsteller, 0, 0.0, 0, 0.0});
            // Only customers in a stable get a link row, numbered by its own counter.
            if (k.stall)
                zeile(QStringLiteral("verbindbesitzstall"), spalten("id,besitzerindex,stallindex"),
                      {++verbindBesitzStall, k.id, k.stall});
        }
    }

    // Written after the orders, so the last and next shoeing reflect the simulated history; dates
    // still 0 are written as NULL. The verbind row reuses the horse id as its own id.
    void schreibePferde()
    {
        static const QStringList namen = spalten(
            "id,Name,nr,nTierart,tierart,RassenIndex,rasse,nStatus,status,farbe,geschlecht,geburtsdatum,"
            "lebensnr,gewicht,stockmass,haltung,idAdresse,adresse,idStall,Stall,Beschlagsrhythmus,rhythmus,"
            "letzterbeschlag,naechsterBeschlag,aufgenommenAm,erstelltam,erstelltvon,Alter,alteram,kennzeichnung,"
            "stellungvo,stellunghi,idvet,idKoppel");
        // The sexes as the horse window stores them: 1 Hengst, 2 Wallach, 3 Stute.
        static const int geschlechter[] = {3, 2, 2, 3, 1};
        static const QStringList verbindSpalten = spalten("id,pferdindex,besitzerindex,typ");
        static const QStringList stallSpalten = spalten("id,pferdindex,stallindex");
        const QHash<int, QString> rassen = liste("zpferderassen", "text");
        const QHash<int, QString> statusFarben = liste("zpferdestatus", "farbe");
        int verbindStall = 0;
        for (const Pferd& p : m_pferde) {
            const Kunde& k = m_kunden[static_cast<std::size_t>(p.kunde)];
            // Born 3 to 24 years before the reference date, minus up to 364 further days.
            const QDate geburt = m_u.referenzDatum.addYears(-m_z.zwischen(3, 24)).addDays(-m_z.bis(365));
            const bool ruhe = m_z.chance(0.05);
            // Entered on the day it was created: the horse window stores the age it
            // shows with the day of the save.
            const double erstellt = m_heute - 800;
            // Whole years at the creation day: a horse born 3000 days before it is 8 years old.
            const double alter = std::trunc((erstellt - tagesnummerAusDatum(geburt)) / 365.0);
            zeile(QStringLiteral("pferd"), namen,
                  {p.id, p.name, QString::number(p.id), p.pony ? 2 : 1,
                   QString(p.pony ? QStringLiteral("Pony") : QStringLiteral("Pferd")), p.rasse, rassen.value(p.rasse),
                   ruhe ? 3 : 1, statusFarben.value(ruhe ? 3 : 1),
                   u8(m_z.wahl(demo::fellfarben)), m_z.wahl(geschlechter), tagesnummerAusDatum(geburt),
                   QStringLiteral("276%1%2").arg(m_z.zwischen(100000, 999999)).arg(m_z.zwischen(100000, 999999)),
                   double(p.pony ? m_z.zwischen(150, 350) : m_z.zwischen(450, 650)),
                   // Stockmaß in metres, as the horse window's field has it.
                   (p.pony ? m_z.zwischen(95, 140) : m_z.zwischen(150, 178)) / 100.0,
                   QString(p.stall ? QStringLiteral("Boxenhaltung") : QStringLiteral("Offenstall")), k.id,
                   k.name + QStringLiteral(", ") + k.vorname, p.stall ? QVariant(p.stall) : QVariant(),
                   p.stall ? QVariant(m_staelle[static_cast<std::size_t>(p.stall - 1)].name) : QVariant(),
                   p.rhythmus, rhythmusText(QStringLiteral("%1 Wochen").arg(p.tage / 7), p.tage),
                   p.letzterBeschlag > 0 ? QVariant(p.letzterBeschlag) : QVariant(),
                   p.naechsterBeschlag > 0 ? QVariant(p.naechsterBeschlag) : QVariant(),
                   m_heute - tageHistorie() - m_z.bis(1000), erstellt, sErsteller, alter, erstellt,
                   QStringLiteral("Chip-Nr."), 0, 0, 0, 0});
            zeile(QStringLiteral("verbind"), verbindSpalten, {p.id, p.id, k.id, 0});
            if (p.stall)
                zeile(QStringLiteral("verbindstall"), stallSpalten, {++verbindStall, p.id, p.stall});
        }
    }

    // The due shoeings of the coming five weeks as appointments of the horses.
    void erzeugeTermineZukunft()
    {
        static const QStringList namen = spalten(
            "id,ursprung,nPferd,thema,ort,beginn,ende,beginnzeit,endezeit,nMitarbeiter,Kategorie,erstelltam,"
            "erstelltvon");
        for (const Pferd& p : m_pferde) {
            if (p.naechsterBeschlag < m_heute || p.naechsterBeschlag > m_heute + 35)
                continue;
            const double zeit = (8 * 60 + 30 * m_z.bis(18)) / 1440.0;
            const Kunde& k = m_kunden[static_cast<std::size_t>(p.kunde)];
            // The creation date is the last shoeing, which may be 0 for a horse never shod in the
            // history.
            zeile(QStringLiteral("termine"), namen,
                  {++m_terminId, QStringLiteral("pferd"), p.id,
                   QStringLiteral("Beschl.Rh <a href=\"pferd;%1\">%2</a>").arg(QString::number(p.id), p.name),
                   p.stall ? m_staelle[static_cast<std::size_t>(p.stall - 1)].name : ortName(k.ortIndex),
                   p.naechsterBeschlag, p.naechsterBeschlag, zeit, zeit + 45 / 1440.0,
                   1 + m_z.bis(std::min(3, m_mitarbeiter)), p.barhuf ? 2 : 1, p.letzterBeschlag, sErsteller});
        }
    }

    // The planner's series: each horse's shoeing rhythm from its last
    // shoeing on, as the horse window keeps it; a weekly visit of the bigger
    // stables and the weekly office afternoon; the monthly fixed dates.
    void erzeugeSerien()
    {
        // Series type 1 follows a horse's rhythm id, type 2 repeats weekly on the weekday in
        // zeitwoche, and type 3 repeats monthly on the day in zeitmonat. All series share one id
        // counter.
        static const QStringList namen = spalten(
            "id,ursprung,npferd,thema,ort,typ,rhythmus,zeitpunkt,zeitwoche,zeitmonat,beginnzeit,endezeit,"
            "nMitarbeiter,Kategorie,erstelltam,erstelltvon");
        int id = 0;
        for (const Pferd& p : m_pferde) {
            const Kunde& k = m_kunden[static_cast<std::size_t>(p.kunde)];
            // A horse never shod starts one rhythm before its next due day.
            const double start = p.letzterBeschlag > 0 ? p.letzterBeschlag : p.naechsterBeschlag - p.tage;
            zeile(QStringLiteral("termineR"), namen,
                  {++id, QStringLiteral("pferd"), p.id,
                   QStringLiteral("Beschl.Rh <a href=\"pferd;%1\">%2</a>").arg(p.id).arg(p.name),
                   p.stall ? m_staelle[static_cast<std::size_t>(p.stall - 1)].name : ortName(k.ortIndex), 1,
                   p.rhythmus, start, QVariant(), QVariant(), 0.0, 0.0, 0, p.barhuf ? 2 : 1, start, sErsteller});
        }
        const double seit = m_heute - tageHistorie();
        // Rotates the series over the first three staff members by series id.
        const auto mitarbeiter = [this](int i) { return 1 + i % std::max(1, std::min(3, m_mitarbeiter)); };
        // Captures id by reference, so every call advances the shared series counter.
        const auto woechentlich = [&](const QString& thema, const QString& ort, int wochentag, int vonStunde,
                                      int bisStunde, int kategorie) {
            zeile(QStringLiteral("termineR"), namen,
                  {++id, QString(), 0, thema, ort, 2, 0, seit, QString::number(wochentag), QVariant(),
                   vonStunde / 24.0, bisStunde / 24.0, mitarbeiter(id), kategorie, seit, sErsteller});
        };
        const auto monatlich = [&](const QString& thema, int monatstag) {
            zeile(QStringLiteral("termineR"), namen,
                  {++id, QString(), 0, thema, QString(), 3, 0, seit, QVariant(), monatstag, 0.0, 0.0, mitarbeiter(id),
                   4, seit, sErsteller});
        };
        woechentlich(QStringLiteral("Büro: Rechnungen, Mahnungen und Post"), QStringLiteral("Büro"), 5, 15, 18, 4);
        woechentlich(QStringLiteral("Werkstatt: Eisen vorrichten"), QStringLiteral("Werkstatt"), 6, 8, 11, 3);
        monatlich(QStringLiteral("Hufeisen und Nägel nachbestellen"), 1);
        monatlich(QStringLiteral("Umsatzsteuer-Voranmeldung"), 10);
        // Every fourth stable from the first gets a weekly collective visit on weekday 1 to 5:
        // stable index 8 meets on day 3. Stables at index 2 modulo 4 get a monthly tour on day 1 +
        // index % 28, so index 6 falls on the 7th.
        for (std::size_t s = 0; s < m_staelle.size(); ++s) {
            const Stall& stall = m_staelle[s];
            if (s % 4 == 0)
                woechentlich(QStringLiteral("Sammeltermin ") + stall.name, stall.name, 1 + int(s / 4) % 5, 8, 12, 1);
            else if (s % 4 == 2)
                monatlich(QStringLiteral("Stallrundgang ") + stall.name, 1 + int(s) % 28);
        }
    }

    // Notes, tasks, vehicles, absences and a few diseases.
    void erzeugeSonstiges()
    {
        static const QStringList notizSpalten = spalten("nID,tabelle,tabelle_id,bemerkung,datum,erstelltam,erstelltvon");
        static const char* kundenNotizen[] = {
            "Schlüssel für die Sattelkammer liegt im Stallbüro.", "Zahlt lieber bar, Quittung mitgeben.",
            "Termine nur vormittags, nachmittags berufstätig.", "Hofhund ist freundlich, Tor bitte schließen.",
            "Rechnung per E-Mail, nicht per Post."};
        static const char* pferdeNotizen[] = {
            "Steht beim Beschlagen unruhig – Halfter mit Führkette verwenden.",
            "Hinten links empfindlich, Eisen mit Polster.", "Hufrehe im Frühjahr 2024, Tierarzt informiert.",
            "Lässt die Hufe gut geben, ruhiges Pferd.", "Hornspalt vorne rechts beobachten."};
        // Days back from today, so the notes of customers and horses mix in a list by date.
        const auto notizAlter = [](int notiz) { return 1 + (notiz * 37) % 120; };
        int notiz = 0;
        // Every seventh customer and every eleventh horse get one note. The counter rises before
        // its text is chosen, so the first note takes text 1, not text 0.
        for (std::size_t i = 0; i < m_kunden.size(); i += 7)
            zeile(QStringLiteral("notizen"), notizSpalten,
                  {++notiz, QStringLiteral("besitzer"), m_kunden[i].id,
                   QString::fromUtf8(kundenNotizen[notiz % std::size(kundenNotizen)]), m_heute - notizAlter(notiz),
                   m_heute - notizAlter(notiz), sErsteller});
        for (std::size_t i = 0; i < m_pferde.size(); i += 11)
            zeile(QStringLiteral("notizen"), notizSpalten,
                  {++notiz, QStringLiteral("pferd"), m_pferde[i].id,
                   QString::fromUtf8(pferdeNotizen[notiz % std::size(pferdeNotizen)]), m_heute - notizAlter(notiz),
                   m_heute - notizAlter(notiz), sErsteller});

        static const char* aufgaben[] = {"Hufeisen Gr. 1 nachbestellen", "Transporter zur Inspektion",
                                         "Amboss-Unterlage erneuern", "Rechnungen an Tierarztpraxis prüfen",
                                         "Termine für Reitstall Lindenhof abstimmen"};
        int pos = 0;
        // Task 3 is marked done; the staff member rotates with the position over all staff.
        for (const char* aufgabe : aufgaben) {
            ++pos;
            zeile(QStringLiteral("aufgaben"), spalten("nID,aufgabe,fertig,pos,idMit"),
                  {pos, u8(aufgabe), pos == 3 ? 1 : 0, pos, 1 + (pos % std::max(1, m_mitarbeiter))});
        }

        zeile(QStringLiteral("fuhrpark"),
              spalten("id,kennzeichen,modell,typ,farbe,jahr_herstellung,jahr_kauf,kraftstoff,odometer,naewartung,"
                      "anschaffungswert,nutzungsdauer_j,hu"),
              {1, QStringLiteral("VER-HS 412"), QStringLiteral("Transporter mit Schmiedeausbau"),
               QStringLiteral("Kastenwagen"), QStringLiteral("weiß"), m_heute - 6 * 365, m_heute - 4 * 365, 1, 186400,
               m_heute + 40, 48000.0, 8, m_heute + 120});
        zeile(QStringLiteral("fuhrpark"),
              spalten("id,kennzeichen,modell,typ,farbe,jahr_herstellung,jahr_kauf,kraftstoff,odometer,naewartung,"
                      "anschaffungswert,nutzungsdauer_j,hu"),
              {2, QStringLiteral("VER-HS 77"), QStringLiteral("Pick-up"), QStringLiteral("Geländewagen"),
               QStringLiteral("grau"), m_heute - 3 * 365, m_heute - 3 * 365, 1, 64200, m_heute + 200, 39000.0, 6,
               m_heute + 400});

        static const QStringList zeitSpalten = spalten("id,idMitarbeiter,typ,von,bis,vertreter,gestellt_am,genehmigt_am,genommen,bemerkung");
        int zeit = 0;
        // Two 14-day holidays per staff member, a year apart and shifted 20 days per member,
        // requested 60 and approved 55 days ahead.
        for (int m = 1; m <= m_mitarbeiter; ++m)
            for (int jahr = 0; jahr < 2; ++jahr) {
                const double von = m_heute - 600 + jahr * 365 + m * 20;
                zeile(QStringLiteral("mitarbeiterzeiten"), zeitSpalten,
                      {++zeit, m, 1, von, von + 13, QString(), von - 60, von - 55, 1, QStringLiteral("Urlaub")});
            }

        static const QStringList krankSpalten = spalten("id,pferdindex,krankheitindex,von,bis,behandlung,therapie,iZustand");
        int krank = 0;
        // Every thirteenth horse, starting with the fourth, gets one disease of ids 1 to 10, ended
        // 100 days ago.
        for (std::size_t i = 3; i < m_pferde.size(); i += 13)
            zeile(QStringLiteral("verbindpferdkrankheit"), krankSpalten,
                  {++krank, m_pferde[i].id, 1 + m_z.bis(10), m_heute - 200 - m_z.bis(300), m_heute - 100,
                   QStringLiteral("Tierarzt und Hufschmied gemeinsam"), QStringLiteral("Schonung, Kontrolle"), 1});
    }

    // The generator holds a reference; the caller keeps the database open for the generator's
    // whole life.
    TDBase& m_db;
    TSammelInsert m_zeilen;
    // Kept by reference, so the size passed to the constructor must outlive the generator.
    const TDemoUmfang& m_u;
    TDemoZufall m_z;
    const double m_heute;
    double m_mwst1 = 19.0;
    double m_mwst2 = 7.0;
    // The payment condition copied into orders; a default-constructed one stands for none.
    struct TDemoBedingung {
        QString rechText;
        int tage = 0;
        double prozent = 0;
    };
    QHash<int, TDemoBedingung> m_bedingungen;
    QSet<int> m_barZahlungsarten;  // zzahlungsart.kasse: the kinds that count as cash
    QHash<int, QString> m_typTitel;  // zauftragstyp: the title a new order of the type gets
    int m_waehrung = 0;               // of new orders: 1 when the euro is the main currency
    bool m_bruttoAbrechnung = false;  // the settings' gross accounting: cash amounts are stored gross
    int m_mitarbeiter = 0;
    int m_lieferanten = 0;
    std::vector<Stall> m_staelle;
    std::vector<Kunde> m_kunden;
    std::vector<Pferd> m_pferde;
    // Each counter holds the last id given in its table. Customer and supplier orders share the
    // order, link and line counters, and order appointments and future appointments share
    // m_terminId.
    int m_auftragId = 0, m_vbAuftragPferdId = 0, m_zeilenId = 0, m_hufprotokollId = 0, m_terminId = 0;
    // m_kasseId is shared by the expenses and the cash sales, so the sales ids continue after the
    // expenses.
    int m_rechnungsNr = 0, m_belegE = 0, m_belegA = 0, m_kasseId = 0, m_vbKassePferdId = 0;
};

} // namespace

TDemoUmfang demoUmfang()
{
    return TDemoUmfang();
}

// Horses are raised to at least the customer count, so every customer owns one. Stables are one
// per 20 customers but at least 8: 5000 customers give 250, and 100 give 8.
TDemoUmfang benchUmfang(int kunden, int pferde, int auftraege, quint32 seed, int jahre)
{
    TDemoUmfang umfang;
    umfang.seed = seed;
    umfang.jahre = jahre;
    umfang.kunden = kunden;
    umfang.pferde = std::max(pferde, kunden);
    umfang.auftraege = auftraege;
    umfang.staelle = std::max(8, kunden / 20);
    return umfang;
}

// The version row of a new demo file, dated the reference day at 8:00, so it too stays the same
// for the same size.
TVersionsZeile demoVersionsZeile(const TDemoUmfang& umfang)
{
    return {QStringLiteral(TARNISEL_VERSION), sErsteller, QStringLiteral("tarnisel"),
            QDateTime(umfang.referenzDatum, QTime(8, 0))};
}

// The journal stays off and the transaction stays open for this scope. Table offsets are brought
// up to date after the rows exist, and bestaetige is reached only after both calls return.
void erzeugeDemoDaten(TDBase& db, const TDemoUmfang& umfang)
{
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    TDemoGenerator(db, umfang).erzeuge();
    aktualisiereTabellenOffsets(db);
    transaktion.bestaetige();
}

// First creates the empty file with its version row, then opens it and fills it; the database must
// exist before TDBase opens it.
void erzeugeDemoDatenbankDatei(const QString& pfad, const TDemoUmfang& umfang)
{
    erzeugeLeereDatenbankDatei(pfad, demoVersionsZeile(umfang));
    TDBase db(pfad);
    erzeugeDemoDaten(db, umfang);
}
