#pragma once
// TfrmMitarbeiterAusfall, "Mitarbeiter Zeiten": one month as a grid, a row
// per staff member and a column per day. Weekends and the working date are
// tinted, absences show in the colour of their type, and a day's cell holds
// the number of the staff member's order on that day. Dragging across the
// days of a row (or a double click on an empty day) asks for the type and
// enters the absence; a right click on an absence removes it after a
// question; a double click on a day with an order lists that day's orders.
#include "mitarbeiterZeitenU.h"
#include "uArbeitsfenster.h"
#include "uFensterAbbau.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QToolButton;
class QPushButton;

// The question "… als Termin für … speichern?" with the six types.
class TfrmMitarbeiterAusfallFrage : public TDialogFenster {
    Q_OBJECT
public:
    TfrmMitarbeiterAusfallFrage(const QString& frage, QWidget* parent = nullptr);
    int nAusfallTyp = 255;  // the chosen type, 255 none
    QRadioButton* typ(int nummer) const { return m_typen[std::size_t(nummer - 1)]; }
    QPushButton* btnJa = nullptr;

private:
    std::array<QRadioButton*, nAusfallTypen> m_typen{};
};

class TfrmMitarbeiterAusfall : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterMitarbeiterZeiten;
    explicit TfrmMitarbeiterAusfall(QWidget* parent = nullptr);

    QComboBox* cmbMonat = nullptr;
    QComboBox* cmbJahr = nullptr;
    QToolButton* btnLinks = nullptr;
    QToolButton* btnRechts = nullptr;
    QTableWidget* grdMit = nullptr;
    QPushButton* btnDrucken = nullptr;
    QPushButton* btnSchliessen = nullptr;

    int nAusfallMonat = 0;
    int nAusfallJahr = 0;

    // Builds the month (also for tests).
    void zeigeMonat(int jahr, int monat);
    void blaettere(int richtung);
    // Marks the days vonSpalte … bisSpalte of the row and asks for the type.
    void speichereBereich(int zeile, int vonSpalte, int bisSpalte);
    // Removes the absences covering the cell (after a question).
    void entferneAusfall(int zeile, int spalte);
    // The orders of the cell's staff member and day.
    void zeigeInfo(int zeile, int spalte);
    const TAusfallMonat& monat() const { return m_monat; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void faerbeZelle(int zeile, int spalte);
    // The width of a day with its bold heading "31." whole.
    int tagMindestbreite() const;
    // The days share the grid's width (at least their heading's).
    void setzeSpaltenbreiten();
    TAusfallMonat m_monat;
    int m_ziehZeile = -1;
    int m_ziehVon = -1;
    int m_ziehBis = -1;
    bool m_ziehen = false;
    int m_ersterJahr = 1998;
};

extern QPointer<TfrmMitarbeiterAusfall> frmMitarbeiterAusfall;
