#pragma once
// The payment-condition editor's rules: what a stored condition (table
// zskonto) shows in the editor, the invoice text it proposes, what the editor
// refuses, and the row it stores. A condition takes an amount or a
// percentage off at once ("sofort", days -1), grants it as a cash discount
// when the customer pays within the days, adds it as a surcharge when the
// customer pays after them (stored negative), or only carries a text.
#include <QString>
#include <optional>

class TDBase;

enum class TWertArt { Keine, NurText, Festbetrag, Prozent };
enum class TWirkung { Keine, Sofort, Skonto, Kredit };

// What the editor shows: the magnitudes of amount and percentage as stored,
// whichever kind is chosen (the kind buttons put them back).
struct TSkontoEingabe {
    QString bezeichnung;
    TWertArt art = TWertArt::Keine;
    TWirkung wirkung = TWirkung::Keine;
    double betrag = 0;
    double prozent = 0;
    int tage = 0;
    QString rechtext;
    QString bemerkung;
};

// The condition's row; a new condition (id 0) starts from the reserved row 0,
// which holds the defaults. Both amount and percentage 0 choose "Nur Text";
// negative days choose "sofort".
TSkontoEingabe ladeSkontoEingabe(TDBase& db, int id);

// The invoice text the editor proposes for the chosen effect ("5 EUR Skonto
// bei Zahlung innerhalb von 10 Tagen"); empty without an effect or without
// an amount or percentage.
QString skontoVorschlag(const TSkontoEingabe& eingabe);

enum class TSkontoFehler { Keiner, KeineArt, KeineWirkung };
// What OK refuses: no kind of value chosen, or an amount or percentage
// without its effect.
TSkontoFehler pruefeSkonto(const TSkontoEingabe& eingabe);

// The stored values of a checked input.
struct TSkontoZeile {
    int tage = 0;       // -1 for "sofort"
    double betrag = 0;  // negative for a surcharge, rounded to cents
    double prozent = 0; // negative for a surcharge
};
TSkontoZeile skontoZeileAus(const TSkontoEingabe& eingabe);

// Stores the checked input (name, days, amount, percentage, invoice text and
// remark) as a new row (id 0) or into row id; returns the row's id. With
// `gezeigt`, the input as the editor showed row id, only the columns the
// user changed since are written: NULL texts stay NULL, an amount of more
// decimals than the field shows stays as stored.
int speichereSkonto(TDBase& db, int id, const TSkontoEingabe& eingabe,
                    const std::optional<TSkontoEingabe>& gezeigt = std::nullopt);
