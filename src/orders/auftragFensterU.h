#pragma once
// Rules of the orders window that need no window: the state picture and the
// amounts of a list row, the sums below the list, the month steps of the
// period choice and the lock of the detail.
#include "geldU.h"

#include <QString>
#include <array>

class TDBTable;

// The pictures of the orders window, in the order of its picture list.
enum class TAuftragsBild {
    Auftrag = 0,
    LstGruppe = 1,
    Leistung = 2,
    Artikel = 3,
    Rechnung = 4,
    Geld = 5,
    KasseEin = 6,
    Fibu = 7,
    ArtikelKnapp = 8,
    Storno = 9,
    Bestellung = 10,
    BestellungGedruckt = 11,
    BestellungGeliefert = 12,
    BestellungOffen = 13,
};
// The icon names of the pictures, by their number.
inline constexpr std::array<const char*, 14> aAuftragsBildNamen = {
    "AUFTRAG", "LSTGRUPPE", "LEISTUNG",       "ARTIKEL",       "RECHNUNG",     "GELD",         "KASSE_EIN",
    "FIBU",    "ARTIKEL_MM", "STORNO",        "BESTELLUNG",    "BESTELLUNG_PRINT", "BESTELLUNG_JA", "BESTELLUNG_NEIN"};

// The type text that marks a supplier order ("Bestellung an Lieferant").
inline const QString sLieferantenBestellung = QStringLiteral("Bestellung an Lieferant");

// Whether the order row (current row of the result set) is a supplier order.
bool istLieferantenZeile(const TDBTable& auftrag);
// The state picture of an order row: a supplier order by its delivery and
// print; any other order billed, paid, settled in cash, cancelled or posted,
// the later state winning.
TAuftragsBild auftragsBild(const TDBTable& auftrag);
// The "Typ" cell: the type text, "Storno" for the counter-record of a
// cancellation.
QString auftragsTypText(const TDBTable& auftrag);
// The "Kosten" cell as a value: gross or net, negated for a supplier order.
TCent kostenBetrag(const TDBTable& auftrag, bool brutto);
// The "Bezahlt" cell as a value (shown with gross amounts): the amount paid
// as the order's totals read it (bezahltAusGespeichert).
TCent bezahltBetrag(const TDBTable& auftrag);

// The sums below the list, from the values of every order row.
struct TListenSummen {
    TCent vorgaenge = 0;   // "Summe Vorg.": rows without invoice number
    TCent rechnungen = 0;  // "Summe Rechn.": rows with one
    TCent bezahlt = 0;     // "bezahlt"
};
// Adds the order row (current row of the result set) to the sums.
void addiereZeile(TListenSummen& summen, const TDBTable& auftrag, bool brutto);
// The columns of auftrag addiereZeile reads: a list that reads its rows in
// windows sums every row of its light query with them.
const QStringList& summenSpalten();

// The period choice as the indexes of the month box (0 "* Alle *", 1 …
// 12) and of the year box (0 "* Alle *", 1 the year 1998 …).
struct TMonatsWahl {
    int monat = 0;
    int jahr = 0;
    bool operator==(const TMonatsWahl&) const = default;
};
// One month back: from January (or all months) to December of the year
// before; from the first year to "* Alle *" for both; nothing from
// "* Alle *"/"* Alle *".
TMonatsWahl vorigerMonat(TMonatsWahl wahl);
// One month forward: from "* Alle *"/"* Alle *" to January 1998; from all
// months of a year to its January; from December to January of the next
// year, never beyond the last year of the box (letzterJahrIndex).
TMonatsWahl naechsterMonat(TMonatsWahl wahl, int letzterJahrIndex);
// The captions of the month arrows: "<< Dezember" and "Februar >>" for
// January; for all months "" and ">> Januar".
struct TMonatsPfeile {
    QString zurueck;
    QString vor;
};
TMonatsPfeile monatsPfeile(int monat);

// Whether an order may no longer change: billed or posted, unless the
// service mode is on.
bool istDetailGesperrt(int abgerechnet, int nfibu, bool serviceModus);
