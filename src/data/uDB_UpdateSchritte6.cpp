// Upgrade steps 6.0 to 6.9: id counters and the id renumbering, the lesson
// planner, and the texts that lists show without a lookup (breed, status,
// rhythm, owner, order address and amounts), filled from the data.
#include "uBesitzerName.h"
#include "uDB.h"
#include "uDB_FixIDs.h"
#include "uDB_UpdateHilfe.h"
#include "uDB_UpdateSchritte.h"
#include "uDB_Update_Fcts.h"
#include "uFensterRegeln.h"
#include "uRechte.h"

namespace {

// The progress callback may be empty, so it is tested before the call; kind 0 prepares the display
// and takes zeros for every other argument.
void bereiteAnzeigeVor(const TFortschrittProc& fortschritt)
{
    if (fortschritt)
        fortschritt(0, 0, 0, 0, 0);
}

void schritt60(TDBase& db, const TFortschrittProc&)
{
    // "zskonto" is the table step 3.0 names "zSkonto"; table and column names are compared without
    // regard to case.
    if (spalteFehlt(db, "zskonto", "rechbemerkung"))
        fuegeSpaltenHinzu(db, "zskonto", "rechbemerkung TEXT");
}

void schritt61(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "auftrag", "Lieferung")) {
        // The verbindauftrag column is added under the same auftrag guard, so it is never checked
        // on its own.
        fuegeSpaltenHinzu(db, "auftrag", "Lieferung INTEGER DEFAULT 0, geliefertam REAL DEFAULT 0.0, lieferNotiz TEXT");
        fuegeSpaltenHinzu(db, "verbindauftrag", "geliefert TEXT");
    }
    if (spalteFehlt(db, "zauftragstyp", "report"))
        fuegeSpaltenHinzu(db, "zauftragstyp", "report TEXT");
    if (spalteFehlt(db, "zauftragstyp", "titel"))
        fuegeSpaltenHinzu(db, "zauftragstyp", "titel TEXT");
    // Rows are matched by their text and set to fixed values, so running this again changes
    // nothing; a type whose text was changed is left as it is.
    db.fuehreSqlAus(QStringLiteral("UPDATE zauftragstyp SET report='lstBestellung.QR2', titel='Bestellung' "
                                   "WHERE text='Bestellung an Lieferant';"));
    db.fuehreSqlAus(QStringLiteral("UPDATE zauftragstyp SET titel='Barzahlung' WHERE text='Barzahlungs-Vorgang';"));
    // A no-op where the table is missing; step 6.2 drops it the same way.
    entferneTabelle(db, "updateinfo");
}

void schritt62(TDBase& db, const TFortschrittProc& fortschritt)
{
    // From here on every new id comes from these counters.
    if (legeTabelleAn(db, "_tblOffsets", "tbl TEXT, idMax INTEGER DEFAULT 0"))
        db.fuehreSqlAus(QStringLiteral("INSERT INTO \"_tblOffsets\" SELECT tbl_name,0 FROM sqlite_master "
                                       "WHERE type='table' AND name NOT LIKE 'sqlite%';"));
    entferneTabelle(db, "updateinfo");
    legeTabelleAn(db, "zTierarten",
                  "tmp REAL, nID INTEGER, Schluessel INTEGER DEFAULT 0, Text BLOB, Text_lang BLOB, "
                  "Skizze_dateiname BLOB");
    if (spalteFehlt(db, "pferd", "nTierart"))
        fuegeSpaltenHinzu(db, "pferd", "nTierart INTEGER DEFAULT 0");
    if (spalteFehlt(db, "pferd", "sfarbskala"))
        fuegeSpaltenHinzu(db, "pferd", "sfarbskala TEXT");
    // Prepares the display before korrigiereIDs, which receives the same progress callback.
    bereiteAnzeigeVor(fortschritt);
    if (spalteFehlt(db, "besitzer", "MitarbeiterID"))
        fuegeSpaltenHinzu(db, "besitzer", "MitarbeiterID INTEGER DEFAULT 0");
    korrigiereIDs(db, fortschritt);
}

void schritt63(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "besitzer", "ust1"))
        fuegeSpaltenHinzu(db, "besitzer", "USt1 REAL DEFAULT -1.0, USt2 REAL DEFAULT -1.0");
    // Tags on artikel guards all eight tables: where artikel already has it, none of them is
    // changed.
    if (spalteFehlt(db, "artikel", "Tags"))
        for (const char* tabelle :
             {"artikel", "besitzer", "lieferant", "leistungen", "leistgruppen", "mitarbeiter", "pferd", "stall"})
            fuegeSpaltenHinzu(db, tabelle, "Tags TEXT");
}

