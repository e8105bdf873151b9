#pragma once
// The values a detail panel shows, read from and put back into its input
// controls by their objectName: line edits, text boxes, check and radio
// buttons, combo boxes, spin boxes and date fields. A record window keeps
// them as shown after loading, so that a change from elsewhere can be
// shown under the user's own edits (mitEigenenAenderungen) whatever the
// window's fields are.
#include "uFeldAbgleich.h"

class QWidget;

// What one input control holds, as text to compare: a rich text with its
// formatting, a non-editable combo box's index beside its text.
QString eingabeWert(const QWidget* w);
// Every named input control below `panel` (the editor inside a combo or
// spin box is its box's); a name that occurs twice gets "#2", "#3" ….
TFeldTexte liesDetailFelder(const QWidget* panel);
// Puts the values back into the controls they were read from; controls not
// named in `felder` keep theirs. Their change signals go out as when the
// record is loaded (the caller marks the detail as being loaded meanwhile).
void zeigeDetailFelder(QWidget* panel, const TFeldTexte& felder);
