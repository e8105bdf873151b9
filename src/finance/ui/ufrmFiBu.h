#pragma once
// The bookkeeping window (TfrmFiBu, tab "FiBu"): up to three months and the
// date basis, the check list of every posting the run would write with its
// verdict (fibuPruefungU.h), the action that attaches the default accounts,
// the run for the chosen bookkeeping program (fibuLaufU.h), the mail of a
// DATEV run to the tax adviser through the one mail layer, the start of the
// GRIPS or Banana program, and the settings dialogs. The list exports
// through the shared list export. The buttons follow the program chosen in
// the main menu also while the window is open.
#include "fibuLaufU.h"
#include "fibuPruefungU.h"
#include "fibuZeitraumU.h"
#include "uArbeitsfenster.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeWidget;

class TfrmFiBu : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterFiBu;
    explicit TfrmFiBu(QWidget* parent = nullptr);

    // The period from the month boxes, then the list.
    void setzeZeitraum();
    void fuelleFiBuListe();
    // The run's options and settings as the window shows them.
    TFibuOptions optionen() const;
    TFiBuEinstellungen einstellungen() const;
    const TFiBuPruefung& pruefung() const { return m_pruefung; }

    TFiBuZeitraum zeitraum;

    QToolButton* btnZurueck = nullptr;   // UpDown1, back
    QToolButton* btnVor = nullptr;       // UpDown1, forward
    QPushButton* btnKalender = nullptr;
    QCheckBox* chkDat1 = nullptr;
    QCheckBox* chkDat2 = nullptr;
    QCheckBox* chkDat3 = nullptr;
    QCheckBox* chkGeschriebene = nullptr;
    QCheckBox* chkErneut = nullptr;
    QComboBox* cmbAnzeige = nullptr;
    QCheckBox* chkBruttoAnzeige = nullptr;
    QCheckBox* chkKorrigieren = nullptr;
    QPushButton* btnHtml = nullptr;
    QToolButton* btnExport = nullptr;
    QPushButton* btnHilfe = nullptr;
    QTreeWidget* lstvFiBu = nullptr;
    QPushButton* btnKontenAnbinden = nullptr;
    QPushButton* btnKonten = nullptr;
    QPushButton* btnDatev = nullptr;
    QPushButton* btnFiBu = nullptr;
    QLabel* lblZeitraum = nullptr;
    QGroupBox* rgVersteuerung = nullptr;
    QRadioButton* rbIst = nullptr;
    QRadioButton* rbSoll = nullptr;
    QPushButton* btnDiskette = nullptr;
    QPushButton* btnEMail = nullptr;
    QPushButton* btnUebersicht = nullptr;
    QPushButton* btnProtokoll = nullptr;
    QPushButton* btnClose = nullptr;

    // The buttons' actions.
    void btnDisketteClick();
    void btnEMailClick();
    void btnKontenAnbindenClick();
    void btnDatevClick();
    void btnProtokollClick();
    // Opens the order or cash entry of the list's current row.
    void oeffneZeile();
    // The main menu chose another bookkeeping program (sFiBuSystem, told
    // as "fibusystem" through uNachschlageMelder.h): the buttons and the
    // list follow it.
    void fiBuSystemGewechselt();

protected:
    void speichereEinstellungen() override;

private:
    void baueOberflaeche();
    void richteKnoepfeEin();
    void zeigeZeilen();
    void monatGewaehlt();
    // Asks the question, then runs the export; false when it did not run.
    bool fuehreLaufAus(const QString& frage, TFiBuErgebnis& ergebnis);
    QString laufMeldung(const TFiBuErgebnis& ergebnis) const;

    TFiBuPruefung m_pruefung;
    bool m_aufbau = true;
    // What "Anzeige" showed before a refused run switched it to the faulty
    // rows; -1 when it was not switched (or the user chose since).
    int m_anzeigeVorDenFehlern = -1;
};

extern QPointer<TfrmFiBu> frmFiBu;

void registriereFiBu();
