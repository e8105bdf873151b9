/*
 * Moves the values of the settings dialog between storage and the program-wide globals.
 * ladeEigenschaften reloads the globals from the settings and settingsplaner rows, the invoice
 * circle and the ini files, then copies them into a TEigenschaften. speichereEigenschaften
 * validates with pruefeEigenschaften, writes the globals, then stores the rows and the main ini
 * and lang.ini in one transaction, reloading every global from storage when any step throws. The
 * remaining functions build list entries and previews for the dialog, raise prices in artikel or
 * leistungen, and read or write the dunning captions and texts of levels 1 to 4.
 */
#include "eigenschaftenU.h"
#include "uIniAbschnitte.h"

#include "belegNrU.h"
#include "rechnungsNrU.h"
#include "uAllgemein.h"
#include "uDB.h"
#include "uDB_Help.h"
#include "uDatensatz.h"
#include "uDateiFehler.h"
#include "uDatum.h"
#include "uFehler.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uIniLaden.h"
#include "uOrdner.h"
#include "uSettings.h"
#include "uStr.h"
#include "uTextFormat.h"
#include "uTranslate.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Ini section that setzeStandardAuftragstyp writes StdAuftragsTyp under.
const QString kVorgang = QStringLiteral("Vorgang");

struct TLand {
    const char* code;
    const char* name;
};
// Each code becomes the part before " - " in laenderListe, and landCode takes it back out of a
// chosen entry.
constexpr TLand kLaender[] = {
    {"A", "Österreich"}, {"B", "Belgien"},     {"CH", "Schweiz"},          {"D", "Deutschland"},
    {"DK", "Dänemark"},  {"E", "Spanien"},     {"F", "Frankreich"},        {"FL", "Lichtenstein"},
    {"GB", "Grossbritannien"}, {"I", "Italien"}, {"NL", "Niederlande"},    {"SE", "Schweden"},
};

// A whole number typed into a field; EConvertError with the text otherwise.
int ganzzahl(const QString& text)
{
    // The trim lets blanks around the digits pass: " 12 " gives 12, while "" or "1,5" go to
    // keinGueltigerIntegerwert.
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    if (!ok) keinGueltigerIntegerwert(text);
    return wert;
}

// A dunning fee as OK stores it: empty is 0.
double mahngebuehrWert(const QString& text)
{
    // A blank fee is 0.0 without parsing, the same blank test pruefeEigenschaften uses to skip the
    // fee; otherwise the parsed amount is rounded with rundeBetrag.
    return text.trimmed().isEmpty() ? 0.0 : rundeBetrag(textZuBetrag(text));
}

// The columns of settings the dialog writes, as OK stores the fields.
TDatensatz settingsSpalten(const TEigenschaften& e)
{
    // Aktuell gives 1, Staelle 2, anything else 0; Planer is also 0 here because the planner start
    // is stored in settingsplaner by planerSpalten.
    const int autoAktuell = e.startFenster == TStartFenster::Aktuell   ? 1
                            : e.startFenster == TStartFenster::Staelle ? 2
                                                                       : 0;
    TDatensatz z;
    z.setze(QStringLiteral("AutoAktuell"), autoAktuell)
        .setze(QStringLiteral("Listviewstyle"), e.listviewstyle)
        .setze(QStringLiteral("Buttonstyle"), e.buttonstyle)
        .setze(QStringLiteral("AutoDebitor"), e.autoDebitor ? 1 : 0)
        .setze(QStringLiteral("StartDebitor"), ganzzahl(e.startDebitor))
        .setze(QStringLiteral("AutoKreditor"), e.autoKreditor ? 1 : 0)
        .setze(QStringLiteral("StartKreditor"), ganzzahl(e.startKreditor))
        .setze(QStringLiteral("hufprotokollaufrechnung"), e.hufprotokoll);
    // Each dunning day count is capped by begrenzeMahnTag before conversion, so "12000" is stored
    // as 9000.
    for (int i = 0; i < 4; ++i)
        z.setze(QStringLiteral("mahnstufe%1").arg(i + 1), ganzzahl(begrenzeMahnTag(e.mahnTage[i])));
    z.setze(QStringLiteral("mahnbiszum"), ganzzahl(e.mahnBisZum));
    for (int i = 0; i < 4; ++i) z.setze(QStringLiteral("mahngebuehr%1").arg(i + 1), mahngebuehrWert(e.mahnGebuehr[i]));
    return z.setze(QStringLiteral("mahngebuehrein"), e.mahngebuehrAktiv ? 1 : 0)
        .setze(QStringLiteral("nBelegAuto"), e.belegAuto ? 1 : 0);
}

