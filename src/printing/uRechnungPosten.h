#pragma once
// The body of an invoice: the rows it prints for an order's lines and the
// block of its totals. The totals come from the orders' one computation
// (berechneAuftragsSummen), and every line amount is the cent amount that
// computation adds up, so the paper, the PDF and the stored total agree. A
// cancellation's rows carry the negated amounts, as its totals do.
//
// Rows are grouped by horse: the first line of each horse carries a heading
// (the horse's name, with its stable when PferdStall is 1, and the date of
// its visit). Lines without a horse (the order's general lines, lines whose
// horse link or horse is gone) follow all horses, under the neutral heading
// "Allgemein" when the invoice has horse headings at all.
//
// Service groups (line kind 0) by LAGruppeRechnung: 0 one line; 1 the group
// line with its amount and its members below it without amounts; 2 the
// group line without amounts and its members with theirs; 3 the members
// only. Members of a billed order are read from the composition frozen at
// billing (freezeLAGrp), those of an open order from the catalogue at the
// order's price level, both in the order's currency; a member's count is its
// count in the group times the group line's count.
#include "auftragSummenU.h"
#include "uRechnungDaten.h"

#include <QString>
#include <vector>

class TDBase;

enum class TZeilenStil { Normal, Gruppe, Glied };

struct TRechnungsZeile {
    QString kopf;         // a heading starts before this row; empty: none
    QString kopfDatum;    // the date of the horse's visit
    QString nummer;       // running number; empty for members and positions from 900 on
    QString text;
    QString art;          // kind and catalogue number, "Lst. 101"
    QString anzahl;
    QString einzelpreis;  // "-" for members whose group line carries the amount
    QString gesamt;
    TCent betrag = 0;     // the amount gesamt shows; 0 when it shows none
    QString mwst;         // "19,0", or "-" without a rate
    TZeilenStil stil = TZeilenStil::Normal;
};

// The rows of the order's invoice, in print order.
std::vector<TRechnungsZeile> baueRechnungsZeilen(TDBase& db, qint64 auftragId);

struct TSummenZeile {
    QString titel;
    QString betrag;
    QString waehrung;
};

struct TSummenBlock {
    std::vector<TSummenZeile> zeilen;
    QString gesamt;  // the invoice amount
};

// The totals: the net amount (Summe1), one VAT row per rate (Summe2, when
// Umsatzsteuer is on), a cash rounding, the invoice amount (Summe3; Summe5
// for a cancellation), with a discount the amount less it (Summe4) or with a
// surcharge the amount plus it (Summe6), none of the two on a cancellation,
// and the amount in the second currency when 2teWaehrung is 0. Why the rows
// read so: docs/own-rules.md.
TSummenBlock baueSummenBlock(const TAuftragsSummen& summen, const TZahlungsbedingung& bedingung);
