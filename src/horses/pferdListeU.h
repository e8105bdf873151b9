#pragma once
// pferdListeU: what the horses window's list shows: its query (filtered by
// the search text on the sort column, the status, the deactivated horses or
// the horses of one customer), its thirteen columns with the ones the user
// chose to see, and the age of a horse as the list and the detail show it.
// The search text is bound and LIKE-escaped; the sort column must be a
// column of pferd, any other falls back to "name".
#include "uDB_Suche.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class TDBase;

class TDBTable;

struct TPferdListenFilter {
    QString suchtext;              // "A", "Mü", or the letter buttons' "I**J"
    QString sortFeld = QStringLiteral("name");
    bool aufsteigend = true;
    int status = 0;                // nid of zpferdestatus; 0 all
    bool zeigeDeaktivierte = false;
    int nurVonBesitzer = 0;        // a customer id: only his horses (asked for from the customer)
};

// The list query; with einzelsatz only the live horse of that id, as the
// refresh of one row needs it.
TSqlBedingung baueListenSQL(TDBase& db, const TPferdListenFilter& filter, bool einzelsatz = false, int id = 0);

// The sort column as the query uses it: a column of pferd, else "name".
QString pferdSortierSpalte(TDBase& db, const QString& feld);

// One column of the list: its German caption, width and alignment ('c'
// centred, 'r' right, else left).
struct TPferdSpalte {
    QString titel;
    int breite;
    char ausrichtung;
};
// The thirteen columns: name, id, status colour, owner, breed, age, sex,
// stable, paddock, rhythm, last shoeing, next shoeing, next vet appointment.
const QList<TPferdSpalte>& pferdListenSpalten();
// The captions of the columns to show, from the ini text (captions each
// followed by ";"); without a text every column shows.
QList<bool> sichtbarePferdSpalten(const QString& iniText);
QString pferdSpaltenText(const QList<bool>& sichtbar);

// The age: with a birth date the whole years of 365 days up to `jetzt`;
// otherwise an age entered on a day counts on by calendar years up to
// `bezugsJahr`; nothing when neither is known.
std::optional<double> pferdAlter(double geburtsdatum, double alter, double alteram, double jetzt, int bezugsJahr);
// The age as the list shows it: an entered age above 62 shows "-" (a typing
// slip, not a horse); empty when unknown.
QString pferdAlterText(double geburtsdatum, double alter, double alteram, double jetzt, int bezugsJahr);
// The same for a row of pferd: the list counts an entered age on to the
// working date's year, the detail to the clock's.
QString pferdAlterText(const TDBTable& zeile, double jetzt, int bezugsJahr);

// A number kept in a text column (Alter, geschlecht, the stances): 0 when
// empty or no number; a comma is read as the decimal point.
double zahlAusTextFeld(const TDBTable& zeile, const char* spalte);

// The sex index of pferd.geschlecht: the index, or a sex written as text.
int geschlechtIndex(const TDBTable& zeile);
