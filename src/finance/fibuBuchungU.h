#pragma once
// The postings of a bookkeeping export and the rules that make them: which
// orders and cash entries a period hands over, and for each posting its
// amount, date, receipt field, accounts and booking text. The export run
// (fibuLaufU.h) and the bookkeeping window's check list read the same
// postings, so what the user checks is what the file gets.
//
// Posting kinds: 1 invoice, 2 payment received, 3 cash income, 4 cash
// expense. The marks nfibu of auftrag and kasse hold the kind of the last
// posting written for the record (0 or NULL: not handed over yet).
//
// The rules, amounts in whole cents:
//  - every amount is in the main currency (Hauptwaehrung): an order or cash
//    entry kept in the other currency is converted with Eurofaktor1, as the
//    invoice prints its second-currency total (inHauptwaehrung); the program
//    keeps no rate per order, so the factor of the day of the run applies;
//  - an invoice gives one posting per VAT rate of its lines, the rate's
//    gross as the invoice computes it (berechneAuftragsSummen), dated by its
//    billing date (basis "Soll") or payment date (basis "Ist");
//  - a payment is posted once per order, in a later run than its invoice,
//    when payments are handed over: the amount received (the stored paid
//    amount; an invoice closed as paid without an amount: its invoice amount
//    less the discount taken), dated by the payment date, on the credit side
//    of the debtor, against the order's payment account (the default account
//    of received payments when it has none);
//  - a cash entry gives one posting dated by its day; an income is a debit
//    of the customer, an expense a credit of the supplier; a counter-entry of
//    a cancelled entry (a negative amount) posts like any entry;
//  - the counter account of an invoice or cash income with the automatic
//    account (-1) follows its rate: 0 % gives "0", the standard rate the
//    revenue account, the second rate the second revenue account; any other
//    rate has no account and the posting is faulty;
//  - the receipt field is the invoice or receipt number without the
//    characters DATEV refuses (and without letters when asked); where the
//    target takes no more than 12 characters, the number is cut to 12 first;
//  - the booking text is the record's own, else the person's name, cut to 30.
#include "geldU.h"
#include "kontenrahmenU.h"

#include <QList>
#include <QString>
#include <vector>

class TDBase;

enum TBuchungsArt : int { baRechnung = 1, baZahlung = 2, baKasseEin = 3, baKasseAus = 4 };

// The options of one run.
struct TFibuOptions {
    QString zeitraum;          // the captions of the chosen months; names the FlexFibu file
    quint8 istVersteuerung = 1;  // 1 payment-date basis ("Ist"), 0 billing-date basis ("Soll")
};

// What a run reads besides its options.
struct TFiBuEinstellungen {
    QString system;            // "DATEV", "DATEVCSV", "Grips", "Banana", "FlexFibu"
    bool rechnungen = true;    // RechInFiBu
    bool kasse = true;         // KasseInFiBu
    bool ohneBuchstaben = false;  // RechNrAlpha
    bool zahlungen = false;    // payments received are handed over
    int abrechnungstyp = 0;    // nabrechnungstyp
    double mwst = 19;
    double mwst2 = 7;
    double von = 0;            // first day of the period
    double bis = 0;            // last day, included
    QString waehrung;          // the main currency every amount of the files stands in ("EUR")
    TStandardkonten konten;
};

// The settings of the program (sFiBuSystem, the flags of the DATEV ini, the
// VAT rates, the main currency, the chart row) for the period. Payments are handed over when
// the chart row's column nZahlungseingaenge says so (databases that carry
// it), else by the option "OPOS (Zahlungseingänge) übergeben" (OPOSInFiBu).
TFiBuEinstellungen fiBuEinstellungen(TDBase& db, double von, double bis);

