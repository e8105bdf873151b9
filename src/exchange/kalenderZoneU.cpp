/*
 * Derives from a Qt time zone the yearly rules that an iCalendar VTIMEZONE can state.
 * wechselImJahr lists one year's offset changes as wall-clock times. kalenderZone takes the given
 * year's changes as the pattern and accepts it only when there are none (a fixed non-zero offset)
 * or exactly two. It then checks with passt that each of the next five years repeats the pattern
 * on the same nth or last weekday, and walks back year by year to find when the pattern began. Any
 * mismatch leaves tzid empty, so every time is written in UTC.
 */
#include "kalenderZoneU.h"

namespace {

const char* const kWochentage[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Rules are checked this many years ahead: a rule that holds only now is no rule.
const int kJahreVoraus = 5;

// A wall-clock time kept without a zone: UTC as container, so that times
// in the hour the clocks skip stay as they are.
QDateTime wanduhr(const QDate& tag, const QTime& zeit)
{
    return QDateTime(tag, zeit, QTimeZone::utc());
}

struct TWechsel {
    QDateTime lokal;  // local time before the change, no zone
    int von = 0;
    int nach = 0;
    bool sommerzeit = false;
    QString kuerzel;
};

QList<TWechsel> wechselImJahr(const QTimeZone& zone, int jahr)
{
    QList<TWechsel> liste;
    const QDateTime von(QDate(jahr, 1, 1), QTime(0, 0), QTimeZone::utc());
    const QDateTime bis(QDate(jahr + 1, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (const QTimeZone::OffsetData& d : zone.transitions(von, bis)) {
        // The offset one second before the change is the one in force before it. A change whose
        // new offset equals it only renames the zone.
        const int vorher = zone.offsetFromUtc(d.atUtc.addSecs(-1));
        if (vorher == d.offsetFromUtc)
            continue;  // only the name changed
        // The change's moment on the old wall clock. For example, 01:00 UTC with +3600 before it
        // gives 02:00 local.
        const QDateTime lokal = d.atUtc.addSecs(vorher);
        liste << TWechsel{wanduhr(lokal.date(), lokal.time()), vorher, d.offsetFromUtc, d.daylightTimeOffset != 0,
                          d.abbreviation};
    }
    return liste;
}

// The week of the month a rule names: 1 .. 4, or -1 for the last.
int wocheImMonat(const QDate& tag)
{
    // A day in the last seven of the month counts as the last one. 31 March gives 31 > 24, so -1.
    // 12 March gives (12-1)/7+1 = 2.
    return tag.day() > tag.daysInMonth() - 7 ? -1 : (tag.day() - 1) / 7 + 1;
}

// The day the rule of that change falls on in another year.
QDate tagDerRegel(const QDate& muster, int jahr)
{
    const int woche = wocheImMonat(muster);
    if (woche < 0) {
        QDate tag(jahr, muster.month(), QDate(jahr, muster.month(), 1).daysInMonth());
        while (tag.dayOfWeek() != muster.dayOfWeek())
            tag = tag.addDays(-1);
        return tag;
    }
    // From the first of the month forward to the weekday, then whole weeks on. The second Sunday
    // is the first Sunday plus 7 days.
    QDate tag(jahr, muster.month(), 1);
    while (tag.dayOfWeek() != muster.dayOfWeek())
        tag = tag.addDays(1);
    return tag.addDays(7 * (woche - 1));
}

bool passt(const QTimeZone& zone, const QList<TWechsel>& muster, int fest, int jahr)
{
    const QList<TWechsel> wechsel = wechselImJahr(zone, jahr);
    // A year without changes matches only when it has none either and its offset on 1 July is the
    // same.
    if (muster.isEmpty())
        return wechsel.isEmpty() && zone.offsetFromUtc(QDateTime(QDate(jahr, 7, 1), QTime(0, 0), QTimeZone::utc())) == fest;
    if (wechsel.size() != muster.size())
        return false;
    for (qsizetype i = 0; i < muster.size(); ++i) {
        const TWechsel& m = muster.at(i);
        const TWechsel& w = wechsel.at(i);
        if (w.von != m.von || w.nach != m.nach || w.sommerzeit != m.sommerzeit || w.lokal.time() != m.lokal.time() ||
            w.lokal.date() != tagDerRegel(m.lokal.date(), jahr))
            return false;
    }
    return true;
}

}  // namespace

TKalenderZone kalenderZone(const QTimeZone& zone, int jahr)
{
    TKalenderZone ergebnis;
    ergebnis.zone = zone;
    if (!zone.isValid() || zone.id().isEmpty())
        return ergebnis;
    const QList<TWechsel> muster = wechselImJahr(zone, jahr);
    const int fest = zone.offsetFromUtc(QDateTime(QDate(jahr, 7, 1), QTime(0, 0), QTimeZone::utc()));
    // No rules are produced for a zone without changes at offset zero, or for a year with one,
    // three or more changes.
    if ((muster.isEmpty() && fest == 0) || (!muster.isEmpty() && muster.size() != 2))
        return ergebnis;
    for (int j = jahr + 1; j <= jahr + kJahreVoraus; ++j)
        if (!passt(zone, muster, fest, j))
            return ergebnis;
    int abJahr = jahr;
    // The walk back stops at 1900, so it always ends.
    while (abJahr > 1900 && passt(zone, muster, fest, abJahr - 1))
        --abJahr;

    ergebnis.tzid = zone.id();
    ergebnis.abJahr = abJahr;
    if (muster.isEmpty()) {
        const QDateTime mitte(QDate(jahr, 7, 1), QTime(0, 0), QTimeZone::utc());
        // A fixed offset becomes one STANDARD rule from 1 January of abJahr, with equal offsets
        // before and after and no RRULE.
        ergebnis.regeln << TZonenRegel{false, wanduhr(QDate(abJahr, 1, 1), QTime(0, 0)), fest, fest,
                                       zone.abbreviation(mitte), QString()};
        return ergebnis;
    }
    for (const TWechsel& m : muster) {
        const QDate tag = m.lokal.date();
        const int woche = wocheImMonat(tag);
        // Each change's rule begins on its day in abJahr. BYDAY joins the week from wocheImMonat
        // with the weekday, e.g. "-1SU" for a last Sunday or "2SU" for a second one.
        ergebnis.regeln << TZonenRegel{m.sommerzeit,
                                       wanduhr(tagDerRegel(tag, abJahr), m.lokal.time()),
                                       m.von,
                                       m.nach,
                                       m.kuerzel,
                                       QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYDAY=%2%3")
                                           .arg(tag.month())
                                           .arg(woche)
                                           .arg(QLatin1String(kWochentage[tag.dayOfWeek() - 1]))};
    }
    return ergebnis;
}
