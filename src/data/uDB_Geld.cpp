/*
 * Adds a cent(x) SQL function to a SQLite connection, turning an amount into whole cents through
 * inCent and passing NULL through.
 */
#include "uDB_Geld.h"

#include "uFormat.h"

#include <sqlite3.h>

namespace {

void cent(sqlite3_context* kontext, int, sqlite3_value** werte)
{
    // Checked first because sqlite3_value_double reads NULL as 0.0, which would turn a missing
    // amount into zero cents.
    if (sqlite3_value_type(werte[0]) == SQLITE_NULL) {
        sqlite3_result_null(kontext);
        return;
    }
    sqlite3_result_int64(kontext, inCent(sqlite3_value_double(werte[0])));
}

}  // namespace

void registriereGeldFunktionen(sqlite3* db)
{
    sqlite3_create_function_v2(db, "cent", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr, &cent,
                               nullptr, nullptr, nullptr);
}
