#pragma once
// Saving the header of an order from the orders window: its columns in one
// logged update, the totals recomputed from its lines, and its planner
// appointment moved to the order's date and time, all in one transaction.
// A billed or posted order refuses with EFehler unless trotzSperre is set
// (the service mode).
#include "zahlungskondU.h"

#include <QString>
#include <optional>

class TDBase;

struct TAuftragsKopf {
    int auftragstyp = 0;
    QString typText;             // sAuftyp
    QString auftragsnr;
    QString bezeichnung;
    qint64 besitzerindex = 0;    // customer, or supplier of a supplier order
    qint64 mitarbeiterindex = -1;
    double termin = 0;           // day number; 0 none
    double uhrzeit = 0;          // fraction of the day; 0 none
    int preisstufe = 1;
    int bezahltwie = -1;
    // The terms chosen; none chosen leaves the stored ones (those a billed
    // order's invoice printed) as they are.
    std::optional<TZahlungskond> bedingung;
    double geliefertam = 0;      // 0: none (NULL)
    QString versandart;
    QString lieferbedingung;
    std::optional<QString> rechnungsnr;  // written only while the user types invoice numbers
    QString belegnr;
    QString buchungstext;
    QString bemerkung;
    int konto = -1;              // -1 automatic by rate
    int dauer = 0;               // working minutes: the appointment's length (none: 30 minutes)
};

// The stored header of an order as the orders window shows it.
struct TGespeicherterKopf {
    double mwst = 0;             // the header VAT rate of an older order; 0 none
    QString auftragsnr;
    QString rechnungsnr;
    QString bezeichnung;
    int auftragstyp = 0;
    qint64 besitzerindex = 0;
    int mitarbeiterindex = 0;
    double termin = 0;
    double uhrzeit = 0;
    int waehrung = 0;
    QString preisstufe;          // npreisstufe and arbeitsdauer as stored
    QString arbeitsdauer;
    int abgerechnet = 0;
    int nfibu = 0;
    int skontotage = 0;
    double skontobetrag = 0;
    double skontoprozent = 0;
    int konto = 0;               // nkonto: -1 automatic, 0 none
    QString belegnr;
    QString buchungstext;
    QString bemerkung;
    int bezahltwie = 0;
    QString zahlungsart;         // the name of the chosen terms
    double geliefertam = 0;
    QString versandart;
    QString lieferbedingung;
};
// The header; nothing when there is no such order.
std::optional<TGespeicherterKopf> ladeGespeichertenKopf(TDBase& db, qint64 auftragId);

// The party's name as an order keeps it: a supplier's name, or the
// customer's name, first name and customer number, read from the database.
QString auftragsAdresse(TDBase& db, qint64 besitzerindex, bool lieferant);

// Writes the header; the stored totals follow the lines (also of a billed
// order opened in service mode). With the header as the window showed it
// (`angezeigt`), only the columns the user changed since are written, so a
// change made elsewhere meanwhile (a date moved in the planner) stays.
void speichereAuftragsKopf(TDBase& db, qint64 auftragId, const TAuftragsKopf& kopf, bool trotzSperre = false,
                           const TAuftragsKopf* angezeigt = nullptr);

// Writes the remark (RTF or plain text) of the order alone, under the same
// lock as the header.
void speichereAuftragsBemerkung(TDBase& db, qint64 auftragId, const QString& bemerkung, bool trotzSperre = false);
