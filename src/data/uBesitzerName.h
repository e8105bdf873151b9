#pragma once
// The short form of a customer's name: the name, and ", " with the first
// name only when there is one ("Meier, Anna", "Zappa"). The owners list of
// a horse shows it, and a horse keeps it as its owner text (pferd.adresse)
// for the lists; the database upgrade that first filled that column writes
// the same form in SQL, so a text written by either is found by the other.
#include <QString>

QString nameKommaVorname(const QString& name, const QString& vorname);

// The same form as an SQL expression over the columns name and vorname of
// a besitzer row (NULL reads as empty, as the program reads it); `tabelle`
// names the table or its alias the columns are taken from ("b"), none for
// unqualified columns.
QString nameKommaVornameSql(const QString& tabelle = {});

// Whether the SQL text expression `text` names the besitzer row whose
// columns name and vorname are in scope unqualified, in either form a stored
// owner text may have: the one above, and, without a first name, the name
// followed by ", " that earlier saves wrote ("Zappa" or "Zappa, ").
QString nenntBesitzerSql(const QString& text);
