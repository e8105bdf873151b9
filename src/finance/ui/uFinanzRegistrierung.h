#pragma once
// Announces the cash book and the bookkeeping windows to the main window:
// the cash-book window "Kasse" (menu and side menu), the cash entry dialog
// (uKassenEintragAufruf.h and the registry's "KassenEintrag" …), the chart of
// accounts (menu "Kontenrahmen", and the account chooser of the order and
// payment dialogs) and the fillers of the cash book's forms.
void registriereFinanzFenster();
