#pragma once
// The hours a contact person can be reached (suppliers, stables): stored as
// the text "hh:mm", 0 when none is given. Rows of older versions may hold
// the time as a fraction of a day counted in half hours; those are read as
// the quarter hour they named in the list.
#include <QString>
#include <QVariant>

// "hh:mm" of a stored value; empty for none (0, NULL, empty, an older
// value of 0 or below); any other text (typed where a time belonged, "abc")
// by its first five characters, as it is stored.
QString erreichbarAus(const QString& gespeichert);
// What is stored for a time field's text: the trimmed "hh:mm", 0 when empty.
QVariant erreichbarWert(const QString& text);