// The row of settingsplaner as OK stores the fields: the end of the active
// hours not before their start.
TDatensatz planerSpalten(const TEigenschaften& e)
{
    // 0 to 95 are the indices of viertelstunden. From 40 and to 30 store 40 and 40; from 120
    // stores 95 and 95.
    const int von = std::clamp(e.aktivVon, 0, 95);
    return TDatensatz()
        .setze(QStringLiteral("nautoplaner"), e.startFenster == TStartFenster::Planer ? 1 : 0)
        .setze(QStringLiteral("naktivvon"), von)
        .setze(QStringLiteral("naktivbis"), std::clamp(e.aktivBis, von, 95))
        .setze(QStringLiteral("nzeiteinheit"), e.zeiteinheit)
        .setze(QStringLiteral("nfarbe"), e.planerFarbe);
}

// OK marks the circle as new when the circle or the start typed differ
// from the stored ones.
bool kreisWirdNeu(const QString& kreis, const QString& start)
{
    // Compares against the stored RechKreis and sRechNrStart, so speichereEigenschaften must call
    // it before it overwrites those globals.
    return kreis != RechKreis || start != sRechNrStart;
}

QString langIniDatei()
{
    // lang.ini lies in the data folder sDatenPfad, not beside the main ini sIniDatei.
    return pfadOhneGrossKlein(sDatenPfad, QStringLiteral("lang.ini"));
}

// The program-wide values as the stored settings give them, after a save
// that failed half way.
void ladeAllesNeu(TDBase& db)
{
    // Same loading order as ladeEigenschaften, so the globals again match the rows and files a
    // failed save left in place.
    ladeSettings(db);
    ladeSettingsPlaner(db);
    ladeRechKreis(RechKreis, RechStart);
    ladeEinstellungenIni();
    TIniDatei ini(sIniDatei);
    ladeHauptfensterEinstellungen(ini);
}

