#pragma once
// Booking an incoming payment on an invoice: fully paid, paid and settled, or
// a part payment, with the cash discount ("Skonto") or surcharge ("Kredit")
// the invoice's terms grant. The payment dialog of the orders and of the open
// items shows what berechneZahlung computes and books through bucheZahlung.
//
// The rules, all amounts in whole cents of the order's currency:
//  - the invoice amount G is the gross of the lines, cash-rounded, before any
//    discount: a discount booked earlier is never taken off twice;
//  - the deadline is the invoice date (its first print, or the working date
//    while it was never printed) plus the days of the terms; "sofort" (days
//    -1) means the invoice date itself;
//  - a discount is granted when paid on or before the deadline, a surcharge
//    charged when paid after it, and neither while the terms are switched
//    off; the fixed amount of the terms wins over the percent, which is taken
//    of G and rounded to cents;
//  - the final amount is G − discount + dunning fee, always cash-rounded;
//  - the rest is the final amount less what was paid before and now;
//  - a part payment that leaves no rest closes the invoice like "bezahlt";
//  - "bezahlt" (and "bezahlt + ausgleichen") with a payment that leaves a
//    rest asks first, naming the rest: the invoice would close short;
//  - a payment against the invoice's direction asks first, naming by how
//    much it raises the open amount;
//  - a billed invoice keeps the terms it printed whatever payment kind is
//    chosen; the kind then only says how it was paid.
// A counter-record of a cancellation (auftragstyp -99) keeps its amounts
// negated in the computation and as copied in the table, as the order totals
// do (auftragSummenU.h).
#include "geldU.h"

#include <QString>
#include <QStringList>

class TDBase;

// The kind of the terms by the sign of their value.
enum class TBedingungsArt { Keine = 0, Skonto = 2, Kredit = 3 };
TBedingungsArt bedingungsArt(double festerBetrag, double prozent);

// The three choices of the dialog.
enum class TZahlungsWahl { Keine, Bezahlt, Ausgleichen, Teilbezahlt };

// What the booking needs of the order, read once when the dialog opens.
struct TZahlungsAuftrag {
    bool vorhanden = false;
    qint64 id = 0;
    bool storno = false;         // counter-record of a cancellation
    bool festeMwSt = false;      // header VAT rate of an older order
    double festerSatz = 0;
    int waehrung = 0;
    TCent netto = 0;             // rechbetrag
    TCent rechnungsbetrag = 0;   // G
    TCent bezahlt = 0;           // paid before, gross (P)
    TCent mahngebuehr = 0;       // F
    double rechnungsdatum = 0;   // gedrucktam, or the working date when never printed
    int tage = 0;                // skontotage; -1 "sofort"
    double festerBetrag = 0;     // skontobetrag
    double prozent = 0;          // skontoprozent
    int abgerechnet = 0;
    QString rechnungsnr;
    bool istBezahlt = false;     // bezahlt -1
    double bezahltam = 0;
    int bezahltwie = 0;
    QString bezahltwo;
    int konto = 0;               // nKonto2, or the default posting account when 0
    QString kunde;               // "name, vorname (kundennr)"
};

// The order with its customer; vorhanden false when there is none.
TZahlungsAuftrag ladeZahlungsAuftrag(TDBase& db, qint64 auftragId);

// The default account of incoming payments (kontenrahmen.standardkontobuchen);
// 0 when there is none.
int standardKontoBuchen(TDBase& db);

// What "bezahlt auf" offers: the company's two banks (those named), then
// every other place an order was paid to, by name; each once.
QStringList bezahltAufVorschlaege(TDBase& db);

// What the user has chosen in the dialog.
struct TZahlungsEingabe {
    TBedingungsArt art = TBedingungsArt::Keine;  // the terms as now chosen
    double festerBetrag = 0;
    double prozent = 0;          // negative for a surcharge
    bool skontoAn = false;       // the terms apply (the tick box)
    double zahlungsdatum = 0;    // the payment date; 0 = the working date
    TCent zahlung = 0;           // the payment now (X), gross
};
// The input as loaded: the invoice's own terms, ticked as skontoAnfangs says,
// paid on the stored payment date (or the working date).
TZahlungsEingabe eingabeAusAuftrag(const TZahlungsAuftrag& auftrag);

// Whether choosing a payment kind in the dialog takes that kind's terms:
// for an order not billed yet and a cash sale, not for a billed invoice,
// whose printed discount is what the customer was offered.
bool zahlungsartBringtBedingung(const TZahlungsAuftrag& auftrag);

// The last day of the terms.
double skontoFrist(const TZahlungsAuftrag& auftrag);
// Whether the terms are ticked when the dialog opens: whenever the invoice has
// terms, a fixed surcharge included; the payment date decides what they grant.
bool skontoAnfangs(const TZahlungsAuftrag& auftrag);

struct TZahlungsBetraege {
    double frist = 0;
    bool fristEingehalten = false;  // paid on or before the deadline
    TBedingungsArt art = TBedingungsArt::Keine;  // the kind in force (chosen, else loaded)
    TCent bedingung = 0;         // the terms' amount whatever the date (A)
    TCent skonto = 0;            // S: discount (+) or surcharge (−) granted
    TCent endbetrag = 0;         // E
    TCent rest = 0;
};
TZahlungsBetraege berechneZahlung(const TZahlungsAuftrag& auftrag, const TZahlungsEingabe& eingabe);

// The payment now that settles the invoice: the final amount less what was
// paid before.
TCent ausgleichsBetrag(const TZahlungsAuftrag& auftrag, const TZahlungsEingabe& eingabe);

// Why a booking cannot go ahead as it stands.
enum class TZahlungsPruefung {
    Ok,
    KeineWahl,            // none of the three choices made
    BetragFehlt,          // no payment typed while a rest is open
    UeberRechnungswert,   // more than the final amount: ask first
    RestOffen,            // closes the invoice while a rest is open: ask first
};
TZahlungsPruefung pruefeZahlung(TZahlungsWahl wahl, bool betragLeer, const TZahlungsBetraege& betraege,
                                TCent zahlung);

// By how much a payment raises what is still open: one against the
// invoice's direction (a refund, a correction: below 0 on an invoice, above
// 0 on a counter-record), which the dialog books only after a question;
// 0 for any other payment.
TCent erhoehtOffenenBetrag(const TZahlungsBetraege& betraege, TCent zahlung);

// The booking as the user confirmed it.
struct TZahlungsBuchung {
    TZahlungsWahl wahl = TZahlungsWahl::Keine;
    bool betragLeer = true;      // no payment typed: the paid amount stays
    TZahlungsEingabe eingabe;
    double bezahltam = 0;        // 0 = none
    int bezahltwie = 0;
    QString bezahltwo;
    int konto = 0;
    // A payment that takes no terms (one read from a bank statement): the
    // discount is not granted and the stored discount, its percent and the
    // gross stay as they are.
    bool bedingungenBehalten = false;
};

// Whether the booking closes the invoice: "bezahlt", "ausgleichen", or a part
// payment that leaves no rest.
bool schliesstRechnung(const TZahlungsAuftrag& auftrag, const TZahlungsBuchung& buchung);

// Books the payment in one transaction: the account, the discount or
// surcharge and its percent, the paid flag, the amount paid, the date, kind
// and place of payment, and the gross after the discount.
void bucheZahlung(TDBase& db, const TZahlungsAuftrag& auftrag, const TZahlungsBuchung& buchung);
