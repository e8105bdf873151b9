#pragma once
// The commands of the menu "Importieren" / "Exportieren" and of the side
// menu's data-exchange group: the customer export file (mnuExportTXT), the
// contact import from vCard files (mnuMSOutlook), the text import
// (mnuCSVDatei) and the calendar and contact export (mnuExMSOutlook).
// Called once by registriereSubsysteme.
void registriereDatenaustauschBefehle();
