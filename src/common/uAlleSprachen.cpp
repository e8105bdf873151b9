#include "uAlleSprachen.h"

#include "uGlobal.h"
#include "uMoKatalog.h"
#include "uTranslate.h"

#include <QDir>
#include <QHash>

#include <memory>
#include <vector>

namespace {

// Every catalogue below the program folder, opened once per folder, and the
// forms found in them, kept per German text: lists and cells ask for the
// same few words row by row.
struct TKatalogStand {
    QString ordner;
    bool gelesen = false;
    std::vector<std::unique_ptr<TMoKatalog>> kataloge;
    QHash<QString, QStringList> formen;
};

TKatalogStand& katalogStand()
{
    static TKatalogStand stand;
    if (stand.gelesen && stand.ordner == sProgPfad) return stand;
    stand.gelesen = true;
    stand.ordner = sProgPfad;
    stand.kataloge.clear();
    stand.formen.clear();
    if (stand.ordner.isEmpty()) return stand;
    const QDir locale(stand.ordner + QStringLiteral("locale"));
    for (const QString& code : locale.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto katalog = std::make_unique<TMoKatalog>();
        if (katalog->oeffne(katalogPfad(stand.ordner, code))) stand.kataloge.push_back(std::move(katalog));
    }
    return stand;
}

// The German text and its forms in the catalogues.
const QStringList& katalogFormen(const QString& deutsch)
{
    TKatalogStand& stand = katalogStand();
    auto gefunden = stand.formen.constFind(deutsch);
    if (gefunden != stand.formen.constEnd()) return *gefunden;
    QStringList formen{deutsch};
    for (const auto& katalog : stand.kataloge)
        if (const std::optional<QString> form = katalog->uebersetzung(deutsch); form && !formen.contains(*form))
            formen << *form;
    return *stand.formen.insert(deutsch, formen);
}

}  // namespace

QStringList inAllenSprachen(const QString& deutsch)
{
    if (deutsch.isEmpty()) return {deutsch};
    QStringList formen = katalogFormen(deutsch);
    // The language of the moment may come from elsewhere than the program folder.
    if (const QString jetzt = _(deutsch); !formen.contains(jetzt)) formen << jetzt;
    return formen;
}

bool istInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall)
{
    for (const QString& form : inAllenSprachen(deutsch))
        if (text.compare(form, fall) == 0) return true;
    return false;
}

int welchesInEinerSprache(const QString& text, const QStringList& deutsch, Qt::CaseSensitivity fall)
{
    for (int i = 0; i < deutsch.size(); ++i)
        if (istInEinerSprache(text, deutsch[i], fall)) return i;
    return -1;
}

bool enthaeltInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall)
{
    for (const QString& form : inAllenSprachen(deutsch))
        if (!form.isEmpty() && text.contains(form, fall)) return true;
    return false;
}
