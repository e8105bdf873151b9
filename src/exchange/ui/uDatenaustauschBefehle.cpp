/*
 * Registers the four data-exchange menu commands: the customer CSV export runs inside
 * fuehreAusMitFehlerMeldung, while the vCard import, text import and calendar/contact export each
 * open their window modally over the active window.
 */
#include "uDatenaustauschBefehle.h"

#include "kundenExportU.h"
#include "uDB.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"
#include "ufrmExportOutlook.h"
#include "ufrmImportOutlook.h"
#include "ufrmImportText.h"

#include <QApplication>

void registriereDatenaustauschBefehle()
{
    registriereBefehl(QStringLiteral("mnuExportTXT"), TModul::Adressen,
                      [] { fuehreAusMitFehlerMeldung([] { exportiereKundenCSV(*DBase); }); });
    registriereBefehl(QStringLiteral("mnuMSOutlook"), TModul::Adressen, [] {
        TfrmImportOutlook dialog(QApplication::activeWindow());
        dialog.exec();
    });
    registriereBefehl(QStringLiteral("mnuCSVDatei"), TModul::Adressen, [] {
        TfrmImportText dialog(QApplication::activeWindow());
        dialog.exec();
    });
    // Unlike the other three, this command is registered under TModul::Frei, not TModul::Adressen.
    registriereBefehl(QStringLiteral("mnuExMSOutlook"), TModul::Frei, [] {
        TfrmExportOutlook dialog(QApplication::activeWindow());
        dialog.exec();
    });
}
