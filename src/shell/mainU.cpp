#include "mainU.h"

#include "VL_Menu.h"
#include "mahnungU.h"
#include "uBild.h"
#include "uFensterRegister.h"
#include "uIcons.h"
#include "uTranslate.h"

#include <array>

namespace {

// The icons in the order of their numbers, with the grey factor of their
// grey copy.
struct TIconEintrag {
    const char* name;
    double grau;
};
const std::array<TIconEintrag, 51> kIcons{{
    {"MAINICON", 0.75},   {"ABSTAMMUNG", 0.75}, {"ADRESSBUCH", 0.75},    {"ADRESSE", 0.75},
    {"ADRESSE_DEAKT", 0.75}, {"AKTUELL", 0.75}, {"ARTIKEL", 0.75},       {"AUFTRAG", 0.75},
    {"AUSRUF", 0.75},     {"BEHANDLUNG", 0.75}, {"BESTELLUNG", 0.75},    {"BLITZ", 0.75},
    {"BOXEN", 0.75},      {"DRUCKEN", 0.75},    {"EINNAHME", 0.75},      {"EINSTELLUNGEN", 0.75},
    {"EXPORT", 0.75},     {"FIBU32", 0.75},     {"FINANZEN", 0.75},      {"FOLDER", 0.75},
    {"FUHRPARK", 1.2},    {"FUTTERPLAN", 0.75}, {"GELD", 0.75},          {"HBCI", 0.75},
    {"HINZU", 0.75},      {"IMPFUNG", 0.75},    {"IMPORT", 0.75},        {"INTERNET_UPDATE", 0.75},
    {"KALENDER", 0.75},   {"KALKULATION", 1.35}, {"KASSE", 0.75},        {"LAMPE", 0.75},
    {"LEISTUNG", 0.75},   {"LIEFERANT", 0.75},  {"LSTGRUPPE", 0.75},     {"MITARBEITER", 0.75},
    {"NOTIZ", 0.75},      {"OUTLOOK", 0.75},    {"PAPIERKORB", 0.75},    {"PFERD", 0.75},
    {"RECHNUNG", 0.75},   {"SERIENBRIEF", 0.75}, {"SICHERUNG", 0.75},    {"STALL", 0.75},
    {"STATISTIK", 0.75},  {"SYNC", 0.75},       {"SYNC_MOBIL", 1.15},    {"TELEFONBUCH", 0.75},
    {"VCARD", 0.75},      {"WURMKUR", 0.75},    {"KOPPELN", 0.75},
}};

// One item of the second level: its caption (translated), the rest of the
// entry text after the caption, its icon, cell colour and the command.
struct TItem {
    int gruppe;
    int id;
    const char* beschriftung;
    QString rest;
    int icon;
    TFarbe farbe;
    const char* befehl;  // nullptr: the item opens nothing
};

QString farbText(TFarbe farbe)
{
    return QString::number(farbe);
}

QList<TItem> items()
{
    const TFarbe impfung = nFaelligeImpfungen > 0 ? kAlarmBlau : kMenuGrau;
    const TFarbe fahrzeug = nFaelligeFahrzeuge > 0 ? kAlarmBlau : kMenuGrau;
    const bool mahnen = nFaelligeMahnungen > 0;
    const QString grau = QStringLiteral(";$00bcbcbc;");
    return {
        {mgPferde, 1, "Übersicht", {}, 39, 0, "mnuPferde"},
        {mgPferde, 4, "Ställe", {}, 43, 0, "mnuStall"},
        {mgPferde, 5, "Futterpläne", {}, 0, 0, nullptr},
        {mgPferde, 6, "Impfungen", QStringLiteral(",;%1;").arg(farbText(impfung)) + _("Wurmkuren"), 0, impfung, nullptr},
        {mgAdressen, 1, "N E U schnell", {}, 11, 0, "SchnelleingabeBlitz"},
        {mgAdressen, 2, "Übersicht", {}, 3, 0, "mnuBesitzer"},
        {mgAdressen, 3, "Lieferanten", {}, 33, 0, "mnuLieferanten"},
        {mgAdressen, 4, "Telefonbuch", {}, 47, 0, "mnuTelefonbuch"},
        {mgAdressen, 5, "Serienbrief", {}, 41, 0, "mnuSerienbrief"},
        {mgAdressen, 6, "Notizen", {}, 36, 0, "mnuNotizen"},
        {mgTeam, 1, "Boxen", {}, 0, 0, nullptr},
        {mgTeam, 2, "Koppeln", {}, 0, 0, nullptr},
        {mgTeam, 3, "Mitarbeiter", {}, 35, 0, "mnuMitarbeiter1"},
        {mgTeam, 4, "Mit.-Zeiten", {}, 28, 0, "mnuMAAusfall"},
        {mgTeam, 5, "Fuhrpark", QStringLiteral(";") + farbText(fahrzeug), 0, fahrzeug, nullptr},
        {mgAbrechnung, 1, "Profile", {}, 7, 0, "mnuProfilNeu"},
        {mgAbrechnung, 2, "Reitstunden", QStringLiteral("/") + grau + _("Pensionspfd."), 0, kMenuGrau, nullptr},
        {mgAbrechnung, 3, "Vorgänge", QStringLiteral("/") + grau + _("Rechnungen"), 7, kMenuGrau, "mnuEditAuftrag"},
        {mgAbrechnung, 4, "Artikel", {}, 6, 0, "mnuArtikel"},
        {mgAbrechnung, 5, "Leistungen", {}, 32, 0, "mnuLeistungen"},
        {mgAbrechnung, 6, "L+A-Gruppen", {}, 34, 0, "mnuLeistgruppen"},
        {mgFinanzen, 1, "Kasse", {}, 30, 0, "mnuKasse"},
        {mgFinanzen, 2, "Offene Posten",
         mahnen ? QStringLiteral(";%1;").arg(farbText(kAlarmGruen)) + _("(%1 fällig)").arg(nFaelligeMahnungen)
                : QString(),
         8, mahnen ? kAlarmGruen : 0, "mnuMahnung"},
        {mgFinanzen, 3, "HBCI", {}, 23, 0, "mnuHBCI"},
        {mgFinanzen, 4, "FiBu", {}, 17, 0, "mnuFibuErstellen"},
        {mgFinanzen, 5, "USt.-Voranm.", {}, 0, 0, nullptr},
        {mgFinanzen, 6, "Kalkulation", {}, 0, 0, nullptr},
        {mgInOut, 1, "Sichern", grau + _("auf USB"), 42, kMenuGrau, "mnuUSBStick"},
        {mgInOut, 2, "Import TXT", {}, 26, 0, "mnuCSVDatei"},
        {mgInOut, 3, "Import vCards", {}, 37, 0, "mnuMSOutlook"},
        {mgInOut, 4, "Import Outlook", {}, 37, 0, "mnuMSOutlook"},
        {mgInOut, 5, "Export Outlook", {}, 37, 0, "mnuExMSOutlook"},
        {mgInOut, 6, "Export TXT", {}, 16, 0, "mnuExportTXT"},
        {mgInOut, 7, "S-Y-N-C", {}, 45, 0, "mnuAssistent"},
        {mgInOut, 8, "S-Y-N-C Mobil", {}, 0, 0, nullptr},
    };
}

// The dispatch: the first row whose condition holds runs, so one click
// never opens two windows.
struct TZuordnung {
    int gruppe;
    int item;          // -1: only through the group arrow
    bool auchPfeil;    // the group arrow runs it too
    const char* befehl;
};
const std::array<TZuordnung, 26> kZuordnung{{
    {mgPferde, 1, true, "mnuPferde"},          {mgPferde, 4, false, "mnuStall"},
    {mgAdressen, 1, false, "SchnelleingabeBlitz"}, {mgAdressen, 2, true, "mnuBesitzer"},
    {mgAdressen, 3, false, "mnuLieferanten"},  {mgAdressen, 4, false, "mnuTelefonbuch"},
    {mgAdressen, 5, false, "mnuSerienbrief"},  {mgAdressen, 6, false, "mnuNotizen"},
    {mgTeam, 3, false, "mnuMitarbeiter1"},     {mgTeam, 4, false, "mnuMAAusfall"},
    {mgAbrechnung, 1, false, "mnuProfilNeu"},  {mgAbrechnung, 3, false, "mnuEditAuftrag"},
    {mgAbrechnung, 4, false, "mnuArtikel"},    {mgAbrechnung, 5, false, "mnuLeistungen"},
    {mgAbrechnung, 6, false, "mnuLeistgruppen"}, {mgFinanzen, 1, false, "mnuKasse"},
    {mgFinanzen, 2, true, "mnuMahnung"},       {mgFinanzen, 3, false, "mnuHBCI"},
    {mgFinanzen, 4, false, "mnuFibuErstellen"}, {mgInOut, 1, true, "mnuUSBStick"},
    {mgInOut, 2, false, "mnuCSVDatei"},        {mgInOut, 3, false, "mnuMSOutlook"},
    {mgInOut, 4, false, "mnuMSOutlook"},
    {mgInOut, 5, false, "mnuExMSOutlook"},     {mgInOut, 6, false, "mnuExportTXT"},
    {mgInOut, 7, false, "mnuAssistent"},
}};

// A command the user may run; one still to come is shown all the same and
// says so when clicked.
bool istBereit(const char* befehl)
{
    return darf(modulDesBefehls(QString::fromLatin1(befehl)));
}

QString finanzenText()
{
    return nFaelligeMahnungen <= 0 ? _("Finanzen") : _("Finanzen") + QStringLiteral(";") + farbText(kAlarmGruen);
}

QString offenePostenText()
{
    if (nFaelligeMahnungen <= 0) return _("Offene Posten");
    return _("Offene Posten") + QStringLiteral(";%1;").arg(farbText(kAlarmGruen)) +
           _("(%1 fällig)").arg(nFaelligeMahnungen);
}

// The due letters counted are those of all years, while the open-items
// window opens on the current year: the tooltip says so.
QString hinweisDesItems(const TItem& item)
{
    if (item.gruppe == mgFinanzen && qstrcmp(item.befehl, "mnuMahnung") == 0)
        return _("Zählt die fälligen Mahnungen aller Jahre; „Offene Posten“ öffnet auf dem laufenden Jahr.");
    return {};
}

}  // namespace

