#pragma once
// One cash entry (a row of kasse) as the entry dialog loads and saves it,
// and what the cash book does to an entry besides: cancel, book again, copy.
//
// A cash book is a legal record, so nothing in it changes silently:
//  - an entry handed to the bookkeeping (nfibu 3 or 4) is never changed
//    again: saving it is refused, and cancelling it leaves it as it is and
//    writes a counter-entry (the same direction, the amount negated, dated
//    the working date, unposted) that the next export carries; an entry
//    already cancelled that way is not cancelled twice;
//  - an entry not handed over is cancelled by marking it (papierkorb 2): it
//    stays listed as "storniert" and leaves every sum; booking it again
//    clears the mark;
//  - a copy is a new, unposted, uncancelled entry with a new receipt number.
// Saving a new entry draws its receipt number, writes the row, its horse,
// the horse's shoeing dates and the planner appointment in one transaction
// on the database it is handed: a failure leaves none of them.
//
// The amount typed is net or gross ("Eingabe als ..."); betrag keeps the
// net amount under net accounting (to four decimals) and the gross amount in
// cents under gross accounting (nabrechnungstyp), converted with the entry's
// VAT rate.
#include "geldU.h"
#include "preisU.h"

#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

struct TKassenEintrag {
    qint64 id = 0;
    int richtung = 0;            // 0 income, 1 expense
    QString bezeichnung;
    QString buchungsnr;
    QString buchungstext;
    qint64 besitzer = 0;         // income
    qint64 lieferant = 0;        // expense
    qint64 mitarbeiter = -1;
    double termin = 0;
    double uhrzeit = 0;          // fraction of a day, 0 none
    int arbeitsdauer = 0;        // minutes
    double mwst = 0;
    double betrag = 0;           // as stored (net or gross by the accounting, kassenBetraege)
    int waehrung = 1;
    qint64 konto = 0;
    QString bemerkung;
    double bezahltam = 0;
    int bezahltwie = 0;
    QString bezahltwo;
    QString tags;
    int papierkorb = 0;
    int fibu = 0;
    double prozentual = 100;     // the share of an outside amount booked (a statement row)

    bool gebucht() const { return fibu == 3 || fibu == 4; }
    bool storniert() const { return papierkorb == 2; }
};

std::optional<TKassenEintrag> ladeKassenEintrag(TDBase& db, qint64 id);
// The number of horses linked to the entry.
int anzahlKassenPferde(TDBase& db, qint64 id);

// The typed amount as stored, and back: the input is gross (eingabeBrutto)
// or net at the rate. A net of net accounting keeps four decimals, so that
// the gross typed is the gross shown, printed and exported.
double eingabeZuBetrag(double eingabe, double satz, bool eingabeBrutto);
double betragZuEingabe(double betrag, double satz, bool eingabeBrutto);
// The decimals an amount of the input is shown with: 2 for whole cents, 4
// for a net kept to four decimals (so that saving it again changes nothing).
int eingabeStellen(double eingabe);
// The amount to store from the amount field: the stored amount, exactly,
// while the field still shows what the dialog put there for it and the rate
// is the one it was shown with (stehtFuerGespeichertenPreis, preisU.h);
// otherwise the typed amount (eingabe) converted by eingabeZuBetrag. A net
// of 12.5 shown gross as 14,88 is not read back as 12.5042.
double zuSpeichernderKassenBetrag(double eingabe, const QString& text, const std::optional<TGezeigterPreis>& gezeigt,
                                  bool satzGeaendert, double satz, bool eingabeBrutto);

// The receipt-number circle of a direction ("E" income, "A" expense), with
// the prefix and start of the settings.
QString belegKreis(int richtung);
// The number a committing draw would give now (no number is used).
QString belegNrVorschau(TDBase& db, int richtung);

// The entry as the dialog's fields give it, with the payment date as typed.
struct TKassenFelder {
    TKassenEintrag eintrag;
    QString bezahltAm;           // empty: none
};

struct TKassenSpeichern {
    TKassenEintrag eintrag;      // id 0: a new entry
    // The payment date as typed (the dialog): stored in place of
    // eintrag.bezahltam; one that is no date is refused.
    std::optional<QString> bezahltAm;
    // The stored entry as the dialog showed it: a change writes only what
    // differs from it, so a field left as shown keeps what the row holds
    // (a payment date with a time, a payment kind or staff member the boxes
    // no longer list). Without it, what differs from the stored row.
    std::optional<TKassenFelder> gezeigt;
    bool richtungGewaehlt = true;
    bool betragLeer = false;
    bool automatischeNummer = false;  // a new entry draws its number at saving
    qint64 pferd = 0;            // the horse chosen for a new entry (0 none)
    QString pferdText;           // its name as the link shows it
    QList<int> weiterePferde;    // further horses of a new entry, each a line of its own
    bool terminAnlegen = false;  // put an appointment into the planner
    QString zeitText;            // "hh:mm", empty: none
    int dauerIndex = 1;          // entry i is (i + 1) × 15 minutes
    QString kundenText;          // the customer as the appointment names him
    QString herkunft;            // "Kasse", "FiBu", "Artikel", "terminplaner;<id>", …
};

struct TKassenSpeicherErgebnis {
    bool ok = false;
    QString meldung;             // why it was refused
    qint64 id = 0;
    QString nummer;              // the receipt number saved
};

// The checks of the dialog in their order, then the writes in one
// transaction (see above). The posted lock is read from the stored row.
TKassenSpeicherErgebnis speichereKassenEintrag(TDBase& db, const TKassenSpeichern& speichern);

// The question asked before cancelling: "Soll "%s" wirklich storniert
// werden?", for a posted entry with the note on the counter-entry.
QString kassenStornoFrage(const TKassenEintrag& eintrag);

enum class TKassenStornoArt { Storniert, Gegenbuchung, SchonStorniert, FehltDatensatz };
struct TKassenStorno {
    TKassenStornoArt art = TKassenStornoArt::FehltDatensatz;
    qint64 gegenbuchung = 0;     // the counter-entry written
    QString meldung;             // for SchonStorniert and FehltDatensatz
};
// Cancels the entry (one transaction; see above).
TKassenStorno storniereKassenEintrag(TDBase& db, qint64 id);
// Books a cancelled entry again; false with the message for an entry that
// is posted or not cancelled.
bool bucheKassenEintragWieder(TDBase& db, qint64 id, QString* meldung = nullptr);
// A copy of the entry: text followed by " (Kopie)", the next receipt number
// of its direction with automatic numbers (none otherwise), unposted and not
// cancelled whatever the entry copied is, since a copy is made to enter a
// like entry anew. The new id; 0 when there is no such entry.
qint64 kopiereKassenEintrag(TDBase& db, qint64 id);
