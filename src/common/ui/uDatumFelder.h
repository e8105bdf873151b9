#pragma once
// The date and time helpers that work on controls: the year combo box and the
// exit checks of time and date fields.
class QComboBox;
class QLineEdit;

// "* Alle *", then every year from 1998 to the working year + 2; the working
// year is selected.
void fuelleJahre(QComboBox* combo);
// Completes a left time field ("9" -> "09:00"); a text that is no time is
// reported and the focus goes back into the field.
void pruefeUhrzeit(QLineEdit* feld);
// Date fields are left as typed.
void pruefeDatum(QLineEdit* feld);
