// The table list of the database at 8.8. Column definitions are written
// "name TYPE[ DEFAULT value]" separated by ", "; the CREATE statement puts
// every name in square brackets, so names such as Alter, Group and index need
// nothing special here.
#include "uSchema.h"

#include "uDB_Suche.h"
#include "uFehler.h"

QStringList spaltenListe(const char* liste)
{
    if (!*liste)
        return {};
    return QString::fromUtf8(liste).split(QStringLiteral(", "));
}

namespace {

// Five columns per activity letter of a horse's weekly programme.
QString aktivitaetsSpalten()
{
    QStringList spalten;
    for (const char* buchstabe : {"W", "L", "R", "S", "F", "V"}) {
        const QString b = QString::fromLatin1(buchstabe);
        spalten << b + QStringLiteral(" INTEGER") << b + QStringLiteral("_rhythmus INTEGER")
                << b + QStringLiteral("_mitid INTEGER") << b + QStringLiteral("_algtyp INTEGER")
                << b + QStringLiteral("_algid INTEGER");
    }
    return spalten.join(QStringLiteral(", "));
}

// The plain lookup lists: nID and text.
TSchemaTabelle nachschlage(const char* name)
{
    return {QString::fromUtf8(name), QStringLiteral("nID"), spaltenListe("nID INTEGER, text TEXT"), {}, {}};
}

TSchemaTabelle tabelle(const char* name, const char* id, const char* spalten,
                       const char* verweise = "")
{
    return {QString::fromUtf8(name), QString::fromUtf8(id), spaltenListe(spalten), spaltenListe(verweise), {}};
}

std::vector<TSchemaTabelle> baueTabellen()
{
    std::vector<TSchemaTabelle> t;
    t.push_back(tabelle("_dbversion", "nID",
        "nID INTEGER, db_version TEXT, prog_version TEXT, changedate REAL, user TEXT, rechnerid TEXT, "
        "rechnerid2 TEXT, rechnerid3 TEXT, rechnerid4 TEXT, rechnerid5 TEXT"));
    t.push_back(tabelle("_tblOffsets", "", "tbl TEXT, idMax INTEGER DEFAULT 0"));

    // Master data.
    t.push_back(tabelle("besitzer", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, "
        "nStatus INTEGER, status TEXT, preisstufe INTEGER, KundenNr TEXT, DebitorNr INTEGER, Anrede TEXT, "
        "duzen INTEGER, Name TEXT, Vorname TEXT, Zusatz TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, "
        "Telefon TEXT, TelefonPrivat TEXT, TelefonHandy TEXT, telefon2 TEXT, telefonmobil2 TEXT, FAX TEXT, "
        "email TEXT, email2 TEXT, url TEXT, adresse2 TEXT, account TEXT, unternehmen TEXT, position TEXT, "
        "geburtstag REAL, aufgenommenam REAL, kuendigungam REAL, kuendigungsgrund TEXT, kfzkennzeichen TEXT, "
        "kfzstandort TEXT, BLZ TEXT, bank TEXT, bic_swift TEXT, KontoNr TEXT, iban TEXT, BLZ2 TEXT, bank2 TEXT, "
        "bic_swift2 TEXT, KontoNr2 TEXT, iban2 TEXT, ust_id TEXT, USt1 REAL DEFAULT -1.0, USt2 REAL DEFAULT -1.0, "
        "zahlungsweise INTEGER, mitarbeiterID INTEGER DEFAULT 0, rst_fEinh REAL, rst_Intervall INTEGER, "
        "rst_fHinzu REAL, rst_fErhoehtAm INTEGER, bProfil INTEGER, Bemerkung TEXT, foto TEXT, Tags TEXT, "
        "msoutlook INTEGER, erstelltam REAL, erstelltvon TEXT",
        "nStatus, zahlungsweise, mitarbeiterID"));
    // The fields of the customer list, which its search offers.
    t.back().suchSpalten = spaltenListe("Name, Vorname, KundenNr, strasse, Land, PLZ, Ort, Telefon, email");
    t.push_back(tabelle("lieferant", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, Name TEXT, Zusatz TEXT, strasse TEXT, "
        "land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, FAX TEXT, url TEXT, email TEXT, Anrede TEXT, "
        "Ansprechpartner TEXT, ATelefonPrivat TEXT, ATelefonHandy TEXT, AErreichVon TEXT, AErreichBis TEXT, "
        "aemail TEXT, BLZ TEXT, bank TEXT, KontoNr TEXT, iban TEXT, KreditorNr INTEGER, zahlungsbed TEXT, "
        "zahlungsweise INTEGER, skonto REAL, skontotage INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT",
        "zahlungsweise"));
    t.push_back(tabelle("mitarbeiter", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, Farbe INTEGER DEFAULT 16777215, anrede TEXT, "
        "name TEXT, vorname TEXT, kuerzel TEXT, strasse TEXT, plz TEXT, ort TEXT, geburtstag REAL, "
        "position TEXT, telefon TEXT, telefonprivat TEXT, telefonhandy TEXT, fax TEXT, email TEXT, "
        "bemerkung TEXT, foto TEXT, Tags TEXT, erstelltam REAL, erstelltvon TEXT"));
    t.push_back(tabelle("stall", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Name TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, "
        "Telefon TEXT, FAX TEXT, Anrede TEXT, Ansprechpartner TEXT, ATelefonPrivat TEXT, ATelefonHandy TEXT, "
        "AErreichVon TEXT, AErreichBis TEXT, BLZ TEXT, bank TEXT, KontoNr TEXT, iban TEXT, Bemerkung TEXT, "
        "Tags TEXT, erstelltam REAL, erstelltvon TEXT"));
    {
        const QString pferd = QStringLiteral(
            "id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, Name TEXT, nr TEXT, "
            "nTierart INTEGER DEFAULT 0, tierart TEXT, RassenIndex INTEGER, rasse TEXT, nStatus INTEGER, "
            "status TEXT, farbe TEXT, sfarbskala TEXT, geschlecht TEXT, Alter TEXT, alteram REAL, "
            "geburtsdatum REAL, todesdatum REAL, aufgenommenAm REAL, bSchlachtpferd INTEGER DEFAULT 0, "
            "pass INTEGER, kennzeichnung TEXT, kennz_nr TEXT, versnr TEXT, lebensnr TEXT, schranknr TEXT, "
            "halsbandnr TEXT, gewicht REAL, stockmass REAL, haltung TEXT, stellungvo TEXT, stellunghi TEXT, "
            "Bemerkung TEXT, Tags TEXT, erstelltam REAL, erstelltvon TEXT, "
            "idAdresse INTEGER, adresse TEXT, idvet INTEGER, idStall INTEGER, Stall TEXT, idKoppel INTEGER, "
            "Koppel TEXT, einst_vertrag TEXT, beritt_vertrag TEXT, koppel_vertrag TEXT, "
            "Beschlagsrhythmus INTEGER, rhythmus TEXT, letzterbeschlag REAL, naechsterBeschlag REAL, "
            "bProfil INTEGER, naechsterVetTermin REAL, nae_termin_vet REAL, ") + aktivitaetsSpalten();
        t.push_back({QStringLiteral("pferd"), QStringLiteral("id"), pferd.split(QStringLiteral(", ")),
                     spaltenListe("idAdresse, idvet, idStall, idKoppel, RassenIndex, nStatus, nTierart, Beschlagsrhythmus"),
                     spaltenListe("Name")});
    }
    t.push_back(tabelle("kennwort", "nID",
        "nID INTEGER, Username TEXT, Group TEXT, Password TEXT, rechte INTEGER DEFAULT 0, rechtecrypt TEXT"));
    t.push_back(tabelle("SettingsSortier", "nID", "nID INTEGER"));
    t.push_back(tabelle("Telefonbuch", "ID", "ID INTEGER"));
    t.push_back(tabelle("ZeitraumPferde", "nID", "nID INTEGER"));

    // Business tables.
    t.push_back(tabelle("auftrag", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, auftragsnr TEXT, auftragstyp INTEGER, sAuftyp TEXT, "
        "bezeichnung TEXT, monat TEXT, rstd INTEGER DEFAULT 0, erstelltam REAL, erstelltvon TEXT, "
        "besitzerindex INTEGER, adresse TEXT, mitarbeiterindex INTEGER, "
        "termin REAL, uhrzeit REAL, angebotam REAL, gedrucktam REAL, abgerechnet INTEGER, abgerechnetam REAL, "
        "mahnstufe1druck REAL, mahnstufe2druck REAL, mahnstufe3druck REAL, mahnstufe4druck REAL, "
        "waehrung INTEGER, npreisstufe INTEGER, mwst REAL, rechbetrag REAL, rechbetrag2 REAL DEFAULT 0, "
        "arbeitsdauer INTEGER, zahlungsart TEXT, skontotage INTEGER, skontoBetrag REAL DEFAULT 0.0, "
        "skontoprozent REAL, skontoText TEXT, skonto REAL DEFAULT 0, bezahlt INTEGER, davonBezahlt REAL, "
        "bezahltam REAL, bezahltwie INTEGER, bezahltwo TEXT, nkonto INTEGER, nKonto2 INTEGER, "
        "rechnungsnr TEXT, belegnr TEXT, buchungstext TEXT, nfibu INTEGER DEFAULT 0, storniert INTEGER, "
        "Lieferung INTEGER DEFAULT 0, geliefertam REAL DEFAULT 0.0, lieferNotiz TEXT, versandart TEXT, "
        "lieferbedingung TEXT, bemerkung TEXT",
        "auftragstyp, besitzerindex, mitarbeiterindex, bezahltwie, termin, gedrucktam, bezahltam, auftragsnr"));
    t.push_back(tabelle("rechnungsnr", "id",
        "id INTEGER, rechnungsnr TEXT, auftragsnr TEXT, r_kreis TEXT, r_start INTEGER, r_nr INTEGER"));
    for (const char* name : {"belegnrE", "belegnrA"})
        t.push_back(tabelle(name, "id",
            "id INTEGER, belegnr TEXT, nr INTEGER, b_kreis TEXT, b_start INTEGER, b_nr INTEGER"));
    // The upgrade's table copy finds this statement by the exact spelling
    // "Artikel" and "[Lagerbestand] REAL".
    t.push_back(tabelle("Artikel", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Zusatz TEXT, Beschreibung TEXT, "
        "MwSt REAL, VKPreis1 REAL, VKPreis2 REAL, VKPreis3 REAL, VKPreis4 REAL, VKPreis5 REAL, "
        "VKPreis1Euro REAL, VKPreis2Euro REAL, VKPreis3Euro REAL, VKPreis4Euro REAL, VKPreis5Euro REAL, "
        "EKPreis REAL, EKPreisEuro REAL, Position INTEGER, Einheitindex INTEGER, Einheit TEXT, "
        "Lieferantindex INTEGER, LagerNr TEXT, LagerOrt TEXT, Lagerbestand REAL, Mindestmenge REAL, "
        "s_kat_u_farbe TEXT, appID INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT",
        "Einheitindex, Lieferantindex"));
    t.push_back(tabelle("leistungen", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, MwSt REAL, "
        "preis1 REAL, Preis2 REAL, Preis3 REAL, Preis4 REAL, Preis5 REAL, "
        "preis1Euro REAL, Preis2Euro REAL, Preis3Euro REAL, Preis4Euro REAL, Preis5Euro REAL, "
        "PreisMA REAL, PreisMAEuro REAL, Arbeitsdauer INTEGER, Position INTEGER, s_kat_u_farbe TEXT, "
        "appID INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT"));
    t.push_back(tabelle("leistgruppen", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, Position INTEGER, "
        "arbeitsdauer INTEGER, kosten REAL, kosteneuro REAL, s_kat_u_farbe TEXT, appID INTEGER, Tags TEXT, "
        "erstelltam REAL, erstelltvon TEXT"));
    t.push_back(tabelle("kasse", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, neinaus INTEGER, Bezeichnung TEXT, Buchungsnr TEXT, "
        "Buchungstext TEXT, Besitzerindex INTEGER, Lieferantindex INTEGER, Mitarbeiterindex INTEGER, "
        "pferdindex INTEGER, Termin REAL, Uhrzeit REAL, Arbeitsdauer INTEGER, mwst REAL, Betrag REAL, "
        "prozentual REAL DEFAULT 100.0, Waehrung INTEGER, nKonto INTEGER, bezahltam REAL, bezahltwie INTEGER, "
        "bezahltwo TEXT, Bemerkung TEXT, tags TEXT, rstd INTEGER DEFAULT 0, nfibu INTEGER DEFAULT 0, "
        "erstelltam REAL, erstelltvon TEXT",
        "Besitzerindex, Lieferantindex, Mitarbeiterindex, pferdindex, Termin"));
    t.push_back(tabelle("konten", "nID",
        "nID INTEGER, Kontenrahmen TEXT, KontoNr TEXT, KontoName TEXT, Bemerkung TEXT"));
    t.push_back(tabelle("kontenrahmen", "nID",
        "nID INTEGER, kontenrahmen TEXT, standardkonto INTEGER, standardkonto2 INTEGER, "
        "standardkontobuchen INTEGER, standardkontokasse INTEGER, Beraternummer TEXT, Beratername TEXT, "
        "anrede TEXT, Namenskuerzel TEXT, BeraterEMail TEXT, Mandantennummer TEXT"));
    // The appointment dialog writes one field list into either table.
    for (const char* name : {"termine", "termineR"})
        t.push_back(tabelle(name, "id",
            "id INTEGER, papierkorb INTEGER DEFAULT 0, ursprung TEXT, nPferd INTEGER, nVorgang INTEGER, "
            "nhufprotokoll INTEGER, thema TEXT, ort TEXT, bemerkung TEXT, beginn REAL, ende REAL, "
            "beginnzeit REAL, endezeit REAL, nMitarbeiter INTEGER, Kategorie INTEGER, typ INTEGER, "
            "zeitpunkt REAL, rhythmus INTEGER, zeitwoche TEXT, zeitmonat INTEGER, msoutlook INTEGER, "
            "erstelltam REAL, erstelltvon TEXT",
            "nPferd, nVorgang, nhufprotokoll, nMitarbeiter, beginn"));
    t.push_back(tabelle("aufgaben", "nID",
        "nID INTEGER, aufgabe TEXT, fertig INTEGER, pos INTEGER, idMit INTEGER DEFAULT 0"));
    t.push_back(tabelle("notizen", "nID",
        "nID INTEGER, tabelle TEXT, tabelle_id INTEGER, bemerkung TEXT, datum REAL, tags TEXT, "
        "erstelltam REAL, erstelltvon TEXT",
        "tabelle_id"));
    t.push_back(tabelle("papierkorb", "ID",
        "ID INTEGER, name TEXT, tabelle TEXT, loeschdatum REAL, index INTEGER", "index"));

    // Tables the upgrade steps create.
    t.push_back(tabelle("behandlung", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, idKd INTEGER DEFAULT 0, Kd TEXT, "
        "idMit INTEGER DEFAULT 0, Mit TEXT, idPfd INTEGER DEFAULT 0, Pfd TEXT, Termin REAL, "
        "Dauer INTEGER DEFAULT 0, nPreisstufe INTEGER DEFAULT 0, nRechnung INTEGER DEFAULT 0, "
        "idRechnung INTEGER, storniert INTEGER DEFAULT 0, t1 TEXT, t2 TEXT, t3 TEXT, t4 TEXT, t5 TEXT, "
        "t6 TEXT, t7 TEXT, Diagnose TEXT, erstelltam REAL, erstelltvon TEXT, rechnr TEXT, gewicht TEXT",
        "idKd, idMit, idPfd, idRechnung"));
    t.push_back(tabelle("verbindbehandlung", "id",
        "id INTEGER, idBhnd INTEGER, typ INTEGER, idA_L_GR INTEGER, nr TEXT, bezeichnung TEXT, einheit TEXT, "
        "anzahl REAL, preis REAL, ust REAL, dauer REAL",
        "idBhnd, idA_L_GR"));
    t.push_back(tabelle("buchung", "id", "id INTEGER, Hash TEXT", "Hash"));
    t.push_back(tabelle("buchung_paare", "id",
        "id INTEGER, hbci_lief TEXT, lief TEXT, hbci_buchtext TEXT, buchtext TEXT"));
    t.push_back(tabelle("dokumente", "id",
        "id INTEGER, tabelle TEXT, idTab INTEGER, dateityp TEXT, pfad_lokal TEXT, pfad_rel TEXT, "
        "relevanz INTEGER, notiz TEXT, erstelltam REAL, erstelltvon TEXT",
        "idTab"));
    t.push_back(tabelle("fuhrpark", "id",
        "id INTEGER, papierkorb INTEGER DEFAULT 0, kennzeichen TEXT, modell TEXT, typ TEXT, farbe TEXT, "
        "jahr_herstellung REAL, jahr_kauf REAL, fahrgestellnr TEXT, kraftstoff INTEGER, odometer INTEGER, "
        "naewartung REAL, anschaffungswert REAL, zinssatz REAL, reifenkosten REAL, kraftstoffkosten REAL, "
        "schmierstoffkosten REAL, wartungskosten REAL, reparatur_ruecklage REAL, nutzungsdauer_j INTEGER, "
        "gesamtfahrleistung_km INTEGER, reifenfahrleistung_km INTEGER, kfzsteuer REAL, haftpflicht REAL, "
        "fahrzeugvers REAL, miete REAL, hu REAL"));
    t.push_back(tabelle("futterplan", "id",
        "id INTEGER, idPferd INTEGER, idFPTyp INTEGER, von REAL, bis REAL", "idPferd, idFPTyp"));
    t.push_back(tabelle("futterplantempl", "id",
        "id INTEGER, Name TEXT, NameKurz TEXT, Farbe INTEGER, isTemplate INTEGER, "
        "momo TEXT, momi TEXT, moab TEXT, mozu TEXT, dimo TEXT, dimi TEXT, diab TEXT, dizu TEXT, "
        "mimo TEXT, mimi TEXT, miab TEXT, mizu TEXT, domo TEXT, domi TEXT, doab TEXT, dozu TEXT, "
        "frmo TEXT, frmi TEXT, frab TEXT, frzu TEXT, samo TEXT, sami TEXT, saab TEXT, sazu TEXT, "
        "somo TEXT, somi TEXT, soab TEXT, sozu TEXT"));
    t.push_back(tabelle("Koppel", "id",
        "id INTEGER, Papierkorb INTEGER DEFAULT 0, Status INTEGER, Bezeichnung TEXT, Lage TEXT, "
        "Kapazitaet_Pfd INTEGER, Belegung_Pfd INTEGER, Groesse_x REAL, Groesse_y REAL, Groesse_qm REAL, "
        "Bodentyp INTEGER, Zauntyp INTEGER, Infrastruktur TEXT"));
    t.push_back(tabelle("kotuntersuchung", "id",
        "id INTEGER, idPferd INTEGER, idVet INTEGER, datum REAL, strongy TEXT, magendarm TEXT, asca TEXT, "
        "lunge TEXT, cocci TEXT, band TEXT, leberegel TEXT, giardien TEXT, krypto TEXT, sand TEXT, "
        "erstelltam REAL, erstelltvon TEXT",
        "idPferd, idVet"));
    t.push_back(tabelle("mitarbeiterzeiten", "id",
        "id INTEGER, idMitarbeiter INTEGER, typ INTEGER, von REAL, bis REAL, vertreter TEXT, gestellt_am REAL, "
        "genehmigt_am REAL, abgelehnt_am REAL, genommen INTEGER, bemerkung TEXT",
        "idMitarbeiter"));
    t.push_back(tabelle("pedigree", "id",
        "id INTEGER, idPferd INTEGER, V TEXT, M TEXT, VV TEXT, MV TEXT, VM TEXT, MM TEXT, VVV TEXT, MVV TEXT, "
        "VMV TEXT, MMV TEXT, VVM TEXT, MVM TEXT, VMM TEXT, MMM TEXT",
        "idPferd"));
    t.push_back(tabelle("pension", "id",
        "id INTEGER, idKd INTEGER, idPfd INTEGER, jahr INTEGER, 1 INTEGER, 2 INTEGER, 3 INTEGER, 4 INTEGER, "
        "5 INTEGER, 6 INTEGER, 7 INTEGER, 8 INTEGER, 9 INTEGER, 10 INTEGER, 11 INTEGER, 12 INTEGER",
        "idKd, idPfd"));
    t.push_back(tabelle("pferdimpfung", "ID",
        "ID INTEGER, PferdID INTEGER, Jahr INTEGER, Status INTEGER, geplant INTEGER, erledigt INTEGER, "
        "impfung1 REAL, wk_jan REAL, impfung2 REAL, wk_aprilmai REAL, impfung3 REAL, wk_junijuli REAL, "
        "impfung4 REAL, wk_augsept REAL, impfung5 REAL, wk_oktnov REAL, impftyp1 INTEGER, impftyp2 INTEGER, "
        "impftyp3 INTEGER, impftyp4 INTEGER, impftyp5 INTEGER, impfung6 INTEGER",
        "PferdID"));
    t.push_back(tabelle("programm", "id",
        "id INTEGER, idKd INTEGER, idPfd INTEGER, idMit INTEGER, datum REAL, Typ INTEGER, auspraegung TEXT, "
        "sonstiges TEXT",
        "idKd, idPfd, idMit"));
    t.push_back(tabelle("rstd_einst_allg", "id", "id INTEGER, name TEXT, typ TEXT, wert TEXT"));
    t.push_back(tabelle("rstd_einst_std", "id",
        "id INTEGER, std_typ INTEGER, std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, "
        "std_einh REAL, std_farbe INTEGER"));
    t.push_back(tabelle("rstd_stunde", "id",
        "id INTEGER, idStall INTEGER DEFAULT 0, datum REAL, idMit INTEGER, Mit TEXT, std_typ INTEGER, "
        "std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, std_einh REAL, std_farbe INTEGER, "
        "dauer REAL, notiz TEXT, tag TEXT",
        "idStall, idMit"));
    t.push_back(tabelle("rstd_teilnahme", "id",
        "id INTEGER, idStd INTEGER, idKd INTEGER, Kd TEXT, idPfd INTEGER, Pfd TEXT, kd_punkte REAL, "
        "tn_status INTEGER, tn_vorschlag INTEGER DEFAULT 0, fdt_status REAL",
        "idStd, idKd, idPfd"));
    t.push_back(tabelle("rstd_vorgaben", "id",
        "id INTEGER, Papierkorb INTEGER DEFAULT 0, rstdTyp INTEGER DEFAULT 0, idMit INTEGER DEFAULT 0, "
        "Typ INTEGER DEFAULT 0, ZeitPunkt REAL, ZeitMonat INTEGER DEFAULT 0, ZeitWoche TEXT, "
        "Rhythmus INTEGER DEFAULT 0, Beginn REAL, Ende REAL, Beginnzeit REAL, Endezeit REAL, erstelltam REAL, "
        "erstelltvon TEXT, Bemerkung TEXT, Kategorie INTEGER, idstall INTEGER DEFAULT 0",
        "idMit, idstall"));
    t.push_back(tabelle("rstd_vorgabe_schueler", "id", "id INTEGER, idV INTEGER, idKd INTEGER, aktiv INTEGER",
        "idV, idKd"));
    t.push_back(tabelle("rstd_zahlung", "id",
        "id INTEGER, idKd INTEGER DEFAULT 0, datum REAL, betrag REAL, idMit INTEGER DEFAULT 0", "idKd"));
    t.push_back(tabelle("stallintern", "id",
        "id INTEGER, typ TEXT, name TEXT, anzboxen INTEGER DEFAULT 0, anzreihen INTEGER DEFAULT 0, "
        "skalierung INTEGER DEFAULT 75, bgcolor INTEGER DEFAULT 16777215, papierkorb INTEGER DEFAULT 0, "
        "gesperrt INTEGER DEFAULT 0, iGruppe INTEGER, xPos INTEGER, yPos INTEGER, nr_order TEXT, "
        "nr_start INTEGER DEFAULT 1, b_reitplaner INTEGER DEFAULT 1"));
    t.push_back(tabelle("stallboxen_neu", "id",
        "id INTEGER, idStallIntern INTEGER, BoxNr INTEGER, BoxName TEXT, BoxArt INTEGER, bGesperrt INTEGER, "
        "bFohlen INTEGER DEFAULT 0, idPferd INTEGER, von REAL, bis REAL, bPaddock INTEGER, "
        "bKoppelzugang INTEGER, bFuettern INTEGER, Fuettern_Rhythmus INTEGER, Fuettern_idMit INTEGER, "
        "Misten INTEGER, Misten_Rhythmus INTEGER, Misten_idMit INTEGER, Saeubern INTEGER, "
        "Saeubern_Rhythmus INTEGER, Saeubern_idMit INTEGER, preis REAL",
        "idStallIntern, idPferd"));

    // Lookup and settings tables.
    t.push_back(tabelle("zanrede", "nID", "nID INTEGER, text TEXT, briefanrede TEXT"));
    t.push_back(tabelle("zauftragstyp", "nID", "nID INTEGER, text TEXT, report TEXT, titel TEXT"));
    t.push_back(tabelle("zbeschlagsrhythmus", "nID", "nID INTEGER, text TEXT, tage INTEGER"));
    t.push_back(nachschlage("zbesonderheiten"));
    t.push_back(nachschlage("zeisenart"));
    t.push_back(nachschlage("zhaltung"));
    t.push_back(nachschlage("zhornqualitaet"));
    t.push_back(nachschlage("zlieferbedingung"));
    t.push_back(tabelle("zpersonentypen", "nID", "nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT"));
    t.push_back(tabelle("zpferdekrankheiten", "nID",
        "nID INTEGER, text TEXT, typ TEXT, beschreibung TEXT, skizze_dateiname TEXT"));
    t.push_back(nachschlage("zpferderassen"));
    t.push_back(tabelle("zpferdestatus", "nID", "nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT"));
    t.push_back(nachschlage("zpflegehinweise"));
    t.push_back(tabelle("zskonto", "nID",
        "nID INTEGER, text TEXT, tage INTEGER, betrag REAL DEFAULT 0.0, prozent REAL, rechtext TEXT, "
        "rechbemerkung TEXT"));
    t.push_back(nachschlage("zstrahlfaeule"));
    t.push_back(nachschlage("zversandart"));
    t.push_back(tabelle("zzahlungsart", "nID",
        "nID INTEGER, text TEXT, nskonto INTEGER, nskonto2 INTEGER, kasse INTEGER", "nskonto"));
    t.push_back(tabelle("zeitraeume", "nID", "nID INTEGER, nVon INTEGER, nBis INTEGER, text TEXT"));
    t.push_back(tabelle("zKategorie", "nID",
        "nID INTEGER, Tabelle TEXT, Name TEXT, Farbe INTEGER DEFAULT 16777215, Bemerkung TEXT"));
    t.push_back(tabelle("zTierarten", "nID",
        "tmp REAL, nID INTEGER, Schluessel INTEGER DEFAULT 0, Text BLOB, Text_lang BLOB, Skizze_dateiname BLOB"));
    t.push_back(tabelle("einheit", "id", "id INTEGER, einheit TEXT"));
    t.push_back(tabelle("settings", "id",
        "id INTEGER, AutoAktuell INTEGER, Listviewstyle INTEGER, Buttonstyle INTEGER, nabrechnungstyp INTEGER, "
        "AutoDebitor INTEGER, StartDebitor INTEGER, AutoKreditor INTEGER, StartKreditor INTEGER, "
        "Basiswaehrung TEXT, Hauptwaehrung INTEGER, Eurofaktor1 REAL, Eurofaktor1seit REAL, Eurofaktor2 REAL, "
        "Eurofaktor2seit REAL, MwSt REAL, mwst2 REAL DEFAULT 0, mahnstufe1 INTEGER, mahnstufe2 INTEGER, "
        "mahnstufe3 INTEGER, mahnstufe4 INTEGER, mahnbiszum INTEGER, mahngebuehr1 REAL, mahngebuehr2 REAL, "
        "mahngebuehr3 REAL, mahngebuehr4 REAL, mahngebuehrein INTEGER, mahnstufe1text TEXT, "
        "mahnstufe1caption TEXT, mahnstufe2text TEXT, mahnstufe2caption TEXT, mahnstufe3text TEXT, "
        "mahnstufe3caption TEXT, mahnstufe4text TEXT, mahnstufe4caption TEXT, hufprotokollaufrechnung TEXT, "
        "nBelegAuto INTEGER, sBelegPraefixE TEXT, nBelegStartE INTEGER, sBelegPraefixA TEXT, "
        "nBelegStartA INTEGER"));
    t.push_back(tabelle("settings2", "id", "id INTEGER, var TEXT, wert TEXT, kuerzel TEXT"));
    t.push_back(tabelle("settingsmandant", "nID",
        "nID INTEGER, nMandantNr INTEGER, nFilialNr INTEGER, bezeichnung TEXT, name TEXT, vorname TEXT, "
        "Strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, Mobil TEXT, FAX TEXT, email TEXT, "
        "webseite TEXT, BLZ1 TEXT, Bank1 TEXT, IBAN1 TEXT, BICSWIFT1 TEXT, Konto1 TEXT, BLZ2 TEXT, Bank2 TEXT, "
        "IBAN2 TEXT, BICSWIFT2 TEXT, Konto2 TEXT, Steuernummer TEXT, UStIDNummer TEXT"));
    t.push_back(tabelle("settingsplaner", "nID",
        "nID INTEGER, nautoplaner INTEGER, naktivvon INTEGER, naktivbis INTEGER, nzeiteinheit INTEGER, "
        "nfarbe INTEGER"));

    // Link and line tables.
    t.push_back(tabelle("verbind", "id",
        "id INTEGER, pferdindex INTEGER, besitzerindex INTEGER, typ INTEGER DEFAULT 0",
        "pferdindex, besitzerindex"));
    t.push_back(tabelle("verbindstall", "id", "id INTEGER, pferdindex INTEGER, stallindex INTEGER",
        "pferdindex, stallindex"));
    t.push_back(tabelle("verbindbesitzstall", "id", "id INTEGER, besitzerindex INTEGER, stallindex INTEGER",
        "besitzerindex, stallindex"));
    t.push_back(tabelle("verbindpferdkrankheit", "id",
        "id INTEGER, pferdindex INTEGER, krankheitindex INTEGER, von REAL, bis REAL, behandlung TEXT, "
        "therapie TEXT, iZustand INTEGER DEFAULT 0",
        "pferdindex, krankheitindex"));
    t.push_back(tabelle("vbauftragpferd", "nID",
        "nID INTEGER, nauftragindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL, "
        "uhrzeit REAL",
        "nauftragindex, npferdindex, nhufprotokoll"));
    t.push_back(tabelle("vbkassepferd", "nID",
        "nID INTEGER, nkasseindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL",
        "nkasseindex, npferdindex, nhufprotokoll"));
    // The upgrade's table copy finds this statement by the exact spelling
    // "Verbindauftrag" and "[Anzahl] REAL".
    t.push_back(tabelle("Verbindauftrag", "id",
        "id INTEGER, auftragindex INTEGER, nvbauftragindex INTEGER, typ INTEGER, index INTEGER, "
        "position INTEGER, nr TEXT, bezeichnung TEXT, Anzahl REAL, preis REAL, mwst REAL DEFAULT 0, "
        "dauer INTEGER, freezeLAGrp TEXT, geliefert TEXT",
        "auftragindex, nvbauftragindex, index"));
    t.push_back(tabelle("verbindleistgruppe", "ID",
        "ID INTEGER, leistgruppeindex INTEGER, typ INTEGER, index INTEGER, anzahl REAL, position INTEGER",
        "leistgruppeindex, index"));
    t.push_back(tabelle("verbindprofil", "id",
        "id INTEGER, pferdindex INTEGER, kdIndex INTEGER, pfd_kd INTEGER, typ INTEGER, index INTEGER, "
        "bezeichnung TEXT, anzahl REAL, preis REAL, dauer INTEGER, W INTEGER, M INTEGER, Q INTEGER, "
        "J INTEGER, autoIDX TEXT",
        "pferdindex, kdIndex, index"));
    {
        QStringList huf;
        huf << QStringLiteral("id INTEGER") << QStringLiteral("pferdindex INTEGER")
            << QStringLiteral("auftragindex INTEGER") << QStringLiteral("datum REAL")
            << QStringLiteral("datumbis REAL") << QStringLiteral("naechstertermin REAL")
            << QStringLiteral("id_mit INTEGER") << QStringLiteral("status TEXT")
            << QStringLiteral("edit_huf1_4 INTEGER DEFAULT 0") << QStringLiteral("ppn_name TEXT")
            << QStringLiteral("tierart TEXT") << QStringLiteral("geschlecht TEXT")
            << QStringLiteral("alter INTEGER") << QStringLiteral("id_pferd INTEGER")
            << spaltenListe("behandlung TEXT, besonderheiten TEXT, besonderheitenAlt TEXT, pflegehinweis TEXT, "
                     "bemerkung TEXT, zehenwandwinkel TEXT, zw_vr TEXT, zw_hl TEXT, zw_hr TEXT");
        for (const char* wert : {"hufbreite", "strahlfaeule", "hornqualitaet", "eisengroesse", "eisenart"})
            for (const char* endung : {"", "_vr", "_hl", "_hr"})
                huf << QString::fromLatin1(wert) + QString::fromLatin1(endung) + QStringLiteral(" TEXT");
        huf << spaltenListe("z_ges TEXT, z_vl TEXT, z_vr TEXT, z_hl TEXT, z_hr TEXT, txt_vl TEXT, txt_vr TEXT, "
                     "txt_hl TEXT, txt_hr TEXT");
        t.push_back({QStringLiteral("verbindbeschlag"), QStringLiteral("id"), huf,
                     spaltenListe("pferdindex, auftragindex, id_mit"), {}});
    }
    return t;
}

} // namespace

