#pragma once
// The recycle bin's rules, without a window: the fixed table of kind words,
// loading the entries, restoring one, and emptying the bin.
//
// A kind word arrives from data (other computers' journals write papierkorb
// too), so it never names a table itself: it is looked up in the fixed table
// below, and an entry of an unknown kind is refused.
//
// Emptying deletes for good only records nothing of value still points to:
// a customer, horse, article … that an order, a cash entry, a treatment, a
// live appointment or a service profile refers to stays marked and keeps
// its entry, so invoices and cash entries never lose their customer nor a
// profile its items. Staff entries stay in the bin
// (restorable). Orders and cash entries are never deleted by emptying.
//
// Each kind belongs to the module whose window deletes it (uRechte.h): a
// user sees, restores and empties only the entries of the modules his rights
// open; an entry of an unknown kind needs every right.
#include "uRechte.h"

#include <QString>
#include <QStringList>
#include <vector>

class TDBase;

struct TPapierkorbArt {
    const char* wort;     // as the deleting windows write it
    const char* tabelle;  // record table on restore; nullptr: none
    TRecht recht;         // the module the kind belongs to
};

// The seventeen kinds in their fixed order (the position is the icon).
const std::vector<TPapierkorbArt>& papierkorbArten();
// Position of the kind whose word equals the text exactly; -1 for none.
int papierkorbArtPosition(const QString& wort);
// The record table of a kind word (compared without regard to case); empty
// for an unknown kind and for the kinds without a table.
QString papierkorbTabelle(const QString& wort);
// Kinds whose entries survive emptying: orders in every state and cash
// (the kinds of the tables auftrag and kasse).
bool istBuchhaltungsArt(const TPapierkorbArt& art);

struct TPapierkorbEintrag {
    int id = 0;          // key of the entry
    QString name;
    QString tabelle;     // the kind word as stored
    double loeschdatum = 0;
    int index = 0;       // the record's id in its own table
};

// Every entry the rights open, newest deletion first.
std::vector<TPapierkorbEintrag> ladePapierkorb(TDBase& db, quint16 rechte = nAlleRechte);

// Makes the record live again (with a horse's or an order's appointments)
// and removes the entry, in one transaction. False, and nothing changed,
// for an entry of an unknown kind or of a kind without a table.
bool stelleEintragWiederHer(TDBase& db, const TPapierkorbEintrag& eintrag);

// The number of entries emptying asks about: every entry that is not of a
// bookkeeping kind. Some of them may stay, kept by what refers to their
// record; leerePapierkorb names those.
int zaehleLoeschbare(TDBase& db, quint16 rechte = nAlleRechte);

struct TLeerErgebnis {
    int geloescht = 0;        // records deleted for good
    QStringList behalten;     // names of the records kept because something refers to them
};

// Empties the bin of the entries the rights open, in one transaction.
TLeerErgebnis leerePapierkorb(TDBase& db, quint16 rechte = nAlleRechte);

// The creation date (day number) of an entry's record; 0 when the record is
// gone or the kind unknown.
double erstelltAm(TDBase& db, const TPapierkorbEintrag& eintrag);
