#pragma once
// The period of the bookkeeping window: up to three consecutive months, the
// last of them the month of a chosen date. Ticking the first and the third
// month ticks the second too, so a period never has a gap.
#include <QDate>
#include <QString>
#include <array>

struct TFiBuZeitraum {
    QDate datum;                            // a day in the last of the three months
    std::array<bool, 3> haken{false, false, true};

    // The first day of month i (0 the earliest, 2 the month of datum).
    QDate monat(int i) const;
    // "Jan.'24": the month's short name, "'" and the year's last two digits.
    QString titel(int i) const;
    // Ticks the middle month when the first and the last are ticked.
    void schliesseLuecke();
    bool leer() const { return !haken[0] && !haken[1] && !haken[2]; }
    // First and last day of the ticked months (day numbers); 0 when none.
    double von() const;
    double bis() const;
    // The period text of a run (names the FlexFibu file): the first month's
    // title and "_" when ticked, then the titles of the other ticked months.
    QString zeitraumText() const;
    // Moves the months by n (negative: back), to the first day of the month.
    void verschiebe(int n);
};
