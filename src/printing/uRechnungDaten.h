#pragma once
// What an invoice prints besides its lines and totals: the payment terms
// with the remark, the hoof-protocol summary, the reminder of the customer's
// older open invoices, the template of an invoice run and the amount texts.
// The same invoice template serves invoices, offers, supplier orders,
// delivery notes and cash sales; the order's title decides its captions.
#include "uDruckAnfrage.h"
#include "zahlungskondU.h"

#include <QString>
#include <vector>

class TDBase;
class TDBTable;

// The payment terms of an order.
struct TZahlungsbedingung {
    QString text;          // the terms printed below the totals
    QString bemerkung;     // the payment kind's invoice remark and the order's remark, plain text
    TZahlungskond kond;    // the condition the totals deduct (tage, betrag, prozent)
    bool mitSkonto = false;  // the condition grants a discount or charges a surcharge
};

// The terms of the order row (its current row holds every auftrag column):
// ZahlenBis with "%d" the first dunning interval and "%s" the due date
// counted from the invoice date (0: from now); the condition stored with
// the order at billing, or, while it is not billed, its payment kind's; the
// condition's text appended (ZahlungsZielTextErgaenzen) or in place of the
// terms. "#bankverbindung" in the payment kind's remark becomes the bank line
// given (the customer's, from the address block).
TZahlungsbedingung zahlungsbedingungText(TDBase& db, const TDBTable& auftrag, double rechnungsdatum,
                                         const QString& bankverbindung);

// The invoice a cancellation takes back (the counter-record's row, its
// current row holding every auftrag column): its number and the date it was
// printed (billed, when it never was); an empty number for any other order.
struct TStornierteRechnung {
    QString nummer;
    double datum = 0;
};
bool istStorno(const TDBTable& auftrag);
TStornierteRechnung stornierteRechnung(TDBase& db, const TDBTable& storno);

// The hoof-protocol summary of an order (its first protocol, or that of the
// chosen horse when pferdId is 1 or more): "Hufprotokoll für <horse>" and the
// items the setting hufprotokollaufrechnung names by their digits 1..7.
// Empty when the order has no protocol.
QString hufprotokollFuerRechnung(TDBase& db, qint64 auftragId, qint64 pferdId = -1);
// The horses that have a protocol in the order, by name: the choice of the
// summary's horse when there are several.
struct THufprotokollPferd {
    qint64 id = 0;
    QString name;
};
std::vector<THufprotokollPferd> hufprotokollPferde(TDBase& db, qint64 auftragId);

// The customer's other billed, printed, unpaid invoices that are neither
// cancelled nor in the recycle bin and were printed more than Mahnstufe1 days
// before the working date, oldest first: "<date>: <number> (<open> <currency>)"
// one a line.
struct TOffeneRechnungen {
    int anzahl = 0;
    QString text;
};
TOffeneRechnungen holeOffeneRechnungen(TDBase& db, qint64 kundeId, qint64 ausserAuftrag);

// The template file of an invoice run: the order type's own template when
// every order of the list has the same caption and the type names one (a bare
// ".qr2" file name; a name with a folder is ignored), otherwise
// "lstRechnung.qr2". The name is looked up in the report folder, then among
// the shipped templates (vorlagenPfad); one found in neither stops the run
// with its message instead of printing another.
QString rechnungsFormularName(TDBase& db, const std::vector<aDruckList>& auftraege);

// Whether the order is an offer (sAuftyp holds "Angebot").
bool istAngebot(const TDBTable& auftrag);

// Amount texts of the documents, from a value rounded half away from zero,
// with the separators of the settings: prices with Nachkommastellen (at least
// two) decimals, cents with two; rates with one decimal ("19,0").
QString preisText(double preis);
QString satzText(double satz);
// A count in its shortest form ("2", "1,5").
QString anzahlText(double anzahl);
