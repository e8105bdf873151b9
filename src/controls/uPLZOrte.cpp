/*
 * Fills a place combo box from the postcode database. The places stored for the postcode are
 * queried, and each non-empty Ort is added. A single place becomes the combo's choice and the out
 * parameter ort. Otherwise the typed text comes back and, for several places, the list drops down.
 */
#include "uPLZOrte.h"

#include "uDB.h"
#include "uDialogDienst.h"
#include "uTranslate.h"

#include <QComboBox>

void fuellePLZOrte(QComboBox* combo, const QString& plz, QString& ort)
{
    // Without an open postcode database neither the combo nor ort is touched.
    if (!DBase_PLZ || DBase_PLZ->istGeschlossen()) return;
    // Qt's clear() and addItem() also change the typed text; the user's
    // text stays until a single place replaces it.
    const QString getippt = combo->currentText();
    combo->clear();
    ort.clear();
    try {
        // The postcode is bound as a parameter, not pasted into the SQL.
        auto tabelle = DBase_PLZ->oeffneAbfrage(QStringLiteral("SELECT * FROM plz WHERE (plz = ?)"), {plz});
        for (; !tabelle->istEnde(); tabelle->naechster()) {
            const QString name = tabelle->feldAlsText("Ort");
            if (!name.isEmpty()) combo->addItem(name);
        }
    } catch (const EFehler&) {
        zeigeFehler(_("Kann nicht auf PLZ-Datenbank zugreifen.") + QStringLiteral("\n\n")
                    + _("- im Verzeichnis?") + QStringLiteral("\n\n") + _("- gerade aktiviert?"));
    }
    // Exactly one place: it becomes index 0, the edit text and ort, e.g. a postcode with one town
    // fills the field at once.
    if (combo->count() == 1) {
        combo->setCurrentIndex(0);
        if (combo->isEditable()) combo->setEditText(combo->itemText(0));
        ort = combo->itemText(0);
        return;
    }
    // None or several places: no choice, and the typed text is back. E.g. "Ber" typed with two
    // places: "Ber" stays and the list opens.
    combo->setCurrentIndex(-1);
    if (combo->isEditable()) combo->setEditText(getippt);
    if (combo->count() > 1) combo->showPopup();
}
