#pragma once
// What an order costs: the one computation of an order's totals, used alike by
// the orders window, the invoice print, the dunning letters, the payment
// dialog and the exports, so no two places ever show different amounts.
//
// The rules, all in whole cents, every rounding half away from zero:
//  - each line amount is count × unit price rounded to cents before the lines
//    are summed (so the line totals on an invoice add up to its net or gross
//    sum);
//  - the lines are summed per VAT rate; the VAT of each rate is rounded once,
//    from the rate's net sum (net accounting: net × rate/100) or from its
//    gross sum (gross accounting: gross × rate/(100 + rate)); only when net
//    prices are printed gross (RechpostenBrutto) each line's VAT is rounded
//    with its line, so the gross lines on paper add up to the invoice amount;
//  - net + VAT = the gross before discount (bruttoVorSkonto), to the cent;
//  - the invoice amount is that gross cash-rounded (NachkommaRunden);
//  - the stored gross (auftrag.rechbetrag2) is the invoice amount less the
//    discount booked with the payment (auftrag.skonto), cash-rounded again;
//    the discount and every cash rounding are amounts of their own;
//  - a counter-record of a cancellation (auftragstyp -99) holds copies of the
//    invoice's lines: every amount of it is negated, the discount included;
//    its paid amount is read by bezahltAusGespeichert;
//  - orders of older databases may carry one header rate (auftrag.mwst <> 0)
//    that then applies to every line.
// rechbetrag keeps the net total, rechbetrag2 the gross total as above;
// neither is ever computed from the other.
#include "geldU.h"

#include <vector>

class TDBase;
class TDBTable;

// One order line as the totals need it.
struct TPosten {
    double anzahl = 0;
    double preis = 0;  // net or gross by the accounting kind
    double mwst = 0;   // rate in percent
    double dauer = 0;  // minutes per unit
};

// What the totals need of the order besides its lines.
struct TSummenRahmen {
    int abrechnungstyp = 0;   // nabrechnungstyp: 0 net prices, 1 gross prices
    bool bruttoZeilen = false;  // RechpostenBrutto: invoice lines printed gross
    int rundungsModus = 0;    // NachkommaRunden
    double festerSatz = 0;    // header rate of older orders; 0 = rates per line
    bool storno = false;      // counter-record of a cancellation
    double skonto = 0;        // booked discount (+) or surcharge (−)
    double davonBezahlt = 0;  // as stored
    int waehrung = 0;
};

// The VAT of one rate.
struct TMwStAnteil {
    double satz = 0;
    TCent netto = 0;
    TCent mwst = 0;
    TCent brutto() const { return netto + mwst; }
};

struct TAuftragsSummen {
    bool vorhanden = false;       // the order exists
    bool storno = false;
    bool festeMwSt = false;
    double festerSatz = 0;
    int waehrung = 0;
    TCent positionen = 0;         // sum of the line amounts as stored (net or gross)
    TCent netto = 0;              // auftrag.rechbetrag
    std::vector<TMwStAnteil> mwst;  // per rate, in the order of first appearance
    TCent mwstSumme = 0;
    TCent bruttoVorSkonto = 0;    // netto + mwstSumme
    TCent rechnungsbetrag = 0;    // bruttoVorSkonto cash-rounded: what the invoice asks for
    TCent skonto = 0;             // booked discount (+) or surcharge (−)
    TCent rundung = 0;            // all cash rounding: brutto − (bruttoVorSkonto − skonto)
    TCent brutto = 0;             // auftrag.rechbetrag2
    TCent bezahlt = 0;            // paid so far (gross)
    int arbeitsdauer = 0;         // SUM(anzahl × dauer), minutes

    // The cash rounding the invoice shows between the VAT and its amount.
    TCent rundungRechnung() const { return rechnungsbetrag - bruttoVorSkonto; }
    TCent offen() const { return brutto - bezahlt; }
};

