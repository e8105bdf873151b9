/*
 * Maps print contexts to their forms, captions and fillers, and finds template files. A template
 * is either the user's working copy in the data folder's report folder or an original shipped
 * under the program folder. A missing working copy is copied whole from the first original that
 * exists, and an existing one is never overwritten on lookup. erzeugeFueller picks a built-in
 * filler by form number and otherwise falls back to factories other subsystems register. Such a
 * registration also makes istFormularGebaut, and so the dialog, report the form as built.
 */
#include "uDruckFormulare.h"

#include "uDateiLesen.h"
#include "uDateien.h"
#include "uDateiFehler.h"
#include "uDialogDienst.h"
#include "uAuftragslistenFueller.h"
#include "uDruckFunctions.h"
#include "uGlobal.h"
#include "uHufprotokollFueller.h"
#include "uKatalogListenFueller.h"
#include "uOrdner.h"
#include "uRechnungDaten.h"
#include "uMahnFueller.h"
#include "uRechnungFueller.h"
#include "uSerienbrief.h"
#include "uStammlistenFueller.h"
#include "uTerminFueller.h"
#include "uTranslate.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// QHash::insert replaces an earlier factory of the same number. A factory for a number the
// built-in checks in erzeugeFueller already handle is never reached.
QHash<int, TFuellerFabrik>& fuellerRegister()
{
    static QHash<int, TFuellerFabrik> r;
    return r;
}

// "<word>-Liste", the word translated by itself.
QString liste(const QString& wort)
{
    // Replacing %s in the translated text lets a translation place the word anywhere; "Pferde"
    // becomes "Pferde-Liste" in German.
    return _("%s-Liste").replace(QLatin1String("%s"), wort);
}

QString plus(const char* a, const char* b)
{
    // Each part is translated on its own and joined with " + ", e.g. "Adressen + Pferde".
    return _(a) + QStringLiteral(" + ") + _(b);
}

const std::vector<int>& kontextFormulare(int druckTyp)
{
    // Indexed by print context; each row lists its forms in the dialog's order, so form 8 comes
    // after 34 and 35.
    static const std::vector<std::vector<int>> tabelle = {
        {},            // 0
        {1, 17},       // 1 horses
        {2, 29, 30},   // 2 addresses
        {3, 31, 32},   // 3 stables
        {},            // 4
        {6, 7, 34, 35, 8},  // 5 orders and invoices
        {9, 10, 33},   // 6 dunning
        {11},          // 7 services
        {12},          // 8 articles
        {13},          // 9 service groups
        {14},          // 10 suppliers
        {15},          // 11 staff
        {16, 17},      // 12 hoof protocols
        {18, 24, 26},  // 13 planner
        {20, 21, 22},  // 14 cash book
        {23},          // 15 staff assignments
        {26},          // 16 tasks
        {27, 28},      // 17 letters
    };
    static const std::vector<int> keine;
    // Negative or too large contexts get the empty list instead of indexing out of range.
    return druckTyp >= 0 && druckTyp < int(tabelle.size()) ? tabelle[size_t(druckTyp)] : keine;
}

QString arbeitsOrdner()
{
    return sDatenPfad + sReportPfad;
}

// The folders of the installed version's templates: the language's own
// when the program has one, then the German one.
QStringList originalOrdner()
{
    return {sProgPfad + sOriginalPfad, sProgPfad + QStringLiteral("reports/original")};
}

// The installed version's template, from the first of its folders that has it.
QString originalPfad(const QString& datei)
{
    const QStringList ordner = originalOrdner();
    for (const QString& o : ordner)
        if (const QString pfad = pfadOhneGrossKlein(o, datei); QFile::exists(pfad)) return pfad;
    return pfadOhneGrossKlein(ordner.last(), datei);
}