// The keys of lang.ini and the main ini that OK writes; the files are only
// written by speichere(), so a refused save leaves them as they were;
// fehler: why the file was refused (a full disk as such).
bool schreibeIniDateien(const TEigenschaften& e, bool spracheNeu, TSchreibFehler& fehler)
{
    // lang is built first but saved last, so a refused main ini can still discard its pending
    // changes.
    TIniDatei lang(langIniDatei());
    // A language the list does not offer is kept with its code.
    if (spracheNeu) {
        lang.schreibeText(kAllgemein, QStringLiteral("Sprache"), e.sprache);
        lang.schreibeText(kAllgemein, QStringLiteral("SpracheKurz"), sprachCode(e.sprache));
    }

    TIniDatei ini(sIniDatei);
    // Most keys are written from the globals, not from e: speichereEigenschaften has set them
    // before this call.
    ini.schreibeInt(kAllgemein, QStringLiteral("Doppelklick"), Doppelklick);
    ini.schreibeInt(kAllgemein, QStringLiteral("Einfache_Darstellung"), Einfache_Darstellung);
    ini.schreibeBool(kAllgemein, QStringLiteral("AutoCheckUpdateInternet"), AutoCheckUpdateInternet);
    ini.schreibeInt(kInternational, QStringLiteral("PLZAuto"), PLZAuto);
    ini.schreibeInt(kInternational, QStringLiteral("BLZAuto"), BLZAuto);
    ini.schreibeInt(kInternational, QStringLiteral("2teWaehrung"), ZweiteWaehrung);
    // The country comes from e; sLand itself changes only after the whole save succeeded.
    ini.schreibeText(kInternational, QStringLiteral("Land"), e.land);
    ini.schreibeInt(kAnzeige, QStringLiteral("Schnelleingabe"), Schnelleingabe);
    ini.schreibeInt(kAbrechnung, QStringLiteral("Nachkommastellen"), Nachkommastellen);
    // Only true is ever written; when the flag is false the stored key keeps its value.
    if (bRechKreisNeu) ini.schreibeBool(kAbrechnung, QStringLiteral("bRechKreisNEU"), true);
    ini.schreibeText(kAbrechnung, QStringLiteral("RechKreis"), RechKreis);
    ini.schreibeInt(kAbrechnung, QStringLiteral("RechStart"), RechStart);
    ini.schreibeInt(kAbrechnung, QStringLiteral("RechNrAuto"), RechNrAuto);
    ini.schreibeInt(kAbrechnung, QStringLiteral("RechNrWechsel"), RechNrWechsel);
    ini.schreibeBool(kAbrechnung, QStringLiteral("offeneRechnungen"), offeneRechnungen);
    ini.schreibeText(kAbrechnung, QStringLiteral("ZahlenBis"), ZahlenBis);
    ini.schreibeText(kAbrechnung, QStringLiteral("BezahltText"), BezahltText);
    ini.schreibeInt(kAbrechnung, QStringLiteral("PferdStall"), PferdStall);
    ini.schreibeBool(kAbrechnung, QStringLiteral("RechpostenBrutto"), RechpostenBrutto);
    ini.schreibeInt(kAbrechnung, QStringLiteral("NachkommaRunden"), NachkommaRunden);
    ini.schreibeInt(kAbrechnung, QStringLiteral("LAGruppeRechnung"), LAGruppeRechnung);
    ini.schreibeInt(kAbrechnung, QStringLiteral("LAReihenfolge"), LAReihenfolge);
    ini.schreibeBool(kAbrechnung, QStringLiteral("Umsatzsteuer"), Umsatzsteuer);
    for (int i = 0; i < 6; ++i)
        ini.schreibeText(kAbrechnung, QStringLiteral("Summe%1").arg(i + 1), e.summen[i]);
    ini.schreibeText(kAbrechnung, QStringLiteral("Infozeile"), InfoZeile);
    ini.schreibeText(QStringLiteral("Mahnung"), QStringLiteral("MahngebuehrText"), MahngebuehrText);
    ini.schreibeText(kKasse, QStringLiteral("sBelegPraefixE"), sBelegPraefixE);
    ini.schreibeInt(kKasse, QStringLiteral("nBelegStartE"), nBelegStartE);
    ini.schreibeText(kKasse, QStringLiteral("sBelegPraefixA"), sBelegPraefixA);
    ini.schreibeInt(kKasse, QStringLiteral("nBelegStartA"), nBelegStartA);

    // The main ini is saved before lang.ini. When only lang.ini fails, the main ini is already on
    // disk; the caller's throw then rolls the rows back and ladeAllesNeu reads the globals from
    // the files as they now stand.
    if (!ini.speichere()) {
        // OK is refused as a whole: the new language must not reach lang.ini
        // through its destructor's save either.
        lang.oeffne(lang.pfad());
        // The platteVoll flag lets the caller report a full disk as such.
        fehler = {ini.speicherFehler(), ini.platteVoll()};
        return false;
    }
    if (lang.speichere()) return true;
    fehler = {lang.speicherFehler(), lang.platteVoll()};
    return false;
}

}  // namespace

QStringList sprachListe()
{
    // Entries are language names, stored as Sprache in lang.ini; they are shown untranslated,
    // unlike the country names.
    return {QStringLiteral("deutsch"), QStringLiteral("english"), QStringLiteral("francais"),
            QStringLiteral("svenska"), QStringLiteral("dansk"),   QStringLiteral("espanol"),
            QStringLiteral("italiano")};
}

QStringList laenderListe()
{
    QStringList liste;
    // An entry reads like "D - Deutschland", with the name passed through translation and the code
    // left as is.
    for (const TLand& l : kLaender) liste << QLatin1String(l.code) + QStringLiteral(" - ") + _(l.name);
    return liste;
}

QString landCode(const QString& eintrag)
{
    // "CH - Schweiz" gives "CH"; a text without " - " comes back whole, so a bare code stays
    // itself.
    return eintrag.section(QStringLiteral(" - "), 0, 0);
}

QStringList viertelstunden()
{
    QStringList zeiten;
    // Index i is i/4 hours and i%4*15 minutes: i=37 gives "09:15". The index is what naktivvon and
    // naktivbis store.
    for (int i = 0; i < 96; ++i)
        zeiten << QStringLiteral("%1:%2").arg(i / 4, 2, 10, QLatin1Char('0')).arg(i % 4 * 15, 2, 10, QLatin1Char('0'));
    return zeiten;
}

