#pragma once
// A window's teardown. C++ destroys the derived part of a window first and
// Qt tears its widgets down last, in QDialog's and QWidget's destructors:
// hiding the window moves the focus out of the field that holds it, and the
// field then ends its editing (editingFinished, an editable combo box picking
// its entry, a spin box taking its value). A handler of the window answering
// there would run on a window whose own part is already gone. So the first
// destructor of the program's window bases silences the window's widgets
// before Qt's part begins: the work windows' (TArbeitsfenster), the lookup
// windows' (TNachschlageFenster) and the dialogs' (TDialogFenster). A
// window's own destructor still runs with every signal alive, and a close the
// user cancels blocks nothing.
#include <QDialog>

class QWidget;

// Blocks the signals of every widget inside the window and takes the focus
// out of it while they are blocked: from here on no field of the window
// reaches a handler.
void verstummeZumAbbau(QWidget* fenster);

// The base of every dialog of the program.
class TDialogFenster : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    ~TDialogFenster() override;
};
