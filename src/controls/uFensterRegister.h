#pragma once
// The registry of the work windows and commands the main window offers.
//
// Each subsystem registers, from its own window library, the openers of its
// work windows (by their German tab caption, the keys of uFensterSchluessel.h)
// and its commands (by the name of
// the main-menu item that runs them, "mnuPferde"). The main window, its menus,
// the side menu, the status bar, links in the current-day view and the
// windows of other subsystems open them through here, so one rights check
// covers every way a window can be asked for. An error a window, command or
// dialog raises while it is asked for (the database engine's, say, for a
// table that is gone) ends here in the error box, inside the handler that
// asked, and the request counts as failed: it never leaves a slot through
// Qt's own frames. A window asked for a record
// answers through TDatensatzFenster (uDatensatzFenster.h). What is not registered yet
// stays clickable and tells the user that it is not available yet
// (meldeNochNichtVerfuegbar), wherever it is asked for.
//
// The counts the side menu and the current-day view show (open and dunnable
// invoices, due vaccinations and vehicles) come from counters the owning
// subsystems register.
#include "uDatensatzFenster.h"
#include "uFensterSchluessel.h"
#include "uI.h"
#include "uRechte.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The modules of the rights mask; the value is the bit number. Frei needs no
// right; Hauptkonto is for the main account alone (sending the whole
// database away, for one), whatever its mask.
enum class TModul { Hauptkonto = -2, Frei = -1, Pferde = 0, Adressen = 1, Staelle = 2, Abrechnung = 3, Finanzen = 4 };

// Whether a rights mask (nRechte of uRechte.h: bit 0 horses, 1 addresses,
// 2 stables and team, 3 billing, 4 bookkeeping and cash book) opens the module;
// Hauptkonto: whether the main account is logged in.
bool hatRecht(int rechte, TModul modul);
// The one rights check: nRechte, unless another check was installed.
bool darf(TModul modul);
void setzeRechtePruefung(std::function<bool(TModul)> pruefung);
// The rights mask of the modules the check opens (bit n: TModul n), for the
// rules that sort records by module (the recycle bin's entries).
quint16 offeneRechte();
// The check with the message "Keine Berechtigung …" when it refuses.
bool darfMitMeldung(TModul modul);

// --- Work windows ------------------------------------------------------------

using TFensterOeffner = std::function<QWidget*()>;

// `oeffne` creates the window (or brings the open one to the front) and
// returns it; `instanz` returns the open window or none.
void registriereFenster(const QString& titel, TModul modul, TFensterOeffner oeffne, TFensterOeffner instanz);

// The usual case: one window held in a program-wide QPointer, opened with its
// tab by oeffneFenster.
template <class TForm>
void registriereFenster(const QString& titel, TModul modul, QPointer<TForm>& variable)
{
    registriereFenster(
        titel, modul, [&variable, titel]() -> QWidget* { return oeffneFenster(variable, titel); },
        [&variable]() -> QWidget* { return variable.data(); });
}

// A work window built on TArbeitsfenster, by its class's tab word.
template <class TForm>
void registriereFenster(TModul modul, QPointer<TForm>& variable)
{
    registriereFenster(QString::fromUtf8(TForm::sTabWort), modul, variable);
}

bool istFensterGebaut(const QString& titel);
// The German captions of every registered work window, in alphabetical order.
QStringList gebauteFenster();
// The rights check of every opener: true when the user may open the window
// of that caption (one not registered needs no right); otherwise false after
// the message "Keine Berechtigung …".
bool darfFenster(const QString& titel);
TModul modulDesFensters(const QString& titel);
// Opens the window or brings it to the front. None, after the message
// "Keine Berechtigung …", when the user lacks its right; none, after the
// error box, when building it raised an error; none, after the
// message that it is not available yet, when no window of that caption is
// built (openers that run by themselves, not at the user's request, ask
// istFensterGebaut first).
QWidget* oeffneArbeitsfenster(const QString& titel);
// The record window of that caption (uDatensatzFenster.h), opened as
// oeffneArbeitsfenster opens it (with its rights check and the message for a
// window not built yet); none when it could not be opened or is no record
// window. The caption is the German one the window is registered under.
TDatensatzFenster* oeffneDatensatzFenster(const QString& titel);
// The open record window of that caption; none else (nothing is opened).
TDatensatzFenster* offenesDatensatzFenster(const QString& titel);
// Opens the window and asks it for the record, for its records of a context
// ("kunden;17") or for a new record. False when the window could not be
// opened (not built, no right), does not take the request or raised an
// error (shown in the error box).
bool zeigeDatensatzIn(const QString& titel, int id);
bool zeigeKontextIn(const QString& titel, const QString& kontext);
bool legeNeuAnIn(const QString& titel);
// The open window whose German or translated caption this is; none else.
QWidget* offenesArbeitsfenster(const QString& titel);

