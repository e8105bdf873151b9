#pragma once
// The sync wizard "Sync-Assistent": the settings of sync mode and the id
// base, the three-step exchange over a USB stick, and the network sync over
// shared folders. The work is in uSync.h; the window shows the stick's
// state and runs the step the state asks for.
#include "uFensterAbbau.h"

#include <QStringList>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TfrmSync : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmSync(QWidget* parent = nullptr);

    void btnOKClick();
    void btnAktualisierenClick();
    void waehleStick(int n);  // 1 … 4
    void PageControl1Change();

    QTabWidget* PageControl1;
    QWidget* tabEinstellungen;
    QWidget* tabUSB;
    QWidget* tabNetzwerk;
    QCheckBox* chkSYNC;
    QLabel* lblBasisID;
    QLineEdit* editBasisID;
    QPushButton* btn1;
    QPushButton* btn2;
    QPushButton* btn3;
    QLabel* lblStatPC;
    QFrame* shpUSB[4];
    QLabel* labelLaufwerk[4];  // Label1 … Label4
    QLabel* labelGroesse[4];   // Label1a … Label4a
    QLabel* lblSchritt[3];     // lbl1 … lbl3
    QFrame* shpSTEP[3];
    QGroupBox* pnlStatus;
    QLabel* txtStat;
    QCheckBox* chkPC2;
    QCheckBox* chkPC3;
    QLineEdit* editPC2;
    QLineEdit* editPC3;
    QPushButton* btnPC2;
    QPushButton* btnPC3;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* btnOK;
    QPushButton* btnQuit;
    QPushButton* btnAktualisieren;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void ladeEinstellungen();
    void setzeSyncSchalter();
    void aktualisiereSticks();
    void zeigeStickStatus(int n);
    void zeigeKnoepfe();
    void waehlePc(QLineEdit* edit, QCheckBox* box);
    bool fuehreUsbAus();
    void fuehreNetzwerkAus();

    QStringList m_sticks;
    int m_stick = 0;  // selected stick, 1 … 4; 0: none
};

// Opens the wizard modally (the main menu's "Assistent").
void oeffneSyncAssistent();
