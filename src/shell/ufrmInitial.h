#pragma once
// The first-steps window "Erste Schritte ...": four numbered steps (the
// database to begin with, the side databases of Austria or Switzerland, the
// company data, the settings), each circle red until the step is done and
// green after. The rules are erstSchritteU.h.
#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TfrmInitial : public QDialog {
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

private:
    void faerbe(int schritt);
};

extern QPointer<TfrmInitial> frmInitial;
// Opens the window (one at most) beside the main window.
void zeigeErsteSchritte(QWidget* hauptfenster);
