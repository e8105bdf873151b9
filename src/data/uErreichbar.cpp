#include "uErreichbar.h"

#include "uDatum.h"
#include "uFormat.h"

#include <cmath>

QString erreichbarAus(const QString& gespeichert)
{
    const QString text = gespeichert.trimmed();
    if (text.isEmpty() || text == QLatin1String("0"))
        return {};
    if (text.contains(QLatin1Char(':')))
        return text.left(5);
    // An older row: the index of the quarter-hour list times 30 minutes,
    // as a fraction of a day (none at 0 or below).
    const std::optional<double> wert = eingabeAlsZahl(text);
    if (wert && *wert <= 0)
        return {};
    const long index = wert ? std::lround(*wert * 48.0) : -1;
    if (index == long(aViertelstunden.size()))
        return QStringLiteral("00:00");
    if (index >= 0 && index < long(aViertelstunden.size()))
        return aViertelstunden[std::size_t(index)];
    // Any other text is shown as it is stored, so the field says what the
    // row holds.
    return text.left(5);
}

QVariant erreichbarWert(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant(0) : QVariant(text.trimmed());
}
