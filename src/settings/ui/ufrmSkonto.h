#pragma once
// The payment-condition editor "Zahlungskonditionen": a name, the kind of
// value (text only, a fixed amount or a percentage), its effect (taken off
// at once, a cash discount within the days, a surcharge after them), the
// days, the invoice text it proposes and a remark. It is opened by the
// lookup-lists dialog for a new condition (nID 0, starting from the
// reserved row's defaults) or to change one; OK checks and stores
// (skontoU.h), "Abbrechen" stores nothing.
#include "skontoU.h"
#include "uFensterAbbau.h"

#include <functional>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;
struct TSkontoEingabe;

class TfrmSkonto : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmSkonto(QWidget* parent = nullptr);
    ~TfrmSkonto() override;

    // The condition to change, 0 for a new one; after OK the stored one's id.
    int nID = 0;

    QLineEdit* editBezeichnung;
    QRadioButton* rbNurText;
    QRadioButton* rbFestbetrag;
    QRadioButton* rbProzent;
    QLineEdit* editBetrag;
    QWidget* updownBetrag;
    QLabel* lblWaehrung;
    QLineEdit* editProzent;
    QWidget* updownProzent;
    QRadioButton* rbAutomatik;
    QRadioButton* rbSkonto;
    QRadioButton* rbKredit;
    QLineEdit* editTage;
    QWidget* updownTage;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QGroupBox* rgText;
    QPushButton* btnOK;
    QPushButton* btnAbbrechen;

    // The up and down buttons of the days, percentage and amount.
    void tageHoch(int schritt);
    void prozentHoch(int schritt);
    void betragHoch(int schritt);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* neuesUpDown(const char* name, std::function<void(int)> schritt);
    void lade();
    void waehleArt(QRadioButton* art);
    void waehleWirkung();
    void setzeFarbenZurueck();
    void zeigeVorschau();
    TSkontoEingabe eingabe(bool genau) const;
    void btnOKClick();

    QButtonGroup* m_arten;
    QButtonGroup* m_wirkungen;
    QButtonGroup* m_textArt;
    bool m_geladen = false;
    bool m_laedt = false;
    double m_betrag = 0;
    double m_prozent = 0;
    // The stored condition as the editor showed it: OK writes what changed since.
    std::optional<TSkontoEingabe> m_gezeigt;
};
