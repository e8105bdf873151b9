/*
 * Holds the print dialog as one installable function that every window calls through, and builds
 * the print list of the selected order rows, checking for missing invoice numbers when numbers are
 * typed by hand.
 */
#include "uDruckAnfrage.h"

#include "rechnungsNrU.h"
#include "uDialogDienst.h"
#include "uGlobal.h"
#include "uTranslate.h"

namespace {

// A function-local static is created on first use, so setzeDruckDialog may run during start-up
// before any other static is ready.
TDruckDialog& druckDialog()
{
    static TDruckDialog dialog;
    return dialog;
}

}  // namespace

TDruckErgebnis zeigeDruckDialog(const TDruckAnfrage& anfrage, QWidget* fenster)
{
    // Calling an empty std::function would throw, so before a dialog is installed the caller gets
    // a default result: form 0, nothing printed.
    if (!druckDialog()) return {};
    return druckDialog()(anfrage, fenster);
}

void setzeDruckDialog(TDruckDialog dialog)
{
    druckDialog() = std::move(dialog);
}

TDruckListe bereiteDruckVor(TDBase& db, const std::vector<TAuftragsZeile>& zeilen, int modus)
{
    TDruckListe liste;
    for (const TAuftragsZeile& z : zeilen)
        if (RechNrAuto == 0 && holeAuftragsTitel(db, z.id).rechnungsNr.trimmed().isEmpty()) liste.ok = false;
    if (modus == 1 && !liste.ok) {
        zeigeWarnung(zeilen.size() == 1 ? _("Keine Rechnungs-Nr. angegeben!")
                                        : _("Mind. einer der Datensätze hat keine Rechnungs-Nr. angegeben!"));
        return liste;
    }
    liste.gebaut = true;
    for (const TAuftragsZeile& z : zeilen)
        if (z.id != -1) liste.auftraege.push_back({z.id, z.titel});
    return liste;
}
