/*
 * Reads the main ini and the settings file of each bookkeeping target into program-wide values,
 * each key with its default, and writes back the few values the program changes. Each loader opens
 * its own TIniDatei, except the main-window functions, which work on an ini the caller passes in.
 * ladeEinstellungenIni migrates the main ini before it reads any key. Only migriereIni and
 * speichereFiBuSystem call speichere. The write functions for the main window leave saving to
 * their caller.
 */
#include "uIniLaden.h"
#include "uIniAbschnitte.h"

#include "uAllgemein.h"
#include "uDB_Update_Fcts.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uOrdner.h"
#include "uTranslate.h"
#include "uUhr.h"

#include <QFileInfo>

namespace {

const QString kHauptfenster = QStringLiteral("Hauptfenster");

// The folder text is joined straight onto sDatenPfad with no separator of its own, as the three
// settings-file paths and the logo path also are.
QString gripsOrdner() { return sDatenPfad + QStringLiteral("fibu/grips"); }
QString bananaOrdner() { return sDatenPfad + QStringLiteral("fibu/banana"); }

// The login's date and time as part of a file name: no ":" and no folder
// separators.
QString zeitpunktAlsDateiname()
{
    // The short date format may contain "/" or "\", and the time part contains ":". The
    // replacements below turn a time such as 14:07:09 into 14.07.09, so the text can be used as a
    // file name.
    const QString format = formatEinstellungen().kurzesDatumsFormat + QStringLiteral(" HH:mm:ss");
    QString text = jetzt().toString(format);
    text.replace(QLatin1Char(':'), QLatin1Char('.'));
    text.replace(QLatin1Char('/'), QLatin1Char('-'));
    text.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return text;
}

// The conversion to quint8 keeps only the low eight bits. A stored 256 reads as 0, and -1 reads as
// 255.
quint8 liesByte(const TIniDatei& ini, const QString& abschnitt, const QString& schluessel, int vorgabe)
{
    return quint8(ini.liesInt(abschnitt, schluessel, vorgabe));
}

}  // namespace

QString datevIniDatei() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/datev/tarnisel_datev.ini")); }
QString gripsIniDatei() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/grips/tarnisel_grips.ini")); }
QString bananaIniDatei() { return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("fibu/banana/tarnisel_banana.ini")); }

void ladeDatevIni()
{
    const TIniDatei ini(datevIniDatei());
    RechInFiBu = ini.liesInt(kAllgemein, QStringLiteral("RechInFiBu"), 1);
    KasseInFiBu = ini.liesInt(kAllgemein, QStringLiteral("KasseInFiBu"), 1);
    RechNrAlpha = ini.liesInt(kAllgemein, QStringLiteral("RechNrAlpha"), 0);
    // Whether payments received go to the bookkeeping (the chart row's
    // nZahlungseingaenge wins where a database carries it).
    OPOSInFiBu = ini.liesInt(kAllgemein, QStringLiteral("OPOSInFiBu"), 0);
}

void ladeGripsIni()
{
    const TIniDatei ini(gripsIniDatei());
    // Each of the three file defaults sits in this Zero folder, not in the Verzeichnis read from
    // the ini. Setting Verzeichnis therefore does not move the files, so each file key has to be
    // set on its own.
    const QString zero = gripsOrdner() + QStringLiteral("/Zero");
    sGripsVerzeichnis = ini.liesText(kAllgemein, QStringLiteral("Verzeichnis"), zero);
    sGripsBuchungen = ini.liesText(kAllgemein, QStringLiteral("Buchungen"),
                                   zero + QStringLiteral("/tar_buchung.txt"));
    sGripsKonten = ini.liesText(kAllgemein, QStringLiteral("Konten"), zero + QStringLiteral("/tar_konto.txt"));
    sGripsKostenstellen = ini.liesText(kAllgemein, QStringLiteral("Kostenstellen"),
                                       zero + QStringLiteral("/tar_kost.txt"));
}

void ladeBananaIni()
{
    const TIniDatei ini(bananaIniDatei());
    sBananaVerzeichnis = ini.liesText(kAllgemein, QStringLiteral("Verzeichnis"), bananaOrdner());
    // When the Buchungen key is missing, the default name carries the time of this call. Each
    // login then gets a fresh file, for example one ending in "14.07.09-tarnisel.txt".
    sBananaBuchungen = ini.liesText(
        kAllgemein, QStringLiteral("Buchungen"),
        bananaOrdner() + QLatin1Char('/') + zeitpunktAlsDateiname() + QStringLiteral("-tarnisel.txt"));
}

void ladeRechKreis(QString& kreis, int& start)
{
    leseRechKreis(kreis, start);
}

