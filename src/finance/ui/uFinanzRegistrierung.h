#pragma once
// Announces the cash book and the bookkeeping windows to the main window:
// the chart of accounts (menu "Kontenrahmen", and the account chooser of the
// order and payment dialogs) and the fillers of the cash book's forms.
void registriereFinanzFenster();
