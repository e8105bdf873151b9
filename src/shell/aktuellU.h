#pragma once
// What the current-day view shows of one day, without its window: the
// appointments of the calendar column, and in the task column the day's
// birthdays of customers, the open-invoice summary and the tasks. Texts from
// the data are HTML-escaped; the links in the cells are only of the kinds
// the view follows (zerlegeAktuellLink), so a stored text cannot bring its
// own markup or links.
#include "aufgabenU.h"
#include "uTerminListe.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

// The day the view shows.
extern double dtAktuellDatum;

// One row of the calendar column: the time ("ganztägig" or the bold times)
// and the subject with its remark.
struct TKalenderZeile {
    QString zeit;
    QString text;
};
// The appointments of the day in the order of the day lists; a shoeing
// reminder of a horse's rhythm is left out when the horse has a shoeing
// appointment that day.
std::vector<aTerminList> kalenderTermine(double tag);
// The row of one of them. The view builds the rows it shows only: a busy
// day holds hundreds.
TKalenderZeile kalenderZeile(const aTerminList& termin);
QString terminZeitText(const aTerminList& termin);

// One row of the task column.
struct TAufgabenZeile {
    enum Art { Geburtstag, OffenePosten, Aufgabe };
    Art art = Aufgabe;
    int id = 0;                  // the task's nID; -99 for the open-invoice rows
    QString text;                // HTML
    QColor hintergrund;          // invalid: the list's own
    bool fertig = false;         // tasks: done
};
// Customers (not in the recycle bin) born on that day and month.
QList<TAufgabenZeile> geburtstagsZeilen(double tag);
// Open invoices, of them to be dunned, and the link to the open items.
QList<TAufgabenZeile> offenePostenZeilen();
// The tasks in their order; without the done ones when erledigteVerbergen.
QList<TAufgabenZeile> aufgabenZeilen(bool erledigteVerbergen);

// The holiday's name of the day (empty on a working day) and whether it is
// a Sunday.
QString feiertagVon(double tag);
bool istSonntag(double tag);

// A link of the view's cells.
struct TAktuellLink {
    enum Art { Keiner, Kunde, Pferd, Vorgang, Kasse, OffenePosten };
    Art art = Keiner;
    int id = 0;
};
// "kunde;17", "pferd;4", "Vorg.;1;12" or "vorgang;1;12" (an order),
// "kasse;1;9" (a cash entry), read as the planner reads them
// (zerlegePlanerLink), and the translated "OP's" (open items); anything
// else, the planner's other kinds included, is no link here.
TAktuellLink zerlegeAktuellLink(QStringView anker);
// The HTML of a stored text as the view may show it: <br>, <b>, <i>, <u>
// and links the view follows are kept, every other tag and stray "<" or "&"
// is shown as text.
QString sicheresHtml(const QString& html);
