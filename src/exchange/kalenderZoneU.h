#pragma once
// The computer's time zone as calendar programs read it from an iCalendar
// file: the plain zone name ("Europe/Berlin") with only the rules in force
// now, each from the year it began, not the zone's whole history (which some
// readers refuse). Rules that fall on the nth or last weekday of a month are
// what every reader understands; a zone whose rules are of another kind, and
// UTC itself, get no VTIMEZONE: their times are written in UTC. So are times
// before the year the current rules began.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

struct TZonenRegel {
    bool sommerzeit = false;  // DAYLIGHT, else STANDARD
    QDateTime beginn;         // the first change under the rule: wall-clock time before it (held as UTC)
    int vonSekunden = 0;      // offset from UTC before the change
    int nachSekunden = 0;     // and after it
    QString kuerzel;          // "CEST"
    QString wiederholung;     // RRULE, e.g. "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"; empty for a fixed offset
};

struct TKalenderZone {
    QTimeZone zone;
    QByteArray tzid;  // empty: every time in UTC
    int abJahr = 0;   // the rules hold from this year on
    QList<TZonenRegel> regeln;
    // Whether a local time of that day is written with the TZID (else in UTC).
    bool gilt(const QDate& datum) const { return !tzid.isEmpty() && datum.year() >= abJahr; }
};

// The rules of the zone as they hold in the year (and the next five).
TKalenderZone kalenderZone(const QTimeZone& zone, int jahr);
