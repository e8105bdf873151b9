#pragma once
// New database files for the tests of the data layer and above.
#include <QString>
#include <memory>

class TDBase;

// A new empty database file (one left by an earlier test is removed first),
// opened, with the script run on it.
std::unique_ptr<TDBase> neueDb(const QString& pfad, const QString& skript = {});
