// Upgrade steps 2.0 to 5.9: the user and version tables, then the columns
// and tables of the versions up to 5.9, each added only where missing.
#include "uDB.h"
#include "uDB_Help.h"
#include "uDB_UpdateHilfe.h"
#include "uDB_UpdateSchritte.h"
#include "uDB_Update_Fcts.h"
#include "uKennwort.h"
#include "uRechte.h"

namespace {

// Step 2.0 gives the built-in main account only to a user table without any
// row: beside existing accounts an account with an empty password would be
// a way in for anyone, and the upgrade runs after a user logged in anyway.
void sichereHauptkontoZeile(TDBase& db)
{
    // COUNT(*) counts every row, whatever its name, so any existing account stops the insert.
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS n FROM kennwort;"));
    if (t->feldAlsInt(u"n") > 0)
        return;
    // sqlText quotes both values for the statement; the password stored is the hash of the empty
    // text, never the empty text itself.
    db.fuehreSqlAus(QStringLiteral("INSERT INTO kennwort (Username,[Group],Password) VALUES (%1,'',%2);")
                        .arg(sqlText(sHauptkonto), sqlText(kennwortHash(QString()))));
    // kennwort's nID is a plain INTEGER column that gets no value by itself, so it is set to the
    // rowid of the row just inserted: the first row of an empty table gets nID=1.
    db.fuehreSqlAus(QStringLiteral("UPDATE kennwort SET nID=%1 WHERE rowid=%1;").arg(db.letzteRowId()));
}

void schritt20(TDBase& db, const TFortschrittProc&)
{
    // Created only where missing: a database of the first version, read as 1.0, has no _dbversion,
    // while a database that has the table keeps its rows.
    legeTabelleAn(db, "_dbversion",
                  "nID INTEGER, db_version TEXT, prog_version TEXT, changedate REAL, user TEXT, rechnerid TEXT, "
                  "rechnerid2 TEXT, rechnerid3 TEXT, rechnerid4 TEXT, rechnerid5 TEXT");
    // "Group" works as a column name because every name is put in square brackets; GROUP alone is
    // an SQL keyword.
    legeTabelleAn(db, "kennwort", "nID INTEGER, Username TEXT, Group TEXT, Password TEXT");
    // Runs even when kennwort already existed; then it only fills a table that has no rows.
    sichereHauptkontoZeile(db);
}

void schritt30(TDBase& db, const TFortschrittProc&)
{
    // Each column is checked on its own, so a database that already has some of them gets only the
    // rest.
    if (spalteFehlt(db, "auftrag", "skontoText"))
        fuegeSpaltenHinzu(db, "auftrag", "skontoText TEXT");
    if (spalteFehlt(db, "auftrag", "skontoBetrag"))
        fuegeSpaltenHinzu(db, "auftrag", "skontoBetrag REAL DEFAULT 0.0");
    if (spalteFehlt(db, "zSkonto", "betrag"))
        fuegeSpaltenHinzu(db, "zSkonto", "betrag REAL DEFAULT 0.0");
}

void schritt40(TDBase& db, const TFortschrittProc&)
{
    // The check uses "mitarbeiter" and the statement "Mitarbeiter"; both name the same table
    // because names are compared without regard to case.
    if (spalteFehlt(db, "mitarbeiter", "farbe"))
        fuegeSpaltenHinzu(db, "Mitarbeiter", "Farbe INTEGER DEFAULT 16777215");
    legeTabelleAn(db, "zKategorie",
                  "nID INTEGER, Tabelle TEXT, Name TEXT, Farbe INTEGER DEFAULT 16777215, Bemerkung TEXT");
    if (spalteFehlt(db, "termine", "kategorie"))
        fuegeSpaltenHinzu(db, "Termine", "Kategorie INTEGER");
    if (spalteFehlt(db, "terminer", "kategorie"))
        fuegeSpaltenHinzu(db, "TermineR", "Kategorie INTEGER");
    if (spalteFehlt(db, "besitzer", "url"))
        fuegeSpaltenHinzu(db, "besitzer", "url TEXT");
    if (spalteFehlt(db, "lieferant", "land"))
        fuegeSpaltenHinzu(db, "lieferant", "land TEXT");
}

void schritt50(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "besitzer", "ust_id"))
        fuegeSpaltenHinzu(db, "besitzer", "ust_id TEXT");
    legeTabelleAn(db, "buchung", "id INTEGER, Hash TEXT");
    if (spalteFehlt(db, "artikel", "s_kat_u_farbe"))
        fuegeSpaltenHinzu(db, "artikel", "s_kat_u_farbe TEXT");
    if (spalteFehlt(db, "pferd", "idVet"))
        fuegeSpaltenHinzu(db, "pferd", "idVet INTEGER");
    // The unsuffixed columns of a hoof protocol hold the front left hoof;
    // the suffixes name the others.
    if (spalteFehlt(db, "verbindbeschlag", "ppn_name"))
        fuegeSpaltenHinzu(db, "verbindbeschlag",
                          "ppn_name TEXT, tierart TEXT, geschlecht TEXT, alter INTEGER, id_pferd INTEGER, status TEXT, "
                          "behandlung TEXT, id_mit INTEGER, edit_huf1_4 INTEGER DEFAULT 0, hufbreite_vr TEXT, "
                          "hufbreite_hl TEXT, hufbreite_hr TEXT, strahlfaeule_vr TEXT, strahlfaeule_hl TEXT, "
                          "strahlfaeule_hr TEXT, hornqualitaet_vr TEXT, hornqualitaet_hl TEXT, hornqualitaet_hr TEXT, "
                          "eisengroesse_vr TEXT, eisengroesse_hl TEXT, eisengroesse_hr TEXT, eisenart_vr TEXT, "
                          "eisenart_hl TEXT, eisenart_hr TEXT");
}