void migriereIni(TIniDatei& ini)
{
    // A missing key reads as 0. From version 1 on, the function returns without writing, so the
    // file is changed and saved at most once.
    if (ini.liesInt(kAllgemein, QStringLiteral("iniVersion"), 0) >= 1) return;
    ini.abschnittLoeschen(QStringLiteral("frmMahnung.lstvMahnungen"));
    ini.schreibeInt(kAllgemein, QStringLiteral("iniVersion"), 1);
    ini.speichere();
}

void ladeEinstellungenIni()
{
    // The ini is not const because migriereIni may write to it and save it before any key is read.
    TIniDatei ini(sIniDatei);
    migriereIni(ini);
    // This is read after the migration, so a file that was just migrated gives 1 here.
    iniVersion = ini.liesInt(kAllgemein, QStringLiteral("iniVersion"), 0);

    // Both start values come from the global RechStart as it stands at this call, not from this
    // ini.
    sRechNrStart = QString::number(RechStart);
    nRechNrStart = RechStart;

    bRechKreisNeu = ini.liesBool(kAbrechnung, QStringLiteral("bRechKreisNeu"), false);
    RechNrAuto = ini.liesInt(kAbrechnung, QStringLiteral("RechNrAuto"), 1);
    RechNrWechsel = ini.liesInt(kAbrechnung, QStringLiteral("RechNrWechsel"), 0);
    offeneRechnungen = ini.liesBool(kAbrechnung, QStringLiteral("offeneRechnungen"), true);
    // These byte keys go through liesByte and are cut to their low eight bits.
    LAGruppeRechnung = liesByte(ini, kAbrechnung, QStringLiteral("LAGruppeRechnung"), 0);
    LAReihenfolge = liesByte(ini, kAbrechnung, QStringLiteral("LAReihenfolge"), 0);
    PferdStall = liesByte(ini, kAbrechnung, QStringLiteral("PferdStall"), 1);
    RechpostenBrutto = ini.liesBool(kAbrechnung, QStringLiteral("RechpostenBrutto"), false);
    InfoZeile = ini.liesText(kAbrechnung, QStringLiteral("InfoZeile"));
    Umsatzsteuer = ini.liesBool(kAbrechnung, QStringLiteral("Umsatzsteuer"), true);

    Summe1 = ini.liesText(kAbrechnung, QStringLiteral("Summe1"), QStringLiteral("Nettobetrag"));
    Summe2 = ini.liesText(kAbrechnung, QStringLiteral("Summe2"), QStringLiteral("Umsatzsteuer"));
    Summe3 = ini.liesText(kAbrechnung, QStringLiteral("Summe3"), QStringLiteral("Rechnungsbetrag"));
    Summe4 = ini.liesText(kAbrechnung, QStringLiteral("Summe4"),
                          QStringLiteral("Rechnungsbetrag minus Skonto"));
    Summe5 = ini.liesText(kAbrechnung, QStringLiteral("Summe5"), QStringLiteral("Stornobetrag"));
    Summe6 = ini.liesText(kAbrechnung, QStringLiteral("Summe6"),
                          QStringLiteral("Rechnungsbetrag mit Kredit"));
    // This runs after all six values are read. Stored texts go through _ just like the defaults,
    // so a stored text that has a translation is shown translated.
    for (QString* summe : {&Summe1, &Summe2, &Summe3, &Summe4, &Summe5, &Summe6}) *summe = _(*summe);

    // The receipt keys default to the current values, so a missing key keeps
    // what the options dialog set earlier in this run.
    sBelegPraefixE = ini.liesText(kKasse, QStringLiteral("sBelegPraefixE"), sBelegPraefixE);
    nBelegStartE = ini.liesInt(kKasse, QStringLiteral("nBelegStartE"), nBelegStartE);
    sBelegPraefixA = ini.liesText(kKasse, QStringLiteral("sBelegPraefixA"), sBelegPraefixA);
    nBelegStartA = ini.liesInt(kKasse, QStringLiteral("nBelegStartA"), nBelegStartA);

    PLZAuto = ini.liesInt(kInternational, QStringLiteral("PLZAuto"), 1);
    BLZAuto = ini.liesInt(kInternational, QStringLiteral("BLZAuto"), 1);

    Logo = liesLogoPfad(ini);
    LogoProportional = ini.liesBool(kAllgemein, QStringLiteral("LogoProportional"), false);
    AutoCheckUpdateInternet = ini.liesBool(kAllgemein, QStringLiteral("AutoCheckUpdateInternet"), true);
    bNotizPlainText = ini.liesBool(kAllgemein, QStringLiteral("Notiz_ist_PlainText"), false);

    Schnelleingabe = liesByte(ini, kAnzeige, QStringLiteral("Schnelleingabe"), 0);
}

QString liesLogoPfad(const TIniDatei& ini)
{
    // The isEmpty check below keeps an empty Logo key empty, instead of turning it into the data
    // folder itself.
    const QString logo = ini.liesText(kAllgemein, QStringLiteral("Logo"),
                                      sDatenPfad + sReportPfad + QStringLiteral("/Tarnisel.bmp"));
    // A bare or relative name lies in the data folder, whatever the working
    // folder of the process; an absolute path stays as it is.
    if (!logo.isEmpty() && QFileInfo(logo).isRelative()) return sDatenPfad + logo;
    return logo;
}

