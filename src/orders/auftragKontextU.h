#pragma once
// The view context of the orders window: which orders its list shows when
// another window opens it on a record (a customer's, a horse's, one order).
// Callers build it as a value; the registry carries it to the window as text
// (zeigeKontextIn(kFensterVorgaenge, kontext.text())) in the form of every
// record context (uKontext.h): a kind word, ";" and the id ("kunden;17",
// "pferdauftrag;40").
#include <QString>

enum class TAuftragKontextArt {
    Liste,         // none: the orders of the chosen period
    Kunde,         // "kunden": a customer's orders, supplier orders left out
    Lieferant,     // "lieferant": a supplier's orders
    Mitarbeiter,   // "mitarbeiter": the orders of a staff member
    Pferd,         // "pferde": the orders of a horse
    PferdAuftrag,  // "pferdauftrag": one order, from the horse window
    Terminplaner,  // "terminplaner": one order, from the planner
    FiBu,          // "fibu": one order, from the bookkeeping window
    Kasse,         // "kasse": one order, from the cash book (never order 0)
    Mahnungen,     // "mahnungen": one order, from the open items
    Behandlung,    // "behandlung": one order
    Aktuell,       // "aktuell": one order, from the current-day view, which also sets the period
};

struct TAuftragKontext {
    TAuftragKontextArt art = TAuftragKontextArt::Liste;
    qint64 id = 0;  // the customer, supplier, staff member, horse or order

    // "kunden;17"; empty for the plain list.
    QString text() const;
    // The context of a text: by its leading word ("lieferanten;4" is a
    // supplier's too), the id after the first ";" (0 when it is no number);
    // the plain list for any other text.
    static TAuftragKontext ausText(const QString& text);

    bool operator==(const TAuftragKontext&) const = default;
};
