/*
 * Fills a database with generated rows for the tables of an older schema: settings and lookup
 * tables, staff, stables, suppliers, customers, horses and their links, a catalogue, orders with
 * their lines and appointments, and records attached to horses. TAltGenerator draws every value
 * from one TDemoZufall seeded from the TAltUmfang. It queues each row in a TSammelInsert, and
 * schreibeAlle writes what is still queued at the end of erzeuge. Ids come from altId, so every
 * reference to a table is drawn from the same range that table's rows use. fuelleAlteDatenbank
 * runs everything in one transaction with the journal off; erzeugeAlteDatenbankDatei first makes a
 * fresh file with the base schema.
 */
#include "uAltDatenbank.h"

#include "uBasisSchema.h"
#include "uDB.h"
#include "uDemoNamen.h"
#include "uDemoZufall.h"
#include "uFehler.h"
#include "uSqlZeile.h"

#include <QDir>
#include <QFile>

namespace {

using demo::spalten;
using demo::u8;

// The id of the k-th row (from 1) of a table of n rows: backwards, above n.
int altId(int k, int n)
{
    // For k from 1 to n the ids run from 2n down to n+1. With n = 10, k = 1 gives 20 and k = 10
    // gives 11, so no id falls within 1..n.
    return 2 * n + 1 - k;
}

class TAltGenerator {
public:
    TAltGenerator(TDBase& db, const TAltUmfang& u) : m_db(db), m_u(u), m_z(u.seed), m_zeilen(db, 500) {}

    // Tables that others refer to come first. Every value comes from the single m_z, so changing
    // the order of these calls or the draws inside them changes every later value for the same
    // seed.
    void erzeuge()
    {
        stammdaten();
        personen();
        katalog();
        auftraege();
        verweise();
        m_zeilen.schreibeAlle();
    }

private:
    // The column names arrive as one comma-separated string; the values must follow in the same
    // order.
    void zeile(const char* tabelle, const char* liste, std::initializer_list<QVariant> werte)
    {
        m_zeilen.zeile(QString::fromLatin1(tabelle), spalten(liste), werte);
    }
    static QVariant t(const char* text) { return QString::fromUtf8(text); }
    // Draws an id from the same range the customer rows received: with 100 customers, one of
    // 101..200.
    int kunde() { return altId(m_z.zwischen(1, m_u.kunden), m_u.kunden); }
    int pferd() { return altId(m_z.zwischen(1, m_u.pferde), m_u.pferde); }
    double tag() { return 43000.0 + m_z.bis(3000); }

    void stammdaten()
    {
        zeile("settings", "id,nabrechnungstyp,MwSt,Basiswaehrung,sBelegPraefixE,nBelegStartE,sBelegPraefixA,nBelegStartA",
              {1, 0, 19.0, t("EUR"), t("E"), 1, t("A"), 1000});
        zeile("settingsmandant", "nID,nMandantNr,bezeichnung,name", {1, 1, t("Hufbeschlag"), t("Huber")});
        zeile("settingsplaner", "nID,naktivvon,naktivbis,nzeiteinheit", {1, 28, 76, 15});
        // Order types 10 and 11 are the values auftraege writes into auftragstyp.
        const char* typen[][2] = {{"1", "Angebot"}, {"10", "Rechnung"}, {"11", "Bestellung an Lieferant"}};
        for (const auto& typ : typen)
            zeile("zauftragstyp", "nID,text", {QString::fromLatin1(typ[0]).toInt(), t(typ[1])});
        // The counts of these lookup rows (20 breeds, 4 statuses, 7 rhythms, 5 person types, 4
        // payment modes, 5 units) match the ranges that later m_z.zwischen draws pick from. A
        // rhythm i reads i+3 weeks: i = 1 gives "4 Wochen" and 28 days.
        for (int i = 1; i <= 20; ++i)
            zeile("zpferderassen", "nID,text", {i, QStringLiteral("Rasse %1").arg(i)});
        for (int i = 1; i <= 4; ++i)
            zeile("zpferdestatus", "nID,text,farbe", {i, QStringLiteral("Status %1").arg(i), QString::number(i * 4000000)});
        for (int i = 1; i <= 7; ++i)
            zeile("zbeschlagsrhythmus", "nID,text,tage", {i, QStringLiteral("%1 Wochen").arg(i + 3), (i + 3) * 7});
        for (int i = 1; i <= 5; ++i)
            zeile("zpersonentypen", "nID,text,farbe", {i, QStringLiteral("Typ %1").arg(i), QString::number(i * 3000000)});
        for (int i = 1; i <= 4; ++i)
            zeile("zzahlungsart", "nID,text", {i, QStringLiteral("Zahlungsart %1").arg(i)});
        for (int i = 1; i <= 5; ++i)
            zeile("einheit", "id,einheit", {i, QStringLiteral("Einheit %1").arg(i)});
        for (int i = 1; i <= m_mitarbeiter; ++i)
            zeile("mitarbeiter", "id,name,vorname", {altId(i, m_mitarbeiter), u8(m_z.wahl(demo::nachnamen)), u8(m_z.wahl(demo::vornamenWeiblich))});
        for (int i = 1; i <= m_staelle; ++i)
            zeile("stall", "id,Name,Ort", {altId(i, m_staelle), QStringLiteral("Stall %1").arg(i), u8(m_z.wahl(demo::orte).name)});
        for (int i = 1; i <= m_lieferanten; ++i)
            zeile("lieferant", "id,Name", {altId(i, m_lieferanten), QStringLiteral("Lieferant %1").arg(i)});
    }

