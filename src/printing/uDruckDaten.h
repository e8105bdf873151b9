#pragma once
// What drives a form before it is output: a query whose rows the record
// events walk, or a list in memory (the print list of invoices and dunning
// letters, the cash-book rows, the planner's appointments). The lists the
// windows show come from the asking window itself (TDruckAnfrage::
// listenAbfrage), so a printout holds exactly the selection, filters and
// sort order the user sees.
#include "uDruckAnfrage.h"

#include <QByteArray>
#include <memory>

class TDBase;
class TDBTable;

struct TDruckDaten {
    bool weiter = true;               // the output may go on
    bool listenDruck = false;         // driven by a list in memory
    std::unique_ptr<TDBTable> daten;  // the rows of a query-driven form
    QByteArray briefText;             // serial letters: the template's text
};

// The query of a form; empty SQL for the forms driven by a list or printed
// without data (18, 4, 19), and for a window that did not hand its list over.
TListenAbfrage datenAbfrage(int formular, const TDruckAnfrage& anfrage);
bool istListenDruck(int formular);

// Prepares the form's data. A query without rows stops the output with
// "Der Ausdruck ergibt nur eine leere Seite!" (form 8 adds the advice to
// print the order list instead); so does a serial letter whose template
// cannot be read, with its own message.
TDruckDaten bereiteDatenVor(TDBase& db, int formular, const TDruckAnfrage& anfrage);
