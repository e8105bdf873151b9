#pragma once
// The print dialog: every printed list and document of the program goes
// through it. It offers the forms of the asking window's print context
// (those not built yet disabled), the printer and the number of copies, and
// four outputs: printer, screen preview, PDF file and e-mail (PDF and e-mail
// for documents of a print list). Each click on an output is one run
// (fuehreDruckAus): the dialog stays open for another. The remembered output,
// the printer and the form list style live in the main ini, section
// "drucken".
//
// Windows do not create it themselves: they fill a TDruckAnfrage and call
// zeigeDruckDialog (uDruckAnfrage.h), which reaches this dialog once
// registriereDruckDialog has run.
#include "uDruckAnfrage.h"
#include "uDruckFormulare.h"
#include "uDruckLauf.h"
#include "uFensterAbbau.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QToolButton;
class QTreeWidget;

// The output chosen last in this run of the program: 0 printer, 1 screen,
// 2 PDF, 3 e-mail.
extern int nAusgabe;

class TfrmDrucken : public TDialogFenster {
    Q_OBJECT
public:
    TfrmDrucken(const TDruckAnfrage& anfrage, QWidget* parent = nullptr);
    ~TfrmDrucken() override;

    const TDruckErgebnis& ergebnis() const { return m_ergebnis; }
    // The form of the selected row, 0 without one.
    int gewaehltesFormular() const;
    // Runs the output of nAusgabe (the output buttons set it and call this).
    void drucke();

    // Tests put their own preview in place of the preview window.
    using TVorschau = std::function<void(const TReportDokument&, int formular)>;
    static void setzeVorschau(TVorschau vorschau);

    // Closing writes the remembered output, the printer and the list style.
    void done(int ergebnis) override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    void fuegeFormularHinzu(const TFormular& formular);
    // A form the asking window laid out itself: to the printer or the preview.
    void gibEigeneSeitenAus(TAusgabeArt art, const QString& drucker);
    void ladeEinstellungen();
    void speichereEinstellungen();
    void fuelleDruckerliste(int index);
    void hebeHervor(int ausgabe);
    void lstvListenClick();
    void btnLayoutClick();
    // The designer on the working copy of the form's template.
    void oeffneDesigner(int formular);
    void btnOriginalClick();
    void btnDruckerEinstClick();
    qint64 waehleHufprotokoll();
    void zeigeVorschau(const TReportDokument& dokument, int formular);

    TDruckAnfrage m_anfrage;
    TDruckErgebnis m_ergebnis;
    QTreeWidget* m_lstvListen = nullptr;
    QComboBox* m_cmbDrucker = nullptr;
    QPushButton* m_btnDruckerEinst = nullptr;
    QLabel* m_lblAnzahl = nullptr;
    QSpinBox* m_editAnzahl = nullptr;
    QCheckBox* m_chkOriginal = nullptr;
    QToolButton* m_shpDrucker = nullptr;
    QToolButton* m_shpBildschirm = nullptr;
    QToolButton* m_shpPDF = nullptr;
    QToolButton* m_shpEmail = nullptr;
    QPushButton* m_btnLayout = nullptr;
    QPushButton* m_btnOriginal = nullptr;
    QPushButton* m_btnHilfe = nullptr;
    QPushButton* m_btnQuit = nullptr;
    QStringList m_drucker;      // printer names, in the order of the box
    bool m_gespeichert = false;
};

// Installs the dialog behind zeigeDruckDialog, and the command of the main
// menu's "Druckereinstellungen".
void registriereDruckDialog();
// "Druckereinstellungen": the printer set-up; the printer chosen there is
// the one the print dialog offers first.
void zeigeDruckerEinrichtung(QWidget* eltern);
