#pragma once
// The lines of an order (verbindauftrag): catalogue items added, counted up or
// down and deleted, with everything that hangs on them kept exact in the same
// transaction: the article stock (moved by count differences only), the
// frozen composition of a group added to a billed order, and the order's
// stored totals.
//
// Line kinds: 0 service-and-article group, 1 service, 2 article, 99 manual.
// A line is priced at the order's level in the order's currency; its rate is
// the item's rate with the customer's overrides (not for supplier orders). A
// group of mixed rates enters the order as one line per rate, each with the
// members of its rate; such lines count, change and go together.
//
// A billed or posted order is locked: every change is refused with EFehler,
// unless trotzSperre is set (the service mode).
#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>
#include <optional>
#include <vector>

class TDBase;

// Adds anzahl units of a catalogue item to the order on the horse link vbId
// (0 or below: the order's first link, made when it has none). A line of the
// same item on that link counts up instead. The ids of the lines written.
std::vector<qint64> fuegePostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, int typ, qint64 index,
                                     double anzahl = 1, bool trotzSperre = false);
// A catalogue item to add: its kind, its id and how many units. An item whose
// catalogue row is gone is refused with EFehler, or left out when
// auslassenWennFehlt is set (a profile naming an item deleted since).
struct TNeuerPosten {
    int typ = 1;
    qint64 index = 0;
    double anzahl = 1;
    bool auslassenWennFehlt = false;
};
// Adds several items in one operation, each as above and in this order. The
// order's totals are written once, after the last of them.
std::vector<qint64> fuegePostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, const std::vector<TNeuerPosten>& posten,
                                     bool trotzSperre = false);
// Sets the count of a line (and of the other rate lines of its group).
void aenderePostenAnzahl(TDBase& db, qint64 zeilenId, double neueAnzahl, bool trotzSperre = false);
// Deletes a line (and the other rate lines of its group); its stock goes back.
void loeschePosten(TDBase& db, qint64 zeilenId, bool trotzSperre = false);

// The lines of an order as the orders window shows them: one page per horse
// link the order has, and one page for the lines that no page's link holds
// (no link, 0, -1, or a link that is gone), so that every line is shown.
struct TPostenSeitenSQL {
    QString sql;
    QVariantList parameter;
};
// The query of one page: with verbindung above 0 the lines of that link,
// else the lines of no link in seitenVerbindungen (the links the pages
// show). Ordered by position (then id) or as written.
TPostenSeitenSQL postenSeitenSQL(qint64 auftragId, qint64 verbindung, const QList<qint64>& seitenVerbindungen,
                                 bool nachPosition);
// Whether the order has a line that no page of seitenVerbindungen shows.
bool hatPostenOhneSeite(TDBase& db, qint64 auftragId, const QList<qint64>& seitenVerbindungen);
// The horse link of a line (0 for none); nothing when there is no line.
std::optional<qint64> verbindungDerZeile(TDBase& db, qint64 zeilenId);
