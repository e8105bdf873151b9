#pragma once
// Internals shared by the files of uDB and uDB_Help (not for other units).
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <QStringList>

#include <cstring>
#include <exception>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class TDBase;

// The message of an error caught by a write that reports by its result: an
// assertion failure without its source place, our own errors as written.
QString ausnahmeText(const std::exception& e);

// Access of the data layer's own units to a connection's inner state.
struct TDBaseIntern {
    static QString& letzterFehler(TDBase& db);
    // A prepared query of the text: one the connection keeps from an earlier
    // run of the same text, else prepared now (the engine's result code; on
    // an error the statement, if any, is the caller's to finalize). Handed
    // back, it is reset and kept for the next run; a few dozen are kept, the
    // longest unused go. A query run again is not parsed again.
    static int nimmAbfrage(TDBase& db, const QByteArray& sql, sqlite3_stmt** st);
    static void gibAbfrageZurueck(TDBase& db, QByteArray sql, sqlite3_stmt* st);
};

// For each column, whether setting it to its literal would change the stored
// row: the stored value and the literal are compared by the engine, typed and
// NULL-aware, with the column's affinity applied to the literal as storing it
// would (so NULL and '', 'null' and NULL, 0.3 and 0.30000000000000004 all
// differ, 12.5 and '12.5' in a REAL column do not). No value when the row is
// missing. Names and literals are SQL as the caller wrote them.
std::optional<std::vector<bool>> geaenderteSpalten(TDBase& db, const QString& tabelle, const QString& idSpalte,
                                                   qint64 id, const QStringList& spalten,
                                                   const QStringList& literale);

// The message of an engine error: the text, followed by
// ' "statement" : engine message' while the engine holds an error code.
QString dbFehlerText(sqlite3* db, const char* text, const QString& sql);
[[noreturn]] void wirfDbFehler(sqlite3* db, const char* text, const QString& sql);

struct TSqlWoerter {
    QString erstes;   // upper case
    QString zweites;
};
TSqlWoerter ersteWoerter(QStringView sql);

// Whether fuehreSqlAus journals a statement beginning with these words:
// not transaction control, savepoints, PRAGMA, VACUUM, ANALYZE, ATTACH …
bool istJournalWuerdig(const TSqlWoerter& woerter);

// Whether the text holds a line break, a NUL or the mask "+!", which a
// literal cannot carry as they are (sqlText writes them with replace()).
bool textBrauchtErsatz(const QString& text);

// The statement as one journal line: a '…' literal holding line breaks is
// written again by sqlText (one line, constant depth); comments are left out
// (a "--" would swallow the rest of the line); a line break outside a literal
// becomes a blank.
QString journalZeile(const QString& sql);

// Whether only blanks, ";" and comments stand between p and ende (the rest of
// a text after its first statement).
bool nurLeerOderKommentar(const char* p, const char* ende);

// Whether every byte is below 0x80 (such a text needs no decoding); eight
// bytes at a time, as result sets and the replay test every text.
inline bool istAscii(const char* p, qsizetype laenge)
{
    qsizetype i = 0;
    quint64 oder = 0;
    for (; i + 8 <= laenge; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, 8);
        oder |= w;
    }
    for (; i < laenge; ++i) oder |= static_cast<unsigned char>(p[i]);
    return (oder & 0x8080808080808080ull) == 0;
}
