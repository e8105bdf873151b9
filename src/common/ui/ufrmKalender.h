#pragma once
// The date picker: a small modal dialog with a month calendar (holidays
// marked), a month strip, year buttons, ISO week numbers beside the weeks and
// a button for the working date. The arrow keys choose the month in the
// strip and the day in the calendar; Tab or Down below the strip reach the days.
#include "uFensterAbbau.h"
#include "uKalenderAuswahl.h"

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTableWidget;

class TfrmKalender : public TDialogFenster {
    Q_OBJECT
public:
    explicit TfrmKalender(const QString& startText, QWidget* parent = nullptr);

    // The chosen date in the short date format, or the start text when the
    // picker was closed without a choice.
    QString datumText() const { return m_auswahl.datumText(); }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void baueOberflaeche();
    // Holidays of the year stand out, with their name as tool tip.
    void markiereFeiertage(int jahr);
    void zeigeAuswahl();
    void uebernimm();

    void SpeedButton1Click() { blaettere(-1); }
    void SpeedButton2Click() { blaettere(1); }
    void SpeedButton3Click() { blaettere(-10); }
    void SpeedButton4Click() { blaettere(10); }
    void blaettere(int jahre);
    void grdMonthClick(int zeile, int spalte);
    void Calendar1Change();
    void btnHeuteClick();

    TKalenderAuswahl m_auswahl;
    QLabel* m_lblJahr = nullptr;
    QLabel* m_Label1 = nullptr;
    QTableWidget* m_grdMonth = nullptr;
    QTableWidget* m_grdKW = nullptr;
    QCalendarWidget* m_Calendar1 = nullptr;
    QPushButton* m_btnHeute = nullptr;
    int m_feiertagsJahr = 0;
};

// Opens the picker modally on the start date text and returns the chosen
// date text (the start text when the user closes it without a choice).
QString waehleDatum(const QString& startText, QWidget* parent = nullptr);
