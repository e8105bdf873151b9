#pragma once
// Company databases of earlier versions for the upgrade tests: the tables of
// the first version (uBasisSchema.h), upgraded by the program's own steps to
// the version a test needs, and filled with a few rows that exercise each
// migration. The rows name themselves ("Blitz", "AUF30" …), so a test can
// follow a reference by the text of the row it reaches. Ids differ from the
// rows' positions, repeat and are 0 here and there, as the first versions
// left them.
//
// Rows are written with those of their columns that the database has at its
// version (a table it lacks gets none), so one filling serves every version.
#include "DBTestHilfe.h"
#include "uBasisSchema.h"
#include "uDB.h"
#include "uDB_Update.h"
#include "uDB_UpdateSchritte.h"
#include "uSqlZeile.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <memory>

using TZeilenWerte = QList<QPair<QString, QVariant>>;

// Inserts the row with those of its columns the table has; nothing when the
// table is missing.
inline void altZeile(TDBase& db, const char* tabelle, const TZeilenWerte& werte)
{
    const QString name = QString::fromLatin1(tabelle);
    QStringList vorhanden;
    if (db.leseSpaltennamen(name, vorhanden, 1000) == 0) return;
    QStringList spalten;
    QVariantList liste;
    for (const auto& [spalte, wert] : werte) {
        if (!vorhanden.contains(spalte.toLower())) continue;
        spalten << spalte;
        liste << wert;
    }
    db.fuehreSqlAus(insertSql(name, spalten, liste));
}

inline QVariant t(const char* text) { return QString::fromUtf8(text); }

