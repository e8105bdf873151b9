#pragma once
// The phone book ("Telefonbuch"): the phone numbers and e-mail addresses of
// all live customers, staff members and suppliers in one list, with letter
// buttons, search, sort, a switch for deactivated customers, two font sizes
// and the list export. A click on an entry opens TfrmTelefonAendern, which
// edits that record's numbers in its own table. The query is telefonbuchU's.
#include "telefonbuchU.h"
#include "uFormMasterDetail.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class TfrmTelefonbuch : public TFormMasterDetail {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = "Telefonbuch";
    explicit TfrmTelefonbuch(QWidget* parent = nullptr);

    // Rebuilds the list from the sort choice, direction, search text and
    // the deactivated switch.
    void fuelleListe() override;
    // Opens the edit dialog on the selected row; nothing without one.
    void oeffneEintrag();
    // The list's font size: 8 or 12 points.
    void setzeSchriftgroesse(int punkte);
    int schriftgroesse() const { return m_schrift; }

    TListenAnsicht* liste() const { return lstvTelefon; }

protected:
    // Enter in the list opens the entry.
    bool tasteGedrueckt(QKeyEvent* taste) override;
    void ansichtGewechselt() override;
    void speichereEinstellungen() override;

private:
    TTelefonbuchFilter filter() const;
    void buchstabeGeklickt(const QString& buchstaben);
    // Selects the row of that kind and id.
    void waehleEintrag(TTelefonArt art, int id);

    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QCheckBox* chkAlle = nullptr;
    QCheckBox* chkDeaktiv = nullptr;
    TListenAnsicht* lstvTelefon = nullptr;
    int m_schrift = 8;
};

extern QPointer<TfrmTelefonbuch> frmTelefonbuch;

// The edit of one phone book entry: its phones, fax and e-mail (a
// customer's second e-mail too); OK writes them into the entry's table.
class TfrmTelefonAendern : public QDialog {
    Q_OBJECT
public:
    TfrmTelefonAendern(TTelefonArt art, int id, QWidget* parent = nullptr);

    // OK: writes the record; the dialog closes accepted when it did.
    void btnOKClick();

private:
    TTelefonEintrag m_eintrag;
    QLineEdit* editTelefon = nullptr;
    QLineEdit* editPrivat = nullptr;
    QLineEdit* editMobil = nullptr;
    QLineEdit* editFax = nullptr;
    QLineEdit* editEmail = nullptr;
    QLineEdit* editEmail2 = nullptr;
};
