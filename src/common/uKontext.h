#pragma once
// The context one window hands another when it opens it on a record: a kind
// word, ";" and an id ("kunden;17", "vorgang;40"). The registry carries it
// as text (zeigeKontextIn, fuehreBefehlAus, a dialog's context field);
// TKontext::text() and TKontext::ausText() are the only places that text is
// written and read, with the words the windows of earlier versions used.
// The page a dialog opens on is a context of its own, TSeitenKontext.
#include <QString>
#include <optional>

enum class TKontextArt {
    Keiner,
    Vorgang,       // "vorgang": an order (payment dialog, hoof protocol)
    Mahnung,       // "mahnung": an order of the open items (payment dialog)
    Kunden,        // "kunden": a customer (cash book, open items, orders)
    Besitzer,      // "besitzer": a customer (profiles, a new order)
    Lieferant,     // "lieferant": a supplier (orders)
    Lieferanten,   // "lieferanten": a supplier, as the supplier window says it (cash book, articles)
    Mitarbeiter,   // "mitarbeiter": a staff member (cash book, orders)
    Pferd,         // "pferd": a horse (profiles, a new order, a shoeing appointment, hoof protocol)
    Pferde,        // "pferde": a horse's orders
    PferdAuftrag,  // "pferdauftrag": one order, from the horse window
    Terminplaner,  // "terminplaner": an appointment (a new order, hoof protocol, orders)
    Kassenbuch,    // "kassenbuch": a cash entry (hoof protocol)
    Kasse,         // "kasse": one order, from the cash book
    FiBu,          // "fibu": one order, from the bookkeeping window
    Mahnungen,     // "mahnungen": one order, from the open items
    Behandlung,    // "behandlung": one order
    Aktuell,       // "aktuell": one order, from the current-day view; all open items
};

struct TKontext {
    TKontextArt art = TKontextArt::Keiner;
    qint64 id = 0;

    // "kunden;17"; empty for none.
    QString text() const;
    // The context of a text: the kind by the word before the first ";", the
    // id after it (0 when it is no number); none for any other word.
    static TKontext ausText(const QString& text);

    bool operator==(const TKontext&) const = default;
};

// The page a dialog or window opens on, by its number or name, and for some
// a value after ";": "9" (the options' page 9), "tabKasse", "3;2024" (the
// statistics of kind 3 for 2024).
struct TSeitenKontext {
    QString seite;
    // Initialised, so that a page alone (TSeitenKontext{"9"}) names no field it leaves out.
    std::optional<QString> wert = std::nullopt;

    // "3;2024", or the page alone without a value.
    QString text() const;
    static TSeitenKontext ausText(const QString& text);

    bool operator==(const TSeitenKontext&) const = default;
};
