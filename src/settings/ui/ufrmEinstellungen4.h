#pragma once
// The categories window "Einstellungen [4] - Kategorien": the tree of the
// four kinds of record with their categories (coloured, with the id), and on
// the right the fields of the category being made or changed. "Speichern"
// writes at once (einstellungenZeitKatU.h) and rebuilds the tree.
#include "einstellungenZeitKatU.h"
#include "uFensterAbbau.h"

#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class TfrmEinstellungen4 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmEinstellungen4(QWidget* parent = nullptr);

    QTreeWidget* tvKat;
    QFrame* shpNeu;
    QLabel* lblNeu;
    QFrame* shpAendern;
    QLabel* lblAendern;
    QComboBox* cmbTabelle;
    QLineEdit* editKategorie;
    QFrame* shpFarbe;
    QPushButton* btnFarbe;
    QPlainTextEdit* Memo1;
    QPushButton* btnSpeichern;
    QPushButton* btnAbbrechen;

    int modus() const { return m_modus; }
    int kategorieId() const { return m_id; }
    int farbe() const { return m_farbe; }

    void baueBaum();
    void tvKatClick();
    void waehleNeu();
    void btnFarbeClick();
    void btnSpeichernClick();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeigeModus(int modus);
    void setzeFarbe(int farbe);
    int m_modus = 0;
    int m_id = 0;
    int m_farbe = 16777215;
    // The category as the fields showed it: "Speichern" writes what changed since.
    std::optional<TKategorie> m_gezeigt;
};
