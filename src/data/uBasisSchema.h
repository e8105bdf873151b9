#pragma once
// The company database as the first version of the program left it, before
// any upgrade step: the tables of today's schema less every column and table
// an upgrade step adds, with the shapes the steps rebuild ("[Anzahl] INTEGER"
// in Verbindauftrag, "[Lagerbestand] INTEGER" in Artikel) and the two tables
// the steps drop (updateinfo, rstd_einst). It has no version table, so it
// counts as version 1.0.
//
// This list is frozen on purpose. A database of an earlier version is built
// from it and upgraded, and the result must equal a database made new: a
// change to today's schema without its upgrade step makes that comparison
// fail. So a new column or table goes into uSchemaTabellen.cpp AND into an
// upgrade step, never into this list.
#include "uSchema.h"

#include <vector>

class TDBase;

// Every table of the first version, in creation order (key column and
// column definitions as in schemaTabellen()).
const std::vector<TSchemaTabelle>& basisSchemaTabellen();

// Creates the tables of the first version on an open, empty database (no
// rows, no indexes, no version table).
void erzeugeBasisSchema(TDBase& db);
