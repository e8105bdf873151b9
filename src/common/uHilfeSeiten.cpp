/*
 * Keeps the table that links each window, by context number and by object name, to its help page.
 * It also works out which language folder the pages come from. hilfeOrdner checks for a language
 * folder, and hilfeStartseite and hilfeInSprache build on it. The lookups only return names and
 * open nothing.
 */
#include "uHilfeSeiten.h"

#include "uGlobal.h"
#include "uTranslate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The windows and their pages. A window the help button of which passes a
// context number has it here; windows without one are found by F1.
constexpr THilfeThema kHilfeThemen[] = {
    {1, "frmLogin", "anmeldung.html"},
    {2, "frmEigenschaften", "eigenschaften.html"},
    {3, "frmEinstellungen2", "einstellungen.html"},
    {6, "frmLeistgruppen", "leistgruppen.html"},
    {8, "frmMahnung", "offene_posten.html"},
    {9, "frmTerminplaner", "terminplaner.html"},
    {10, "frmTerminNeu", "termin.html"},
    {14, "frmMandanten", "mandant.html"},
    {15, "frmKennwort", "kennwort.html"},
    {16, "frmPLZ", "plz_blz.html"},
    {16, "frmBanken", "plz_blz.html#banken"},
    {17, "frmExportOutlook", "export_outlook.html"},
    {20, "frmAktuell", "aktuell.html"},
    {22, "frmQuick", "schnellerfassung.html"},
    {23, "frmBesitzer", "adressen.html"},
    {24, "frmProfilNeu", "profile.html"},
    {25, "frmStall", "staelle.html"},
    {27, "frmMitarbeiter", "mitarbeiter.html"},
    {28, "frmMitarbeiterAusfall", "mitarbeiterzeiten.html"},
    {30, "frmAuftrag", "vorgaenge.html"},
    {31, "frmAuftragNeu", "vorgang_neu.html"},
    {32, "frmHBCI", "hbci.html"},
    {33, "frmHufprotokoll", "hufprotokoll.html"},
    {0, "frmHufprotokoll1", "hufprotokoll.html#auswahl"},
    {0, "frmAuftragPferd", "hufprotokoll.html#pferde"},
    {35, "frmArtikel", "katalog.html"},
    {35, "frmLeistungen", "katalog.html"},
    {36, "frmLieferant", "lieferanten.html"},
    {38, "frmKasse", "kasse.html"},
    {39, "frmKasseNeu", "kasse_eintrag.html"},
    {40, "frmSerienbrief", "serienbrief.html"},
    {43, "frmFiBuEinst", "fibu_einstellungen.html"},
    {44, "frmDatev", "datev.html"},
    {45, "frmKontenrahmen", "kontenrahmen.html"},
    {46, "frmFiBu", "fibu.html"},
    {49, "frmFiBuUebersicht", "fibu_uebersicht.html"},
    {54, "frmPapierkorb", "papierkorb.html"},
    {0, "frmPapierkorbProps", "papierkorb.html#eigenschaften"},
    {0, "frmService", "service.html"},
    {0, "frmEinstellungen3", "beschlagszeitraeume.html"},
    {0, "frmEinstellungen4", "kategorien.html"},
    {55, "frmDrucken", "drucken.html"},
    {56, "frmVorlagenDesigner", "vorlagen.html"},
    {70, "frmQuick2", "schnellerfassung_auftrag.html"},
    {88, "frmTelefonbuch", "telefonbuch.html"},
    {91, "frmPferde", "pferde.html"},
    {0, "MainForm", "hauptfenster.html"},
    {0, "frmNotizen", "notizen.html"},
    {0, "frmStatistik", "statistik.html"},
    {0, "frmMiniEdit", "notizen.html#editor"},
    {0, "frmBesitzerNeu", "adressen.html#neu"},
    {0, "frmBankAuswahl", "plz_blz.html#auswahl"},
    {0, "frmLieferantNeu", "lieferanten.html#neu"},
    {0, "frmTelefonAendern", "telefonbuch.html#aendern"},
    {0, "frmLieferung", "vorgaenge.html#lieferung"},
    {0, "frmKonto", "kontenrahmen.html#konto"},
    {0, "frmGrips", "fibu_einstellungen.html#grips"},
    {0, "frmBanana", "fibu_einstellungen.html#banana"},
    {0, "frmPferdNeu", "pferde.html#neu"},
    {0, "frmPferdStellung", "pferde.html#stellung"},
    {0, "frmPferdVerbind", "pferde.html#verbinden"},
    {0, "frmAuftragPosten", "vorgaenge.html#posten"},
    {0, "frmVerbuchen", "zahlung.html"},
    {0, "frmReportVorschau", "drucken.html#vorschau"},
    {0, "frmKalender", "kalender.html"},
    {0, "frmMwst", "mwst.html"},
    {0, "frmServerZugang", "datenaustausch.html#server"},
    {0, "frmImportOutlook", "import_kontakte.html"},
    {0, "frmImport1", "import_kontakte.html#feld"},
    {0, "frmImportText", "import_text.html"},
    {0, "frmTrennzeichen", "import_text.html#trennzeichen"},
    {0, "frmSync", "sync.html"},
    {0, "frmInternet", "programm.html#update"},
    {0, "frmKarte", "programm.html#karte"},
    {0, "AboutBox", "programm.html#info"},
    {0, "frmInitial", "programm.html#erste"},
    {0, "frmAllgEingabe", "einstellungen.html#eintrag"},
    {0, "frmEinstKrankheit", "einstellungen.html#krankheit"},
    {0, "frmSkonto", "einstellungen.html#zahlungskond"},
    {0, "frmAllgEingabe2", "eigenschaften.html#vorgangstyp"},
};

