// Upgrade steps 7.0 to 8.8: paddocks, documents, the horse's weekly
// programme and the new box table, pedigrees, boarding, vaccinations per
// year, and the stable text of each horse.
#include "uDB.h"
#include "uDB_UpdateHilfe.h"
#include "uDB_UpdateSchritte.h"
#include "uDB_Update_Fcts.h"
#include "uFensterRegeln.h"
#include "uSchema.h"

namespace {

// The stable of each horse from its stable link (the first where it has
// several); a horse without a link gets none. The box table's stable, which
// step 7.95 wrote, must not stay: it is a stable layout's id, while the
// horse window reads idStall as the id of a stable's address.
void stallAusVerbindung(TDBase& db)
{
    // Both subqueries pick the same link row (lowest rowid of the horse's links), so idStall and
    // Stall always describe one stable. A horse without a link gets NULL in both, because an empty
    // subquery yields NULL.
    db.fuehreSqlAus(QStringLiteral(
        "UPDATE pferd SET idStall=(SELECT stall.id FROM stall,verbindstall WHERE stall.id=verbindstall.stallindex "
        "AND verbindstall.pferdindex=pferd.id ORDER BY verbindstall.rowid LIMIT 1), "
        "Stall=(SELECT stall.name FROM stall,verbindstall WHERE stall.id=verbindstall.stallindex "
        "AND verbindstall.pferdindex=pferd.id ORDER BY verbindstall.rowid LIMIT 1);"));
}

// Each group of columns is guarded by a check on its first column only, so running the step again
// adds nothing twice.
void schritt70(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "verbind", "typ"))
        fuegeSpaltenHinzu(db, "verbind", "typ INTEGER DEFAULT 0");
    if (spalteFehlt(db, "verbindpferdkrankheit", "behandlung"))
        fuegeSpaltenHinzu(db, "verbindpferdkrankheit", "behandlung TEXT, therapie TEXT, iZustand INTEGER DEFAULT 0");
    if (spalteFehlt(db, "mitarbeiterzeiten", "bemerkung"))
        fuegeSpaltenHinzu(db, "mitarbeiterzeiten", "bemerkung TEXT");
    if (spalteFehlt(db, "auftrag", "Lieferung"))
        fuegeSpaltenHinzu(db, "auftrag", "Lieferung INTEGER DEFAULT 0");
}

void schritt71(TDBase& db, const TFortschrittProc&)
{
    // The rstd check on auftrag stands for both tables: kasse gets its rstd column only in the
    // same branch, never on its own.
    if (spalteFehlt(db, "auftrag", "rstd")) {
        fuegeSpaltenHinzu(db, "auftrag", "rstd INTEGER DEFAULT 0");
        fuegeSpaltenHinzu(db, "kasse", "rstd INTEGER DEFAULT 0");
    }
}

void schritt72(TDBase& db, const TFortschrittProc&)
{
    // The early return keys the whole step on sAuftyp. That is why angebotam is added inside the
    // same guard, after the fill.
    if (!spalteFehlt(db, "auftrag", "sAuftyp"))
        return;
    fuegeSpaltenHinzu(db, "auftrag", "sAuftyp TEXT");
    // Each order takes the text of the zauftragstyp row whose nid equals its auftragstyp. An order
    // whose type has no such row gets NULL.
    db.fuehreSqlAus(QStringLiteral("UPDATE auftrag SET sAuftyp=(SELECT [text] FROM zauftragstyp WHERE nid=auftrag.auftragstyp);"));
    fuegeSpaltenHinzu(db, "auftrag", "angebotam REAL");
}

void schritt73(TDBase& db, const TFortschrittProc&)
{
    // bProfil has no default. After the update, horses without any verbindprofil row keep NULL
    // rather than 0.
    if (!spalteFehlt(db, "pferd", "bProfil"))
        return;
    fuegeSpaltenHinzu(db, "pferd", "bProfil INTEGER");
    db.fuehreSqlAus(QStringLiteral("UPDATE pferd SET bProfil=1 WHERE id IN (SELECT DISTINCT pferdindex FROM verbindprofil);"));
    fuegeSpaltenHinzu(db, "besitzer", "bProfil INTEGER");
    fuegeSpaltenHinzu(db, "verbindprofil", "pfd_kd INTEGER, kdIndex INTEGER, W INTEGER, M INTEGER, Q INTEGER, J INTEGER");
    // Only rows that exist now are set to 0; rows inserted later depend on whoever writes them,
    // since pfd_kd has no default.
    db.fuehreSqlAus(QStringLiteral("UPDATE verbindprofil SET pfd_kd=0;"));
}

