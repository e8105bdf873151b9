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
    // as a fraction of a day.
    const double wert = eingabeAlsZahl(text).value_or(0.0);
    if (wert <= 0)
        return {};
    const long index = std::lround(wert * 48.0);
    if (index >= long(aViertelstunden.size()))
        return index == long(aViertelstunden.size()) ? QStringLiteral("00:00") : QString();
    return aViertelstunden[std::size_t(index)];
}

QVariant erreichbarWert(const QString& text)
{
    return text.trimmed().isEmpty() ? QVariant(0) : QVariant(text.trimmed());
}