const std::vector<TSchemaTabelle>& schemaTabellen()
{
    static const std::vector<TSchemaTabelle> tabellen = baueTabellen();
    return tabellen;
}

const TSchemaTabelle& schemaTabelle(const QString& name)
{
    for (const TSchemaTabelle& tabelle : schemaTabellen())
        if (tabelle.name.compare(name, Qt::CaseInsensitive) == 0)
            return tabelle;
    throw EFehler(QStringLiteral("Unknown table \"%1\"").arg(name));
}

QStringList spaltenVon(const QString& tabelle)
{
    QStringList namen;
    for (const QString& definition : schemaTabelle(tabelle).spalten)
        namen << definition.section(QLatin1Char(' '), 0, 0).toLower();
    return namen;
}

namespace {
// What an open item's dunning state is read from, the date first.
constexpr const char* kOffeneRechnungSpalten =
    "gedrucktam, abgerechnet, bezahlt, papierkorb, storniert, auftragstyp, mahnstufe1druck, mahnstufe2druck, "
    "mahnstufe3druck, mahnstufe4druck, rechbetrag2, waehrung, davonbezahlt, mwst";
// What the day lists read of a day's appointment, its day and time first.
constexpr const char* kTagesTerminSpalten =
    "beginn, beginnzeit, ende, ursprung, id, thema, bemerkung, ort, nMitarbeiter, Kategorie, endezeit, nPferd, "
    "papierkorb";
// What the count of due dunning letters reads besides its index's keys.
constexpr const char* kMahnungSpalten =
    "gedrucktam, mahnstufe1druck, mahnstufe2druck, mahnstufe3druck, mahnstufe4druck, rechbetrag2, bezahlt, "
    "abgerechnet, papierkorb, storniert, auftragstyp";
}  // namespace

