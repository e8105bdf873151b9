#pragma once
// Searching lists by what the user typed. The typed text never becomes SQL
// text: it is bound as a parameter, and both sides are folded to lower case,
// because SQLite's own LIKE folds only ASCII letters (a search for "MÜ" must
// find "Müller").
//
// The folding is the folded key faltAusdruck(): SQLite's built-in lower()
// over replace() of the umlauts and a few accented capitals (Ä, Ö, Ü, ẞ, É
// …); other letters beyond ASCII stay as they are. Being built of SQLite's own
// functions, it may stand in an index: a search whose column has an index on
// its folded key costs what its hits cost, in any database and whoever wrote
// the rows. faltText() folds the typed side the same way. A search for the
// beginning of a text is a range of that key (beginntMit); a search inside a
// text uses LIKE on tfold(), our SQL function of the same folding, which may
// never stand in an index, a view or a column (the file must stay readable by
// any SQLite tool).
//
// The column a condition searches is an identifier; callers pass one from
// their own whitelist (the list's columns), never typed or ini text.
#include <QString>
#include <QVariantList>

struct sqlite3;

// Registers tfold(x) on a connection: x folded as faltText folds (NULL stays
// NULL); deterministic, for queries only.
void registriereSuchFunktionen(sqlite3* db);

// The folding of faltAusdruck and tfold(), for the bound side of a comparison.
QString faltText(const QString& text);

// The folded key of a column (or any SQL expression) in SQLite's built-in
// functions only (the letters as char() codes, so no text literal stands in
// the statement). An index on it must be created with the very same text.
QString faltAusdruck(const QString& spalte);

// The text with the LIKE wildcards % and _ and the escape character \ each
// preceded by \, for "... LIKE ? ESCAPE '\'".
QString likeMaskiert(const QString& text);

// A piece of a WHERE clause with the values of its "?" placeholders, in order.
struct TSqlBedingung {
    QString sql;
    QVariantList parameter;
    bool leer() const { return sql.isEmpty(); }
};

// beginntMit: the folded key of the column begins with the folded text, as
// "(faltAusdruck(spalte) BETWEEN ? AND ?)", which an index on the key serves.
// enthaelt: "(tfold(spalte) LIKE ? ESCAPE '\')" with the text folded and
// escaped between two %.
TSqlBedingung beginntMit(const QString& spalte, const QString& text);
TSqlBedingung enthaelt(const QString& spalte, const QString& text);
// The same over several columns joined by OR: any of them contains the text.
TSqlBedingung enthaeltEine(const QStringList& spalten, const QString& text);

// The search of the list windows on the sort column: the column begins with
// the text; a text "X**Y" (from the letter buttons) means it begins with X or
// with Y. In a window with a button "Sch" (schKnopf) the single letter S
// leaves out what that button shows; elsewhere S finds every S. Empty text
// or column: no condition.
TSqlBedingung listenSuche(const QString& spalte, const QString& suchtext, bool schKnopf = false);

// " AND " + the condition (nothing for an empty one), its values appended.
void haengeAn(QString& sql, QVariantList& parameter, const TSqlBedingung& bedingung);
