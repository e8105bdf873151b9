#pragma once
// The delivery of a supplier order ("Lieferung"): whether and when it came,
// late, incomplete or defective, a note, and per line the delivered count.
// The opener sets nAuftrag, shows the dialog modally and reloads the order
// after QDialog::Accepted. Storing is lieferungU's.
#include "lieferungU.h"
#include "uFensterAbbau.h"

#include <optional>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

class TfrmLieferung : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmLieferung(qint64 auftrag, QWidget* parent = nullptr);

    qint64 nAuftrag = 0;

    // "ja": today's date and every line delivered as ordered.
    void rbGeliefertClick();
    // Saves; the dialog closes accepted when it did.
    void btnOkClick();

    enum TSpalte { spId, spIndex, spTyp, spArt, spBezeichnung, spBestellt, spGebucht, spGeliefert, spAnzahl };

private:
    void lade();
    // The delivery as the controls hold it, texts as typed.
    TLieferung felder() const;

    TLieferung m_lieferung;
    // What the controls gave as they showed the stored delivery.
    std::optional<TLieferung> m_gezeigt;
    QRadioButton* rbNein = nullptr;
    QRadioButton* rbJa = nullptr;
    QCheckBox* chkVerspaetet = nullptr;
    QCheckBox* chkUnvollstaendig = nullptr;
    QCheckBox* chkDefekt = nullptr;
    QLineEdit* editDate = nullptr;
    QLineEdit* editVermerk = nullptr;
    QTableWidget* sg = nullptr;
};

// Opens the dialog on the order; true when a delivery was saved.
bool zeigeLieferung(qint64 auftrag, QWidget* eltern);
