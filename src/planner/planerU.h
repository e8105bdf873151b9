#pragma once
// What the planner window shows of a day or a week, without its window: the
// day list of the period (uTerminListe) turned into planner items — timed
// blocks by position and time, all-day and multi-day items and the public
// holidays in the band above the times — and the due shoeings of the side
// panel (faelligU.h).
//
//   const TPlanerLadung l = ladePlaner(db, zustand.ansicht, zustand.datum, ohneVorgaenge);
//   planer->setzeEintraege(l.eintraege);
#include "faelligU.h"
#include "uTerminListe.h"

#include <QColor>
#include <QString>
#include <vector>

class TDBase;

// One item of the planner: an appearance of an appointment or of a series
// occurrence on one shown day, or a public holiday.
struct TPlanerEintrag {
    enum Art { Termin, Serie, Feiertag };
    Art art = Termin;
    int id = 0;                // termine.id or termineR.id; 0 for a holiday
    int position = 0;          // 0 in the day view, 0 (Monday) … 6 in the week view
    double tag = 0;            // day number
    bool imKopf = false;       // in the band above the times: all day, several days, holiday
    int beginnMinute = 0;      // from midnight
    int endeMinute = 0;        // after beginnMinute
    QString titel;             // HTML: the subject with the planner's links
    QString text;              // HTML: place and remark
    int bild = -1;             // item image (uPlanerBilder.h), -1 none
    QColor farbe;              // the staff member's colour, white without
    QColor kopfFarbe;          // the caption's background; invalid: the scheme's
    QString kategorie;         // the category's name, empty without
    QColor kategorieFarbe;
    QString mitarbeiter;       // the staff member's short name, empty without
    QString herkunft;          // "beschlag", "vorgang" … as the day list says

    // The whole text as the user reads it (the tool tip; a holiday's name).
    QString klartext() const;

    bool istSerie() const { return art == Serie; }
    bool istFeiertag() const { return art == Feiertag; }
};

// The colours of the planner items.
inline constexpr QRgb nMehrtaegigFarbe = 0xFFAC84;
inline constexpr QRgb nFeiertagFarbe = 0x80FF80;

struct TPlanerLadung {
    std::vector<aTerminList> tagesListe;      // sorted by day
    std::vector<TPlanerEintrag> eintraege;    // appointments and holidays
    std::vector<TFaelligerBeschlag> faellige; // marked (markiereGeplanteBeschlaege)
};

// Loads the day (view 0, the given day) or its week (view 1).
// With ohneVorgaenge the appointments of orders are left out.
TPlanerLadung ladePlaner(TDBase& db, int ansicht, double datum, bool ohneVorgaenge);

// The item of one day-list record at its position (its staff, category
// and texts); the planner and the drop of a due shoeing use it.
TPlanerEintrag planerEintrag(TDBase& db, const aTerminList& termin, int position);

// The public holidays among the shown days as header items.
std::vector<TPlanerEintrag> feiertagsEintraege(int ansicht, double datum);

// The first minute of the working day and its end (naktivvon and naktivbis
// are quarter hours of the day).
int aktivVonMinute();
int aktivBisMinute();
