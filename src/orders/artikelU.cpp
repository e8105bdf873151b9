#include "artikelU.h"

#include "uDB.h"
#include "uDB_Help.h"

void bucheLagerAb(TDBase& db, qint64 artikelId, double anzahl)
{
    bucheLagerZu(db, artikelId, -anzahl);
}

void bucheLagerZu(TDBase& db, qint64 artikelId, double anzahl)
{
    if (anzahl == 0.0)
        return;
    db.fuehreSqlAus(QStringLiteral("UPDATE artikel SET lagerbestand = IFNULL(lagerbestand, 0) + (%1) WHERE id = %2")
                        .arg(floatZuSqlPunkt(anzahl))
                        .arg(artikelId));
}

void bucheLagerFuerPosten(TDBase& db, int typ, qint64 index, double alteAnzahl, double neueAnzahl)
{
    const double differenz = neueAnzahl - alteAnzahl;
    if (differenz == 0.0)
        return;
    if (typ == 2) {
        bucheLagerAb(db, index, differenz);
        return;
    }
    if (typ != 0)
        return;
    const auto glieder = db.oeffneAbfrage(
        QStringLiteral("SELECT [index], anzahl FROM verbindleistgruppe WHERE leistgruppeindex = ?1 AND typ = 1"), {index});
    TTransaktion transaktion(db);
    for (; !glieder->istEnde(); glieder->naechster())
        bucheLagerAb(db, glieder->feldAlsInt64("index"), differenz * glieder->feldAlsFloat("anzahl"));
    transaktion.bestaetige();
}
