#pragma once
// The VAT-rate change "Mwst": switches the whole catalogue between the rate
// pairs 19 % / 7 % and 16 % / 5 % in either direction, keeping the net or
// the gross prices (mwstWechselU.h). The four conversion buttons are enabled
// only after "Datenbank sichern" made a backup that was checked to open and
// pass the integrity check; a conversion runs in one transaction, so a
// failure leaves every price as it was and says so. Shown at the start while
// the main ini asks for it (zeige_fenster_mwst below 2) and from the menu
// item "MwSt".
#include "uFensterAbbau.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
enum class TMwStRichtung;
enum class TPreisBehalten;

class TfrmMwst : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmMwst(QWidget* parent = nullptr);

    QLabel* lblBruttoNetto;
    QLabel* lblSicherung;
    QPushButton* btnDBsichern;
    QPushButton* btnUeberspringen;
    QCheckBox* chkFensternichtmehrzeigen;
    QTabWidget* pcMwStanpassen;
    QPushButton* Button1;  // a) reduction, net kept
    QPushButton* Button2;  // b) reduction, gross kept
    QPushButton* Button3;  // (A) increase, net kept
    QPushButton* Button4;  // (B) increase, gross kept

protected:
    void done(int ergebnis) override;

private:
    void btnDBsichernClick();
    void wechsle(TMwStRichtung richtung, TPreisBehalten behalten);
};
