/*
 * Keeps one program-wide registry of work-window openers, commands, dialogs and counters, each
 * keyed by name and tagged with a module. Every request goes through the same steps: look up the
 * entry, show "not available yet" when there is none, check the right through darf, then run the
 * entry inside fuehreAusMitFehlerMeldung so that an error ends in the error box. A command may be
 * tied to a window, and then takes its availability and module from that window. The main window's
 * hooks are kept apart from the registry, so leereRegister leaves them in place.
 */
#include "uFensterRegister.h"

#include "uDialogDienst.h"
#include "uFehlerMeldung.h"
#include "uTranslate.h"

#include <QHash>
#include <QMap>
#include <QWidget>

int nFaelligeImpfungen = 0;
int nFaelligeFahrzeuge = 0;

namespace {

// The Frei default matters: value() on an unknown caption yields this entry, so a window that is
// not registered needs no right.
struct TFensterEintrag {
    TModul modul = TModul::Frei;
    TFensterOeffner oeffne;
    TFensterOeffner instanz;
};

// An empty fenster marks a plain command; a non-empty one ties the command's availability and
// module to that window's registration.
struct TBefehlEintrag {
    TModul modul = TModul::Frei;
    std::function<void(const QString& kontext)> aktion;
    QString fenster;  // the work window the command opens, if it opens one
};

struct TDialogEintrag {
    TModul modul = TModul::Frei;
    TDialogAufrufMitText aufruf;
};

// fenster is a QMap, so its keys come back sorted for gebauteFenster; the QHash members are
// unordered, so gebauteDialoge sorts its list itself.
struct TRegister {
    QMap<QString, TFensterEintrag> fenster;
    QHash<QString, TBefehlEintrag> befehle;
    QHash<QString, TDialogEintrag> dialoge;
    QHash<int, TZaehlerFunktion> zaehler;
    std::function<bool(TModul)> pruefung;
    std::function<void()> offenePosten;
};

TRegister& reg()
{
    // Built on the first call, so registrations made during static initialisation of other
    // libraries find it ready.
    static TRegister r;
    return r;
}

void meldeKeinRecht()
{
    zeigeWarnung(_("Keine Berechtigung für diesen Bereich. Bitte wenden Sie sich an den Administrator."));
}

}  // namespace

// The enum value is the bit number; Abrechnung = 3 tests rechte & 8. The two negative modules are
// handled before the shift, so the shift never gets a negative count.
bool hatRecht(int rechte, TModul modul)
{
    if (modul == TModul::Hauptkonto)
        return istHauptkonto();
    return modul == TModul::Frei || (rechte & (1 << int(modul))) != 0;
}

bool darf(TModul modul)
{
    // An installed check replaces the mask test completely; nRechte is read only while none is
    // installed.
    return reg().pruefung ? reg().pruefung(modul) : hatRecht(nRechte, modul);
}

void setzeRechtePruefung(std::function<bool(TModul)> pruefung)
{
    reg().pruefung = std::move(pruefung);
}

quint16 offeneRechte()
{
    quint16 maske = 0;
    // Only the five bit modules count; with Pferde and Abrechnung allowed the mask is 1 | 8 = 9.
    for (const TModul modul : {TModul::Pferde, TModul::Adressen, TModul::Staelle, TModul::Abrechnung, TModul::Finanzen})
        if (darf(modul)) maske |= quint16(1u << int(modul));
    return maske;
}

bool darfMitMeldung(TModul modul)
{
    if (darf(modul)) return true;
    meldeKeinRecht();
    return false;
}

// --- Work windows ------------------------------------------------------------------

void registriereFenster(const QString& titel, TModul modul, TFensterOeffner oeffne, TFensterOeffner instanz)
{
    // A second registration under the same caption replaces the first.
    reg().fenster.insert(titel, {modul, std::move(oeffne), std::move(instanz)});
}

bool istFensterGebaut(const QString& titel)
{
    return reg().fenster.contains(titel);
}

QStringList gebauteFenster()
{
    return reg().fenster.keys();
}

TModul modulDesFensters(const QString& titel)
{
    return reg().fenster.value(titel).modul;
}

bool darfFenster(const QString& titel)
{
    return darfMitMeldung(modulDesFensters(titel));
}

