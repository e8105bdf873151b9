/*
 * Books an article's stock up or down by adding a signed count to its stored stock in one relative
 * update.
 */
#include "artikelU.h"

#include "uDB.h"
#include "uDB_Help.h"

void bucheLagerAb(TDBase& db, qint64 artikelId, double anzahl)
{
    // Taking off is booking the negated count, so taking 3 books −3.
    bucheLagerZu(db, artikelId, -anzahl);
}

void bucheLagerZu(TDBase& db, qint64 artikelId, double anzahl)
{
    // A zero count returns before any statement reaches the database.
    if (anzahl == 0.0)
        return;
    db.fuehreAenderungAus(QStringLiteral("UPDATE artikel SET lagerbestand = IFNULL(lagerbestand, 0) + (%1) WHERE id = %2")
                        .arg(floatZuSqlPunkt(anzahl))
                        .arg(artikelId));
}