void schritt64(TDBase& db, const TFortschrittProc&)
{
    // The old planner settings table is dropped with whatever rows it holds; the tables below
    // replace it.
    entferneTabelle(db, "rstd_einst");
    legeTabelleAn(db, "rstd_einst_std",
                  "id INTEGER, std_typ INTEGER, std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, "
                  "std_einh REAL, std_farbe INTEGER");
    legeTabelleAn(db, "rstd_einst_allg", "id INTEGER, name TEXT, typ TEXT, wert TEXT");
    legeTabelleAn(db, "rstd_stunde",
                  "id INTEGER, idStall INTEGER DEFAULT 0, datum REAL, idMit INTEGER, Mit TEXT, std_typ INTEGER, "
                  "std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, std_einh REAL, std_farbe INTEGER, "
                  "dauer REAL, notiz TEXT, tag TEXT");
    legeTabelleAn(db, "rstd_teilnahme",
                  "id INTEGER, idStd INTEGER, idKd INTEGER, Kd TEXT, idPfd INTEGER, Pfd TEXT, kd_punkte REAL, "
                  "tn_status INTEGER");
    if (spalteFehlt(db, "besitzer", "rst_fEinh"))
        fuegeSpaltenHinzu(db, "besitzer",
                          "rst_fEinh REAL, rst_Intervall INTEGER, rst_fHinzu REAL, rst_fErhoehtAm INTEGER");
    // ergaenzeTabellenOffset adds a row only where the table has none, so the new planner tables
    // get idMax 0 and existing counters stay as they are.
    for (const char* tabelle : {"rstd_einst_allg", "rstd_einst_std", "rstd_stunde", "rstd_teilnahme"})
        ergaenzeTabellenOffset(db, QString::fromLatin1(tabelle));
}

void schritt65(TDBase& db, const TFortschrittProc& fortschritt)
{
    // The catalogue lists of the orders window and the service-group window
    // start with these widths.
    const QList<int> breiten = {190, 40, 40, 0, 56, 0, 0};
    for (const char* liste : {"lstvArtikel", "lstvLeist", "lstvLeistGruppe"})
        schreibeSpaltenbreiten(QStringLiteral("frmAuftrag"), QString::fromLatin1(liste), breiten);
    for (const char* liste : {"lstvArtikel", "lstvLeist"})
        schreibeSpaltenbreiten(QStringLiteral("frmLeistgruppen"), QString::fromLatin1(liste), breiten);

    // Column by column, so whichever of the four is missing gets added and the ones present are
    // left alone.
    ergaenzeSpalten(db, "pferd", "versnr TEXT, lebensnr TEXT, schranknr TEXT, halsbandnr TEXT");
    if (spalteFehlt(db, "pferd", "kennzeichnung"))
        fuegeSpaltenHinzu(db, "pferd", "kennzeichnung TEXT, kennz_nr TEXT");
    // geburtsdatum on pferd guards the additions to all five tables below.
    if (spalteFehlt(db, "pferd", "geburtsdatum")) {
        fuegeSpaltenHinzu(db, "pferd", "geburtsdatum REAL, gewicht REAL, stockmass REAL");
        fuegeSpaltenHinzu(db, "besitzer",
                          "duzen INTEGER, foto TEXT, unternehmen TEXT, position TEXT, bic_swift TEXT, iban TEXT, "
                          "bic_swift2 TEXT, iban2 TEXT");
        fuegeSpaltenHinzu(db, "mitarbeiter", "kuerzel TEXT, position TEXT, geburtstag REAL, foto TEXT");
        fuegeSpaltenHinzu(db, "stall", "iban TEXT");
        fuegeSpaltenHinzu(db, "lieferant", "iban TEXT");
    }
    if (spalteFehlt(db, "pferd", "letzterbeschlag")) {
        fuegeSpaltenHinzu(db, "pferd", "letzterbeschlag REAL");
        bereiteAnzeigeVor(fortschritt);
        // The last shoeing is filled in only right after its column is added, with the display
        // prepared first for the progress reports.
        berechneLetztenBeschlag(db, fortschritt);
    }
    aendereAnzahlZuReal(db);
    aendereLagerbestandZuReal(db);
    if (spalteFehlt(db, "verbindbeschlag", "datumbis"))
        fuegeSpaltenHinzu(db, "verbindbeschlag", "datumbis REAL");
}

void schritt66(TDBase& db, const TFortschrittProc&)
{
    erzeugeBehandlungTabellen(db);
    ergaenzeTabellenOffset(db, QStringLiteral("behandlung"));
    ergaenzeTabellenOffset(db, QStringLiteral("verbindbehandlung"));
    // Texts the lists show without a lookup; the statuses give their colour.
    if (spalteFehlt(db, "pferd", "adresse")) {
        fuegeSpaltenHinzu(db, "pferd", "adresse TEXT, rasse TEXT, tierart TEXT, status TEXT, rhythmus TEXT");
        // Each is a scalar subquery: a horse whose index matches no row gets NULL.
        db.fuehreSqlAus(QStringLiteral("UPDATE pferd SET rasse=(SELECT text FROM zpferderassen WHERE nid=pferd.rassenindex);"));
        db.fuehreSqlAus(QStringLiteral("UPDATE pferd SET tierart=(SELECT text FROM ztierarten WHERE nid=pferd.ntierart);"));
        // status takes the colour of the horse's status, not its text.
        db.fuehreSqlAus(QStringLiteral("UPDATE pferd SET status=(SELECT farbe FROM zpferdestatus WHERE nid=pferd.nstatus);"));
        db.fuehreSqlAus(QStringLiteral(
            "UPDATE pferd SET rhythmus=(SELECT text FROM zbeschlagsrhythmus WHERE nid=pferd.beschlagsrhythmus);"));
    }
    if (spalteFehlt(db, "besitzer", "status")) {
        fuegeSpaltenHinzu(db, "besitzer", "status TEXT");
        db.fuehreSqlAus(QStringLiteral(
            "UPDATE besitzer SET status=(SELECT farbe FROM zpersonentypen WHERE nid=besitzer.nstatus);"));
    }
    if (spalteFehlt(db, "artikel", "einheit")) {
        fuegeSpaltenHinzu(db, "artikel", "einheit TEXT");
        db.fuehreSqlAus(QStringLiteral("UPDATE artikel SET einheit=(SELECT einheit FROM einheit WHERE id=artikel.einheitindex);"));
    }
}

