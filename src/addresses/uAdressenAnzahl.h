#pragma once
// The third panel of the main window's status bar reads "%d Adresse(n)":
// the number of live customers. Saving a customer, the new-customer dialog
// and a move into the recycle bin rewrite it through this hook, which the
// main window installs; until then it does nothing.
#include <QString>
#include <functional>

extern std::function<void(const QString& text)> zeigeAdressenText;

// "%d Adresse(n)" with the number of customers not in the recycle bin.
QString adressenAnzahlText();
// Hands that text to the hook.
void zeigeAdressenAnzahl();
