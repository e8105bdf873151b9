/*
 * Checks that a freshly created empty database file matches a written-down schema and its shipped
 * rows, and that the index step keeps the indexes the program's queries rely on. erwarteteTabellen
 * parses the raw column list into a map from lowercase table name to expected columns, which
 * tabellenUndSpaltenWieBeschrieben compares with what SQLite reports. TestSchema opens one TDBase
 * in initTestCase, and every later test works on that same connection. Tests that drop a table or
 * index, insert rows or change nIdBasis therefore leave their effects for the tests declared after
 * them. Qt Test runs the slots in declaration order, and these dependencies rely on that order.
 */
#include "DBTestHilfe.h"
#include "TestAbfrage.h"
#include "TestAnweisungen.h"
#include "TestMain.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uFormat.h"
#include "uLokaleEinstellungen.h"
#include "uSchema.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every table of the database at 8.8 with its columns, written down from the
// description of the tables (not from the code that creates them). A column
// is "name TYPE" or "name TYPE DEFAULT value".
const char* const sErwarteteTabellen = R"(
_dbversion: nID INTEGER, db_version TEXT, prog_version TEXT, changedate REAL, user TEXT, rechnerid TEXT, rechnerid2 TEXT, rechnerid3 TEXT, rechnerid4 TEXT, rechnerid5 TEXT
_tblOffsets: tbl TEXT, idMax INTEGER DEFAULT 0
besitzer: id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, nStatus INTEGER, status TEXT, preisstufe INTEGER, KundenNr TEXT, DebitorNr INTEGER, Anrede TEXT, duzen INTEGER, Name TEXT, Vorname TEXT, Zusatz TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, TelefonPrivat TEXT, TelefonHandy TEXT, telefon2 TEXT, telefonmobil2 TEXT, FAX TEXT, email TEXT, email2 TEXT, url TEXT, adresse2 TEXT, account TEXT, unternehmen TEXT, position TEXT, geburtstag REAL, aufgenommenam REAL, kuendigungam REAL, kuendigungsgrund TEXT, kfzkennzeichen TEXT, kfzstandort TEXT, BLZ TEXT, bank TEXT, bic_swift TEXT, KontoNr TEXT, iban TEXT, BLZ2 TEXT, bank2 TEXT, bic_swift2 TEXT, KontoNr2 TEXT, iban2 TEXT, ust_id TEXT, USt1 REAL DEFAULT -1.0, USt2 REAL DEFAULT -1.0, zahlungsweise INTEGER, mitarbeiterID INTEGER DEFAULT 0, rst_fEinh REAL, rst_Intervall INTEGER, rst_fHinzu REAL, rst_fErhoehtAm INTEGER, bProfil INTEGER, Bemerkung TEXT, foto TEXT, Tags TEXT, msoutlook INTEGER, erstelltam REAL, erstelltvon TEXT
lieferant: id INTEGER, papierkorb INTEGER DEFAULT 0, fibu INTEGER DEFAULT 0, Name TEXT, Zusatz TEXT, strasse TEXT, land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, FAX TEXT, url TEXT, email TEXT, Anrede TEXT, Ansprechpartner TEXT, ATelefonPrivat TEXT, ATelefonHandy TEXT, AErreichVon TEXT, AErreichBis TEXT, aemail TEXT, BLZ TEXT, bank TEXT, KontoNr TEXT, iban TEXT, KreditorNr INTEGER, zahlungsbed TEXT, zahlungsweise INTEGER, skonto REAL, skontotage INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT
mitarbeiter: id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, Farbe INTEGER DEFAULT 16777215, anrede TEXT, name TEXT, vorname TEXT, kuerzel TEXT, strasse TEXT, plz TEXT, ort TEXT, geburtstag REAL, position TEXT, telefon TEXT, telefonprivat TEXT, telefonhandy TEXT, fax TEXT, email TEXT, bemerkung TEXT, foto TEXT, Tags TEXT, erstelltam REAL, erstelltvon TEXT
stall: id INTEGER, papierkorb INTEGER DEFAULT 0, Name TEXT, strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, FAX TEXT, Anrede TEXT, Ansprechpartner TEXT, ATelefonPrivat TEXT, ATelefonHandy TEXT, AErreichVon TEXT, AErreichBis TEXT, BLZ TEXT, bank TEXT, KontoNr TEXT, iban TEXT, Bemerkung TEXT, Tags TEXT, erstelltam REAL, erstelltvon TEXT
pferd: id INTEGER, papierkorb INTEGER DEFAULT 0, deaktiv INTEGER DEFAULT 0, Name TEXT, nr TEXT, nTierart INTEGER DEFAULT 0, tierart TEXT, RassenIndex INTEGER, rasse TEXT, nStatus INTEGER, status TEXT, farbe TEXT, sfarbskala TEXT, geschlecht TEXT, Alter TEXT, alteram REAL, geburtsdatum REAL, todesdatum REAL, aufgenommenAm REAL, bSchlachtpferd INTEGER DEFAULT 0, pass INTEGER, kennzeichnung TEXT, kennz_nr TEXT, versnr TEXT, lebensnr TEXT, schranknr TEXT, halsbandnr TEXT, gewicht REAL, stockmass REAL, haltung TEXT, stellungvo TEXT, stellunghi TEXT, Bemerkung TEXT, Tags TEXT, erstelltam REAL, erstelltvon TEXT, idAdresse INTEGER, adresse TEXT, idvet INTEGER, idStall INTEGER, Stall TEXT, idKoppel INTEGER, Koppel TEXT, einst_vertrag TEXT, beritt_vertrag TEXT, koppel_vertrag TEXT, Beschlagsrhythmus INTEGER, rhythmus TEXT, letzterbeschlag REAL, naechsterBeschlag REAL, bProfil INTEGER, naechsterVetTermin REAL, nae_termin_vet REAL, W INTEGER, W_rhythmus INTEGER, W_mitid INTEGER, W_algtyp INTEGER, W_algid INTEGER, L INTEGER, L_rhythmus INTEGER, L_mitid INTEGER, L_algtyp INTEGER, L_algid INTEGER, R INTEGER, R_rhythmus INTEGER, R_mitid INTEGER, R_algtyp INTEGER, R_algid INTEGER, S INTEGER, S_rhythmus INTEGER, S_mitid INTEGER, S_algtyp INTEGER, S_algid INTEGER, F INTEGER, F_rhythmus INTEGER, F_mitid INTEGER, F_algtyp INTEGER, F_algid INTEGER, V INTEGER, V_rhythmus INTEGER, V_mitid INTEGER, V_algtyp INTEGER, V_algid INTEGER
kennwort: nID INTEGER, Username TEXT, Group TEXT, Password TEXT, rechte INTEGER DEFAULT 0, rechtecrypt TEXT
SettingsSortier: nID INTEGER
Telefonbuch: ID INTEGER
ZeitraumPferde: nID INTEGER
auftrag: id INTEGER, papierkorb INTEGER DEFAULT 0, auftragsnr TEXT, auftragstyp INTEGER, sAuftyp TEXT, bezeichnung TEXT, monat TEXT, rstd INTEGER DEFAULT 0, erstelltam REAL, erstelltvon TEXT, besitzerindex INTEGER, adresse TEXT, mitarbeiterindex INTEGER, termin REAL, uhrzeit REAL, angebotam REAL, gedrucktam REAL, abgerechnet INTEGER, abgerechnetam REAL, mahnstufe1druck REAL, mahnstufe2druck REAL, mahnstufe3druck REAL, mahnstufe4druck REAL, waehrung INTEGER, npreisstufe INTEGER, mwst REAL, rechbetrag REAL, rechbetrag2 REAL DEFAULT 0, arbeitsdauer INTEGER, zahlungsart TEXT, skontotage INTEGER, skontoBetrag REAL DEFAULT 0.0, skontoprozent REAL, skontoText TEXT, skonto REAL DEFAULT 0, bezahlt INTEGER, davonBezahlt REAL, bezahltam REAL, bezahltwie INTEGER, bezahltwo TEXT, nkonto INTEGER, nKonto2 INTEGER, rechnungsnr TEXT, belegnr TEXT, buchungstext TEXT, nfibu INTEGER DEFAULT 0, storniert INTEGER, Lieferung INTEGER DEFAULT 0, geliefertam REAL DEFAULT 0.0, lieferNotiz TEXT, versandart TEXT, lieferbedingung TEXT, bemerkung TEXT
rechnungsnr: id INTEGER, rechnungsnr TEXT, auftragsnr TEXT, r_kreis TEXT, r_start INTEGER, r_nr INTEGER
belegnrE: id INTEGER, belegnr TEXT, nr INTEGER, b_kreis TEXT, b_start INTEGER, b_nr INTEGER
belegnrA: id INTEGER, belegnr TEXT, nr INTEGER, b_kreis TEXT, b_start INTEGER, b_nr INTEGER
Artikel: id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Zusatz TEXT, Beschreibung TEXT, MwSt REAL, VKPreis1 REAL, VKPreis2 REAL, VKPreis3 REAL, VKPreis4 REAL, VKPreis5 REAL, VKPreis1Euro REAL, VKPreis2Euro REAL, VKPreis3Euro REAL, VKPreis4Euro REAL, VKPreis5Euro REAL, EKPreis REAL, EKPreisEuro REAL, Position INTEGER, Einheitindex INTEGER, Einheit TEXT, Lieferantindex INTEGER, LagerNr TEXT, LagerOrt TEXT, Lagerbestand REAL, Mindestmenge REAL, s_kat_u_farbe TEXT, appID INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT
leistungen: id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, MwSt REAL, preis1 REAL, Preis2 REAL, Preis3 REAL, Preis4 REAL, Preis5 REAL, preis1Euro REAL, Preis2Euro REAL, Preis3Euro REAL, Preis4Euro REAL, Preis5Euro REAL, PreisMA REAL, PreisMAEuro REAL, Arbeitsdauer INTEGER, Position INTEGER, s_kat_u_farbe TEXT, appID INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT
leistgruppen: id INTEGER, papierkorb INTEGER DEFAULT 0, Nr TEXT, Bezeichnung TEXT, Bemerkung TEXT, Position INTEGER, arbeitsdauer INTEGER, kosten REAL, kosteneuro REAL, s_kat_u_farbe TEXT, appID INTEGER, Tags TEXT, erstelltam REAL, erstelltvon TEXT
kasse: id INTEGER, papierkorb INTEGER DEFAULT 0, neinaus INTEGER, Bezeichnung TEXT, Buchungsnr TEXT, Buchungstext TEXT, Besitzerindex INTEGER, Lieferantindex INTEGER, Mitarbeiterindex INTEGER, pferdindex INTEGER, Termin REAL, Uhrzeit REAL, Arbeitsdauer INTEGER, mwst REAL, Betrag REAL, prozentual REAL DEFAULT 100.0, Waehrung INTEGER, nKonto INTEGER, bezahltam REAL, bezahltwie INTEGER, bezahltwo TEXT, Bemerkung TEXT, tags TEXT, rstd INTEGER DEFAULT 0, nfibu INTEGER DEFAULT 0, erstelltam REAL, erstelltvon TEXT
konten: nID INTEGER, Kontenrahmen TEXT, KontoNr TEXT, KontoName TEXT, Bemerkung TEXT
kontenrahmen: nID INTEGER, kontenrahmen TEXT, standardkonto INTEGER, standardkonto2 INTEGER, standardkontobuchen INTEGER, standardkontokasse INTEGER, Beraternummer TEXT, Beratername TEXT, anrede TEXT, Namenskuerzel TEXT, BeraterEMail TEXT, Mandantennummer TEXT
termine: id INTEGER, papierkorb INTEGER DEFAULT 0, ursprung TEXT, nPferd INTEGER, nVorgang INTEGER, nhufprotokoll INTEGER, thema TEXT, ort TEXT, bemerkung TEXT, beginn REAL, ende REAL, beginnzeit REAL, endezeit REAL, nMitarbeiter INTEGER, Kategorie INTEGER, typ INTEGER, zeitpunkt REAL, rhythmus INTEGER, zeitwoche TEXT, zeitmonat INTEGER, msoutlook INTEGER, erstelltam REAL, erstelltvon TEXT
termineR: id INTEGER, papierkorb INTEGER DEFAULT 0, ursprung TEXT, nPferd INTEGER, nVorgang INTEGER, nhufprotokoll INTEGER, thema TEXT, ort TEXT, bemerkung TEXT, beginn REAL, ende REAL, beginnzeit REAL, endezeit REAL, nMitarbeiter INTEGER, Kategorie INTEGER, typ INTEGER, zeitpunkt REAL, rhythmus INTEGER, zeitwoche TEXT, zeitmonat INTEGER, msoutlook INTEGER, erstelltam REAL, erstelltvon TEXT
aufgaben: nID INTEGER, aufgabe TEXT, fertig INTEGER, pos INTEGER, idMit INTEGER DEFAULT 0
notizen: nID INTEGER, tabelle TEXT, tabelle_id INTEGER, bemerkung TEXT, datum REAL, tags TEXT, erstelltam REAL, erstelltvon TEXT
papierkorb: ID INTEGER, name TEXT, tabelle TEXT, loeschdatum REAL, index INTEGER
behandlung: id INTEGER, papierkorb INTEGER DEFAULT 0, nr TEXT, idKd INTEGER DEFAULT 0, Kd TEXT, idMit INTEGER DEFAULT 0, Mit TEXT, idPfd INTEGER DEFAULT 0, Pfd TEXT, Termin REAL, Dauer INTEGER DEFAULT 0, nPreisstufe INTEGER DEFAULT 0, nRechnung INTEGER DEFAULT 0, idRechnung INTEGER, storniert INTEGER DEFAULT 0, t1 TEXT, t2 TEXT, t3 TEXT, t4 TEXT, t5 TEXT, t6 TEXT, t7 TEXT, Diagnose TEXT, erstelltam REAL, erstelltvon TEXT, rechnr TEXT, gewicht TEXT
verbindbehandlung: id INTEGER, idBhnd INTEGER, typ INTEGER, idA_L_GR INTEGER, nr TEXT, bezeichnung TEXT, einheit TEXT, anzahl REAL, preis REAL, ust REAL, dauer REAL
buchung: id INTEGER, Hash TEXT
buchung_paare: id INTEGER, hbci_lief TEXT, lief TEXT, hbci_buchtext TEXT, buchtext TEXT
dokumente: id INTEGER, tabelle TEXT, idTab INTEGER, dateityp TEXT, pfad_lokal TEXT, pfad_rel TEXT, relevanz INTEGER, notiz TEXT, erstelltam REAL, erstelltvon TEXT
fuhrpark: id INTEGER, papierkorb INTEGER DEFAULT 0, kennzeichen TEXT, modell TEXT, typ TEXT, farbe TEXT, jahr_herstellung REAL, jahr_kauf REAL, fahrgestellnr TEXT, kraftstoff INTEGER, odometer INTEGER, naewartung REAL, anschaffungswert REAL, zinssatz REAL, reifenkosten REAL, kraftstoffkosten REAL, schmierstoffkosten REAL, wartungskosten REAL, reparatur_ruecklage REAL, nutzungsdauer_j INTEGER, gesamtfahrleistung_km INTEGER, reifenfahrleistung_km INTEGER, kfzsteuer REAL, haftpflicht REAL, fahrzeugvers REAL, miete REAL, hu REAL
futterplan: id INTEGER, idPferd INTEGER, idFPTyp INTEGER, von REAL, bis REAL
futterplantempl: id INTEGER, Name TEXT, NameKurz TEXT, Farbe INTEGER, isTemplate INTEGER, momo TEXT, momi TEXT, moab TEXT, mozu TEXT, dimo TEXT, dimi TEXT, diab TEXT, dizu TEXT, mimo TEXT, mimi TEXT, miab TEXT, mizu TEXT, domo TEXT, domi TEXT, doab TEXT, dozu TEXT, frmo TEXT, frmi TEXT, frab TEXT, frzu TEXT, samo TEXT, sami TEXT, saab TEXT, sazu TEXT, somo TEXT, somi TEXT, soab TEXT, sozu TEXT
Koppel: id INTEGER, Papierkorb INTEGER DEFAULT 0, Status INTEGER, Bezeichnung TEXT, Lage TEXT, Kapazitaet_Pfd INTEGER, Belegung_Pfd INTEGER, Groesse_x REAL, Groesse_y REAL, Groesse_qm REAL, Bodentyp INTEGER, Zauntyp INTEGER, Infrastruktur TEXT
kotuntersuchung: id INTEGER, idPferd INTEGER, idVet INTEGER, datum REAL, strongy TEXT, magendarm TEXT, asca TEXT, lunge TEXT, cocci TEXT, band TEXT, leberegel TEXT, giardien TEXT, krypto TEXT, sand TEXT, erstelltam REAL, erstelltvon TEXT
mitarbeiterzeiten: id INTEGER, idMitarbeiter INTEGER, typ INTEGER, von REAL, bis REAL, vertreter TEXT, gestellt_am REAL, genehmigt_am REAL, abgelehnt_am REAL, genommen INTEGER, bemerkung TEXT
pedigree: id INTEGER, idPferd INTEGER, V TEXT, M TEXT, VV TEXT, MV TEXT, VM TEXT, MM TEXT, VVV TEXT, MVV TEXT, VMV TEXT, MMV TEXT, VVM TEXT, MVM TEXT, VMM TEXT, MMM TEXT
pension: id INTEGER, idKd INTEGER, idPfd INTEGER, jahr INTEGER, 1 INTEGER, 2 INTEGER, 3 INTEGER, 4 INTEGER, 5 INTEGER, 6 INTEGER, 7 INTEGER, 8 INTEGER, 9 INTEGER, 10 INTEGER, 11 INTEGER, 12 INTEGER
pferdimpfung: ID INTEGER, PferdID INTEGER, Jahr INTEGER, Status INTEGER, geplant INTEGER, erledigt INTEGER, impfung1 REAL, wk_jan REAL, impfung2 REAL, wk_aprilmai REAL, impfung3 REAL, wk_junijuli REAL, impfung4 REAL, wk_augsept REAL, impfung5 REAL, wk_oktnov REAL, impftyp1 INTEGER, impftyp2 INTEGER, impftyp3 INTEGER, impftyp4 INTEGER, impftyp5 INTEGER, impfung6 INTEGER
programm: id INTEGER, idKd INTEGER, idPfd INTEGER, idMit INTEGER, datum REAL, Typ INTEGER, auspraegung TEXT, sonstiges TEXT
rstd_einst_allg: id INTEGER, name TEXT, typ TEXT, wert TEXT
rstd_einst_std: id INTEGER, std_typ INTEGER, std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, std_einh REAL, std_farbe INTEGER
rstd_stunde: id INTEGER, idStall INTEGER DEFAULT 0, datum REAL, idMit INTEGER, Mit TEXT, std_typ INTEGER, std_name TEXT, std_kurz TEXT, std_dauer REAL, std_maxTN INTEGER, std_einh REAL, std_farbe INTEGER, dauer REAL, notiz TEXT, tag TEXT
rstd_teilnahme: id INTEGER, idStd INTEGER, idKd INTEGER, Kd TEXT, idPfd INTEGER, Pfd TEXT, kd_punkte REAL, tn_status INTEGER, tn_vorschlag INTEGER DEFAULT 0, fdt_status REAL
rstd_vorgaben: id INTEGER, Papierkorb INTEGER DEFAULT 0, rstdTyp INTEGER DEFAULT 0, idMit INTEGER DEFAULT 0, Typ INTEGER DEFAULT 0, ZeitPunkt REAL, ZeitMonat INTEGER DEFAULT 0, ZeitWoche TEXT, Rhythmus INTEGER DEFAULT 0, Beginn REAL, Ende REAL, Beginnzeit REAL, Endezeit REAL, erstelltam REAL, erstelltvon TEXT, Bemerkung TEXT, Kategorie INTEGER, idstall INTEGER DEFAULT 0
rstd_vorgabe_schueler: id INTEGER, idV INTEGER, idKd INTEGER, aktiv INTEGER
rstd_zahlung: id INTEGER, idKd INTEGER DEFAULT 0, datum REAL, betrag REAL, idMit INTEGER DEFAULT 0
stallintern: id INTEGER, typ TEXT, name TEXT, anzboxen INTEGER DEFAULT 0, anzreihen INTEGER DEFAULT 0, skalierung INTEGER DEFAULT 75, bgcolor INTEGER DEFAULT 16777215, papierkorb INTEGER DEFAULT 0, gesperrt INTEGER DEFAULT 0, iGruppe INTEGER, xPos INTEGER, yPos INTEGER, nr_order TEXT, nr_start INTEGER DEFAULT 1, b_reitplaner INTEGER DEFAULT 1
stallboxen_neu: id INTEGER, idStallIntern INTEGER, BoxNr INTEGER, BoxName TEXT, BoxArt INTEGER, bGesperrt INTEGER, bFohlen INTEGER DEFAULT 0, idPferd INTEGER, von REAL, bis REAL, bPaddock INTEGER, bKoppelzugang INTEGER, bFuettern INTEGER, Fuettern_Rhythmus INTEGER, Fuettern_idMit INTEGER, Misten INTEGER, Misten_Rhythmus INTEGER, Misten_idMit INTEGER, Saeubern INTEGER, Saeubern_Rhythmus INTEGER, Saeubern_idMit INTEGER, preis REAL
zanrede: nID INTEGER, text TEXT, briefanrede TEXT
zauftragstyp: nID INTEGER, text TEXT, report TEXT, titel TEXT
zbeschlagsrhythmus: nID INTEGER, text TEXT, tage INTEGER
zbesonderheiten: nID INTEGER, text TEXT
zeisenart: nID INTEGER, text TEXT
zhaltung: nID INTEGER, text TEXT
zhornqualitaet: nID INTEGER, text TEXT
zlieferbedingung: nID INTEGER, text TEXT
zpersonentypen: nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT
zpferdekrankheiten: nID INTEGER, text TEXT, typ TEXT, beschreibung TEXT, skizze_dateiname TEXT
zpferderassen: nID INTEGER, text TEXT
zpferdestatus: nID INTEGER, text TEXT, beschreibung TEXT, farbe TEXT
zpflegehinweise: nID INTEGER, text TEXT
zskonto: nID INTEGER, text TEXT, tage INTEGER, betrag REAL DEFAULT 0.0, prozent REAL, rechtext TEXT, rechbemerkung TEXT
zstrahlfaeule: nID INTEGER, text TEXT
zversandart: nID INTEGER, text TEXT
zzahlungsart: nID INTEGER, text TEXT, nskonto INTEGER, nskonto2 INTEGER, kasse INTEGER
zeitraeume: nID INTEGER, nVon INTEGER, nBis INTEGER, text TEXT
zKategorie: nID INTEGER, Tabelle TEXT, Name TEXT, Farbe INTEGER DEFAULT 16777215, Bemerkung TEXT
zTierarten: tmp REAL, nID INTEGER, Schluessel INTEGER DEFAULT 0, Text BLOB, Text_lang BLOB, Skizze_dateiname BLOB
einheit: id INTEGER, einheit TEXT
settings: id INTEGER, AutoAktuell INTEGER, Listviewstyle INTEGER, Buttonstyle INTEGER, nabrechnungstyp INTEGER, AutoDebitor INTEGER, StartDebitor INTEGER, AutoKreditor INTEGER, StartKreditor INTEGER, Basiswaehrung TEXT, Hauptwaehrung INTEGER, Eurofaktor1 REAL, Eurofaktor1seit REAL, Eurofaktor2 REAL, Eurofaktor2seit REAL, MwSt REAL, mwst2 REAL DEFAULT 0, mahnstufe1 INTEGER, mahnstufe2 INTEGER, mahnstufe3 INTEGER, mahnstufe4 INTEGER, mahnbiszum INTEGER, mahngebuehr1 REAL, mahngebuehr2 REAL, mahngebuehr3 REAL, mahngebuehr4 REAL, mahngebuehrein INTEGER, mahnstufe1text TEXT, mahnstufe1caption TEXT, mahnstufe2text TEXT, mahnstufe2caption TEXT, mahnstufe3text TEXT, mahnstufe3caption TEXT, mahnstufe4text TEXT, mahnstufe4caption TEXT, hufprotokollaufrechnung TEXT, nBelegAuto INTEGER, sBelegPraefixE TEXT, nBelegStartE INTEGER, sBelegPraefixA TEXT, nBelegStartA INTEGER
settings2: id INTEGER, var TEXT, wert TEXT, kuerzel TEXT
settingsmandant: nID INTEGER, nMandantNr INTEGER, nFilialNr INTEGER, bezeichnung TEXT, name TEXT, vorname TEXT, Strasse TEXT, Land TEXT, PLZ TEXT, Ort TEXT, Telefon TEXT, Mobil TEXT, FAX TEXT, email TEXT, webseite TEXT, BLZ1 TEXT, Bank1 TEXT, IBAN1 TEXT, BICSWIFT1 TEXT, Konto1 TEXT, BLZ2 TEXT, Bank2 TEXT, IBAN2 TEXT, BICSWIFT2 TEXT, Konto2 TEXT, Steuernummer TEXT, UStIDNummer TEXT
settingsplaner: nID INTEGER, nautoplaner INTEGER, naktivvon INTEGER, naktivbis INTEGER, nzeiteinheit INTEGER, nfarbe INTEGER
verbind: id INTEGER, pferdindex INTEGER, besitzerindex INTEGER, typ INTEGER DEFAULT 0
verbindstall: id INTEGER, pferdindex INTEGER, stallindex INTEGER
verbindbesitzstall: id INTEGER, besitzerindex INTEGER, stallindex INTEGER
verbindpferdkrankheit: id INTEGER, pferdindex INTEGER, krankheitindex INTEGER, von REAL, bis REAL, behandlung TEXT, therapie TEXT, iZustand INTEGER DEFAULT 0
vbauftragpferd: nID INTEGER, nauftragindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL, uhrzeit REAL
vbkassepferd: nID INTEGER, nkasseindex INTEGER, npferdindex INTEGER, nhufprotokoll INTEGER, termin REAL
Verbindauftrag: id INTEGER, auftragindex INTEGER, nvbauftragindex INTEGER, typ INTEGER, index INTEGER, position INTEGER, nr TEXT, bezeichnung TEXT, Anzahl REAL, preis REAL, mwst REAL DEFAULT 0, dauer INTEGER, freezeLAGrp TEXT, geliefert TEXT
verbindleistgruppe: ID INTEGER, leistgruppeindex INTEGER, typ INTEGER, index INTEGER, anzahl REAL, position INTEGER
verbindprofil: id INTEGER, pferdindex INTEGER, kdIndex INTEGER, pfd_kd INTEGER, typ INTEGER, index INTEGER, bezeichnung TEXT, anzahl REAL, preis REAL, dauer INTEGER, W INTEGER, M INTEGER, Q INTEGER, J INTEGER, autoIDX TEXT
verbindbeschlag: id INTEGER, pferdindex INTEGER, auftragindex INTEGER, datum REAL, datumbis REAL, naechstertermin REAL, id_mit INTEGER, status TEXT, edit_huf1_4 INTEGER DEFAULT 0, ppn_name TEXT, tierart TEXT, geschlecht TEXT, alter INTEGER, id_pferd INTEGER, behandlung TEXT, besonderheiten TEXT, besonderheitenAlt TEXT, pflegehinweis TEXT, bemerkung TEXT, zehenwandwinkel TEXT, zw_vr TEXT, zw_hl TEXT, zw_hr TEXT, hufbreite TEXT, hufbreite_vr TEXT, hufbreite_hl TEXT, hufbreite_hr TEXT, strahlfaeule TEXT, strahlfaeule_vr TEXT, strahlfaeule_hl TEXT, strahlfaeule_hr TEXT, hornqualitaet TEXT, hornqualitaet_vr TEXT, hornqualitaet_hl TEXT, hornqualitaet_hr TEXT, eisengroesse TEXT, eisengroesse_vr TEXT, eisengroesse_hl TEXT, eisengroesse_hr TEXT, eisenart TEXT, eisenart_vr TEXT, eisenart_hl TEXT, eisenart_hr TEXT, z_ges TEXT, z_vl TEXT, z_vr TEXT, z_hl TEXT, z_hr TEXT, txt_vl TEXT, txt_vr TEXT, txt_hl TEXT, txt_hr TEXT
)";

