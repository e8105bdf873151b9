#pragma once
// A horse keeps a copy of its shoeing rhythm's text (pferd.rhythmus) with
// the rhythm's days: "7 Wochen (49 T.)". The day suffix is stored in German,
// so a horse saved in one language reads the same in every other; lists and
// fields show it in the language of the moment, and a copy an earlier
// version stored in another language ("(49 d.)") reads as well.
#include <QString>

// The stored form: the text, and " (<days> T.)" when the rhythm has days.
QString rhythmusText(const QString& text, int tage);
// A stored rhythm as the language of the moment shows it: its day suffix,
// written in any language of the program, in this one; any other text as it
// is.
QString rhythmusAnzeige(const QString& gespeichert);
