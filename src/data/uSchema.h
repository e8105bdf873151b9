#pragma once
// The company database at schema 8.8, created from code: every table with its
// columns, its indexes, and the rows a new database ships with (settings,
// lookup lists, version row, id counters).
//
// Indexes are this program's own affair: the databases of earlier versions
// have none, other computers' copies need not have them, and the journal
// never carries them.
// A new database gets them with its tables; any other (an earlier version's,
// one from a stick) gets the missing ones when a session opens it
// (ergaenzeIndizesBeimOeffnen, which skips the step while the schema is the
// one its last complete step saw). Every index is
// built of SQLite's own functions only, so the file stays readable and
// writable by any SQLite tool.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

class TDBase;

// The schema version an empty database is created at.
inline constexpr double fSchemaVersion = 8.8;

// The placeholder person of the shipped company record; the main window asks
// for the company data while the record still carries it.
inline constexpr const char* sMandantPlatzhalterName = "Mustermann";
inline constexpr const char* sMandantPlatzhalterVorname = "Max";

struct TSchemaTabelle {
    QString name;          // as written in the CREATE statement
    QString idSpalte;      // key column; empty for _tblOffsets
    QStringList spalten;   // column definitions "name TYPE[ DEFAULT value]"
    // Columns with an index of their own: references, and what lists sort
    // or filter by.
    QStringList verweise;
    // Columns whose folded key (faltAusdruck) has an index: the fields a list
    // window offers to search by.
    QStringList suchSpalten;
};

// Every table of the database at 8.8, in creation order.
const std::vector<TSchemaTabelle>& schemaTabellen();
// The table of that name (any case); raises for an unknown one.
const TSchemaTabelle& schemaTabelle(const QString& name);
// Its column names in lower case, in creation order: what a sort combo
// offers, known without reading a row (an empty table has its columns too).
QStringList spaltenVon(const QString& tabelle);

// An index beyond the plain ones of the table list: on expressions, over
// several columns, or over part of the rows.
struct TSchemaIndex {
    QString name;
    QString tabelle;
    QStringList spalten;  // columns it needs: missing ones leave it out
    QString ausdruck;     // what stands between the parentheses
    QString bedingung;    // WHERE of a partial index; empty for all rows
};
const std::vector<TSchemaIndex>& schemaIndizes();
// Indexes earlier versions of the schema built that no query reads any
// more: the index step drops them where it finds them.
const QStringList& ausgedienteIndizes();

// The items of a list written "a, b, c" (column definitions, column names).
QStringList spaltenListe(const char* liste);
// A column definition with its name in square brackets: "Alter TEXT" ->
// "[Alter] TEXT", so names such as Alter, Group and index need nothing else.
QString spaltenDefinition(const QString& definition);
// "CREATE TABLE "name" ([a] INTEGER,[b] TEXT DEFAULT 0);" from definitions
// "name TYPE[ DEFAULT value]".
QString createTabelleSql(const QString& name, const QStringList& spalten);

// What the version row records about the creation.
struct TVersionsZeile {
    QString programmVersion;  // "%d.%d.%d.%d"
    QString benutzer;
    QString rechnerId;
    QDateTime zeitpunkt;      // a fixed moment gives a reproducible file
};

// Creates the table in its current shape with the index on its id column
// (a table missing from a database of an earlier version).
void erzeugeTabelle(TDBase& db, const QString& name);

// Creates every table and index, the shipped rows (the main account among
// them, with an empty password), the version row and one
// _tblOffsets row per table (idMax = the highest id present) in one
// transaction on an open, empty database.
void erzeugeLeereDatenbank(TDBase& db, const TVersionsZeile& version);

// The index step, run with the schema and at every session opening: creates
// the indexes of the schema that the database lacks (of the tables and
// columns it has) and drops the retired ones it holds (ausgedienteIndizes),
// in one transaction with the journal off. One read (of the
// index names) when nothing is missing. An upgraded database, one of an
// earlier version or a table rebuilt by a copy (the type changes of Anzahl
// and Lagerbestand) gets them this way.
void ergaenzeIndizes(TDBase& db);
// The index step at a session's opening: nothing but two reads while the
// database's schema and the indexes this program wants are those its last
// complete step saw (noted in its local settings, so a copy carries the
// note of its own schema). Any change of tables, columns or indexes, by
// whatever program, moves the schema cookie and brings the complete step back.
void ergaenzeIndizesBeimOeffnen(TDBase& db);
// Works out what the index step compares with, the indexes this program
// wants, once per run: the start calls it on a thread of its own while the
// window is built, and the step at the login finds it done. It reads no
// database and may run on any thread.
void bereiteIndexPruefungVor();

