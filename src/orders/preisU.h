#pragma once
// Prices of the catalogue: five price levels, each in the base currency and
// in Euro; the price level of an order; the customer's VAT overrides; the
// conversion of a typed net or gross price; the combined article-and-service
// list and the gross price of a service.
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;
class TDBTable;

// Catalogue tables whose prices the orders read.
enum class TKatalog { Leistung, Artikel };

// A price level 1..5: 0 and below give 1, above 5 give 5 (one rule for every
// caller, so an order never prices at a level the catalogue has no column for).
int gueltigePreisstufe(int stufe);
// The order's level from npreisstufe, clamped; 1 when there is no order.
int holePreisstufe(TDBase& db, qint64 auftragId);
// The price column of a level: "preis3" / "vkpreis3", with "euro" appended
// for the Euro price.
QString preisSpalte(TKatalog katalog, int stufe, bool euro);
// The column an order of that currency prices from: Euro when the order is
// in Euro, else the base currency (waehrung 0 base, 1 Euro).
QString preisSpalteFuerWaehrung(TKatalog katalog, int stufe, int waehrung);

// A customer's own VAT rates (besitzer.USt1, USt2): -1 = none.
struct TKundenUst {
    double ust1 = -1;  // replaces the standard rate MwSt
    double ust2 = -1;  // replaces the reduced rate MwSt2
};
TKundenUst holeKundenUst(TDBase& db, qint64 besitzerId);
// The rates of a customer row read with its columns ust1 and ust2.
TKundenUst kundenUst(const TDBTable& besitzer);
// The rate an item carries in an order of that customer: the standard rate
// becomes ust1, then a rate equal to the reduced rate becomes ust2 (so with
// ust1 equal to the reduced rate a standard-rate item ends at ust2).
double kundenMwSt(double satz, const TKundenUst& ust);

// A price typed in a catalogue window as the stored price: with net
// accounting a typed gross price (preisArt 1) is divided by 1 + VAT/100, with
// gross accounting a typed net price (preisArt 0) multiplied by it; rounded to
// four decimals. The price is read as every typed amount (textZuBetrag: "12,50 €"
// is 12,50, "1e3" is refused); the VAT text as a number. An empty text gives
// 0; an empty or "0" VAT text converts nothing. A text that is no amount
// raises EConvertError.
double rechnePreisEingabeUm(const QString& preisText, const QString& mwstText, int preisArt);

// What a price field of the service or article window showed when the
// program filled it (loading the item, switching the input kind) and the
// stored price that text stands for.
struct TGezeigterPreis {
    QString text;
    double gespeichert = 0;
};
// Whether a price field still stands for its stored price: it shows the
// text the program put there (whatever was typed and taken back) and the
// VAT rate is the one loaded; a field of the hidden second currency, which
// the user never sees, whatever the rate. Never for a new item (no text
// shown).
bool stehtFuerGespeichertenPreis(const QString& text, const std::optional<TGezeigterPreis>& gezeigt,
                                 bool satzGeaendert, bool verborgen);
// The price to store for such a field: the stored price, exactly, while the
// field stands for it; otherwise the text, typed in the input kind preisArt
// (0 net, 1 gross), in the kind of the billing mode (rechnePreisEingabeUm:
// 119,00 gross at 19 % is 100 under net billing). Read back from the
// field's two decimals of a gross input, a net price the user never touched
// would move (90.25 shown as 107,40 is 90.2521), and a hidden price would be
// taken for gross although it was never converted.
double zuSpeichernderPreis(const QString& text, const std::optional<TGezeigterPreis>& gezeigt, bool satzGeaendert,
                           bool verborgen, const QString& mwstText, int preisArt);

// "typ;id;nr;bezeichnung;einheit;preis;mwst;arbeitsdauer" of every article
// (typ 2, unit "ml") and service (typ 1, unit "h"), by name; prices of the
// level in the main currency, numbers in the shortest form with the locale's
// separator.
QStringList fuelleArtikelLeistungListe(TDBase& db, int stufe);
// The places of the entries of such a list whose number or description
// holds the text, case ignored, in the list's order; at most grenze. The
// other fields (type, id, unit, price, VAT, minutes) are not searched: a
// digit typed would otherwise find every entry of that price or rate.
QList<int> sucheInKatalogListe(const QStringList& liste, const QString& text, int grenze);

// The gross Euro price of a service at a level, to four decimals; with gross
// accounting the stored price already is gross. 0 when there is no service.
double holeLeistungsPreisMitMwSt(TDBase& db, qint64 leistungId, int stufe);
