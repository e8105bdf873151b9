#pragma once
// The program's start before the main window: folders, language, catalogue,
// locale values, and the company database with its settings.
#include <QString>
#include <memory>

class QLockFile;

// The stored computer identifier: the raw one shifted in the program's own
// alphabet, formed the same way on every run of the same account.
QString bildeRechnerID();

// Folders, language, ini names, catalogue, locale values, version, the
// language code of the application and the day and month names. Shows the
// missing-catalogue message and falls back to German.
void bereiteStartVor();

// Only one instance per data folder: the lock stays held while the returned
// object lives; none when another instance runs (the message has been shown).
std::unique_ptr<QLockFile> sichereEinzigeInstanz();

// The company database of this workstation: the file named in the main ini,
// else the demo database, copied from the program folder on the first start.
QString standardDatenbank();

// Opens the database as DBase, checks its schema version and loads the
// settings; switches the journal on. False with the reason shown to the user.
bool oeffneFirmenDatenbank(const QString& datei);

// What the main window loads when it is created: the id base and counter
// source of this computer (section DB of the main ini) and the lookup caches.
void ladeHauptfensterDaten();
