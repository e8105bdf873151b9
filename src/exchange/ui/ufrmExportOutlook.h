#pragma once
// "MS Outlook - E X P O R T -": appointments into an iCalendar file and
// customers into a vCard file (outlookExportU.h), each only once: a written
// row is marked and left out of the next export. The page "Kalender" exports
// all new appointments or those of one month of the working date's year;
// "Adressen" all customers not yet exported. "Aufgaben" and "Notizen" have
// nothing to export.
#include "uFensterAbbau.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QGroupBox;

class TfrmExportOutlook : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmExportOutlook(QWidget* parent = nullptr);

    // The number of rows the current page would write.
    int zaehle();

    QTabWidget* pcSeiten;
    QGroupBox* grpBoxZeitraum;
    QRadioButton* rbAlle;
    QRadioButton* rbMonat;
    QSpinBox* updownMonat;
    QRadioButton* rbAdressenAlleNeuen;
    QLabel* lblAnzahlSaetze;
    QProgressBar* ProgressBar1;
    QPushButton* btnExport;
    QPushButton* btnQuit;
    QPushButton* btnHilfe;

private:
    void exportiere();
    int m_jahr = 0;
};
