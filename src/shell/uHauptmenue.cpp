/*
 * Builds the main window's menu bar from two static tables: first the top-level menus, then every
 * item with its parent menu, caption, shortcut, marks and the right bit it needs. baueHauptmenue
 * turns each row into a QMenu or QAction and stores the right bit and a hidden flag on it as
 * dynamic properties. wendeRechteAn later reads those properties to show or hide items for the
 * logged-in user, and aktualisiereMenueZustand works out the enabled states again each time a menu
 * is about to open. Every lookup goes by object name, so the names in the tables are what
 * schalteAus, menuepunktText, the window-command register and the main window's own dispatch
 * depend on. The bar must be built before wendeRechteAn runs, because the rights step reads the
 * properties set while building.
 */
#include "uHauptmenue.h"

#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uTranslate.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <algorithm>

namespace {

// Bit flags ORed into TPunkt::marken and each tested with &, so one row could carry several of
// them. kTrenner makes a separator and ignores the text, and kUntermenue makes a submenu whose
// name later rows use as their menue.
enum TMarke : int {
    kKeine = 0,
    kVersteckt = 1,
    kDe = 2,
    kTrenner = 4,
    kStandard = 8,   // the menu's default item, shown bold
    kRadio = 16,     // one of the bookkeeping programs
    kUntermenue = 32,
};

// One row of either menu table; for a top-level menu, menue is null.
struct TPunkt {
    const char* menue;    // the menu the item belongs to
    const char* name;     // object name and command
    const char* text;     // caption, translated
    const char* kuerzel;  // shortcut
    // OR of TMarke bits.
    int marken;
    // Any other value is passed as TModul(bit) to hatRecht in wendeRechteAn, e.g. "mnuBesitzer"
    // with 1 is shown only to users who hold module 1.
    int rechtBit;         // -1: no right needed to see it
};

// Top-level menus first, then their items in order.
const TPunkt kMenues[] = {
    {nullptr, "mnuDatei", "&Datei", nullptr, kKeine, -1},
    {nullptr, "mnuStammdaten", "&Kunden", nullptr, kKeine, -1},
    {nullptr, "mnuMitarbeiter", "&Mitarbeiter", nullptr, kKeine, -1},
    {nullptr, "mnuAuftragswesen", "&Abrechnung", nullptr, kKeine, 3},
    {nullptr, "mnuKennzeichen", "E&xtras", nullptr, kKeine, -1},
    {nullptr, "mnuOptions", "&Optionen", nullptr, kKeine, -1},
    {nullptr, "Window1", "&Fenster", nullptr, kKeine, -1},
    {nullptr, "Help1", "&Hilfe", nullptr, kKeine, -1},
};

// A parent must come before its children: baueHauptmenue looks up p.menue in a hash it fills while
// walking this table, so a submenu row such as "mnuExportieren" has to precede its items, or the
// lookup yields a null parent. Separators carry distinct names ("N13", "N2") because every row
// becomes an object name.
const TPunkt kPunkte[] = {
    {"mnuDatei", "mnuErsteSchritte", "Erste Schritte ...", nullptr, kDe, -1},
    {"mnuDatei", "mnuAktuell", "Aktuell", nullptr, kKeine, -1},
    {"mnuDatei", "mnuArbeitsdatum", "Arbeitsdatum ändern ...", "Ctrl+Shift+D", kKeine, -1},
    {"mnuDatei", "mnuPapierkorb", "Papierkorb", nullptr, kKeine, -1},
    {"mnuDatei", "mnuMandanten", "Mandant(en)", nullptr, kKeine, -1},
    {"mnuDatei", "mnuExportieren", "Exportieren", nullptr, kUntermenue, -1},
    {"mnuExportieren", "mnuExMSOutlook", "MS Outlook", nullptr, kKeine, -1},
    {"mnuExportieren", "mnuExportTXT", "TXT-/CSV-Datei", nullptr, kKeine, -1},
    {"mnuDatei", "mnuImportieren", "Importieren", nullptr, kUntermenue, -1},
    {"mnuImportieren", "mnuMSOutlook", "MS Outlook", nullptr, kKeine, -1},
    {"mnuImportieren", "mnuCSVDatei", "TXT / CSV-Datei", nullptr, kKeine, -1},
    {"mnuDatei", "mnuNeueVersion", "Neue Version prüfen", nullptr, kKeine, -1},
    {"mnuDatei", "N13", nullptr, nullptr, kTrenner, -1},
    {"mnuDatei", "mnuJournalsync", "S-Y-N-C", nullptr, kUntermenue, -1},
    {"mnuJournalsync", "mnuAssistent", "Assistent", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalaufUSBStick", "auf USB-Stick (->)", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalvonUSBStick", "von USB-Stick (<-)", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalaufServer", "auf Server (->)", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalvonServer", "von Server (<-)", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalServerEinrichten", "Server einrichten ...", nullptr, kKeine, -1},
    {"mnuJournalsync", "mnuJournalvonDatei", "von Datei (<-)", nullptr, kKeine, -1},
    {"mnuDatei", "mnuSicherung", "Sicherung", nullptr, kUntermenue, -1},
    {"mnuSicherung", "mnuUSBStick", "Daten auf USB-Stick (->)", nullptr, kKeine, -1},
    {"mnuSicherung", "mnuUSBStick2", "Daten von USB-Stick (<-)", nullptr, kKeine, -1},
    {"mnuDatei", "mnuEMail", "Daten per EMail an ...", nullptr, kKeine, -1},
    {"mnuDatei", "N2", nullptr, nullptr, kTrenner, -1},
    {"mnuDatei", "mnuEnde", "Beenden", "Ctrl+Q", kKeine, -1},

    {"mnuStammdaten", "mnuSchnelleingabe", "Schnelleingabe", nullptr, kKeine, -1},
    {"mnuStammdaten", "mnuBesitzer", "Adressen", "Ctrl+D", kStandard, 1},
    {"mnuStammdaten", "mnuPferde", "Pferde", "Ctrl+P", kKeine, 0},
    {"mnuStammdaten", "mnuPferdEditor", "Pferd-Editor", nullptr, kVersteckt, -1},
    {"mnuStammdaten", "mnuStall", "Ställe", "Ctrl+S", kKeine, 2},
    {"mnuStammdaten", "N7", nullptr, nullptr, kTrenner, -1},
    {"mnuStammdaten", "mnuTerminplaner", "Terminplaner", "Ctrl+T", kKeine, -1},
    {"mnuStammdaten", "mnuStatistik1", "Statistik", nullptr, kKeine, 3},

    {"mnuMitarbeiter", "mnuMitarbeiter1", "Mitarbeiter", "Ctrl+M", kStandard, -1},
    {"mnuMitarbeiter", "mnuMAAusfall", "Mitarbeiter Zeiten", nullptr, kKeine, -1},
    {"mnuMitarbeiter", "N14", nullptr, nullptr, kTrenner, -1},
    {"mnuMitarbeiter", "mnuStatistikMit", "Statistik", nullptr, kKeine, 3},

    {"mnuAuftragswesen", "mnuAuftragSchnell", "Schnelleingabe", nullptr, kDe, -1},
    {"mnuAuftragswesen", "mnuProfilNeu", "Profil - Bestätigen - Abrechnen", nullptr, kStandard, -1},
    {"mnuAuftragswesen", "mnuNewAuftrag", "Neue Rechnung", "Ctrl+N", kKeine, -1},
    {"mnuAuftragswesen", "mnuEditAuftrag", "Vorgänge", "Ctrl+G", kKeine, -1},
    {"mnuAuftragswesen", "mnuHBCI", "HBCI Buchen", nullptr, kKeine, -1},
    {"mnuAuftragswesen", "N5", nullptr, nullptr, kTrenner, -1},
    {"mnuAuftragswesen", "mnuMahnung", "Offene Posten", "Ctrl+O", kKeine, -1},
    {"mnuAuftragswesen", "N10", nullptr, nullptr, kTrenner, -1},
    {"mnuAuftragswesen", "mnuLeistungen", "Leistungen", nullptr, kKeine, -1},
    {"mnuAuftragswesen", "mnuArtikel", "Artikel", nullptr, kKeine, -1},
    {"mnuAuftragswesen", "mnuLeistgruppen", "L+A Gruppen", nullptr, kKeine, -1},
    {"mnuAuftragswesen", "mnuLieferanten", "Lieferanten", nullptr, kKeine, -1},
    {"mnuAuftragswesen", "mnuStatistik2", "Statistik", nullptr, kKeine, -1},

    {"mnuKennzeichen", "mnuKasse", "Kasse", "Ctrl+K", kStandard, 4},
    {"mnuKennzeichen", "mnuStatistik3", "Statistik", nullptr, kKeine, 3},
    {"mnuKennzeichen", "N8", nullptr, nullptr, kTrenner, -1},
    {"mnuKennzeichen", "mnuBanken", "Banken", nullptr, kDe, -1},
    {"mnuKennzeichen", "mnuPostleitzahlen", "Postleitzahlen", nullptr, kDe, -1},
    {"mnuKennzeichen", "mnuSerienbrief", "Serienbrief", nullptr, kKeine, -1},
    {"mnuKennzeichen", "mnuTelefonbuch", "Telefonbuch", nullptr, kKeine, -1},
    {"mnuKennzeichen", "mnuNotizen", "Notizen", nullptr, kDe, -1},
    {"mnuKennzeichen", "mnuUebersichtskarte", "Übersichtskarte", nullptr, kVersteckt, -1},

    {"mnuOptions", "mnuEinstellungen", "Einstellungen [1]", nullptr, kKeine, -1},
    {"mnuOptions", "mnuEinstellungen2", "Einstellungen [2]", nullptr, kKeine, -1},
    {"mnuOptions", "mnuEinstellungen3", "Einstellungen [3] - Beschl.zeiträume", nullptr, kKeine, -1},
    {"mnuOptions", "mnuEinstellungen4", "Einstellungen [4]", nullptr, kKeine, -1},
    {"mnuOptions", "mnuPrinterPrefs", "Druckereinstellungen", nullptr, kKeine, -1},
    {"mnuOptions", "mnuFiBu", "FiBu", nullptr, kUntermenue, 4},
    {"mnuFiBu", "mnuDATEVCSV", "DATEV-CSV (neu)", nullptr, kRadio, -1},
    {"mnuFiBu", "mnuDATEV", "DATEV-SELF", nullptr, kRadio, -1},
    {"mnuFiBu", "mnuGrips", "Grips", nullptr, kRadio, -1},
    {"mnuFiBu", "mnuBanana", "Banana", nullptr, kRadio, -1},
    {"mnuFiBu", "mnuFlexFibu", "FlexFibu", nullptr, kRadio, -1},
    {"mnuFiBu", "N11", nullptr, nullptr, kTrenner, -1},
    {"mnuFiBu", "mnuFiBuEinst", "Allg.FiBu-Einstellungen", nullptr, kKeine, -1},
    {"mnuFiBu", "mnuDatev1", "Einstellungen ( DATEV )", nullptr, kKeine, -1},
    {"mnuFiBu", "mnuGrips1", "Einstellungen ( Grips )", nullptr, kKeine, -1},
    {"mnuFiBu", "mnuBanana1", "Einstellungen ( Banana )", nullptr, kKeine, -1},
    {"mnuFiBu", "N12", nullptr, nullptr, kTrenner, -1},
    {"mnuFiBu", "mnuFibuKontenrahmen", "Kontenrahmen", nullptr, kKeine, -1},
    {"mnuFiBu", "mnuFibuErstellen", "-> Erstellen", nullptr, kStandard, -1},
    {"mnuFiBu", "mnuFibuUebersicht", "Übersicht", nullptr, kKeine, -1},
    {"mnuOptions", "N15", nullptr, nullptr, kTrenner, -1},
    {"mnuOptions", "mnuBenutzer", "Benutzer + Zugriffsrechte", nullptr, kKeine, -1},

    {"Window1", "WindowCascadeItem", "Ü&berlappend", nullptr, kKeine, -1},
    {"Window1", "WindowTileItem", "&Nebeneinander", nullptr, kKeine, -1},
    {"Window1", "mnuUntereinander", "&Untereinander", nullptr, kKeine, -1},
    {"Window1", "WindowArrangeItem", "&Symbole anordnen", nullptr, kKeine, -1},
    {"Window1", "WindowMinimizeItem", "&Alle verkleinern", nullptr, kKeine, -1},

    {"Help1", "mnuService", "Service", nullptr, kDe, -1},
    {"Help1", "MwSt1", "MwSt", nullptr, kKeine, -1},
    {"Help1", "N6", nullptr, nullptr, kTrenner, -1},
    {"Help1", "Hilfethemen1", "Hilfethemen", "F1", kKeine, -1},
    {"Help1", "mnuEMailandenHersteller", "e-Mail an den Hersteller", nullptr, kKeine, -1},
    {"Help1", "HelpAboutItem", "Info", nullptr, kKeine, -1},
};

// The items whose command the main window dispatches itself; aktualisiereMenueZustand never
// touches their enabled state.
const QSet<QString>& eigenePunkte()
{
    // A function-local static, built once on the first call.
    static const QSet<QString> punkte{
        QStringLiteral("mnuArbeitsdatum"),   QStringLiteral("mnuEnde"),          QStringLiteral("WindowCascadeItem"),
        QStringLiteral("WindowTileItem"),    QStringLiteral("mnuUntereinander"), QStringLiteral("WindowArrangeItem"),
        QStringLiteral("WindowMinimizeItem"), QStringLiteral("Hilfethemen1"),    QStringLiteral("mnuDATEVCSV"),
        QStringLiteral("mnuDATEV"),          QStringLiteral("mnuGrips"),         QStringLiteral("mnuBanana"),
        QStringLiteral("mnuFlexFibu")};
    return punkte;
}

// Names of the dynamic properties written in baueHauptmenue and schalteAus and read back in
// wendeRechteAn and aktualisiereMenueZustand; every side must use these same constants.
const char* const kRechtEigenschaft = "rechtBit";
// Set only by schalteAus and never cleared, so the item stays disabled through every later
// aktualisiereMenueZustand.
const char* const kAusEigenschaft = "aus";
// Hidden by its marks (hidden for good, or German only in another
// language): no right shows it again.
const char* const kVerborgenEigenschaft = "verborgen";

}  // namespace

// Maps item names to the window titles of the register. The four statistics items all map to
// kFensterStatistik, so each of them opens the same window.
void registriereFensterBefehle()
{
    static const char* const kFensterBefehle[][2] = {
        {"mnuAktuell", kFensterAktuell},
        {"mnuBesitzer", kFensterAdressen},
        {"mnuPferde", kFensterPferde},
        {"mnuStall", kFensterStaelle},
        {"mnuTerminplaner", kFensterTerminplaner},
        {"mnuStatistik1", kFensterStatistik},
        {"mnuMitarbeiter1", kFensterMitarbeiter},
        {"mnuMAAusfall", kFensterMitarbeiterZeiten},
        {"mnuStatistikMit", kFensterStatistik},
        {"mnuProfilNeu", kFensterProfilNeu},
        {"mnuEditAuftrag", kFensterVorgaenge},
        {"mnuHBCI", kFensterHBCI},
        {"mnuMahnung", kFensterOffenePosten},
        {"mnuLeistungen", kFensterLeistungen},
        {"mnuArtikel", kFensterArtikel},
        {"mnuLeistgruppen", kFensterLeistgruppen},
        {"mnuLieferanten", kFensterLieferanten},
        {"mnuStatistik2", kFensterStatistik},
        {"mnuKasse", kFensterKasse},
        {"mnuStatistik3", kFensterStatistik},
        {"mnuSerienbrief", kFensterSerienbrief},
        {"mnuTelefonbuch", kFensterTelefonbuch},
        {"mnuNotizen", kFensterNotizen},
        {"mnuFibuErstellen", kFensterFiBu},
    };
    // Each element is a two-element array, so the structured binding splits it into item name and
    // window title.
    for (const auto& [name, titel] : kFensterBefehle)
        registriereFensterBefehl(QString::fromLatin1(name), titel);
}

// Only the three settings items depend on the system; every other item returns true. Example:
// "mnuDatev1" under "DATEVCSV" gives true, under "Grips" false, and "mnuGrips1" under an empty
// system gives false.
bool fiBuEinstellungGilt(const QString& punkt, const QString& system)
{
    if (punkt == QLatin1String("mnuDatev1"))
        return system == QLatin1String("DATEV") || system == QLatin1String("DATEVCSV");
    if (punkt == QLatin1String("mnuGrips1")) return system == QLatin1String("Grips");
    if (punkt == QLatin1String("mnuBanana1")) return system == QLatin1String("Banana");
    return true;
}

bool istEigenerMenuepunkt(const QString& name)
{
    return eigenePunkte().contains(name);
}

// The property check makes a second call a no-op; without it the caption would get " (aus)"
// appended again on every call. An unknown name does nothing.
void schalteAus(QMenuBar* leiste, const QString& name)
{
    auto* punkt = leiste->findChild<QAction*>(name);
    if (!punkt || punkt->property(kAusEigenschaft).toBool()) return;
    punkt->setText(punkt->text() + QStringLiteral(" (") + _("aus") + QLatin1Char(')'));
    punkt->setProperty(kAusEigenschaft, true);
    punkt->setEnabled(false);
}

// Strips the accelerator marks, e.g. "E&xtras" becomes "Extras".
QString menuepunktText(QMenuBar* leiste, const QString& name)
{
    const auto* punkt = leiste->findChild<QAction*>(name);
    return punkt ? punkt->text().remove(QLatin1Char('&')) : QString();
}

// Each top-level menu gets its name on both the QMenu and its menuAction, so findChild<QMenu*> and
// findChild<QAction*> both find it under the same name. The right bit goes on the menuAction, so
// wendeRechteAn can hide a whole menu, e.g. "mnuAuftragswesen" with bit 3.
void baueHauptmenue(QMenuBar* leiste, const std::function<void(const QString&)>& ausfuehren)
{
    QHash<QString, QMenu*> menues;
    for (const TPunkt& m : kMenues) {
        QMenu* menue = leiste->addMenu(_(m.text));
        menue->setObjectName(QString::fromLatin1(m.name));
        menue->menuAction()->setObjectName(QString::fromLatin1(m.name));
        menue->menuAction()->setProperty(kRechtEigenschaft, m.rechtBit);
        menues.insert(menue->objectName(), menue);
        // Working the states out on every opening means a new bookkeeping system or a later
        // schalteAus shows without rebuilding the menu.
        QObject::connect(menue, &QMenu::aboutToShow, menue, [menue] { aktualisiereMenueZustand(menue); });
    }
    // Parented to the bar, so it is deleted with it. A QActionGroup is exclusive by default, so
    // checking one bookkeeping program unchecks the others.
    auto* fibuGruppe = new QActionGroup(leiste);
    // Read once while building; a later change of sSpracheKurz does not show or hide the kDe items
    // again.
    const bool deutsch = sSpracheKurz == QLatin1String("de");
    for (const TPunkt& p : kPunkte) {
        // Null unless the parent's row came earlier in kMenues or kPunkte.
        QMenu* eltern = menues.value(QString::fromLatin1(p.menue));
        const QString name = QString::fromLatin1(p.name);
        QAction* aktion = nullptr;
        if (p.marken & kTrenner) {
            aktion = eltern->addSeparator();
        } else if (p.marken & kUntermenue) {
            // Entered into the hash under its own name so that the rows after it can name it as
            // their parent.
            QMenu* unter = eltern->addMenu(_(p.text));
            unter->setObjectName(name);
            menues.insert(name, unter);
            aktion = unter->menuAction();
            QObject::connect(unter, &QMenu::aboutToShow, unter, [unter] { aktualisiereMenueZustand(unter); });
        } else {
            aktion = eltern->addAction(_(p.text));
            // Both captures are copies, so the caller's function object need not outlive the menu.
            // The action is the context object, so the connection ends when the action is deleted.
            QObject::connect(aktion, &QAction::triggered, aktion, [ausfuehren, name] { ausfuehren(name); });
        }
        // Separators and submenu entries get a name and a right bit too, so every row can be found
        // by name; -1 means no right is needed.
        aktion->setObjectName(name);
        aktion->setProperty(kRechtEigenschaft, p.rechtBit);
        if (p.kuerzel) aktion->setShortcut(QKeySequence(QString::fromLatin1(p.kuerzel)));
        if (p.marken & kStandard) {
            QFont fett = aktion->font();
            fett.setBold(true);
            aktion->setFont(fett);
        }
        if (p.marken & kRadio) {
            aktion->setCheckable(true);
            fibuGruppe->addAction(aktion);
        }
        // The extra property lets wendeRechteAn skip the item, so no right ever makes it visible
        // again.
        if ((p.marken & kVersteckt) || ((p.marken & kDe) && !deutsch)) {
            aktion->setVisible(false);
            aktion->setProperty(kVerborgenEigenschaft, true);
        }
    }
    // Sets the enabled states before any menu is first opened; std::as_const keeps the hash from
    // being copied.
    for (QMenu* menue : std::as_const(menues)) aktualisiereMenueZustand(menue);
}

void wendeRechteAn(QMenuBar* leiste)
{
    // findChildren searches recursively, so this reaches the actions of submenus as well.
    for (QAction* aktion : leiste->findChildren<QAction*>()) {
        // Items hidden by their marks stay hidden whatever the user's rights are.
        if (aktion->property(kVerborgenEigenschaft).toBool()) continue;
        // An action created without this property (e.g. one added after building) has an invalid
        // QVariant, and toInt would give 0, a real right bit. Checking isValid first leaves such
        // actions to the main-account rule.
        const int bit = aktion->property(kRechtEigenschaft).toInt();
        if (aktion->property(kRechtEigenschaft).isValid() && bit >= 0)
            aktion->setVisible(hatRecht(nRechte, TModul(bit)));
        // A command for the main account alone is not offered to anyone else.
        else if (modulDesBefehls(aktion->objectName()) == TModul::Hauptkonto)
            aktion->setVisible(darf(TModul::Hauptkonto));
    }
    // A submenu whose items are all hidden ("S-Y-N-C", "Sicherung" for
    // another user than the main account) is hidden with them.
    for (QMenu* unter : leiste->findChildren<QMenu*>()) {
        // A top-level menu's parent is the bar itself; this step only handles nested submenus, and
        // top-level menus are governed by their own right bit.
        if (unter->parent() == leiste) continue;
        const auto punkte = unter->actions();
        // Separators don't count, so a submenu that holds only separators also counts as empty.
        const bool leer = std::none_of(punkte.begin(), punkte.end(),
                                       [](const QAction* a) { return !a->isSeparator() && a->isVisible(); });
        // This loop only ever hides a submenu entry; it never sets one visible again.
        if (leer) unter->menuAction()->setVisible(false);
    }
}

void aktualisiereMenueZustand(QMenu* menue)
{
    for (QAction* aktion : menue->actions()) {
        const QString name = aktion->objectName();
        // The skipped cases are separators, submenu entries, unnamed actions such as the
        // open-window list, and the items the main window handles itself.
        if (aktion->isSeparator() || aktion->menu() || name.isEmpty() || istEigenerMenuepunkt(name)) continue;
        // A command still to come stays clickable and says so; only a lookup
        // whose database is switched off ("aus") cannot be chosen, and of the
        // bookkeeping programs' settings only the chosen program's.
        aktion->setEnabled(!aktion->property(kAusEigenschaft).toBool() && fiBuEinstellungGilt(name, sFiBuSystem));
    }
}

// Each popup entry has a name of its own ending in "Q" but runs the main-menu command named in
// befehl, so the popup and the menu bar share one command. The popup is owned by eltern.
QMenu* bauePopupMenue(QWidget* eltern, const std::function<void(const QString&)>& ausfuehren)
{
    auto* menue = new QMenu(eltern);
    menue->setObjectName(QStringLiteral("PopupMenu1"));
    const struct {
        const char* name;
        const char* text;
        const char* befehl;
    } punkte[] = {{"mnuMandantenQ", "Mandant(en)", "mnuMandanten"},
                  {"mnuEinstellungen1Q", "Einstellungen [1]", "mnuEinstellungen"},
                  {"mnuEinstellungen2Q", "Einstellungen [2]", "mnuEinstellungen2"},
                  {"mnuBenutzerZugriffsrechteQ", "Benutzer + Zugriffsrechte", "mnuBenutzer"}};
    for (const auto& p : punkte) {
        QAction* aktion = menue->addAction(_(p.text));
        aktion->setObjectName(QString::fromLatin1(p.name));
        const QString befehl = QString::fromLatin1(p.befehl);
        // befehl is captured by value, so the lambda still holds the name after the loop's local
        // goes out of scope.
        QObject::connect(aktion, &QAction::triggered, aktion, [ausfuehren, befehl] { ausfuehren(befehl); });
    }
    return menue;
}
