#pragma once
// The task block: a simple to-do list in the table aufgaben, kept by the
// planner's side panel and ticked off in the current-day view. New tasks
// get no sort position and so come first; the text is bound, never part of
// the SQL text.
#include <QString>
#include <vector>

class TDBase;

struct TAufgabe {
    int id = 0;        // aufgaben.nID
    bool fertig = false;
    QString text;      // as typed
};

// In the order of the list: by position, the new ones (without) first and
// the newest of them on top; without the done ones when erledigteVerbergen.
std::vector<TAufgabe> ladeAufgaben(TDBase& db, bool erledigteVerbergen = false);
// The new task's id; an empty text makes none (0).
int fuegeAufgabeEin(TDBase& db, const QString& text);
void aendereAufgabe(TDBase& db, int aufgabeId, const QString& text);
void setzeAufgabeFertig(TDBase& db, int aufgabeId, bool fertig);
void loescheAufgabe(TDBase& db, int aufgabeId);