    void personen()
    {
        // Customer numbers K1, K2, ... follow the insertion order while the ids run backwards.
        for (int k = 1; k <= m_u.kunden; ++k)
            zeile("besitzer", "id,Name,Vorname,KundenNr,nStatus,zahlungsweise,fibu",
                  {altId(k, m_u.kunden), u8(m_z.wahl(demo::nachnamen)), u8(m_z.wahl(demo::vornamenMaennlich)),
                   QStringLiteral("K%1").arg(k), m_z.zwischen(1, 5), m_z.zwischen(1, 4), 1});
        for (int k = 1; k <= m_u.pferde; ++k) {
            const int id = altId(k, m_u.pferde);
            zeile("pferd", "id,Name,RassenIndex,nStatus,Beschlagsrhythmus",
                  {id, u8(m_z.wahl(demo::pferdenamen)), m_z.zwischen(1, 20), m_z.zwischen(1, 4), m_z.zwischen(1, 7)});
            // The link rows number themselves with k, not altId. Each horse gets one random owner;
            // only horses with an even k get a stable.
            zeile("verbind", "id,pferdindex,besitzerindex", {k, id, kunde()});
            if (k % 2 == 0)
                zeile("verbindstall", "id,pferdindex,stallindex", {k, id, altId(m_z.zwischen(1, m_staelle), m_staelle)});
        }
    }

    void katalog()
    {
        for (int i = 1; i <= m_leistungen; ++i)
            zeile("leistungen", "id,Bezeichnung,preis1", {altId(i, m_leistungen), QStringLiteral("Leistung %1").arg(i), 25.0 + i});
        for (int i = 1; i <= m_artikel; ++i)
            zeile("Artikel", "id,Bezeichnung,Lagerbestand,Einheitindex,Lieferantindex",
                  {altId(i, m_artikel), QStringLiteral("Artikel %1").arg(i), m_z.bis(200), m_z.zwischen(1, 5),
                   altId(m_z.zwischen(1, m_lieferanten), m_lieferanten)});
        for (int i = 1; i <= m_gruppen; ++i)
            zeile("leistgruppen", "id,Bezeichnung", {altId(i, m_gruppen), QStringLiteral("Gruppe %1").arg(i)});
    }

