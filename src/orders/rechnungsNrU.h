#pragma once
// Invoice numbers and billing.
//
// A number circle is the template RechKreis with its date placeholders
// replaced from the working date: "{MM}" the month without leading zero,
// "{*MM}" the month shown in the number while the circle itself continues
// across months, "{Q}" the quarter I-IV, "{JJ}" the two-digit year or, only
// without it, "{JJJJ}" the four-digit year. Table rechnungsnr keeps one row
// per drawn number: the number, the order number, the circle (still holding
// "%s" for "{*MM}"), the start value and the running number within circle and
// start. The number is the circle with the month put in, followed by running
// number + start value.
//
// The start value is this computer's: computer n of the id ranges adds n
// number blocks to RechStart, so two computers never draw the same number;
// the first computer draws exactly the numbers of the template and RechStart.
// A new circle restarts at 1 (start 0, stored in the main ini) when
// RechNrWechsel is set, except right after a switch to circle templates
// (bRechKreisNeu), which keeps the start once and clears the flag. Both
// changes follow the number once it is kept.
//
// A number is kept once its row is committed, or once the document that
// shows it may have left the program: the print run marks its transaction
// (TDBase::markiereHinaus) when the printer took the job, and a number of a
// marked run whose row was lost is written again after the rollback; when
// even that write fails, no later draw of the session hands it out, and the
// failure (ERechnungsNrNichtGespeichert) reaches the run with the end of its
// transaction; when it succeeds, the run learns the number from the
// TRechnungenAufPapier it holds. Any other number whose row was lost is
// given back: nothing is written, and the next draw hands it out again.
#include "uFehler.h"

#include <QString>
#include <vector>

class TDBase;

// An invoice number that stands on paper, with the order it was drawn for.
struct TRechnungAufPapier {
    QString nummer;
    QString auftragsNr;
};

// While it lives, it lists the numbers of db that went out on paper, whose
// transaction then failed and whose rows were written again: they stay
// used, while their orders stay unbilled. The print run holds one, to name
// them to the user. Only the newest one lists, until it ends.
class TRechnungenAufPapier {
public:
    explicit TRechnungenAufPapier(TDBase& db);
    ~TRechnungenAufPapier();
    TRechnungenAufPapier(const TRechnungenAufPapier&) = delete;
    TRechnungenAufPapier& operator=(const TRechnungenAufPapier&) = delete;
    const std::vector<TRechnungAufPapier>& behalten() const { return m_behalten; }
    // Lists a kept number with the one that lists those of db, if any.
    static void vermerke(TDBase& db, const TRechnungAufPapier& rechnung);

private:
    TDBase& m_db;
    TRechnungenAufPapier* m_vorher;
    std::vector<TRechnungAufPapier> m_behalten;
};

// A number that left the program on a document and whose row could not be
// written after its transaction failed: only this session knows it, and a
// later one may hand it out again.
class ERechnungsNrNichtGespeichert : public EFehler {
public:
    ERechnungsNrNichtGespeichert(const QString& nummer, const QString& auftragsNr, const QString& grund);
    const QString& nummer() const { return m_nummer; }
    const QString& auftragsNr() const { return m_auftragsNr; }
    // Why the row could not be written.
    const QString& grund() const { return m_grund; }

private:
    QString m_nummer;
    QString m_auftragsNr;
    QString m_grund;
};

// What drawing a number would do; computing it changes nothing.
struct TRechnungsNrEntwurf {
    QString kreis;            // r_kreis
    QString nummer;
    qint64 start = 0;         // r_start (this computer's block included)
    qint64 laufendeNr = 0;    // r_nr
    bool kreisNeuLoeschen = false;  // a new circle clears bRechKreisNeu
    bool startAufNull = false;      // a new circle sets RechStart to 0
};

// What a new circle follows: whether the circle was just switched
// (bRechKreisNeu) and whether it restarts at 1 (RechNrWechsel).
struct TKreisRegeln {
    bool kreisNeu = false;
    bool nrWechsel = false;
};
// The program-wide ones.
TKreisRegeln aktuelleKreisRegeln();

// The next number of the template and start value, a new circle following
// regeln (the options dialog passes the ones its OK would leave). A template
// holding a "%" is refused with EFehler.
TRechnungsNrEntwurf entwerfeRechnungsNr(TDBase& db, const QString& vorlage, qint64 startwert,
                                        const TKreisRegeln& regeln = aktuelleKreisRegeln());

// Without commit only a preview: nothing is written, nothing in memory
// changes. With commit the number is drawn for good: its row is inserted,
// and a new circle's setting changes reach memory and the main ini once its
// row is committed.
QString holeRechnungsNr(TDBase& db, const QString& vorlage, const QString& auftragsNr, qint64 startwert,
                        bool commit);

struct TAuftragsTitel {
    bool vorhanden = false;
    QString bezeichnung;  // "Ihre Rechnung" (translated) when there is no order
    QString auftragsNr;
    QString rechnungsNr;
};
TAuftragsTitel holeAuftragsTitel(TDBase& db, qint64 auftragId);

// Whether an order of this title is billed when its invoice is printed: the
// title holds "Rechnung" (German or translated) or "rechnung", or with
// mitBarzahlung also "Barzahlung" (German or translated).
bool istRechnungsTitel(const QString& titel, bool mitBarzahlung);

// Bills an order and returns its invoice number: with RechNrAuto the next
// number of RechKreis and RechStart, otherwise the number the user typed.
// With commit, in one transaction: the group lines are frozen, the payment
// condition of the order's payment kind is copied, and rechnungsnr,
// abgerechnet -1 and abgerechnetam (the working date) are written; a failure
// leaves neither a drawn number nor a half-billed order. An order that is
// already billed keeps its number and nothing is drawn; an order that does
// not exist gives an empty text.
QString rechneAuftragAb(TDBase& db, qint64 auftragId, bool commit);
