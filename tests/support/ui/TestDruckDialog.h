#pragma once
// Qt's print dialog as a user meets it: the printers it offers and the
// choice "Print to File (PDF)", always the last entry of its printer list
// when the dialog offers it.
#include "TestWidgets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QTest>

// Answers the next print dialog: print to the file pfad, then OK.
inline void druckeBeimNaechstenDialogInDatei(const QString& pfad)
{
    beimModalenDialog<QPrintDialog>([pfad](QPrintDialog* dialog) {
        auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* datei = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!drucker || !datei || !dialog->testOption(QAbstractPrintDialog::PrintToFile)) {
            dialog->reject();
            QFAIL("Der Druckdialog bietet keine Ausgabe in eine Datei an.");
        }
        drucker->setCurrentIndex(drucker->count() - 1);
        datei->setText(pfad);
        dialog->accept();
    });
}

// True when the dialog offers the installed printers and nothing else.
inline bool bietetNurDrucker(const QPrintDialog* dialog)
{
    const auto* drucker = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    return drucker && !dialog->testOption(QAbstractPrintDialog::PrintToFile)
           && drucker->count() == QPrinterInfo::availablePrinterNames().size();
}
