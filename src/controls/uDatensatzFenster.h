#pragma once
// What the windows of other subsystems may ask a work window for: show a
// record, show the records of their context, start a new record, refresh a
// row, link a record to a customer. A work window that answers such requests
// implements this interface beside its window base; the others reach it
// through the registry by its key (zeigeDatensatzIn(kFensterPferde, 17),
// oeffneDatensatzFenster in uFensterRegister.h), so they need neither its
// header nor its library, and the registry's rights check applies.
//
// Every function answers false when the window does not take that request;
// a window overrides the ones it serves.
#include <QString>
#include <functional>

// A customer asks the horses or stables window for a record linked to him:
// a new one (its save links it) or one the user chooses from the list.
struct TBesitzerVerknuepfung {
    int besitzerId = 0;
    // "Brandt, Anna", for the window's caption and message.
    QString besitzerName;
    bool neu = false;
    // Runs once the record is linked to the customer, with its id.
    std::function<void(int datensatzId)> verbunden;
};

class TDatensatzFenster {
public:
    virtual ~TDatensatzFenster() = default;

    // Selects the record in the list and shows its detail; false (after the
    // window's message) when it does not hold the record.
    virtual bool zeigeId(int id) { return false; }
    // The record as zeigeId; a search the user typed in the list is first
    // set to `suchanfang` (the first letter of the record's name as the
    // opener shows it), so the list stays narrowed around the record.
    virtual bool zeigeIdMitSuche(int id, const QString& suchanfang) { return false; }
    // The record as zeigeId, the list first limited to the records linked to
    // the opener's record `verbundenMit` (the horses of a customer, the
    // owners of a horse) until it is filled anew.
    virtual bool zeigeIdUnter(int id, int verbundenMit) { return false; }
    // The records of the opener's context: "kunden;17", "lieferanten;4",
    // "pferdauftrag;40" … as the window documents them.
    virtual bool zeigeKontext(const QString& kontext) { return false; }
    // Starts a new record (a new income in the cash book).
    virtual bool legeNeuAn() { return false; }
    // The list filled anew with the row of that record refreshed (added
    // when missing), after another window wrote it; selected, unless the
    // detail shows another record, which stays current with its changes.
    virtual bool fuelleListeMit(int id) { return false; }
    // A record for the customer: a new one or the user's choice.
    virtual bool verknuepfeMitBesitzer(const TBesitzerVerknuepfung& verknuepfung) { return false; }
    // The open-items window from the current-day view: all years, then the
    // due reminders.
    virtual bool mahneAutomatisch() { return false; }
};
