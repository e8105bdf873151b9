#include "uAlleSprachen.h"

#include "uGlobal.h"
#include "uMoKatalog.h"
#include "uTranslate.h"

#include <QDir>

#include <memory>
#include <vector>

namespace {

// Every catalogue below the program folder, opened once per folder.
const std::vector<std::unique_ptr<TMoKatalog>>& alleKataloge()
{
    static QString ordner;
    static bool gelesen = false;
    static std::vector<std::unique_ptr<TMoKatalog>> kataloge;
    if (gelesen && ordner == sProgPfad) return kataloge;
    gelesen = true;
    ordner = sProgPfad;
    kataloge.clear();
    if (ordner.isEmpty()) return kataloge;
    const QDir locale(ordner + QStringLiteral("locale"));
    for (const QString& code : locale.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        auto katalog = std::make_unique<TMoKatalog>();
        if (katalog->oeffne(katalogPfad(ordner, code))) kataloge.push_back(std::move(katalog));
    }
    return kataloge;
}

}  // namespace

QStringList inAllenSprachen(const QString& deutsch)
{
    QStringList formen{deutsch};
    if (deutsch.isEmpty()) return formen;
    for (const auto& katalog : alleKataloge())
        if (const std::optional<QString> form = katalog->uebersetzung(deutsch); form && !formen.contains(*form))
            formen << *form;
    if (const QString jetzt = _(deutsch); !formen.contains(jetzt)) formen << jetzt;
    return formen;
}

bool istInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall)
{
    for (const QString& form : inAllenSprachen(deutsch))
        if (text.compare(form, fall) == 0) return true;
    return false;
}

bool enthaeltInEinerSprache(const QString& text, const QString& deutsch, Qt::CaseSensitivity fall)
{
    for (const QString& form : inAllenSprachen(deutsch))
        if (!form.isEmpty() && text.contains(form, fall)) return true;
    return false;
}
