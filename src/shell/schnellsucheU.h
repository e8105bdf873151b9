#pragma once
// The quick search of the side menu's search field, without a window:
// customers whose name or business phone number, and horses whose name,
// begins with the typed text (case folded, umlauts too; the text is bound,
// so quotes, "%" and "_" find what they say). Customers are searched only
// with the right to the addresses, horses only with the right to the horses.
#include <QList>
#include <QString>

struct TSchnellTreffer {
    QString text;   // "[ Kd ] - name, vorname;phone" ("name;phone" without first name) or "[ Pfd ] - name"
    int id = 0;
    bool kunde = false;
};

// The marks that begin a hit's text: a customer's, a horse's.
inline const QString sSchnellKunde = QStringLiteral("[ Kd ]");
inline const QString sSchnellPferd = QStringLiteral("[ Pfd ]");

// The hits, ordered by name and first name; none for fewer than two
// characters.
QList<TSchnellTreffer> sucheSchnell(const QString& suchtext);
// Whether the text is long enough to search (and the hit list is shown).
bool istSuchtextLangGenug(const QString& suchtext);
