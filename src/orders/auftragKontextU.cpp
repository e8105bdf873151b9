#include "auftragKontextU.h"

#include <utility>

namespace {

// In the order the words are tested: a text is read by its leading word.
constexpr std::pair<const char*, TAuftragKontextArt> kWoerter[] = {
    {"kunden", TAuftragKontextArt::Kunde},
    {"lieferant", TAuftragKontextArt::Lieferant},
    {"mitarbeiter", TAuftragKontextArt::Mitarbeiter},
    {"pferde", TAuftragKontextArt::Pferd},
    {"pferdauftrag", TAuftragKontextArt::PferdAuftrag},
    {"terminplaner", TAuftragKontextArt::Terminplaner},
    {"fibu", TAuftragKontextArt::FiBu},
    {"kasse", TAuftragKontextArt::Kasse},
    {"mahnungen", TAuftragKontextArt::Mahnungen},
    {"behandlung", TAuftragKontextArt::Behandlung},
    {"aktuell", TAuftragKontextArt::Aktuell},
};

}  // namespace

QString TAuftragKontext::text() const
{
    for (const auto& [wort, a] : kWoerter)
        if (a == art)
            return QLatin1String(wort) + QLatin1Char(';') + QString::number(id);
    return {};
}

TAuftragKontext TAuftragKontext::ausText(const QString& text)
{
    for (const auto& [wort, art] : kWoerter)
        if (text.startsWith(QLatin1String(wort))) {
            bool ok = false;
            const qint64 id = text.section(QLatin1Char(';'), 1).trimmed().toLongLong(&ok);
            return {art, ok ? id : 0};
        }
    return {};
}