QString zeiteinheitText(int minuten)
{
    return QString::number(minuten) + QLatin1Char(' ') + _("Minuten");
}

bool hufprotokollEnthaelt(const QString& text, int ziffer)
{
    // A plain substring test; enough for the single digits 1 to 7 that hufprotokollText writes,
    // e.g. "1;3;" contains 3.
    return text.contains(QString::number(ziffer));
}

QString hufprotokollText(const std::array<bool, 7>& angekreuzt)
{
    QString text;
    // Box i stands for digit i+1: boxes 0 and 2 ticked give "1;3;", no box ticked gives an empty
    // text.
    for (int i = 0; i < 7; ++i)
        if (angekreuzt[i]) text += QString::number(i + 1) + QLatin1Char(';');
    return text;
}

TEigenschaften ladeEigenschaften(TDBase& db)
{
    // The globals are reloaded first so the dialog shows what is stored, not values a failed save
    // may have left in memory.
    ladeSettings(db);
    ladeSettingsPlaner(db);
    ladeRechKreis(RechKreis, RechStart);
    ladeEinstellungenIni();
    const TIniDatei ini(sIniDatei);
    // Doppelklick and sLand are read from the main ini here rather than by the loaders above.
    Doppelklick = ini.liesInt(kAllgemein, QStringLiteral("Doppelklick"), 0);
    sLand = ini.liesText(kInternational, QStringLiteral("Land"), QStringLiteral("D"));

    TEigenschaften e;
    e.einfacheDarstellung = Einfache_Darstellung == 1;
    // Set in the order current-day view, stable overview, planner: the
    // planner wins when the settings ask for two windows.
    if (autoaktuell) e.startFenster = TStartFenster::Aktuell;
    if (bAutoStaelle) e.startFenster = TStartFenster::Staelle;
    if (nautoplaner == 1) e.startFenster = TStartFenster::Planer;
    e.updatePruefen = AutoCheckUpdateInternet;
    e.doppelklick = Doppelklick;
    e.sprache = sSprache;
    e.land = sLand;
    e.plzAuto = PLZAuto == 1;
    e.blzAuto = BLZAuto == 1;
    e.zweiteWaehrungAusblenden = ZweiteWaehrung == 1;
    e.aktivVon = naktivvon;
    e.aktivBis = naktivbis;
    e.zeiteinheit = nzeiteinheit;
    e.planerFarbe = nfarbe;
    e.listviewstyle = Listviewstyle;
    e.buttonstyle = Buttonstyle;
    e.schnelleingabe = Schnelleingabe;
    e.rechKreis = RechKreis;
    e.rechStart = QString::number(RechStart);
    e.rechNrAuto = RechNrAuto == 1;
    e.rechNrWechsel = RechNrWechsel == 1;
    e.autoDebitor = AutoDebitor == 1;
    e.startDebitor = QString::number(StartDebitor);
    e.autoKreditor = AutoKreditor == 1;
    e.startKreditor = QString::number(StartKreditor);
    e.hufprotokoll = hufprotokollaufrechnung;
    e.offeneRechnungen = offeneRechnungen;
    e.zahlenBis = ZahlenBis;
    e.bezahltText = BezahltText;
    e.pferdStall = PferdStall;
    // Any nabrechnungstyp other than 0 forces gross item prices, both here and when saving.
    e.rechpostenBrutto = RechpostenBrutto || nabrechnungstyp != 0;
    e.nachkommastellen = Nachkommastellen;
    e.nachkommaRunden = NachkommaRunden;
    e.laGruppe = LAGruppeRechnung;
    e.laReihenfolge = LAReihenfolge;
    e.umsatzsteuer = Umsatzsteuer;
    e.summen = {Summe1, Summe2, Summe3, Summe4, Summe5, Summe6};
    e.infoZeile = InfoZeile;
    for (int i = 0; i < 4; ++i) {
        e.mahnTage[i] = QString::number(Mahnstufe[i]);
        // The thousands separator of the current format is removed from the shown fee.
        e.mahnGebuehr[i] = betragZuText(mahngebuehr[i]).remove(formatEinstellungen().tausenderTrenner);
    }
    e.mahnBisZum = QString::number(mahnbiszum);
    e.mahngebuehrAktiv = mahngebuehrein == 1;
    e.mahngebuehrText = MahngebuehrText;
    e.belegAuto = nBelegAuto;
    e.praefixE = sBelegPraefixE;
    e.startE = QString::number(nBelegStartE);
    e.praefixA = sBelegPraefixA;
    e.startA = QString::number(nBelegStartA);
    return e;
}