// What was paid on an order, gross, from its stored davonbezahlt; the totals,
// the order list and the payment dialog read it through here alone. A
// counter-record's payment counts negatively. The payment dialog stores it
// positive, as every amount of the record is stored as copied from its
// invoice, so a positive stored value is negated; a negative one (earlier
// versions wrote it back so) is already the refund and reads as it stands.
// An older order with a header rate kept it net under net accounting.
TCent bezahltAusGespeichert(double davonBezahlt, bool storno, double festerSatz, int abrechnungstyp);

// The totals of lines under a frame; pure.
TAuftragsSummen berechneSummen(const std::vector<TPosten>& posten, const TSummenRahmen& rahmen);

// The stored gross once a payment books a discount (+) or surcharge (−) in
// the stored sense of auftrag.skonto: the invoice amount less it,
// cash-rounded (negated for a counter-record, like every amount of it). The
// payment dialog takes the discount of the terms from rechnungsbetrag
// (skontoAusBedingung) and writes skonto and this gross together.
TCent bruttoNachSkonto(const TAuftragsSummen& summen, double skonto);

// The VAT in a payment of `bezahlt` (gross) on the order, per rate: each
// rate's VAT in the share of the invoice that was paid, rounded per rate to
// cents. A cash discount lowers the taxable amount, so the share is measured
// against the invoice before the discount (brutto + skonto): paid in full
// after 2 %, 98 % of each rate's VAT; a surcharge ("Kredit") raises it. What
// is paid beyond the amount asked (brutto: an over-payment, a dunning fee)
// carries no VAT, so a payment never holds more VAT than the invoice with
// its surcharge. The cash book counts a paid order so, and the dunning
// letter splits the invoice amount so.
std::vector<TMwStAnteil> mwstDerZahlung(const TAuftragsSummen& summen, TCent bezahlt);
// The VAT of all rates together.
TCent mwstSumme(const std::vector<TMwStAnteil>& jeSatz);

// The frame of an order row (its current row; columns mwst, auftragstyp,
// skonto, davonbezahlt, waehrung) with the settings nabrechnungstyp,
// RechpostenBrutto and NachkommaRunden.
TSummenRahmen summenRahmen(const TDBTable& auftrag);
// The lines of an order.
std::vector<TPosten> holePosten(TDBase& db, qint64 auftragId);

// The totals of an order read from the database; an order that does not
// exist gives zeros and vorhanden false.
TAuftragsSummen berechneAuftragsSummen(TDBase& db, qint64 auftragId);
// The same for the current row of a result set that holds the order's row
// (with the columns summenRahmen reads).
TAuftragsSummen berechneAuftragsSummen(TDBase& db, const TDBTable& auftrag);

// Recomputes and stores rechbetrag, rechbetrag2 and arbeitsdauer of an open
// order. A billed (abgerechnet <> 0) or posted (nfibu <> 0) order keeps its
// stored amounts, unless trotzSperre is set (the service mode, in which an
// administrator edits such an order on purpose). True when written.
bool speichereAuftragsSummen(TDBase& db, qint64 auftragId, bool trotzSperre = false);
// The same for an order whose frame (summenRahmen) the caller has read and
// whose lock it has checked: no second read of the order.
void speichereAuftragsSummen(TDBase& db, qint64 auftragId, const TSummenRahmen& rahmen);

// One order whose stored net amount or working time differs from its lines.
struct TBetragsAbweichung {
    qint64 id = 0;
    double termin = 0;
    double nettoGespeichert = 0, nettoBerechnet = 0;
    int dauerGespeichert = 0, dauerBerechnet = 0;
    bool gesperrt = false;  // billed or posted: reported, never rewritten
};
// The maintenance check over every order (recycle bin included): the net
// amount (rechbetrag) of the lines against the stored one, where a
// difference of more than 0.05 counts, and the working time. The gross
// amount is not the check's: the orders window and the payment keep it.
// Two queries for all orders.
std::vector<TBetragsAbweichung> pruefeAuftragsBetraege(TDBase& db);
// Rewrites rechbetrag and arbeitsdauer of the open orders among them, in one
// transaction; the count written.
int korrigiereAuftragsBetraege(TDBase& db, const std::vector<TBetragsAbweichung>& abweichungen);
