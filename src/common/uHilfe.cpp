/*
 * Shows help pages for a command and a context number. zeigeHilfe chooses a start page, either
 * hilfeStartseite or the caller's file. It turns a context number into a file name through
 * kHilfeKontexte and joins that name to the start page's folder. oeffneSeite then checks that the
 * file exists, hands it to the desktop and falls back to the help window. A missing file or an
 * unknown context is reported in an info box, and the result is 0 in that case and 1 when a page
 * was shown.
 */
#include "uHilfe.h"

#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uProzess.h"
#include "uTranslate.h"
#include "ufrmHilfe.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One row of the lookup table: a context number and the file name of its page, relative to the
// help folder.
struct THilfeKontext {
    int kontext;
    const char* seite;
};

// The context numbers the windows pass, and the page of each.
constexpr THilfeKontext kHilfeKontexte[] = {
    {1, "anmeldung.html"},         {2, "eigenschaften.html"},     {3, "einstellungen.html"},
    {6, "leistgruppen.html"},      {8, "offene_posten.html"},     {9, "terminplaner.html"},
    {10, "termin.html"},           {14, "mandant.html"},          {15, "kennwort.html"},
    {16, "plz_blz.html"},          {17, "export_outlook.html"},   {20, "aktuell.html"},
    {22, "schnellerfassung.html"}, {23, "adressen.html"},         {24, "profile.html"},
    {25, "staelle.html"},          {27, "mitarbeiter.html"},      {28, "mitarbeiterzeiten.html"},
    {30, "vorgaenge.html"},        {31, "vorgang_neu.html"},      {32, "hbci.html"},
    {33, "hufprotokoll.html"},     {35, "katalog.html"},          {36, "lieferanten.html"},
    {38, "kasse.html"},            {39, "kasse_eintrag.html"},    {40, "serienbrief.html"},
    {43, "fibu_einstellungen.html"}, {44, "datev.html"},          {45, "kontenrahmen.html"},
    {46, "fibu.html"},             {49, "fibu_uebersicht.html"},  {54, "papierkorb.html"},
    {55, "drucken.html"},          {70, "schnellerfassung_auftrag.html"},
    {88, "telefonbuch.html"},      {91, "pferde.html"},
};

// Returns 0 only when the file does not exist, after telling the user the missing path. In every
// other case it returns 1.
int oeffneSeite(const QString& pfad)
{
    if (!QFileInfo::exists(pfad)) {
        zeigeInfo(_("Die Hilfeseite wurde nicht gefunden:") + QStringLiteral("\n\n") + pfad);
        return 0;
    }
    // Without a desktop program for web pages the page opens in our own
    // window, so pressing F1 always shows something.
    if (!oeffneDatei(pfad)) zeigeHilfeImFenster(pfad);
    return 1;
}

}  // namespace

// Linear search that returns the first matching row. A number missing from the table gives an
// empty string, which zeigeHilfe reports as having no page.
QString hilfeSeite(int kontext)
{
    for (const THilfeKontext& k : kHilfeKontexte) {
        if (k.kontext == kontext) return QString::fromLatin1(k.seite);
    }
    return {};
}

QString hilfeStartseite()
{
    // sProgPfad ends in '/', so the relative part is appended directly.
    return sProgPfad + QStringLiteral("help/index.html");
}

int zeigeHilfe(int befehl, int daten, const QString& datei)
{
    // A caller's file also moves the context pages. For example, datei "/x/help/en/index.html"
    // with context 44 gives "/x/help/en/datev.html".
    const QString startseite = datei.isEmpty() ? hilfeStartseite() : datei;
    switch (befehl) {
    case hhInhalt:
        return oeffneSeite(startseite);
    case hhKontext: {
        const QString seite = hilfeSeite(daten);
        if (seite.isEmpty()) {
            zeigeInfo(_("Zu diesem Thema gibt es keine Hilfeseite (Kontext %1).").arg(daten));
            return 0;
        }
        return oeffneSeite(QFileInfo(startseite).dir().filePath(seite));
    }
    // Reached by hhSchliessen and by any unknown command; nothing is opened or reported.
    default:
        // The pages live in the browser, which the program does not close.
        return 0;
    }
}

int zeigeHilfethema(int kontext)
{
    // Uses the default start page, so zeigeHilfethema(44) opens datev.html beside help/index.html.
    return zeigeHilfe(hhKontext, kontext);
}

