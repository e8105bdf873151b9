#pragma once
// The commands of the menu "Importieren" / "Exportieren" and of the side
// menu's data-exchange group: the customer export file (mnuExportTXT) and,
// as their windows land, the contact import, the text import and the
// calendar and contact export. Called once by registriereShellFenster.
void registriereDatenaustauschBefehle();
