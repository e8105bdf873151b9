/*
 * Counts the due vaccinations and wormings with one COUNT query whose ten column ranges are joined
 * by OR, so a row that matches several columns still counts once.
 */
#include "pferdimpfungU.h"

#include "uDB.h"
#include "uDatum.h"

#include <QStringList>
#include <cmath>

int zaehleFaelligeImpfungen(TDBase& db, double datum)
{
    static const char* const spalten[] = {"impfung1", "impfung2",    "impfung3",    "impfung4",   "impfung5",
                                          "wk_jan",   "wk_aprilmai", "wk_junijuli", "wk_augsept", "wk_oktnov"};
    QStringList bedingungen;
    for (const char* spalte : spalten)
        bedingungen << QStringLiteral("(%1 >= ?1 AND %1 < ?2)").arg(QLatin1String(spalte));
    // The date is floored and taken back to its week's start m; each column is tested against ?1 =
    // m and ?2 = m + 7, so only two values are bound.
    const double montag = wochenanfang(std::floor(datum));
    const auto t = db.oeffneAbfrage(
        QStringLiteral("SELECT Count(*) AS anz FROM pferdimpfung WHERE ") + bedingungen.join(QStringLiteral(" OR ")),
        {montag, montag + 7});
    return t->istEnde() ? 0 : t->feldAlsInt("anz");
}
