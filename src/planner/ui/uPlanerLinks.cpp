#include "uPlanerLinks.h"

#include "uFensterRegister.h"

bool oeffnePlanerLink(const TPlanerLink& link)
{
    switch (link.art) {
    case TPlanerLink::Pferd:
        oeffneUndRufe(QStringLiteral("Pferde"), "zeigePferd", link.id);
        return true;
    case TPlanerLink::Kunde:
        oeffneUndRufe(QStringLiteral("Adressen"), "zeigeBesitzer", link.id);
        return true;
    case TPlanerLink::Stall:
        oeffneUndRufe(QStringLiteral("Ställe"), "zeigeStall", link.id);
        return true;
    case TPlanerLink::Vorgang:
        // The orders window lists that order alone.
        oeffneUndRufe(QStringLiteral("Vorgänge"), "zeigeKontext", QStringLiteral("terminplaner;%1").arg(link.id));
        return true;
    case TPlanerLink::Kasse:
        oeffneUndRufe(QStringLiteral("Kasse"), "zeigeKassenEintrag", link.id);
        return true;
    default:
        return false;
    }
}
