#pragma once
// Searching lists by what the user typed. The typed text never becomes SQL
// text: it is bound as a parameter, its LIKE wildcards are escaped, and both
// sides are folded to lower case by the SQL function tfold(), which every
// connection has, because SQLite's own LIKE folds only ASCII letters (a
// search for "MÜ" must find "Müller").
//
// The column a condition searches is an identifier; callers pass one from
// their own whitelist (the list's columns), never typed or ini text.
#include <QString>
#include <QVariantList>

struct sqlite3;

// Registers tfold(x) on a connection: x as lower-case text (NULL stays
// NULL); deterministic, so the engine may use it anywhere.
void registriereSuchFunktionen(sqlite3* db);

// The folding tfold() applies, for the bound side of a comparison.
QString faltText(const QString& text);

// The text with the LIKE wildcards % and _ and the escape character \ each
// preceded by \, for "... LIKE ? ESCAPE '\'".
QString likeMaskiert(const QString& text);

// A piece of a WHERE clause with the values of its "?" placeholders, in order.
struct TSqlBedingung {
    QString sql;
    QVariantList parameter;
    bool leer() const { return sql.isEmpty(); }
};

// "(tfold(spalte) LIKE ? ESCAPE '\')" with the text, folded and escaped,
// followed by % (beginntMit) or between two % (enthaelt).
TSqlBedingung beginntMit(const QString& spalte, const QString& text);
TSqlBedingung enthaelt(const QString& spalte, const QString& text);
// The same over several columns joined by OR: any of them contains the text.
TSqlBedingung enthaeltEine(const QStringList& spalten, const QString& text);

// The search of the list windows on the sort column: the column begins with
// the text; a text "X**Y" (from the letter buttons) means it begins with X or
// with Y; the single letter S leaves out what the button "Sch" shows. Empty
// text or column: no condition.
TSqlBedingung listenSuche(const QString& spalte, const QString& suchtext);

// " AND " + the condition (nothing for an empty one), its values appended.
void haengeAn(QString& sql, QVariantList& parameter, const TSqlBedingung& bedingung);
