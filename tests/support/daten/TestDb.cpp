/*
 * Makes a test database by removing an old file at the path, writing a new one, opening it and
 * running the optional script.
 */
#include "TestDb.h"
#include "TestDateien.h"

#include "uDB.h"

#include <QFile>

std::unique_ptr<TDBase> neueDb(const QString& pfad, const QString& skript)
{
    QFile::remove(pfad);
    schreibeDatei(pfad);
    auto db = std::make_unique<TDBase>(pfad);
    if (!skript.isEmpty()) db->fuehreSkriptAus(skript);
    return db;
}