// sProgPfad ends in '/', so the result is "<program folder>help/".
QString hilfeBasis()
{
    return sProgPfad + QStringLiteral("help/");
}

}  // namespace

std::span<const THilfeThema> hilfeThemen()
{
    // A view of the static table, valid for the whole run.
    return kHilfeThemen;
}

QString hilfeSeite(int kontext)
{
    for (const THilfeThema& t : kHilfeThemen) {
        // Without the check for 0, context 0 would match the first unnumbered row
        // ("hufprotokoll.html#auswahl"). With it, 0 gives an empty string, as an unknown number
        // does.
        if (t.kontext == kontext && kontext != 0) return QString::fromLatin1(t.seite);
    }
    return {};
}

QString hilfeSeiteDesFensters(const QString& objektName)
{
    for (const THilfeThema& t : kHilfeThemen) {
        // Exact, case-sensitive comparison with the window's object name. The first row that
        // matches wins.
        if (objektName == QLatin1String(t.fenster)) return QString::fromLatin1(t.seite);
    }
    return {};
}

QString hilfeOrdner()
{
    // German pages lie in help/ itself.
    if (istDeutsch()) return hilfeBasis();
    const QString eigener = hilfeBasis() + sSpracheKurz + QLatin1Char('/');
    // A language folder is used only if it holds an index.html. For example, with sSpracheKurz
    // "en" and help/en/index.html present, the result is ".../help/en/". Without that file the
    // result falls back to help/, so the German pages are shown.
    return QFileInfo::exists(eigener + QStringLiteral("index.html")) ? eigener : hilfeBasis();
}

bool hilfeInSprache()
{
    // For a language other than German, the folder equals hilfeBasis only after that fallback. So
    // the help counts as being in the language only when its own folder was found.
    return istDeutsch() || hilfeOrdner() != hilfeBasis();
}

QString hilfeStartseite()
{
    // Follows hilfeOrdner, so the start page is in the same language as the pages it links to.
    return hilfeOrdner() + QStringLiteral("index.html");
}
