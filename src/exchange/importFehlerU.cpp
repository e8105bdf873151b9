#include "importFehlerU.h"

#include "uDB.h"
#include "uDebugProtokoll.h"
#include "uFehler.h"
#include "uTranslate.h"
#include "uWertGrenze.h"

#include <QRegularExpression>

QString importFehlerGrund(const EFehler& fehler, const std::function<QString(const QString& spalte)>& spaltenText)
{
    debugZeile(QStringLiteral(" Import: ") + fehler.meldung());
    const auto* motor = dynamic_cast<const ESQLiteException*>(&fehler);
    if (!motor || motor->istPlatteVoll())
        return fehler.meldung();
    // The journal's bound refused a value or the row: its own message names
    // the field and the limit and holds no value; the engine's bare refusal
    // gets the bound's words without them.
    if (istZuLang(*motor))
        return motor->motorText().isEmpty() ? motor->meldung() : meldungWertZuLang({});
    if (motor->motorText().isEmpty())
        return _("Die Datenbank hat den Satz abgelehnt.");
    static const QRegularExpression spalteMuster(QStringLiteral("constraint failed: \\w+\\.(\\w+)"));
    if (const QRegularExpressionMatch treffer = spalteMuster.match(motor->motorText()); treffer.hasMatch())
        return _("Die Datenbank nimmt den Wert der Spalte \"%1\" nicht an (%2).")
            .arg(spaltenText(treffer.captured(1)), motor->motorText());
    return _("Die Datenbank hat den Satz abgelehnt (%1).").arg(motor->motorText());
}
