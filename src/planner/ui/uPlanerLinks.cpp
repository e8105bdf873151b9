/*
 * Maps each record kind of a planner link to the window that shows it and hands the link's id to
 * the registry. The order kind instead passes a planner context text built from the id. Returns
 * true once a window was asked.
 */
#include "uPlanerLinks.h"

#include "auftragKontextU.h"
#include "uFensterRegister.h"

bool oeffnePlanerLink(const TPlanerLink& link)
{
    switch (link.art) {
    case TPlanerLink::Pferd:
        zeigeDatensatzIn(kFensterPferde, link.id);
        return true;
    case TPlanerLink::Kunde:
        zeigeDatensatzIn(kFensterAdressen, link.id);
        return true;
    case TPlanerLink::Stall:
        zeigeDatensatzIn(kFensterStaelle, link.id);
        return true;
    case TPlanerLink::Vorgang:
        // The orders window lists that order alone.
        zeigeKontextIn(kFensterVorgaenge, TAuftragKontext{TAuftragKontextArt::Terminplaner, link.id}.text());
        return true;
    case TPlanerLink::Kasse:
        zeigeDatensatzIn(kFensterKasse, link.id);
        return true;
    // Any other kind is left to the caller.
    default:
        return false;
    }
}
