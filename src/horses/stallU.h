#pragma once
// stallU: the stables (table stall) as the stables window lists, shows and
// saves them: the list query with the number of horses per stable, a
// stable's row, its horses, the link of a stable to a customer
// (verbindbesitzstall) and the move into the recycle bin. The stable a
// horse stands in is uStallZuordnung's.
#include "uDB_Suche.h"
#include "uFarben.h"

#include <QList>
#include <QString>
#include <optional>

class TDBase;

// The current stable of the stables window (0 none).
extern int nAktStall;

struct TStallListenFilter {
    QString suchtext;              // "A", "Lin", or the letter buttons' "I**J"
    QString sortFeld = QStringLiteral("name");
    bool aufsteigend = true;
};

// Live stables with pferd_anz, the number of horses linked to each (in any
// state); with einzelsatz only the stable of that id.
TSqlBedingung baueStallListenSQL(TDBase& db, const TStallListenFilter& filter, bool einzelsatz = false, int id = 0);
// The sort column as the query uses it: a column of stall, else "name".
QString stallSortierSpalte(TDBase& db, const QString& feld);

struct TStallFelder {
    QString name, strasse, land, plz, ort, telefon, fax, anrede, ansprechpartner;
    QString telefonPrivat, telefonHandy;
    QString erreichVon, erreichBis;   // "hh:mm", empty when not given
    QString blz, bank, kontoNr, iban, bemerkung;
};

// The stable's row as the detail shows it (reachable hours as "hh:mm", the
// bank code in groups when BLZAuto is on); nothing when no row has the id.
std::optional<TStallFelder> ladeStall(TDBase& db, int id);

struct TStallGespeichert {
    int id = 0;          // the saved stable; 0 when nothing was saved
    QString fehler;      // what the user is told when nothing was saved
};
// Saves the fields as a new stable (id 0) or over the stored one; a new
// stable for a customer (fuerBesitzer not 0) is linked to him in the same
// transaction. An empty name writes nothing. The bank code is stored
// without blanks while BLZAuto is on; empty hours as 0. With `gezeigt`, the
// fields as the window showed the stored stable, only the columns whose
// value differs from what those would write are written: an unchanged save
// writes nothing, and an empty field loaded from NULL stays NULL.
TStallGespeichert speichereStall(TDBase& db, const TStallFelder& felder, int id, int fuerBesitzer = 0,
                                 const std::optional<TStallFelder>& gezeigt = std::nullopt);

// Links the stable to the customer (a further row, even for a pair linked before).
void verbindeStallMitBesitzer(TDBase& db, int stallId, int besitzerId);

// The stable into the recycle bin (entry "Stall"); its links stay.
void verschiebeStallInPapierkorb(TDBase& db, int id, const QString& name);

// The live horses of the stable by name: id, name ("(d) " before a
// deactivated one) and its status colour.
struct TStallPferd {
    int id = 0;
    QString name;
    bool deaktiv = false;
    TFarbe farbe = clBlack;
    bool hatFarbe = false;
};
QList<TStallPferd> holeStallPferde(TDBase& db, int stallId);
