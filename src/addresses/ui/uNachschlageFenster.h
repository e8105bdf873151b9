#pragma once
// The frame of the two lookup windows of the main menu (postcodes, banks):
// MDI children without a tab, placed in the middle of the main window's
// area, a "Schließen" button and, where the help speaks the language in use,
// the help button "?". Enter moves to the next field, Escape closes.
#include "uI.h"

#include <QPointer>
#include <QWidget>

class QGridLayout;

class TNachschlageFenster : public QWidget {
    Q_OBJECT
public:
    TNachschlageFenster(const QString& name, int hilfeThema, QWidget* parent);
    ~TNachschlageFenster() override;

protected:
    // The form's fields go here; the buttons sit below it.
    QGridLayout* felder() const { return m_felder; }

private:
    QGridLayout* m_felder;
};

// Places a new lookup window (in its MDI frame, or as a window of its own
// without a main window) and shows it: centred horizontally, vertically at
// half of the area's height less the window's height and 30.
void zeigeNeuesNachschlageFenster(QWidget* form, QMdiSubWindow* rahmen);

// An open window is brought to the front; otherwise a new one is made, kept
// in instanz and shown.
template <class TForm>
TForm* zeigeNachschlageFenster(QPointer<TForm>& instanz)
{
    if (instanz) {
        holeNachVorne(instanz);
        return instanz;
    }
    QMdiSubWindow* rahmen = neuerMdiRahmen();
    auto* form = new TForm(rahmen);
    instanz = form;
    zeigeNeuesNachschlageFenster(form, rahmen);
    return form;
}
