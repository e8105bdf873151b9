#pragma once
// The statistics window: one chart at a time over the company database,
// chosen in the type box and restricted to one year or all years, drawn as
// bars or as a line, printed at once on the default printer or copied to
// the clipboard. The figures come from statistikU; the window shows them.
//
// Openers set the presets nStatistikTyp and nStatistikJahr (statistikU.h)
// and open the window through the registry; an open window only comes to
// the front, the presets then count at its next creation.
#include "statistikU.h"
#include "uArbeitsfenster.h"

#include <QPointer>

class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class TfrmStatistik : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterStatistik;
    explicit TfrmStatistik(QWidget* parent = nullptr);

    // The statistic of the type box for the year box, drawn in the style of
    // the display box.
    void zeigeStatistik();
    // The year box one entry back (towards "* Alle *") or forward, never
    // past either end; then shown again.
    void blaettereJahr(int schritt);
    // Prints the chart on the default printer, one page; false when there is
    // none (the user is told) or the printer refused.
    bool druckeDiagramm();
    // Puts the chart as a picture on the clipboard.
    void kopiereDiagramm();

    // The year of the year box; 0 for "* Alle *".
    int gewaehltesJahr() const;
    const TStatistikTabelle& tabelle() const { return m_tabelle; }

    QComboBox* cmbStat = nullptr;
    QComboBox* cmbJahr = nullptr;
    QWidget* UpDown1 = nullptr;
    QComboBox* cmbAnzeige = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnClipboard = nullptr;
    QChartView* AABsoftGraph1 = nullptr;

private:
    void typOderJahrGeaendert();
    void zeichne();
    bool istLinie() const;

    QLabel* m_lblAnzeige = nullptr;
    TStatistikTabelle m_tabelle;
};

extern QPointer<TfrmStatistik> frmStatistik;

// The window "Statistik" (billing right), the four menu items with their
// presets and the command "Statistik" that other windows run with the
// context "<type>;<year>" (year 0: all years).
void registriereStatistik();
