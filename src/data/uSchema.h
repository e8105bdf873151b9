#pragma once
// The company database at schema 8.8, created from code: every table with its
// columns, the indexes on id and reference columns, and the rows a new
// database ships with (settings, lookup lists, version row, id counters).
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
    QStringList verweise;  // reference columns that get an index
};

// Every table of the database at 8.8, in creation order.
const std::vector<TSchemaTabelle>& schemaTabellen();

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

// Creates the missing indexes on the id and reference columns of every
// table and column present; an upgraded database or a table rebuilt by a
// copy (the type changes of Anzahl and Lagerbestand) gets them back this way.
// Also the two indexes the numbering reads: the running number at the end
// of auftragsnr (sqlAuftragsNummer) and each invoice circle's numbers.
void ergaenzeIndizes(TDBase& db);

// The running number at the end of auftrag.auftragsnr, whatever its prefix,
// as the expression its index is built on (a query must use the same text).
const QString& sqlAuftragsNummer();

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
// and fills it as erzeugeLeereDatenbank does.
void erzeugeLeereDatenbankDatei(const QString& pfad, const TVersionsZeile& version);
