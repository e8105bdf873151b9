#pragma once
// The bookkeeping settings dialogs (fibuEinstellungenU.h): the general
// options (TfrmFiBuEinst), the tax adviser's data for DATEV (TfrmDatev), the
// GRIPS and Banana folders and files (TfrmGrips, TfrmBanana), and the
// overview of past runs (TfrmFiBuUebersicht). All modal; the main menu's
// "FiBu" items and the bookkeeping window open them through the registry.
#include "fibuEinstellungenU.h"
#include "uFensterAbbau.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmFiBuEinst : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmFiBuEinst(QWidget* parent = nullptr);
    QCheckBox* chkRechnungen = nullptr;
    QCheckBox* chkKasse = nullptr;
    QCheckBox* chkAlpha = nullptr;
    QCheckBox* chkOPOS = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnNaechstes = nullptr;
    QPushButton* btnHilfe = nullptr;
    void btnOkClick();
};

class TfrmDatev : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmDatev(QWidget* parent = nullptr);
    QLineEdit* editBeraternummer = nullptr;
    QLineEdit* editBeratername = nullptr;
    QComboBox* cmbAnrede = nullptr;
    QLineEdit* editNamenskuerzel = nullptr;
    QLineEdit* editEMail = nullptr;
    QLineEdit* editMandantennummer = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;
    QPushButton* btnEMail = nullptr;
    QPushButton* btnNaechstes = nullptr;
    QPushButton* btnHilfe = nullptr;
    void btnOkClick();

private:
    // The adviser's data as the fields hold them.
    TDatevBerater felder() const;
    // What the fields gave as they showed the stored data.
    TDatevBerater m_gezeigt;
};

class TfrmGrips : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmGrips(QWidget* parent = nullptr);
    QLineEdit* editVerzeichnis = nullptr;
    QLineEdit* editBuchungen = nullptr;
    QLineEdit* editKonten = nullptr;
    QLineEdit* editKost = nullptr;
    QCheckBox* chkBuchungen = nullptr;
    QCheckBox* chkKonten = nullptr;
    QCheckBox* chkKost = nullptr;
    QPushButton* btnVerzeichnis = nullptr;
    QPushButton* btnBuchungen = nullptr;
    QPushButton* btnKonten = nullptr;
    QPushButton* btnKost = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;
    void btnOkClick();
};

class TfrmBanana : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmBanana(QWidget* parent = nullptr);
    QLineEdit* editVerzeichnis = nullptr;
    QLineEdit* editBuchungen = nullptr;
    QCheckBox* chkBuchungen = nullptr;
    QPushButton* btnVerzeichnis = nullptr;
    QPushButton* btnBuchungen = nullptr;
    QPushButton* btnFlexFibu = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;
    void btnOkClick();
};

class TfrmFiBuUebersicht : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmFiBuUebersicht(QWidget* parent = nullptr);
    QTreeWidget* lstvFiBUUebersicht = nullptr;
    QPushButton* btnProt = nullptr;
    QPushButton* btnDatei = nullptr;
    QPushButton* btnDebitor = nullptr;
    QPushButton* btnVerz = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnHilfe = nullptr;
    void btnProtClick();

private:
    const TFiBuLaufZeile* gewaehlt() const;
    QList<TFiBuLaufZeile> m_zeilen;
};

void registriereFiBuEinstellungen();