// The rows every upgrade test starts from.
inline void fuelleAltDb(TDBase& db)
{
    TJournalAus ohneJournal(db);
    TTransaktion transaktion(db);
    // The one settings row carries id 0; the company record's row is not
    // the first row.
    altZeile(db, "settings", {{"id", 0}, {"nabrechnungstyp", 0}, {"MwSt", 19.0}, {"Basiswaehrung", t("EUR")}});
    altZeile(db, "settingsmandant", {{"nID", 7}, {"nMandantNr", 2}, {"name", t("Filiale")}});
    altZeile(db, "settingsmandant", {{"nID", 1}, {"nMandantNr", 1}, {"name", t("Hufbeschlag Huber")}});
    altZeile(db, "settingsplaner", {{"nID", 1}, {"naktivvon", 28}, {"naktivbis", 76}});

    // Lookup lists: ids out of order, a reserved row 0, an id twice.
    altZeile(db, "zauftragstyp", {{"nID", 10}, {"text", t("Rechnung")}});
    altZeile(db, "zauftragstyp", {{"nID", 11}, {"text", t("Bestellung an Lieferant")}});
    altZeile(db, "zauftragstyp", {{"nID", 0}, {"text", QString()}});
    altZeile(db, "zauftragstyp", {{"nID", 1}, {"text", t("Angebot")}});
    altZeile(db, "zauftragstyp", {{"nID", 5}, {"text", t("Barzahlungs-Vorgang")}});
    altZeile(db, "zpferderassen", {{"nID", 0}, {"text", QString()}});
    altZeile(db, "zpferderassen", {{"nID", 3}, {"text", t("Haflinger")}});
    altZeile(db, "zpferderassen", {{"nID", 1}, {"text", t("Friese")}});
    altZeile(db, "zpferderassen", {{"nID", 3}, {"text", t("Noriker")}});
    altZeile(db, "zpferdestatus", {{"nID", 2}, {"text", t("aktiv")}, {"farbe", t("13434828")}});
    altZeile(db, "zbeschlagsrhythmus", {{"nID", 6}, {"text", t("6 Wochen")}, {"tage", 42}});
    altZeile(db, "zpersonentypen", {{"nID", 4}, {"text", t("Tierarzt")}, {"farbe", t("13421823")}});
    altZeile(db, "zzahlungsart", {{"nID", 2}, {"text", t("Überweisung")}});
    altZeile(db, "zzahlungsart", {{"nID", 1}, {"text", t("Bar")}});
    altZeile(db, "zpferdekrankheiten", {{"nID", 2}, {"text", t("Hufrehe")}});
    altZeile(db, "einheit", {{"id", 3}, {"einheit", t("Stück")}});
    altZeile(db, "einheit", {{"id", 1}, {"einheit", t("Paar")}});
    altZeile(db, "zskonto", {{"nID", 1}, {"text", t("sofort")}, {"tage", -1}, {"prozent", 0.0}});

    // People and places.
    altZeile(db, "besitzer", {{"id", 20}, {"Name", t("Albers")}, {"Vorname", t("Anna")}, {"KundenNr", t("K1")},
                              {"nStatus", 4}, {"zahlungsweise", 2}, {"fibu", 1}});
    altZeile(db, "besitzer", {{"id", 0}, {"Name", t("Niemand")}});
    altZeile(db, "besitzer", {{"id", 5}, {"Name", t("Brandt")}, {"Vorname", QString()}, {"fibu", 1}});
    altZeile(db, "besitzer", {{"id", 7}, {"Name", t("Dr. Vogt")}, {"Vorname", t("Vera")}});
    altZeile(db, "lieferant", {{"id", 3}, {"Name", t("Hufeisen GmbH")}, {"fibu", 1}});
    altZeile(db, "lieferant", {{"id", 20}, {"Name", t("Nagel AG")}});
    altZeile(db, "mitarbeiter", {{"id", 9}, {"name", t("Meier")}, {"vorname", t("Max")}});
    altZeile(db, "mitarbeiter", {{"id", 2}, {"name", t("Schulz")}, {"vorname", t("Sina")}});
    altZeile(db, "stall", {{"id", 4}, {"Name", t("Reitstall Sonnenhof")}});
    altZeile(db, "stall", {{"id", 1}, {"Name", t("Hof Lindenweg")}});

    altZeile(db, "pferd", {{"id", 12}, {"Name", t("Blitz")}, {"RassenIndex", 3}, {"nStatus", 2},
                           {"Beschlagsrhythmus", 6}, {"idVet", 7}, {"nTierart", 1}});
    altZeile(db, "pferd", {{"id", 5}, {"Name", t("Donner")}, {"RassenIndex", 1}});
    altZeile(db, "pferd", {{"id", 12}, {"Name", t("Zweitblitz")}});
    altZeile(db, "pferd", {{"id", 0}, {"Name", t("Geist")}, {"RassenIndex", 0}});
    altZeile(db, "pferd", {{"id", 8}, {"Name", t("Wolke")}, {"RassenIndex", 0}});
    altZeile(db, "verbind", {{"id", 1}, {"pferdindex", 12}, {"besitzerindex", 20}});
    altZeile(db, "verbind", {{"id", 2}, {"pferdindex", 5}, {"besitzerindex", 5}});
    altZeile(db, "verbindstall", {{"id", 1}, {"pferdindex", 12}, {"stallindex", 4}});
    altZeile(db, "verbindbesitzstall", {{"id", 1}, {"besitzerindex", 20}, {"stallindex", 4}});

    // The catalogue: the same id in services, articles and groups.
    altZeile(db, "leistungen", {{"id", 2}, {"Bezeichnung", t("Ausschneiden")}});
    altZeile(db, "leistungen", {{"id", 7}, {"Bezeichnung", t("Beschlag vorne")}});
    altZeile(db, "Artikel", {{"id", 9}, {"Bezeichnung", t("Hufnägel")}, {"Lagerbestand", 500}});
    altZeile(db, "Artikel", {{"id", 7}, {"Bezeichnung", t("Hufeisen Gr. 2")}, {"Lagerbestand", 12},
                             {"Einheitindex", 3}, {"Lieferantindex", 3}});
    altZeile(db, "leistgruppen", {{"id", 1}, {"Bezeichnung", t("Barhuf")}});
    altZeile(db, "leistgruppen", {{"id", 7}, {"Bezeichnung", t("Komplettbeschlag")}});
    altZeile(db, "verbindleistgruppe", {{"ID", 1}, {"leistgruppeindex", 7}, {"typ", 0}, {"index", 2}, {"anzahl", 1.0}});
    altZeile(db, "verbindleistgruppe", {{"ID", 2}, {"leistgruppeindex", 7}, {"typ", 1}, {"index", 7}, {"anzahl", 4.0}});
    altZeile(db, "verbindprofil", {{"id", 1}, {"pferdindex", 12}, {"typ", 0}, {"index", 7}, {"bezeichnung", t("Profil")}});

    // Orders: a customer's invoice, a supplier order for the supplier with
    // the customer's id, an order whose customer is gone, an offer.
    altZeile(db, "auftrag", {{"id", 30}, {"auftragsnr", t("AUF30")}, {"auftragstyp", 10}, {"besitzerindex", 20},
                             {"mitarbeiterindex", 9}, {"termin", 45000.0}, {"mwst", 19.0}, {"bezahltwie", 2},
                             {"rechbetrag", 0.0}, {"skonto", 0.0}, {"davonBezahlt", 0.0}, {"waehrung", 0}});
    altZeile(db, "auftrag", {{"id", 31}, {"auftragsnr", t("AUF31")}, {"auftragstyp", 11}, {"besitzerindex", 20},
                             {"termin", 45010.0}});
    altZeile(db, "auftrag", {{"id", 32}, {"auftragsnr", t("AUF32")}, {"auftragstyp", 10}, {"besitzerindex", 99},
                             {"termin", 45020.0}});
    altZeile(db, "auftrag", {{"id", 33}, {"auftragsnr", t("AUF33")}, {"auftragstyp", 1}, {"besitzerindex", 5},
                             {"termin", 45030.0}});
    altZeile(db, "Verbindauftrag", {{"id", 1}, {"auftragindex", 30}, {"nvbauftragindex", 40}, {"typ", 0},
                                    {"index", 7}, {"bezeichnung", t("Beschlag vorne")}, {"Anzahl", 2}, {"preis", 45.5}});
    altZeile(db, "Verbindauftrag", {{"id", 2}, {"auftragindex", 30}, {"nvbauftragindex", 40}, {"typ", 1},
                                    {"index", 7}, {"bezeichnung", t("Hufeisen Gr. 2")}, {"Anzahl", 4}, {"preis", 3.25}});
    altZeile(db, "Verbindauftrag", {{"id", 3}, {"auftragindex", 33}, {"nvbauftragindex", 41}, {"typ", 2},
                                    {"index", 7}, {"bezeichnung", t("Komplettbeschlag")}, {"Anzahl", 1}, {"preis", 120.0}});
    altZeile(db, "vbauftragpferd", {{"nID", 40}, {"nauftragindex", 30}, {"npferdindex", 12}, {"termin", 45000.0}});
    altZeile(db, "vbauftragpferd", {{"nID", 41}, {"nauftragindex", 33}, {"npferdindex", 12}, {"termin", 45030.0}});
    altZeile(db, "vbauftragpferd", {{"nID", 42}, {"nauftragindex", 32}, {"npferdindex", 5}, {"termin", 0.0}});
    altZeile(db, "verbindbeschlag", {{"id", 100}, {"pferdindex", 12}, {"auftragindex", 30}, {"datum", 45000.0}});
    altZeile(db, "verbindpferdkrankheit", {{"id", 1}, {"pferdindex", 12}, {"krankheitindex", 2}});

    // A cash entry with the order's id, and an appointment of each.
    altZeile(db, "kasse", {{"id", 20}, {"Bezeichnung", t("Barverkauf Hufpflege")}, {"Besitzerindex", 20},
                           {"Lieferantindex", 3}, {"Mitarbeiterindex", 9}, {"pferdindex", 5}, {"bezahltwie", 1}});
    altZeile(db, "kasse", {{"id", 30}, {"Bezeichnung", t("Kassenbeleg 30")}});
    altZeile(db, "vbkassepferd", {{"nID", 60}, {"nkasseindex", 30}, {"npferdindex", 5}});
    altZeile(db, "termine", {{"id", 70}, {"ursprung", t("vorgang")}, {"nVorgang", 30}, {"nPferd", 12},
                             {"nMitarbeiter", 9}, {"thema", t("Termin Auftrag")}});
    altZeile(db, "termine", {{"id", 71}, {"ursprung", t("kasse")}, {"nVorgang", 30}, {"thema", t("Termin Kasse")}});
    altZeile(db, "termineR", {{"id", 80}, {"ursprung", t("pferd")}, {"nPferd", 12}, {"rhythmus", 6},
                              {"thema", t("alt")}});
    altZeile(db, "notizen", {{"nID", 90}, {"tabelle", t("besitzer")}, {"tabelle_id", 20}, {"bemerkung", t("Kundennotiz")}});
    altZeile(db, "notizen", {{"nID", 91}, {"tabelle", t("lieferanten")}, {"tabelle_id", 20},
                             {"bemerkung", t("Lieferantennotiz")}});
    altZeile(db, "papierkorb", {{"ID", 95}, {"name", t("AUF30")}, {"tabelle", t("Rechnung")}, {"index", 30}});
    altZeile(db, "papierkorb", {{"ID", 96}, {"name", t("Blitz")}, {"tabelle", t("Pferd")}, {"index", 12}});

    // Number circles of invoices and receipts.
    altZeile(db, "rechnungsnr", {{"id", 1}, {"rechnungsnr", t("RE9999")}});
    altZeile(db, "rechnungsnr", {{"id", 2}, {"rechnungsnr", t("RE10012")}});
    altZeile(db, "rechnungsnr", {{"id", 3}, {"rechnungsnr", t("RE10005")}});
    altZeile(db, "belegnrE", {{"id", 1}, {"belegnr", t("E5")}, {"nr", 5}});
    altZeile(db, "belegnrE", {{"id", 2}, {"belegnr", t("E7")}, {"nr", 7}});
    altZeile(db, "belegnrA", {{"id", 1}, {"belegnr", t("A1001")}, {"nr", 1001}});
    transaktion.bestaetige();
}

