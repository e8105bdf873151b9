#pragma once
// Service profiles (verbindprofil): what is done and used by default for one
// horse (pfd_kd 0, pferdindex) or one customer (pfd_kd 1, kdIndex), each
// entry a group (typ 0), service (1) or article (2) with a count and the
// period numbers W, M, Q, J. The owner's bProfil tells whether it has one.
//
// The profile invoicing lists every active customer with his active horses,
// the sums of their period numbers and the period of the working date in
// which the customer last had an order ("Rech": W week, M month, Q quarter,
// J year), and makes one order "Auto-Auftrag" per marked customer or horse
// from its profile.
#include "auftragNeuU.h"

#include <QString>
#include <QVariant>
#include <array>
#include <vector>

class TDBase;

struct TProfilInhaber {
    bool kunde = false;  // a customer's profile, else a horse's
    qint64 id = 0;
};

// Adds the item, or raises the count of its entry by 1; the entry's id.
qint64 fuegeProfilEintragHinzu(TDBase& db, const TProfilInhaber& inhaber, int typ, qint64 index, const QString& name);
void loescheProfilEintrag(TDBase& db, qint64 eintragId);
int zaehleProfilEintraege(TDBase& db, const TProfilInhaber& inhaber);
// Sets the owner's bProfil from whether the profile has entries; that value.
bool schreibeProfilKennung(TDBase& db, const TProfilInhaber& inhaber);

// One entry as the invoicing window edits it; the period numbers are NULL
// (an invalid QVariant) or whole numbers.
struct TProfilPosten {
    qint64 id = 0;  // 0: not stored yet
    int typ = 1;
    qint64 index = 0;
    QString bezeichnung;
    double anzahl = 1;
    std::array<QVariant, 4> zeitraum;  // W, M, Q, J
};
std::vector<TProfilPosten> ladeProfilPosten(TDBase& db, const TProfilInhaber& inhaber);
// Stores the entry (new or changed) and marks the owner as having a profile;
// the entry's id.
qint64 speichereProfilPosten(TDBase& db, const TProfilInhaber& inhaber, const TProfilPosten& posten);
// Stores every entry of the list as speichereProfilPosten does, in one
// transaction; their ids in the list's order. When one fails nothing is
// stored and the error is raised.
std::vector<qint64> speichereProfilPostenListe(TDBase& db, const TProfilInhaber& inhaber,
                                               const std::vector<TProfilPosten>& posten);

// ---- The invoicing grid -------------------------------------------------------

struct TProfilZeile {
    bool kundenZeile = false;  // the customer's own row, else a horse's
    qint64 kundeId = 0;
    qint64 pferdId = 0;
    QString kunde;   // on a horse row only when the customer's row is not listed
    QString pferd;   // "name (nr)"
    bool profil = false;
    std::array<int, 4> summe{};  // W, M, Q, J
    QString rech;    // "W", "M", "Q", "J" or empty
};
// Every active customer (when nurMitProfil: with a profile) and his active
// horses (when nurMitProfil: with a profile), by name; the period sums and
// the invoiced period of the working date (day number) filled in.
std::vector<TProfilZeile> ladeProfilZeilen(TDBase& db, bool nurMitProfil, double arbeitsdatum);
// The grid's query: every active customer with each of his horses, by name.
QString profilRasterSql();
// "W", "M", "Q" or "J": the smallest period of the working date holding the
// day; empty outside the working date's year.
QString zeitraumDesTages(double tag, double arbeitsdatum);

// Whether the row's customer already had an order in the row's billing
// period: the shortest period its profile counts in (W, M, Q, J; the month
// when it counts in none) holds the period "Rech" shows.
bool istImZeitraumAbgerechnet(const TProfilZeile& zeile);
// The customers (and horses) among the marked rows already billed in their
// period, "Name, Vorname" or "Name, Vorname – Pferd (nr)", each once, in
// grid order.
QStringList schonAbgerechnete(const std::vector<TProfilZeile>& zeilen, const std::vector<size_t>& markiert);

// Creates the order "Auto-Auftrag" of the row from its profile at the
// working date and the clock's time of day, in the customer's price level and the main currency,
// without recording a shoeing, with its totals; one transaction. A profile
// line whose item is gone is left out and named in the result.
TAufResult erstelleProfilAuftrag(TDBase& db, const TProfilZeile& zeile, double arbeitsdatum);
