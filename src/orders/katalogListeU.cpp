/*
 * Builds a catalogue window's list query as SQL text plus bound values, and opens single rows,
 * group members and units directly. Bound values are appended in the order their ? marks appear in
 * the text: first the supplier, then the search's values, then the copy's two ids.
 */
#include "katalogListeU.h"

#include "katalogU.h"
#include "uDB.h"

TSqlBedingung baueKatalogListenSQL(TKatalogTabelle tabelle, const TKatalogListenFilter& filter)
{
    TSqlBedingung abfrage;
    if (tabelle == TKatalogTabelle::Artikel) {
        abfrage.sql = QStringLiteral(
            "SELECT * FROM (SELECT DISTINCT artikel.*, lieferant.name AS lieferantname FROM artikel LEFT JOIN "
            "lieferant ON (artikel.lieferantindex = lieferant.id AND lieferant.papierkorb = 0) WHERE (artikel.id <> 0) "
            "AND (artikel.papierkorb = 0) AND ((artikel.appid = 1) OR (artikel.appid is null))");
        // Only a positive supplier id narrows the list; the condition sits inside the subquery,
        // where the lieferant alias exists.
        if (filter.lieferant > 0) {
            abfrage.sql += QStringLiteral(" AND (lieferant.id = ?)");
            abfrage.parameter << filter.lieferant;
        }
        abfrage.sql += QStringLiteral(") WHERE (id <> 0)");
        // An article without a minimum (0) never counts as due for ordering, and a missing stock
        // counts as 0.
        if (filter.nurZuBestellen)
            abfrage.sql += QStringLiteral(" AND (mindestmenge > 0) AND (IFNULL(lagerbestand, 0) <= mindestmenge)");
    } else {
        abfrage.sql = QStringLiteral("SELECT * FROM ") + katalogTabellenName(tabelle) +
                      QStringLiteral(" WHERE (papierkorb = 0) AND ((appid = 1) OR (appid is null)) AND (id <> 0)");
    }
    haengeAn(abfrage.sql, abfrage.parameter, filter.suche);
    if (filter.kopie <= 0) {
        abfrage.sql += filter.sortierung;
        return abfrage;
    }
    // Each row ranked as the sort orders it; the copy takes its source's rank,
    // half a place before it.
    abfrage.sql = QStringLiteral("WITH liste AS (SELECT *, ROW_NUMBER() OVER (") + filter.sortierung.trimmed() +
                  QStringLiteral(") AS listenrang FROM (") + abfrage.sql +
                  QStringLiteral(")) SELECT * FROM liste ORDER BY CASE WHEN id = ? THEN COALESCE((SELECT listenrang "
                                 "FROM liste WHERE id = ?), listenrang) - 0.5 ELSE listenrang END");
    // These two values fill the ids in the ORDER BY CASE. For example, a source ranked 4 gives the
    // copy 3.5, so the copy sorts between ranks 3 and 4; if the source is not in the list, the
    // copy keeps its own rank less 0.5.
    abfrage.parameter << filter.kopie << filter.kopieVon;
    return abfrage;
}

std::unique_ptr<TDBTable> ladeKatalogEintrag(TDBase& db, TKatalogTabelle tabelle, qint64 id)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT * FROM ") + katalogTabellenName(tabelle) +
                                QStringLiteral(" WHERE id = ?1"),
                            {id});
}

std::unique_ptr<TDBTable> ladeGruppenGlieder(TDBase& db, qint64 gruppe, bool nachPosition)
{
    // index is bracketed because it is an SQL keyword; id <> 0 leaves row 0 out.
    return db.oeffneAbfrage(QStringLiteral("SELECT id, typ, [index] AS idx, anzahl FROM verbindleistgruppe "
                                           "WHERE leistgruppeindex = ?1 AND id <> 0 ORDER BY ") +
                                (nachPosition ? QStringLiteral("position, id") : QStringLiteral("id")),
                            {gruppe});
}

std::unique_ptr<TDBTable> ladeEinheiten(TDBase& db)
{
    return db.oeffneAbfrage(QStringLiteral("SELECT id, einheit FROM einheit WHERE (id <> 0) ORDER BY einheit"));
}
