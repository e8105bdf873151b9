#pragma once
// terminU: keeps the appointment tables in step with the rest of the
// program. Every new order (and, when wanted, a cash entry) gets its planner
// appointment from erzeugeTermin; the horse windows and the hoof protocol
// keep a horse's shoeing series and its next shoeing appointment here; the
// planner writes moved items back through verschiebeTermin; the new-order,
// cash-entry and order-from-appointment dialogs ask findeFreienTermin for
// the next free time of a day. Every write goes through the typed record
// writer, the rows of one operation in one transaction.
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;
struct TPlanerZustand;

// The header of the planner: the caption above each shown day and the title
// with the week number and the week's first and last day of the planner's
// view.
struct TPlanerKopf {
    QStringList spalten;  // one caption (day view) or seven (week view)
    QString titel;
};
TPlanerKopf setzePlanerKopf(const TPlanerZustand& zustand);

// The planner appointment of an order (origin "Vorg.") or a cash entry
// ("Kasse"): subject "<origin> => <link to the record with the caption>",
// remark "Kunde => <customer link><br>Pferd(e) => <horse list>", on the
// date, from the start time "hh:mm" (empty: no time) for the length of the
// duration index (entry i is (i + 1) × 15 minutes; index 0 writes no end,
// which shows as 30 minutes). An end after 23:59 is kept at 23:59. The
// horse list is HTML (horse links) and is stored as given; the caption and
// the customer name are escaped. A start time that is no time raises
// EConvertError and writes nothing. Returns the new appointment's id.
int erzeugeTermin(TDBase& db, int vorgangId, int pferdId, int mitarbeiterId, int kundeId, double datum,
                  const QString& ursprung, const QString& linkText, const QString& kundenName,
                  const QString& pferdeText, const QString& startZeit, int dauerIndex);

// "hh:mm" as minutes after midnight ("24:00", the end of the day, is
// 1440); EConvertError "… ist keine gültige Uhrzeit!" for anything else.
int minutenAusUhrzeit(const QString& text);

// The time of day at which a planner row (slot × nzeiteinheit minutes) begins;
// at most 23:59.
double slotZuUhrzeit(int slot);

// What writing a moved item back did.
enum class TVerschiebung {
    Keine,            // the appointment is gone (or the position is no shown day)
    Verschoben,
    VorgangGesperrt,  // the appointment moved; its order is billed or posted and kept its date
};

// This week's Monday, the whole day (by the computer's clock): a shoeing
// placed in the planner on it or later is the horse's next shoeing, however
// it gets there (dragged, dropped from the due list, saved in the dialog).
double beschlagsWochenanfang();

// Writes a moved or resized planner item back: the appointment to the shown
// day of the planner's view (day view) or the week day at position 0..6, from the first slot to the
// end slot; an order's appointment also moves the order's date and time
// (not those of a billed or posted order), a cash entry's the entry's date,
// time and working minutes, a horse's shoeing appointment (when moved to
// this week's Monday or later, beschlagsWochenanfang) the horse's next
// shoeing. One transaction.
TVerschiebung verschiebeTermin(TDBase& db, const TPlanerZustand& zustand, int terminId, int ersterSlot, int endSlot, int position);

// An order whose appointment moved follows it: its date, time of day and,
// when given, its staff member. A billed or posted order keeps them: false
// when its date or time of day then differs from the appointment's, true
// when it already holds them. A missing order is left alone.
bool uebertrageTerminAufVorgang(TDBase& db, int vorgangId, double tag, double uhrzeit, std::optional<int> mitarbeiter = {});

// Deletes one appointment, or a whole series with every occurrence.
void loescheTermin(TDBase& db, int terminId);
void loescheTerminSerie(TDBase& db, int serienId);

// The horse's shoeing-rhythm series (one per horse): updated, or inserted
// (then true). A horse without a rhythm (no rhythm id, or one without days)
// gets no series; one it had stops showing (its rhythm set to 0).
bool speichereBeschlagsRhythmus(TDBase& db, int pferdId, const QString& pferdName, int rhythmusNid, double start);

// The horse's shoeing appointment of this week or later: the first one from
// this week's Monday 00:00 on is updated, or a new one is inserted; from the
// time of day for 30 minutes. Returns its id.
int speichereBeschlagsTermin(TDBase& db, int pferdId, const QString& pferdName, double ersterTag, double letzterTag,
                             double zeit);

// The first free quarter hour of the day as its number s = 1 … 96 (the time
// (s − 1) × 15 minutes): today from the quarter hour after the half hour
// begun, other days from the planner's first active time. Appointments in the
// recycle bin and all-day appointments do not block a time; one without end
// time blocks 30 minutes. -1 when nothing is free before 23:30, with the HTML
// note in html; konflikt names the last appointment that was in the way.
int findeFreienTermin(TDBase& db, QString& konflikt, QString& html, double tag);
