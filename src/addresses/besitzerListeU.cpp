/*
 * Builds the parameterized SQL for the customer list. It chooses the columns, optionally joins the
 * horse links, adds the conditions with bound parameters, and sorts by a validated sort column.
 * The header's list of columns is also used to limit the SELECT.
 */
#include "besitzerListeU.h"

#include "uDB.h"
#include "uDB_Suche.h"
#include "uDeutscheSortierung.h"
#include "uSchema.h"
#include "uSortierSpalte.h"

QString besitzerSortierSpalte(TDBase& db, const QString& feld)
{
    return sortierSpalte(db, QStringLiteral("besitzer"), feld);
}

const QStringList& besitzerListenSpalten()
{
    static const QStringList spalten = spaltenListe(
        "name, id, kundennr, vorname, strasse, land, plz, ort, telefon, status, email, zahlungsweise, deaktiv");
    return spalten;
}

TSqlAbfrage baueBesitzerListenSQL(TDBase& db, const TBesitzerListenFilter& filter, bool einzelsatz, int id)
{
    TSqlAbfrage abfrage;
    QString& sql = abfrage.sql;
    QVariantList& p = abfrage.parameter;
    if (filter.nurListenSpalten) {
        QStringList spalten;
        // The "besitzer." prefix keeps the column names unambiguous when verbind is joined.
        for (const QString& spalte : besitzerListenSpalten()) spalten << QStringLiteral("besitzer.") + spalte;
        sql = QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM besitzer");
    } else {
        sql = QStringLiteral("SELECT besitzer.* FROM besitzer");
    }
    // The join is added only for the owners of one horse; the condition on pferdindex below keeps
    // just the links of that horse.
    if (filter.nurBesitzerVonPferd != 0)
        sql += QStringLiteral(" LEFT JOIN verbind ON besitzer.id = verbind.besitzerindex");
    sql += QStringLiteral(" WHERE (besitzer.papierkorb = 0)");
    if (filter.nurBesitzerVonPferd != 0) {
        sql += QStringLiteral(" AND (verbind.pferdindex = ?)");
        p << filter.nurBesitzerVonPferd;
    }
    // A single row returns before the exclusion of id 0, the search, the status filter and the
    // ordering.
    if (einzelsatz) {
        sql += QStringLiteral(" AND (besitzer.id = ?)");
        p << id;
        return abfrage;
    }
    // The row with id 0 never appears in the list.
    sql += QStringLiteral(" AND (besitzer.id <> 0)");

    const QString spalte = QStringLiteral("besitzer.") + besitzerSortierSpalte(db, filter.sortierFeld);
    // The customers' letter bar has a button "Sch": S leaves those names to it.
    haengeAn(sql, p, listenSuche(spalte, filter.suchtext, true));
    if (filter.status > 0) {
        sql += QStringLiteral(" AND (besitzer.nstatus = ?)");
        p << filter.status;
    }
    // IS NOT 1 keeps customers whose deaktiv is NULL as well as 0.
    if (!filter.zeigeDeaktivierte) sql += QStringLiteral(" AND (besitzer.deaktiv IS NOT 1)");
    // The direction holds for the first name too: descending by name must
    // not list each name's first names ascending.
    const QString richtung = filter.aufsteigend ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    sql += QStringLiteral(" ORDER BY ") + deutschSortiert(spalte) + richtung;
    // Only a sort by name gets the first name as a tie-break; other sort columns have no second
    // key.
    if (spalte == QLatin1String("besitzer.name"))
        sql += QStringLiteral(", ") + deutschSortiert(QStringLiteral("besitzer.vorname")) + richtung;
    return abfrage;
}
