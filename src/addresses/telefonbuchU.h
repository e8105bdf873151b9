#pragma once
// telefonbuchU: the phone book, one list of the phone numbers and e-mail
// addresses of the live customers, staff members and suppliers, and the
// edit of one entry, which writes the table the entry comes from. A
// supplier shows its addition as first name and its contact person's phone
// and mobile as private phone and mobile.
#include "uDB_Suche.h"

#include <QString>
#include <optional>
#include <QStringList>

class TDBase;

// The kinds of entry, as the result column typ holds them.
enum class TTelefonArt { Kunde = 0, Mitarbeiter = 1, Lieferant = 2 };

// The sort choices in their order ("Name", "Vorname", "Telefon", "Mobil",
// "Fax", "Email"), German.
QStringList telefonbuchSortierungen();
// The result column of a sort choice ("Mobil" is telefonhandy); "name" for
// anything else.
QString telefonbuchSortSpalte(const QString& sortierung);

struct TTelefonbuchFilter {
    QString suchtext;                    // "A", "Mül", or the letter buttons' "I**J"
    QString sortierung = QStringLiteral("Name");
    bool aufsteigend = true;
    bool deaktiveZeigen = false;         // deactivated customers too
};

// One query over the three tables with the columns deaktiv, id, name,
// telefon, fax, email, vorname, telefonprivat, telefonhandy, typ, nstatus;
// the search on the sort choice's column (bound, umlauts folded), sorted by
// it the German way.
TSqlBedingung baueTelefonbuchSQL(const TTelefonbuchFilter& filter);

// The table an entry of that kind is stored in ("besitzer", "mitarbeiter",
// "lieferant").
QString telefonTabelle(TTelefonArt art);

// The kind column's text: the person type of a customer (its name from the
// cache, else "Kunde"), "Mitarbeiter" or "Lieferant", translated.
QString telefonArtText(int typ, int personentyp);

// What the edit dialog shows and writes of one entry.
struct TTelefonEintrag {
    TTelefonArt art = TTelefonArt::Kunde;
    int id = 0;
    QString name, zweitname;          // read only: name and first name / addition
    QString telefon, privat, mobil, fax, email;
    QString email2;                    // customers only
};

// The entry's row; all fields empty when the record is gone.
TTelefonEintrag ladeTelefonEintrag(TDBase& db, TTelefonArt art, int id);
// Writes phone, private phone, mobile, fax and e-mail (a customer's second
// e-mail too) into the entry's own table: a supplier's private phone and
// mobile are its contact person's. With `gezeigt`, the entry as the dialog
// showed it, only the fields changed since are written: an unchanged OK
// writes nothing, an empty field loaded from NULL stays NULL. False when the
// record is gone.
bool speichereTelefonEintrag(TDBase& db, const TTelefonEintrag& eintrag,
                             const std::optional<TTelefonEintrag>& gezeigt = std::nullopt);
