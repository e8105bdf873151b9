#pragma once
// The platform values the program reads once: the locale values, the
// account's identity and the computer identifier, environment variables.
#include "uFormat.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

// Locale values, filled by leseLaenderEinstellungen from the user's locale.
extern QString sSystemSprache;
extern QString sDatumTrenner;
extern QString sDezimalTrenner;
extern QString sTausenderTrenner;
extern QString sWaehrungSymbol;
extern QString sWaehrungIntSymbol;
extern QString sKurzesDatumsFormat; // four-digit year, e.g. "dd.MM.yyyy"

// Fills the seven locale values from the user's locale (systemLocale, or the
// one given) and hands the separators and the short date format to the
// formatting settings (uFormat).
void leseLaenderEinstellungen(const QLocale& locale = systemLocale());

// A text form of the account in the style of security identifiers: Unix
// accounts are "S-1-22-1-" followed by the user id.
QString holeBenutzerSID();
// The raw computer identifier: eight characters derived from the machine id
// and the user id, the same on every run of one account on one machine.
QString holeRechnerKennung();
QString rechnerKennungAus(const QByteArray& maschinenId, uint benutzerId);

// Empty when the variable is not set.
QString holeUmgebungsvariable(const QString& name);
