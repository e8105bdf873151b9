/*
 * Builds the postcode lookup window on TNachschlageFenster: two search fields above one result
 * list, with the title naming the country's postcode database file. Editing either field replaces
 * the list with the rows found for its text, and nothing is searched while the postcode database
 * is closed.
 */
#include "ufrmPLZ.h"

#include "plzBlzU.h"
#include "uTranslate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Global handle to the window, null once it is destroyed.
QPointer<TfrmPLZ> frmPLZ;

namespace {

void zeigeZeilen(QListWidget* liste, const std::vector<TPLZOrt>& zeilen)
{
    for (const auto& zeile : zeilen) liste->addItem(zeile.plz + QStringLiteral("   ") + zeile.ort);
}

} // namespace

TfrmPLZ::TfrmPLZ(QWidget* parent)
    : TNachschlageFenster(QStringLiteral("frmPLZ"), 16, parent),
      m_editPLZ(new QLineEdit(this)),
      m_editOrt(new QLineEdit(this)),
      m_lstErgebnis(new QListWidget(this))
{
    setWindowTitle(_("Postleitzahlen") + QStringLiteral(" (") + landKuerzel() + QStringLiteral("_plz.db)"));
    m_editPLZ->setObjectName(QStringLiteral("editPLZ"));
    m_editOrt->setObjectName(QStringLiteral("editOrt"));
    m_lstErgebnis->setObjectName(QStringLiteral("lstPLZ"));
    auto* lblPLZ = new QLabel(_("PLZ"), this);
    auto* lblOrt = new QLabel(_("Ort"), this);
    lblPLZ->setBuddy(m_editPLZ);
    lblOrt->setBuddy(m_editOrt);
    felder()->addWidget(lblPLZ, 0, 0);
    felder()->addWidget(m_editPLZ, 0, 1);
    felder()->addWidget(lblOrt, 1, 0);
    felder()->addWidget(m_editOrt, 1, 1);
    felder()->addWidget(m_lstErgebnis, 2, 0, 1, 2);
    // textEdited, not textChanged, so setting a field from code starts no search.
    connect(m_editPLZ, &QLineEdit::textEdited, this, &TfrmPLZ::editPLZChange);
    connect(m_editOrt, &QLineEdit::textEdited, this, &TfrmPLZ::editOrtChange);
    resize(320, 360);
}

void TfrmPLZ::editPLZChange(const QString& text)
{
    // A postcode of one character or less leaves the previous list standing. editOrtChange instead
    // clears the list first and checks the length only afterwards.
    if (!plzDatenbankOffen() || text.size() <= 1) return;
    m_lstErgebnis->clear();
    zeigeZeilen(m_lstErgebnis, suchePLZ(text));
}

void TfrmPLZ::editOrtChange(const QString& text)
{
    if (!plzDatenbankOffen()) return;
    m_lstErgebnis->clear();
    if (text.size() > 1) zeigeZeilen(m_lstErgebnis, sucheOrt(text));
}

TfrmPLZ* zeigePostleitzahlen()
{
    // Shows the window held in frmPLZ through zeigeNachschlageFenster and returns it.
    return zeigeNachschlageFenster(frmPLZ);
}
