#pragma once
// The shoeing-periods window "Einstellungen [3] - Beschlagszeiträume": the
// stored periods with their dates in the working year; "Neu" and a double
// click open the entry fields, "Speichern" checks the dates and stores the
// period at once (einstellungenZeitKatU.h), "Abbrechen" leaves the fields.
#include "einstellungenZeitKatU.h"
#include "uFensterAbbau.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmEinstellungen3 : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmEinstellungen3(QWidget* parent = nullptr);

    QTreeWidget* lstvZeitraeume;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* editVon;
    QLineEdit* editBis;
    QLineEdit* editBemerkung;
    QPushButton* btnNeu;
    QPushButton* btnSpeichern;
    QPushButton* btnAbbrechen;
    QPushButton* btnHilfe;

    void btnNeuClick();
    void lstvZeitraeumeDblClick();
    void btnSpeichernClick();
    void btnAbbrechenClick();

    // Esc leaves the entry fields first ("Abbrechen" is the cancel button),
    // and closes the window from the list.
    void reject() override;

private:
    void ladeZeitraeumeInListe();
    void wechsleZustand();
    void leereFelder();
    int m_bearbeiteteId = 0;
    // The period as the fields showed it: "Speichern" writes what changed since.
    std::optional<TZeitraumFelder> m_gezeigt;
};