QString begrenzeMahnTag(const QString& text)
{
    bool ok = false;
    const int tage = text.trimmed().toInt(&ok);
    // Only a valid number above 9000 is replaced: " 9500" becomes "9000", while "abc" is returned
    // unchanged so ganzzahl later reports the user's own text.
    return ok && tage > 9000 ? QStringLiteral("9000") : text;
}

std::optional<QString> pruefeMahnstufen(const std::array<QString, 4>& tage)
{
    std::array<int, 4> werte{};
    // ganzzahl throws on a text that is not a whole number; pruefeEigenschaften catches that for
    // the dunning page.
    for (int i = 0; i < 4; ++i) werte[i] = ganzzahl(begrenzeMahnTag(tage[i]));
    // Each level must not be below the one before: for 14, 28, 21, 42 the check stops at i=2 and
    // names levels 3 and 2.
    for (int i = 1; i < 4; ++i)
        if (werte[i] < werte[i - 1])
            return formatiere(_("Mahnstufe %d muss größer als Mahnstufe %d sein!"), {i + 1, i});
    return std::nullopt;
}

std::optional<TEigenschaftenFehler> pruefeEigenschaften(TDBase& db, const TEigenschaften& e)
{
    // Turns a conversion failure into the message plus the dialog page to show.
    const auto ganz = [](int seite, const QString& text) -> std::optional<TEigenschaftenFehler> {
        try {
            ganzzahl(text);
        } catch (const EFehler& f) {
            return TEigenschaftenFehler{seite, f.meldung()};
        }
        return std::nullopt;
    };
    // The order of the checks decides which page the dialog opens when several fields are wrong:
    // dunning levels first.
    try {
        if (const auto meldung = pruefeMahnstufen(e.mahnTage)) return TEigenschaftenFehler{esMahnung1, *meldung};
    } catch (const EFehler& f) {
        return TEigenschaftenFehler{esMahnung1, f.meldung()};
    }
    // Page and field for each whole-number field, checked in this order.
    const std::pair<int, const QString*> zahlen[] = {
        {esMahnung1, &e.mahnBisZum}, {esBuchhaltung1, &e.rechStart}, {esBuchhaltung2, &e.startDebitor},
        {esBuchhaltung2, &e.startKreditor}, {esKasse, &e.startE},     {esKasse, &e.startA}};
    for (const auto& [seite, text] : zahlen)
        if (auto fehler = ganz(seite, *text)) return fehler;
    for (const QString& gebuehr : e.mahnGebuehr) {
        try {
            if (!gebuehr.trimmed().isEmpty()) textZuBetrag(gebuehr);
        } catch (const EFehler& f) {
            return TEigenschaftenFehler{esMahnung2, f.meldung()};
        }
    }
    if (e.rechKreis.contains(QLatin1Char('%')))
        return TEigenschaftenFehler{esBuchhaltung1, _("Der Rechnungskreis darf kein \"%\" enthalten.")};
    // The invoice number itself, as the next invoice will get it after this
    // OK, must fit the 12 characters of DATEV's receipt field.
    if (e.rechNrAuto && rechnungsNrVorschau(db, e.rechKreis, e.rechStart, e.rechNrWechsel).size() > 12)
        return TEigenschaftenFehler{esBuchhaltung1, _("Rech.-Nr. darf nicht länger als 12 Stellen sein!")};
    // "R-" is accepted, " R" or "R%" are refused.
    for (const QString* praefix : {&e.praefixE, &e.praefixA})
        if (praefix->contains(QLatin1Char('%')) || praefix->trimmed() != *praefix)
            return TEigenschaftenFehler{esKasse, _("Das Präfix der Beleg-Nr. darf weder \"%\" noch Leerzeichen am Rand enthalten.")};
    return std::nullopt;
}

