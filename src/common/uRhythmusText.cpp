/*
 * Builds and reads the " (N T.)" day suffix of a rhythm text; both functions share mitTagen, so
 * the stored and the shown forms have one layout.
 */
#include "uRhythmusText.h"

#include "uAlleSprachen.h"
#include "uTranslate.h"

#include <QRegularExpression>

namespace {

QString mitTagen(const QString& text, const QString& tage, const QString& kuerzel)
{
    return text + QStringLiteral(" (") + tage + QLatin1Char(' ') + kuerzel + QLatin1Char(')');
}

}  // namespace

QString rhythmusText(const QString& text, int tage)
{
    // Zero days gives no suffix; e.g. ("7 Wochen", 49) gives "7 Wochen (49 T.)".
    return tage != 0 ? mitTagen(text, QString::number(tage), QStringLiteral("T.")) : text;
}

QString rhythmusAnzeige(const QString& gespeichert)
{
    // Captures the text, the digits and a space-free suffix at the very end; e.g. "7 Wochen (49
    // d.)" gives "7 Wochen", "49" and "d.".
    static const QRegularExpression tageAmEnde(QStringLiteral("^(.*) \\((\\d+) ([^ ()]+)\\)$"));
    const QRegularExpressionMatch m = tageAmEnde.match(gespeichert);
    // Only a suffix that istInEinerSprache accepts for "T." is rewritten; any other bracketed
    // ending is left as stored.
    if (!m.hasMatch() || !istInEinerSprache(m.captured(3), QStringLiteral("T.")))
        return gespeichert;
    return mitTagen(m.captured(1), m.captured(2), _("T."));
}