void schritt74(TDBase& db, const TFortschrittProc&)
{
    if (!boxSpalteFehlt(db, "boxname"))
        return;
    fuegeSpaltenHinzu(db, "stallboxen", "boxname TEXT");
    fuegeSpaltenHinzu(db, "stallintern", "nr_order TEXT, nr_start INTEGER DEFAULT 1");
    // Every existing layout is set explicitly. nr_order has no default, so only the rows present
    // at this point get 'z'.
    db.fuehreSqlAus(QStringLiteral("UPDATE stallintern SET nr_order='z',nr_start=1;"));
}

void schritt75(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "besitzer", "kfzkennzeichen")) {
        fuegeSpaltenHinzu(db, "besitzer", "kfzkennzeichen TEXT, kfzstandort TEXT, kuendigungam REAL, kuendigungsgrund TEXT");
        fuegeSpaltenHinzu(db, "pferd",
                          "bSchlachtpferd INTEGER DEFAULT 0, todesdatum REAL, idKoppel INTEGER, Koppel TEXT, "
                          "idStall INTEGER, Stall TEXT");
    }
    // The id counter for koppel is set up only when the call reports true, not on every run of the
    // step.
    if (legeTabelleAn(db, "Koppel",
                      "id INTEGER, Papierkorb INTEGER DEFAULT 0, Status INTEGER, Bezeichnung TEXT, Lage TEXT, "
                      "Kapazitaet_Pfd INTEGER, Belegung_Pfd INTEGER, Groesse_x REAL, Groesse_y REAL, "
                      "Groesse_qm REAL, Bodentyp INTEGER, Zauntyp INTEGER, Infrastruktur TEXT"))
        ergaenzeTabellenOffset(db, QStringLiteral("koppel"));
    // The layout type is stored as text; compared as a number.
    db.fuehreSqlAus(QStringLiteral("UPDATE stallintern SET anzreihen=1 WHERE CAST(typ AS INTEGER) IN (1,3,4);"));
    // Type values outside 0 to 4 keep their anzreihen. For example, typ '3' becomes 1 and typ '2'
    // becomes 2.
    db.fuehreSqlAus(QStringLiteral("UPDATE stallintern SET anzreihen=2 WHERE CAST(typ AS INTEGER) IN (0,2);"));
    if (boxSpalteFehlt(db, "W_algtyp"))
        fuegeSpaltenHinzu(db, "stallboxen",
                          "W_algtyp INTEGER, W_algid INTEGER, L_algtyp INTEGER, L_algid INTEGER, R_algtyp INTEGER, "
                          "R_algid INTEGER, S_algtyp INTEGER, S_algid INTEGER, F_algtyp INTEGER, F_algid INTEGER, "
                          "V_algtyp INTEGER, V_algid INTEGER");
    if (spalteFehlt(db, "verbindprofil", "autoIDX"))
        fuegeSpaltenHinzu(db, "verbindprofil", "autoIDX TEXT");
    if (spalteFehlt(db, "pferd", "einst_vertrag"))
        fuegeSpaltenHinzu(db, "pferd", "einst_vertrag TEXT, beritt_vertrag TEXT, koppel_vertrag TEXT");
    // This must come after the idStall and Stall columns are added above, or the UPDATE would name
    // missing columns.
    stallAusVerbindung(db);
}

