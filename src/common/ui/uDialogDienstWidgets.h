#pragma once
// The widget implementation of the dialog service (uDialogDienst.h): message
// boxes, input boxes and file dialogs of Qt.
#include "uDialogDienst.h"

std::unique_ptr<TDialogDienst> erzeugeWidgetDialoge();

// Makes the widget service the one dialoge() gives whenever no other is
// installed; the start calls it before its first box. A service already
// installed (a test's scripted one) stays.
void installiereWidgetDialoge();
