#pragma once
// What the record windows and their quick-entry dialogs of every subsystem
// share about their fields: named widgets, the required-field label, the
// salutation list and its completion, the town list of a postcode and the
// "auto" labels of the automatic lookups.
#include "uFormat.h"

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The widget with its objectName set (tests find controls by name).
template <class TWidget>
TWidget* benannt(TWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A required field's label: red on yellow while the field is empty.
void zeigePflichtfeld(QLabel* label, bool leer);

// Shows a stored text in a combo box: its matching entry is chosen, so that
// leaving the box picks none of its own; in an editable box that is an entry
// differing in case only too ("offenstall" shows as "Offenstall", as Qt
// would turn it when the focus leaves). A text the list lacks stands as
// typed in an editable box, and a box that is not editable then shows no
// entry.
void zeigeTextImFeld(QComboBox* combo, const QString& text);

// The salutations of ZAnrede (nid as data), nothing chosen, the text empty.
void fuelleAnreden(QComboBox* combo);
// Leaving the box completes a text the user typed into it to the first
// salutation that begins with it, case ignored; a text the program put
// there, a stored salutation above all, stays as it is when the focus only
// passes through.
void vervollstaendigeGetippteAnrede(QComboBox* combo);

// With the postcode lookup on and a postcode typed: the towns of that
// postcode into the town combo (one becomes its text, several drop the list
// down); when the postcode was found and the country field is empty, it
// gets the country of the lookup database ("D"). Nothing otherwise.
void fuelleOrtZurPLZ(const QLineEdit* plz, QComboBox* ort, QLineEdit* land = nullptr);
// The editable town combo "cmbOrt" of an address: wide enough for a town's
// name however long the caption beside it is in the language shown.
QComboBox* neueOrtAuswahl(QWidget* eltern);

// "auto" or "auto aus" for a lookup switch (PLZAuto, BLZAuto, AutoDebitor).
QString autoText(int schalter);

// The background of a deactivated record's row ("bbbbee").
inline const QColor kFarbeDeaktivZeile{0xbb, 0xbb, 0xee};

// The colours of a report list's cell: rows banded in pairs (the first
// column darker), deactivated rows (caption beginning "(d)") on their own
// background. Invalid for other roles.
QVariant listenBandFarbe(int zeile, int spalte, bool deaktiviert, int rolle);

// A number field: empty for none; raises EConvertError for a text that is
// no number.
std::optional<double> zahlAusFeld(const QLineEdit* feld);
// An amount field: empty for none; read as every typed amount (textZuBetrag),
// EConvertError for a text that is no amount.
std::optional<double> betragAusFeld(const QLineEdit* feld);

// A date field with its "..." button beside it: the button opens the picker
// on the field (waehleDatumInsFeld). Returns the row holding both.
QWidget* datumsFeld(QWidget* parent, QLineEdit*& feld, QToolButton*& knopf, const char* feldName,
                    const char* knopfName);
// The "..." button of a date field: the picker starts on the field's date
// (on the working date while the field is empty) and writes the chosen date
// into the field as the user's own edit, as if typed: the field reports it
// (textEdited), so the record shown counts as changed, and Ctrl+Z takes it
// back. Closed without a choice, or on the date the field shows, it leaves
// the field as it was, an empty one empty. True when it wrote a date.
bool waehleDatumInsFeld(QLineEdit* feld, QWidget* eltern);
// The day number of a date field; 0 when it is blank. A text that is no
// date raises EConvertError.
double tagAusFeld(const QLineEdit* feld);
