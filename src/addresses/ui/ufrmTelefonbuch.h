#pragma once
// The phone book ("Telefonbuch"): the phone numbers and e-mail addresses of
// all live customers, staff members and suppliers in one list, with letter
// buttons, search, sort, a switch for deactivated customers, two font sizes
// and the list export. A click on an entry opens TfrmTelefonAendern, which
// edits that record's numbers in its own table. The query is telefonbuchU's.
#include "telefonbuchU.h"
#include "uFensterAbbau.h"
#include "uFormMasterDetail.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

class TfrmTelefonbuch : public TFormMasterDetail {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterTelefonbuch;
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
    // The caption with the number of entries.
    void zeigeAnzahlEintraege();
    // The list as stored now, after a write elsewhere (a number changed in
    // the customer window, a record added or deleted); the chosen entry
    // stays chosen and the focus where it is.
    void zeigeGespeichertenStand();
    void buchstabeGeklickt(const QString& buchstaben);
    // The result row of the selected entry; none without one.
    const TDBTable* gewaehlterEintrag() const;
    // Selects the row of that kind and id.
    void waehleEintrag(TTelefonArt art, int id);

    QLineEdit* editSuche = nullptr;
    QComboBox* cmbSortier = nullptr;
    QToolButton* btnSort = nullptr;
    QCheckBox* chkAlle = nullptr;
    QCheckBox* chkDeaktiv = nullptr;
    TListenAnsicht* lstvTelefon = nullptr;
    int m_schrift = 8;
    // The count of rows written when the list was last filled
    // (datenMelder().stand()): a message that finds it unchanged, after the
    // window's own edit, has nothing new.
    quint64 m_stand = 0;
};

extern QPointer<TfrmTelefonbuch> frmTelefonbuch;

// The edit of one phone book entry: its phones, fax and e-mail (a
// customer's second e-mail too); OK writes them into the entry's table.
class TfrmTelefonAendern : public TDialogFenster {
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
