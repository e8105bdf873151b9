#pragma once
// A detail window that shows a stored record keeps the fields as they were
// shown after loading. When the record is changed from elsewhere meanwhile
// (a journal replayed, another window), the window shows and saves the
// stored values, with only the fields the user changed since on top: it
// never writes back a value it loaded before the change.
#include <QMap>
#include <QString>

using TFeldTexte = QMap<QString, QString>;

// The fields to show and save: `eingegeben`, except that every field the
// user left as it was shown (`angezeigt`) takes its stored text from
// `gespeichert` (when that holds the field).
TFeldTexte mitEigenenAenderungen(const TFeldTexte& angezeigt, const TFeldTexte& eingegeben,
                                 const TFeldTexte& gespeichert);