void schritt76(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "pferd", "aufgenommenAm"))
        fuegeSpaltenHinzu(db, "pferd", "aufgenommenAm REAL");
    legeTabelleAn(db, "dokumente",
                  "id INTEGER, tabelle TEXT, idTab INTEGER, dateityp TEXT, pfad_lokal TEXT, pfad_rel TEXT, "
                  "relevanz INTEGER, notiz TEXT, erstelltam REAL, erstelltvon TEXT");
    legeTabelleAn(db, "rstd_vorgaben",
                  "id INTEGER, Papierkorb INTEGER DEFAULT 0, rstdTyp INTEGER DEFAULT 0, idMit INTEGER DEFAULT 0, "
                  "Typ INTEGER DEFAULT 0, ZeitPunkt REAL, ZeitMonat INTEGER DEFAULT 0, ZeitWoche TEXT, "
                  "Rhythmus INTEGER DEFAULT 0, Beginn REAL, Ende REAL, Beginnzeit REAL, Endezeit REAL, "
                  "erstelltam REAL, erstelltvon TEXT, Bemerkung TEXT, Kategorie INTEGER");
    if (spalteFehlt(db, "besitzer", "account"))
        fuegeSpaltenHinzu(db, "besitzer", "account TEXT");
    if (spalteFehlt(db, "rstd_teilnahme", "tn_vorschlag"))
        fuegeSpaltenHinzu(db, "rstd_teilnahme", "tn_vorschlag INTEGER DEFAULT 0, fdt_status REAL");
    legeTabelleAn(db, "rstd_vorgabe_schueler", "id INTEGER, idV INTEGER, idKd INTEGER, aktiv INTEGER");
    // All three new tables get their id counter on every run of this step, whether or not
    // legeTabelleAn created them now.
    for (const char* tabelle : {"dokumente", "rstd_vorgaben", "rstd_vorgabe_schueler"})
        ergaenzeTabellenOffset(db, QString::fromLatin1(tabelle));
}

void schritt77(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "fuhrpark", "hu"))
        fuegeSpaltenHinzu(db, "fuhrpark", "hu REAL");
    // The six activities of a horse's weekly programme.
    if (legeTabelleAn(db, "settings2", "id INTEGER, var TEXT, wert TEXT, kuerzel TEXT"))
        db.fuehreSqlAus(QStringLiteral(
            "INSERT INTO settings2 (id,var,wert,kuerzel) VALUES (1,'W','Weide/Koppel','W'),(2,'L','Longieren','L'),"
            "(3,'R','Reiten','R'),(4,'S','(Frei-)springen','S'),(5,'F','Führen','F'),(6,'V','Verschiedenes','V');"));
    // The id counter of programm is only set up in step 7.8, together with stallboxen_neu.
    legeTabelleAn(db, "programm",
                  "id INTEGER, idKd INTEGER, idPfd INTEGER, idMit INTEGER, datum REAL, Typ INTEGER, "
                  "auspraegung TEXT, sonstiges TEXT");
    if (spalteFehlt(db, "auftrag", "monat"))
        fuegeSpaltenHinzu(db, "auftrag", "monat TEXT");
}

void schritt78(TDBase& db, const TFortschrittProc&)
{
    // The activities move from the boxes to the horses: five columns per
    // activity letter.
    if (spalteFehlt(db, "pferd", "W")) {
        // This gives 6 letters × 5 endings = 30 columns, from "W INTEGER", "W_rhythmus INTEGER"
        // through "V_algid INTEGER", joined into one definition. The Latin-1 buffer lives until
        // the end of the call's full expression.
        QStringList spalten;
        for (const char* b : {"W", "L", "R", "S", "F", "V"})
            for (const char* endung : {"", "_rhythmus", "_mitid", "_algtyp", "_algid"})
                spalten << QString::fromLatin1(b) + QString::fromLatin1(endung) + QStringLiteral(" INTEGER");
        fuegeSpaltenHinzu(db, "pferd", spalten.join(QStringLiteral(", ")).toLatin1().constData());
    }
    // The new box table has to exist before migriereStallboxen, which inserts into it.
    legeTabelleAn(db, "stallboxen_neu",
                  "id INTEGER, idStallIntern INTEGER, BoxNr INTEGER, BoxName TEXT, BoxArt INTEGER, bGesperrt INTEGER, "
                  "bFohlen INTEGER DEFAULT 0, idPferd INTEGER, von REAL, bis REAL, bPaddock INTEGER, "
                  "bKoppelzugang INTEGER, bFuettern INTEGER, Fuettern_Rhythmus INTEGER, Fuettern_idMit INTEGER, "
                  "Misten INTEGER, Misten_Rhythmus INTEGER, Misten_idMit INTEGER, Saeubern INTEGER, "
                  "Saeubern_Rhythmus INTEGER, Saeubern_idMit INTEGER, preis REAL");
    ergaenzeTabellenOffset(db, QStringLiteral("programm"));
    ergaenzeTabellenOffset(db, QStringLiteral("stallboxen_neu"));
    // migriereStallboxen reads gesperrt (to skip blocked boxes and to copy bGesperrt) and bFohlen.
    // Both columns must exist in old databases before the migration runs.
    if (boxSpalteFehlt(db, "gesperrt"))
        fuegeSpaltenHinzu(db, "stallboxen", "gesperrt INTEGER");
    if (boxSpalteFehlt(db, "bFohlen"))
        fuegeSpaltenHinzu(db, "stallboxen", "bFohlen INTEGER");
    // The migration also needs the 30 activity columns on pferd added above. The old table is
    // dropped only after its rows have been copied; migriereStallboxen does nothing when
    // stallboxen is already gone.
    migriereStallboxen(db);
    entferneTabelle(db, "stallboxen");
}

