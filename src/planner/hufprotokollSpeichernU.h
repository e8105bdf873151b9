#pragma once
// Saving a hoof protocol with everything that hangs on it: the protocol row,
// for a new one its link to where it was opened from, the horse's last and
// next shoeing with its shoeing appointments, and, when asked for, the next
// shoeing appointment in the planner. One transaction: a failure leaves none
// of them. With the planner services, because the planner lies above the
// horses.
#include "hufprotokollU.h"

#include <QString>

class TDBase;

struct THufprotokollSpeichern {
    THufprotokoll protokoll;     // id 0: a new protocol
    QString herkunft;            // "terminplaner;<id>", "vorgang;<id>", "kassenbuch;<id>", "pferd;" or empty
    QString pferdName;           // the subject of the planner appointment
    double naechsterTag = 0;     // the next appointment's day; 0 none
    int viertelstunde = -1;      // its time as an entry of aViertelstunden; -1 none chosen
    bool terminAnlegen = false;  // put the next appointment into the planner
};

// The day an appointment begins on, for a protocol opened from it; 0 none.
double beginnDesTermins(TDBase& db, qint64 terminId);

// The quarter hour a new protocol preselects, and the one a next appointment
// without a chosen time takes: now, rounded down to the full or half hour.
int vorgewaehlteViertelstunde();

// Saves as described above; the protocol's id afterwards in s.protokoll.id.
// 1 saved, 2 saved and the planner appointment made. Raises EFehler, for a
// protocol without its date too; nothing is written then.
int speichereHufprotokoll(TDBase& db, THufprotokollSpeichern& s);
