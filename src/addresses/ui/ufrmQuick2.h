#pragma once
// The quick entry of a job ("Schnelleingabe [ Kunde, Tier, Auftrag ]"): a
// customer typed as a few lines or picked from the list, optionally an animal
// typed as kind word and name or picked from the customer's animals, with a
// note, and optionally an order with one treatment line and its price. One
// save writes it all (schnellEingabeU.h); "OK" closes, "OK >>" empties the
// dialog for the next job.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class THtmlComboBox;

class TfrmQuick2 : public QDialog {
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
    QTextEdit* m_memoNotiz = nullptr;

    QCheckBox* m_cbBehandlung = nullptr;
    QPlainTextEdit* m_memoBehandlung = nullptr;
    QComboBox* m_cmbLeistung = nullptr;
    QPushButton* m_btnBehandlungListe = nullptr;

    QCheckBox* m_cbAuftrag = nullptr;
    QWidget* m_auftragFelder = nullptr;
    QLineEdit* m_editDatum = nullptr;
    QLineEdit* m_editSumme = nullptr;
    QComboBox* m_cmbMwSt = nullptr;
    QCheckBox* m_cbInkl = nullptr;
};

int zeigeSchnelleingabeAuftrag(QWidget* eltern);
