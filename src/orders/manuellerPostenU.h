#pragma once
// Lines typed by hand in the orders window: a free-text line (typ 99) added to
// an order, or any line's text, count, price, rate and minutes changed. The
// price is stored as the accounting kind keeps prices (net or gross) in the
// order's currency; the order's totals follow in the same transaction, and a
// changed count books the stock of an article or of a group's articles by the
// difference (auftragPostenU.h). A billed or posted order refuses every
// change with EFehler, unless trotzSperre is set (the service mode).
#include "preisU.h"

#include <QString>
#include <optional>

class TDBase;

struct TPostenWerte {
    QString bezeichnung;  // may hold several lines
    double anzahl = 1;
    double preis = 0;     // one unit, as stored
    double mwst = 0;      // percent; 0 none
    int dauer = 0;        // minutes per unit
};

// A line as stored, with what identifies its catalogue item.
struct TGespeicherterPosten {
    bool vorhanden = false;
    qint64 auftragId = 0;
    int typ = 0;          // 0 group, 1 service, 2 article, 99 manual
    qint64 index = 0;     // catalogue id
    TPostenWerte werte;
};
TGespeicherterPosten ladePosten(TDBase& db, qint64 zeilenId);

// A new manual line (typ 99, position 1000) on the horse link vbId (the
// order's first link, made when it has none, for vbId 0 or below); the new
// line's id.
qint64 fuegeManuellenPostenHinzu(TDBase& db, qint64 auftragId, qint64 vbId, const TPostenWerte& werte,
                                 bool trotzSperre = false);

// Writes text, count, price, rate and minutes of an existing line; its type
// and catalogue item stay. With `gezeigt`, the line as the dialog showed it,
// only what differs from it is written: a text left as shown stays as
// stored (NULL stays NULL, its line breaks as they were), and an unchanged
// line writes and journals nothing.
void aenderePosten(TDBase& db, qint64 zeilenId, const TPostenWerte& werte, bool trotzSperre = false,
                   const std::optional<TPostenWerte>& gezeigt = std::nullopt);

// A typed unit price as stored: under net accounting a price typed gross
// (eingabeArt 1) is divided by 1 + rate/100, under gross accounting a price
// typed net (eingabeArt 0) multiplied by it; four decimals. The text is read
// as an amount (currency signs and blanks allowed). For the price field of a
// stored line: while it still shows what the dialog put there (gezeigt) and
// the rate is the one loaded, the line's price as stored, exactly
// (zuSpeichernderPreis): 10.5 shown gross as 12,50 is not read back as
// 10.5042.
double gespeicherterPreis(const QString& preisText, double mwst, int eingabeArt,
                          const std::optional<TGezeigterPreis>& gezeigt = std::nullopt, bool satzGeaendert = false);
