/*
 * Runs the side menu's quick search as one SQL query. A customer part and a horse part are each
 * added only when the user has the matching right. The parts are joined by UNION ALL and sorted
 * over the whole result. Each row becomes a hit whose typ column (1 customer, 2 horse) chooses its
 * mark and text.
 */
#include "schnellsucheU.h"

#include "uBesitzerName.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uFensterRegister.h"

bool istSuchtextLangGenug(const QString& suchtext)
{
    // Two characters or more; an empty or one-character text searches nothing.
    return suchtext.size() >= 2;
}

QList<TSchnellTreffer> sucheSchnell(const QString& suchtext)
{
    if (!istSuchtextLangGenug(suchtext))
        return {};
    // Customers only for users with the right to the addresses, horses only
    // with the right to the horses.
    const bool kunden = darf(TModul::Adressen);
    const bool pferde = darf(TModul::Pferde);
    if (!kunden && !pferde)
        return {};
    const TSqlBedingung name = beginntMit(QStringLiteral("name"), suchtext);
    const TSqlBedingung telefon = beginntMit(QStringLiteral("telefon"), suchtext);
    // Recycle-bin rows are found too: a note may still be wanted for them.
    QStringList teile;
    QVariantList parameter;
    if (kunden) {
        teile << QStringLiteral("SELECT id, name, vorname, telefon AS t1, 1 AS typ, tfold(name) AS sortname, "
                                "tfold(vorname) AS sortvorname FROM besitzer WHERE %1 OR %2")
                     .arg(name.sql, telefon.sql);
        // The parameters must follow the placeholders in the order they stand in the joined SQL:
        // customer name, customer phone, then horse name.
        parameter << name.parameter << telefon.parameter;
    }
    if (pferde) {
        // The horse part gives empty first name, phone and sort first name, so both parts have the
        // same columns for UNION ALL.
        teile << QStringLiteral("SELECT id, name, '' AS vorname, '' AS t1, 2 AS typ, tfold(name) AS sortname, "
                                "'' AS sortvorname FROM pferd WHERE %1")
                     .arg(name.sql);
        parameter << name.parameter;
    }
    // The ORDER BY sorts the whole union, so customers and horses are mixed by folded name and
    // then folded first name.
    const QString sql = teile.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY sortname COLLATE DEUTSCH, sortvorname COLLATE DEUTSCH");
    const auto t = DBase->oeffneAbfrage(sql, parameter);
    QList<TSchnellTreffer> treffer;
    for (; !t->istEnde(); t->naechster()) {
        TSchnellTreffer z;
        z.id = t->feldAlsInt("id");
        z.kunde = t->feldAlsInt("typ") == 1;
        // A customer becomes mark, " - ", name and first name joined by nameKommaVorname, then ";"
        // and the phone; a horse becomes only mark, " - " and name.
        z.text = z.kunde ? sSchnellKunde + QStringLiteral(" - ") +
                               nameKommaVorname(t->feldAlsText("name"), t->feldAlsText("vorname")) + QLatin1Char(';') +
                               t->feldAlsText("t1")
                         : sSchnellPferd + QStringLiteral(" - ") + t->feldAlsText("name");
        treffer.append(z);
    }
    return treffer;
}

