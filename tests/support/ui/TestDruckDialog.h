#pragma once
// Qt's print dialog as a user meets it: the printers it offers and the
// choice "Print to File (PDF)", always the last entry of its printer list
// when the dialog offers it.
#include "TestDateien.h"
#include "TestVollePlatte.h"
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

// The rows of a print to a file: room enough, a full disk, and 8 KB left,
// less than the PDF.
inline void druckInDateiZeilen()
{
    QTest::addColumn<qint64>("frei");  // bytes left on the disk; -1: room enough
    QTest::newRow("Platz genug") << qint64(-1);
    QTest::newRow("voll") << qint64(0);
    QTest::newRow("8 KB frei") << qint64(8 * 1024);
}

// The file of a print to a file: on a small disk of its own, where a file of
// that name is already, the disk then filled to `frei` bytes (-1: not
// filled); the next print dialog is answered with "Print to File" to it.
class TDruckDatei {
public:
    TDruckDatei(const QString& ordner, const QString& name, qint64 frei)
        : m_platte(ordner + QStringLiteral("/platte")), m_pfad(ordner + QStringLiteral("/platte/") + name)
    {
        if (!warumNicht().isEmpty()) return;
        schreibeDatei(m_pfad, vorher());
        if (frei >= 0) m_platte.fuelle(frei);
        druckeBeimNaechstenDialogInDatei(m_pfad);
    }
    // Why there is no disk of its own here (the test skips), empty when there is.
    const QString& warumNicht() const { return m_platte.warumNicht(); }
    const QString& pfad() const { return m_pfad; }
    // What the file held before the print.
    static QByteArray vorher() { return QByteArrayLiteral("voriger Ausdruck"); }

private:
    TKleinePlatte m_platte;
    QString m_pfad;
};
