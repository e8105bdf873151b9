#pragma once
// The translation of every user-visible German text. German needs no
// catalogue; for another language the texts are looked up in one GNU gettext
// catalogue, <program folder>locale/<code>/LC_MESSAGES/default.mo, and a text
// the catalogue does not hold stays German.
#include <QString>

// The German text's translation in the current catalogue; the text itself
// when there is no catalogue or no entry. An empty text stays empty.
QString _(const char* deutsch);
QString _(const QString& deutsch);
// A German text that means different things in different places ("Tag": a
// day, or a keyword; "Gesamt": a total, or the list view): the catalogue's
// entry for the text in that context ("context\004text", as gettext writes a
// msgctxt), else the text's plain translation.
QString _(const char* kontext, const char* deutsch);
QString _(const char* kontext, const QString& deutsch);

// The code of a language name as lang.ini names it ("english" -> "en",
// "svenska" -> "se"); compared exactly; any other name gives "de".
QString sprachCode(const QString& sprache);
// The catalogue file of a language code below the program folder.
QString katalogPfad(const QString& programmOrdner, const QString& code);

// The start-up hands over the language name and the program folder (with
// trailing '/'); an open catalogue is closed and the language code is
// derived anew by the next leiteSprachcodeAb.
void setzeUebersetzung(const QString& sprache, const QString& programmOrdner);

// Derives the language code from the language name handed over; from then on
// _() looks its texts up in the catalogue, and QLocale() names days and
// months in that language (setzeSprachLocale, uQtUebersetzung.h). The
// windows' TranslateProperties (uTranslateBaum.h) calls it each time. False
// for German, which translates nothing.
bool leiteSprachcodeAb();

// Start-up check of the catalogue of sSpracheKurz below sProgPfad: a missing
// catalogue is reported ("Error! translation file not found:"), a file that
// is no catalogue too ("This file is not a valid GNU gettext mo file:"), and
// the run falls back to German (sSprache "deutsch", sSpracheKurz "de").
// False after such a fallback.
bool pruefeUebersetzung();

// The program's language (sSpracheKurz) is German, or none is set.
bool istDeutsch();

// While it lives, _() on its thread answers the German text. A thread that
// works ahead of the window (the start's connection) uses it: the catalogue
// and the language belong to the main thread, and that thread's messages are
// never shown. One such thread at a time.
class TNurDeutschAufDiesemThread {
public:
    TNurDeutschAufDiesemThread();
    ~TNurDeutschAufDiesemThread();
    TNurDeutschAufDiesemThread(const TNurDeutschAufDiesemThread&) = delete;
    TNurDeutschAufDiesemThread& operator=(const TNurDeutschAufDiesemThread&) = delete;
};
