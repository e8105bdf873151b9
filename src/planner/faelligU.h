#pragma once
// The due-shoeing list of the planner's side panel: the shoeings of the
// shown day or week that have no time yet (a horse's shoeing appointment
// without time, an occurrence of its shoeing-rhythm series), each marked as
// planned when another appointment of the period names the horse; dropping
// one on a planner cell gives it its day and time.
#include <QSet>
#include <QString>
#include <vector>

class TDBase;
struct TPlanerZustand;
struct aTerminList;
struct TPlanerEintrag;

struct TFaelligerBeschlag {
    QString schluessel;     // "beschlag;ID" (termine) or "brhythmus;ID" (termineR)
    double tag = 0;
    QString zeitspanne;     // "09:00 - 09:30", empty without time
    QString thema;          // the subject, HTML with its horse link
    int pferdId = 0;
    QString pferdName;
    bool geplant = false;   // another appointment of the period names the horse
    int bild = -1;          // after marking: 1 planned shoeing, 2 planned rhythm

    bool istRhythmus() const;
    int id() const;         // the id after the ";"
    // Column text: date, time span, subject and the mark ("(geplant)", or
    // the link "nä.Woche" for an unplanned horse).
    QString html() const;
};

// The horses with a shoeing appointment in the day list (any day of it).
QSet<int> pferdeMitBeschlag(const std::vector<aTerminList>& liste);
// Whether a rhythm occurrence's horse is among them: then the occurrence is
// not listed.
bool beschlagSchonGeplant(const aTerminList& eintrag, const QSet<int>& pferdeMitBeschlag);

TFaelligerBeschlag faelligerBeschlag(const aTerminList& eintrag);

// Marks the rows whose horse another appointment of kind 0, 1 or 2 of the
// day list names: by a link to the horse, or by its name as a whole word in
// the subject or remark.
void markiereGeplanteBeschlaege(std::vector<TFaelligerBeschlag>& zeilen, const std::vector<aTerminList>& liste);

// Drops the due shoeing on the planner cell: the shown day (day view) or the
// week day of the position in the planner's view, from the slot for one slot. A shoeing appointment
// moves there; for a rhythm occurrence the horse's shoeing appointment of
// this week or later is made (or moved) there. The horse's next shoeing
// follows by the rule of verschiebeTermin. False with the message for a
// horse that is planned already, and for a row without a horse link.
bool planeFaelligenBeschlag(TDBase& db, const TPlanerZustand& zustand, const TFaelligerBeschlag& zeile, int slot, int position, TPlanerEintrag& eintrag,
                            QString& meldung);
