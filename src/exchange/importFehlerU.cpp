#include "importFehlerU.h"

#include "uDB.h"
#include "uDebugProtokoll.h"
#include "uFehler.h"
#include "uTranslate.h"

#include <QRegularExpression>

QString importFehlerGrund(const EFehler& fehler, const std::function<QString(const QString& spalte)>& spaltenText)
{
    debugZeile(QStringLiteral(" Import: ") + fehler.meldung());
    const auto* motor = dynamic_cast<const ESQLiteException*>(&fehler);
    if (!motor)
        return fehler.meldung();
    if (motor->motorText().isEmpty())
        return _("Die Datenbank hat den Satz abgelehnt.");
    static const QRegularExpression spalteMuster(QStringLiteral("constraint failed: \\w+\\.(\\w+)"));
    if (const QRegularExpressionMatch treffer = spalteMuster.match(motor->motorText()); treffer.hasMatch())
        return _("Die Datenbank nimmt den Wert der Spalte \"%1\" nicht an (%2).")
            .arg(spaltenText(treffer.captured(1)), motor->motorText());
    return _("Die Datenbank hat den Satz abgelehnt (%1).").arg(motor->motorText());
}
