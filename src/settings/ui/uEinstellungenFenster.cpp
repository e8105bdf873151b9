/*
 * Registers the settings commands, and for each input mode of the general input dialog a dialog
 * named "AllgEingabe." plus the mode. The two commands that take a page read it from their context
 * text through TSeitenKontext and open their dialog on that page over the active window. The other
 * commands open their window modally and ignore the context. Each dialog registration builds a
 * fresh TfrmAllgEingabe, sets its mode, row and start text before exec, and turns the outcome into
 * an int for the caller.
 */
#include "uEinstellungenFenster.h"

#include "nachschlageU.h"
#include "uFensterRegister.h"
#include "uKontext.h"
#include "uTextFormat.h"
#include "uTranslate.h"
#include "ufrmAllgEingabe.h"
#include "ufrmEigenschaften.h"
#include "ufrmEinstellungen2.h"
#include "ufrmEinstellungen3.h"
#include "ufrmEinstellungen4.h"
#include "ufrmMwst.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// The general input dialog for the windows of other subsystems. The value
// is the row (0 for a new lookup entry, the horse link of a date), the text
// the start text of the field. The result: the row written, 1 for a horse
// link's date, the day number of "auftragneu"; 0 when cancelled.
void registriereEingabe(const QString& modus)
{
    // modus is captured by value, so each registration made in the loop below keeps its own mode.
    registriereDialog(QStringLiteral("AllgEingabe.") + modus, TModul::Frei,
                      [modus](QWidget* eltern, int wert, const QString& text) -> int {
                          TfrmAllgEingabe dialog(eltern);
                          dialog.sModus = modus;
                          dialog.nID = wert;
                          // A value above 0 opens row wert for change (nEdit 1); 0 or less starts
                          // a new entry, which is also what the title's second argument is told.
                          dialog.nEdit = wert > 0 ? 1 : 0;
                          dialog.editBez->setText(text);
                          QString titel = nachschlageTitel(modus, wert <= 0);
                          if (modus == QLatin1String("futterplan"))
                              titel = formatiere(_("neuer %s"), {_("Futterplan-Typ")});
                          // An empty title falls back to "Termin ändern".
                          dialog.setWindowTitle(titel.isEmpty() ? _("Termin ändern") : titel);
                          if (dialog.exec() != QDialog::Accepted) return 0;
                          // "auftragneu" returns the chosen day number cut to an int, so 45000.0
                          // gives 45000. The "vb" modes return 1, since their date has already
                          // been written to the link. Every other mode returns the id of the row
                          // written, and Cancel gives 0.
                          if (modus == QLatin1String("auftragneu")) return int(dialog.ergebnisDatum());
                          if (modus.startsWith(QLatin1String("vb"))) return 1;
                          return dialog.nErgebnisId;
                      });
}

}  // namespace

void registriereEinstellungsFenster()
{
    // The context text names a page; TSeitenKontext::ausText parses it and its page is handed to
    // the dialog.
    registriereBefehl(QStringLiteral("mnuEinstellungen"), TModul::Frei,
                      [](const QString& kontext) { oeffneEigenschaftenDialog(QApplication::activeWindow(), TSeitenKontext::ausText(kontext).seite); });
    registriereBefehl(QStringLiteral("mnuEinstellungen2"), TModul::Frei,
                      [](const QString& kontext) { oeffneEinstellungen2(QApplication::activeWindow(), TSeitenKontext::ausText(kontext).seite); });
    registriereBefehl(QStringLiteral("mnuEinstellungen3"), TModul::Frei, [] {
        TfrmEinstellungen3 fenster(QApplication::activeWindow());
        fenster.exec();
    });
    registriereBefehl(QStringLiteral("mnuEinstellungen4"), TModul::Frei, [] {
        TfrmEinstellungen4 fenster(QApplication::activeWindow());
        fenster.exec();
    });
    registriereBefehl(QStringLiteral("MwSt1"), TModul::Frei, [] {
        TfrmMwst dialog(QApplication::activeWindow());
        dialog.exec();
    });
    // Twenty modes, each registered under "AllgEingabe." plus the mode, for example
    // "AllgEingabe.zanrede".
    for (const char* modus : {"ztierarten", "zpferderassen", "zbesonderheiten", "zhornqualitaet", "zpflegehinweise",
                              "zeisenart", "zstrahlfaeule", "zpferdestatus", "zpersonentypen", "zhaltung", "zversandart",
                              "zlieferbedingung", "einheit", "zbeschlagsrhythmus", "zzahlungsart", "zanrede",
                              "futterplan", "vbauftragpferd", "vbkassepferd", "auftragneu"})
        registriereEingabe(QLatin1String(modus));
}