struct TFiBuBuchung {
    int art = baRechnung;
    qint64 satzId = 0;         // auftrag.id or kasse.id
    TCent betrag = 0;          // gross; for a payment the amount received
    double satz = 0;           // VAT rate in percent
    double datum = 0;          // the posting's date (day number)
    double termin = 0;         // the record's own day
    QString belegNr;           // receipt field, cleaned, whole
    QString belegNr12;         // the same cut to 12 characters
    QString belegNrRoh;        // as stored
    QString text;              // booking text (30 characters at most)
    QString konto;             // DATEV account: the debtor (1 to 3) or the cash entry's account (4)
    QString gegenkonto;        // resolved counter account
    QString kontoGespeichert;  // nkonto (1, 3, 4) or nkonto2 (2) as stored
    qint64 personNr = 0;       // debitornr (1 to 3) or kreditornr (4)
    QString land;              // the customer's country (1, 2)
    int bezahltwie = 0;
    TCent skonto = 0;          // cash discount the invoice offers (1)
    bool haben = false;        // credit side: payments and expenses
    QString fehler;            // why the posting cannot be written; empty when fine
    // What the check list shows besides.
    int markeVorher = 0;       // nfibu as read
    QString vorgangsNr;        // auftragsnr; empty for cash entries
    QString name;              // the person's name as the list shows it
    bool personFehlt = false;  // the customer or supplier is gone
    bool ohnePosten = false;   // a billed order without lines: nothing to book, never written
    bool bezahlt = false;      // the order is paid (orders)
    TCent nettoBetrag = 0;     // the rate's net (orders) or the stored amount (cash)
    int anzahlSaetze = 1;      // VAT rates of the order
};
// Its members move as plain bytes, so a list of tens of thousands of
// postings grows without moving each one by hand.
Q_DECLARE_TYPEINFO(TFiBuBuchung, Q_RELOCATABLE_TYPE);

// Every posting the period hands over (erneut: whatever the marks), in the
// order invoices and payments, then cash entries. Postings of a record whose
// person is gone carry fehler and are never written; a billed order without
// lines gives one posting of 0 marked ohnePosten, which the check list shows
// and the run leaves out.
QList<TFiBuBuchung> sammleBuchungen(TDBase& db, const TFibuOptions& optionen, bool erneut,
                                    const TFiBuEinstellungen& einstellungen);

// Ids (in any order, repeats allowed) as runs of consecutive ids, ascending:
// the records of a run mostly have neighbouring ids, so their rows are read
// and marked by ranges rather than one by one.
struct TIdLauf {
    qint64 von = 0;
    qint64 bis = 0;
    qint64 laenge() const { return bis - von + 1; }
};
std::vector<TIdLauf> idLaeufe(QList<qint64> ids);

// The counter account of an invoice or cash income by its stored account
// and rate; empty when an automatic account has no rule for the rate.
QString gegenkonto(qint64 nkonto, double satz, const TFiBuEinstellungen& einstellungen);

// The receipt field of a number: letters removed when asked, then cleaned.
QString belegfeld(const QString& nummer, bool ohneBuchstaben);
// The same of the number's first 12 characters, for the targets that take no
// more: the cut comes first, so what is removed never lets later characters
// move up ("RE-2025-0007-XYZ" without letters gives "-2025-0007").
QString belegfeld12(const QString& nummer, bool ohneBuchstaben);

// The booking text: the record's own, else the name with ", " and the
// first name (customers) or the addition (suppliers); 30 characters at most.
QString buchungstext(const QString& eigenerText, const QString& name, const QString& zusatz);

// ---- Attaching the default accounts ---------------------------------------

// What keeps the default accounts from being attached: the complaints of
// the chart row (default account, payments account, and the cash account
// while cash entries are handed over), empty when none.
QString standardkontenMaengel(const TStandardkonten& konten, bool kasseInFiBu);

struct TKontenAnbindung {
    int rechnungen = 0;        // invoices and cash-settled orders
    int verbucht = 0;          // payment accounts of paid orders
    int kasse = 0;             // cash entries
    int summe() const { return rechnungen + verbucht + kasse; }
};
// Gives every not yet handed over record without an account its default
// account, in one transaction: billed orders the revenue account, orders
// settled in cash the cash account, paid orders without a payment account
// the payments account, cash entries the cash account. Automatic accounts
// (-1) stay.
TKontenAnbindung bindeStandardkontenAn(TDBase& db, const TStandardkonten& konten);
