#pragma once
// The currency and VAT settings (table settings: base currency, which of the
// two currencies is the main one, the two Euro conversion factors with their
// start dates, the two VAT rates) and the payment kinds' settings of the
// lookup-lists dialog: the condition each kind carries, how many orders use
// it, and which kinds the cash book shows (main ini Vorgang /
// ZahlungsartKasse: "alle", or the ids joined by ",").
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

// The page's fields as texts in the system's number and date format.
struct TWaehrungEingabe {
    QString mwst;
    QString mwst2;
    QString basiswaehrung;
    int hauptwaehrung = -1;  // 0 the base currency, 1 the Euro, -1 as stored
    QString euro1;
    QString euro1Seit;
    QString euro2;
    QString euro2Seit;
};

// What the page shows: the program-wide values (factors of 1 as "1", dates
// of 0 empty).
TWaehrungEingabe ladeWaehrung();
// The first field OK refuses, with its message: a rate, factor or date that
// does not read, and a factor of 0 or below (every converted price would be
// lost).
std::optional<QString> pruefeWaehrung(const TWaehrungEingabe& e);
// Checks, then writes the page's columns of settings (an empty factor is 1,
// an empty date or rate 0) and reads the row back into the program-wide
// values (the currency text follows the main currency). With `gezeigt`, the
// fields as the page showed them, only the columns the user changed since
// are written: the others keep what the row holds now, and an unchanged OK
// writes nothing. EFehler for a refused value; nothing changes then.
void speichereWaehrung(TDBase& db, const TWaehrungEingabe& e,
                       const std::optional<TWaehrungEingabe>& gezeigt = std::nullopt);

// Whether the id is one of the comma-separated entries of the list (blanks
// around an entry do not count).
bool istInListe(const QString& id, const QString& liste);
// The orders that use the payment kind.
int zaehleZahlungsartVerwendung(TDBase& db, int id);
// The condition of a payment kind as its list shows it: the condition's
// name, or what it grants when it has none.
QString zahlungsKonditionText(const QString& name, int tage, double betrag, double prozent, const QString& rechtext);
// A payment kind as the lookup-lists dialog lists it.
struct TZahlungsartZeile {
    int id = 0;
    QString text;
    QString kondition;  // zahlungsKonditionText of its condition
    int anzahl = 0;     // the orders that use it
};
// The payment kinds in stored order, the reserved row 0 left out.
QList<TZahlungsartZeile> ladeZahlungsarten(TDBase& db);
// Writes ZahlungsartKasse to the main ini at once and sets its value.
void speichereZahlungsartKasse(const QString& wert);
