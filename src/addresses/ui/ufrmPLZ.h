#pragma once
// The postcode window of the main menu: typing a postcode lists the towns
// of the postcodes beginning with it, typing a town the postcodes of the
// towns beginning with it; one line "plz   ort" per row.
#include "uNachschlageFenster.h"

class QLineEdit;
class QListWidget;

class TfrmPLZ : public TNachschlageFenster {
    Q_OBJECT
public:
    explicit TfrmPLZ(QWidget* parent = nullptr);

private:
    void editPLZChange(const QString& text);
    void editOrtChange(const QString& text);

    QLineEdit* m_editPLZ;
    QLineEdit* m_editOrt;
    QListWidget* m_lstErgebnis;
};

extern QPointer<TfrmPLZ> frmPLZ;
// Main menu "Postleitzahlen".
TfrmPLZ* zeigePostleitzahlen();
