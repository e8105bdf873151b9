#pragma once
// The dialog "Server einrichten": address, account and password of the
// server of the journal exchange, the exchange name that every computer of
// the company uses, and a CA file for a company's own certificate authority.
// The rules are in uServerZugang.h; OK checks them and stores the settings,
// the password in its own file.
#include "uFensterAbbau.h"
#include "uServerZugang.h"

class QLineEdit;
class QPushButton;

class TfrmServerZugang : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmServerZugang(QWidget* parent = nullptr);

    // What the fields hold.
    TServerEinstellungen eingabe() const;
    void btnOKClick();

    QLineEdit* editAdresse;
    QLineEdit* editKonto;
    QLineEdit* editKennwort;
    QLineEdit* editAustauschname;
    QLineEdit* editCADatei;
    QPushButton* btnCADatei;
    QPushButton* btnOK;
    QPushButton* btnAbbruch;
    QPushButton* btnHilfe;

private:
    bool m_kennwortGespeichert = false;
};

// The exchange name proposed at the first setup: the company's first name
// and name, joined without a blank, as before; blanks and slashes dropped.
QString vorgeschlagenerAustauschname(const QString& vorname, const QString& name);
