/*
 * Registers several things with the main window: the horses, stables and horse editor windows; the
 * dialogs other subsystems open by name; the cash entry's horse choice; the due-vaccination
 * counter; and the program-wide picture viewer. The named dialogs cover a new horse, a stable
 * choice, a picture, hoof protocols, and the horses of an order or cash entry. Every dialog
 * callback returns a qint64: 0 stands for cancelled or nothing, and any other value is an id or 1,
 * as noted at each. oeffnePferde and oeffneStaelle open or raise their window and then show one
 * record in it.
 */
#include "uPferdeFenster.h"

#include "ufrmPferde.h"
#include "ufrmPferdVerbind.h"
#include "ufrmStall.h"
#include "ufrmPferdNeu.h"
#include "ufrm_anzeige_bild.h"
#include "ufrmPferdEditor.h"
#include "ufrmAuftragPferd.h"
#include "ufrmHufprotokoll.h"
#include "ufrmHufprotokoll1.h"
#include "uKassenPferdeWahl.h"
#include "uFotoPanel.h"
#include "pferdimpfungU.h"
#include "uArbeitsfenster.h"
#include "uDB.h"
#include "uDateiLesen.h"
#include "uDialogDienst.h"
#include "uFensterRegister.h"

#include <QApplication>

void registrierePferdeFenster()
{
    registriereFenster(TModul::Pferde, frmPferde);
    registriereFenster(TModul::Staelle, frmStall);
    registriereFenster(TModul::Pferde, frmPferdEditor);
    registriereBefehl(QStringLiteral("mnuPferdEditor"), TModul::Pferde, [] { oeffneArbeitsfenster(frmPferdEditor); });
    registriereDialog(QStringLiteral("PferdNeu"), TModul::Pferde,
                      [](QWidget* eltern, int besitzer) { return neuesPferdFuerBesitzer(besitzer, eltern); });
    // A stable chosen for a record not yet stored (the quick entry): its id.
    registriereDialog(QStringLiteral("StallAuswahl"), TModul::Staelle, [](QWidget* eltern, qint64) -> qint64 {
        TfrmPferdVerbind auswahl(TVerbindModus::Stall, eltern);
        // Only a choice is wanted here. OK returns the chosen stable's id and a cancel returns 0;
        // the record id argument is ignored.
        auswahl.bNurAuswahl = true;
        return auswahl.exec() == QDialog::Accepted ? auswahl.nAuswahlID : 0;
    });
    // A picture not yet stored (the quick entry's photo), by its file.
    registriereDialog(QStringLiteral("BildAnzeige"), TModul::Frei,
                      [](QWidget* eltern, qint64, const QString& datei) -> qint64 {
                          // If the reader rejects the file, its reason is shown and no viewer
                          // opens. This dialog returns 0 on every path.
                          const TBildDatei gelesen = leseBildDatei(datei);
                          if (!gelesen.abgelehnt.isEmpty()) {
                              zeigeFehler(gelesen.abgelehnt);
                              return 0;
                          }
                          Tfrm_anzeige_bild anzeige(eltern);
                          anzeige.setzeBild(gelesen.bild);
                          anzeige.exec();
                          return 0;
                      });
    // The hoof protocol and the horses of an order or cash entry, for the
    // orders window, the planner ("Hufprotokoll.Termin" with the appointment
    // and its link) and the cash entry dialog.
    registriereDialog(QStringLiteral("Hufprotokoll.Vorgang"), TModul::Pferde, [](QWidget* eltern, qint64 auftrag) -> qint64 {
        // Turns the protocol dialog's true or false into 1 or 0.
        return zeigeHufprotokollDesAuftrags(auftrag, eltern) ? 1 : 0;
    });
    registriereDialog(QStringLiteral("Hufprotokoll.Termin"), TModul::Pferde,
                      [](QWidget* eltern, qint64 termin, const QString& link) -> qint64 {
                          return zeigeHufprotokollDesTermins(termin, link, eltern);
                      });
    registriereDialog(QStringLiteral("AuftragPferde"), TModul::Pferde, [](QWidget* eltern, qint64 auftrag) -> qint64 {
        // The order's own id stands for OK and 0 for cancel; the cash entry dialog below does the
        // same with its id.
        return zeigeAuftragPferde(auftrag, eltern) ? auftrag : 0;
    });
    registriereDialog(QStringLiteral("KassePferde"), TModul::Pferde, [](QWidget* eltern, qint64 kasse) -> qint64 {
        return zeigeKassenPferde(kasse, eltern) ? kasse : 0;
    });
    setzeKassenPferdeWahl([](qint64 kunde, const QList<int>& bisher, QWidget* eltern) -> std::optional<QList<int>> {
        // A cash entry not yet stored has no record id, hence the 0; the customer and the horses
        // chosen so far are passed in.
        TfrmAuftragPferd dialog(TfrmAuftragPferd::TModus::KassenbuchNeu, 0, kunde, bisher, eltern);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.neuePferde();
    });
    // With no open database the badge counts 0 instead of querying.
    registriereZaehler(TZaehler::FaelligeImpfungen,
                       [](double datum) { return DBase ? zaehleFaelligeImpfungen(*DBase, datum) : 0; });
    // Every photo of the program, a customer's too, opens in the one viewer.
    zeigeBildFenster = [](const QString& datei) { zeigeBildAn(datei, QApplication::activeWindow()); };
}

TfrmPferde* oeffnePferde(int pferdId)
{
    TfrmPferde* fenster = oeffneArbeitsfenster(frmPferde);
    // A null window (the user lacks the right) is not touched. An id of 0 opens the window and
    // leaves it showing what it showed before.
    if (fenster && pferdId != 0)
        fenster->zeigePferd(pferdId);
    return fenster;
}

TfrmStall* oeffneStaelle(int stallId)
{
    TfrmStall* fenster = oeffneArbeitsfenster(frmStall);
    // Same rule as oeffnePferde: no window means nothing further, and a stable id of 0 shows no
    // particular stable.
    if (fenster && stallId != 0)
        fenster->zeigeStall(stallId);
    return fenster;
}
