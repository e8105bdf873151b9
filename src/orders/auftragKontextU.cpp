/*
 * Converts the orders window's view context to and from the text form of a general record context.
 * Both directions go through one table pairing general kinds with order kinds, searched from the
 * top.
 */
#include "auftragKontextU.h"

#include "uKontext.h"

#include <utility>

namespace {

// The record context of each kind; a supplier's is read under the supplier
// window's word too.
constexpr std::pair<TKontextArt, TAuftragKontextArt> kArten[] = {
    {TKontextArt::Kunden, TAuftragKontextArt::Kunde},
    {TKontextArt::Lieferant, TAuftragKontextArt::Lieferant},
    {TKontextArt::Lieferanten, TAuftragKontextArt::Lieferant},
    {TKontextArt::Mitarbeiter, TAuftragKontextArt::Mitarbeiter},
    {TKontextArt::Pferde, TAuftragKontextArt::Pferd},
    {TKontextArt::PferdAuftrag, TAuftragKontextArt::PferdAuftrag},
    {TKontextArt::Terminplaner, TAuftragKontextArt::Terminplaner},
    {TKontextArt::FiBu, TAuftragKontextArt::FiBu},
    {TKontextArt::Kasse, TAuftragKontextArt::Kasse},
    {TKontextArt::Mahnungen, TAuftragKontextArt::Mahnungen},
    {TKontextArt::Behandlung, TAuftragKontextArt::Behandlung},
    {TKontextArt::Aktuell, TAuftragKontextArt::Aktuell},
};

}  // namespace

QString TAuftragKontext::text() const
{
    // The first pair with this kind wins, so a supplier's context is written under
    // TKontextArt::Lieferant, never under Lieferanten. Liste has no pair and yields the empty
    // text.
    for (const auto& [allgemein, a] : kArten)
        if (a == art)
            return TKontext{allgemein, id}.text();
    return {};
}

TAuftragKontext TAuftragKontext::ausText(const QString& text)
{
    const TKontext kontext = TKontext::ausText(text);
    // Both supplier words map back to Lieferant. Any text whose kind is not in the table becomes
    // the plain list with id 0.
    for (const auto& [allgemein, art] : kArten)
        if (allgemein == kontext.art)
            return {art, kontext.id};
    return {};
}