// The file in the folder, copied there from the source when missing. A copy
// that fails leaves the file missing and says why in fehler, naming it.
QString bereitgestellt(const QString& ordner, const QString& datei, const QString& quelle, QString* fehler)
{
    const QString pfad = pfadOhneGrossKlein(ordner, datei);
    // An existing working copy is kept as the user's. With no original there is nothing to copy,
    // and fehler is not written; vorlagenPfad has already cleared it.
    if (QFile::exists(pfad) || !QFile::exists(quelle)) return pfad;
    QString grund;
    // Whole or not at all: a half copy would stand as the user's template.
    if (TKopierFehler kopierFehler;
        legeOrdnerAn(ordner, &grund) && !kopiereDateiAtomar(quelle, pfad, TDateiArt::Dokument, &kopierFehler))
        grund = kopierFehlerText(kopierFehler, dateiNichtGeschrieben(pfad));
    // After a successful copy grund is empty, so fehler is cleared.
    if (fehler) *fehler = grund;
    return pfad;
}

QString arbeitsPfad(const QString& datei, QString* fehler)
{
    return bereitgestellt(arbeitsOrdner(), datei, originalPfad(datei), fehler);
}

}  // namespace

QString vorlagenPfad(TDBase& db, int formular, bool original, const std::vector<aDruckList>& auftraege, QString* fehler)
{
    const QString datei = vorlagenName(formular) + QStringLiteral(".qr2");
    if (fehler) fehler->clear();
    // The original is read in place and never copied into the data folder.
    if (original) return originalPfad(datei);
    // Invoices take the template named by rechnungsFormularName for the print list's orders. That
    // name is also looked up among the originals as the copy source.
    if (formular == 7) return arbeitsPfad(rechnungsFormularName(db, auftraege), fehler);
    return arbeitsPfad(datei, fehler);
}