    void auftraege()
    {
        const int n = m_u.auftraege;
        int zeilenNr = 0;
        for (int k = 1; k <= n; ++k) {
            const int id = altId(k, n);
            // Every 50th order (k = 50, 100, ...) is a supplier order of type 11: a supplier id in
            // besitzerindex and no invoice number. All other orders are invoices of type 10 to a
            // random customer, with RE plus 10000+k, also recorded in rechnungsnr.
            const bool bestellung = k % 50 == 0;
            const double termin = tag();
            const int pferdId = pferd();
            zeile("auftrag", "id,auftragsnr,auftragstyp,besitzerindex,mitarbeiterindex,termin,mwst,rechbetrag,"
                             "davonBezahlt,waehrung,bezahltwie,rechnungsnr",
                  {id, QStringLiteral("AUF%1").arg(k), bestellung ? 11 : 10,
                   bestellung ? altId(m_z.zwischen(1, m_lieferanten), m_lieferanten) : kunde(),
                   altId(m_z.zwischen(1, m_mitarbeiter), m_mitarbeiter), termin, 19.0, 0.0, 0.0, 0,
                   m_z.zwischen(1, 4), bestellung ? QString() : QStringLiteral("RE%1").arg(10000 + k)});
            if (!bestellung)
                zeile("rechnungsnr", "id,rechnungsnr,auftragsnr", {k, QStringLiteral("RE%1").arg(10000 + k), QStringLiteral("AUF%1").arg(k)});
            // The horse link and the appointment reuse the order's own id altId(k, n).
            zeile("vbauftragpferd", "nID,nauftragindex,npferdindex,termin", {altId(k, n), id, pferdId, termin});
            zeile("termine", "id,ursprung,nVorgang,nPferd,nMitarbeiter,thema,beginn,ende",
                  {altId(k, n), t("vorgang"), id, pferdId, altId(m_z.zwischen(1, m_mitarbeiter), m_mitarbeiter),
                   QStringLiteral("AUF%1").arg(k), termin, termin});
            // The lines spread evenly over the orders.
            const int bis = int(qint64(m_u.zeilen) * k / n);
            for (; zeilenNr < bis; ++zeilenNr) {
                const int typ = m_z.bis(3);
                // typ 0 draws a service id, typ 1 an article id, and any other value a group id.
                const int index = typ == 0   ? altId(m_z.zwischen(1, m_leistungen), m_leistungen)
                                  : typ == 1 ? altId(m_z.zwischen(1, m_artikel), m_artikel)
                                             : altId(m_z.zwischen(1, m_gruppen), m_gruppen);
                // position counts from 0 across all orders, not per order. The price is a draw in
                // hundredths: 1234 becomes 12.34.
                zeile("Verbindauftrag", "id,auftragindex,nvbauftragindex,typ,index,position,bezeichnung,Anzahl,preis",
                      {altId(zeilenNr + 1, m_u.zeilen), id, altId(k, n), typ, index, zeilenNr, QStringLiteral("Posten"),
                       m_z.zwischen(1, 4), m_z.zwischen(100, 15000) / 100.0});
            }
        }
    }

    void verweise()
    {
        const int n = m_u.verweise;
        // Each k writes one row into each of six tables. All six share the id altId(k, n) and one
        // randomly drawn horse, and vbkassepferd links the cash row of that id to that horse.
        for (int k = 1; k <= n; ++k) {
            const int id = altId(k, n);
            const int pferdId = pferd();
            zeile("verbindbeschlag", "id,pferdindex,auftragindex,datum", {id, pferdId, altId(m_z.zwischen(1, m_u.auftraege), m_u.auftraege), tag()});
            zeile("verbindpferdkrankheit", "id,pferdindex,krankheitindex,von", {id, pferdId, 0, tag()});
            zeile("verbindprofil", "id,pferdindex,typ,index,bezeichnung,anzahl,preis",
                  {id, pferdId, 0, altId(m_z.zwischen(1, m_leistungen), m_leistungen), QStringLiteral("Profil"), 1.0, 30.0});
            zeile("kasse", "id,Bezeichnung,Besitzerindex,pferdindex,Betrag,Termin",
                  {id, QStringLiteral("Beleg %1").arg(k), kunde(), pferdId, m_z.zwischen(100, 9000) / 100.0, tag()});
            zeile("vbkassepferd", "nID,nkasseindex,npferdindex", {id, id, pferdId});
            zeile("notizen", "nID,tabelle,tabelle_id,bemerkung", {id, t("pferd"), pferdId, QStringLiteral("Notiz %1").arg(k)});
        }
    }

    TDBase& m_db;
    const TAltUmfang m_u;
    TDemoZufall m_z;
    TSammelInsert m_zeilen;
    const int m_mitarbeiter = 10;
    const int m_staelle = 50;
    const int m_lieferanten = 50;
    const int m_leistungen = 40;
    const int m_artikel = 60;
    const int m_gruppen = 10;
};

} // namespace

void fuelleAlteDatenbank(TDBase& db, const TAltUmfang& umfang)
{
    // The journal stays off while the guard lives. The transaction is confirmed only after erzeuge
    // returns, so an exception skips bestaetige.
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    TAltGenerator(db, umfang).erzeuge();
    transaktion.bestaetige();
}

void erzeugeAlteDatenbankDatei(const QString& pfad, const TAltUmfang& umfang)
{
    // Any existing file is removed. Opening a new empty one checks that the path can be written,
    // and a failure throws with the native path, before TDBase opens the file and the base schema
    // is created.
    QFile::remove(pfad);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly))
        throw EFehler(QStringLiteral("Cannot create %1").arg(QDir::toNativeSeparators(pfad)));
    datei.close();
    TDBase db(pfad);
    erzeugeBasisSchema(db);
    fuelleAlteDatenbank(db, umfang);
}
