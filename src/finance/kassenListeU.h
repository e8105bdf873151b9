#pragma once
// The list builder of the cash book: the rows of one view (a day, month,
// quarter or year, a customer, supplier or staff member, a search, the
// entries grouped by text) as aList rows, with the opening balance of the
// period, the sums, the balance, the closing stock and the VAT per rate.
//
// Rules:
//  - a period view (day, month, quarter, year) begins with the opening row:
//    the balance of every live entry and paid order from 1 January of the
//    year up to the period (a year's opening-stock entry, the entry named
//    "Anfangsbestand", included); with nurAnfang the balance of the whole
//    year before the date instead, which proposes the next opening stock;
//  - the year's opening-stock entry is not listed as an entry: it becomes the
//    opening row (keeping its id, so the window can open it) and counts as
//    opening stock, not as income of the period; views without an opening
//    row list it as the entry it is;
//  - cancelled entries (papierkorb 2) are listed, marked and without amount,
//    and count in no sum; entries in the recycle bin are never listed;
//  - a paid order shows what was paid (the gross paid amount, negative for
//    the counter-record of a cancelled invoice) and the VAT in that payment
//    per rate of its lines, the invoice's VAT taken in the paid share;
//  - with brutto set, net entries of a net-accounting business are shown
//    gross; the VAT of a row is taken from the amount as shown;
//  - every sum (period, opening, closing, VAT per rate) is in the main
//    currency, each amount converted first;
//  - rows are sorted by their date (the payment date for date kind "Z", when
//    set) and then by number, numbers with digits in their numeric order
//    ("E9" before "E10"); the category view keeps direction, text and date.
// Two queries for the cash entries (opening balance and rows), two for the
// orders and one for the lines of all orders listed, whatever the number of
// rows.
#include "kasseU.h"

#include <QChar>

enum class TKassenModus : quint8 {
    Kunde = 0,
    Monat = 1,
    Tag = 2,
    Jahr = 3,
    Alles = 4,
    Lieferant = 5,
    Mitarbeiter = 6,
    Suche = 7,
    Quartal = 8,
    Kategorie = 9,
};

struct TKassenAbfrage {
    TKassenModus modus = TKassenModus::Jahr;
    qint64 kunde = 0;
    qint64 lieferant = 0;
    qint64 mitarbeiter = 0;
    // Any day of the year; the first day of the month or quarter; the day.
    double datum = 0;
    bool brutto = true;           // net amounts of net accounting shown gross
    QChar datumsArt = QLatin1Char('T');  // 'T' date of the entry, 'Z' payment date
    bool eintragsDatum = true;    // cash entries by their own date whatever the date kind
    bool nurAnfang = false;       // only the opening balance of the year before
    int zahlart = kZahlartAlle;   // payment-kind choice (kasseU.h)
    QString suchFeld;             // search: a column of kasse (kassenSuchFelder)
    QString suchText;
};

struct TKassenListe {
    TKassenModus modus = TKassenModus::Jahr;
    std::vector<aList> zeilen;    // [opening row,] data rows, sum, balance, closing, totals
    int datenZeilen = 0;          // cash rows and order rows
    bool mitAnfangszeile = false;
    // In the main currency:
    TCent anfangsbestand = 0;
    TCent einnahmen = 0;          // of the period, without the opening stock
    TCent ausgaben = 0;
    TCent endbestand() const { return anfangsbestand + einnahmen - ausgaben; }
    TMwStSummen mwstEingang;      // VAT per rate of the income rows
    TMwStSummen mwstAusgang;
    TCent mwstEingangSumme = 0;
    TCent mwstAusgangSumme = 0;

    // The four summary rows at the end (present after every build).
    const aList& summenZeile() const { return zeilen[zeilen.size() - 4]; }
    const aList& saldoZeile() const { return zeilen[zeilen.size() - 3]; }
    const aList& endbestandZeile() const { return zeilen[zeilen.size() - 2]; }
    const aList& einAusZeile() const { return zeilen[zeilen.size() - 1]; }
};

// Whether the view has an opening row (day, month, quarter, year).
bool hatAnfangszeile(TKassenModus modus);
// Whether the view lists paid orders.
bool zeigtAuftraege(TKassenModus modus);

TKassenListe fuelleKassenListe(TDBase& db, const TKassenAbfrage& abfrage);

// The columns of kasse the search may use.
QStringList kassenSuchFelder(TDBase& db);

// The days of the year (day numbers, ascending) with a cash entry or a paid
// order, orders by payment date or by order date.
QList<int> kassenTageDesJahres(TDBase& db, int jahr, bool nachZahlungsdatum);

// A person of the cash book's side lists with its count and sum of the year
// (cash entries in the main currency and, for customers, paid orders).
struct TKassenPerson {
    qint64 id = 0;
    QString name, vorname, kundennr, status;
    bool deaktiv = false;
    int anzahl = 0;
    TCent summe = 0;
};
// Customers and suppliers with entries in the year; every staff member.
QList<TKassenPerson> kassenKunden(TDBase& db, int jahr);
QList<TKassenPerson> kassenLieferanten(TDBase& db, int jahr);
QList<TKassenPerson> kassenMitarbeiter(TDBase& db, int jahr);

// The payment kinds a user may filter by: id and text, in id order.
QList<QPair<int, QString>> zahlungsartenZurAuswahl(TDBase& db);
