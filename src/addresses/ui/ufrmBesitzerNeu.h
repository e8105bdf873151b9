#pragma once
// The quick entry of a new customer ("neue Adresse"), opened from the
// new-order, cash-entry and appointment dialogs and the horses window: the
// most used fields only; the rest is completed later in the customer window.
// The opener shows it modally and, on QDialog::Accepted, reads the new
// customer's id from nNeueID.
#include "uAdressFelder.h"
#include "uFensterAbbau.h"

#include <QPointer>

class QLabel;

class TfrmBesitzerNeu : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmBesitzerNeu(QWidget* parent = nullptr);

    // The new customer's id; 0 until one has been stored.
    int nNeueID = 0;

private:
    void baueOberflaeche();
    void editNameChange();
    void btnOKClick();

    TKundenKurzFelder m_kunde;
    QLabel* m_lblName = nullptr;
};

// The program-wide dialog while it is shown.
extern QPointer<TfrmBesitzerNeu> frmBesitzerNeu;

// The calling protocol of every opener: shows the dialog modally (caption
// extended by zusatz when given) and returns the new customer's id, 0 when
// cancelled.
int neuerBesitzerDialog(QWidget* eltern = nullptr, const QString& zusatz = {});