// A database of the first version with the rows above, at the path.
inline std::unique_ptr<TDBase> altDb(const QString& pfad)
{
    auto db = neueDb(pfad, QString());
    // A test's file needs no protection against a power failure.
    db->fuehreSkriptAus(QStringLiteral("PRAGMA synchronous=OFF;"));
    erzeugeBasisSchema(*db);
    fuelleAltDb(*db);
    return db;
}

// The steps up to and including the version.
inline std::vector<TUpgradeSchritt> schritteBis(const std::vector<TUpgradeSchritt>& alle, double bis)
{
    std::vector<TUpgradeSchritt> auswahl;
    for (const TUpgradeSchritt& s : alle)
        if (s.nummer <= bis + 0.001) auswahl.push_back(s);
    return auswahl;
}

// Services that compute what the tests can check by hand: net = the sum of
// quantity × price, gross = net × 1.19; the address "typ:person".
inline TUpgradeDienste testDienste()
{
    TUpgradeDienste d;
    d.auftragsBetraege = [](TDBase& db, const TDBTable& auftrag) {
        const qint64 netto = zahl(db, QStringLiteral("SELECT CAST(ROUND(IFNULL(SUM(anzahl*preis),0)*100) AS INTEGER) "
                                                     "FROM verbindauftrag WHERE auftragindex=%1")
                                          .arg(auftrag.feldAlsInt64(u"id")));
        return std::pair{netto / 100.0, qRound64(netto * 1.19) / 100.0};
    };
    d.auftragsAdresse = [](TDBase&, int typ, int person) { return QStringLiteral("%1:%2").arg(typ).arg(person); };
    return d;
}

