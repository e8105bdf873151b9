#pragma once
// The quick search of the side menu's search field: customers whose name or
// business phone number, and horses whose name, begins with the typed text
// (case folded, umlauts too; the text is bound, so quotes, "%" and "_" find
// what they say). A hit opens the note editor for a new note of that
// customer or horse. Customers are searched and opened only with the right
// to the addresses, horses only with the right to the horses.
#include <QList>
#include <QString>

struct TSchnellTreffer {
    QString text;   // "[ Kd ] - name, vorname;phone" or "[ Pfd ] - name"
    int id = 0;
    bool kunde = false;
};

// The hits, ordered by name and first name; none for fewer than two
// characters.
QList<TSchnellTreffer> sucheSchnell(const QString& suchtext);
// Whether the text is long enough to search (and the hit list is shown).
bool istSuchtextLangGenug(const QString& suchtext);

// The note editor for a new note of the customer or horse of a hit (the
// entry text tells which); the new note's id, 0 when none was stored.
int oeffneNotizZumTreffer(const QString& eintrag, int id);
int neueNotizBesitzer(int besitzerId);
int neueNotizPferd(int pferdId);
