#pragma once
// A statement row that pays no invoice (a bank charge, a supplier's direct
// debit) becomes an expense of the cash book through the dialog "Buchung in
// die Kasse übernehmen": dated by the row, a share of its amount (the
// percent slider, 100 % at first) booked with the VAT rate chosen, so the
// net amount is the share less its VAT under net accounting. The words of the
// payee clicked in the dialog choose the supplier by name, or by the pair of
// words and supplier learned at an earlier booking (table buchung_paare).
// Saving writes the cash entry, the row's booked mark and the learned pair in
// one transaction: a failure leaves none of them, so a row is never booked
// twice and never marked without its entry.
#include "geldU.h"
#include "kassenEintragU.h"
#include "kontoauszugU.h"

#include <QStringList>
#include <optional>

class TDBase;

// What the dialog shows of the row: its date (day number, 0 none), the words
// of payee and purpose, the amount as the bank gave it, the currency.
struct TZeileFuerKasse {
    double datum = 0;
    QString woerter;          // payee, a blank, purpose; runs of blanks cut to two
    TCent betrag = 0;         // signed, as the row holds it
    QString waehrung;
    QString hash;
};
TZeileFuerKasse zeileFuerKasse(const TAuszugsZeile& zeile);

// The share of the row's amount to book: percent of its absolute value,
// rounded to cents.
TCent anteilVomBetrag(TCent betrag, int prozent);

// The slider position (steps of 5 %, 0 to 20) of a stored percent.
int sliderStufe(double prozent);

// The supplier entries chosen by the clicked words: every entry whose text
// (lower case, up to its first "(") and the words contain one another; the
// last such one wins. -1 when none matches or the words are empty.
int lieferantZuWoertern(const QStringList& lieferanten, const QString& woerter);

// The supplier text learned for the clicked words, empty when none.
QString gelernterLieferant(TDBase& db, const QString& woerter);

// A learned pair whose words all stand in the text (the newest first), to
// offer when the dialog opens; nothing when no pair fits.
struct TGelerntesPaar {
    QString woerter;
    QString lieferant;
};
std::optional<TGelerntesPaar> gelerntesPaarIn(TDBase& db, const QString& text);

// The designation chosen by the clicked purpose words: the last entry that
// contains them (case ignored); -1 when none does.
int bezeichnungZuWoertern(const QStringList& bezeichnungen, const QString& woerter);
// The words as a new designation: first letter upper case, the rest lower.
QString alsBezeichnung(const QString& woerter);

// The rate and percent of the newest cash entry of that designation.
struct TKassenVorlage {
    double mwst = 0;
    std::optional<double> prozentual;
};
std::optional<TKassenVorlage> kassenVorlage(TDBase& db, const QString& bezeichnung);

struct TKassenUebernahme {
    QString hash;             // of the statement row
    double datum = 0;         // day number
    QString bezeichnung;
    QString buchungstext;
    QString belegNr;          // used when automatic receipt numbers are off
    qint64 lieferant = 0;     // 0 none
    QString lieferantText;    // as the supplier box shows it
    QString geklickt;         // the clicked payee words
    TCent anteil = 0;         // the gross share of the row to book
    double mwst = 0;
    int prozent = 100;
};

// Writes the expense, marks the row booked and learns the pair (see above).
// Refused (ok false, the message) when the service's checks refuse it.
TKassenSpeicherErgebnis uebernimmInKasse(TDBase& db, const TKassenUebernahme& u);
