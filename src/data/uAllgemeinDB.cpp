#include "uAllgemeinDB.h"

#include "uDB.h"
#include "uSchema.h"
#include "uGlobal.h"

int anzahlKunden(TDBase& db)
{
    // A count without a condition is the engine's count of an index's
    // entries page by page; the customers left out are few and have their own
    // index.
    auto tabelle = db.oeffneAbfrage(
        QStringLiteral("SELECT (SELECT count(*) FROM besitzer) - (SELECT count(*) FROM besitzer WHERE %1) AS anz")
            .arg(sqlNichtGezaehlterKunde()));
    return tabelle->istEnde() ? 0 : tabelle->feldAlsInt("anz");
}

int naechsteDebitorNr(TDBase& db)
{
    auto tabelle = db.oeffneAbfrage(
        QStringLiteral("SELECT debitornr FROM besitzer ORDER BY debitornr DESC LIMIT 1"));
    const int hoechste = tabelle->istEnde() ? 0 : tabelle->feldAlsInt("debitornr");
    const int naechste = hoechste == 0 ? StartDebitor : hoechste + 1;
    return naechste < 1 ? 1 : naechste;
}

int naechsteKreditorNr(TDBase& db)
{
    auto tabelle = db.oeffneAbfrage(
        QStringLiteral("SELECT kreditornr FROM lieferant ORDER BY kreditornr DESC LIMIT 1"));
    if (tabelle->istEnde()) return StartKreditor;
    return tabelle->feldAlsInt("kreditornr") + 1;
}

QString holeLastschriftId(TDBase& db)
{
    auto tabelle = db.oeffneAbfrage(
        QStringLiteral("SELECT nid FROM zzahlungsart WHERE text='Lastschrift'"));
    return tabelle->istEnde() ? QStringLiteral("n/a") : tabelle->feldAlsText("nid");
}
