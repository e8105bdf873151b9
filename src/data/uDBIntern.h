#pragma once
// Internals shared by the files of uDB (not for other units).
#include <QByteArray>
#include <QString>
#include <QStringView>

struct sqlite3;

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

// The statement as one journal line: a line break inside a '…' literal
// becomes '||char(13,10)||' (char(10), char(13)), one outside a literal a
// blank.
QString journalZeile(const QString& sql);
