#pragma once
// The lines of the cash book's entry list as its window shows them: the rows
// of a built list (kassenListeU.h) with separator lines, the summary rows the
// view shows, then one line of VAT per rate (income first), and the text of
// every cell. The technical totals row is never shown; person views (a
// customer, supplier or staff member) show only the balance of the summary
// rows; the category view separates income from expenses.
//
// Cells: date and payment date without year; amounts with two decimals; a
// cancelled entry shows "storniert" in its income or expense column and no
// VAT; the VAT rate as "19 %", an order's rates as "7/19 %", the summary
// rows' "USt.E=" as it stands; VAT amounts with the decimals of the setting
// Nachkommastellen.
#include "kassenListeU.h"

#include <vector>

enum TKassenSpalte : int {
    kspDatum = 0,
    kspId,
    kspTyp,
    kspBeleg,
    kspBezeichnung,
    kspEingang,
    kspAusgang,
    kspUSt,
    kspUStBetrag,
    kspWaehrung,
    kspBezahltAm,
    kspZahlungsart,
    kspPerson,
    kspAnzahl
};

struct TKassenAnzeigeZeile {
    enum TArt : quint8 { Daten, Trenner, Steuer };
    TArt art = Daten;
    int zeile = -1;              // Daten: index of the row in the list
    QString steuerText;          // Steuer: "Eingang USt 19 %"
    TCent steuer = 0;            // Steuer: the sum of that rate
};

std::vector<TKassenAnzeigeZeile> baueKassenAnzeige(const TKassenListe& liste);

// The text of a cell of a line.
QString kassenZellText(const TKassenListe& liste, const TKassenAnzeigeZeile& zeile, int spalte);

// The list row a line shows; none for separators and VAT lines.
const aList* kassenZeile(const TKassenListe& liste, const TKassenAnzeigeZeile& zeile);