void schritt51(TDBase& db, const TFortschrittProc&)
{
    // Existing rows take the default 100.0 when the column is added.
    if (spalteFehlt(db, "kasse", "prozentual"))
        fuegeSpaltenHinzu(db, "kasse", "prozentual REAL DEFAULT 100.0");
    legeTabelleAn(db, "buchung_paare", "id INTEGER, hbci_lief TEXT, lief TEXT, hbci_buchtext TEXT, buchtext TEXT");
    if (spalteFehlt(db, "kasse", "tags"))
        fuegeSpaltenHinzu(db, "kasse", "tags TEXT");
}

void schritt52(TDBase& db, const TFortschrittProc&)
{
    legeTabelleAn(db, "stallintern",
                  "id INTEGER, typ TEXT, name TEXT, anzboxen INTEGER DEFAULT 0, anzreihen INTEGER DEFAULT 0, "
                  "skalierung INTEGER DEFAULT 75, bgcolor INTEGER DEFAULT 16777215, papierkorb INTEGER DEFAULT 0");
    // Once the boxes have moved into stallboxen_neu (step 7.8), the old box
    // table stays gone.
    if (tabelleFehlt(db, "stallboxen_neu"))
        legeTabelleAn(db, "stallboxen",
                  "ID TEXT, StallInternID INTEGER, BoxNr INTEGER, BoxArt INTEGER, PferdID INTEGER, DatumVon REAL, "
                  "DatumBis REAL, mitPaddock INTEGER, mitKoppelgang INTEGER, Fuettern INTEGER, FuetternDatum REAL, "
                  "FuetternRhythmus INTEGER, FuetternMitarbeiterID INTEGER, Misten INTEGER, MistenDatum REAL, "
                  "MistenRhythmus INTEGER, MistenMitarbeiterID INTEGER, Saeubern INTEGER, SaeubernDatum REAL, "
                  "SaeubernMitarbeiterID TEXT, Koppelgang INTEGER, KoppelgangRhythmus INTEGER, "
                  "KoppelgangMitarbeiterID INTEGER, Preis REAL DEFAULT 0.0");
    legeTabelleAn(db, "pferdimpfung",
                  "ID INTEGER, PferdID INTEGER, Jahr INTEGER, Status INTEGER, geplant INTEGER, erledigt INTEGER, "
                  "impfung1 REAL, wk_jan REAL, impfung2 REAL, wk_aprilmai REAL, impfung3 REAL, wk_junijuli REAL, "
                  "impfung4 REAL, wk_augsept REAL, impfung5 REAL, wk_oktnov REAL");
    legeTabelleAn(db, "futterplan", "id INTEGER, idPferd INTEGER, idFPTyp INTEGER, von REAL, bis REAL");
    legeTabelleAn(db, "futterplantempl",
                  "id INTEGER, Name TEXT, NameKurz TEXT, Farbe INTEGER, isTemplate INTEGER, "
                  "momo TEXT, momi TEXT, moab TEXT, mozu TEXT, dimo TEXT, dimi TEXT, diab TEXT, dizu TEXT, "
                  "mimo TEXT, mimi TEXT, miab TEXT, mizu TEXT, domo TEXT, domi TEXT, doab TEXT, dozu TEXT, "
                  "frmo TEXT, frmi TEXT, frab TEXT, frzu TEXT, samo TEXT, sami TEXT, saab TEXT, sazu TEXT, "
                  "somo TEXT, somi TEXT, soab TEXT, sozu TEXT");
    if (spalteFehlt(db, "pferd", "naechsterVetTermin"))
        fuegeSpaltenHinzu(db, "pferd", "naechsterVetTermin REAL");
    legeTabelleAn(db, "fuhrpark",
                  "id INTEGER, papierkorb INTEGER DEFAULT 0, kennzeichen TEXT, modell TEXT, typ TEXT, farbe TEXT, "
                  "jahr_herstellung REAL, jahr_kauf REAL, fahrgestellnr TEXT, kraftstoff INTEGER, odometer INTEGER, "
                  "naewartung REAL, anschaffungswert REAL, zinssatz REAL, reifenkosten REAL, kraftstoffkosten REAL, "
                  "schmierstoffkosten REAL, wartungskosten REAL, reparatur_ruecklage REAL, nutzungsdauer_j INTEGER, "
                  "gesamtfahrleistung_km INTEGER, reifenfahrleistung_km INTEGER, kfzsteuer REAL, haftpflicht REAL, "
                  "fahrzeugvers REAL, miete REAL");
    legeTabelleAn(db, "mitarbeiterzeiten",
                  "id INTEGER, idMitarbeiter INTEGER, typ INTEGER, von REAL, bis REAL, vertreter TEXT, "
                  "gestellt_am REAL, genehmigt_am REAL, abgelehnt_am REAL, genommen INTEGER");
}

