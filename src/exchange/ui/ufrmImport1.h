#pragma once
// "Feld zuweisen": the field chooser of the contact and the text import.
// The caller puts the field being assigned into editOutlook, adds the
// targets to cmbDasTarnisel (each with its number as data), selects the
// current one and shows the dialog; afterwards it reads the chosen entry
// unless abgebrochen is set. Choosing an entry in the list acts as OK.
#include "uFensterAbbau.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmImport1 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmImport1(QWidget* parent = nullptr);

    QLabel* Label1;  // over the field being assigned
    QLabel* Label2;  // over the targets
    QLabel* Label3;  // the explanation
    QLineEdit* editOutlook;
    QComboBox* cmbDasTarnisel;
    QPushButton* btnOk;
    QPushButton* btnAbbruch;

    // Set until OK (or a choice in the list) closes the dialog.
    bool abgebrochen = true;
    // The chosen target's number (data of the entry); -1 when none.
    int gewaehlt() const;

private:
    void ok();
};
