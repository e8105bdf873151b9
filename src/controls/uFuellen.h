#pragma once
// Fillers of choice lists from the lookup tables and other small tables:
// every entry carries the row's key (nid or id) as its data (Qt::UserRole),
// so a window reads the chosen key with comboObjektId / currentData and
// never parses it back from the text. Lookup combos begin with an empty
// entry whose key is 0. Coloured entries are HTML texts (htmlFarbText) for
// THtmlComboBox and the report lists; names in them are escaped.
//
// A table argument is a lookup table's name ("zanrede") or a whole SELECT
// from the program's own code; for a name the rows are
// "SELECT * FROM <name> WHERE (nid <> 0)" (row 0 is reserved, never listed).
// Every filler reads DBase; engine errors (a missing table) reach the caller.
#include "uFarben.h"

#include <QString>
#include <QVariantList>

class QComboBox;
class QListWidget;
class THtmlComboBox;
class TListenAnsicht;

// The rows of the statement: text column shown, id column as the data; the
// last row whose text equals `auswahl` is selected. Cleared first.
void fuelleComboAusSQL(QComboBox* combo, const QString& sql, const QString& idSpalte, const QString& textSpalte,
                       const QString& auswahl, const QVariantList& parameter = {});

// `text` with `nid`, sorted alphabetically; no empty entry.
void fuelleZListe(const QString& tabelle, QListWidget* liste);
// The empty entry, then `text` with `nid`, sorted alphabetically; an empty
// text shows "Text fehlt < <table>,<row> >" (row counted from 0).
void fuelleZCombo(const QString& tabelle, QComboBox* combo);
// The empty entry, then the rows in table order; the row with nid `auswahl`
// is selected (0: nothing is selected).
void fuelleZComboMitAuswahl(const QString& tabelle, QComboBox* combo, int auswahl);
void fuelleZTabelle(const QString& tabelle, QComboBox* combo);
// The order types in German order (the type 0 is none of them); the one
// whose text is `auswahl` is selected.
void fuelleAuftragstypCombo(QComboBox* combo, const QString& auswahl = {});
// The breeds in German order after an empty first entry, which carries
// `keineRasse` as its data and is selected.
void fuelleRassenCombo(QComboBox* combo, int keineRasse = 0);
// Shoeing intervals: "6 Wochen (42 T.)", the days only when not 0.
void fuelleRhythmusCombo(QComboBox* combo);
// The rows in their colour (`farbe`) into both combos; the second begins
// with "Alle" (key 0) and selects it. Either combo may be missing.
void fuelleFarbCombo(THtmlComboBox* combo, THtmlComboBox* comboMitAlle, const QString& tabelle);
// The categories of zkategorie, each `name` in its colour (white shows as black).
void fuelleKategorieCombo(THtmlComboBox* combo);
// The categories used in a table's s_kat_u_farbe ("Huf|255"): the part
// before the bar shown, the colour after it as the data (button face when
// empty). Values without a bar or with a blank category are left out.
// `tabelle` is a table name from the program's code.
void fuelleKategorieFarben(QComboBox* combo, const QString& tabelle);
// The order types: number, "-1" for the type to mark, text, report form and
// title; keyed by nid, in the order of fuelleAuftragstypCombo.
void fuelleAuftragstypen(TListenAnsicht* liste, int markierterTyp);
// Payment conditions: "name / condition" sorted (fuelleSkontoListe) or the
// condition alone (fuelleSkontoCombo), the condition worded by skontoZeile
// (uSkontoZeile.h); both append, the caller clears.
void fuelleSkontoListe(QListWidget* liste);
void fuelleSkontoCombo(QComboBox* combo);
// The sortable columns of the statement's result ("SELECT * FROM stall
// LIMIT 1"), first letter upper-cased, sorted; the entry equal to `aktuell`
// (any case) is selected. Empty when the statement gives no row.
void fuelleSortierCombo(QComboBox* combo, const QStringList& spalten, const QString& aktuell);

// Whether a result column is offered for sorting.
bool istSortierSpalte(const QString& spaltenname);
