#pragma once
// The id renumbering of upgrade step 6.2. Before that step ids could repeat
// or be 0. Every row of the known tables gets the id equal to its rowid, and
// every reference to those ids moves along, so it reaches the same row as
// before; rows whose id is 0 are removed (the settings tables excepted, whose
// one row the program must keep); each table's id counter in _tblOffsets is
// raised to its highest id.
//
// It works table by table on whole sets: the old and new ids of a table go
// into a temporary map table, and each reference column is moved by one
// "UPDATE … FROM" over that map. Of several rows with the same old id the
// first (by rowid) keeps the references. A reference that depends on the
// kind of the referring row (an order line of an article or of a service, a
// note or a recycle-bin entry of a customer or of a horse, the person of a
// supplier order) carries its condition. A renumbering that an earlier
// version broke off left the references it had moved as "F" and the new id;
// those are taken as the new id they name.
#include "uDB_Update.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TIdVerweis {
    QString tabelle;
    QString spalte;
    QString bedingung;  // an SQL condition on the referring row; empty: every row
};

struct TIdTabelle {
    QString tabelle;
    QString idSpalte;
    std::vector<TIdVerweis> verweise;
};

// The tables renumbered, in their order, with their references.
const std::vector<TIdTabelle>& renummerierungsListe();

// The statements that renumber the entry, for the tables and columns the
// database has (one missing is passed over). Run in the entry's order, they
// are the whole work of that entry; the same script runs in any SQLite.
QStringList renummerierungsSkript(TDBase& db, const TIdTabelle& eintrag);

// The whole work: every entry's statements, in the list's order, then the
// subject of each recurring shoeing appointment written anew as a link to
// its horse with the horse's present name.
QStringList renummerierungsSkript(TDBase& db);

// Runs that script in one transaction, reporting each entry of the list;
// then the ids the main ini keeps of order types and payment kinds (the
// standard order type, the payment kinds counted as cash) follow their rows,
// written once the outermost transaction (the upgrade step's) has
// committed, never after a rollback.
void korrigiereIDs(TDBase& db, const TFortschrittProc& fortschritt);
