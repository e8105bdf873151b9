#pragma once
// Program-wide values shared by the windows: folders, language, identity,
// print requests, the settings loaded at login and a few constant tables.
// Plain variables, used from the user-interface thread only. Texts start
// empty and numbers at 0 unless the definition gives another value.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>

// --- Folders, language and identity ---------------------------------------
extern QString sProgPfad;      // folder of the program file, with trailing '/'
extern QString sDatenPfad;     // data folder, with trailing '/'
extern QString sIniDatei;      // full path of the main ini
extern QString sReportPfad;    // report folder relative to the data folder ("reports", "reports/en")
extern QString sOriginalPfad;  // sReportPfad + "/original"
extern QString sSprache;       // language name from lang.ini ("deutsch")
extern QString sSpracheKurz;   // language code from lang.ini ("de")
extern QString sLand;          // country code of the postcode and bank-code databases
extern QString sVersion;       // "8.8.0.0"
extern quint16 nVersionMajor;
extern quint16 nVersionMinor;
extern quint16 nVersionRelease;
extern quint16 nVersionBuild;
extern QString sRechnerID;
extern QString sBenutzer;
extern QString Pfad;           // database folder in use, with trailing '/' (setzeDatenbankPfad)
extern bool bStartAbbruch;     // the start ends without the main window while set
extern bool bDebug;
extern QChar cSystemDezimaltrenner;
extern int nZeilenHoehe;       // list row height in pixels, scaled at start

// --- Settings of the settings tables ---------------------------------------
extern double MwSt;
extern double MwSt2;
extern double Eurofaktor1;       // 1.0
extern double Eurofaktor1seit;   // day number
extern double Eurofaktor2;
extern double Eurofaktor2seit;
extern QString Basiswaehrung;
extern quint8 Hauptwaehrung;     // not 0: the main currency is the euro
extern QString sWaehrungText;    // "EUR" or Basiswaehrung
extern bool autoaktuell;
extern bool bAutoStaelle;
extern int Listviewstyle;
extern int Buttonstyle;
extern int AutoDebitor;
extern int StartDebitor;
extern int AutoKreditor;
extern int StartKreditor;
extern std::array<int, 4> Mahnstufe;       // Mahnstufe1 … Mahnstufe4
extern int mahnbiszum;
extern std::array<double, 4> mahngebuehr;  // mahngebuehr1 … mahngebuehr4, in cents exactly
extern int mahngebuehrein;
extern QString hufprotokollaufrechnung;
extern bool nBelegAuto;
extern quint8 nabrechnungstyp;   // 0 net prices, 1 gross prices
extern int nautoplaner;
extern int naktivvon;
extern int naktivbis;
extern int nzeiteinheit;
extern int nfarbe;
// Values and abbreviations of the activities W, L, R, S, F, V (settings2).
extern std::array<QString, 6> sAktivitaetWert;
extern std::array<QString, 6> sAktivitaetKuerzel;
extern QString sLastschriftId;   // nid of the direct-debit payment kind, or "n/a"

// --- Settings of the main ini -----------------------------------------------
extern int iniVersion;
// Abrechnung
extern QString RechKreis;        // "RECH" until the loader runs
extern int RechStart;            // 10000
extern int nRechNrStart;         // integer copy of RechStart
extern QString sRechNrStart;     // text copy of RechStart
extern bool bRechKreisNeu;
extern int RechNrAuto;
extern int RechNrWechsel;
extern bool offeneRechnungen;
extern quint8 LAGruppeRechnung;
extern quint8 LAReihenfolge;
extern quint8 PferdStall;
extern bool RechpostenBrutto;
extern QString InfoZeile;
extern bool Umsatzsteuer;
extern QString Summe1;
extern QString Summe2;
extern QString Summe3;
extern QString Summe4;
extern QString Summe5;
extern QString Summe6;
extern int Nachkommastellen;
extern int NachkommaRunden;
extern QString ZahlenBis;
extern QString BezahltText;
// Mahnung
extern QString MahngebuehrText;
// Vorgang
extern int StdAuftragsTyp;
extern QString ZahlungsartKasse;
extern QString sAuftragPraefix;  // default prefix of order numbers, "AUF"
// Kasse
extern QString sBelegPraefixE;   // "E"
extern int nBelegStartE;         // 1
extern QString sBelegPraefixA;   // "A"
extern int nBelegStartA;         // 1000
// International
extern int PLZAuto;
extern int BLZAuto;
extern int ZweiteWaehrung;       // key 2teWaehrung
// Allgemein
extern QString Logo;
extern bool LogoProportional;
extern bool AutoCheckUpdateInternet;
extern bool bNotizPlainText;     // key Notiz_ist_PlainText
extern int Doppelklick;
// Anzeige
extern quint8 Schnelleingabe;
// Main window: its first-show work is done once, then the flag is cleared.
extern bool bErstesAnzeigen;
extern int Einfache_Darstellung;
extern int ZahlungsZielTextErgaenzen;  // 1: the payment term text is completed
extern bool bErsteSchritte;            // open the first-steps window at the start
extern int zeige_fenster_mwst;         // below 2: the VAT-rate dialog at every start
// The target bookkeeping program: "DATEV", "DATEVCSV", "Grips", "Banana" or "FlexFibu".
extern QString sFiBuSystem;

// --- Bookkeeping settings files (fibu folder) ------------------------------
extern int RechInFiBu;           // 1
extern int KasseInFiBu;          // 1
extern int RechNrAlpha;          // 0
extern int OPOSInFiBu;           // 0
extern QString sGripsVerzeichnis;
extern QString sGripsBuchungen;
extern QString sGripsKonten;
extern QString sGripsKostenstellen;
extern QString sBananaVerzeichnis;
extern QString sBananaBuchungen;

// --- Constant tables -------------------------------------------------------
struct TStellung {
    const char* text;   // shown as it stands
    const char* bild;   // name of the picture
};
// Stance of the fore and hind hooves; the stance number is the position + 1.
extern const std::array<TStellung, 5> aStellungVorne;
extern const std::array<TStellung, 5> aStellungHinten;

// Order-line kinds: 0 group, 1 service, 2 article, 3 manual.
struct TPostenArten {
    std::array<const char*, 4> lang;
    std::array<const char*, 4> kurz;
    std::array<const char*, 3> tabelle;
};
extern const TPostenArten aPostenArten;

// Price kinds: 0 "Netto", 1 "Brutto".
extern const std::array<const char*, 2> aPreisArten;

// Planner colour schemes indexed by nfarbe; colours as 0xBBGGRR.
struct TPlanerFarbschema {
    const char* name;
    quint32 aktiv;      // colour of active time
    quint32 inaktiv;    // colour of inactive time
    quint32 spur;       // track colour of items
};
extern const std::array<TPlanerFarbschema, 2> planerFarbschemata;
