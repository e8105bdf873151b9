#pragma once
// The planner's list view: the single appointments from a day to the end of
// its month (optionally only those whose subject or remark contains a
// search text) and below them every appointment series, with the links of
// their action column (hoof protocol and order of a shoeing appointment).
// Rows in the recycle bin are not listed.
#include <QString>
#include <optional>
#include <vector>

class TDBase;

struct TListenTermin {
    int id = 0;
    bool serie = false;       // a row of termineR
    QString thema;            // HTML with the planner's links
    QString ort;
    QString beginn;           // "03.03.2025 09:00", parts of 0 left out
    QString ende;             // single appointments: end date and time; series: the end time
    QString art;              // series: "rhythm.", "wöch. Montag", "monat. 15.", "jährl. 24.12."
    QString bemerkung;        // HTML with the planner's links
    QString aktion;           // HTML links: "hufprotokoll;…", "vorgang;…"
    double beginnTag = 0;     // the appointment's day (single appointments)
};

// The single appointments from the day to the end of its month, by begin.
std::vector<TListenTermin> ladeMonatsTermine(TDBase& db, double ab, const QString& suchtext = {});
// Every series, by start.
std::vector<TListenTermin> ladeSerien(TDBase& db);
// One row again (after the appointment dialog changed it); none when it is gone.
std::optional<TListenTermin> ladeListenTermin(TDBase& db, int id, bool serie);

// The last day of the month of the day.
double letzterTagDesMonats(double tag);
