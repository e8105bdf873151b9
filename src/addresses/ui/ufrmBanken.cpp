/*
 * Implements the bank window. The code and name fields each fill the list with matches from the
 * bank-code database, a click on a row loads every column of that bank into the detail list, and a
 * label shows the date of the bank-code data. The single instance is kept in frmBanken;
 * zeigeNachschlageFenster raises it when it is open instead of making a second one.
 */
#include "ufrmBanken.h"

#include "plzBlzU.h"
#include "uFormat.h"
#include "uTranslate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>

QPointer<TfrmBanken> frmBanken;

namespace {

// Separates code and name in each list row. lstBankenClick splits the row text at this separator
// to get the code back, so a code must not contain it.
const QString kTrenner = QStringLiteral("   ");

} // namespace

TfrmBanken::TfrmBanken(QWidget* parent)
    : TNachschlageFenster(QStringLiteral("frmBanken"), 16, parent),
      m_editBLZ(new QLineEdit(this)),
      m_editName(new QLineEdit(this)),
      m_lstBanken(new QListWidget(this)),
      m_lstDetails(new QListWidget(this)),
      m_lblStand(new QLabel(this))
{
    setWindowTitle(_("Banken") + QStringLiteral(" (") + landKuerzel() + QStringLiteral("_blz.db)"));
    m_editBLZ->setObjectName(QStringLiteral("editBLZ"));
    m_editName->setObjectName(QStringLiteral("editName"));
    m_lstBanken->setObjectName(QStringLiteral("lstBanken"));
    m_lstDetails->setObjectName(QStringLiteral("lstDetails"));
    m_lblStand->setObjectName(QStringLiteral("lblStand"));
    m_lstBanken->setUniformItemSizes(true);
    // Uniform item sizes with a fixed row height spare the list from measuring each row of long
    // results.
    m_lstBanken->setStyleSheet(QStringLiteral("QListWidget::item { height: 15px; }"));

    const QDate stand = blzStand();
    // An invalid date, when no date is known, gives the "unknown" text.
    m_lblStand->setText(stand.isValid() ? _("Stand der Bankleitzahlen:") + QLatin1Char(' ') +
                                              datumZuText(stand)
                                        : _("Stand der Bankleitzahlen unbekannt"));
    auto* lblBLZ = new QLabel(_("BLZ"), this);
    auto* lblName = new QLabel(_("Name"), this);
    lblBLZ->setBuddy(m_editBLZ);
    lblName->setBuddy(m_editName);
    felder()->addWidget(lblBLZ, 0, 0);
    felder()->addWidget(m_editBLZ, 0, 1);
    felder()->addWidget(lblName, 1, 0);
    felder()->addWidget(m_editName, 1, 1);
    felder()->addWidget(m_lstBanken, 2, 0, 1, 2);
    felder()->addWidget(m_lstDetails, 3, 0, 1, 2);
    felder()->addWidget(m_lblStand, 4, 0, 1, 2);
    // Of the spare height, the bank list takes three parts and the detail list two.
    felder()->setRowStretch(2, 3);
    felder()->setRowStretch(3, 2);
    // textEdited fires only when the user types, not when the text is set in code.
    connect(m_editBLZ, &QLineEdit::textEdited, this, &TfrmBanken::editBLZChange);
    connect(m_editName, &QLineEdit::textEdited, this, &TfrmBanken::editNameChange);
    connect(m_lstBanken, &QListWidget::itemClicked, this, &TfrmBanken::lstBankenClick);
    resize(420, 480);
}

void TfrmBanken::zeigeBanken(const std::vector<TBankEintrag>& banken)
{
    // Both lists are cleared, so the previous bank's details vanish with each new search.
    m_lstBanken->clear();
    m_lstDetails->clear();
    // Branches that share code and short name stand once.
    QSet<QString> gezeigt;
    for (const auto& bank : banken) {
        const QString zeile = bank.blz + kTrenner + bank.name;
        // Example: two branches "12345678   Some Bank" give one row, because the second line is
        // already in gezeigt.
        if (!gezeigt.contains(zeile)) m_lstBanken->addItem(zeile);
        gezeigt.insert(zeile);
    }
}

void TfrmBanken::editBLZChange(const QString& text)
{
    // The list changes only from two characters on and only with the database open; a field with
    // one character or none leaves the list as it was.
    if (blzDatenbankOffen() && text.size() > 1) zeigeBanken(sucheBankenZuBLZ(text));
}

void TfrmBanken::editNameChange(const QString& text)
{
    if (blzDatenbankOffen() && text.size() > 1) zeigeBanken(sucheBankenNachName(text));
}

void TfrmBanken::lstBankenClick()
{
    const QListWidgetItem* zeile = m_lstBanken->currentItem();
    if (!zeile) return;
    m_lstDetails->clear();
    // The code is the text before the first separator; for example, "12345678   Some Bank" gives
    // "12345678". Each column then becomes a line "column : value".
    for (const auto& [spalte, wert] : bankDetails(zeile->text().section(kTrenner, 0, 0)))
        m_lstDetails->addItem(spalte + QStringLiteral(" : ") + wert);
}

TfrmBanken* zeigeBankenFenster()
{
    return zeigeNachschlageFenster(frmBanken);
}
