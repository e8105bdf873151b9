#pragma once
// The quick entry of a new customer ("neue Adresse"), opened from the
// new-order, cash-entry and appointment dialogs and the horses window: the
// most used fields only; the rest is completed later in the customer window.
// The opener shows it modally and, on QDialog::Accepted, reads the new
// customer's id from nNeueID.
#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class THtmlComboBox;

class TfrmBesitzerNeu : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBesitzerNeu(QWidget* parent = nullptr);

    // The new customer's id; 0 until one has been stored.
    int nNeueID = 0;

private:
    void baueOberflaeche();
    void editNameChange();
    void btnOKClick();

    THtmlComboBox* m_cmbStatus = nullptr;
    QLineEdit* m_editKundenNr = nullptr;
    QComboBox* m_cmbAnrede = nullptr;
    QLineEdit* m_editName = nullptr;
    QLineEdit* m_editVorname = nullptr;
    QLineEdit* m_editZusatz = nullptr;
    QLineEdit* m_editStrasse = nullptr;
    QLineEdit* m_editLand = nullptr;
    QLineEdit* m_editPLZ = nullptr;
    QComboBox* m_cmbOrt = nullptr;
    QLineEdit* m_editTelefon = nullptr;
    QLineEdit* m_editEmail = nullptr;
    QLineEdit* m_editDebitorNr = nullptr;
    QLabel* m_lblName = nullptr;
};

// The program-wide dialog while it is shown.
extern QPointer<TfrmBesitzerNeu> frmBesitzerNeu;

// The calling protocol of every opener: shows the dialog modally (caption
// extended by zusatz when given) and returns the new customer's id, 0 when
// cancelled.
int neuerBesitzerDialog(QWidget* eltern = nullptr, const QString& zusatz = {});