const std::vector<TSchemaIndex>& schemaIndizes()
{
    static const std::vector<TSchemaIndex> indizes = {
        // The highest order or invoice number is one index entry, not every row.
        {QStringLiteral("idx_auftrag_nummer"), QStringLiteral("auftrag"), spaltenListe("auftragsnr"), sqlAuftragsNummer(), {}},
        {QStringLiteral("idx_rechnungsnr_kreis"), QStringLiteral("rechnungsnr"), spaltenListe("r_kreis, r_start, r_nr"),
         QStringLiteral("r_kreis, r_start, r_nr"), {}},
        // The open invoices: the open items (their window without the
        // settled ones, a customer's count, an invoice's reminder of the
        // earlier ones) are found among these, however many orders have been
        // paid. It carries the columns an open item's dunning state is read
        // from; the count of due letters has its own index (below).
        {QStringLiteral("idx_auftrag_offene_rechnungen"), QStringLiteral("auftrag"), spaltenListe(kOffeneRechnungSpalten),
         QString::fromLatin1(kOffeneRechnungSpalten), QStringLiteral("abgerechnet = -1 AND bezahlt IS NOT -1")},
        // The open invoices by how many letters were printed and the date the
        // dunning rule weighs last: the count of due letters is a range of
        // it for each number of letters, not a judgement of every open
        // invoice; the number of open invoices is the count of its entries.
        // It holds every column the count names, so it never reads a row.
        {QStringLiteral("idx_auftrag_mahnung"), QStringLiteral("auftrag"), spaltenListe(kMahnungSpalten),
         QStringLiteral("%1, %2, %3").arg(sqlMahnFolge(), sqlMahnDatum(), QString::fromLatin1(kMahnungSpalten)),
         sqlOffeneRechnung()},
        // The long appointments by their last day: the day lists find those
        // that began long before the days shown and still run here, not in
        // every earlier appointment.
        {QStringLiteral("idx_termine_lang"), QStringLiteral("termine"), spaltenListe("beginn, ende"),
         QStringLiteral("ende"), sqlLangerTermin()},
        // The appointments of a day with what the day lists show of them,
        // by day and time: the days shown are read in this index alone, in
        // the order the lists want.
        {QStringLiteral("idx_termine_tag"), QStringLiteral("termine"), spaltenListe(kTagesTerminSpalten),
         QString::fromLatin1(kTagesTerminSpalten), sqlTagesTermin()},
        // The appointments over more than one day by their first: the day
        // lists find those that began in the month before the days shown
        // and still run here among these few, not among every appointment
        // of that month.
        {QStringLiteral("idx_termine_mehrtaegig"), QStringLiteral("termine"), spaltenListe("beginn, ende"),
         QStringLiteral("beginn"), QStringLiteral("ende > beginn")},
        // A horse's shoeing appointments from a day on, in their order: every
        // new order for the horse moves them, and a new one looks for the
        // first; found here without reading the horse's other appointments
        // (an order adds one each time) or a row.
        {QStringLiteral("idx_termine_pferd_beschlag"), QStringLiteral("termine"),
         spaltenListe("nPferd, beginn, id, ende, papierkorb, ursprung"),
         QStringLiteral("nPferd, beginn, id, ende, papierkorb, ursprung"), QStringLiteral("lower(ursprung) = 'pferd'")},
        // What tells on which days a series occurs: the day lists sort the
        // series out in this index and read only the rows of those shown.
        {QStringLiteral("idx_terminer_serie"), QStringLiteral("termineR"),
         spaltenListe("typ, rhythmus, zeitpunkt, zeitwoche, zeitmonat, papierkorb"),
         QStringLiteral("typ, rhythmus, zeitpunkt, zeitwoche, zeitmonat, papierkorb"), {}},
        // The series in a shoeing rhythm by rhythm and start day, with what
        // the day lists show of them: the lists seek the start days an
        // interval's multiple before the days shown, a few entries a rhythm,
        // not one per horse, and read no series' row.
        {QStringLiteral("idx_terminer_rhythmus_tag"), QStringLiteral("termineR"),
         spaltenListe("rhythmus, zeitpunkt, typ, zeitwoche, zeitmonat, beginnzeit, ursprung, id, thema, bemerkung, ort, "
                      "nMitarbeiter, Kategorie, endezeit, nPferd, papierkorb"),
         QStringLiteral("rhythmus, CAST(zeitpunkt AS INTEGER), zeitpunkt, typ, zeitwoche, zeitmonat, beginnzeit, "
                        "ursprung, id, thema, bemerkung, ort, nMitarbeiter, Kategorie, endezeit, nPferd, papierkorb"),
         sqlRhythmusSerie()},
        // Every other series (weekly, monthly, yearly, a value of an
        // unexpected kind): few, and read here alone with what tells on
        // which days they occur.
        {QStringLiteral("idx_terminer_sonstige"), QStringLiteral("termineR"),
         spaltenListe("typ, rhythmus, zeitpunkt, zeitwoche, zeitmonat, papierkorb"),
         QStringLiteral("typ, rhythmus, zeitpunkt, zeitwoche, zeitmonat, papierkorb"),
         QStringLiteral("NOT (%1)").arg(sqlRhythmusSerie())},
        // The deactivated horses by id: the day lists tell a deactivated
        // horse's shoeing appointment here and in the index on id, never
        // reading a horse's row. The lists' condition repeats this one.
        {QStringLiteral("idx_pferd_deaktiviert"), QStringLiteral("pferd"), spaltenListe("id, deaktiv"),
         QStringLiteral("id"), QStringLiteral("deaktiv = 1")},
        // The customers the status bar leaves out of its count, with what
        // decides it.
        {QStringLiteral("idx_besitzer_nicht_gezaehlt"), QStringLiteral("besitzer"), spaltenListe("id, papierkorb"),
         QStringLiteral("id, papierkorb"), sqlNichtGezaehlterKunde()},
        // The customers whose birthday is today, for the current-day view:
        // found by day and month instead of reading every customer.
        {QStringLiteral("idx_besitzer_geburtstag"), QStringLiteral("besitzer"), spaltenListe("geburtstag"),
         QStringLiteral("strftime('%m-%d', geburtstag + 2415018.5)"), QStringLiteral("ifnull(geburtstag, 0) <> 0")},
        // The statistics of services and articles count the order lines of
        // one kind by their text: read in this index in the order of the
        // texts, each line's order found in the next, never a row of either
        // table.
        {QStringLiteral("idx_verbindauftrag_posten"), QStringLiteral("verbindauftrag"),
         spaltenListe("typ, bezeichnung, auftragindex"), QStringLiteral("typ, bezeichnung, auftragindex"), {}},
        {QStringLiteral("idx_auftrag_id_termin"), QStringLiteral("auftrag"), spaltenListe("id, papierkorb, termin"),
         QStringLiteral("id, papierkorb, termin"), {}},
        // The statistics of customers, staff, months and payment delays sum
        // up every order: read in this index, never the rows. It leads with
        // the customer and the order's year (sqlAuftragsJahr), so the sums
        // per customer and year come in the index's order without a sort;
        // leading with the customer, it never looks better to the engine
        // than the search and list indexes (one on papierkorb would).
        {QStringLiteral("idx_auftrag_umsatz"), QStringLiteral("auftrag"),
         spaltenListe("besitzerindex, termin, papierkorb, rechbetrag, waehrung, mitarbeiterindex, abgerechnetam, "
                      "bezahltam"),
         QStringLiteral("besitzerindex, %1, papierkorb, termin, rechbetrag, waehrung, mitarbeiterindex, abgerechnetam, "
                        "bezahltam")
             .arg(sqlAuftragsJahr()),
         {}},
        // The statistics of the staff sum each member's orders in this
        // index, never a row and never a sort of every order. The member of
        // staff alone leads and no list filters on the next column, so the
        // lists of a member's orders keep their own (narrower) index; only a
        // query this index covers takes it.
        {QStringLiteral("idx_auftrag_mitarbeiter_umsatz"), QStringLiteral("auftrag"),
         spaltenListe("mitarbeiterindex, rechbetrag, waehrung, papierkorb, termin"),
         QStringLiteral("mitarbeiterindex, rechbetrag, waehrung, papierkorb, termin"), {}},
        // The statistics of the months sum the orders per date in this
        // index's order, the profitability its paid orders, never reading a
        // row; it leads with the date, as the lists' own index on it does.
        {QStringLiteral("idx_auftrag_termin_betrag"), QStringLiteral("auftrag"),
         spaltenListe("termin, papierkorb, rechbetrag, waehrung, bezahlt, davonbezahlt, bezahltwie"),
         QStringLiteral("termin, papierkorb, rechbetrag, waehrung, bezahlt, davonbezahlt, bezahltwie"), {}},
        // Each new row draws its id from its table's counter here: found by
        // its entry, not by reading every table's row. The counter itself
        // stays out of it, so that a draw changes the row alone.
        {QStringLiteral("idx__tbloffsets_name"), QStringLiteral("_tblOffsets"), spaltenListe("tbl"),
         QStringLiteral("LOWER(tbl)"), {}},
    };
    return indizes;
}

const QStringList& ausgedienteIndizes()
{
    static const QStringList namen = {
        // The counted customers' ids: the count stepped through every one.
        QStringLiteral("idx_besitzer_anzahl"),
        // The series in a rhythm without what the day lists show: a page of
        // the table for each series shown.
        QStringLiteral("idx_terminer_rhythmus"),
        // The counters by name and value: each draw moved its entry.
        QStringLiteral("idx__tbloffsets_tbl"),
    };
    return namen;
}
