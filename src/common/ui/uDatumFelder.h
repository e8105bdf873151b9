#pragma once
// The date and time helpers that work on controls: the year combo box, the
// exit checks of time and date fields, and the date field of the dialogs that
// always hold one date.
#include <QDate>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QToolButton;

// "* Alle *", then every year from 1998 to the working year + 2; the working
// year is selected.
void fuelleJahre(QComboBox* combo);
// Completes a left time field ("9" -> "09:00"); a text that is no time is
// reported and the focus goes back into the field: false then.
bool pruefeUhrzeit(QLineEdit* feld);
// The same before a save, for a field whose text the user changed since it
// showed `geladen`: a save can start without the field being left (Esc or
// closing with "Ja", another record, the program's end). A text left as
// loaded is not checked, so an older row's text that is no time stays whole.
bool pruefeGeaenderteUhrzeit(QLineEdit* feld, const QString& geladen);
// Runs pruefeUhrzeit each time the focus leaves the field for another control
// of its window, whether the text was edited since the last leave or not; not
// when the window itself loses the focus, nor when the field is hidden.
void pruefeUhrzeitBeimVerlassen(QLineEdit* feld);
// Date fields are left as typed.
void pruefeDatum(QLineEdit* feld);

// A field that always holds a date: typed as every date field of the program
// takes one ("15.03.2025", "1.3.25", "24.12." for this year), or chosen with
// "..." in the date picker. A typed date is taken when the field is left or
// Enter is pressed, and date() reads a valid text at once (a shortcut that
// saves without leaving the field); a text that is no date is reported and
// the field shows the date it still holds.
class TDatumsFeld : public QWidget {
    Q_OBJECT
public:
    explicit TDatumsFeld(QWidget* eltern = nullptr);

    QDate date() const;
    void setDate(const QDate& datum);
    QLineEdit* zeile() const { return m_zeile; }

Q_SIGNALS:
    void dateChanged(const QDate& datum);

private:
    void uebernimmText();
    void waehleImKalender();

    QLineEdit* m_zeile = nullptr;
    QToolButton* m_kalender = nullptr;
    QDate m_datum;
};