QStringList verfuegbareVorlagen()
{
    // The report folder first: its spelling of a name wins.
    QStringList r;
    QSet<QString> gesehen;
    // The report folder is read first and names are compared in lower case. So "Rechnung.qr2"
    // there hides "rechnung.qr2" among the originals, and only the first spelling is listed.
    for (const QString& ordner : QStringList{arbeitsOrdner()} + originalOrdner())
        for (const QString& name : QDir(ordner).entryList({QStringLiteral("*.qr2")}, QDir::Files))
            if (!gesehen.contains(name.toLower())) {
                gesehen.insert(name.toLower());
                r << name;
            }
    std::sort(r.begin(), r.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return r;
}

bool kopiereOriginalVorlage(int formular)
{
    const QString datei = vorlagenName(formular) + QStringLiteral(".qr2");
    const QString ziel = pfadOhneGrossKlein(arbeitsOrdner(), datei);
    // Written whole or not at all: a failed copy leaves the user's template.
    if (QString ordnerFehler; !legeOrdnerAn(arbeitsOrdner(), &ordnerFehler)) {
        zeigeFehler(ordnerFehler);
        return false;
    }
    // Unlike bereitgestellt this replaces an existing working copy. The atomic copy leaves the old
    // file in place when it fails.
    if (TKopierFehler fehler; !kopiereDateiAtomar(originalPfad(datei), ziel, TDateiArt::Dokument, &fehler)) {
        zeigeFehler(kopierFehlerText(fehler, dateiNichtGeschrieben(ziel)));
        return false;
    }
    return true;
}

QString formularTitel(int formular)
{
    switch (formular) {
    case 1: return liste(_("Pferde"));
    case 2: return liste(_("Adressen"));
    case 3: return liste(_("Stall"));
    case 6: return _("Vorgangs-Liste");
    case 7: return _("Rechnung");
    case 8: return _("Rechnungs-Liste");
    case 9: return _("Mahnung");
    case 10: return _("Mahnliste");
    case 11: return _("Leistungs-Liste");
    case 12: return liste(_("Artikel"));
    case 13: return liste(_("L+A Gruppen"));
    case 14: return liste(_("Lieferanten"));
    case 15: return liste(_("Mitarbeiter"));
    case 16: return _("Hufprotokoll");
    case 17: return _("alle Hufprotokolle für dieses Pferd");
    case 18: return liste(_("Terminplaner"));
    case 20: return liste(_("Kassenbuch"));
    case 21: return _("Quittung");
    case 22: return _("Quittung") + QStringLiteral(" ") + _("DIN A5");
    case 23: return _("Mitarbeiter-Einsätze");
    case 24: return liste(_("Beschlagstermin"));
    case 25: return _("Quittung");
    case 26: return liste(_("Aufgaben"));
    case 27: return _("Brief");
    case 28: return _("Brief") + QStringLiteral("2");
    case 29: return liste(_("Adressen")) + QStringLiteral(" (") + _("quer") + QStringLiteral(")");
    case 30: return liste(plus("Adressen", "Pferde"));
    case 31: return liste(plus("Stall", "Pferde"));
    case 32: return plus("Stall", "Pferde");
    case 33: return _("Mahnung") + QStringLiteral(" (Mac)");
    case 34: return _("Rechnung") + QStringLiteral(" 2");
    case 35: return _("Rechnung") + QStringLiteral(" (Mac)");
    // Numbers without a caption, such as 4, 5 and 19, return an empty text.
    default: return {};
    }
}

bool istRechnungsFormular(int formular)
{
    // Form 25, the order receipt, counts as an invoice form and so gets TRechnungFueller over the
    // print list.
    return formular == 7 || formular == 25 || formular == 34 || formular == 35;
}

bool istMahnFormular(int formular)
{
    return formular == 9 || formular == 33;
}

bool istBelegFormular(int formular)
{
    return istRechnungsFormular(formular) || istMahnFormular(formular);
}

bool bietetPdfUndEmail(int formular)
{
    return formular == 7 || formular == 9;
}

bool istFormularGebaut(int formular)
{
    return istRechnungsFormular(formular) || formular == 6 || formular == 8 || istMahnFormular(formular) || formular == 10
           || formular == 27 || formular == 28 || istStammlistenFormular(formular) || istKatalogListenFormular(formular)
           || istHufprotokollFormular(formular) || istTerminFormular(formular)
           || fuellerRegister().contains(formular);
}

void registriereFueller(int formular, TFuellerFabrik fabrik)
{
    fuellerRegister().insert(formular, std::move(fabrik));
}

std::vector<TFormular> formulareDesKontexts(int druckTyp)
{
    std::vector<TFormular> r;
    // Each entry pairs the form with its caption and whether a filler exists, which the dialog
    // uses to disable forms.
    for (int f : kontextFormulare(druckTyp)) r.push_back({f, formularTitel(f), istFormularGebaut(f)});
    return r;
}

std::unique_ptr<TReportEreignisse> erzeugeFueller(const TFuellerKontext& k)
{
    // Invoice and dunning forms are checked first and work on the request's print list, not on
    // query rows.
    if (istRechnungsFormular(k.formular))
        return std::make_unique<TRechnungFueller>(k.db, k.anfrage.auftraege, k.formular, k.commit, k.hufprotokollPferd);
    if (istMahnFormular(k.formular))
        return std::make_unique<TMahnungFueller>(k.db, k.anfrage.auftraege, k.anfrage.mahnStufe, k.commit);
    if (k.formular == 10) return std::make_unique<TMahnlisteFueller>(k.db, k.daten, k.anfrage);
    if (k.formular == 27 || k.formular == 28) return std::make_unique<TSerienbriefFueller>(k.db, k.daten, k.briefText);
    if (k.formular == 6 || k.formular == 8)
        return std::make_unique<TAuftragslistenFueller>(k.db, k.daten, k.anfrage, k.formular);
    if (istStammlistenFormular(k.formular)) return std::make_unique<TStammlistenFueller>(k.db, k.daten, k.formular);
    if (istKatalogListenFormular(k.formular))
        return std::make_unique<TKatalogListenFueller>(k.db, k.daten, k.anfrage, k.formular);
    if (istHufprotokollFormular(k.formular)) return std::make_unique<THufprotokollFueller>(k.db, k.daten, k.formular);
    if (k.formular == 23) return std::make_unique<TEinsatzFueller>(k.db, k.daten, k.anfrage);
    if (k.formular == 24) return std::make_unique<TBeschlagFueller>(k.db, k.anfrage);
    // Registered factories are consulted last and receive the whole context.
    if (const auto fabrik = fuellerRegister().constFind(k.formular); fabrik != fuellerRegister().constEnd())
        return (*fabrik)(k);
    // Forms not built get null, which the caller must check before filling.
    return nullptr;
}