// The running number at the end of auftrag.auftragsnr, whatever its prefix,
// as the expression its index is built on (a query must use the same text).
const QString& sqlAuftragsNummer();

// The calendar year of an order's date (auftrag.termin) as a number, as the
// expression the index of the order statistics (idx_auftrag_umsatz) is built
// on: a query that groups by the year must use the same text to read it.
const QString& sqlAuftragsJahr();

// A long appointment lasts more than kLangerTermin days. The long ones have
// an index of their own (on ende, holding only them), so the day lists find
// those that began long before the days shown without reading the years in
// between; sqlLangerTermin() is its condition, which a query must repeat
// word for word for the index to serve it.
inline constexpr int kLangerTermin = 31;
const QString& sqlLangerTermin();
// An appointment the day lists show by its first day (a day above 0, not in
// the recycle bin), as the condition of the index that holds them by day and
// time with every column the lists read (idx_termine_tag): the days shown
// are read there alone, a few pages however many rows, not a page per row
// in the table. A query must repeat the condition word for word; the lists'
// other parts say "+beginn > 0", which keeps them on their own indexes.
const QString& sqlTagesTermin();

// The customers the status bar does not count (the placeholder of id 0,
// those in the recycle bin, any whose marks are no numbers), as the
// condition of their partial index (idx_besitzer_nicht_gezaehlt): the count
// is every customer, which the engine counts page by page in an index
// without stepping through its entries, less these few. The condition is
// the negation of "+papierkorb = 0 AND id <> 0" that takes NULL as false;
// the count must repeat it word for word.
const QString& sqlNichtGezaehlterKunde();

// A series in a shoeing rhythm with a start day: it occurs every rhythm's
// interval from that day. These have an index of their own by rhythm and
// start day (idx_terminer_rhythmus_tag), so the day lists seek the start days
// that fall on the days shown instead of reading every horse's series; the
// few other series have theirs (idx_terminer_sonstige, under
// "NOT (condition)"). A query must repeat the condition word for word for
// either index to serve it.
const QString& sqlRhythmusSerie();

// The open invoices the dunning count reads (billed, printed, not paid, not
// cancelled, no counter-record, not in the recycle bin), as the condition of
// their partial index (idx_auftrag_mahnung). "+" keeps the lists of open
// items, which say "abgerechnet = -1" and "papierkorb = 0", on their own
// indexes; the count must repeat the condition word for word.
const QString& sqlOffeneRechnung();
// The first key of that index: -1 for an invoice that can never be due
// (nothing to pay, paid, or a printing date that is no number), else how many
// letters were printed in a row from the first (0 to 4). A value counts as the
// program reads it (TDBTable::feldAlsFloat): NULL and a text as 0, a letter
// as printed when its date is above 0.
const QString& sqlMahnFolge();
// The second key: the date the dunning rule weighs last for that many
// letters, the printing date for none, else the last letter's, as
// sqlMahnTag gives it.
const QString& sqlMahnDatum();
// A date above 0 as the dunning rule counts the days since it: as it is,
// or -1 beyond 31 December 9999, where the rule counts 0 days.
QString sqlMahnTag(const QString& spalte);

// Sets idMax of every table's _tblOffsets row to the highest id the table
// holds in this computer's range (nIdBasis), less the base; run after rows
// were written with explicit ids.
void aktualisiereTabellenOffsets(TDBase& db);
// The statement that gives the table its _tblOffsets row (idMax 0) where it
// has none; a second row of one table would do no harm, but nor any good.
QString sqlErgaenzeTabellenOffset(const QString& tabelle);
// The statement that raises the table's idMax to the highest id of this
// computer's range (as aktualisiereTabellenOffsets), never lowering it.
QString sqlHebeTabellenOffset(const QString& tabelle, const QString& idSpalte);

// Creates a new database file at the path (an existing file is replaced)
// and fills it as erzeugeLeereDatenbank does. A file that cannot be created
// raises EFehler naming it with the system's reason; genannt is the file
// named instead, when pfad is a temporary file that is to take its place.
void erzeugeLeereDatenbankDatei(const QString& pfad, const TVersionsZeile& version, const QString& genannt = {});
