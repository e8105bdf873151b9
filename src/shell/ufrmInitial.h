#pragma once
// The first-steps window "Erste Schritte ...": four numbered steps (the
// database to begin with, the side databases of Austria or Switzerland, the
// company data, the settings), each circle red until the step is done and
// green after. The rules are erstSchritteU.h.
#include "uFensterAbbau.h"

#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmInitial : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmInitial(QWidget* parent = nullptr);

    void rgDBClick(int eintrag);
    void rgDownloadClick(int eintrag);
    void btnMandantClick();
    void btnEinstellungenClick();
    void btnWeiterClick();

    std::array<QLabel*, 4> Shape{};
    QGroupBox* rgDB;
    std::array<QRadioButton*, 2> rbDB{};
    QGroupBox* rgDownload;
    std::array<QRadioButton*, 3> rbDownload{};
    QPushButton* btnMandant;
    QPushButton* btnEinstellungen;
    QPushButton* Button1;
    QCheckBox* chkVerbergen;
    QPushButton* btnWeiter;

protected:
    // Esc answers "weiter >>" (its Enter is the default button's): it writes
    // the choice of "Nicht mehr zeigen" and closes. Only the title bar's
    // close button leaves the choice as it was.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void faerbe(int schritt);

    // The database entry last taken over; -1 while none is.
    int m_dbWahl = -1;
};

extern QPointer<TfrmInitial> frmInitial;
// Opens the window (one at most) beside the main window.
void zeigeErsteSchritte(QWidget* hauptfenster);
