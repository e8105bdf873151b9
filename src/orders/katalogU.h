#pragma once
// The catalogue's records as the service, article and group windows keep
// them: saving one (its invoice position copied into the group lines that
// hold it), copying one as "<name> (Kopie)", counting the orders whose lines
// use it and moving it to the recycle bin. Each is one transaction.
//
// The stock of an article is never written from a window: a save books the
// difference between the stock the user saw and the one typed, so stock
// booked meanwhile by orders, deliveries or another computer stays.
#include "uDatensatz.h"

#include <QString>

class TDBase;

// The catalogue tables a window keeps.
enum class TKatalogTabelle { Leistungen, Artikel, Leistgruppen };

// "leistungen", "artikel", "leistgruppen".
QString katalogTabellenName(TKatalogTabelle tabelle);

// Saves the row: a new one (id 0) with its creation time and user, or the
// changed columns of the stored one; then the position is copied into the
// group lines of the service or article. Returns the row's id. Engine errors
// are raised; nothing is written then.
qint64 speichereKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id, const TDatensatz& felder);
// The same for an article, with the stock change the user typed: a new
// article starts at that stock, a stored one has it added to what the
// database holds now.
qint64 speichereArtikelMitLager(TDBase& db, qint64 id, const TDatensatz& felder, double lagerDifferenz);

// A copy of the row under a new id, named "<name> (Kopie)" and belonging to
// this program (appID 1); the members of a group are copied with it. 0 when
// the row does not exist.
qint64 kopiereKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id);

// How many orders (not in the recycle bin) have a line of this service,
// article or group.
int zaehleAuftraegeMitEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id);
// Marks the row as deleted and notes it in the recycle bin under its name.
void verschiebeKatalogEintragInPapierkorb(TDBase& db, TKatalogTabelle tabelle, qint64 id, const QString& name);


// A stored price in the kind the user wants to see or type (brutto: gross):
// prices are stored net (nabrechnungstyp 0) or gross (1) and converted with
// the item's rate; a rate of -1 converts nothing.
double preisInArt(double gespeichert, double mwst, bool brutto);
