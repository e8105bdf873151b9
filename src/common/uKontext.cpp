/*
 * Converts contexts to and from their "word;id" text through one shared word table, so text() and
 * ausText() spell each kind the same way; page contexts are split on the first ';' into a page and
 * an optional value.
 */
#include "uKontext.h"

#include <utility>

namespace {

// Keiner has no word, so text() gives empty text for it, and an unknown word read by ausText gives
// Keiner with id 0.
constexpr std::pair<const char*, TKontextArt> kWoerter[] = {
    {"vorgang", TKontextArt::Vorgang},
    {"mahnung", TKontextArt::Mahnung},
    {"kunden", TKontextArt::Kunden},
    {"besitzer", TKontextArt::Besitzer},
    {"lieferant", TKontextArt::Lieferant},
    {"lieferanten", TKontextArt::Lieferanten},
    {"mitarbeiter", TKontextArt::Mitarbeiter},
    {"pferd", TKontextArt::Pferd},
    {"pferde", TKontextArt::Pferde},
    {"pferdauftrag", TKontextArt::PferdAuftrag},
    {"terminplaner", TKontextArt::Terminplaner},
    {"kassenbuch", TKontextArt::Kassenbuch},
    {"kasse", TKontextArt::Kasse},
    {"fibu", TKontextArt::FiBu},
    {"mahnungen", TKontextArt::Mahnungen},
    {"behandlung", TKontextArt::Behandlung},
    {"aktuell", TKontextArt::Aktuell},
};

}  // namespace

QString TKontext::text() const
{
    for (const auto& [wort, a] : kWoerter)
        if (a == art)
            return QLatin1String(wort) + QLatin1Char(';') + QString::number(id);
    return {};
}

TKontext TKontext::ausText(const QString& text)
{
    // Takes the part before the first ';', or the whole text when there is none.
    const QString art = text.section(QLatin1Char(';'), 0, 0).trimmed();
    for (const auto& [wort, a] : kWoerter)
        if (art == QLatin1String(wort)) {
            bool ok = false;
            // Everything after the first ';' must be a number: "kunden;17;x" gives id 0, and so
            // does "kunden" alone.
            const qint64 id = text.section(QLatin1Char(';'), 1).trimmed().toLongLong(&ok);
            return {a, ok ? id : 0};
        }
    return {};
}

QString TSeitenKontext::text() const
{
    // A value that is set but empty still writes the ';' ("9;"), and ausText reads it back as an
    // empty value, not as none.
    return wert ? seite + QLatin1Char(';') + *wert : seite;
}

TSeitenKontext TSeitenKontext::ausText(const QString& text)
{
    TSeitenKontext k{text.section(QLatin1Char(';'), 0, 0).trimmed(), std::nullopt};
    // Only a ';' makes the value present: "9" gives none, "3;2024" gives "2024".
    if (text.contains(QLatin1Char(';')))
        k.wert = text.section(QLatin1Char(';'), 1).trimmed();
    return k;
}
