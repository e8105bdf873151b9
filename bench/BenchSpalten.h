#pragma once
// The baseline of the list benchmarks: the named columns of every row of a
// query read through the C API as QStrings, as a list needs them.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <sqlite3.h>

#include <vector>

// Prepares the query, binds the texts to ?1, ?2 …, steps over every row and
// reads the columns; returns the summed text lengths (a checksum).
inline qint64 leseSpaltenAlsText(sqlite3* db, const QByteArray& sql, const std::vector<const char*>& spalten,
                                 const QList<QByteArray>& werte = {})
{
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &st, nullptr);
    for (int i = 0; i < werte.size(); ++i)
        sqlite3_bind_text(st, i + 1, werte[i].constData(), int(werte[i].size()), SQLITE_TRANSIENT);
    std::vector<int> index;
    for (const char* name : spalten)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (qstricmp(sqlite3_column_name(st, c), name) == 0) {
                index.push_back(c);
                break;
            }
    qint64 summe = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int i : index) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            summe += QString::fromUtf8(p, sqlite3_column_bytes(st, i)).size();
        }
    sqlite3_finalize(st);
    return summe;
}