TMenuIconBilder leseMenuIcons()
{
    // In the form the screen's pixmaps keep them, so that turning them into
    // pixmaps on the window's thread converts nothing.
    constexpr QImage::Format kBildschirmForm = QImage::Format_ARGB32_Premultiplied;
    TMenuIconBilder bilder;
    for (const TIconEintrag& icon : kIcons) {
        const QImage farbe = ladeIconBild(QString::fromLatin1(icon.name));
        bilder.farbe.append(farbe.convertToFormat(kBildschirmForm));
        bilder.grau.append(graustufenBild(farbe, icon.grau).convertToFormat(kBildschirmForm));
    }
    return bilder;
}

void ladeMenuIcons(TVL_Menu& menu, const TMenuIconBilder& bilder)
{
    menu.imgFarbe.clear();
    menu.imgGrau.clear();
    for (qsizetype i = 0; i < bilder.farbe.size(); ++i) menu.fuegeMenuIconHinzu(bilder.farbe.at(i), bilder.grau.at(i));
}

void mnu_Init(TVL_Menu& menu)
{
    menu.bTopMenu = true;
    for (int e = 0; e < 3; ++e) menu.leereEbene(e);
    menu.fuegeEintragHinzu(2, _("Inet-Upd."), 0, 1, 27);
    menu.fuegeEintragHinzu(2, _("Termine"), 0, 2, 28);
    menu.fuegeEintragHinzu(2, _("Stat."), 0, 3, 44);
    menu.fuegeEintragHinzu(2, _("Einst."), 0, 4, 15);
    // The icons of the top row say what their menu entries say.
    menu.setzeHinweis(2, 1, _("Neue Version prüfen"));
    menu.setzeHinweis(2, 2, _("Terminplaner"));
    menu.setzeHinweis(2, 3, _("Statistik"));
    menu.setzeHinweis(2, 4, _("Einstellungen"));
    const auto gruppe = [&](const QString& text, TModul modul, int icon, int id, TFarbe farbe) {
        menu.fuegeEintragHinzu(0, text, farbe, id, darf(modul) ? icon : 0);
    };
    gruppe(_("Pferde"), TModul::Pferde, 39, mgPferde, nFaelligeImpfungen > 0 ? kAlarmBlau : 0);
    gruppe(_("Adressen"), TModul::Adressen, 3, mgAdressen, 0);
    gruppe(_("T-E-A-M"), TModul::Staelle, 43, mgTeam, 0);
    gruppe(_("Abrechnung"), TModul::Abrechnung, 7, mgAbrechnung, 0);
    gruppe(_("Finanzen"), TModul::Finanzen, 18, mgFinanzen, nFaelligeMahnungen > 0 ? kAlarmGruen : 0);
    gruppe(QStringLiteral("IN / OUT"), TModul::Frei, 26, mgInOut, 0);
}

