#include "uSchnellsuche.h"

#include "besitzerU.h"
#include "pferdU.h"
#include "uDB.h"
#include "uDB_Suche.h"
#include "uNotizDialoge.h"
#include "uNotizen.h"

namespace {

const QString sKunde = QStringLiteral("[ Kd ]");
const QString sPferd = QStringLiteral("[ Pfd ]");

} // namespace

bool istSuchtextLangGenug(const QString& suchtext)
{
    return suchtext.size() >= 2;
}

QList<TSchnellTreffer> sucheSchnell(const QString& suchtext)
{
    if (!istSuchtextLangGenug(suchtext))
        return {};
    const TSqlBedingung name = beginntMit(QStringLiteral("name"), suchtext);
    const TSqlBedingung telefon = beginntMit(QStringLiteral("telefon"), suchtext);
    // Recycle-bin rows are found too: a note may still be wanted for them.
    const QString sql = QStringLiteral(
        "SELECT id, name, vorname, telefon AS t1, 1 AS typ, tfold(name) AS sortname, tfold(vorname) AS sortvorname "
        "FROM besitzer WHERE %1 OR %2 "
        "UNION ALL SELECT id, name, '' AS vorname, '' AS t1, 2 AS typ, tfold(name), '' FROM pferd WHERE %3 "
        "ORDER BY sortname, sortvorname").arg(name.sql, telefon.sql, name.sql);
    const auto t = DBase->oeffneAbfrage(sql, name.parameter + telefon.parameter + name.parameter);
    QList<TSchnellTreffer> treffer;
    for (; !t->istEnde(); t->naechster()) {
        TSchnellTreffer z;
        z.id = t->feldAlsInt("id");
        z.kunde = t->feldAlsInt("typ") == 1;
        z.text = z.kunde ? sKunde + QStringLiteral(" - ") + t->feldAlsText("name") + QStringLiteral(", ") +
                               t->feldAlsText("vorname") + QLatin1Char(';') + t->feldAlsText("t1")
                         : sPferd + QStringLiteral(" - ") + t->feldAlsText("name");
        treffer.append(z);
    }
    return treffer;
}

int neueNotizBesitzer(int besitzerId)
{
    return neueNotiz(QString::fromLatin1(sNotizBesitzer), besitzerId, neueNotizTitelBesitzer(besitzerId));
}

int neueNotizPferd(int pferdId)
{
    return neueNotiz(QString::fromLatin1(sNotizPferd), pferdId, neueNotizTitelPferd(pferdId));
}

int oeffneNotizZumTreffer(const QString& eintrag, int id)
{
    if (eintrag.contains(sKunde))
        return neueNotizBesitzer(id);
    if (eintrag.contains(sPferd))
        return neueNotizPferd(id);
    return 0;
}
