// The tables of the first version. Column definitions are written
// "name TYPE[ DEFAULT value]" separated by ", ", as in uSchemaTabellen.cpp.
#include "uBasisSchema.h"

#include "uDB.h"

namespace {

// Wraps one table's name, key column and column text into a TSchemaTabelle, decoding the literals
// as UTF-8; spaltenListe splits the text at the ", " the file comment prescribes, and the two
// trailing members stay empty.
TSchemaTabelle basisTabelle(const char* name, const char* id, const char* spalten)
{
    return {QString::fromUtf8(name), QString::fromUtf8(id), spaltenListe(spalten), {}, {}};
}

// Lists the tables in the order erzeugeBasisSchema creates them. Dates and times are REAL day
// numbers: sqlMonat and sqlJahr add 2415018.5 to such a value before strftime, which reads Julian
// day numbers. The key column differs between tables (id, nID, ID), so each entry names its own.
std::vector<TSchemaTabelle> baueBasisTabellen()
{
    std::vector<TSchemaTabelle> t;

    // Master data.
    t.push_back(basisTabelle("besitzer", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, "
        "nStatus INTEGER, preisstufe INTEGER, KundenNr TEXT, DebitorNr INTEGER, Anrede TEXT, Name TEXT, "
        "Vorname TEXT, Zusatz TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, "
        "TelefonPrivat TEXT, TelefonHandy TEXT, telefon2 TEXT, telefonmobil2 TEXT, FAX TEXT, email TEXT, "
        "email2 TEXT, adresse2 TEXT, geburtstag REAL, aufgenommenam REAL, BLZ TEXT, bank TEXT, KontoNr TEXT, "
        "BLZ2 TEXT, bank2 TEXT, KontoNr2 TEXT, zahlungsweise INTEGER, Bemerkung TEXT, msoutlook INTEGER, "
        "erstelltam REAL, erstelltvon TEXT"));
    // KreditorNr is what naechsteKreditorNr reads; on this empty table it returns StartKreditor.
    // Like stall, the table has the contact-person and bank columns liesAnsprechpartnerUndBank
    // reads except iban, so by the header's rule iban comes with an upgrade step.
    t.push_back(basisTabelle("lieferant", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, Name TEXT, Zusatz TEXT, strasse TEXT, "
        "PLZ TEXT, Ort TEXT, Telefon TEXT, FAX TEXT, url TEXT, email TEXT, Anrede TEXT, Ansprechpartner TEXT, "
        "ATelefonPrivat TEXT, ATelefonHandy TEXT, AErreichVon TEXT, AErreichBis TEXT, aemail TEXT, BLZ TEXT, "
        "bank TEXT, KontoNr TEXT, KreditorNr INTEGER, zahlungsbed TEXT, zahlungsweise INTEGER, skonto REAL, "
        "skontotage INTEGER, erstelltam REAL, erstelltvon TEXT"));
    // The demo's staff rows carry initials, a position and a colour, which this version's columns
    // have no place for.
    t.push_back(basisTabelle("mitarbeiter", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, anrede TEXT, name TEXT, vorname TEXT, strasse TEXT, "
        "plz TEXT, ort TEXT, telefon TEXT, telefonprivat TEXT, telefonhandy TEXT, fax TEXT, email TEXT, "
        "bemerkung TEXT, erstelltam REAL, erstelltvon TEXT"));
    // Shares the column names Anrede through KontoNr with lieferant, which lets one template read
    // and write both tables; lieferant's aemail has no counterpart here.
    t.push_back(basisTabelle("stall", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Name TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, "
        "Telefon TEXT, FAX TEXT, Anrede TEXT, Ansprechpartner TEXT, ATelefonPrivat TEXT, ATelefonHandy TEXT, "
        "AErreichVon TEXT, AErreichBis TEXT, BLZ TEXT, bank TEXT, KontoNr TEXT, Bemerkung TEXT, "
        "erstelltam REAL, erstelltvon TEXT"));
    // Has no adresse column: the owner text a horse keeps comes with the upgrade that first fills
    // it, in the form nameKommaVornameSql builds.
    t.push_back(basisTabelle("pferd", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, Name TEXT, nr TEXT, "
        "RassenIndex INTEGER, nStatus INTEGER, geschlecht TEXT, Alter TEXT, alteram REAL, haltung TEXT, "
        "stellungvo TEXT, stellunghi TEXT, Bemerkung TEXT, erstelltam REAL, erstelltvon TEXT, "
        "Beschlagsrhythmus INTEGER, naechsterBeschlag REAL"));
    // These three tables get only their key column here; each further column today's schema gives
    // them is one an upgrade step adds.
    t.push_back(basisTabelle("SettingsSortier", "nID", "nID INTEGER"));
    t.push_back(basisTabelle("Telefonbuch", "ID", "ID INTEGER"));
    t.push_back(basisTabelle("ZeitraumPferde", "nID", "nID INTEGER"));

    // Business tables.
    t.push_back(basisTabelle("auftrag", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, auftragsnr TEXT, auftragstyp INTEGER, bezeichnung TEXT, "
        "erstelltam REAL, erstelltvon TEXT, besitzerindex INTEGER, mitarbeiterindex INTEGER, termin REAL, "
        "uhrzeit REAL, gedrucktam REAL, abgerechnet INTEGER, abgerechnetam REAL, mahnstufe1druck REAL, "
        "mahnstufe2druck REAL, mahnstufe3druck REAL, mahnstufe4druck REAL, waehrung INTEGER, "
        "npreisstufe INTEGER, mwst REAL, rechbetrag REAL, arbeitsdauer INTEGER, zahlungsart TEXT, "
        "skontotage INTEGER, skontoprozent REAL, bezahlt INTEGER, davonBezahlt REAL, bezahltam REAL, "
        "bezahltwie INTEGER, bezahltwo TEXT, nkonto INTEGER, nKonto2 INTEGER, rechnungsnr TEXT, belegnr TEXT, "
        "buchungstext TEXT, nfibu INTEGER DEFAULT 0, versandart TEXT, lieferbedingung TEXT, bemerkung TEXT"));
    // The loop after it builds belegnrE and belegnrA from one definition, so the two always have
    // identical columns.
    t.push_back(basisTabelle("rechnungsnr", "id", "id INTEGER, rechnungsnr TEXT, auftragsnr TEXT"));
    for (const char* name : {"belegnrE", "belegnrA"})
        t.push_back(basisTabelle(name, "id", "id INTEGER, belegnr TEXT, nr INTEGER"));
    // The retype of the stock finds this spelling: "Artikel", "[Lagerbestand] INTEGER".
    t.push_back(basisTabelle("Artikel", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Zusatz TEXT, Beschreibung TEXT, "
        "VKPreis1 REAL, VKPreis2 REAL, VKPreis3 REAL, VKPreis4 REAL, VKPreis5 REAL, VKPreis1Euro REAL, "
        "VKPreis2Euro REAL, VKPreis3Euro REAL, VKPreis4Euro REAL, VKPreis5Euro REAL, EKPreis REAL, "
        "EKPreisEuro REAL, Position INTEGER, Einheitindex INTEGER, Lieferantindex INTEGER, LagerNr TEXT, "
        "LagerOrt TEXT, Lagerbestand INTEGER, Mindestmenge REAL, erstelltam REAL, erstelltvon TEXT"));
    // Five price levels, each with a Euro column beside it; the mixed spelling preis1 and Preis2
    // does no harm, since the engine matches column names without regard to case.
    t.push_back(basisTabelle("leistungen", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, "
        "preis1 REAL, Preis2 REAL, Preis3 REAL, Preis4 REAL, Preis5 REAL, "
        "preis1Euro REAL, Preis2Euro REAL, Preis3Euro REAL, Preis4Euro REAL, Preis5Euro REAL, "
        "PreisMA REAL, PreisMAEuro REAL, Arbeitsdauer INTEGER, Position INTEGER, erstelltam REAL, "
        "erstelltvon TEXT"));
    // A service group's members are rows of verbindleistgruppe whose leistgruppeindex names it.
    t.push_back(basisTabelle("leistgruppen", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, Position INTEGER, "
        "arbeitsdauer INTEGER, kosten REAL, kosteneuro REAL, erstelltam REAL, erstelltvon TEXT"));
    // nfibu DEFAULT 0 gives a row inserted without that column the value 0 rather than NULL, as on
    // auftrag.
    t.push_back(basisTabelle("kasse", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, neinaus INTEGER, Bezeichnung TEXT, Buchungsnr TEXT, "
        "Buchungstext TEXT, Besitzerindex INTEGER, Lieferantindex INTEGER, Mitarbeiterindex INTEGER, "
        "pferdindex INTEGER, Termin REAL, Uhrzeit REAL, Arbeitsdauer INTEGER, mwst REAL, Betrag REAL, "
        "Waehrung INTEGER, nKonto INTEGER, bezahltam REAL, bezahltwie INTEGER, bezahltwo TEXT, "
        "Bemerkung TEXT, nfibu INTEGER DEFAULT 0, erstelltam REAL, erstelltvon TEXT"));
    t.push_back(basisTabelle("konten", "nID",
        "nID INTEGER, Kontenrahmen TEXT, KontoNr TEXT, KontoName TEXT, Bemerkung TEXT"));
    t.push_back(basisTabelle("kontenrahmen", "nID",
        "nID INTEGER, kontenrahmen TEXT, standardkonto INTEGER, standardkontobuchen INTEGER, "
        "standardkontokasse INTEGER, Beraternummer TEXT, Beratername TEXT, anrede TEXT, Namenskuerzel TEXT, "
        "BeraterEMail TEXT, Mandantennummer TEXT"));
    // termine and termineR come from one definition, so their columns cannot drift apart.
    for (const char* name : {"termine", "termineR"})
        t.push_back(basisTabelle(name, "id",
            "id INTEGER, papierkorb INTEGER DEFAULT 0, ursprung TEXT, nPferd INTEGER, nVorgang INTEGER, "
            "nhufprotokoll INTEGER, thema TEXT, ort TEXT, bemerkung TEXT, beginn REAL, ende REAL, "
            "beginnzeit REAL, endezeit REAL, nMitarbeiter INTEGER, typ INTEGER, zeitpunkt REAL, "
            "rhythmus INTEGER, zeitwoche TEXT, zeitmonat INTEGER, msoutlook INTEGER, erstelltam REAL, "
            "erstelltvon TEXT"));
    t.push_back(basisTabelle("aufgaben", "nID", "nID INTEGER, aufgabe TEXT, fertig INTEGER, pos INTEGER"));
    // tabelle and tabelle_id together point at one row of any table, so one notes table serves
    // every kind of record.
    t.push_back(basisTabelle("notizen", "nID",
        "nID INTEGER, tabelle TEXT, tabelle_id INTEGER, bemerkung TEXT, datum REAL, erstelltam REAL, "
        "erstelltvon TEXT"));
    t.push_back(basisTabelle("papierkorb", "ID",
        "ID INTEGER, name TEXT, tabelle TEXT, loeschdatum REAL, index INTEGER"));

    // Lookup and settings tables.
    t.push_back(basisTabelle("zanrede", "nID", "nID INTEGER, text TEXT, briefanrede TEXT"));
    t.push_back(basisTabelle("zauftragstyp", "nID", "nID INTEGER, text TEXT"));
    t.push_back(basisTabelle("zbeschlagsrhythmus", "nID", "nID INTEGER, text TEXT, tage INTEGER"));
    // Five lookup tables of the same two-column shape, made in one loop.
    for (const char* name : {"zbesonderheiten", "zeisenart", "zhaltung", "zhornqualitaet", "zlieferbedingung"})
        t.push_back(basisTabelle(name, "nID", "nID INTEGER, text TEXT"));
    t.push_back(basisTabelle("zpersonentypen", "nID", "nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT"));
    t.push_back(basisTabelle("zpferdekrankheiten", "nID", "nID INTEGER, text TEXT, typ TEXT, beschreibung TEXT"));
    t.push_back(basisTabelle("zpferderassen", "nID", "nID INTEGER, text TEXT"));
    t.push_back(basisTabelle("zpferdestatus", "nID", "nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT"));
    t.push_back(basisTabelle("zpflegehinweise", "nID", "nID INTEGER, text TEXT"));
    // Pairs a period in days with a percentage, the same two values auftrag holds in skontotage
    // and skontoprozent.
    t.push_back(basisTabelle("zskonto", "nID", "nID INTEGER, tage INTEGER, prozent REAL"));
    t.push_back(basisTabelle("zstrahlfaeule", "nID", "nID INTEGER, text TEXT"));
    t.push_back(basisTabelle("zversandart", "nID", "nID INTEGER, text TEXT"));
    // Created without rows, so holeLastschriftId finds no "Lastschrift" here and returns "n/a" on
    // a base database.
    t.push_back(basisTabelle("zzahlungsart", "nID", "nID INTEGER, text TEXT"));
    t.push_back(basisTabelle("zeitraeume", "nID", "nID INTEGER, nVon INTEGER, nBis INTEGER, text TEXT"));
    // Created without rows, although the demo articles refer to unit ids.
    t.push_back(basisTabelle("einheit", "id", "id INTEGER, einheit TEXT"));
    // The dunning settings come in fours (mahnstufe1 to 4, mahngebuehr1 to 4, text and caption 1
    // to 4), one of each per level; a new level would need a column in each group.
    t.push_back(basisTabelle("settings", "id",
        "id INTEGER, AutoAktuell INTEGER, Listviewstyle INTEGER, Buttonstyle INTEGER, nabrechnungstyp INTEGER, "
        "AutoDebitor INTEGER, StartDebitor INTEGER, AutoKreditor INTEGER, StartKreditor INTEGER, "
        "Basiswaehrung TEXT, Hauptwaehrung INTEGER, Eurofaktor1 REAL, Eurofaktor1seit REAL, Eurofaktor2 REAL, "
        "Eurofaktor2seit REAL, MwSt REAL, mahnstufe1 INTEGER, mahnstufe2 INTEGER, mahnstufe3 INTEGER, "
        "mahnstufe4 INTEGER, mahnbiszum INTEGER, mahngebuehr1 REAL, mahngebuehr2 REAL, mahngebuehr3 REAL, "
        "mahngebuehr4 REAL, mahngebuehrein INTEGER, mahnstufe1text TEXT, mahnstufe1caption TEXT, "
        "mahnstufe2text TEXT, mahnstufe2caption TEXT, mahnstufe3text TEXT, mahnstufe3caption TEXT, "
        "mahnstufe4text TEXT, mahnstufe4caption TEXT, hufprotokollaufrechnung TEXT, nBelegAuto INTEGER, "
        "sBelegPraefixE TEXT, nBelegStartE INTEGER, sBelegPraefixA TEXT, nBelegStartA INTEGER"));
    // Holds two bank accounts for the company, each with IBAN and BIC, unlike the customer and
    // supplier tables of this version.
    t.push_back(basisTabelle("settingsmandant", "nID",
        "nID INTEGER, nMandantNr INTEGER, nFilialNr INTEGER, bezeichnung TEXT, name TEXT, vorname TEXT, "
        "Strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, Mobil TEXT, FAX TEXT, email TEXT, "
        "webseite TEXT, BLZ1 TEXT, Bank1 TEXT, IBAN1 TEXT, BICSWIFT1 TEXT, Konto1 TEXT, BLZ2 TEXT, Bank2 TEXT, "
        "IBAN2 TEXT, BICSWIFT2 TEXT, Konto2 TEXT, Steuernummer TEXT, UStIDNummer TEXT"));
    t.push_back(basisTabelle("settingsplaner", "nID",
        "nID INTEGER, nautoplaner INTEGER, naktivvon INTEGER, naktivbis INTEGER, nzeiteinheit INTEGER, "
        "nfarbe INTEGER"));
    // Tables of early versions that the upgrade drops; nothing reads them.
    t.push_back(basisTabelle("updateinfo", "id", "id INTEGER, text TEXT"));
    t.push_back(basisTabelle("rstd_einst", "id", "id INTEGER, text TEXT"));

    // Link and line tables.
    t.push_back(basisTabelle("verbind", "id", "id INTEGER, pferdindex INTEGER, besitzerindex INTEGER"));
    // The link tables pair rows by index columns, so a horse can have several owners or stables by
    // having several link rows.
    t.push_back(basisTabelle("verbindstall", "id", "id INTEGER, pferdindex INTEGER, stallindex INTEGER"));
    t.push_back(basisTabelle("verbindbesitzstall", "id", "id INTEGER, besitzerindex INTEGER, stallindex INTEGER"));
    // von and bis are REAL day numbers bounding the period a horse's illness lasted.
    t.push_back(basisTabelle("verbindpferdkrankheit", "id",
        "id INTEGER, pferdindex INTEGER, krankheitindex INTEGER, von REAL, bis REAL"));
    // vbauftragpferd and vbkassepferd share their columns: one links a horse and its hoof record
    // to an order, the other to a cash entry.
    t.push_back(basisTabelle("vbauftragpferd", "nID",
        "nID INTEGER, nauftragindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL"));
    t.push_back(basisTabelle("vbkassepferd", "nID",
        "nID INTEGER, nkasseindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL"));
    // The retype of the quantity finds this spelling: "[Anzahl] INTEGER".
    t.push_back(basisTabelle("Verbindauftrag", "id",
        "id INTEGER, auftragindex INTEGER, nvbauftragindex INTEGER, typ INTEGER, index INTEGER, "
        "position INTEGER, nr TEXT, bezeichnung TEXT, Anzahl INTEGER, preis REAL, dauer INTEGER"));
    // anzahl is REAL here, while Verbindauftrag's Anzahl is INTEGER and the retype finds it in
    // that form.
    t.push_back(basisTabelle("verbindleistgruppe", "ID",
        "ID INTEGER, leistgruppeindex INTEGER, typ INTEGER, index INTEGER, anzahl REAL"));
    t.push_back(basisTabelle("verbindprofil", "id",
        "id INTEGER, pferdindex INTEGER, typ INTEGER, index INTEGER, bezeichnung TEXT, anzahl REAL, "
        "preis REAL, dauer INTEGER"));
    // The hoof measurements are kept as TEXT, so they are stored as typed, not as numbers.
    t.push_back(basisTabelle("verbindbeschlag", "id",
        "id INTEGER, pferdindex INTEGER, auftragindex INTEGER, datum REAL, naechstertermin REAL, "
        "besonderheiten TEXT, besonderheitenAlt TEXT, pflegehinweis TEXT, bemerkung TEXT, "
        "zehenwandwinkel TEXT, zw_vr TEXT, zw_hl TEXT, zw_hr TEXT, hufbreite TEXT, strahlfaeule TEXT, "
        "hornqualitaet TEXT, eisengroesse TEXT, eisenart TEXT"));
    return t;
}

} // namespace

// Builds the list on the first call and keeps it for the rest of the program, so the returned
// reference stays valid; C++ runs the initialization of the local static once, even with
// concurrent first calls.
const std::vector<TSchemaTabelle>& basisSchemaTabellen()
{
    static const std::vector<TSchemaTabelle> tabellen = baueBasisTabellen();
    return tabellen;
}

void erzeugeBasisSchema(TDBase& db)
{
    // Turns the journal off until the end of the function; since objects end in reverse order, the
    // transaction below finishes before this one restores the flag, so no CREATE statement ever
    // writes a journal line.
    TJournalAus ohneJournal(db);
    // If a statement throws, the destructor of the transaction rolls back, so the database ends up
    // with all tables of this version or with none.
    TTransaktion transaktion(db);
    // With the journal off, fuehreSqlAus hands each CREATE statement straight to fuehreDirektAus.
    for (const TSchemaTabelle& tabelle : basisSchemaTabellen())
        db.fuehreSqlAus(createTabelleSql(tabelle.name, tabelle.spalten));
    // The journal buffer stayed empty, so the commit writes no journal lines before it.
    transaktion.bestaetige();
}
