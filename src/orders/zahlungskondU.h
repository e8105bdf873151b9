#pragma once
// Payment conditions: until when an invoice may be paid and which cash
// discount ("Skonto", positive) or surcharge ("Kredit", negative) applies.
// Conditions live in zskonto, every payment kind of zzahlungsart points to
// one, and billing copies the order's condition into the order.
#include "geldU.h"

#include <QString>

class TDBase;
class TDBTable;
class TDatensatz;

struct TZahlungskond {
    QString text;      // name of the condition
    QString rechText;  // sentence printed on the invoice
    int tage = 0;      // days after the invoice date; -1 = immediately ("sofort")
    double betrag = 0; // fixed amount; wins over the percent when not 0
    double prozent = 0;

    bool operator==(const TZahlungskond&) const = default;
};

// Where ladeZahlungskond finds the condition.
enum class TKondQuelle {
    Auftrag = 0,       // key: order id (the condition of its payment kind)
    Zahlungsart = 1,   // key: payment-kind nid
    Kondition = 2,     // key: condition nid
};

// The condition; a key without a row gives an empty one (tage 0, not -1).
TZahlungskond ladeZahlungskond(TDBase& db, qint64 schluessel, TKondQuelle quelle);

// The condition billing copies into an order: the one the user chose in the
// order window (the zskonto row whose name the order's zahlungsart holds),
// otherwise the condition of the order's payment kind.
TZahlungskond ladeAbrechnungsKond(TDBase& db, qint64 auftragId);

// The condition an order's zahlungsart names: the condition's name, which
// the order window stores, or its invoice sentence, which billing stores in
// its place; 0 when no condition has either (a text an earlier version or an
// import wrote, such as a payment kind's name).
qint64 kondAusAuftragsText(TDBase& db, const QString& zahlungsart);

// The four order columns billing copies from a condition: zahlungsart (the
// invoice sentence), skontotage, skontoprozent, skontobetrag.
void setzeZahlungskond(TDatensatz& zeile, const TZahlungskond& kond);

// The deduction the terms grant on an amount: the fixed amount when not 0,
// else the percent of the amount rounded to cents; positive for a discount,
// negative for a surcharge.
TCent skontoAusBedingung(TCent betrag, double festerBetrag, double prozent);
TCent skontoAusBedingung(TCent betrag, const TZahlungskond& kond);

// The text of the "Skonto" column of an order row (columns skonto,
// skontoBetrag, skontoProzent, bezahlt, auftragstyp): the terms ("2 %",
// "5 €", "K1,5 %" for a surcharge, "-" for none) while the row is unpaid or
// the terms are asked for, otherwise the discount booked with the payment
// ("3,20", "K3,20"; a counter-record's positive value negated first).
QString formatiereSkonto(bool bedingungZeigen, const TDBTable& auftrag);

// The name of a payment kind; empty when there is none.
QString leseZahlungsartText(TDBase& db, int nid);