// Expected shape of one column: its name as written, its declared type, and the DEFAULT text. The
// default text stays empty when the description gives no DEFAULT, so a column read back from
// SQLite must then also yield an empty default text to match.
struct TErwarteteSpalte {
    QString name, typ, vorgabe;
};

// Parses sErwarteteTabellen one line per table. The text before the first colon is the table name,
// lowercased so it matches the lowercased names read from sqlite_master; the rest is split at
// commas into columns. For "_tblOffsets: tbl TEXT, idMax INTEGER DEFAULT 0" the result is key
// "_tbloffsets" with columns {tbl, TEXT, ""} and {idMax, INTEGER, "0"}. Being a QMap, the keys
// come back sorted, and a table listed twice would keep only its last line.
QMap<QString, QList<TErwarteteSpalte>> erwarteteTabellen()
{
    QMap<QString, QList<TErwarteteSpalte>> tabellen;
    // SkipEmptyParts drops the empty pieces before the first and after the last newline of the raw
    // literal, which would otherwise become tables with an empty name.
    for (const QString& zeile : QString::fromUtf8(sErwarteteTabellen).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype doppelpunkt = zeile.indexOf(QLatin1Char(':'));
        QList<TErwarteteSpalte> spalten;
        // Columns are separated by commas only, so no type or default in the list may itself
        // contain a comma.
        for (const QString& definition : zeile.mid(doppelpunkt + 1).split(QLatin1Char(','))) {
            // After trimming the space that follows each comma, a definition splits into two
            // words, or four when it carries a DEFAULT: name, type, the word DEFAULT, value.
            const QStringList teile = definition.trimmed().split(QLatin1Char(' '));
            // The third word is the literal DEFAULT and is skipped; only the fourth is kept. "USt1
            // REAL DEFAULT -1.0" thus gives vorgabe "-1.0", which must equal SQLite's dflt_value
            // text exactly, so "-1" would not match. A default containing a space would be cut at
            // its first space.
            spalten.append({teile.value(0), teile.value(1), teile.size() > 3 ? teile.value(3) : QString()});
        }
        // Column names keep their case here; only the table name is lowercased, and the column
        // comparison later lowercases both sides itself.
        tabellen.insert(zeile.left(doppelpunkt).toLower(), spalten);
    }
    return tabellen;
}

} // namespace

