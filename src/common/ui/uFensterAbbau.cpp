/*
 * Silences a window's widgets before QDialog's own destructor runs, for dialogs built on
 * TDialogFenster.
 */
#include "uFensterAbbau.h"

#include <QApplication>
#include <QWidget>

void verstummeZumAbbau(QWidget* fenster)
{
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>();
    for (QWidget* kind : kinder)
        kind->blockSignals(true);
    // Cleared only after the blocking, so the field's end of editing reaches no handler.
    QWidget* fokus = QApplication::focusWidget();
    if (fokus && fenster->isAncestorOf(fokus))
        fokus->clearFocus();
}

TDialogFenster::~TDialogFenster()
{
    verstummeZumAbbau(this);
}
