#pragma once
// The lookup tables behind the choices of the record windows (animal kinds,
// breeds, diseases, horse states, keeping, shoeing rhythms, the hoof-protocol
// lists, address states, salutations, units, shipping kinds, delivery terms,
// payment conditions, payment kinds and order types): what the editors write
// and what a deletion must leave alone.
//
// Every lookup table keeps a reserved row 0 that is never listed, written or
// deleted. An entry that records still use is not deleted: the caller learns
// how many use it and tells the user (verwendetMeldung). Writes go through
// the record writer, so quotes and any other text are stored as typed.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

class TDBase;

// A table the general input dialog writes.
struct TNachschlageTabelle {
    QString tabelle;
    QString idSpalte;      // "nid"; the units: "id"
    QString textSpalte;    // "text"; the units: "einheit"
    QString zweiteSpalte;  // "tage", "nskonto" or "briefanrede"; empty for none
};

// The table of one of the general input dialog's lookup modes ("ztierarten",
// "einheit", "zbeschlagsrhythmus" …, compared without regard to case); none
// for any other mode.
std::optional<TNachschlageTabelle> nachschlageTabelle(const QString& modus);

// The text and the second value of an entry as its editor showed them.
struct TNachschlageWerte {
    QString text;
    QVariant zweiterWert;
};

// Writes the entry: with id 0 a new row with a new id, else the text (and the
// second value, when the table has a second column) of row id. Returns the
// row's id. A new entry of a list without second column whose text is there
// already adds nothing and gives that entry's id. With `gezeigt`, what the
// editor showed for row id, only a value the user changed since is written.
int speichereNachschlageEintrag(TDBase& db, const TNachschlageTabelle& tabelle, int id, const QString& text,
                                const QVariant& zweiterWert = {},
                                const std::optional<TNachschlageWerte>& gezeigt = std::nullopt);

// One entry of a lookup table as the lookup-lists dialog and the entry's
// editor show it; a column the table lacks stays empty.
struct TNachschlageZeile {
    int id = 0;
    QString text;         // the units: einheit
    QString tage;         // shoeing rhythms: the days as stored (empty for none)
    QString beschreibung; // horse and address states
    QString farbe;        // horse and address states: the colour as stored
    QString typ;          // diseases
    QString briefanrede;  // salutations
    int kondition = 0;    // payment kinds: the payment condition (nskonto)
};

// The entries of a lookup table in stored order, the reserved row 0 left out
// (the units, which reserve none, with every row). A table that is no lookup
// table is refused with EFehler.
QList<TNachschlageZeile> ladeNachschlageZeilen(TDBase& db, const QString& tabelle);
// One entry of a lookup table; none when the row is missing.
std::optional<TNachschlageZeile> ladeNachschlageZeile(TDBase& db, const QString& tabelle, int id);

// Sets the colour of an entry of the horse or address states (zpferdestatus,
// zpersonentypen), stored as its decimal text. Another table, or a failed
// write, raises EFehler; nothing is written then.
void setzeNachschlageFarbe(TDBase& db, const QString& tabelle, int id, qint64 farbe);

// The records that use the entry, those in the recycle bin included: found
// by the entry's id, or by its text where the records keep the text (the
// keeping of a horse, the hoof protocol's findings, salutations, shipping
// kinds and delivery terms of orders). 0 for a table nothing refers to.
int zaehleVerwendungen(TDBase& db, const QString& tabelle, int id);

// Deletes the entry of a lookup table when no record uses it and returns 0;
// otherwise deletes nothing and returns how many records use it. The key
// column is that of the table (units: id). Row 0 and tables that are no
// lookup tables are refused with EFehler.
int loescheNachschlageEintrag(TDBase& db, const QString& tabelle, int id);

// "… wird noch von %d Datensätzen verwendet …" for a refused deletion.
QString verwendetMeldung(int anzahl);

// The caption of an entry's editor: Format("neue %s", word) for a new entry
// ("neue Rasse", "neuer Rhythmus"), Format("%s ändern", word) for a change
// ("Pferde-Rasse ändern"); the words are those of the lookup-lists dialog's
// pages. Empty for a table without editor.
QString nachschlageTitel(const QString& tabelle, bool neu);

// A salutation as the lookup-lists dialog lists it: the text, and the letter
// salutation in brackets when it differs.
QString anredeListenText(const QString& text, const QString& briefanrede);
// A disease as the lookup-lists dialog lists it: "type - name".
QString krankheitListenText(const QString& typ, const QString& name);
