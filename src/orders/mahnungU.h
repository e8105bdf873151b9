#pragma once
// Dunning rules shared by the open-items window, the dunning letters, the
// payment dialog and the side menu's badge. An unpaid invoice passes four
// levels, counted in whole calendar days from its first print (gedrucktam)
// to the working date: level N begins after MahnstufeN days. The gap after
// letter 1 is Mahnstufe2 − Mahnstufe1, after letter 2 Mahnstufe3 − Mahnstufe2,
// after letters 3 and 4 Mahnstufe4 − Mahnstufe3; a letter is due again once
// the gap after the last printed one has passed. An invoice never printed has
// no level.
#include "geldU.h"
#include "uDB_Suche.h"

#include <QString>

#include <array>

class TDBase;
class TDBTable;

// What the rules read of an order.
struct TMahnDaten {
    double gedrucktam = 0;
    std::array<double, 4> briefGedruckt{};  // mahnstufe1druck … mahnstufe4druck, 0 = not printed
    double rechbetrag2 = 0;
    int bezahlt = 0;
    int waehrung = 0;
    TCent bezahltBrutto = 0;  // davonbezahlt as gross (bezahltAusGespeichert)
};
TMahnDaten mahnDatenAus(const TDBTable& auftrag);

// Level 0..4 by the age of the invoice on that date.
int mahnstufe(const TMahnDaten& daten, double arbeitsdatum);

// One step of the walk over the letters (brief 1..4): true when the walk stops
// here, i.e. letter N was never printed (the due flag unchanged), or its gap
// has not yet passed (the due flag cleared); false when the gap has passed.
bool pruefeMahnabstand(int brief, const TMahnDaten& daten, bool& faellig, double arbeitsdatum);

// Whether a dunning letter is due: a level above 0 and no printed letter
// whose gap is still running.
bool istMahnungFaellig(const TMahnDaten& daten, double arbeitsdatum);

// The level the next letter prints: the first letter N whose walk step
// stops (never printed, or printed with its gap still running), else 4; 0
// while the invoice has no level.
int druckMahnstufe(const TMahnDaten& daten, double arbeitsdatum);

// The fee of the highest printed letter (mahngebuehr1 … 4, kept in the main
// currency) in the order's currency; 0 without a printed letter.
TCent holeMahngebuehr(const TMahnDaten& daten);

// The highest letter printed (1..4), 0 when none was.
int hoechsteGedruckteStufe(const TMahnDaten& daten);

// The amounts of a dunning: the invoice's gross amount, the fee of a level
// (nothing while fees are off or for level 0), what was paid (gross) and
// what is still open. The open-items window asks with the highest printed
// level, a dunning letter with the level it prints, which is the same once
// that letter has gone out; so list, window and letter show one amount.
struct TMahnBetrag {
    TCent betrag = 0;
    TCent gebuehr = 0;
    TCent bezahlt = 0;
    TCent gesamt() const { return betrag + gebuehr; }
    TCent offen() const { return betrag + gebuehr - bezahlt; }
};
TMahnBetrag mahnBetrag(const TMahnDaten& daten, int gebuehrStufe);

// Open printed invoices and those due for a letter; recounted by zaehleMahnungen.
extern int nOffeneRechnungen;
extern int nFaelligeMahnungen;
// The context the open-items window opens on, consumed and cleared by it:
// "kunden;" + customer id (that customer's items), "aktuell;-", or empty.
extern QString sMahnungFilter;

// Counts the billed, printed, unpaid invoices that are neither cancelled, nor
// counter-records, nor in the recycle bin, and those of them that are due
// (with an amount above 0), on the working date.
void zaehleMahnungen(TDBase& db);
// istMahnungFaellig with rechbetrag2 > 0 and not paid, as an SQL condition on
// a row of auftrag printed on a day above 0 (gedrucktam > 0.0, as every open
// invoice is) with that many letters printed in a row (folge, 0 to 4),
// the days the settings give bound as its values: the ranges of
// sqlMahnDatum and the earlier dates in which the rule finds it due. The
// count of the side menu counts each range in the open invoices' index.
TSqlBedingung sqlMahnungFaelligBeiFolge(int folge, double arbeitsdatum);