void speichereEigenschaften(TDBase& db, const TEigenschaften& e, const std::optional<TEigenschaften>& gezeigt)
{
    // Validated again here, so a caller that skipped pruefeEigenschaften still cannot store a bad
    // value.
    if (const auto fehler = pruefeEigenschaften(db, e)) throw EFehler(fehler->meldung);

    // The program-wide values first: the ini files are written from them, and
    // a settings table without its row gets one made from them. Where the row
    // is there, speichereSettings and speichereSettingsPlaner read it back
    // over them.
    Einfache_Darstellung = e.einfacheDarstellung ? 1 : 0;
    autoaktuell = e.startFenster == TStartFenster::Aktuell;
    bAutoStaelle = e.startFenster == TStartFenster::Staelle;
    nautoplaner = e.startFenster == TStartFenster::Planer ? 1 : 0;
    AutoCheckUpdateInternet = e.updatePruefen;
    Doppelklick = e.doppelklick;
    PLZAuto = e.plzAuto ? 1 : 0;
    BLZAuto = e.blzAuto ? 1 : 0;
    ZweiteWaehrung = e.zweiteWaehrungAusblenden ? 1 : 0;
    Listviewstyle = e.listviewstyle;
    Buttonstyle = e.buttonstyle;
    Schnelleingabe = quint8(e.schnelleingabe);
    // Must come before RechKreis and sRechNrStart are overwritten below; a flag set earlier stays
    // set.
    if (kreisWirdNeu(e.rechKreis, e.rechStart)) bRechKreisNeu = true;
    RechKreis = e.rechKreis;
    sRechNrStart = e.rechStart;
    RechStart = ganzzahl(e.rechStart);
    nRechNrStart = RechStart;
    RechNrAuto = e.rechNrAuto ? 1 : 0;
    RechNrWechsel = e.rechNrWechsel ? 1 : 0;
    AutoDebitor = e.autoDebitor ? 1 : 0;
    StartDebitor = ganzzahl(e.startDebitor);
    AutoKreditor = e.autoKreditor ? 1 : 0;
    StartKreditor = ganzzahl(e.startKreditor);
    hufprotokollaufrechnung = e.hufprotokoll;
    offeneRechnungen = e.offeneRechnungen;
    ZahlenBis = e.zahlenBis;
    BezahltText = e.bezahltText;
    PferdStall = quint8(e.pferdStall);
    RechpostenBrutto = e.rechpostenBrutto || nabrechnungstyp != 0;
    Nachkommastellen = e.nachkommastellen;
    NachkommaRunden = e.nachkommaRunden;
    LAGruppeRechnung = quint8(e.laGruppe);
    LAReihenfolge = quint8(e.laReihenfolge);
    Umsatzsteuer = e.umsatzsteuer;
    Summe1 = e.summen[0];
    Summe2 = e.summen[1];
    Summe3 = e.summen[2];
    Summe4 = e.summen[3];
    Summe5 = e.summen[4];
    Summe6 = e.summen[5];
    InfoZeile = e.infoZeile;
    for (int i = 0; i < 4; ++i) {
        Mahnstufe[i] = ganzzahl(begrenzeMahnTag(e.mahnTage[i]));
        mahngebuehr[i] = mahngebuehrWert(e.mahnGebuehr[i]);
    }
    mahnbiszum = ganzzahl(e.mahnBisZum);
    mahngebuehrein = e.mahngebuehrAktiv ? 1 : 0;
    MahngebuehrText = e.mahngebuehrText;
    nBelegAuto = e.belegAuto;
    sBelegPraefixE = e.praefixE;
    nBelegStartE = ganzzahl(e.startE);
    sBelegPraefixA = e.praefixA;
    nBelegStartA = ganzzahl(e.startA);
    // Same bounds as planerSpalten, so globals and row agree.
    naktivvon = std::clamp(e.aktivVon, 0, 95);
    naktivbis = std::clamp(e.aktivBis, naktivvon, 95);
    nzeiteinheit = e.zeiteinheit;
    nfarbe = e.planerFarbe;

    // A language the list does not offer is kept with its code.
    const bool spracheNeu = e.sprache != sSprache;
    try {
        // bestaetige is reached only when both rows and both ini files were written; any throw
        // before it leaves the block through the catch.
        TTransaktion transaktion(db);
        // Both the columns of the entered values and the function that builds them are passed, so
        // the shown state can be turned into columns the same way.
        speichereSettings(db, nurGeaendertSeitGezeigt(gezeigt, settingsSpalten(e), settingsSpalten));
        speichereSettingsPlaner(db, nurGeaendertSeitGezeigt(gezeigt, planerSpalten(e), planerSpalten));
        if (TSchreibFehler fehler; !schreibeIniDateien(e, spracheNeu, fehler))
            throw EFehler(dateiFehlerText(formatiere(_("Die Einstellungen konnten nicht in %s gespeichert werden."),
                                                     {QFileInfo(sIniDatei).absolutePath()}),
                                          fehler));
        transaktion.bestaetige();
    } catch (...) {
        // The globals were overwritten above, so they are read back from what storage now holds
        // before the error goes on to the caller.
        ladeAllesNeu(db);
        throw;
    }
    // Country and language change only after everything was stored.
    sLand = e.land;
    if (spracheNeu) {
        sSprache = e.sprache;
        sSpracheKurz = sprachCode(e.sprache);
    }
}

