#pragma once
// What the service, article and group windows read: their list (this
// program's rows outside the recycle bin, narrowed by the window's search
// and sorted by its sort clause, both built by the list base with bound
// values and a column from its own list), one row for the detail, the
// members of a group and the units an article can have.
#include "uDB_Suche.h"

#include <QString>
#include <memory>

class TDBase;
class TDBTable;
enum class TKatalogTabelle;

struct TKatalogListenFilter {
    TSqlBedingung suche;
    QString sortierung;           // " ORDER BY …" or empty
    int lieferant = 0;            // articles: only this supplier's
    bool nurZuBestellen = false;  // articles: only those with low stock
    // A copy just made (its id and its source's): it stands directly above
    // its source, wherever the sort would put it.
    qint64 kopie = 0;
    qint64 kopieVon = 0;
};

// The list query. Articles carry their supplier's name as lieferantname;
// the join lies inside, so search and sort name the article's own columns
// (the supplier has a name and an addition too). With a copy the rows come
// in the sort's order with the copy moved above its source (a column
// listenrang more).
TSqlBedingung baueKatalogListenSQL(TKatalogTabelle tabelle, const TKatalogListenFilter& filter);

// The whole row of a service, article or group (empty when there is none).
std::unique_ptr<TDBTable> ladeKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id);

// The members of a group: id, typ (0 service, 1 article), idx (the
// service's or article's id) and anzahl; by their invoice position first
// when nachPosition.
std::unique_ptr<TDBTable> ladeGruppenGlieder(TDBase& db, qint64 gruppe, bool nachPosition);

// The units (id, einheit) by name.
std::unique_ptr<TDBTable> ladeEinheiten(TDBase& db);