// --- Commands ------------------------------------------------------------------

void registriereBefehl(const QString& name, TModul modul, std::function<void()> aktion);
// A command that takes the opener's context text, such as "besitzer;17" (the
// menus run it with an empty one).
void registriereBefehl(const QString& name, TModul modul, std::function<void(const QString& kontext)> aktion);
// A command that opens a work window; available once the window is built,
// with the window's module. A command registered before under that name
// (one that does more than open the window) is kept.
void registriereFensterBefehl(const QString& name, const QString& titel);
bool istBefehlVerfuegbar(const QString& name);
TModul modulDesBefehls(const QString& name);
// Runs the command after the rights check; false when it is refused, not
// available or raised an error (the user is told each).
bool fuehreBefehlAus(const QString& name);
bool fuehreBefehlAus(const QString& name, const QString& kontext);

// --- Dialogs that hand back a record -------------------------------------------------

// A modal dialog of one subsystem that the windows of others open, such as
// the new-customer or the new-horse dialog: it gets the opener's window and a
// value (the customer a new horse belongs to) and returns the id of the
// record it made or chose, 0 when it was cancelled. Values are 64-bit, as
// account numbers are.
using TDialogAufruf = std::function<qint64(QWidget* eltern, qint64 wert)>;
void registriereDialog(const QString& name, TModul modul, TDialogAufruf aufruf);
bool istDialogGebaut(const QString& name);
// The names of every registered dialog, sorted.
QStringList gebauteDialoge();
// A dialog that also takes a text from its opener, such as the caption
// addition "für Blitz" of the new-customer dialog opened for a horse.
using TDialogAufrufMitText = std::function<qint64(QWidget* eltern, qint64 wert, const QString& text)>;
void registriereDialog(const QString& name, TModul modul, TDialogAufrufMitText aufruf);
// The dialog's result; 0 when it is not built (after the message that it is
// not available yet), refused (after the message "Keine Berechtigung …"),
// cancelled, or raised an error (after the error box).
qint64 zeigeDialog(const QString& name, QWidget* eltern, qint64 wert = 0, const QString& text = {});

// --- What is not built yet -----------------------------------------------------------

// The one message for a window, dialog or command that a later version
// brings: "\"Kasse\" ist noch nicht verfügbar." with its caption, or the
// general text without one.
void meldeNochNichtVerfuegbar(const QString& bezeichnung = {});

// --- Counters -----------------------------------------------------------------------

// The invoice counts (nOffeneRechnungen, nFaelligeMahnungen) are the orders
// subsystem's own (mahnungU.h).
enum class TZaehler { FaelligeImpfungen, FaelligeFahrzeuge };
// The count at a day number (the working date).
using TZaehlerFunktion = std::function<int(double datum)>;
void registriereZaehler(TZaehler zaehler, TZaehlerFunktion funktion);
bool istZaehlerGebaut(TZaehler zaehler);
// 0 while no subsystem counts it.
int zaehle(TZaehler zaehler, double datum);

// The counts of the main window's creation, shown by the side menu and the
// current-day view.
extern int nFaelligeImpfungen;
extern int nFaelligeFahrzeuge;

// Shows the current nFaelligeMahnungen in the side menu; the open-items
// window calls it after dunning and after booking payments, each time after
// zaehleMahnungen. Does nothing
// until the main window installs it.
void aktualisiereOffenePosten();
void setzeOffenePostenAnzeige(std::function<void()> anzeige);

// --- The main window, for the windows and commands of other libraries ------------

// The main window installs these while it lives; until then and after it
// they do nothing. A command that replaced the database, the company or the
// user refreshes the status bar's texts through aktualisiereHauptfensterStatus.
void aktualisiereHauptfensterStatus();
void setzeStatusAktualisierung(std::function<void()> aktualisiere);
// Closes every work window, asking once about unsaved records, before a
// command replaces the connection they work on; false when one stays open
// (the command then stops). True while no main window is installed.
bool schliesseAlleArbeitsfenster();
void setzeArbeitsfensterSchliessen(std::function<bool()> schliesse);

// Forgets every registration (tests); the main window's hooks stay.
void leereRegister();