QString rechnungsNrVorschau(TDBase& db, const QString& kreis, const QString& start, bool nrWechsel)
{
    bool ok = false;
    // A blank start counts as 0; "12a" gives no preview.
    const qint64 startwert = (start.trimmed().isEmpty() ? QStringLiteral("0") : start).trimmed().toLongLong(&ok);
    if (!ok) return {};
    // The circle counts as new when already marked or when OK would mark it, so the preview
    // numbers as the next invoice after OK would be numbered.
    const TKreisRegeln nachOk{bRechKreisNeu || kreisWirdNeu(kreis, start), nrWechsel};
    try {
        return entwerfeRechnungsNr(db, kreis, startwert, nachOk).nummer;
    } catch (const EFehler&) {
        // A draft that fails shows as an empty preview rather than an error.
        return {};
    }
}

bool rechnungsNrZuLang(const QString& kreis, const QString& start)
{
    // A plain length sum: "RE" with a 10-digit start is 12 and passes, one digit more is too long.
    return kreis.size() + start.size() > 12;
}

QString belegNrVorschau(TDBase& db, const QString& kreis, const QString& praefix, const QString& start)
{
    bool ok = false;
    // Unlike the invoice preview, a blank start gives no preview here.
    const qint64 startwert = start.trimmed().toLongLong(&ok);
    if (!ok) return {};
    try {
        return holeBelegNr(db, kreis, praefix, startwert, false);
    } catch (const EFehler&) {
        return {};
    }
}

QString zahlenBisVorschau(const QString& text)
{
    // %d becomes the day count of the first dunning level, %s the working date plus those days.
    const double ziel = datumPlusTage(Mahnstufe[0], tdArbeitsdatum.datum);
    return ersetzeAlle(ersetzeAlle(text, QStringLiteral("%d"), QString::number(Mahnstufe[0])), QStringLiteral("%s"),
                       datumZuText(ziel));
}

QString bezahltVorschau(const QString& text)
{
    return ersetzeAlle(text, QStringLiteral("%s"), datumZuText(tdArbeitsdatum.datum));
}

QString mahngebuehrVorschau(const QString& text)
{
    // Uses the stored first fee, not the one being typed, and appends " Euro".
    return ersetzeAlle(text, QStringLiteral("%s"), betragZuText(mahngebuehr[0]) + QStringLiteral(" Euro"));
}

double preisFaktor(const QString& prozent)
{
    const double wert = eingabeZuZahl(prozent);
    // 10 gives 1.1 and -25 gives 0.75; -100 or below would make prices 0 or negative and throws.
    if (wert <= -100.0)
        throw EFehler(_("Eine Senkung um 100 % oder mehr ist nicht möglich: die Preise wären 0 oder negativ."));
    return wert * 0.01 + 1.0;
}

int zaehlePreisZeilen(TDBase& db, const QString& tabelle)
{
    // Only the two literal table names reach the SQL text; any value other than artikel, in any
    // case, counts leistungen.
    const QString name = tabelle.compare(QLatin1String("artikel"), Qt::CaseInsensitive) == 0 ? QStringLiteral("artikel")
                                                                                             : QStringLiteral("leistungen");
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT COUNT(*) AS anz FROM %1").arg(name));
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}

