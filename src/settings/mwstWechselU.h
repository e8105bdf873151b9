#pragma once
// The change of the VAT rates: the whole catalogue (services and articles)
// moves between the rate pair 19 % / 7 % and 16 % / 5 %, in either direction,
// keeping either the net or the gross prices. Which stored prices change
// depends on whether the catalogue keeps net or gross prices
// (nabrechnungstyp): keeping the kind of price the catalogue stores changes
// only the rates; keeping the other kind converts every price of an item at
// the old rate by (1 + old/100) and (1 + new/100). Items at any other rate
// are left alone; orders and cash entries keep their rates and amounts.
//
// The change runs only after a backup of the database that was checked to
// open and pass the engine's integrity check (sichereDatenbank), and all its
// statements run in one transaction: a failure leaves every price and rate
// as it was. The live connection stays open throughout.
#include <QString>
#include <QStringList>

class TDBase;

enum class TMwStRichtung { Senken, Erhoehen };  // 19/7 -> 16/5, 16/5 -> 19/7
enum class TPreisBehalten { Netto, Brutto };

// The statements of one change to the catalogue, in order: the price
// conversions (articles and services at the higher rate, then at the
// lower), then the plain rate changes that catch the items no conversion
// touched. The two rates of settings are no statement of theirs: they go
// through the settings writer (speichereSettings).
QStringList mwstWechselAnweisungen(TMwStRichtung richtung, TPreisBehalten behalten, int abrechnungstyp);

// The checked backup in "savebase" beside the database; its path. EFehler
// with the reason when no sound copy could be made.
QString sichereVorMwStWechsel(TDBase& db);

// Runs the statements and stores the new rates through the settings writer
// (which makes the settings row when it is missing and sets MwSt and
// MwSt2), all in one journaled transaction. Raises the engine's error after
// rolling everything back.
void wechsleMwSt(TDBase& db, TMwStRichtung richtung, TPreisBehalten behalten, int abrechnungstyp);

// How many services and articles carry each of the two rates the change
// leaves ("19 % / 7 %" or "16 % / 5 %"), for the dialog's question.
int zaehleBetroffenePreise(TDBase& db, TMwStRichtung richtung);
