#pragma once
// Small fixtures of the cash-book tests: cash entries and paid orders with
// explicit ids on an empty company database.
#include "../orders/AuftragTestHilfe.h"

#include <QDate>

inline double tag(int jahr, int monat, int t)
{
    return tagesnummerAusDatum(QDate(jahr, monat, t));
}

// A cash entry with the columns the cash book reads; the rest stay NULL.
struct TTestEintrag {
    qint64 id = 1;
    int richtung = 0;             // neinaus
    QString text = QStringLiteral("Hufbeschlag");
    double betrag = 100;
    double mwst = 19;
    int waehrung = 1;
    double termin = 45366;        // 15 March 2024
    QString nummer = QStringLiteral("E2");
    qint64 kunde = 0;
    qint64 lieferant = 0;
    qint64 mitarbeiter = -1;
    int bezahltwie = 1;           // "Bar"
    int papierkorb = 0;
    int fibu = 0;
    double bezahltam = 0;
};

inline void schreibeEintrag(TDBase& db, const TTestEintrag& e)
{
    schreibe(db, QStringLiteral("kasse"),
             QString::fromLatin1("id,neinaus,bezeichnung,betrag,mwst,waehrung,termin,buchungsnr,besitzerindex,"
                                 "lieferantindex,mitarbeiterindex,bezahltwie,papierkorb,nfibu,bezahltam,uhrzeit,arbeitsdauer")
                 .split(QLatin1Char(',')),
             {e.id, e.richtung, e.text, e.betrag, e.mwst, e.waehrung, e.termin, e.nummer, e.kunde, e.lieferant,
              e.mitarbeiter, e.bezahltwie, e.papierkorb, e.fibu, e.bezahltam, 0.0, 0});
}

// A paid order with one line per (net or gross) price and rate.
struct TTestBezahlt {
    qint64 id = 1;
    double termin = 45366;
    QString rechnungsnr = QStringLiteral("RE10001");
    int auftragstyp = 10;
    qint64 kunde = 0;
    double davonbezahlt = 119;
    double skonto = 0;            // booked discount
    int bezahlt = -1;
    int bezahltwie = 1;
    int waehrung = 1;
    double mwst = 0;              // header rate
    QList<std::pair<double, double>> posten = {{100, 19}};  // price, rate
};

inline void schreibeBezahlt(TDBase& db, const TTestBezahlt& b)
{
    schreibe(db, QStringLiteral("auftrag"),
             QString::fromLatin1("id,auftragsnr,rechnungsnr,auftragstyp,besitzerindex,mwst,davonbezahlt,bezahlt,"
                                 "bezahltwie,waehrung,termin,bezeichnung,papierkorb,abgerechnet,abgerechnetam,nfibu,bezahltam,"
                                 "skonto")
                 .split(QLatin1Char(',')),
             {b.id, QStringLiteral("AUF%1").arg(b.id), b.rechnungsnr, b.auftragstyp, b.kunde, b.mwst, b.davonbezahlt,
              b.bezahlt, b.bezahltwie, b.waehrung, b.termin, QStringLiteral("Ihre Rechnung"), 0, -1, b.termin, 0,
              b.termin, b.skonto});
    qint64 zeile = b.id * 100;
    for (const auto& [preis, satz] : b.posten)
        schreibePosten(db, ++zeile, b.id, 1, preis, satz);
}
