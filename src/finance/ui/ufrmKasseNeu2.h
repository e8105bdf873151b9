#pragma once
// "Buchung in die Kasse übernehmen": a statement row of the bank statement
// window made an expense of the cash book. Left what the bank says (date,
// the words of payee and purpose to click, amount, currency), right the
// entry to write (supplier, designation, receipt number, the share of the
// amount and its VAT rate). The rules and the one-transaction save live in
// bankKasseU; the dialog reads its controls, calls them and shows the result.
#include "bankKasseU.h"
#include "uFensterAbbau.h"

#include <QStringList>

class QComboBox;
class TDatumsFeld;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;
class QPushButton;
class TTagViewer;

class TfrmKasseNeu2 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKasseNeu2(const TAuszugsZeile& zeile, QWidget* parent = nullptr);

    // Checks and saves; false (a message shown) when nothing was written.
    bool speichere();
    qint64 nKassenEintragID = 0;   // the entry saved

    // Reactions to the word viewers, for the clicks and for tests.
    void lieferantWoerterGeklickt();
    void verwendungWoerterGeklickt();

    TDatumsFeld* dtp = nullptr;
    TTagViewer* tagLief = nullptr;
    TTagViewer* tagVerwendung = nullptr;
    QLineEdit* editBuchtext = nullptr;
    QLineEdit* editBetrag = nullptr;
    QLineEdit* editWhrg = nullptr;
    QComboBox* cmbLieferant = nullptr;
    QToolButton* btnLieferantNeu = nullptr;
    QComboBox* cmbBezeichnung = nullptr;
    QLineEdit* editBelegNr = nullptr;
    QLabel* lblAuto = nullptr;
    QToolButton* btnBelegNr = nullptr;
    QLineEdit* editBetrag_K = nullptr;
    QComboBox* cmbMwSt = nullptr;
    QSlider* tBarProz = nullptr;
    QLineEdit* editProzent = nullptr;
    QLabel* lblWaehrung = nullptr;
    QLineEdit* editHash = nullptr;
    QPushButton* btnSpeichern = nullptr;
    QPushButton* btnAbbrechen = nullptr;

private:
    void baueOberflaeche();
    void fuelleLieferanten(qint64 waehle);
    void waehleLieferantText(const QString& text);
    void lieferantGewaehlt();
    void bezeichnungGewaehlt();
    void rechneAnteil();
    void zeigeMarken();
    QStringList lieferantenTexte() const;
    QString geklickteLieferantWoerter() const;

    TZeileFuerKasse m_zeile;
    QLabel* m_lblLieferant = nullptr;
    QLabel* m_lblBezeichnung = nullptr;
    QLabel* m_lblMwSt = nullptr;
    bool m_fuellt = false;
};
