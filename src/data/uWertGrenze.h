#pragma once
// The bound of one value and of one row that every journal line meets. The
// replay on another computer runs each line under the engine's length limit
// of kJournalWertGrenze (uDB.h): a longer text or blob, and a row whose
// values together are longer, fail there. So a journaled write of TDBase
// runs under the same limit here, and what the other computers could not
// take is refused before it is stored, with a message that names the field
// and the limit. Writes with the journal off (the schema upgrade, a replay,
// the id counters) are not bounded.
#include "uDB.h"

#include <QByteArray>
#include <QString>

struct sqlite3;

// Sets the engine's length limit of a value and a row to kJournalWertGrenze
// for the scope (nothing when `an` is false) and restores the one before.
class TWertGrenze {
public:
    explicit TWertGrenze(sqlite3* db, bool an = true);
    ~TWertGrenze();
    TWertGrenze(const TWertGrenze&) = delete;
    TWertGrenze& operator=(const TWertGrenze&) = delete;

private:
    sqlite3* m_db;
    int m_vorher = -1;
};

// The limit as people read it: "16 MB".
QString wertGrenzeText();

// Whether the engine refused a value or a row as longer than its limit.
bool istZuLang(const ESQLiteException& e);

// The refusal of a statement (UTF-8) whose value or row was too long: the
// field whose value in the statement is longest and the table, and the
// limit. A field longer than the limit by itself is named as such; else the
// row as a whole was too long, and the field is the longest of the statement.
QString meldungWertZuLang(const QByteArray& anweisung);

// Whether the statement holds a blob literal X'…' whose value is longer than
// the limit. The engine does not refuse such a literal: it runs as NULL, so
// the statement must be refused before it runs.
bool hatZuLangenBlob(const QByteArray& anweisung);
// Raises the refusal of a statement whose value or row is too long, as the
// engine's refusal would come back: meldungWertZuLang with its code.
[[noreturn]] void wirfWertZuLang(const QByteArray& anweisung);

// Runs `schreiben`, the write of `anweisung`, under the bound when the
// journal is on (`journal`); the engine's refusal, and a blob literal over
// the limit, come back as an ESQLiteException with meldungWertZuLang instead
// of the engine's text (which would carry the whole statement). Nothing was
// stored then.
template <typename F>
void schreibeInDerWertGrenze(sqlite3* db, bool journal, const QByteArray& anweisung, F&& schreiben)
{
    if (journal && hatZuLangenBlob(anweisung)) wirfWertZuLang(anweisung);
    const TWertGrenze grenze(db, journal);
    try {
        schreiben();
    } catch (const ESQLiteException& e) {
        if (journal && istZuLang(e)) wirfWertZuLang(anweisung);
        throw;
    }
}
