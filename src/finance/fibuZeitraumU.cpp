/*
 * Turns a chosen date and three ticks into a run's period: month i counts back from the date's
 * month, and von, bis and the period text look only at the ticked months.
 */
#include "fibuZeitraumU.h"

#include "uDatum.h"
#include "uFormat.h"

QDate TFiBuZeitraum::monat(int i) const
{
    // i - 2 makes month 2 the date's own; starting from day 1 keeps addMonths from clipping a
    // 31st.
    return QDate(datum.year(), datum.month(), 1).addMonths(i - 2);
}

QString TFiBuZeitraum::titel(int i) const
{
    const QDate m = monat(i);
    return aMonatsKurz[size_t(m.month() - 1)] + QLatin1Char('\'') +
           QStringLiteral("%1").arg(m.year() % 100, 2, 10, QLatin1Char('0'));
}

void TFiBuZeitraum::schliesseLuecke()
{
    if (haken[0] && haken[2]) haken[1] = true;
}

double TFiBuZeitraum::von() const
{
    for (int i = 0; i < 3; ++i)
        if (haken[size_t(i)]) return tagesnummerAusDatum(monat(i));
    return 0;
}

double TFiBuZeitraum::bis() const
{
    for (int i = 2; i >= 0; --i)
        if (haken[size_t(i)]) return tagesnummerAusDatum(monat(i).addMonths(1).addDays(-1));
    return 0;
}

QString TFiBuZeitraum::zeitraumText() const
{
    QString text = haken[0] ? titel(0) + QLatin1Char('_') : QString();
    if (haken[1]) text += titel(1);
    if (haken[2]) text += titel(2);
    return text;
}

void TFiBuZeitraum::verschiebe(int n)
{
    datum = QDate(datum.year(), datum.month(), 1).addMonths(n);
}
