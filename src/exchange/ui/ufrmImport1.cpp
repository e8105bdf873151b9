/*
 * Builds the field chooser: a read-only line showing the source field, a combo box of targets, and
 * OK and Abbruch buttons in a grid. OK and activating an entry in the list both go through ok(),
 * which clears abgebrochen before accepting; Abbruch rejects and leaves the flag set. The caller
 * checks abgebrochen after exec and then reads gewaehlt().
 */
#include "ufrmImport1.h"

#include "uFeldHelfer.h"
#include "uFormHelper.h"
#include "uI.h"
#include "uTranslate.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmImport1::TfrmImport1(QWidget* parent)
    : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmImport1"));
    setWindowTitle(_("Feld zuweisen"));
    Label3 = benannt(new QLabel(_("Wählen Sie den Bezeichner von \"dasTarnisel\", in den der Inhalt des Outlook "
                                  "Feldes importiert werden soll"),
                                this),
                     "Label3");
    Label3->setWordWrap(true);
    Label1 = benannt(new QLabel(_("Outlook-Kontakt-Information"), this), "Label1");
    Label2 = benannt(new QLabel(_("\"dasTarnisel\"-Bezeich."), this), "Label2");
    editOutlook = benannt(new QLineEdit(this), "editOutlook");
    editOutlook->setReadOnly(true);
    cmbDasTarnisel = benannt(new QComboBox(this), "cmbDasTarnisel");
    btnOk = benannt(new QPushButton(_("OK"), this), "btnOk");
    btnAbbruch = benannt(new QPushButton(_("Abbruch"), this), "btnAbbruch");
    // Default button, so Enter in the dialog confirms the current entry.
    btnOk->setDefault(true);

    auto* raster = new QGridLayout(this);
    raster->addWidget(Label3, 0, 0, 1, 2);
    raster->addWidget(Label1, 1, 0);
    raster->addWidget(Label2, 1, 1);
    raster->addWidget(editOutlook, 2, 0);
    raster->addWidget(cmbDasTarnisel, 2, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(btnOk);
    knoepfe->addWidget(btnAbbruch);
    raster->addLayout(knoepfe, 3, 0, 1, 2);
    // Minimum widths keep long field names and target names readable side by side.
    raster->setColumnMinimumWidth(0, 220);
    raster->setColumnMinimumWidth(1, 200);

    connect(btnOk, &QPushButton::clicked, this, &TfrmImport1::ok);
    connect(btnAbbruch, &QPushButton::clicked, this, &QDialog::reject);
    // Picking an entry is the answer: no second click on OK needed.
    connect(cmbDasTarnisel, &QComboBox::activated, this, &TfrmImport1::ok);
    installiereTastenVorschau(this);
    zentriereFormular(this);
}

int TfrmImport1::gewaehlt() const
{
    // currentIndex is -1 when the list is empty or nothing is selected; otherwise the entry's data
    // is returned, so a list that holds an empty entry with data 0 can report 0 as a choice of no
    // target.
    return cmbDasTarnisel->currentIndex() < 0 ? -1 : cmbDasTarnisel->currentData().toInt();
}

void TfrmImport1::ok()
{
    // The flag is cleared before accept so it is already false when the caller's exec returns.
    abgebrochen = false;
    accept();
}
