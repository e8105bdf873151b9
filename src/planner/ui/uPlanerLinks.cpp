#include "uPlanerLinks.h"

#include "uFensterRegister.h"

bool oeffnePlanerLink(const TPlanerLink& link)
{
    switch (link.art) {
    case TPlanerLink::Pferd:
        zeigeDatensatzIn(QStringLiteral("Pferde"), link.id);
        return true;
    case TPlanerLink::Kunde:
        zeigeDatensatzIn(QStringLiteral("Adressen"), link.id);
        return true;
    case TPlanerLink::Stall:
        zeigeDatensatzIn(QStringLiteral("Ställe"), link.id);
        return true;
    case TPlanerLink::Vorgang:
        // The orders window lists that order alone.
        zeigeKontextIn(QStringLiteral("Vorgänge"), QStringLiteral("terminplaner;%1").arg(link.id));
        return true;
    case TPlanerLink::Kasse:
        zeigeDatensatzIn(QStringLiteral("Kasse"), link.id);
        return true;
    default:
        return false;
    }
}
