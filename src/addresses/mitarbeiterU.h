#pragma once
// mitarbeiterU: the staff (table mitarbeiter): the name printed documents
// show for the staff member of an order, the staff number a new member is
// proposed, and what the staff window lists, shows and saves.
#include "uDB_Suche.h"

#include <QString>
#include <optional>

class TDBase;

// The current staff member of the staff window (0 none).
extern int nAktMitarbeiter;

// "name, first name  (id)": the first name with ", " only when there is
// one, the id in brackets after two blanks unless it is 0; "" when no staff
// member has the id.
QString holeMitarbeiterName(TDBase& db, int mitarbeiterId);

// The next free staff number of this computer's block: the highest whole
// number there + 1, counted as numbers (10 follows 9), rows in the recycle
// bin included; the block's first number (1 on the first computer) when it
// holds none. Drawn again in the transaction of the save that uses it.
qint64 naechsteMitarbeiterNr(TDBase& db);

// The live staff members (never the reserved row 0) by name; with einzelsatz
// only the one of that id.
TSqlBedingung baueMitarbeiterListenSQL(TDBase& db, bool einzelsatz = false, int id = 0);

struct TMitarbeiterFelder {
    QString nr;                // as typed; empty draws the next number
    qint64 farbe = 16777215;   // Windows colour value, white by default
    QString anrede, name, vorname, kuerzel, strasse, plz, ort;
    QString geburtstag;        // short date text, empty for none
    QString position, telefon, telefonPrivat, telefonHandy, fax, email;
    QString bemerkung;
    QString foto;              // full path, empty for none
};

// The row as the detail shows it; nothing when no row has the id.
std::optional<TMitarbeiterFelder> ladeMitarbeiter(TDBase& db, int id);

struct TMitarbeiterGespeichert {
    int id = 0;          // the saved staff member; 0 when nothing was saved
    QString fehler;      // what the user is told when nothing was saved
};
// Saves the fields as a new staff member (id 0, with the photo path) or over
// the stored one (the photo is written when it changes, see below), in one
// transaction. An empty name writes nothing; a staff number that is no whole
// number or a birthday that is no date raises EConvertError before anything
// is written. An empty staff number takes the next of this computer's block.
// With `gezeigt`, the fields as the window showed the stored staff member,
// only the columns whose value differs from what those would write are
// written: an unchanged save writes nothing, and an empty field loaded from
// NULL stays NULL.
TMitarbeiterGespeichert speichereMitarbeiter(TDBase& db, const TMitarbeiterFelder& felder, int id,
                                             const std::optional<TMitarbeiterFelder>& gezeigt = std::nullopt);

// The initials: the first letter of the first name and of the name.
QString mitarbeiterKuerzel(const QString& vorname, const QString& name);

// Written at once for a stored staff member: the colour, the photo (empty
// for none, stored as NULL).
void setzeMitarbeiterFarbe(TDBase& db, int id, qint64 farbe);
void setzeMitarbeiterFoto(TDBase& db, int id, const QString& pfad);

// The staff member into the recycle bin (entry "Mitarbeiter").
void verschiebeMitarbeiterInPapierkorb(TDBase& db, int id, const QString& name);