int erhoehePreise(TDBase& db, const QString& tabelle, double faktor)
{
    const bool artikel = tabelle.compare(QLatin1String("artikel"), Qt::CaseInsensitive) == 0;
    QStringList spalten;
    // leistungen has preisMA besides preis1 to preis5; artikel has vkpreis1 to vkpreis5.
    if (!artikel) spalten << QStringLiteral("preisMA");
    for (int i = 1; i <= 5; ++i) spalten << (artikel ? QStringLiteral("vkpreis%1") : QStringLiteral("preis%1")).arg(i);
    const QString f = floatZuSqlPunkt(faktor);
    QStringList paare;
    for (const QString& s : spalten)
        paare << QStringLiteral("%1=%1*%3,%2=%2*%3").arg(s, s + QStringLiteral("euro"), f);
    TTransaktion transaktion(db);
    db.fuehreSqlAus(QStringLiteral("UPDATE %1 SET %2;")
                        .arg(artikel ? QStringLiteral("artikel") : QStringLiteral("leistungen"),
                             paare.join(QStringLiteral(", "))));
    // Read before bestaetige: the number of rows the single UPDATE changed.
    const int anzahl = db.anzahlGeaendert();
    transaktion.bestaetige();
    return anzahl;
}

namespace {

// The settings column of a dunning level's caption or text; the level is the
// only part that varies, so nothing else reaches the SQL text.
QString mahnSpalte(int stufe, const char* art)
{
    // Only 1 to 4 exist; the range check keeps anything else out of the column name.
    if (stufe < 1 || stufe > 4) throw EFehler(formatiere(_("Mahnstufe %d gibt es nicht."), {stufe}));
    // Level 2 with "text" gives the column mahnstufe2text.
    return QStringLiteral("mahnstufe%1%2").arg(stufe).arg(QLatin1String(art));
}

QString leseSettingsText(TDBase& db, const QString& spalte)
{
    const auto t = db.oeffneAbfrage(QStringLiteral("SELECT %1 FROM settings").arg(spalte));
    // The first row of settings is read; an empty table gives an empty text.
    return t->istEnde() ? QString() : t->feldAlsText(spalte);
}

}  // namespace

QString mahnUeberschrift(TDBase& db, int stufe)
{
    return leseSettingsText(db, mahnSpalte(stufe, "caption"));
}

QString mahnUeberschriftVorschlag(TDBase& db, int stufe)
{
    const QString gespeichert = mahnUeberschrift(db, stufe);
    // A blank stored caption gives the proposal "3. Mahnung" for level 3, with the word
    // translated.
    if (!gespeichert.trimmed().isEmpty()) return gespeichert;
    return QString::number(stufe) + QStringLiteral(". ") + _("Mahnung");
}

void speichereMahnUeberschrift(TDBase& db, int stufe, const QString& text)
{
    // Writes only this one column of the settings row.
    speichereSettings(db, TDatensatz().setze(mahnSpalte(stufe, "caption"), text));
}

QString mahnText(TDBase& db, int stufe)
{
    return leseSettingsText(db, mahnSpalte(stufe, "text"));
}

void speichereMahnText(TDBase& db, int stufe, const QString& text)
{
    speichereSettings(db, TDatensatz().setze(mahnSpalte(stufe, "text"), text));
}

int mahnUeberschriftStufe(const QString& modus)
{
    static const QRegularExpression muster(QStringLiteral("^mahnstufe([1-4])caption$"));
    // Lowercased first, so "MahnStufe2Caption" gives 2; "mahnstufe5caption" or any other mode
    // gives 0.
    const QRegularExpressionMatch treffer = muster.match(modus.toLower());
    return treffer.hasMatch() ? treffer.captured(1).toInt() : 0;
}

void setzeStandardAuftragstyp(int id)
{
    // The global changes at once, and the ini is saved right away, not with the dialog's OK.
    StdAuftragsTyp = id;
    TIniDatei ini(sIniDatei);
    ini.schreibeInt(kVorgang, QStringLiteral("StdAuftragsTyp"), id);
    ini.speichere();
}

void setzeHauptfensterPlatzZurueck()
{
    TIniDatei ini(sIniDatei);
    THauptfensterPlatz platz;
    platz.zustand = QStringLiteral("wsNormal");
    // The state wsNormal and an empty rectangle are what this reset writes as the main window's
    // place.
    platz.rechteck = QRect(0, 0, 0, 0);
    schreibeHauptfensterPlatz(ini, platz);
    ini.speichere();
}
