#pragma once
// The new-horse dialog ("neues Pferd"): a horse in one short step while an
// order or an appointment is entered: name, breed, age, shoeing rhythm and
// next appointment, and, behind ">>", the stable it stands in (an existing
// one or a new one entered here). The opener sets nBesitzer when the horse
// (and its stable) belong to a customer, shows it modally and reads
// nNeuesPferd (0 after cancelling) and nNeuerStall (0 without stable).
#include "uFensterAbbau.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmPferdNeu : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmPferdNeu(QWidget* parent = nullptr);

    int nBesitzer = 0;
    int nNeuesPferd = 0;
    int nNeuerStall = 0;

    // The stable part: open (">>" clicked) or folded away.
    bool stallTeilOffen() const;

    void reject() override;

private:
    void baueOberflaeche();
    void leereFelder();
    void btnMoreClick();
    void cmbBeschlRhythmusChange();
    void btnChooseStallClick();
    void btnOkClick();

    QLabel* m_lblPName = nullptr;
    QLabel* m_lblStall = nullptr;
    QLabel* m_lblPlzAuto = nullptr;
    QLineEdit* m_editPName = nullptr;
    QComboBox* m_cmbRasse = nullptr;
    QLineEdit* m_editAlter = nullptr;
    QComboBox* m_cmbBeschlRhythmus = nullptr;
    QLineEdit* m_editTermin = nullptr;
    QPushButton* m_btnMore = nullptr;
    QWidget* m_pnlStall = nullptr;
    QLineEdit* m_editStall = nullptr;
    int m_gewaehlterStall = 0;
    QLineEdit* m_editSStrasse = nullptr;
    QLineEdit* m_editSLand = nullptr;
    QLineEdit* m_editSPlz = nullptr;
    QComboBox* m_cmbSOrt = nullptr;
    QComboBox* m_cmbSAnrede = nullptr;
    QLineEdit* m_editSAnsprechpartner = nullptr;
};

// Shows the dialog for the customer; the new horse's id, or 0 when it was
// cancelled. The horse, and a stable given in the dialog, are linked to him.
int neuesPferdFuerBesitzer(int besitzerId, QWidget* parent = nullptr);