QWidget* oeffneArbeitsfenster(const QString& titel)
{
    const auto eintrag = reg().fenster.constFind(titel);
    if (eintrag == reg().fenster.constEnd()) {
        meldeNochNichtVerfuegbar(_(titel));
        return nullptr;
    }
    if (!darfFenster(titel)) return nullptr;
    const auto oeffne = eintrag->oeffne;  // the window may register further ones
    // Stays nullptr when the opener raises an error, because the assignment inside the lambda
    // never runs.
    QWidget* fenster = nullptr;
    fuehreAusMitFehlerMeldung([&] { fenster = oeffne(); });
    return fenster;
}

TDatensatzFenster* oeffneDatensatzFenster(const QString& titel)
{
    return dynamic_cast<TDatensatzFenster*>(oeffneArbeitsfenster(titel));
}

TDatensatzFenster* offenesDatensatzFenster(const QString& titel)
{
    return dynamic_cast<TDatensatzFenster*>(offenesArbeitsfenster(titel));
}

namespace {

// What a record window was asked for; false when it refused, or raised an
// error (shown in the error box).
bool fragDatensatzFenster(const QString& titel, const std::function<bool(TDatensatzFenster&)>& anfrage)
{
    TDatensatzFenster* fenster = oeffneDatensatzFenster(titel);
    bool ergebnis = false;
    // The request runs only when a window came back. The result is true only when nothing failed
    // and the window also accepted the request.
    return fenster && fuehreAusMitFehlerMeldung([&] { ergebnis = anfrage(*fenster); }) && ergebnis;
}

}  // namespace

bool zeigeDatensatzIn(const QString& titel, int id)
{
    return fragDatensatzFenster(titel, [id](TDatensatzFenster& fenster) { return fenster.zeigeId(id); });
}

bool zeigeKontextIn(const QString& titel, const QString& kontext)
{
    return fragDatensatzFenster(titel, [&kontext](TDatensatzFenster& fenster) { return fenster.zeigeKontext(kontext); });
}

bool legeNeuAnIn(const QString& titel)
{
    return fragDatensatzFenster(titel, [](TDatensatzFenster& fenster) { return fenster.legeNeuAn(); });
}

QWidget* offenesArbeitsfenster(const QString& titel)
{
    // Walks every entry because the caller may pass the translated caption. The first entry whose
    // German or translated key matches wins.
    for (auto it = reg().fenster.constBegin(); it != reg().fenster.constEnd(); ++it)
        if (it.key() == titel || _(it.key()) == titel) return it->instanz();
    return nullptr;
}

// --- Commands ----------------------------------------------------------------------

void registriereBefehl(const QString& name, TModul modul, std::function<void()> aktion)
{
    // Wraps the plain action in the context form, which ignores the context text.
    registriereBefehl(name, modul, [aktion = std::move(aktion)](const QString&) { aktion(); });
}

void registriereBefehl(const QString& name, TModul modul, std::function<void(const QString& kontext)> aktion)
{
    reg().befehle.insert(name, {modul, std::move(aktion), {}});
}

void registriereFensterBefehl(const QString& name, const QString& titel)
{
    if (reg().befehle.contains(name)) return;
    // The window's own right applies; it is checked when the window opens.
    reg().befehle.insert(name, {TModul::Frei, [titel](const QString&) { oeffneArbeitsfenster(titel); }, titel});
}

bool istBefehlVerfuegbar(const QString& name)
{
    const auto eintrag = reg().befehle.constFind(name);
    if (eintrag == reg().befehle.constEnd()) return false;
    // A window command registered before its window reports false until registriereFenster adds
    // that caption.
    return eintrag->fenster.isEmpty() || istFensterGebaut(eintrag->fenster);
}

TModul modulDesBefehls(const QString& name)
{
    const TBefehlEintrag eintrag = reg().befehle.value(name);
    // The window's module is read at call time, so a window registered after its command still
    // sets the right that is checked.
    return eintrag.fenster.isEmpty() ? eintrag.modul : modulDesFensters(eintrag.fenster);
}

bool fuehreBefehlAus(const QString& name)
{
    return fuehreBefehlAus(name, QString());
}

bool fuehreBefehlAus(const QString& name, const QString& kontext)
{
    if (!istBefehlVerfuegbar(name)) {
        // For an unknown name, value() gives an empty entry, so the user sees the general message
        // without a caption.
        const QString fenster = reg().befehle.value(name).fenster;
        meldeNochNichtVerfuegbar(fenster.isEmpty() ? QString() : _(fenster));
        return false;
    }
    const auto eintrag = reg().befehle.constFind(name);
    // Uses darf rather than darfMitMeldung because the refusal message is shown right here.
    if (!darf(modulDesBefehls(name))) {
        meldeKeinRecht();
        return false;
    }
    const auto aktion = eintrag->aktion;  // it may register further commands
    return fuehreAusMitFehlerMeldung([&] { aktion(kontext); });
}

