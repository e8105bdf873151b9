#pragma once
// Matching the rows of a bank statement to the open invoices, and booking
// the matches as payments.
//
// Every pair of an open invoice and a statement row that received money (and
// is not booked yet) is scored:
//   surname and first name both in the row's name text           1
//   surname and first name both in the purpose text              1
//   the invoice number's digits (3 or more) in the purpose text   1
//   the surname in name or purpose, and the row's amount less
//   than 0.50 from the open amount, or from the open amount
//   without the dunning fee still owed                            1
//   the invoice number (lower case) in the purpose text           4
//   its letters, a blank and its digits ("re 10023", also glued
//   "re10023") in the purpose text                               3
// Texts are compared in lower case and only as whole words: a number must
// not stand inside a longer number or word ("re-1" is not in "re-10023",
// "100" not in "100,00"), a name not inside a longer name ("bauer" is not in
// "bauerfeind"). An empty name or number is never found. The customer text
// "Name, Vorname (Nr)" gives the surname (before the comma) and the first
// name (after it, up to " (" or the end); without a comma both are the text
// before "(".
//
// Pairs of 2 points or more are applied, the best first: each statement row
// pays first the invoice it matches best, and what is left of it the next
// best, never more than an invoice still has open; an invoice can take
// several rows. When a row's best score is shared by several invoices and
// its money does not pay those of them still open once every better pair
// (of any row) has paid, the caller is asked which comes first (without a
// question: the first in list order). What no invoice takes stays with the
// row as its rest. An invoice that received money from a pair of 3 points or
// more is marked for booking.
//
// A dunning fee is owed with the invoice (as the open items and the dunning
// letter count it): it is part of the open amount, and a payment that pays
// the invoice without it is still found by its amount. Booked, such a
// payment leaves the invoice part-paid with the fee open.
//
// Each invoice carries a picture (an index into the pictures of the orders,
// auftragFensterU.h): once listed, by its state (not billed, billed,
// settled in cash, handed to the bookkeeping); a matching run takes every
// picture away and gives the "paid" one to each invoice that received money.
//
// Booking writes each marked invoice's payment through the payment posting
// of the orders (zahlungU.h: its rest, its paid flag, its net or gross rule)
// as a part payment without terms, dated the statement's booking date, and
// marks every statement row that paid into a booked invoice booked for the
// money booked from it (bankGebuchtU.h): a row that also paid an unmarked
// invoice keeps that money as its rest. All of it in one transaction, so a
// failure books nothing.
#include "kontoauszugU.h"

#include <functional>

class TDBase;

struct TZahlungsAnteil {
    int zeile = 0;                 // position of the statement row
    TCent betrag = 0;
};

struct TOffeneRechnung {
    qint64 id = 0;
    QString bezeichnung;
    double termin = 0;
    double uhrzeit = 0;
    QString auftragsnr;
    QString rechnungsnr;
    TCent betrag = 0;              // what the invoice asks for, without a dunning fee
    TCent mahngebuehr = 0;         // the dunning fee owed besides
    TCent bezahlt = 0;             // paid before
    TCent offenAnfangs = 0;        // open before this statement, the dunning fee included
    double gedrucktam = 0;
    double abgerechnetam = 0;
    double bezahltam = 0;
    int abgerechnet = 0;
    int nfibu = 0;
    int waehrung = 0;
    QString kunde;                 // "Name, Vorname (Nr)"
    QString skonto;                // the terms offered (skontoText), or the discount taken once paid in part
    // The matching's result.
    int punkte = 0;                // the best score of a statement row
    TCent offen = 0;               // still open after the applied payments
    TCent angewendet = 0;          // the payments applied from the statement
    QVector<TZahlungsAnteil> anteile;
    bool zumBuchen = false;
    QDate zahlungsdatum;           // booking date of the last row applied
    int bild = -1;                 // the picture (TAuftragsBild); -1 none
};

// Whether the payments applied pay the invoice but leave its dunning fee open.
bool ohneMahngebuehrBezahlt(const TOffeneRechnung& rechnung);

// The billed, unpaid or part-paid invoices, newest order date first: not in
// the recycle bin, not cancelled, no counter-records.
QVector<TOffeneRechnung> ladeOffeneRechnungen(TDBase& db);

// The terms of an invoice as its list shows them: the fixed amount when not
// 0 ("5 Euro"), else the percent ("2 %"); a surcharge (negative) with a
// leading "K" and without sign ("K 1,5 %"); "-" for none.
QString skontoText(double festerBetrag, double prozent);

// The score of one pair, by the table above.
int bewerte(const TOffeneRechnung& rechnung, const TAuszugsZeile& zeile);

// Asked when a row's best score ties: the invoices (positions) in question;
// the answer is one of them, or -1 to leave the row unassigned.
using TGleichstandFrage = std::function<int(const TAuszugsZeile& zeile, const QVector<int>& rechnungen)>;

// Clears every earlier match and matches the statement's open rows against
// the invoices, as described above.
void ordneZahlungenZu(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug,
                      const TGleichstandFrage& frage = {});

// Assigns a statement row to an invoice by hand: what the row applied before
// and what the invoice received before (from any row) is given back, then the
// row pays the invoice what it can (never more than is open) and the invoice
// is marked for booking. False when the row is booked or received no money.
bool weiseZu(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug, int zeile, int rechnung);

// After the rows' bookings were read anew (a row marked, unmarked or taken
// into the cash book): a row that is booked now, or has less money left than
// it applied, gives back what it paid; every other row keeps its matches,
// those made by hand included, its rest lowered by them. Nothing is matched
// anew.
void behalteZuordnungen(QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug);

struct TBankBuchungsWahl {
    int zahlungsart = 0;           // bezahltwie; 0 leaves each invoice's as it is
    QString bezahltwo;             // the account, as the account box shows it
};

// Books the marked invoices that received money (see above) and marks their
// statement rows booked; returns how many invoices were booked.
int bucheZahlungen(TDBase& db, QVector<TOffeneRechnung>& rechnungen, TKontoauszug& auszug,
                   const TBankBuchungsWahl& wahl);
