#pragma once
// The baseline of the list benchmarks: a query prepared, its values bound,
// stepped through the bare SQLite C API and every cell read (texts decoded
// into QString, as any Qt caller must), finalized.
#include "uDB.h"

#include <QByteArray>
#include <QString>
#include <initializer_list>
#include <sqlite3.h>

inline qint64 leseAlleZellen(TDBase& db, const QByteArray& sql, std::initializer_list<double> werte)
{
    qint64 summe = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.handle(), sql.constData(), int(sql.size()), &st, nullptr);
    int i = 0;
    for (double w : werte)
        sqlite3_bind_double(st, ++i, w);
    const int n = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: summe += sqlite3_column_int64(st, c); break;
            case SQLITE_FLOAT: summe += qint64(sqlite3_column_double(st, c)); break;
            case SQLITE_TEXT:
                summe += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                           sqlite3_column_bytes(st, c)).size();
                break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    return summe;
}