// The text of the first column of the query's first row; "" without a row.
inline QString text(TDBase& db, const QString& sql)
{
    auto ergebnis = db.oeffneAbfrage(sql);
    return ergebnis->istEnde() ? QString() : ergebnis->feldNachIndex(0);
}

// The shape of a database as the program sees it: per table (lower case,
// local tables aside) its columns as "name TYPE default", sorted, and its
// indexes as "index: definition".
inline QMap<QString, QStringList> schemaBild(TDBase& db, const QStringList& ohne = {})
{
    QMap<QString, QStringList> bild;
    auto tabellen = db.oeffneAbfrage(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite%' ORDER BY name"));
    for (; !tabellen->istEnde(); tabellen->naechster()) {
        const QString name = tabellen->feldAlsText(u"name");
        if (istLokaleTabelle(name) || ohne.contains(name, Qt::CaseInsensitive)) continue;
        QStringList spalten;
        auto info = db.oeffneAbfrage(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?1)"), {name});
        for (; !info->istEnde(); info->naechster())
            spalten << QStringLiteral("%1 %2 %3").arg(info->feldAlsText(u"name").toLower(), info->feldAlsText(u"type"),
                                                      info->feldAlsText(u"dflt_value"));
        auto indizes = db.oeffneAbfrage(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='index' AND sql IS NOT NULL AND tbl_name=?1"),
            {name});
        for (; !indizes->istEnde(); indizes->naechster())
            spalten << QStringLiteral("index %1: %2").arg(indizes->feldAlsText(u"name"),
                                                          indizes->feldAlsText(u"sql").section(QLatin1Char('('), 1));
        spalten.sort();
        bild.insert(name.toLower(), spalten);
    }
    return bild;
}
