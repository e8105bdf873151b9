/*
 * Maps the program's language codes to ISO 639 codes, then derives from them the default locale,
 * the language's own name and Qt's translation catalogue. isoSprachCode is the first step of every
 * other function here, so "se" and "dk" behave like "sv" and "da" everywhere. setzeSprachLocale
 * and ladeQtUebersetzung keep function-local static state (the code set last, the translator
 * installed last), so repeated calls replace earlier settings instead of adding to them.
 */
#include "uQtUebersetzung.h"

#include "uFormat.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString isoSprachCode(const QString& spracheKurz)
{
    // Lowercased first, so "SE" maps like "se"; an empty code falls back to German.
    const QString code = spracheKurz.toLower();
    if (code == QLatin1String("se")) return QStringLiteral("sv");
    if (code == QLatin1String("dk")) return QStringLiteral("da");
    return code.isEmpty() ? QStringLiteral("de") : code;
}

QLocale sprachLocale(const QString& spracheKurz)
{
    // The language comes from the ISO code alone and the territory from systemLocale; e.g. "de"
    // where systemLocale is Austrian gives QLocale(German, Austria).
    return QLocale(QLocale(isoSprachCode(spracheKurz)).language(), systemLocale().territory());
}

void setzeSprachLocale(const QString& spracheKurz)
{
    // Compared with the code as given, not its ISO form, so switching from "se" to "sv" sets the
    // same locale once more.
    static QString gesetzt;
    if (spracheKurz == gesetzt) return;
    gesetzt = spracheKurz;
    QLocale::setDefault(sprachLocale(spracheKurz));
}

QString spracheInEigenenWorten(const QString& spracheKurz)
{
    // The languages lang.ini knows; Qt would name English "American English".
    static const struct {
        const char* code;
        const char* name;
    } tabelle[] = {{"de", "Deutsch"}, {"en", "English"},  {"fr", "Français"}, {"sv", "Svenska"},
                   {"da", "Dansk"},   {"es", "Español"}, {"it", "Italiano"}};
    const QString code = isoSprachCode(spracheKurz);
    for (const auto& eintrag : tabelle)
        if (code == QLatin1String(eintrag.code)) return QString::fromUtf8(eintrag.name);
    // An unknown code comes back as passed in, not in its lowercased ISO form.
    return spracheKurz;
}

bool ladeQtUebersetzung(const QString& spracheKurz)
{
    // Owns the translator installed last; it must stay alive while installed, so it is removed
    // from the application before being destroyed.
    static std::unique_ptr<QTranslator> installiert;
    if (installiert) {
        QCoreApplication::removeTranslator(installiert.get());
        installiert.reset();
    }
    const QString code = isoSprachCode(spracheKurz);
    // The previous catalogue is already removed at this point, and Qt's built-in texts are
    // English, so nothing is loaded.
    if (code == QLatin1String("en")) return true;
    auto uebersetzer = std::make_unique<QTranslator>();
    // "qt_de" bundles qtbase and the other modules' catalogues.
    if (!uebersetzer->load(QLocale(code), QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(uebersetzer.get());
    installiert = std::move(uebersetzer);
    return true;
}
