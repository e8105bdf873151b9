#pragma once
// The quick entry of a new supplier ("neuer Lieferant"), opened from the
// cash-entry dialogs. The opener may preset editName, shows the dialog
// modally and, on QDialog::Accepted, reads the new supplier's id from
// nNeueID. Storing is LieferantU's fuegeLieferantEin.
#include "uFensterAbbau.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmLieferantNeu : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmLieferantNeu(QWidget* parent = nullptr);

    // The new supplier's id; 0 until a supplier has been stored.
    int nNeueID = 0;

    QLineEdit* editName = nullptr;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void baueOberflaeche();
    void editNameChange();
    void editPLZExit();
    void btnOKClick();

    QLabel* m_lblName = nullptr;
    QLabel* m_lblPLZ = nullptr;
    QLineEdit* m_editZusatz = nullptr;
    QLineEdit* m_editStrasse = nullptr;
    QLineEdit* m_editLand = nullptr;
    QLineEdit* m_editPLZ = nullptr;
    QComboBox* m_cmbOrt = nullptr;
    QComboBox* m_cmbAnrede = nullptr;
    QLineEdit* m_editAnsprechpartner = nullptr;
    QLineEdit* m_editTelefon = nullptr;
    QLineEdit* m_editKreditorNr = nullptr;
};
