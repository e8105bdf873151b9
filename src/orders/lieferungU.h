#pragma once
// lieferungU: the delivery of a supplier order. When the goods arrive the
// user records whether and when the order came, whether late, incomplete or
// defective, a note, and per line the delivered count; the delivered
// articles go into stock. Saving a delivery again books only the difference
// to what its lines booked before, so delivering the rest later adds only
// the rest and lowering a count books it back out.
//
// Stored in auftrag: lieferung (bits 1 delivered, 2 late, 4 incomplete,
// 8 defective), geliefertam (day number, 0 none), liefernotiz; in each line
// of verbindauftrag: geliefert (the delivered count as a whole number, empty
// while nothing was booked).
#include <QList>
#include <QString>

#include <optional>

class TDBase;

enum TLieferBit { lbGeliefert = 1, lbVerspaetet = 2, lbUnvollstaendig = 4, lbDefekt = 8 };

struct TLieferZeile {
    qint64 id = 0;            // line id
    qint64 index = 0;         // item id (article, service or group)
    int typ = 0;              // 0 group, 1 service, 2 article
    QString bezeichnung;
    double bestellt = 0;      // ordered count
    int gebucht = 0;          // the count booked so far (geliefert, 0 when empty)
    QString geliefert;        // as typed; empty when nothing is delivered
};

struct TLieferung {
    qint64 auftrag = 0;
    int bits = 0;
    QString datum;            // the date as typed; empty for none
    QString notiz;
    QList<TLieferZeile> zeilen;
};

// The order's delivery state and its lines in the order of the orders
// window (by position with LAReihenfolge 1, else as entered).
TLieferung ladeLieferung(TDBase& db, qint64 auftragId);

// The kind text of a line: "L/A-Gruppe", "Leistung" or "Artikel", translated.
QString lieferZeilenArt(int typ);

// "ja": every line delivered as ordered.
void alleGeliefert(TLieferung& lieferung);

// Writes the state, the date, the note and every line's delivered count and
// books the articles' difference into stock, all in one transaction. A
// delivered count that is no whole number of 0 or more raises EConvertError
// naming the line, a date that is none EConvertError, before anything is
// written. With `gezeigt`, the delivery
// as the dialog showed it, only what differs from it is written: a value
// left as shown keeps what the row holds (a note stored NULL stays NULL), a
// line whose count was left as shown is neither written nor booked, and an
// unchanged delivery writes and journals nothing.
void speichereLieferung(TDBase& db, const TLieferung& lieferung,
                        const std::optional<TLieferung>& gezeigt = std::nullopt);
