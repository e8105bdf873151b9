#pragma once
// The chart of accounts (TfrmKontenrahmen) and the dialog of one account
// (TfrmKonto).
//
// The chart lists the accounts with the pictures of the default accounts,
// lets the user add ("N"), change ("+", a click on the number or a double
// click) and delete ("-", Del) accounts, reads a chart from a text file and
// writes the accounts to one (kontenrahmenU.h). In choosing mode (bAuswahl)
// it only lists: a double click, or a click on the number, hands the
// account number back in nKontoNr and closes; the order and payment dialogs
// open it that way through the registry ("Kontenrahmen").
#include "kontenrahmenU.h"
#include "uFensterAbbau.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TListenAnsicht;

class TfrmKontenrahmen : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKontenrahmen(QWidget* parent = nullptr, bool auswahl = false, qint64 kontoNr = 0);

    const bool bAuswahl;
    qint64 nKontoNr;  // in: the account to preselect; out: the account chosen

    // Reloads the list, keeping the chosen row.
    void ladeKonten();
    // Checks and reads the file, asks, replaces the chart; false when refused.
    bool importiereKontenrahmen(const QString& datei);
    // Writes the accounts to the file (asking before it replaces one); the
    // number of lines written, -1 when stopped.
    int exportiereKonten(const QString& datei);

    QTabWidget* pgcKonten = nullptr;
    TListenAnsicht* lstvKonten = nullptr;
    QLabel* lblHinweis = nullptr;
    QWidget* pnlDatei = nullptr;
    QLineEdit* editDatei = nullptr;
    QPushButton* btnNeuPosten = nullptr;
    QPushButton* btnEditPosten = nullptr;
    QPushButton* btnDelPosten = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnHilfe = nullptr;
    QPushButton* btnClose = nullptr;

    void btnNeuPostenClick();
    void btnEditPostenClick();
    void btnDelPostenClick();
    void btnImportClick();
    void btnExportClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    // A click or double click on a row: choose it (choosing mode) or open it.
    void lstv_Klicked(bool doppelt);

    bool m_klickInNummer = false;
};

class TfrmKonto : public TDialogFenster {
    Q_OBJECT
public:
    // kontoId 0: a new account.
    explicit TfrmKonto(QWidget* parent = nullptr, qint64 kontoId = 0);

    const bool bAendern;
    const qint64 nKontoID;

    QComboBox* cmbKontenrahmen = nullptr;
    QLineEdit* editKontoNr = nullptr;
    QLineEdit* editKontoName = nullptr;
    QPlainTextEdit* memoBemerkung = nullptr;
    QCheckBox* chkErloese = nullptr;
    QCheckBox* chkErloese2 = nullptr;
    QCheckBox* chkKasse = nullptr;
    QCheckBox* chkBuchen = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAbbruch = nullptr;

    // Saves and closes; false (and the dialog stays) when the number is no
    // whole number.
    bool btnOkClick();

private:
    void fuelle();
    // The account as the fields hold it.
    TKontoEingabe eingabe() const;
    // What the fields gave as they showed the stored account.
    std::optional<TKontoEingabe> m_gezeigt;
};

// Registers the chart in the main menu (mnuFibuKontenrahmen) and its
// choosing mode as the dialog "Kontenrahmen" of the registry.
void registriereKontenrahmen();