void schritt67(TDBase& db, const TFortschrittProc& fortschritt, const TUpgradeDienste& dienste)
{
    if (spalteFehlt(db, "auftrag", "adresse"))
        fuegeSpaltenHinzu(db, "auftrag", "adresse TEXT");
    if (spalteFehlt(db, "auftrag", "rechbetrag2"))
        fuegeSpaltenHinzu(db, "auftrag", "rechbetrag2 REAL DEFAULT 0");
    if (spalteFehlt(db, "behandlung", "rechnr"))
        fuegeSpaltenHinzu(db, "behandlung", "rechnr TEXT, gewicht TEXT");
    // skonto and mwst are added before berechneAlleAuftraege, because the order amounts read the
    // skonto column of the current order row.
    bereiteAnzeigeVor(fortschritt);
    if (spalteFehlt(db, "auftrag", "skonto"))
        fuegeSpaltenHinzu(db, "auftrag", "skonto REAL DEFAULT 0");
    if (spalteFehlt(db, "verbindauftrag", "mwst"))
        fuegeSpaltenHinzu(db, "verbindauftrag", "mwst REAL DEFAULT 0");
    // Unlike the columns, the recalculation is not guarded and runs on every run of step 6.7.
    berechneAlleAuftraege(db, dienste, fortschritt);
}

void schritt68(TDBase& db, const TFortschrittProc&)
{
    // Users of versions without rights get every right once, when the rights
    // arrive; rights set since are never raised again.
    if (!spalteFehlt(db, "kennwort", "rechte"))
        return;
    fuegeSpaltenHinzu(db, "kennwort", "rechte INTEGER DEFAULT 0, rechtecrypt TEXT");
    // Every existing user gets nAlleRechte, but only in the run that adds the column; after that
    // the early return leaves the rights alone.
    db.fuehreSqlAus(QStringLiteral("UPDATE kennwort SET rechte=%1;").arg(nAlleRechte));
}

void schritt69(TDBase& db, const TFortschrittProc&)
{
    // The owner of each horse: the first link where it has several, so that
    // text and id name the same customer; the text in the form the owners
    // list shows.
    if (spalteFehlt(db, "pferd", "idAdresse")) {
        fuegeSpaltenHinzu(db, "pferd", "idAdresse INTEGER");
        // Both UPDATEs take the link with the lowest rowid, so text and id name the same customer;
        // a horse without any link gets NULL in both.
        db.fuehreSqlAus(QStringLiteral(
            "UPDATE pferd SET adresse=(SELECT %1 "
            "FROM besitzer,verbind WHERE besitzer.id=verbind.besitzerindex AND verbind.pferdindex=pferd.id "
            "ORDER BY verbind.rowid LIMIT 1);").arg(nameKommaVornameSql()));
        db.fuehreSqlAus(QStringLiteral(
            "UPDATE pferd SET idAdresse=(SELECT besitzer.id FROM besitzer,verbind WHERE besitzer.id=verbind.besitzerindex "
            "AND verbind.pferdindex=pferd.id ORDER BY verbind.rowid LIMIT 1);"));
    }
    if (spalteFehlt(db, "aufgaben", "idMit"))
        fuegeSpaltenHinzu(db, "aufgaben", "idMit INTEGER DEFAULT 0");
}

} // namespace

std::vector<TUpgradeSchritt> upgradeSchritte6(const TUpgradeDienste& dienste)
{
    // Step 6.7 needs the services, so a lambda that holds a copy of dienste adapts it to the
    // two-argument step form. The copy stays valid after this function returns.
    return {schritt(6.0, schritt60), schritt(6.1, schritt61), schritt(6.2, schritt62), schritt(6.3, schritt63),
            schritt(6.4, schritt64), schritt(6.5, schritt65), schritt(6.6, schritt66),
            schritt(6.7, [dienste](TDBase& db, const TFortschrittProc& f) { schritt67(db, f, dienste); }),
            schritt(6.8, schritt68), schritt(6.9, schritt69)};
}