void schritt79(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "zskonto", "text"))
        fuegeSpaltenHinzu(db, "zskonto", "text TEXT");
    legeTabelleAn(db, "pedigree",
                  "id INTEGER, idPferd INTEGER, V TEXT, M TEXT, VV TEXT, MV TEXT, VM TEXT, MM TEXT, VVV TEXT, "
                  "MVV TEXT, VMV TEXT, MMV TEXT, VVM TEXT, MVM TEXT, VMM TEXT, MMM TEXT");
}

// When a horse has several box rows, the one with the lowest rowid wins.
void schritt795(TDBase& db, const TFortschrittProc&)
{
    // The stable of each horse from its box: the stable's name and the box number.
    db.fuehreSqlAus(QStringLiteral(
        "UPDATE pferd SET idstall=(SELECT idstallintern FROM stallboxen_neu WHERE idpferd=pferd.id "
        "ORDER BY stallboxen_neu.rowid LIMIT 1), "
        "stall=(SELECT stallintern.name||' (Box-Nr. '||boxnr||')' FROM stallboxen_neu "
        "LEFT JOIN stallintern ON stallintern.id=idstallintern WHERE idpferd=pferd.id "
        "ORDER BY stallboxen_neu.rowid LIMIT 1);"));
}

void schritt80(TDBase& db, const TFortschrittProc&)
{
    legeTabelleAn(db, "pension",
                  "id INTEGER, idKd INTEGER, idPfd INTEGER, jahr INTEGER, 1 INTEGER, 2 INTEGER, 3 INTEGER, "
                  "4 INTEGER, 5 INTEGER, 6 INTEGER, 7 INTEGER, 8 INTEGER, 9 INTEGER, 10 INTEGER, 11 INTEGER, 12 INTEGER");
    if (spalteFehlt(db, "pferd", "nae_termin_vet"))
        fuegeSpaltenHinzu(db, "pferd", "nae_termin_vet REAL");
    if (spalteFehlt(db, "pferd", "pass"))
        fuegeSpaltenHinzu(db, "pferd", "pass INTEGER");
    // The kind of each of the first four vaccinations that has a date.
    if (spalteFehlt(db, "pferdimpfung", "impfung6")) {
        fuegeSpaltenHinzu(db, "pferdimpfung",
                          "impftyp1 INTEGER, impftyp2 INTEGER, impftyp3 INTEGER, impftyp4 INTEGER, impftyp5 INTEGER, "
                          "impfung6 INTEGER");
        // Example: a row with a date in impfung3 gets impftyp3=3. impftyp5 is left NULL by this
        // loop. The loop runs only in the branch that adds the columns, so it runs once.
        for (int nr = 1; nr <= 4; ++nr)
            db.fuehreSqlAus(QStringLiteral("UPDATE pferdimpfung SET impftyp%1=%1 WHERE impfung%1 > 0.0;").arg(nr));
    }
}

void schritt81(TDBase& db, const TFortschrittProc&)
{
    // Feeding plans without an id get the next ids of the counter, so no id
    // is given twice.
    vergibFehlendeIds(db, QStringLiteral("futterplan"), QStringLiteral("id"));
}

void schritt82(TDBase& db, const TFortschrittProc&)
{
    // This needs the impftyp columns and impfung6 from step 8.0, which the insert lists. It does
    // nothing once pferdimpfung_OLD exists, so the split into one row per calendar year happens at
    // most once and keeps the old table under that name.
    migrierePferdimpfung(db);
}

void schritt83(TDBase& db, const TFortschrittProc&)
{
    ergaenzeSpalten(db, "auftrag", "Lieferung INTEGER DEFAULT 0, geliefertam REAL DEFAULT 0.0, lieferNotiz TEXT");
    ergaenzeSpalten(db, "verbindauftrag", "geliefert TEXT");
}

