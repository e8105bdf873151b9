#pragma once
// Reading the free text of the quick entry with order: a customer typed as a
// few lines (first name and name, street, postcode and place, optionally a
// mobile number and an e-mail address) and an animal typed as a kind word and
// a name. Each value is taken from its own line only; a missing line leaves
// its values empty, so nothing is guessed from a neighbouring line.
#include <QString>

class TDBase;

struct TKundenText {
    QString vorname, name;   // line 1: the first word is the first name
    QString strasse;         // line 2
    QString plz, ort;        // line 3: the first word is the postcode
    QString handy;           // line 4, optional
    QString email;           // line 5, optional
};

// Splits the text into its lines (any line-break convention) and reads them.
TKundenText leseKundenText(const QString& text);

struct TTierText {
    QString art;    // the kind word; empty when only a name was typed
    QString name;
};
TTierText leseTierText(const QString& text);

// The animal kind (zTierarten.nID) whose text begins with the word, compared
// without regard to case; -1 when none does or the word is empty.
int findeTierart(TDBase& db, const QString& wort);
// The text of that kind; empty when there is none.
QString holeTierartText(TDBase& db, int nid);

// A customer in the database (not in the recycle bin) with that name, first
// name, postcode and place; 0 when there is none.
int findeKundeAusText(TDBase& db, const TKundenText& kunde);
