#pragma once
// A checked copy of a database file before changes that cannot be taken
// back by hand (schema upgrades, mass changes).
#include <QString>
#include <QStringList>

// Copies the database file into the folder "savebase" beside it, under the
// name "2026-03-05-09-00-00_" + the file's name (the moment of the copy; a
// second copy in the same second is named "2026-03-05-09-00-00-2_" and so
// on, so no copy replaces another), and checks the copy: it must hold every page of the original
// and pass SQLite's integrity check. The copy is taken through the engine,
// so it is consistent even while a connection has the file open. Returns the
// copy's path; raises EFehler with the reason when no sound copy could be
// made (nothing is left behind under the copy's name then).
QString sichereDatenbank(const QString& datei);

// The folder "savebase" beside the database file, where its copies lie.
QString sicherungsOrdner(const QString& datei);
// The copies sichereDatenbank made of the file that lie in that folder, as
// paths, the newest first.
QStringList sicherungsKopien(const QString& datei);

// The same checked copy under the given name (an older file of that name is
// replaced); raises EFehler with the reason when no sound copy could be made.
void kopiereDatenbank(const QString& datei, const QString& ziel);
