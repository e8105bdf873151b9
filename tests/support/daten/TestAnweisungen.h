#pragma once
// What a connection's statements cost while the guard lives: the statements
// run (their SQL texts with the values filled in) and the engine's steps over
// all of them. A path that reads an index costs steps in proportion to its
// hits; one that walks a table costs steps in proportion to the table.
#include <QByteArray>
#include <QStringList>
#include <sqlite3.h>

class TAnweisungsKosten {
public:
    explicit TAnweisungsKosten(sqlite3* db) : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &TAnweisungsKosten::verfolge, this);
    }
    ~TAnweisungsKosten() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    TAnweisungsKosten(const TAnweisungsKosten&) = delete;
    TAnweisungsKosten& operator=(const TAnweisungsKosten&) = delete;

    const QStringList& anweisungen() const { return m_anweisungen; }
    // The engine's steps (virtual machine operations) of every statement run.
    qint64 schritte() const { return m_schritte; }
    // The rows the statements read by walking a whole table.
    qint64 vollscanZeilen() const { return m_vollscan; }
    // The statements whose text begins with the word (any case).
    int anzahl(const QString& wort) const
    {
        int n = 0;
        for (const QString& a : m_anweisungen)
            if (a.trimmed().startsWith(wort, Qt::CaseInsensitive)) ++n;
        return n;
    }

private:
    static int verfolge(unsigned art, void* kontext, void* p, void*)
    {
        auto* self = static_cast<TAnweisungsKosten*>(kontext);
        auto* st = static_cast<sqlite3_stmt*>(p);
        if (art == SQLITE_TRACE_STMT) {
            char* sql = sqlite3_expanded_sql(st);
            self->m_anweisungen << QString::fromUtf8(sql ? sql : sqlite3_sql(st));
            sqlite3_free(sql);
        } else if (art == SQLITE_TRACE_PROFILE) {
            self->m_schritte += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1);
            self->m_vollscan += sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1);
        }
        return 0;
    }

    sqlite3* m_db;
    QStringList m_anweisungen;
    qint64 m_schritte = 0;
    qint64 m_vollscan = 0;
};
