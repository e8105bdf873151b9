#include "uTransferBefehle.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uDruckFormulare.h"
#include "uDruckFunctions.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "uGlobal.h"
#include "uLaufwerke.h"
#include "uRechte.h"
#include "uServerTransfer.h"
#include "uServerZugang.h"
#include "uSync.h"
#include "uTransfer.h"
#include "uTranslate.h"
#include "ufrmServerZugang.h"
#include "ufrmSync.h"

#include <QApplication>

#include <optional>

QString waehleUsbStick(const QString& titel)
{
    QStringList sticks;
    laufwerkeNachTyp(TLaufwerksTyp::Wechseldatentraeger, sticks);
    if (sticks.isEmpty()) {
        if (!frageJaNein(_("Sie haben keinen USB-Stick gesteckt.") + QStringLiteral("\n\n") +
                         _("Möchten Sie das Laufwerk manuell wählen?")))
            return {};
        return dialoge().ordnerWaehlen(_("Bitte wählen Sie:"), QString());
    }
    if (sticks.size() == 1) return sticks.first();
    const auto antwort = dialoge().eingabe(titel,
                                           _("Bitte wählen Sie:") + QLatin1Char(' ') + sticks.join(_(" oder ")),
                                           sticks.first(), sticks);
    if (!antwort) return {};
    for (const QString& s : sticks)
        if (s.compare(*antwort, Qt::CaseInsensitive) == 0) return s;
    return {};
}

namespace {

QString stick(const QString& titel)
{
    stelleErsatzStickEin(sIniDatei);
    return waehleUsbStick(titel);
}

// The working copy of the form's template; one that is missing and cannot be
// made is said with its reason, and the transfer goes on without it.
QString vorlageNamens(const char* name)
{
    for (int formular = 1; formular <= int(aDruckVorlagen.size()); ++formular) {
        if (vorlagenName(formular) != QLatin1String(name)) continue;
        QString fehler;
        const QString pfad = vorlagenPfad(*DBase, formular, false, {}, &fehler);
        if (!fehler.isEmpty()) zeigeFehler(fehler);
        return pfad;
    }
    return {};
}

}  // namespace

TTransferDateien transferDateien()
{
    return {DBase->datei(), vorlageNamens("lstRechnung"), vorlageNamens("lstMahnung"), Logo};
}

namespace {

bool richteServerEin()
{
    TfrmServerZugang dialog(QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

// The server of the settings; the setup dialog first while there is none.
std::optional<TServerZiel> serverZiel()
{
    TServerEinstellungen e = liesServerEinstellungen(sIniDatei);
    if (!e.eingerichtet()) {
        if (!richteServerEin()) return std::nullopt;
        e = liesServerEinstellungen(sIniDatei);
    }
    return TServerZiel{e.adresse, e.austauschname, serverZugang(e, sDatenPfad)};
}

}  // namespace

// Every route here carries the data of every module off this computer (the
// whole database, or every change made here with the users' rows) or writes
// such data into it: the main account's job, as the mail of the database.
void registriereTransferBefehle()
{
    registriereBefehl(QStringLiteral("mnuUSBStick"), TModul::Hauptkonto, [] {
        const QString s = stick(_("USB-Stick speichern"));
        if (s.isEmpty()) return;
        fuehreAusMitFehlerMeldung([&] { zeigeTransferErgebnis(sichereAufUsbStick(*DBase, s, transferDateien())); });
    });
    registriereBefehl(QStringLiteral("mnuUSBStick2"), TModul::Hauptkonto, [] {
        const QString s = stick(_("von USB-Stick laden"));
        if (s.isEmpty()) return;
        // Every window works on the connection that the load replaces; they
        // close only once the load has asked its questions and passed its
        // checks, so "Nein" or a refusal leaves them open.
        fuehreAusMitFehlerMeldung([&] {
            zeigeTransferErgebnis(ladeVonUsbStick(DBase, s, transferDateien(), nullptr, &dialogTransferFragen(),
                                                  schliesseAlleArbeitsfenster));
        });
        aktualisiereHauptfensterStatus();
    });
    registriereBefehl(QStringLiteral("mnuJournalaufUSBStick"), TModul::Hauptkonto, [] {
        const QString s = stick(_("USB-Stick speichern"));
        if (s.isEmpty()) return;
        fuehreAusMitFehlerMeldung([&] { zeigeTransferErgebnis(journalAufUsbStick(*DBase, s)); });
    });
    registriereBefehl(QStringLiteral("mnuJournalvonUSBStick"), TModul::Hauptkonto, [] {
        const QString s = stick(_("von USB-Stick laden"));
        if (s.isEmpty()) return;
        fuehreAusMitFehlerMeldung([&] {
            zeigeTransferErgebnis(journalVonUsbStick(*DBase, s, istHauptkonto(), nullptr, &dialogTransferFragen()));
        });
        aktualisiereHauptfensterStatus();
    });
    registriereBefehl(QStringLiteral("mnuAssistent"), TModul::Hauptkonto, [] { oeffneSyncAssistent(); });
    registriereBefehl(QStringLiteral("mnuJournalServerEinrichten"), TModul::Hauptkonto, [] { richteServerEin(); });
    registriereBefehl(QStringLiteral("mnuJournalaufServer"), TModul::Hauptkonto, [] {
        const auto ziel = serverZiel();
        if (!ziel) return;
        fuehreAusMitFehlerMeldung([&] { zeigeTransferErgebnis(journalHochladen(*DBase, *ziel)); });
    });
    registriereBefehl(QStringLiteral("mnuJournalvonServer"), TModul::Hauptkonto, [] {
        const auto ziel = serverZiel();
        if (!ziel) return;
        fuehreAusMitFehlerMeldung([&] {
            zeigeTransferErgebnis(journalHerunterladen(*DBase, *ziel, istHauptkonto(), &dialogTransferFragen()));
        });
        aktualisiereHauptfensterStatus();
    });
    registriereBefehl(QStringLiteral("mnuJournalvonDatei"), TModul::Hauptkonto, [] {
        const QString datei =
            dialoge().dateiOeffnen(_("Journal öffnen"), QString(), _("Datenbank-Journal (*.sql)") + QStringLiteral(";;*.sql"));
        if (datei.isEmpty()) return;
        fuehreAusMitFehlerMeldung(
            [&] { zeigeTransferErgebnis(journalAusDatei(*DBase, datei, istHauptkonto(), &dialogTransferFragen())); });
        aktualisiereHauptfensterStatus();
    });
}
