#pragma once
// How other windows open the cash entry dialog: the cash-book window, the
// current-day view and the planner on an entry, the articles window for the
// expense of a stock receipt, the supplier and staff windows, the horses of
// an order or cash entry. They fill a TKassenEintragAufruf and call
// zeigeKassenEintragDialog; the cash book's windows install the dialog at
// start (registriereFinanzFenster), and until then nothing opens. Windows
// that do not link the finance library reach the same dialog through the
// registry (uFensterRegister.h): "KassenEintrag" with an entry id changes that
// entry, "KassenEinnahme" with a customer id and "KassenAusgabe" with a
// supplier id start a new one; each returns the id saved, 0 when cancelled.
#include <QString>
#include <functional>
#include <optional>

class QWidget;

struct TKassenEintragAufruf {
    // "Kasse" (the cash book), "FiBu" (the bookkeeping window), "Artikel"
    // (a stock receipt), "pferdauftrag;<horse id>", "terminplaner;<id>"
    // (an appointment: no second appointment is made), or empty.
    QString herkunft;
    qint64 eintragId = 0;         // change this entry; 0 a new one
    int richtung = 0;             // new entries: 0 income, 1 expense
    bool anfangsbestand = false;  // the opening stock of a year
    double datum = 0;             // new entries: the date; 0 the working date
    QString text;                 // new entries: the text
    // New entries: the amount in Euro as the cash book keeps it (net under
    // net accounting, gross under gross accounting), at the rate mwst (the
    // rate the dialog chooses when none); the entry is then in Euro.
    std::optional<double> betragEuro;
    std::optional<double> mwst;
    qint64 kunde = 0;             // new entries: customer, supplier or staff chosen
    qint64 lieferant = 0;
    qint64 mitarbeiter = 0;
    QString titel;                // the caption; empty: as new or change says
};

struct TKassenEintragErgebnis {
    bool gespeichert = false;     // saved, cancelled or booked again
    qint64 id = 0;                // the entry saved
    double datum = 0;             // its date, 0 when nothing was saved
};

using TKassenEintragDialog = std::function<TKassenEintragErgebnis(const TKassenEintragAufruf&, QWidget* eltern)>;

// Shows the dialog modally over the window; nothing until it is installed.
TKassenEintragErgebnis zeigeKassenEintragDialog(const TKassenEintragAufruf& aufruf, QWidget* eltern);
void setzeKassenEintragDialog(TKassenEintragDialog dialog);
