#pragma once
// The quick entry of a job ("Schnelleingabe [ Kunde, Tier, Auftrag ]"): a
// customer typed as a few lines or picked from the list, optionally an animal
// typed as kind word and name or picked from the customer's animals, with a
// note, and optionally an order with one treatment line and its price. One
// save writes it all (schnellEingabeU.h); "OK" closes, "OK >>" empties the
// dialog for the next job.
#include "uFensterAbbau.h"

#include <QTemporaryDir>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class THtmlComboBox;
class TSchnellFoto;

class TfrmQuick2 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmQuick2(QWidget* parent = nullptr);

    // 0 after a save, -1 when an input is missing or the save failed (the
    // user was told).
    int speichere();
    // Every input back to its start state for the next job.
    void leereEingaben();

private:
    void baueOberflaeche();
    void schalteKunde(bool liste);
    void schalteTier(bool liste);
    void schalteBehandlung(bool liste);
    void zeigeBoxen();
    void kundeGewaehlt();
    void pruefeDoppelt();
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void bearbeiteNotiz();
    void zeigeGesamt();
    // The photo of a new animal: a picture file (dropped, loaded or pasted).
    void setzeFoto(const QString& datei);
    void fuegeFotoEin();
    void leereFoto();

    QPlainTextEdit* m_memoKunde = nullptr;
    THtmlComboBox* m_cmbKunde = nullptr;
    QPushButton* m_btnKundeListe = nullptr;
    QComboBox* m_cmbAnrede = nullptr;
    QLabel* m_lblAnrede = nullptr;
    QLineEdit* m_editTelefon = nullptr;
    QLabel* m_lblTelefon = nullptr;
    QLineEdit* m_editHandy = nullptr;
    QLabel* m_lblHandy = nullptr;
    QLineEdit* m_editEmail = nullptr;

    QCheckBox* m_cbTier = nullptr;
    QLineEdit* m_editTier = nullptr;
    THtmlComboBox* m_cmbTier = nullptr;
    QPushButton* m_btnTierListe = nullptr;
    QToolButton* m_btnTierHilfe = nullptr;
    QLabel* m_lblNotiz = nullptr;
    QToolButton* m_btnNotiz = nullptr;
    QTextEdit* m_memoNotiz = nullptr;
    QLabel* m_lblFoto = nullptr;
    TSchnellFoto* m_pnlFoto = nullptr;
    QPushButton* m_btnFotoLaden = nullptr;
    QPushButton* m_btnFotoLoeschen = nullptr;
    QString m_fotoDatei;             // empty: no photo
    QTemporaryDir m_eingefuegt;      // pictures pasted from the clipboard

    QCheckBox* m_cbBehandlung = nullptr;
    QPlainTextEdit* m_memoBehandlung = nullptr;
    QComboBox* m_cmbLeistung = nullptr;
    QPushButton* m_btnBehandlungListe = nullptr;

    QCheckBox* m_cbAuftrag = nullptr;
    QWidget* m_auftragFelder = nullptr;
    QLineEdit* m_editDatum = nullptr;
    QLineEdit* m_editSumme = nullptr;
    QLineEdit* m_editRabatt = nullptr;
    QLineEdit* m_editGesamt = nullptr;
    QComboBox* m_cmbMwSt = nullptr;
    QCheckBox* m_cbInkl = nullptr;
};

int zeigeSchnelleingabeAuftrag(QWidget* eltern);
