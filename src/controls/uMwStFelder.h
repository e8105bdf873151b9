#pragma once
// The same VAT combo and the same paired amount fields in every window that
// edits a price: a net and a gross field that fill each other with the
// item's VAT rate, and a first-currency and a second-currency field that
// fill each other with the conversion factor of the settings (Eurofaktor1:
// units of the first currency per unit of the second).
//
// Amounts are read with textZuBetrag (currency signs and blanks allowed) and
// written rounded half away from zero to the caller's decimals through
// rundeBetrag: four for a net price, two for an amount. Input that is no
// number, a VAT rate of -100 % or below and a conversion factor of 0 or
// below are refused with a message; no field changes then.
#include <QString>

class QComboBox;
class QLineEdit;

// Entries: empty, MwSt and MwSt2 ("19", "7"); MwSt is selected.
void fuelleMwStCombo(QComboBox* combo);
// Selects the entry of a stored rate: 0 the empty one, else the entry that
// reads as that rate (MwSt, MwSt2 or one added before); a rate the box does
// not list is appended and selected.
void waehleMwSt(QComboBox* combo, double satz);
// The rate the combo shows; 0 for the empty entry.
double mwStAusCombo(const QComboBox* combo);

// The amount as the edit fields show it: fixed point with the decimals and
// the program's decimal separator, and no thousands separator, so that
// textZuBetrag reads it back (betragZuText is for documents and lists).
QString feldBetragText(double betrag, int nachkommastellen);

// Net to gross and back. Nothing happens for an empty amount, nor, with
// nurWennPartnerLeer, while the partner holds a value other than 0. The
// amount field is rewritten with the decimals, the partner gets the
// converted value. The same field may be amount and partner (the input
// switched between net and gross). False when refused (message shown).
bool rechneNettoZuBrutto(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double satz,
                         int nachkommastellen);
bool rechneBruttoZuNetto(QLineEdit* betrag, QLineEdit* partner, bool nurWennPartnerLeer, double satz,
                         int nachkommastellen);

// First to second currency and back, from the exit handlers of the price
// fields; the partner is filled only while it is empty or 0.
bool umrechnenInZweitwaehrung(QLineEdit* betrag, QLineEdit* partner, int nachkommastellen);
bool umrechnenInErstwaehrung(QLineEdit* betrag, QLineEdit* partner, int nachkommastellen);