void schritt84(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "rstd_vorgaben", "idstall"))
        fuegeSpaltenHinzu(db, "rstd_vorgaben", "idstall INTEGER DEFAULT 0");
    if (spalteFehlt(db, "stallintern", "b_reitplaner"))
        fuegeSpaltenHinzu(db, "stallintern", "b_reitplaner INTEGER DEFAULT 1");
}

// This follows 7.95 in the step list. It replaces the box-derived stable of every horse, with NULL
// where a horse has no stable link.
void schritt85(TDBase& db, const TFortschrittProc&)
{
    stallAusVerbindung(db);
}

void schritt86(TDBase& db, const TFortschrittProc&)
{
    // zzahlungsart appears three times, once per column, so each column is added on its own.
    const char* spalten[][2] = {{"settings", "mwst2 REAL DEFAULT 0"},
                                {"auftrag", "storniert INTEGER"},
                                {"pferd", "farbe TEXT"},
                                {"artikel", "mwst REAL"},
                                {"leistungen", "mwst REAL"},
                                {"kontenrahmen", "standardkonto2 INTEGER"},
                                {"vbauftragpferd", "uhrzeit REAL"},
                                {"verbindauftrag", "freezelagrp TEXT"},
                                {"zpferdekrankheiten", "skizze_dateiname TEXT"},
                                {"zskonto", "rechtext TEXT"},
                                {"zzahlungsart", "nskonto INTEGER"},
                                {"zzahlungsart", "nskonto2 INTEGER"},
                                {"zzahlungsart", "kasse INTEGER"}};
    // The structured binding unpacks each two-element row of the array into a table name and a
    // column definition.
    for (const auto& [tabelle, definition] : spalten)
        ergaenzeSpalten(db, tabelle, definition);
    legeTabelleAn(db, "rstd_zahlung", "id INTEGER, idKd INTEGER DEFAULT 0, datum REAL, betrag REAL, idMit INTEGER DEFAULT 0");
}

// What every table needs beside its columns: its id counter, at or above
// its highest id, and the indexes on its id and reference columns.
void ergaenzeZaehlerUndIndizes(TDBase& db)
{
    // Tables without an id column, and tables absent from this database, are skipped. For the
    // rest, the counter row is ensured first and then raised to at least the highest stored id.
    // Example: ids up to 250 give a counter no lower than 250.
    for (const TSchemaTabelle& tabelle : schemaTabellen()) {
        if (tabelle.idSpalte.isEmpty() || !db.tabelleVorhanden(tabelle.name))
            continue;
        db.fuehreSqlAus(sqlErgaenzeTabellenOffset(tabelle.name));
        db.fuehreSqlAus(sqlHebeTabellenOffset(tabelle.name, tabelle.idSpalte));
    }
    // Indexes come last, once every table and counter exists.
    ergaenzeIndizes(db);
}

void schritt88(TDBase& db, const TFortschrittProc&)
{
    // The orders list starts with its built-in columns again; every person
    // goes to bookkeeping once more with the next export.
    loescheIniAbschnitt({}, QStringLiteral("frmAuftrag"), QStringLiteral("lstvAuftraege"));
    // Setting fibu to 0 on every row makes no person or supplier count as already exported.
    db.fuehreSqlAus(QStringLiteral("UPDATE besitzer SET fibu=0;"));
    db.fuehreSqlAus(QStringLiteral("UPDATE lieferant SET fibu=0;"));
    // This runs as the final step here, after all tables of the earlier steps exist.
    ergaenzeZaehlerUndIndizes(db);
}

} // namespace

std::vector<TUpgradeSchritt> upgradeSchritte7bis8()
{
    // The entries are in ascending version order, with 7.95 between 7.9 and 8.0; there is no step
    // for 8.7. The 7.9 entry is written with an explicit second number instead of through
    // schritt().
    return {schritt(7.0, schritt70),  schritt(7.1, schritt71),  schritt(7.2, schritt72),
            schritt(7.3, schritt73),  schritt(7.4, schritt74),  schritt(7.5, schritt75),
            schritt(7.6, schritt76),  schritt(7.7, schritt77),  schritt(7.8, schritt78),
            {7.9, 8.0, schritt79}, schritt(7.95, schritt795), schritt(8.0, schritt80),
            schritt(8.1, schritt81),  schritt(8.2, schritt82),  schritt(8.3, schritt83),
            schritt(8.4, schritt84),  schritt(8.5, schritt85),  schritt(8.6, schritt86),
            schritt(8.8, schritt88)};
}
