#pragma once
// Qt's own texts (the buttons of message boxes and file dialogs, the context
// menu of an edit field) in the program's language: Qt's catalogues
// (qtbase_de.qm …, Debian's qt6-translations-l10n) are loaded for the
// language code of lang.ini, so "Abbrechen" stands beside "Speichern" and
// never "Cancel".
#include <QString>

// The ISO 639 code of one of our language codes ("se" -> "sv", "dk" -> "da");
// any other code as it is.
QString isoSprachCode(const QString& spracheKurz);

// The language's name in its own words, as the login shows it: "Deutsch",
// "English", "Svenska"; the code itself for a language we do not know.
QString spracheInEigenenWorten(const QString& spracheKurz);

// Installs Qt's catalogue for the language on the application (replacing one
// installed before). English needs none. False when no catalogue of that
// language is found: Qt's texts then stay English.
bool ladeQtUebersetzung(const QString& spracheKurz);
