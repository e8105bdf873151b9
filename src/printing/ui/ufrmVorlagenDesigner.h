#pragma once
// The template designer behind the print dialog's "Layout" button: the page
// of a template with its margins, bands and components as they print; the
// user adds, moves, resizes and deletes components, edits them in the
// property sheet beside the page, adds, removes and resizes bands, undoes
// and redoes, and saves into the template's file (the working copy in the
// data folder, which the print dialog prints from).
//
// The window only reads its controls and the scene's drags; every change
// goes to the template through TVorlagenEntwurf (uVorlagenEntwurf.h), which
// keeps the undo steps and asks before a name the fillers write is lost.
#include "uFensterAbbau.h"
#include "uVorlagenEntwurf.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class TDesignerSzene;

class TfrmVorlagenDesigner : public TDialogFenster {
    Q_OBJECT
public:
    TfrmVorlagenDesigner(TVorlage vorlage, const QString& pfad, std::vector<TVertragsName> vertrag,
                         QWidget* eltern = nullptr);
    ~TfrmVorlagenDesigner() override;

    TVorlagenEntwurf& entwurf() { return *m_entwurf; }
    TDesignerSzene& szene() { return *m_szene; }
    QGraphicsView& ansicht() { return *m_ansicht; }
    const QString& gewaehlteKomponente() const { return m_komponente; }
    int gewaehltesBand() const { return m_band; }
    void waehleKomponente(const QString& name);
    void waehleBand(int band);
    // Saves into the template's file; false after a message.
    bool speichere();
    double zoom() const { return m_zoom; }
    void setzeZoom(double zoom);

    // Closing with unsaved changes asks whether to save them.
    void done(int ergebnis) override;

private:
    void baueOberflaeche();
    QWidget* baueEigenschaften();
    void aktualisiere();
    void zeigeEigenschaften();
    void auswahlInSzene();
    // The selected component with the values of the property sheet.
    void uebernimmFelder(int feld);
    void uebernimmBandFelder(int feld);
    void uebernimmName();
    void komponenteGezogen(const QString& name, const QRectF& szenenRechteck);
    void bandhoeheGezogen(int band, double hoeheMm);
    void fuegeHinzu(TKomponentenArt art);
    void loescheAuswahl();
    void loescheBand();
    void fuegeBandHinzu(TBandArt art);
    void waehleFarbe(QPushButton* knopf);
    void waehleBild();
    int schluessel(int feld) const { return m_schluesselBasis * 32 + feld; }

    TVorlagenEntwurf* m_entwurf = nullptr;
    TDesignerSzene* m_szene = nullptr;
    QGraphicsView* m_ansicht = nullptr;
    QString m_komponente;
    int m_band = -1;
    int m_schluesselBasis = 1;
    bool m_fuelleFelder = false;  // the sheet is being filled: its signals change nothing
    bool m_baueSzene = false;
    double m_zoom = 1.0;

    QAction* m_actSpeichern = nullptr;
    QAction* m_actLoeschen = nullptr;
    QAction* m_actBandLoeschen = nullptr;
    QLabel* m_lblVerwendung = nullptr;
    QGroupBox* m_grpKomponente = nullptr;
    QGroupBox* m_grpText = nullptr;
    QGroupBox* m_grpBild = nullptr;
    QGroupBox* m_grpForm = nullptr;
    QGroupBox* m_grpBand = nullptr;
    QLabel* m_lblSeite = nullptr;
    QLineEdit* m_edtName = nullptr;
    QLabel* m_lblArt = nullptr;
    QDoubleSpinBox* m_spnX = nullptr;
    QDoubleSpinBox* m_spnY = nullptr;
    QDoubleSpinBox* m_spnB = nullptr;
    QDoubleSpinBox* m_spnH = nullptr;
    QCheckBox* m_chkAktiv = nullptr;
    QPlainTextEdit* m_edtText = nullptr;
    QTextEdit* m_edtRichText = nullptr;
    QComboBox* m_cmbSchrift = nullptr;
    QDoubleSpinBox* m_spnGroesse = nullptr;
    QCheckBox* m_chkFett = nullptr;
    QCheckBox* m_chkKursiv = nullptr;
    QCheckBox* m_chkUnterstrichen = nullptr;
    QPushButton* m_btnFarbe = nullptr;
    QComboBox* m_cmbAusrichtung = nullptr;
    QCheckBox* m_chkUmbruch = nullptr;
    QCheckBox* m_chkDehnen = nullptr;
    QLabel* m_lblBild = nullptr;
    QPushButton* m_btnBild = nullptr;
    QComboBox* m_cmbForm = nullptr;
    QPushButton* m_btnRahmenFarbe = nullptr;
    QPushButton* m_btnFuellFarbe = nullptr;
    QCheckBox* m_chkFuellung = nullptr;
    QDoubleSpinBox* m_spnRahmenBreite = nullptr;
    QComboBox* m_cmbBandArt = nullptr;
    QLineEdit* m_edtBandName = nullptr;
    QDoubleSpinBox* m_spnBandHoehe = nullptr;
    QCheckBox* m_chkBandDehnen = nullptr;
    QCheckBox* m_chkBandNeueSeite = nullptr;
};

// Opens the designer on the template file of the form; a file that cannot
// be read shows its reason.
void zeigeVorlagenDesigner(const QString& pfad, int formular, QWidget* eltern);