void schritt53(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "artikel", "appID"))
        fuegeSpaltenHinzu(db, "artikel", "appID INTEGER");
    if (spalteFehlt(db, "leistungen", "appID"))
        fuegeSpaltenHinzu(db, "leistungen", "appID INTEGER");
    if (spalteFehlt(db, "leistgruppen", "appID"))
        fuegeSpaltenHinzu(db, "leistgruppen", "appID INTEGER");
    if (spalteFehlt(db, "leistungen", "s_kat_u_farbe"))
        fuegeSpaltenHinzu(db, "leistungen", "s_kat_u_farbe TEXT");
    if (spalteFehlt(db, "leistgruppen", "s_kat_u_farbe"))
        fuegeSpaltenHinzu(db, "leistgruppen", "s_kat_u_farbe TEXT");
}

void schritt54(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "verbindleistgruppe", "position"))
        fuegeSpaltenHinzu(db, "verbindleistgruppe", "position INTEGER");
    if (spalteFehlt(db, "notizen", "tags"))
        fuegeSpaltenHinzu(db, "notizen", "tags TEXT");
    // The number circles: each circle's latest number carries circle, start
    // and running number, from which the next number is drawn.
    if (spalteFehlt(db, "rechnungsnr", "r_kreis")) {
        fuegeSpaltenHinzu(db, "rechnungsnr", "r_kreis TEXT, r_start INTEGER, r_nr INTEGER");
        // The migration runs only right after the columns are added, so a database that already
        // has r_kreis is not migrated a second time.
        migriereRechnungsKreis(db);
    }
    if (spalteFehlt(db, "belegnrE", "b_kreis")) {
        fuegeSpaltenHinzu(db, "belegnrE", "b_kreis TEXT, b_start INTEGER, b_nr INTEGER");
        // The letter passed matches the suffix of the table whose columns were just added; "A"
        // follows below for belegnrA.
        migriereBelegKreis(db, QStringLiteral("E"));
    }
    if (spalteFehlt(db, "belegnrA", "b_kreis")) {
        fuegeSpaltenHinzu(db, "belegnrA", "b_kreis TEXT, b_start INTEGER, b_nr INTEGER");
        migriereBelegKreis(db, QStringLiteral("A"));
    }
}

