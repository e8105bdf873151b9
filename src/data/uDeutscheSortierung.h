#pragma once
// German sorting of names (DIN 5007, variant 1): letters compare without
// their accents and without regard to case, ä as a, ö as o, ü as u, ß as ss,
// so "Böttcher" lies between "Bischoff" and "Brandt". Names equal so far
// are ordered plain letter before accented one, then capital before small
// one, so a list keeps one order whatever the database returns first.
//
// Every connection the program opens has the collation DEUTSCH. A list that
// sorts names writes it into its ORDER BY:
//     sql += " ORDER BY " + deutschSortiert("besitzer.name") + " ASC";
// It belongs in ORDER BY only, never in an index, a column or a view: the
// database file must stay readable and checkable by any SQLite tool, which
// does not know our collation. Where a sort must come from an index, sort by
// a folded key computed by SQLite's built-in functions instead.
//
// A list sorted in memory (a combo filled from several sources) uses
// vergleicheDeutsch, the same order.
#include <QString>
#include <QStringView>

struct sqlite3;

// The collation's name in SQL.
inline constexpr char kDeutscheSortierung[] = "DEUTSCH";

// Registers the collation DEUTSCH on a connection.
void registriereDeutscheSortierung(sqlite3* db);

// "name" -> "name COLLATE DEUTSCH": an ORDER BY term sorted the German way.
// Numbers keep their numeric order (SQLite applies a collation to texts
// only), so any column a list offers may pass through here.
QString deutschSortiert(const QString& ausdruck);

// Negative, 0 or positive as a sorts before, like or after b. 0 only for
// equal texts.
int vergleicheDeutsch(QStringView a, QStringView b);
// The same over UTF-8 bytes, as the engine hands them over; a byte that is
// no UTF-8 counts as the Windows-1252 character of that number.
int vergleicheDeutschUtf8(const char* a, int laengeA, const char* b, int laengeB);
// For std::sort and friends.
inline bool deutschVor(const QString& a, const QString& b) { return vergleicheDeutsch(a, b) < 0; }
