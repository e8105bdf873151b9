#pragma once
// Qt's own texts (the buttons of message boxes and file dialogs, the context
// menu of an edit field) in the program's language: Qt's catalogues
// (qtbase_de.qm …, Debian's qt6-translations-l10n) are loaded for the
// language code of lang.ini, so "Abbrechen" stands beside "Speichern" and
// never "Cancel". Qt's names of days and months (a calendar's weekday row, a
// date field's popup, QLocale()'s month names) follow the language as well:
// the language code sets the default locale (sprachLocale).
#include <QLocale>
#include <QString>

// The ISO 639 code of one of our language codes ("se" -> "sv", "dk" -> "da");
// any other code as it is.
QString isoSprachCode(const QString& spracheKurz);

// The locale that names days and months in the language, of the user's own
// country (systemLocale, uFormat.h) where the language has a locale there: on
// an Austrian system German is de_AT ("Jänner"), English en_AT, whose weeks
// begin on Monday as the country's do; else the language's main one.
// Numbers and dates keep the settings' separators whatever this gives.
QLocale sprachLocale(const QString& spracheKurz);
// Makes sprachLocale the default locale (QLocale(), which Qt's widgets take);
// only when the language differs from the one set last, so a window built
// later does not touch it. The language code's derivation (leiteSprachcodeAb)
// calls it; every test that switches the language goes through there.
void setzeSprachLocale(const QString& spracheKurz);

// The language's name in its own words, as the login shows it: "Deutsch",
// "English", "Svenska"; the code itself for a language we do not know.
QString spracheInEigenenWorten(const QString& spracheKurz);

// Installs Qt's catalogue for the language on the application (replacing one
// installed before). English needs none. False when no catalogue of that
// language is found: Qt's texts then stay English.
bool ladeQtUebersetzung(const QString& spracheKurz);
