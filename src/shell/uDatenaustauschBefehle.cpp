/*
 * Registers mnuExportTXT under the addresses right; the customer CSV export runs with its errors
 * shown as messages.
 */
#include "uDatenaustauschBefehle.h"

#include "kundenExportU.h"
#include "uFehlerMeldung.h"
#include "uFensterRegister.h"

void registriereDatenaustauschBefehle()
{
    registriereBefehl(QStringLiteral("mnuExportTXT"), TModul::Adressen,
                      [] { fuehreAusMitFehlerMeldung([] { exportiereKundenCSV(); }); });
}
