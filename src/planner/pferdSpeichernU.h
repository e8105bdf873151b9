#pragma once
// pferdSpeichernU: saving a horse together with what hangs on it in the
// planner, for the horses window, the new-horse dialog and the quick entry
// of a customer with his horses. No widgets: the windows hand their fields
// over and show the message that comes back. With the planner services and
// not the horse services because the shoeing series and appointment are the
// planner's, which lies above the horses.
#include "pferdDetailU.h"

#include <QString>

class TDBase;

struct TPferdGespeichert {
    int id = 0;          // the saved horse; 0 when nothing was saved
    QString fehler;      // what the user is told when nothing was saved
};

// Saves the horse's detail (id 0: a new horse) in one transaction: the row,
// its stable link when the stable differs from the loaded one, and, when
// a next shoeing is given and it, the rhythm or the name differ from the
// loaded values (`geladen`; default values for a new horse), the shoeing
// series (only with a rhythm) and, when the date differs, the shoeing
// appointment on that day at 12:00. A new horse for a customer
// (fuerBesitzer not 0) is linked to him and shows his name. An empty name
// writes nothing. `gezeigt`: the fields as the window showed the stored
// horse; the row then gets only the columns the user changed (schreibePferd).
TPferdGespeichert speicherePferd(TDBase& db, const TPferdFelder& felder, const TPferdFelder& geladen, int id,
                                 int fuerBesitzer = 0, const std::optional<TPferdFelder>& gezeigt = std::nullopt);

// What the new-horse dialog enters.
struct TNeuesPferd {
    QString name;
    int rassenIndex = 0;          // 0 none
    QString rasse;
    double alter = 0;             // years; 0 when empty
    int rhythmus = 0;             // nid of zbeschlagsrhythmus; 0 none
    QString rhythmusText;
    double naechsterTermin = 0;   // 0 none
    bool mitStall = false;        // the stable part is open
    int stallId = 0;              // a chosen stable; 0: a new one from the fields below
    QString stallName, strasse, land, plz, ort, anrede, ansprechpartner;
};
struct TNeuesPferdGespeichert {
    int pferdId = 0;              // 0 when nothing was saved
    int stallId = 0;              // the stable the horse was put in; 0 none
    QString fehler;
};
// Inserts the horse (an age counted from today), with a next appointment
// its shoeing series (only with a rhythm) and its appointment at 12:00, and
// with the stable part its stable (a new one is inserted); a customer (not
// 0) gets the horse and the stable linked. One transaction; a missing horse
// name, or stable name with the stable part open, writes nothing.
TNeuesPferdGespeichert speichereNeuesPferd(TDBase& db, const TNeuesPferd& daten, int besitzerId);
