#pragma once
// Service-and-article groups (leistgruppen with their members in
// verbindleistgruppe: typ 0 service, 1 article, anzahl per group): the price
// of a group at a level, its split by VAT rate, the stock check, and the
// frozen composition that a billed group line keeps in freezeLAGrp.
//
// Frozen composition: one entry per member, in member order, each
//   "#!" n "l=" (service) or "#!" n "a=" (article), n counting from 1,
// followed by eight fields, each ended by ";":
//   text; member type (0 service, 1 article); count; position; catalogue
//   number; price at the order's level; the same in Euro; VAT rate;
// e.g. "#!1l=Beschlag vorne;0;2;10;101;45.0000;45.0000;19.0000;".
// Prices and rates are written with a decimal point and four decimals; the
// reader also takes a decimal comma with any number of decimals, as texts
// frozen by earlier versions have them. A ";" inside the text is written
// as "," so the fields stay apart; an empty field reads as -1, and so does a
// number that is no finite number or lies beyond ±1,000,000,000 (the text
// comes from the database, which any copy of it may have changed: an amount
// like that would overflow the money sums, a whole number the int it goes to).
#include "preisU.h"
#include "uDatensatz.h"

#include <QSet>
#include <QString>
#include <unordered_map>
#include <vector>

class TDBase;

// The price of a group (or of its members of one rate) at a level.
struct TGruppenPreis {
    double preis = 0;      // base currency
    double preisEuro = 0;
    int arbeitsdauer = 0;  // minutes
    double mwst = 0;
};

// The sums over all members; the rate is the last member's (a group of one
// rate has that rate). Reads only: no stock is booked here.
TGruppenPreis berechneGruppenPreis(TDBase& db, qint64 gruppeId, int stufe);
// The same split by the members' rates (after the customer's overrides), one
// entry per rate in the order the rates first appear: a group of mixed rates
// enters an order as one line per rate, each taxed at its own rate.
std::vector<TGruppenPreis> berechneGruppenPreiseJeSatz(TDBase& db, qint64 gruppeId, int stufe,
                                                       const TKundenUst& ust = {});

// The same for every group at once (the list of the groups window), keyed
// by group; a group without members has no entry. No customer overrides.
std::unordered_map<qint64, std::vector<TGruppenPreis>> berechneAlleGruppenPreiseJeSatz(TDBase& db, int stufe);

// Whether the group's watched articles (mindestmenge > 0) hold stock above
// their minimum for one more group: stock − minimum ≥ count per group.
bool istGruppeLieferbar(TDBase& db, qint64 gruppeId);
// The groups that are not (istGruppeLieferbar false), from one query.
QSet<qint64> nichtLieferbareGruppen(TDBase& db);

// One member as frozen.
struct TGruppenGlied {
    int nummer = 0;        // n of the marker
    bool artikel = false;  // "a" or "l"
    qint64 index = 0;      // the service's or article's id (not frozen)
    QString text;
    int typ = -1;
    double anzahl = -1;
    int position = -1;
    QString nr;
    double preis = -1;
    double preisEuro = -1;
    double mwst = -1;
};

QString schreibeEingefroreneGruppe(const std::vector<TGruppenGlied>& glieder);
std::vector<TGruppenGlied> leseEingefroreneGruppe(const QString& text);

// The members of a group as they would be frozen for an order of that level
// and customer.
std::vector<TGruppenGlied> holeGruppenGlieder(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust = {});
// The members an order line of the group stands for: all of them, or for a
// group of mixed rates those of the line's rate (numbered anew from 1).
std::vector<TGruppenGlied> gliederDerZeile(TDBase& db, qint64 gruppeId, int stufe, const TKundenUst& ust,
                                           double zeilenSatz);

// Writes freezeLAGrp of one group line (zeilenId) or of every group line of
// the order (zeilenId -1). A line of a group with mixed rates keeps the
// members of its own rate only. The customer's overrides come from the
// order's customer.
void friereGruppenEin(TDBase& db, qint64 auftragId, qint64 zeilenId = -1);

// ---- Keeping a group's members (the groups window) ------------------------

// The outcome of adding an item to a stored group.
enum class TGliedErgebnis { Neu, Erhoeht, AndererSatz };
// Adds the service (typ 0) or article (typ 1) to the stored group, or raises
// the count of its member by 1. One rate per group: an item whose rate
// differs from the group's non-zero rate is refused (AndererSatz, nothing
// written); a group whose members all have no VAT takes any.
TGliedErgebnis fuegeGruppenGliedHinzu(TDBase& db, qint64 gruppeId, int typ, qint64 index);
void loescheGruppenGlied(TDBase& db, qint64 gliedId);

// A member of a group not stored yet.
struct TNeuesGlied {
    int typ = 0;  // 0 service, 1 article
    qint64 index = 0;
    double anzahl = 1;
};
// Stores a new group with its members in one transaction; its id.
qint64 speichereNeueGruppe(TDBase& db, const TDatensatz& kopf, const std::vector<TNeuesGlied>& glieder);