// --- Dialogs -----------------------------------------------------------------------

void registriereDialog(const QString& name, TModul modul, TDialogAufruf aufruf)
{
    // Adapts the two-argument dialog to the text form; the opener's text is dropped.
    registriereDialog(name, modul, [aufruf = std::move(aufruf)](QWidget* eltern, qint64 wert, const QString&) {
        return aufruf(eltern, wert);
    });
}

void registriereDialog(const QString& name, TModul modul, TDialogAufrufMitText aufruf)
{
    reg().dialoge.insert(name, {modul, std::move(aufruf)});
}

bool istDialogGebaut(const QString& name)
{
    return reg().dialoge.contains(name);
}

QStringList gebauteDialoge()
{
    QStringList namen = reg().dialoge.keys();
    namen.sort();
    return namen;
}

qint64 zeigeDialog(const QString& name, QWidget* eltern, qint64 wert, const QString& text)
{
    // Taken by value: an unknown name yields an empty aufruf, which the next check catches.
    const TDialogEintrag eintrag = reg().dialoge.value(name);
    if (!eintrag.aufruf) {
        meldeNochNichtVerfuegbar();
        return 0;
    }
    if (!darf(eintrag.modul)) {
        meldeKeinRecht();
        return 0;
    }
    qint64 ergebnis = 0;
    // ergebnis stays 0 when the dialog raises an error, the same value a cancelled dialog returns.
    fuehreAusMitFehlerMeldung([&] { ergebnis = eintrag.aufruf(eltern, wert, text); });
    return ergebnis;
}

// --- What is not built yet ---------------------------------------------------------------

void meldeNochNichtVerfuegbar(const QString& bezeichnung)
{
    QString name = bezeichnung;
    // Removes the mnemonic markers of menu captions, so "&Kasse" is shown as "Kasse".
    name.remove(QLatin1Char('&'));
    zeigeInfo(name.isEmpty() ? _("Diese Funktion ist noch nicht verfügbar.")
                             : _("\"%s\" ist noch nicht verfügbar.").replace(QLatin1String("%s"), name));
}

// --- Counters ----------------------------------------------------------------------------

void registriereZaehler(TZaehler zaehler, TZaehlerFunktion funktion)
{
    reg().zaehler.insert(int(zaehler), std::move(funktion));
}

bool istZaehlerGebaut(TZaehler zaehler)
{
    return reg().zaehler.contains(int(zaehler));
}

int zaehle(TZaehler zaehler, double datum)
{
    // An unregistered counter gives an empty function, which yields 0.
    const auto funktion = reg().zaehler.value(int(zaehler));
    return funktion ? funktion(datum) : 0;
}

void aktualisiereOffenePosten()
{
    if (reg().offenePosten) reg().offenePosten();
}

void setzeOffenePostenAnzeige(std::function<void()> anzeige)
{
    reg().offenePosten = std::move(anzeige);
}

namespace {

// Apart from the registry: leereRegister leaves them to the main window that
// installed them.
struct THauptfensterHaken {
    std::function<void()> statusAktualisieren;
    std::function<bool()> arbeitsfensterSchliessen;
};

THauptfensterHaken& haken()
{
    static THauptfensterHaken h;
    return h;
}

}  // namespace

void aktualisiereHauptfensterStatus()
{
    if (haken().statusAktualisieren) haken().statusAktualisieren();
}

void setzeStatusAktualisierung(std::function<void()> aktualisiere)
{
    haken().statusAktualisieren = std::move(aktualisiere);
}

bool schliesseAlleArbeitsfenster()
{
    // With no hook installed this reports success, so commands go ahead as though every window had
    // closed.
    return !haken().arbeitsfensterSchliessen || haken().arbeitsfensterSchliessen();
}

void setzeArbeitsfensterSchliessen(std::function<bool()> schliesse)
{
    haken().arbeitsfensterSchliessen = std::move(schliesse);
}

void leereRegister()
{
    // Assigning a fresh TRegister also drops the installed rights check and the open-items
    // display; the hooks in haken() are kept.
    reg() = TRegister();
}