// Qt test class whose private slots run in declaration order; each slot ending in _data supplies
// rows for the slot of the same name without that suffix.
class TestSchema : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    // The single database connection shared by all tests, created in initTestCase. It is declared
    // after m_ordner, so it is destroyed first and the connection closes before the temporary
    // folder is removed.
    std::unique_ptr<TDBase> m_db;

private Q_SLOTS:
    // Creates the empty database once for all tests. The version, user, computer id and change
    // time passed here are the values versionsZeile reads back, so changing one means changing the
    // matching assertion there too.
    void initTestCase()
    {
        // If the temporary folder cannot be made, QVERIFY returns from initTestCase, and a failed
        // initTestCase makes Qt Test skip every test function.
        QVERIFY(m_ordner.isValid());
        const QString datei = m_ordner.filePath(QStringLiteral("leer.db3"));
        erzeugeLeereDatenbankDatei(datei, {QStringLiteral("8.8.0.0"), QStringLiteral("quosk"),
                                           QStringLiteral("abcd1234"), QDateTime(QDate(2025, 1, 2), QTime(12, 0))});
        // Opening through TDBase gives the tests the program's own query, id and index helpers.
        // The object lives until the test class is destroyed.
        m_db = std::make_unique<TDBase>(datei);
    }

    // Checks the table names first, then for each expected table its column count and each
    // column's type and default. Column order is not compared: the columns read back are matched
    // to the expected ones by lowercase name.
    void tabellenUndSpaltenWieBeschrieben()
    {
        const auto erwartet = erwarteteTabellen();
        QStringList vorhanden;
        // Every entry of type 'table' in sqlite_master counts here. Any internal table SQLite
        // keeps there, such as sqlite_sequence for AUTOINCREMENT, would therefore make the
        // comparison fail.
        for (auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"));
             !t->istEnde(); t->naechster())
            vorhanden << t->feldAlsText("name").toLower();
        QStringList erwarteteNamen = erwartet.keys();
        // The query sorted the original names, where uppercase letters come before lowercase ones
        // ('Koppel' before 'auftrag'). After lowercasing, both lists have to be sorted again with
        // the same ordering.
        vorhanden.sort();
        erwarteteNamen.sort();
        // QCOMPARE on string lists reports the first differing entry, so a missing or extra table
        // shows up by name.
        QCOMPARE(vorhanden, erwarteteNamen);

        for (auto it = erwartet.cbegin(); it != erwartet.cend(); ++it) {
            auto info = m_db->oeffneAbfrage(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info('%1') ORDER BY cid").arg(it.key()));
            QList<TErwarteteSpalte> ist;
            for (; !info->istEnde(); info->naechster())
                ist.append({info->feldAlsText("name"), info->feldAlsText("type"), info->feldAlsText("dflt_value")});
            // Catches columns that exist in the file but not in the description; the name loop
            // below only checks the other direction.
            QCOMPARE(ist.size(), it.value().size());
            // Keyed by lowercase name, so "Name" in the description matches "name" in the file.
            // SQLite refuses two columns differing only in case, so no entry is lost here.
            QHash<QString, TErwarteteSpalte> istNachName;
            for (const auto& spalte : ist)
                istNachName.insert(spalte.name.toLower(), spalte);
            for (const auto& soll : it.value()) {
                // Failure location such as "besitzer.USt1", using the description's spelling of
                // the column.
                const QString ort = it.key() + QLatin1Char('.') + soll.name;
                QVERIFY2(istNachName.contains(soll.name.toLower()), qPrintable(ort + " fehlt"));
                const auto& spalte = istNachName.value(soll.name.toLower());
                // Types are compared with exact case, so a column declared "integer" instead of
                // "INTEGER" fails.
                QVERIFY2(spalte.typ == soll.typ, qPrintable(ort + ": " + spalte.typ + " statt " + soll.typ));
                // The default is compared as written in the CREATE statement; for a column without
                // DEFAULT both sides must be empty.
                QVERIFY2(spalte.vorgabe == soll.vorgabe, qPrintable(ort + ": DEFAULT " + spalte.vorgabe + " statt " + soll.vorgabe));
            }
        }
    }

    // The upgrade's table copy finds these statements by their exact spelling.
    void gespeicherteCreateTexte_data()
    {
        // Each row pairs a table, given in lowercase, with a piece of text that its stored CREATE
        // statement must contain.
        QTest::addColumn<QString>("tabelle");
        QTest::addColumn<QString>("muss");
        // The table name is expected double-quoted with its capital letter, exactly as the copy
        // searches for it.
        QTest::newRow("Artikel") << "artikel" << "CREATE TABLE \"Artikel\" (";
        QTest::newRow("Lagerbestand") << "artikel" << "[Lagerbestand] REAL";
        QTest::newRow("Verbindauftrag") << "verbindauftrag" << "CREATE TABLE \"Verbindauftrag\" (";
        QTest::newRow("Anzahl") << "verbindauftrag" << "[Anzahl] REAL";
        // Alter, Group and index are SQL keywords, so these columns must appear in square
        // brackets. The check also fixes the single space between name and type.
        QTest::newRow("Alter") << "pferd" << "[Alter] TEXT";
        QTest::newRow("Group") << "kennwort" << "[Group] TEXT";
        QTest::newRow("index") << "papierkorb" << "[index] INTEGER";
    }
    // Reads the stored CREATE text and checks for the row's substring. The match is
    // case-sensitive, so quoting, brackets, case and spacing all count.
    void gespeicherteCreateTexte()
    {
        QFETCH(QString, tabelle);
        QFETCH(QString, muss);
        // lower(name) matches the lowercase table argument whatever case the table was created
        // with.
        const QString sql = abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND lower(name)='%1'").arg(tabelle));
        // On failure the message shows the first 200 characters of the stored statement.
        QVERIFY2(sql.contains(muss), qPrintable(sql.left(200)));
    }

    void versionsZeile()
    {
        // Exactly one version row exists, so the single-row reads below cannot pick one of
        // several.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM _dbversion")), 1);
        // Compared as text, character for character, so the stored version must read back with
        // exactly this spelling.
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT db_version FROM _dbversion")), QStringLiteral("8.80000019073486"));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT nID FROM _dbversion")), 1);
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT user FROM _dbversion")), QStringLiteral("quosk"));
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT rechnerid FROM _dbversion")), QStringLiteral("abcd1234"));
        auto t = m_db->oeffneAbfrage(QStringLiteral("SELECT changedate FROM _dbversion"));
        // The change time is stored as a day number. The test converts the same date and time
        // given in initTestCase with tagesnummerAusDatumZeit and needs exact floating-point
        // equality, so both sides must be computed the same way.
        QCOMPARE(t->feldAlsFloat("changedate"), tagesnummerAusDatumZeit(QDateTime(QDate(2025, 1, 2), QTime(12, 0))));
    }

    void einstellungsZeilen()
    {
        // Each settings table ships with one row; the settingsmandant row must have nID and
        // nMandantNr both 1.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM settings")), 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM settingsplaner")), 1);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM settingsmandant WHERE nID=1 AND nMandantNr=1")), 1);
        // The subquery orders by id, so group_concat joins the rows in id order, each as
        // var=wert/kuerzel, separated by ';'. The six letters W, L, R, S, F and V are the prefixes
        // of the pferd columns W_rhythmus, L_rhythmus and so on. The count of six matches the
        // settings2 counter checked in tabellenOffsets. The first wert, "Weide/Koppel", holds a
        // slash itself, giving "W=Weide/Koppel/W".
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT group_concat(var||'='||wert||'/'||kuerzel, ';') FROM (SELECT * FROM settings2 ORDER BY id)")),
                 QStringLiteral("W=Weide/Koppel/W;L=Longieren/L;R=Reiten/R;S=(Frei-)springen/S;F=Führen/F;V=Verschiedenes/V"));
        // The VAT rates are read as text, so the stored values must render as "19" and "7".
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT MwSt FROM settings")), QStringLiteral("19"));
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT mwst2 FROM settings")), QStringLiteral("7"));
        // Report names and titles of order types are looked up by their text. The nID=10 check
        // below pins the id of the invoice type.
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT titel FROM zauftragstyp WHERE text='Bestellung an Lieferant'")), QStringLiteral("Bestellung"));
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT report FROM zauftragstyp WHERE text='Bestellung an Lieferant'")), QStringLiteral("lstBestellung.QR2"));
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT titel FROM zauftragstyp WHERE text='Barzahlungs-Vorgang'")), QStringLiteral("Barzahlung"));
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT text FROM zauftragstyp WHERE nID=10")), QStringLiteral("Rechnung"));
        // Exactly one payment type may carry this text.
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM zzahlungsart WHERE text='Lastschrift'")) == 1);
    }

    // Lists show only rows with nID other than 0; the reserved row stays hidden.
    void reservierteZeileNull_data()
    {
        // One row per lookup table that must carry a reserved nID 0 row.
        QTest::addColumn<QString>("tabelle");
        // zeitraeume, zKategorie and zTierarten also have nID but are not in this list, so they
        // need no row 0.
        for (const char* t : {"zanrede", "zauftragstyp", "zbeschlagsrhythmus", "zbesonderheiten", "zeisenart", "zhaltung",
                              "zhornqualitaet", "zlieferbedingung", "zpersonentypen", "zpferdekrankheiten",
                              "zpferderassen", "zpferdestatus", "zpflegehinweise", "zskonto", "zstrahlfaeule",
                              "zversandart", "zzahlungsart"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void reservierteZeileNull()
    {
        QFETCH(QString, tabelle);
        // Exactly one reserved row: missing or duplicated both fail.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE nID=0").arg(tabelle)), 1);
        // Apart from the reserved row, the shipped list must not be empty.
        QVERIFY(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE (nid <> 0)").arg(tabelle)) > 0);
    }

    // One counter row per table, seeded with the highest shipped id, so the
    // first new lookup row does not collide with a shipped one.
    void tabellenOffsets()
    {
        // The number of counter rows equals the number of tables, including _tblOffsets and
        // _dbversion themselves.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM _tblOffsets")), zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table'")));
        // Comparing the distinct lowercase count with the total rules out two rows for one table
        // that differ only in case.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(DISTINCT lower(tbl)) FROM _tblOffsets")), zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM _tblOffsets")));
        // The counter starts at the highest shipped nID of zauftragstyp, whatever that value is.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='zauftragstyp'")), zahl(*m_db, QStringLiteral("SELECT MAX(nID) FROM zauftragstyp")));
        // settings2 ships the six rows checked in einstellungsZeilen, so its counter starts at 6.
        // besitzer ships none and starts at 0.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='settings2'")), 6);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='besitzer'")), 0);
        // The next id is expected one above the counter, the same step that
        // zaehlerNurAusEigenemBereich shows with 7 giving 8.
        QCOMPARE(m_db->naechsteIdTabelle(QStringLiteral("zanrede")), 5);
    }

    // Each row gives a query written as the program's lists and searches run it, and the index its
    // plan must name.
    void listenUndSuchenNutzenIndizes_data()
    {
        QTest::addColumn<QString>("abfrage");
        QTest::addColumn<QString>("index");  // the index it must use; empty: any
        // The first six rows leave the index empty: any plain index search is enough, as the slot
        // checks for the text "USING INDEX".
        QTest::newRow("Kunde nach id") << "SELECT * FROM besitzer WHERE id=5" << "";
        QTest::newRow("Zeilen eines Vorgangs") << "SELECT * FROM verbindauftrag WHERE auftragindex=7" << "";
        QTest::newRow("Pferde eines Kunden") << "SELECT * FROM verbind WHERE besitzerindex=3" << "";
        QTest::newRow("Pferde eines Vorgangs") << "SELECT * FROM vbauftragpferd WHERE nauftragindex=3" << "";
        // Column names in SQLite are case-insensitive, so "nid" finds the nID column.
        QTest::newRow("Nachschlagen") << "SELECT text FROM zpferderassen WHERE nid=4" << "";
        QTest::newRow("Termine eines Pferds") << "SELECT * FROM termine WHERE npferd=4" << "";
        // Builds one search row per column. For PLZ this is the folded expression of besitzer.PLZ
        // between 'mü' and 'mz', with expected index idx_besitzer_such_plz. SQLite uses an index
        // on an expression only when the query contains that same expression, so each index must
        // be built on exactly what faltAusdruck returns for its column.
        for (const char* spalte : {"Name", "Ort", "PLZ", "email"})
            QTest::newRow(qPrintable(QStringLiteral("Kunden suchen: ") + QLatin1String(spalte)))
                << QStringLiteral("SELECT * FROM besitzer WHERE (papierkorb = 0) AND (id <> 0) AND (%1 BETWEEN 'mü' "
                                  "AND 'mz') ORDER BY name")
                       .arg(faltAusdruck(QStringLiteral("besitzer.") + QLatin1String(spalte)))
                << QStringLiteral("idx_besitzer_such_") + QString::fromLatin1(spalte).toLower();
        // Here faltAusdruck gets the bare column name, and the result must still match the
        // expression idx_pferd_such_name is built on.
        QTest::newRow("Pferde suchen")
            << QStringLiteral("SELECT id FROM pferd WHERE %1 BETWEEN 'be' AND 'bf'").arg(faltAusdruck(QStringLiteral("name")))
            << "idx_pferd_such_name";
        // No WHERE term selects by number, so the plan must read idx_auftrag_auftragsnr in order.
        // The ORDER BY check in the slot forbids a separate sort.
        QTest::newRow("alle Vorgänge nach Nummer")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.id <> 0) "
               "ORDER BY auftrag.auftragsnr ASC"
            << "idx_auftrag_auftragsnr";
        // The numbers are day values bounding a range on gedrucktam; the planner must reach that
        // range through idx_auftrag_gedrucktam.
        QTest::newRow("Vorgänge nach Druckdatum")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.gedrucktam >= 45000) "
               "AND (auftrag.gedrucktam < 45031)"
            << "idx_auftrag_gedrucktam";
        // The index of the order statistics leads with the customer: it must
        // not take the place of the lists' own indexes.
        QTest::newRow("Vorgänge eines Kunden")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.storniert IS NOT 1) AND "
               "(auftrag.id <> 0) AND (auftrag.besitzerindex = 5)"
            << "idx_auftrag_besitzerindex";
        // As with the customer row, the employee's orders must use their own index rather than one
        // that leads with other columns.
        QTest::newRow("Vorgänge eines Mitarbeiters")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.id <> 0) AND "
               "(auftrag.mitarbeiterindex = 5)"
            << "idx_auftrag_mitarbeiterindex";
        // The same index serves a day range here and, in the next row, the descending sort over
        // all orders.
        QTest::newRow("Vorgänge eines Monats")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.id <> 0) AND "
               "(auftrag.termin >= 45292) AND (auftrag.termin < 45323)"
            << "idx_auftrag_termin";
        QTest::newRow("alle Vorgänge nach Datum")
            << "SELECT auftrag.id FROM auftrag WHERE (auftrag.papierkorb = 0) AND (auftrag.id <> 0) "
               "ORDER BY auftrag.termin DESC"
            << "idx_auftrag_termin";
        // The slot requires this index to be covering, so gedrucktam, mahnstufe1druck, rechbetrag2
        // and davonbezahlt must all be stored in idx_auftrag_offene_rechnungen, together with the
        // filtered columns.
        QTest::newRow("offene Rechnungen")
            << "SELECT gedrucktam, mahnstufe1druck, rechbetrag2, davonbezahlt FROM auftrag WHERE abgerechnet = -1 "
               "AND bezahlt IS NOT -1 AND (gedrucktam > 0.0) AND (papierkorb = 0) AND (storniert IS NOT 1)"
            << "idx_auftrag_offene_rechnungen";
        // The dunning count: the open invoices are the entries of their
        // index, the due ones a range of it for each number of letters.
        QTest::newRow("Zahl der offenen Rechnungen")
            << "SELECT COUNT(*) FROM auftrag WHERE " + sqlOffeneRechnung() << "idx_auftrag_mahnung";
        // QString::arg with several arguments replaces each placeholder everywhere it occurs, so
        // %3, %4 and %5 each fill two spots: a lower bound of 0 and an upper bound. sqlMahnFolge()
        // = 2 gives the equality, and the bounds on sqlMahnDatum() give the range the slot looks
        // for in the plan.
        QTest::newRow("Zahl der fälligen Mahnungen")
            << QStringLiteral("SELECT COUNT(*) FROM auftrag WHERE %1 AND %2 = 2 AND %3 >= 0 AND %3 < 45000 AND %4 >= 0 AND "
                              "%4 < 45010 AND %5 >= 0 AND %5 < 45020")
                   .arg(sqlOffeneRechnung(), sqlMahnFolge(), sqlMahnDatum(), sqlMahnTag(QStringLiteral("gedrucktam")),
                        sqlMahnTag(QStringLiteral("mahnstufe1druck")))
            << "idx_auftrag_mahnung";
        // Only an index on the expression ende - beginn lets this filter use it.
        QTest::newRow("lange Termine") << "SELECT id FROM termine WHERE ende - beginn > 31 AND ende >= 45000"
                                       << "idx_termine_lang";
        // Both beginn and ende are bounded, and the planner must choose idx_termine_mehrtaegig for
        // them.
        QTest::newRow("mehrtägige Termine")
            << "SELECT id FROM termine WHERE beginn >= 44968 AND beginn < 45000 AND ende > beginn AND ende >= 45000"
            << "idx_termine_mehrtaegig";
        // lower(ursprung) appears in the query, so the index has to hold that same lower()
        // expression to be usable.
        QTest::newRow("Beschlagstermine eines Pferdes")
            << "SELECT id, beginn, ende FROM termine WHERE (lower(ursprung) = 'pferd') AND (npferd = 5) AND (beginn >= 45000)"
            << "idx_termine_pferd_beschlag";
        // The slot also requires this row to be covering and, because of ORDER BY beginn, free of
        // a temporary sort, so LIMIT 1 can stop at the first matching index entry.
        QTest::newRow("erster Beschlagstermin eines Pferdes")
            << "SELECT id FROM termine WHERE (nPferd = 5) AND (lower(ursprung) = 'pferd') AND (beginn >= 45000) "
               "AND (ifnull(papierkorb, 0) = 0) ORDER BY beginn, id LIMIT 1"
            << "idx_termine_pferd_beschlag";
        // A mixed filter over typ, rhythmus, zeitwoche and zeitpunkt, including the modulo over
        // CAST(zeitpunkt AS INTEGER). The slot requires idx_terminer_serie to cover every column
        // used.
        QTest::newRow("Serien eines Tages")
            << "SELECT rowid FROM termineR WHERE ((zeitpunkt < 45001) OR (zeitpunkt IS null)) AND "
               "(ifnull(papierkorb, 0) = 0) AND (typ = 4 OR (typ = 1 AND rhythmus = 20 AND "
               "(45000 - CAST(zeitpunkt AS INTEGER)) % 14 = 0) OR (typ = 2 AND zeitwoche NOT IN ('1', '2')))"
            << "idx_terminer_serie";
        // The series in a rhythm: their start days sought by rhythm and
        // day, not the rhythm's every series; the others in their own index.
        QTest::newRow("Rhythmus-Serien eines Tages")
            << "SELECT rowid FROM termineR WHERE rhythmus = 20 AND CAST(zeitpunkt AS INTEGER) BETWEEN 44986 AND 44986 "
               "AND " + sqlRhythmusSerie() + " AND (ifnull(papierkorb, 0) = 0)"
            << "idx_terminer_rhythmus_tag";
        // NOT of sqlRhythmusSerie(), together with the typeof test on typ, leaves the series the
        // rhythm index does not hold. This row must be answered from idx_terminer_sonstige alone.
        QTest::newRow("andere Serien eines Tages")
            << "SELECT rowid FROM termineR WHERE ((zeitpunkt < 45001) OR (zeitpunkt IS null)) AND "
               "(ifnull(papierkorb, 0) = 0) AND NOT (" + sqlRhythmusSerie() + ") AND (typeof(typ) NOT IN "
               "('integer', 'null') OR typ = 4 OR (typ = 2 AND zeitwoche NOT IN ('1', '2')))"
            << "idx_terminer_sonstige";
        // In SQLite a unary + before a column keeps that term from using an index. +aus.rowid
        // therefore cannot become a rowid lookup, and the planner has to reach the row through
        // idx_pferd_deaktiviert.
        QTest::newRow("deaktiviertes Pferd")
            << "SELECT 1 FROM pferd AS aus WHERE aus.id = 5 AND aus.deaktiv = 1 AND +aus.rowid = 7"
            << "idx_pferd_deaktiviert";
        // Built from sqlNichtGezaehlterKunde(), so any change to that text must keep matching the
        // covering index.
        QTest::newRow("nicht gezählte Kunden") << "SELECT count(*) FROM besitzer WHERE " + sqlNichtGezaehlterKunde()
                                               << "idx_besitzer_nicht_gezaehlt";
        // The index must be built on the same strftime expression, with the same number added to
        // geburtstag, for the birthday lookup to use it.
        QTest::newRow("Geburtstage eines Tages")
            << "SELECT id FROM besitzer WHERE ifnull(papierkorb, 0) = 0 AND ifnull(geburtstag, 0) <> 0 AND "
               "strftime('%m-%d', geburtstag + 2415018.5) = strftime('%m-%d', 45000 + 2415018.5)"
            << "idx_besitzer_geburtstag";
        // A join of order lines and orders. Because the query contains auftrag.id, the slot also
        // requires the order's date to come from covering idx_auftrag_id_termin.
        QTest::newRow("Statistik der Leistungen")
            << "SELECT verbindauftrag.bezeichnung, COUNT(*) FROM verbindauftrag, auftrag "
               "WHERE (verbindauftrag.auftragindex = auftrag.id) AND (auftrag.papierkorb = 0) AND "
               "(verbindauftrag.typ = 1) AND (auftrag.termin >= 45000 AND auftrag.termin < 45365) "
               "GROUP BY verbindauftrag.bezeichnung"
            << "idx_verbindauftrag_posten";
        // The statistics of services and articles read the lines of a kind
        // in the order of their texts and orders, and the ids of the orders
        // that count in id order, both in an index alone and unsorted.
        QTest::newRow("Zeilen der Statistik der Leistungen")
            << "SELECT bezeichnung, auftragindex FROM verbindauftrag WHERE (typ = 1) ORDER BY bezeichnung, auftragindex"
            << "idx_verbindauftrag_posten";
        // Ids of orders outside the bin, in id order, taken from idx_auftrag_id_termin alone and
        // without a sort.
        QTest::newRow("Aufträge der Statistik der Leistungen")
            << "SELECT id FROM auftrag WHERE (papierkorb = 0) ORDER BY id" << "idx_auftrag_id_termin";
        // In SQLite, CROSS JOIN keeps mitarbeiter as the outer loop, and the + before
        // auftrag.termin keeps the termin indexes out. The planner must then look up each
        // employee's orders in idx_auftrag_mitarbeiter_umsatz.
        QTest::newRow("Statistik der Mitarbeiter")
            << "SELECT mitarbeiter.name, SUM(auftrag.rechbetrag) FROM mitarbeiter CROSS JOIN auftrag "
               "WHERE (auftrag.mitarbeiterindex = mitarbeiter.id) AND (auftrag.papierkorb = 0) AND "
               "(+auftrag.termin >= 45000 AND +auftrag.termin < 45365) GROUP BY mitarbeiter.id"
            << "idx_auftrag_mitarbeiter_umsatz";
        // The counter lookup by LOWER(tbl) must go through the expression index
        // idx__tbloffsets_name.
        QTest::newRow("Zähler einer Tabelle")
            << "SELECT rowid, MAX(idMax) FROM _tblOffsets WHERE LOWER(tbl)='auftrag'"
            << "idx__tbloffsets_name";
    }
    // After the index check, stricter rules apply depending on the row. A query with ORDER BY
    // auftrag., bezeichnung, id or beginn must show no TEMP B-TREE, meaning no separate sort;
    // ORDER BY name in the customer searches is not on that list, so those may sort. A fixed set
    // of index names must appear as COVERING INDEX, so those queries never read table rows. Rows
    // whose text contains sqlMahnDatum() must show an equality plus a two-sided range on index
    // expressions.
    void listenUndSuchenNutzenIndizes()
    {
        QFETCH(QString, abfrage);
        QFETCH(QString, index);
        // abfragePlan gives the plan text, which every check below searches by substring.
        const QString details = abfragePlan(*m_db, abfrage);
        // "INDEX " plus a name matches both "USING INDEX name" and "USING COVERING INDEX name". An
        // empty name instead needs the exact words "USING INDEX", which a covering index or a
        // rowid lookup ("USING INTEGER PRIMARY KEY") does not print.
        QVERIFY2(details.contains(index.isEmpty() ? QStringLiteral("USING INDEX") : QStringLiteral("INDEX ") + index),
                 qPrintable(details));
        // The order lines of the statistics find their order's date in an index too.
        if (index == QLatin1String("idx_verbindauftrag_posten") && abfrage.contains(QStringLiteral("auftrag.id")))
            QVERIFY2(details.contains(QStringLiteral("COVERING INDEX idx_auftrag_id_termin")), qPrintable(details));
        // A list sorted by its index is read in order, never sorted apart.
        if (abfrage.contains(QStringLiteral("ORDER BY auftrag.")) || abfrage.contains(QStringLiteral("ORDER BY bezeichnung")) ||
            abfrage.contains(QStringLiteral("ORDER BY id")) || abfrage.contains(QStringLiteral("ORDER BY beginn")))
            QVERIFY2(!details.contains(QStringLiteral("TEMP B-TREE")), qPrintable(details));
        // The count of the open invoices, the series of a day and the order
        // lines of the statistics never read the table's rows.
        if (index == QLatin1String("idx_auftrag_offene_rechnungen") || index == QLatin1String("idx_terminer_serie") ||
            index == QLatin1String("idx_terminer_sonstige") || index == QLatin1String("idx_terminer_rhythmus_tag") ||
            index == QLatin1String("idx_verbindauftrag_posten") || index == QLatin1String("idx_auftrag_id_termin") ||
            index == QLatin1String("idx_auftrag_mitarbeiter_umsatz") || index == QLatin1String("idx_auftrag_mahnung") ||
            index == QLatin1String("idx_besitzer_nicht_gezaehlt") || index == QLatin1String("idx_termine_pferd_beschlag"))
            QVERIFY2(details.contains(QStringLiteral("COVERING INDEX ") + index), qPrintable(details));
        // The due ones are sought by the number of letters and the range of
        // the date, not found among every open invoice.
        if (abfrage.contains(sqlMahnDatum()))
            QVERIFY2(details.contains(QStringLiteral("(<expr>=? AND <expr>>? AND <expr><?)")), qPrintable(details));
    }

    // A database of an earlier version has none of our indexes: the index
    // step adds every one at once and the next run adds nothing. Any SQLite
    // tool may then write the file, one without the program's functions too,
    // and it stays sound.
    void indizesFuerFremdeDatenbank()
    {
        // A second file built from scratch, so the drops and raw writes below leave the shared
        // database alone.
        const QString datei = m_ordner.filePath(QStringLiteral("frueher.db3"));
        erzeugeLeereDatenbankDatei(datei, {QStringLiteral("8.8.0.0"), QStringLiteral("quosk"),
                                           QStringLiteral("abcd1234"), QDateTime(QDate(2025, 1, 2), QTime(12, 0))});
        {
            // Scoped so this TDBase closes its connection before the plain SQLite handle opens the
            // same file.
            TDBase db(datei);
            // More than 100 indexes exist after creation; alle is the count the step must restore.
            const qint64 alle = zahl(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index'"));
            QVERIFY(alle > 100);
            // Drops every index, leaving the file without any of the program's indexes. Names are
            // double-quoted so that any name is taken literally.
            for (auto t = db.oeffneAbfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type='index'"));
                 !t->istEnde(); t->naechster())
                db.fuehreSqlAus(QStringLiteral("DROP INDEX \"%1\"").arg(t->feldAlsText("name")));
            // Journaling is switched on so that, if the step journaled its writes, they would show
            // up as new journal lines.
            db.setzeJournal(true);
            const QString journal = db.journalDatei();
            // Line count of the journal before the step, compared afterwards to show that nothing
            // was added.
            const int zeilenVorher = journalZeilen(journal).size();
            ergaenzeIndizes(db);
            // The step alone brings the count back to the full number.
            QCOMPARE(zahl(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index'")), alle);
            QCOMPARE(journalZeilen(journal).size(), zeilenVorher);  // never journaled

            // TAnweisungsKosten records the statements run on the handle from here on. With all
            // indexes present, a second run must issue one SELECT for the index names and no
            // CREATE or BEGIN, so it neither rebuilds nor opens a transaction.
            TAnweisungsKosten kosten(db.handle());
            ergaenzeIndizes(db);
            QCOMPARE(kosten.anzahl(QStringLiteral("SELECT")), 1);  // the index names, nothing more
            QCOMPARE(kosten.anzahl(QStringLiteral("CREATE")) + kosten.anzahl(QStringLiteral("BEGIN")), 0);
        }
        // A plain SQLite connection has none of the program's own SQL functions. If an index
        // expression on these tables called one, the writes below would fail, because SQLite
        // evaluates index expressions on every insert and update.
        sqlite3* roh = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(datei).constData(), &roh, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // The rows use capital and accented letters in the folded columns. The auftrag row
        // satisfies the open-invoice filter used earlier, and the UPDATE changes an indexed name
        // afterwards.
        const char* schreiben =
            "INSERT INTO besitzer (id, Name, Vorname, Ort) VALUES (1, 'Österreicher', 'Élise', 'ÜBERLINGEN');"
            "INSERT INTO pferd (id, Name) VALUES (1, 'ÄSKULAP');"
            "INSERT INTO auftrag (id, auftragsnr, abgerechnet, bezahlt, gedrucktam) VALUES (1, 'AUF10002', -1, 0, 45000);"
            "INSERT INTO termine (id, beginn, ende) VALUES (1, 45000, 45003);"
            "UPDATE besitzer SET Name = 'Ähren' WHERE id = 1;";
        char* fehler = nullptr;
        // sqlite3_exec runs the five statements in turn and stops at the first error, whose text
        // goes into fehler.
        const int rc = sqlite3_exec(roh, schreiben, nullptr, nullptr, &fehler);
        // The message is copied before sqlite3_free releases it; an empty text stands for no
        // error.
        const QString meldung = QString::fromUtf8(fehler ? fehler : "");
        sqlite3_free(fehler);
        sqlite3_stmt* st = nullptr;
        // integrity_check also compares each index with its table, so index entries out of step
        // with the UPDATE would show here.
        sqlite3_prepare_v2(roh, "PRAGMA integrity_check", -1, &st, nullptr);
        sqlite3_step(st);
        const QString pruefung = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        // The handle is closed before the checks below, because a failing QVERIFY or QCOMPARE
        // returns from the function.
        sqlite3_close(roh);
        QVERIFY2(rc == SQLITE_OK, qPrintable(meldung));
        QCOMPARE(pruefung, QStringLiteral("ok"));

        // What the other tool wrote is found by the folded search.
        TDBase db(datei);
        // ?1 appears twice, so one bound value gives both ends: "äh" searches from "äh" up to
        // "ähzzz".
        const QString gefunden = QStringLiteral("SELECT count(*) FROM besitzer WHERE %1 BETWEEN ?1 AND ?1 || 'zzz'");
        // The count of 1 requires the folded form of 'Ähren', written by the plain connection's
        // UPDATE, to fall in that range.
        QCOMPARE(db.oeffneAbfrage(gefunden.arg(faltAusdruck(QStringLiteral("Name"))), {QStringLiteral("äh")})
                     ->feldAlsInt(u"count(*)"),
                 1);
        // In the same way, 'ÜBERLINGEN' must fold into the range from "über" to "überzzz".
        QCOMPARE(db.oeffneAbfrage(gefunden.arg(faltAusdruck(QStringLiteral("Ort"))), {QStringLiteral("über")})
                     ->feldAlsInt(u"count(*)"),
                 1);
    }

    // A table rebuilt by a copy loses its indexes; they come back, and a
    // second run changes nothing.
    void indizesWerdenErgaenzt()
    {
        // Baseline index count before anything is dropped.
        const qint64 vorher = zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index'"));
        m_db->fuehreSqlAus(QStringLiteral("DROP INDEX idx_verbindauftrag_auftragindex"));
        // Dropping pension also drops its indexes; the table stays missing for the rest of the
        // tests.
        m_db->fuehreSqlAus(QStringLiteral("DROP TABLE pension"));
        ergaenzeIndizes(*m_db);
        // The second run must neither add anything nor fail.
        ergaenzeIndizes(*m_db);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='idx_verbindauftrag_auftragindex'")), 1);
        // The dropped index is back, yet the total is three lower. So pension had three indexes,
        // and the step creates none for a table that no longer exists.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='index'")), vorher - 3);
    }

    // A retired index goes at the next run and stays gone; the step then
    // reads what it read before.
    void ausgedienterIndexWirdEntfernt()
    {
        // The first name from ausgedienteIndizes() is the retired index under test.
        const QString name = ausgedienteIndizes().constFirst();
        const auto da = [this, &name] {
            return zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='%1'").arg(name));
        };
        // Runs the step once and returns the texts of all statements it issued, in order.
        const auto lauf = [this] {
            TAnweisungsKosten kosten(m_db->handle());
            ergaenzeIndizes(*m_db);
            return kosten.anweisungen();
        };
        // Baseline run while the retired index is absent.
        const QStringList vorher = lauf();
        // Any definition under the retired name counts; the step must drop it by name alone.
        m_db->fuehreSqlAus(QStringLiteral("CREATE INDEX \"%1\" ON besitzer (id) WHERE +papierkorb = 0").arg(name));
        QCOMPARE(da(), 1);
        // The drop is expected with exactly this spelling, quoted and ending in a semicolon.
        QVERIFY(lauf().contains(QStringLiteral("DROP INDEX IF EXISTS \"%1\";").arg(name)));
        QCOMPARE(da(), 0);
        // Once the index is gone, a run issues the very same statements as the baseline, in the
        // same order.
        QCOMPARE(lauf(), vorher);
    }

    // An index that gained columns is built anew in a database that holds
    // the narrower one of the same name; a second run changes nothing.
    void breitererIndexWirdNeuGebaut()
    {
        const auto spalten = [this] {
            return zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM pragma_index_info('idx_auftrag_termin_betrag')"));
        };
        const qint64 breit = spalten();
        // The shipped index must be wider than the four-column one created below.
        QVERIFY(breit > 4);
        m_db->fuehreSqlAus(QStringLiteral("DROP INDEX idx_auftrag_termin_betrag"));
        // A narrower index under the same name, which the step must detect by its width.
        m_db->fuehreSqlAus(
            QStringLiteral("CREATE INDEX idx_auftrag_termin_betrag ON auftrag (termin, papierkorb, rechbetrag, waehrung)"));
        QCOMPARE(spalten(), 4);
        // The step sees the width differs and rebuilds the index at full width.
        ergaenzeIndizes(*m_db);
        QCOMPARE(spalten(), breit);
        const QString sql = QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'idx_auftrag_termin_betrag'");
        // The stored definition after the first run, which the second run must leave as it is.
        const auto vorher = m_db->oeffneAbfrage(sql)->feldAlsText(u"sql");
        ergaenzeIndizes(*m_db);
        QCOMPARE(m_db->oeffneAbfrage(sql)->feldAlsText(u"sql"), vorher);
    }

    // At a session's opening the step reads no index while nothing changed
    // since its last complete run, and runs again after any change: an index
    // another program dropped, or a note written by a program that wants
    // other indexes.
    void indizesBeimOeffnen()
    {
        // The same index that indizesWerdenErgaenzt uses, dropped here in two different ways.
        const QString index = QStringLiteral("idx_verbindauftrag_auftragindex");
        const auto da = [this, &index] {
            return zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name='%1'").arg(index));
        };
        // The first call brings the stored note up to date, so the next call has nothing to do.
        ergaenzeIndizesBeimOeffnen(*m_db);
        {
            TAnweisungsKosten kosten(m_db->handle());
            ergaenzeIndizesBeimOeffnen(*m_db);
            QVERIFY(!kosten.anweisungen().join(QLatin1Char('\n')).contains(QStringLiteral("pragma_index_info")));
            QCOMPARE(kosten.anzahl(QStringLiteral("CREATE")) + kosten.anzahl(QStringLiteral("INSERT")), 0);
        }

        // A separate connection changes the schema without going through m_db; the opening step
        // must still notice it.
        sqlite3* andere = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(m_db->datei()).constData(), &andere, SQLITE_OPEN_READWRITE, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(andere, qPrintable(QStringLiteral("DROP INDEX %1").arg(index)), nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(andere);
        QCOMPARE(da(), 0);
        // The opening step sees the changed schema and creates the index again.
        ergaenzeIndizesBeimOeffnen(*m_db);
        QCOMPARE(da(), 1);

        // Dropped through m_db, then the note is overwritten with the current schemaStand but the
        // prefix "andere". Since the schema stand matches, the step can see the change only
        // through the prefix and must run again.
        m_db->fuehreSqlAus(QStringLiteral("DROP INDEX %1").arg(index));
        schreibeLokaleEinstellung(*m_db, QStringLiteral("indizes_geprueft"),
                                  QStringLiteral("andere:%1").arg(m_db->schemaStand()));
        ergaenzeIndizesBeimOeffnen(*m_db);
        // The index is back, so the foreign prefix led to a full run.
        QCOMPARE(da(), 1);
    }

    // The counters follow the highest id of this computer's range only: a row
    // another computer sent must not push them into its range. A table
    // missing from the file (dropped above) is passed over.
    void zaehlerNurAusEigenemBereich()
    {
        // With nIdBasis 0, id 7 lies in this computer's range and 20000042 in the range starting
        // at 20000000.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name) VALUES (7, 'hier')"));
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name) VALUES (20000042, 'von dort')"));
        // With nIdBasis 0 the counter ignores the foreign row, giving idMax 7 and next id 8.
        aktualisiereTabellenOffsets(*m_db);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='besitzer'")), 7);
        QCOMPARE(m_db->naechsteIdTabelle(QStringLiteral("besitzer")), 8);
        // nIdBasis is a global; setting it to 20000000 makes the other row this computer's.
        nIdBasis = 20000000;
        aktualisiereTabellenOffsets(*m_db);
        // The counter is stored relative to the base: 20000042 - 20000000 = 42, and the next id is
        // 20000000 + 42 + 1 = 20000043.
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='besitzer'")), 42);
        QCOMPARE(m_db->naechsteIdTabelle(QStringLiteral("besitzer")), 20000043);
        // Reset so later steps and tests see base 0 again.
        nIdBasis = 0;
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM besitzer WHERE id IN (7, 20000042)"));
        // With both rows gone, the besitzer counter falls back to 0 and zauftragstyp keeps 11 from
        // its shipped rows. The missing pension table does not stop the update.
        aktualisiereTabellenOffsets(*m_db);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='besitzer'")), 0);
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT idMax FROM _tblOffsets WHERE lower(tbl)='zauftragstyp'")), 11);
    }

    // A saved row that leaves the bin and VAT columns alone gets their defaults.
    void vorgabenNeuerZeilen()
    {
        // Only id and Name are given, so papierkorb and USt1 must come from the column defaults.
        m_db->fuehreSqlAus(QStringLiteral("INSERT INTO besitzer (id, Name) VALUES (900, 'Probe')"));
        QCOMPARE(zahl(*m_db, QStringLiteral("SELECT COUNT(*) FROM besitzer WHERE papierkorb = 0 AND id=900")), 1);
        // USt1 must read back as the text "-1" from its DEFAULT -1.0.
        QCOMPARE(abfrageTextOderKeineZeile(*m_db, QStringLiteral("SELECT USt1 FROM besitzer WHERE id=900")), QStringLiteral("-1"));
        // Removes the row so the shared database holds no test customer afterwards.
        m_db->fuehreSqlAus(QStringLiteral("DELETE FROM besitzer WHERE id=900"));
    }
};

// The moc include below is needed because TestSchema declares Q_OBJECT inside this .cpp file.
TARNISEL_TEST_MAIN(TestSchema)
#include "tst_schema.moc"
