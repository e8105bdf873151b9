#pragma once
// A bare engine connection for the few jobs that must stay outside TDBase:
// copying a database with the backup interface, and reading a value before
// any session is open. It is closed when the scope ends.
#include "uDeutscheSortierung.h"
#include "uFehler.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sqlite3.h>

// How long a connection waits for another connection's writer (or for the
// readers a writer waits on) before it reports the database as locked.
inline constexpr int kSperrWartezeitMs = 5000;

class TRoheVerbindung {
public:
    TRoheVerbindung(const QString& datei, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(datei).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            const QString meldung = fehlerText(datei);
            sqlite3_close_v2(m_db);
            throw EFehler(meldung);
        }
        sqlite3_busy_timeout(m_db, kSperrWartezeitMs);
        registriereDeutscheSortierung(m_db);
    }
    ~TRoheVerbindung() { sqlite3_close_v2(m_db); }
    TRoheVerbindung(const TRoheVerbindung&) = delete;
    TRoheVerbindung& operator=(const TRoheVerbindung&) = delete;

    sqlite3* handle() const { return m_db; }

    QString fehlerText(const QString& datei) const
    {
        return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(datei),
                                            QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory"));
    }

    // The first column of the first row of a one-value query, its ?1 bound
    // to the parameter where it has one; empty when there is no row.
    QString wert(const char* sql, const QString& parameter = {}) const
    {
        sqlite3_stmt* anweisung = nullptr;
        QString ergebnis;
        if (sqlite3_prepare_v2(m_db, sql, -1, &anweisung, nullptr) == SQLITE_OK) {
            const QByteArray text = parameter.toUtf8();
            if (sqlite3_bind_parameter_count(anweisung) > 0)
                sqlite3_bind_text(anweisung, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(anweisung) == SQLITE_ROW)
                ergebnis = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(anweisung, 0)));
        }
        sqlite3_finalize(anweisung);
        return ergebnis;
    }

private:
    sqlite3* m_db = nullptr;
};
