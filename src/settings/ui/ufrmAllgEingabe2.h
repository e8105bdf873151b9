#pragma once
// The order-type dialog: the name of an order type, the report template its
// documents are printed with (chosen from the templates of the report folder
// or typed) and the title printed on them (at most 50 characters). Opened by
// the options dialog for a new type (nID 0) or to change one; OK stores
// (auftragstypEditU.h).
#include "auftragstypEditU.h"
#include "uFensterAbbau.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmAllgEingabe2 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmAllgEingabe2(QWidget* parent = nullptr);

    // The type to change, 0 for a new one; after OK the stored type's id.
    int nID = 0;

    QLabel* lblFeld;
    QLineEdit* editBez;
    QLabel* lblTyp;
    QComboBox* cmbTyp;
    QLineEdit* editTitel;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    TAuftragstyp eingabe() const;
    void btnOKClick();
    bool m_geladen = false;
    // The stored type as the fields showed it: OK writes what changed since.
    std::optional<TAuftragstyp> m_gezeigt;
};
