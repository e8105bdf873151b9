/*
 * Shows the candidate banks handed over by the bank lookup and records the row the user takes. The
 * constructor builds, sizes and centres the dialog, and uebernimm stores the current row and
 * accepts. installiereBankAuswahl gives plzBlzU a chooser that runs the dialog modally and returns
 * its choice, which stays empty after Abbrechen.
 */
#include "ufrmBankAuswahl.h"

#include "plzBlzU.h"
#include "uFensterRegeln.h"
#include "uI.h"
#include "uTranslate.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

TfrmBankAuswahl::TfrmBankAuswahl(const QString& frage, const QString& anzahl, const QStringList& zeilen,
                                 QWidget* parent)
    : TDialogFenster(parent), m_lstBLZ(new QListWidget(this))
{
    setObjectName(QStringLiteral("frmBankAuswahl"));
    setWindowTitle(_("Banken"));
    auto* lblFrage = new QLabel(frage, this);
    lblFrage->setObjectName(QStringLiteral("Label1"));
    lblFrage->setWordWrap(true);
    auto* lblAnzahl = new QLabel(anzahl, this);
    lblAnzahl->setObjectName(QStringLiteral("Label2"));
    m_lstBLZ->setObjectName(QStringLiteral("lstBLZ"));
    m_lstBLZ->addItems(zeilen);
    // The first row starts selected, so OK alone takes it. With no rows nothing is current, and OK
    // accepts with no choice.
    if (!zeilen.isEmpty()) m_lstBLZ->setCurrentRow(0);

    auto* knoepfe = new QDialogButtonBox(this);
    auto* btnOK = knoepfe->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnAbbrechen = knoepfe->addButton(_("Abbrechen"), QDialogButtonBox::RejectRole);
    btnAbbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmBankAuswahl::uebernimm);
    connect(btnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // A double click and OK both go through uebernimm.
    connect(m_lstBLZ, &QListWidget::itemDoubleClicked, this, &TfrmBankAuswahl::uebernimm);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblFrage);
    layout->addWidget(m_lstBLZ, 1);
    layout->addWidget(lblAnzahl);
    layout->addWidget(knoepfe);
    // Wide enough for the longest branch name, as far as the screen allows.
    const int zeilenBreite = m_lstBLZ->sizeHintForColumn(0) + 2 * m_lstBLZ->frameWidth() +
                             m_lstBLZ->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + skaliere(30);
    // Example: if the rows need 700 pixels but the screen offers only 640 after the margin, the
    // width is 640; rows narrower than the scaled 520 still get 520.
    int breite = std::max(skaliere(520), zeilenBreite);
    if (const QScreen* schirm = screen()) breite = std::min(breite, schirm->availableGeometry().width() - skaliere(40));
    resize(breite, skaliere(300));
    TranslateProperties(this);
    // Translation and centring run after the final resize.
    zentriereFormular(this);
}

void TfrmBankAuswahl::uebernimm()
{
    // Without a current row, m_auswahl keeps its previous value, which is empty on a new dialog,
    // and the dialog still accepts.
    if (m_lstBLZ->currentRow() >= 0) m_auswahl = m_lstBLZ->currentRow();
    accept();
}

void installiereBankAuswahl()
{
    setzeBankAuswahl([](const QString& frage, const QString& anzahl, const QStringList& zeilen) {
        // The dialog lives on the stack for this one call. Its choice is read after exec returns,
        // whether the dialog was accepted or rejected.
        TfrmBankAuswahl dialog(frage, anzahl, zeilen);
        dialog.exec();
        return dialog.auswahl();
    });
}
