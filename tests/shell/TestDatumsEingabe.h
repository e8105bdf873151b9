#pragma once
// Types a date into the general input dialog that the next modal dialog
// opens, as the user does, and presses OK; a date the dialog refuses keeps
// it open, and then it is cancelled.
#include "TestWidgets.h"
#include "ufrmAllgEingabe.h"

#include <QLineEdit>
#include <QPushButton>

inline void tippeDatumBeimNaechstenDialog(const QString& datum)
{
    beimModalenDialog<TfrmAllgEingabe>([datum](TfrmAllgEingabe* e) {
        e->editBez->setText(datum);
        e->btnOK->click();
        if (e->isVisible()) e->btnAbbrechen->click();
    });
}