void baueMenuGruppe(TVL_Menu& menu, int gruppe)
{
    menu.leereEbene(1);
    for (const TItem& item : items()) {
        if (item.gruppe != gruppe) continue;
        const int icon = item.icon != 0 && !(item.befehl && istBereit(item.befehl)) ? -item.icon : item.icon;
        // In their own context: the item "Profile" is German plural, and
        // "Profile" is also the English of "Profil", which must not turn into
        // "Profiles" when a window's texts are translated.
        menu.fuegeEintragHinzu(1, _("Seitenmenü", item.beschriftung) + item.rest, item.farbe, item.id, icon);
        // Ids repeat from group to group: each item sets its own tooltip, if
        // only an empty one.
        menu.setzeHinweis(1, item.id, hinweisDesItems(item));
    }
}

QString menuBefehl(int gruppe, int item, bool ueberPfeil)
{
    for (const TZuordnung& z : kZuordnung)
        if (z.gruppe == gruppe && (z.item == item || (z.auchPfeil && ueberPfeil)))
            return QString::fromLatin1(z.befehl);
    return {};
}

void zeigeOffenePosten(TVL_Menu& menu)
{
    for (int i = 0; i < menu.List().size(); ++i)
        if (menu.List().at(i).objekt.id == mgFinanzen) menu.aendereText(0, i, finanzenText());
    if (menu.nL1 != mgFinanzen) return;
    for (int i = 0; i < menu.List2().size(); ++i)
        if (menu.List2().at(i).objekt.id == 2) menu.aendereText(1, i, offenePostenText());
}
