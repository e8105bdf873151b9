#pragma once
// Files the tests write and read back whole, and new database files.
#include <QByteArray>
#include <QString>
#include <memory>

class TDBase;

// Writes the bytes as the whole file, creating its folder first; a file that
// cannot be written fails the running test.
void schreibeDatei(const QString& pfad, const QByteArray& inhalt = {});
// The whole file; empty when it cannot be read.
QByteArray liesDatei(const QString& pfad);
// A new empty database file (one left by an earlier test is removed first),
// opened, with the script run on it.
std::unique_ptr<TDBase> neueDb(const QString& pfad, const QString& skript = {});
