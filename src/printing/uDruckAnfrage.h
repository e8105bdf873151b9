#pragma once
// A request to print, as a window hands it to the print dialog, and what the
// dialog did with it.
//
// How a window asks for printing:
//   TDruckAnfrage a;
//   a.druckTyp = 5;                                     // the window's print context
//   a.formular = 7;                                     // the form it preselects
//   a.auftraege = liste.auftraege;                      // invoices, dunning letters
//   a.ohneRechnungsNr = !liste.ok;
//   a.listenAbfrage = [this](int formular) { ... };     // the SQL of its own list
//   const TDruckErgebnis e = zeigeDruckDialog(a, this);
//   if (e.rechnungGedruckt) ...                         // reload, lock
// No printer is needed to ask: preview, PDF and e-mail work without one, and
// the dialog reports a missing printer when its printer output is chosen.
// The dialog is installed by the printing windows (registriereDruckDialog in
// ui/ufrmDrucken.h), so windows of every subsystem reach it through here.
#include "uReportSeiten.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TDBase;

// One order of an invoice, receipt or dunning run: its id and the caption of
// its row in the orders list (its type's text, or "Storno").
struct aDruckList {
    qint64 id = 0;
    QString titel;
};

// The query of a list as the asking window shows it (filters, sort).
struct TListenAbfrage {
    QString sql;
    QVariantList parameter;
};

// Rows a window built in memory for a list form that a filler of its own
// subsystem prints (the cash book's rows and sums for its list, form 20); the
// filler knows their type.
struct TDruckListenDaten {
    virtual ~TDruckListenDaten() = default;
};

struct TDruckAnfrage {
    int druckTyp = 0;                   // print context 1..17: which window asks
    int formular = 0;                   // form 1..35 selected when the dialog opens
    std::vector<aDruckList> auftraege;  // the orders of an invoice or dunning run
    bool ohneRechnungsNr = false;       // an order of the run has no invoice number yet
    int quittungQuelle = 0;             // receipts: 1 cash-book entry, 2 order
    qint64 kassenEintragId = 0;         // receipts: that entry's or order's id
    qint64 datensatzId = 0;             // the window's current record: hoof protocol (16), stable (32)
    qint64 pferdId = 0;                 // all hoof protocols of a horse (17): that horse
    int monat = 0;                      // staff deployments (23): month and year
    int jahr = 0;
    bool mitDeaktivierten = false;      // customers with horses (30): deactivated customers shown
    int mahnStufe = 0;                  // dunning letters: 0 each order's own level, 1..4 that level for all
    bool nurFaellige = false;           // dunning list: only the invoices due for a letter
    QString sortierung;                 // list forms: the sort column and " Asc" or " Desc" of the window
    bool brutto = false;                // list forms: the window shows gross amounts
    int preisStufe = 1;                 // catalogue lists: the window's price level 1..5
    int planerAnsicht = 0;              // due shoeings (24): the planner's view (0 day, 1 week)
    double planerTag = 0;               // and its day
    // The SQL of the asking window's list for a form that prints that list.
    std::function<TListenAbfrage(int formular)> listenAbfrage;
    // A form the asking window lays out itself, without a template (the
    // planner prints its own view, form 18): its pages.
    int eigenesFormular = 0;
    std::function<TReportDokument()> eigeneSeiten;
    // The rows of a list built in memory (see TDruckListenDaten).
    std::shared_ptr<const TDruckListenDaten> listenDaten;
};
// Carried in a QVariant, e.g. as a row of a table test.
Q_DECLARE_METATYPE(TDruckAnfrage)

struct TDruckErgebnis {
    int formular = 0;               // the form last output, 0 when none was
    bool rechnungGedruckt = false;  // an invoice form went to printer, PDF or e-mail
    bool mahnungGedruckt = false;   // a dunning-letter form did
};

using TDruckDialog = std::function<TDruckErgebnis(const TDruckAnfrage&, QWidget* fenster)>;

// Shows the print dialog modally over the window; nothing (and an empty
// result) until the printing windows installed it.
TDruckErgebnis zeigeDruckDialog(const TDruckAnfrage& anfrage, QWidget* fenster);
void setzeDruckDialog(TDruckDialog dialog);

// One selected row of the orders list, as the print list needs it.
struct TAuftragsZeile {
    qint64 id = 0;            // -1 for a sum row
    QString titel;            // the row's caption
    QString vorgangsNr{};     // its "Vorgangs-Nr." cell
};

struct TDruckListe {
    std::vector<aDruckList> auftraege;
    bool ok = true;           // every row has an invoice number, or they are drawn automatically
    bool gebaut = false;      // the list was built
};

// The print list of the selected rows (sum rows skipped). With numbers typed
// by hand (RechNrAuto off) a row whose order holds no invoice number makes ok
// false; mode 0 builds the list anyway (the dialog then refuses the invoice
// forms), mode 1 warns ("Keine Rechnungs-Nr. angegeben!") and builds none.
// The numbers are read from the database, so one saved a moment ago counts
// whatever the list still shows.
TDruckListe bereiteDruckVor(TDBase& db, const std::vector<TAuftragsZeile>& zeilen, int modus);
