#pragma once
// The cash book's rows as its lists show and print them, the VAT of a row,
// the sums of VAT per rate, and the payment-kind conditions of its queries.
//
// Money follows the orders' rules (geldU.h): every amount of a row is whole
// cents of the row's own currency, every VAT amount is computed from the
// amount and a rate in percent as a decimal factor and rounded to cents half
// away from zero. Sums over rows are kept in the main currency, each amount
// converted before it is added, so two currencies never mix in one sum.
//
// A list of rows (fuelleKassenListe, kassenListeU.h) holds the opening row of
// its period, the cash entries and paid orders, and four summary rows: the
// period's sums, its balance, the closing stock and a technical row with the
// period's income and expense.
#include "geldU.h"
#include "uDB_Suche.h"
#include "uGlobal.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>
#include <vector>

class TDBase;

// The kind of a row.
enum TKassenZeilenArt : quint8 {
    kzSumme = 0,    // a sum, balance or technical row
    kzEintrag = 1,  // a cash entry, or the opening row
    kzAuftrag = 2,  // a paid order
};

// What a row stands for beside its kind, as the lists mark it: a stock (the
// opening row, an opening-stock entry, the closing stock) or the period's
// balance; told by what the row is, never by a word of its text.
enum class TKassenMarke : quint8 { keine, bestand, saldo };

// The state of a row: the number of its picture in the cash book's pictures.
enum TKassenStatus : int {
    ksKeiner = -1,
    ksEingang = 1,      // "KASSE_EIN"
    ksAusgang = 2,      // "KASSE_AUS"
    ksFibu = 5,         // handed to the bookkeeping
    ksBarAuftrag = 6,   // order settled in cash
    ksBezahlt = 7,      // order paid
    ksRechnung = 10,    // order billed
    ksStorno = 11,      // counter-record of a cancelled invoice
};
// The pictures of the cash book's lists, in the order of their numbers.
extern const std::array<const char*, 12> aKassenBilder;

// One row of a built cash-book list.
struct aList {
    quint8 art = kzSumme;
    TKassenMarke marke = TKassenMarke::keine;
    int status = ksKeiner;
    double datum = -1;          // day number; -1 none
    qint64 id = -1;             // kasse.id or auftrag.id; -1 for rows that are no record
    QString text;
    int richtung = -1;          // 0 income, 1 expense, -1 summary rows
    int waehrung = 0;           // 0 base currency, 1 Euro; summary rows the main currency
    bool hatEingang = false;    // income, in cents of the row's currency
    TCent eingang = 0;
    bool hatAusgang = false;    // expense
    TCent ausgang = 0;
    double satz = -1;           // VAT rate; -1 on summary rows, 0 on cancelled entries
    QString satzText;           // "19", "7/19" for an order's line rates, "USt.E=" … on summary rows
    TCent mwst = 0;             // the VAT of the row (summary rows: their VAT sum)
    QString zahlungsart;        // text of the payment kind
    QString nummer;             // receipt number, or the order's invoice number
    QString person;             // customer or supplier as shown
    qint64 personId = 0;        // besitzer.id (income, orders) or lieferant.id (expense)
    double bezahltAm = -1;      // -1 none
    bool storniert = false;     // cancelled entry (papierkorb 2)
    bool gebucht = false;       // handed to the bookkeeping (nfibu 1 to 4)

    // The amount of the row, income or expense, in its currency; 0 when none.
    TCent betrag() const { return hatEingang ? eingang : hatAusgang ? ausgang : 0; }
    // A data row: a cash entry or an order, not the opening row.
    bool istDatensatz() const { return art != kzSumme && status != ksKeiner; }
};

// Sums of VAT per rate: one pair per rate, in the order the rates first
// occurred; rates are equal only when they are the same number.
using TMwStSummen = std::vector<std::pair<double, TCent>>;
void addiereMwStSatz(TMwStSummen& summen, double satz, TCent wert);

// The VAT contained in an amount (brutto: the amount includes it) or added
// to it (the amount is net), at a rate in percent, rounded to cents.
TCent mwstVonBetrag(TCent betrag, double satz, bool brutto);

// Under net accounting a cash entry keeps its net to this many decimals.
constexpr int kKassenNettoStellen = 4;
// The gross of a net at the rate, rounded once to cents.
TCent bruttoVonNetto(double netto, double satz);

// The amounts of a cash entry from its stored betrag at its rate. Under net
// accounting betrag is the net, kept to four decimals so that a gross typed
// comes back to the cent: the gross is the net times the factor rounded once,
// the VAT the gross less the net in cents (24,90 typed at 19 % keeps 20,9244:
// gross 24,90, VAT 3,98, net 20,92). Under gross accounting betrag is the
// gross in cents and the VAT is taken out of it. An entry stored in cents by
// an earlier version reads as it always did. abrechnungstyp: 0 net, 1 gross
// accounting, the program's setting unless a run carries its own.
struct TKassenBetraege {
    TCent netto = 0;
    TCent mwst = 0;
    TCent brutto = 0;
};
TKassenBetraege kassenBetraege(double betrag, double satz, int abrechnungstyp = nabrechnungstyp);

// The VAT of a row from its amount and rate; 0 without an amount.
TCent berechneKassenMwSt(bool brutto, const aList& zeile);
// berechneKassenMwSt of the row, added (in the main currency) to the income
// sums when the row has an income, to the expense sums when it has an
// expense; returns the VAT.
TCent addiereKassenMwSt(bool brutto, const aList& zeile, TMwStSummen& eingang, TMwStSummen& ausgang);
// The same with the row's VAT already known.
TCent addiereKassenMwSt(TCent mwst, const aList& zeile, TMwStSummen& eingang, TMwStSummen& ausgang);

// The main currency as a row's currency: 1 when it is the Euro.
int hauptwaehrungsNummer();

// The translated "Anfangsbestand": the text of a year's opening-stock entry.
QString anfangsbestandText();
// An entry's text names the opening stock in German or in any other
// language of the program: an entry saved in one language is the opening
// stock in every other.
bool istAnfangsbestand(const QString& text);
// The forms of that text, for a query that leaves the opening stock out.
QStringList anfangsbestandTexte();

// The payment kinds counted as cash, from the setting ZahlungsartKasse of the
// main ini: "alle", or ids separated by commas. Anything that is no whole
// number is left out, so the setting never reaches SQL as text.
struct TKassenZahlarten {
    bool alle = false;
    QList<qint64> ids;
};
TKassenZahlarten leseZahlungsartKasse(const QString& wert);

// The payment-kind choices of the cash book: every kind, the kinds of the
// settings, or one kind by its id.
inline constexpr int kZahlartAlle = 0;
inline constexpr int kZahlartEinstellungen = 99;

// The id of the payment kind "bar" (any case), 0 without one.
qint64 holeBarId(TDBase& db);
// The payment-kind condition on the column bezahltwie of the table, for cash
// entries (kassenZeilen) or orders; empty for none. Values are bound.
TSqlBedingung zahlartFilter(TDBase& db, int auswahl, bool kassenZeilen, const QString& tabelle);
// The condition of the paid orders the cash book shows: live, paid in full
// or in part, and the payment-kind condition.
TSqlBedingung bezahltFilter(TDBase& db, int auswahl);

// The distinct non-empty values of a column of kasse ("bezeichnung" or
// "bezahltwo") in the year of the date, of one supplier when it is not 0, in
// their order.
QStringList holeKassenWerte(TDBase& db, const QString& spalte, qint64 lieferant, double datum);
// Every tag word used in the cash book, each once, in their first order.
QStringList holeKassenTags(TDBase& db);
