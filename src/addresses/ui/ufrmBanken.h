#pragma once
// The bank window of the main menu: typing a bank code lists the banks
// whose code begins with it, typing a name those whose short name begins or
// whose branch ends with it ("blz   name" per line); a click on a bank shows
// every column of its record. The date of the bank-code file stands below.
#include "uNachschlageFenster.h"

class QLabel;
class QLineEdit;
class QListWidget;

class TfrmBanken : public TNachschlageFenster {
    Q_OBJECT
public:
    explicit TfrmBanken(QWidget* parent = nullptr);

private:
    void editBLZChange(const QString& text);
    void editNameChange(const QString& text);
    void lstBankenClick();
    void zeigeBanken(const std::vector<struct TBankEintrag>& banken);

    QLineEdit* m_editBLZ;
    QLineEdit* m_editName;
    QListWidget* m_lstBanken;
    QListWidget* m_lstDetails;
    QLabel* m_lblStand;
};

extern QPointer<TfrmBanken> frmBanken;
// Main menu "Banken".
TfrmBanken* zeigeBankenFenster();
