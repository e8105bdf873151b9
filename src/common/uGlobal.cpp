/*
 * Defines the program-wide variables and constant tables declared in uGlobal.h and gives each its
 * starting value. Texts without an initializer start empty, and arrays written with {} start as
 * zeros. Values loaded later replace these in place, so code that reads one before loading sees
 * the default given here.
 */
#include "uGlobal.h"

QString sProgPfad;
QString sDatenPfad;
QString sIniDatei;
// Relative to the data folder; "reports" is the default, and another language can use a subfolder
// such as "reports/en".
QString sReportPfad = QStringLiteral("reports");
QString sOriginalPfad;
QString sSprache;
QString sSpracheKurz;
QString sLand;
QString sVersion;
quint16 nVersionMajor = 0;
quint16 nVersionMinor = 0;
quint16 nVersionRelease = 0;
quint16 nVersionBuild = 0;
QString sRechnerID;
QString sBenutzer;
QString Pfad;
bool bStartAbbruch = false;
bool bDebug = false;
QChar cSystemDezimaltrenner = QLatin1Char(',');
// 17 pixels until the start scales it.
int nZeilenHoehe = 17;

double MwSt = 0;
double MwSt2 = 0;
// Starts at the neutral factor 1.0, while Eurofaktor2 starts at 0.
double Eurofaktor1 = 1.0;
double Eurofaktor1seit = 0;
double Eurofaktor2 = 0;
double Eurofaktor2seit = 0;
QString Basiswaehrung;
quint8 Hauptwaehrung = 0;
QString sWaehrungText;
bool autoaktuell = false;
bool bAutoStaelle = false;
int Listviewstyle = 0;
int Buttonstyle = 0;
int AutoDebitor = 0;
int StartDebitor = 0;
int AutoKreditor = 0;
int StartKreditor = 0;
// Value-initialised, so all four dunning stages start at 0, as do the four fees of mahngebuehr
// below.
std::array<int, 4> Mahnstufe{};
int mahnbiszum = 0;
std::array<double, 4> mahngebuehr{};
int mahngebuehrein = 0;
QString hufprotokollaufrechnung;
bool nBelegAuto = false;
quint8 nabrechnungstyp = 0;
int nautoplaner = 0;
int naktivvon = 0;
int naktivbis = 0;
int nzeiteinheit = 0;
int nfarbe = 0;
std::array<QString, 6> sAktivitaetWert;
std::array<QString, 6> sAktivitaetKuerzel;
QString sLastschriftId;

int iniVersion = 0;
QString RechKreis = QStringLiteral("RECH");
// These three hold one number in three forms: RechStart 10000, nRechNrStart 10000 and sRechNrStart
// "10000". Code that changes one has to change the other two so they stay equal.
int RechStart = 10000;
int nRechNrStart = 10000;
QString sRechNrStart = QStringLiteral("10000");
bool bRechKreisNeu = false;
int RechNrAuto = 0;
int RechNrWechsel = 0;
bool offeneRechnungen = false;
quint8 LAGruppeRechnung = 0;
quint8 LAReihenfolge = 0;
quint8 PferdStall = 0;
bool RechpostenBrutto = false;
QString InfoZeile;
bool Umsatzsteuer = false;
QString Summe1;
QString Summe2;
QString Summe3;
QString Summe4;
QString Summe5;
QString Summe6;
int Nachkommastellen = 0;
int NachkommaRunden = 0;
QString ZahlenBis;
QString BezahltText;
QString MahngebuehrText;
int StdAuftragsTyp = 0;
QString ZahlungsartKasse;
QString sAuftragPraefix = QStringLiteral("AUF");
QString sBelegPraefixE = QStringLiteral("E");
int nBelegStartE = 1;
QString sBelegPraefixA = QStringLiteral("A");
int nBelegStartA = 1000;
int PLZAuto = 0;
int BLZAuto = 0;
int ZweiteWaehrung = 0;
QString Logo;
bool LogoProportional = false;
bool AutoCheckUpdateInternet = false;
bool bNotizPlainText = false;
int Doppelklick = 0;
quint8 Schnelleingabe = 0;
bool bErstesAnzeigen = true;
int Einfache_Darstellung = 0;
int ZahlungsZielTextErgaenzen = 1;
bool bErsteSchritte = false;
int zeige_fenster_mwst = 1;
// Stays "DATEVCSV" until the settings name another of the systems listed in the header.
QString sFiBuSystem = QStringLiteral("DATEVCSV");

// RechInFiBu and KasseInFiBu start at 1, while RechNrAlpha and OPOSInFiBu start at 0.
int RechInFiBu = 1;
int KasseInFiBu = 1;
int RechNrAlpha = 0;
int OPOSInFiBu = 0;
QString sGripsVerzeichnis;
QString sGripsBuchungen;
QString sGripsKonten;
QString sGripsKostenstellen;
QString sBananaVerzeichnis;
QString sBananaBuchungen;

// Order matters because the stance number is the position + 1. "bodeneng" is stance 3 both in
// front and behind, but stance 4 is "zehenweit" in front and "zeheneng" behind.
const std::array<TStellung, 5> aStellungVorne{{
    {"regelmäßig", "VO_NORMAL"},
    {"bodenweit", "VO_BODENWEIT"},
    {"bodeneng", "VO_BODENENG"},
    {"zehenweit", "VO_ZEHENWEIT"},
    {"zeheneng", "VO_ZEHENENG"},
}};

const std::array<TStellung, 5> aStellungHinten{{
    {"regelmäßig", "HI_NORMAL"},
    {"bodenweit", "HI_BODENWEIT"},
    {"bodeneng", "HI_BODENENG"},
    {"zeheneng", "HI_ZEHENENG"},
    {"kuhhessig", "HI_KUHHESSIG"},
}};

// lang and kurz are indexed by line kind 0–3. tabelle has only three entries, one for each kind
// 0–2, and no table for manual lines, so it must never be indexed with 3.
const TPostenArten aPostenArten{
    {"< Lst.gruppe >", "< Leistung >", "< Artikel >", "< manuell >"},
    {"L.grp", "Lst.", "Art.", "man."},
    {"leistgruppen", "leistungen", "artikel"},
};

const std::array<const char*, 2> aPreisArten{"Netto", "Brutto"};

// Indexed by nfarbe, so only 0 ("weiß") and 1 ("gelb") have a scheme.
const std::array<TPlanerFarbschema, 2> planerFarbschemata{{
    {"weiß", 0xFFFFFF, 0xE9CDBE, 0x0000FF},
    {"gelb", 0x97FFFE, 0x4FC5C9, 0xFF0000},
}};