THauptfensterPlatz liesHauptfensterPlatz(const TIniDatei& ini)
{
    THauptfensterPlatz platz;
    // The window state comes back as the stored text, unchecked. Any value passes through to the
    // caller.
    platz.zustand = ini.liesText(kHauptfenster, QStringLiteral("maximiert"), QStringLiteral("wsNormal"));
    // QRect takes left, top, width and height, and schreibeHauptfensterPlatz writes back left(),
    // top(), width() and height(). A read and a write therefore round-trip unchanged. Missing keys
    // give the struct's own defaults.
    platz.rechteck = QRect(ini.liesInt(kHauptfenster, QStringLiteral("Links"), 100),
                           ini.liesInt(kHauptfenster, QStringLiteral("Oben"), 50),
                           ini.liesInt(kHauptfenster, QStringLiteral("Breite"), 990),
                           ini.liesInt(kHauptfenster, QStringLiteral("Hoehe"), 650));
    return platz;
}

// Only writes into the caller's ini. The caller has to call speichere for the values to reach the
// file.
void schreibeHauptfensterPlatz(TIniDatei& ini, const THauptfensterPlatz& platz)
{
    ini.schreibeText(kHauptfenster, QStringLiteral("maximiert"), platz.zustand);
    ini.schreibeInt(kHauptfenster, QStringLiteral("Links"), platz.rechteck.left());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Oben"), platz.rechteck.top());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Breite"), platz.rechteck.width());
    ini.schreibeInt(kHauptfenster, QStringLiteral("Hoehe"), platz.rechteck.height());
}

bool ladeHauptfensterEinstellungen(TIniDatei& ini)
{
    // While a debugger is attached, bDebug keeps its current value instead of being read.
    if (!debuggerAktiv()) bDebug = ini.liesBool(kAllgemein, QStringLiteral("b_debug_win"), false);
    bErsteSchritte = ini.liesBool(kAllgemein, QStringLiteral("bErsteSchritte"), false);
    Einfache_Darstellung = ini.liesInt(kAllgemein, QStringLiteral("Einfache_Darstellung"), 0);
    Doppelklick = ini.liesInt(kAllgemein, QStringLiteral("Doppelklick"), 0);
    // This literal names the same section as kInternational.
    ZweiteWaehrung = ini.liesInt(QStringLiteral("International"), QStringLiteral("2teWaehrung"), 1);
    sFiBuSystem = ini.liesText(kAllgemein, QStringLiteral("FiBu"), QStringLiteral("DATEVCSV"));
    StdAuftragsTyp = ini.liesInt(QStringLiteral("Vorgang"), QStringLiteral("StdAuftragsTyp"), 10);
    ZahlungsartKasse = ini.liesText(QStringLiteral("Vorgang"), QStringLiteral("ZahlungsartKasse"));
    const QString abrechnung = QStringLiteral("Abrechnung");
    Nachkommastellen = ini.liesInt(abrechnung, QStringLiteral("Nachkommastellen"), 2);
    NachkommaRunden = ini.liesInt(abrechnung, QStringLiteral("NachkommaRunden"), 0);
    ZahlenBis = ini.liesText(abrechnung, QStringLiteral("ZahlenBis"),
                             _("Bitte zahlen Sie innerhalb von %d Tagen ab Rechnungsdatum zum %s"));
    BezahltText = ini.liesText(abrechnung, QStringLiteral("BezahltText"), _("Betrag erhalten."));
    ZahlungsZielTextErgaenzen = ini.liesInt(abrechnung, QStringLiteral("ZahlungsZielTextErgaenzen"), 1);
    MahngebuehrText = ini.liesText(QStringLiteral("Mahnung"), QStringLiteral("MahngebuehrText"),
                                   _("inkl. %s Mahngebühren"));
    zeige_fenster_mwst = ini.liesInt(kAllgemein, QStringLiteral("zeige_fenster_mwst"), 1);
    // With Nachkommastellen 2 or more, for example 3, nothing is written and the result is false.
    // A stored 0 or 1 becomes 2 and is written into the caller's ini, which is not saved here. The
    // returned true tells the caller to save.
    if (Nachkommastellen >= 2) return false;
    Nachkommastellen = 2;
    ini.schreibeInt(abrechnung, QStringLiteral("Nachkommastellen"), 2);
    return true;
}

// The global is set first, and the file is then opened fresh. FiBu is written into the file's
// current contents, and any other key changed in memory elsewhere is not part of this save.
void speichereFiBuSystem(const QString& name)
{
    sFiBuSystem = name;
    TIniDatei ini(sIniDatei);
    ini.schreibeText(kAllgemein, QStringLiteral("FiBu"), name);
    ini.speichere();
}
