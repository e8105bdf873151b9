#pragma once
// Money of the orders: amounts are whole cents (TCent, inCent and ausCent of
// uFormat.h) while they are added, taxed and rounded. Every rounding to cents
// goes through rundeBetrag (half away from zero).
#include "uFormat.h"

#include <QString>
#include <QtGlobal>

// The exact product of a count and a unit price, rounded to cents.
TCent zeilenBetrag(double anzahl, double preis);
// The part of an amount that a rate in percent makes, rounded to cents
// (negative amounts and rates keep their sign).
TCent prozentVon(TCent betrag, double prozent);

// Cash rounding of a payable amount by the setting NachkommaRunden:
// 0 none; 1 cents ending in 01 down to 00, ending in 99 up to the next whole
// unit; 2 the last cent digit to 0 or 5 (1 and 6 down by one, 2 and 7 down by
// two, 3 and 8 up by two, 4 and 9 up by one). The cent digits are those above
// the floor of the amount, so -12.99 becomes -13.00 in mode 1, which keeps the
// rounding of a negated amount the negation of the rounding. Other modes leave
// the amount alone.
TCent rundeKassenbetrag(TCent cent, int modus);
TCent rundeKassenbetrag(TCent cent);  // with NachkommaRunden

// The amount in the other currency of an order: an order in the base currency
// (waehrung 0) converts to Euro (÷ Eurofaktor1), a Euro order to the base
// currency (× Eurofaktor1); a factor of 0 counts as 1.
TCent inZweitwaehrung(TCent cent, int waehrung);
// An amount of a currency (0 base, 1 Euro) in the main currency
// (Hauptwaehrung), so amounts of both currencies add up.
TCent inHauptwaehrung(TCent cent, int waehrung);
// Whether an amount kept in that currency (0 base, 1 Euro) is converted
// into the main currency to be shown or booked.
bool wirdUmgerechnet(int waehrung);
// The name of an order's currency: Basiswaehrung for 0, "Euro" otherwise.
QString waehrungsText(int waehrung);

// An amount with two decimals in the program's locale ("1.234,50").
QString betragZuText(TCent cent);
