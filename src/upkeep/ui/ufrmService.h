#pragma once
// The maintenance window "Service": repair and conversion tools for the
// company database (serviceU.h holds them), each behind a button, with a
// log page and a progress bar. One window at most; a second call brings it
// to the front. The SQL box and the duplicate finder are for the main
// account only.
#include <QPointer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

class TfrmService : public QWidget {
    Q_OBJECT
public:
    explicit TfrmService(QWidget* parent = nullptr);

    QTabWidget* seiten;
    QPushButton* btnDBSyncKasseDoubletten;
    QPushButton* btn_tblOffsets;
    QPushButton* btnGUIinit;
    QCheckBox* chkMwSt;
    QComboBox* cmbMwSt;
    QCheckBox* chkTermine_R;
    QCheckBox* chk_ZArt_Kunden;
    QComboBox* cmbZahlungsart;
    QPushButton* btnOk;
    QPushButton* btnDoubles;
    QPushButton* btnLeistgruppenFreeze;
    QPushButton* btnRechnungsNrn;
    QPushButton* btnRechBetragDauer;
    QPushButton* btnKd_Deb_Nr;
    QPushButton* btnVor_Name_Split;
    QPushButton* Verbindbeschlag_fAnzahl;
    QPushButton* btn_H_to_St;
    QPlainTextEdit* Memo5;
    QPushButton* btnCancel;
    QPushButton* btnSQL;
    QPushButton* btnIni;
    QProgressBar* ProgressBar1;

    void btnOkClick();
    void btnDoublesClick();
    void btnLeistgruppenFreezeClick();
    void btnRechnungsNrnClick();
    void btnRechBetragDauerClick();
    void btnKd_Deb_NrClick();
    void btnVor_Name_SplitClick();
    void Verbindbeschlag_fAnzahlClick();
    void btn_H_to_StClick();
    void btnDBSyncKasseDoublettenClick();
    void btn_tblOffsetsClick();
    void btnGUIinitClick();
    void btnSQLClick();
    void btnIniClick();

private:
    void pruefeAnpassungen();
    void protokoll(const QString& zeile);
    void zeigeLog();
    bool nurHauptkonto();
    bool anpassungMwSt();
    bool anpassungZahlungsart();
};

// Opens the window or brings the open one to the front.
void zeigeServiceFenster();

extern QPointer<TfrmService> frmService;
