/*
 * Builds the search prompt as a line edit and a default "Suche" button in one row. The button
 * accepts the dialog, so the caller can read suchtext() once exec() returns.
 */
#include "ufrmSuche.h"

#include "uFeldHelfer.h"
#include "uI.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TfrmSuche::TfrmSuche(QWidget* parent) : TDialogFenster(parent)
{
    setObjectName(QStringLiteral("frmSuche"));
    setWindowTitle(_("Suche"));
    editSuchtext = benannt(new QLineEdit(this), "editSuchtext");
    btnSuche = benannt(new QPushButton(_("Suche"), this), "btnSuche");
    btnSuche->setDefault(true);
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(editSuchtext, 1);
    zeile->addWidget(btnSuche);
    connect(btnSuche, &QPushButton::clicked, this, &QDialog::accept);
    // The size follows the screen's logical DPI: about 3.4 logical inches wide and half an inch
    // high.
    resize(int(std::lround(logicalDpiX() * 3.365)), int(std::lround(logicalDpiY() * 1.0)) / 2);
    zentriereFormular(this);
}

QString TfrmSuche::suchtext() const
{
    return editSuchtext->text();
}