void schritt55(TDBase& db, const TFortschrittProc&)
{
    // boxSpalteFehlt is false both when weide exists and when the old box table is gone, so no
    // column is added to a table that has already been dropped. The whole group is guarded by
    // weide alone.
    if (boxSpalteFehlt(db, "weide"))
        fuegeSpaltenHinzu(db, "stallboxen",
                          "weide INTEGER, weide_rhythmus INTEGER, weide_mitid INTEGER, longieren INTEGER, "
                          "longieren_rhythmus INTEGER, longieren_mitid INTEGER, reiten INTEGER, reiten_rhythmus INTEGER, "
                          "reiten_mitid INTEGER, springen INTEGER, springen_rhythmus INTEGER, springen_mitid INTEGER, "
                          "fuehren INTEGER, fuehren_rhythmus INTEGER, fuehren_mitid INTEGER, verschiedenes INTEGER, "
                          "verschiedenes_rhythmus INTEGER, verschiedenes_mitid INTEGER");
}

void schritt56(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "verbindbeschlag", "z_ges"))
        fuegeSpaltenHinzu(db, "verbindbeschlag",
                          "z_ges TEXT, z_vl TEXT, z_vr TEXT, z_hl TEXT, z_hr TEXT, txt_vl TEXT, txt_vr TEXT, "
                          "txt_hl TEXT, txt_hr TEXT");
}

void schritt57(TDBase& db, const TFortschrittProc&)
{
    if (spalteFehlt(db, "pferd", "versnr"))
        fuegeSpaltenHinzu(db, "pferd", "versnr TEXT, lebensnr TEXT, schranknr TEXT, halsbandnr TEXT");
    legeTabelleAn(db, "kotuntersuchung",
                  "id INTEGER, idPferd INTEGER, idVet INTEGER, datum REAL, strongy TEXT, magendarm TEXT, asca TEXT, "
                  "lunge TEXT, cocci TEXT, band TEXT, leberegel TEXT, giardien TEXT, krypto TEXT, sand TEXT, "
                  "erstelltam REAL, erstelltvon TEXT");
}

void schritt58(TDBase& db, const TFortschrittProc&)
{
    // One column guards all three changes: where the old box table is gone or already has
    // gesperrt, the stallintern columns and the scale reset are skipped as well.
    if (!boxSpalteFehlt(db, "gesperrt"))
        return;
    fuegeSpaltenHinzu(db, "stallboxen", "gesperrt INTEGER");
    fuegeSpaltenHinzu(db, "stallintern", "gesperrt INTEGER DEFAULT 0, iGruppe INTEGER, xPos INTEGER, yPos INTEGER");
    // Every stall's scale is set back to 75, the column's default, whatever value it held; the
    // guard above lets this happen only once.
    db.fuehreSqlAus(QStringLiteral("UPDATE stallintern SET skalierung=75;"));
}

void schritt59(TDBase& db, const TFortschrittProc&)
{
    // Skipped once step 7.8 has dropped stallboxen.
    if (boxSpalteFehlt(db, "bFohlen"))
        fuegeSpaltenHinzu(db, "stallboxen", "bFohlen INTEGER DEFAULT 0");
}

} // namespace

std::vector<TUpgradeSchritt> upgradeSchritte2bis5()
{
    // Ascending order matters: the runner checks each guard in turn, so a database at 5.2 runs 5.3
    // through 5.9 in this sequence.
    return {schritt(2.0, schritt20),  schritt(3.0, schritt30),  schritt(4.0, schritt40),  schritt(5.0, schritt50),
            schritt(5.1, schritt51),  schritt(5.2, schritt52),  schritt(5.3, schritt53),  schritt(5.4, schritt54),
            schritt(5.5, schritt55),  schritt(5.6, schritt56),  schritt(5.7, schritt57),  schritt(5.8, schritt58),
            schritt(5.9, schritt59)};
}
