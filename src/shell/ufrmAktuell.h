#pragma once
// The current-day view: one day at a glance. The day's appointments in the
// calendar column; beside them the customers' birthdays, the open-invoice
// summary and the tasks (ticked off here, edited in the planner); buttons
// that start new records. "<", ">" and "Gehe zu" move the day; the links in
// the cells open the customer, horse, order, cash entry or open items.
#include "uArbeitsfenster.h"

#include <QPointer>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableWidget;
class THtmlDelegate;
struct aTerminList;
struct TAufgabenZeile;

class TfrmAktuell : public TArbeitsfenster {
    Q_OBJECT
public:
    static constexpr const char* sTabWort = kFensterAktuell;
    explicit TfrmAktuell(QWidget* parent = nullptr);
    ~TfrmAktuell() override;  // out of line: aTerminList is complete only there

    // Fills everything for dtAktuellDatum; an error reading it is shown in
    // the error box, and what was filled stays.
    void aktualisiere();
    // Follows a link of the cells ("kunde;17" …); links of other kinds do
    // nothing.
    void folgeLink(const QString& anker);

protected:
    void speichereEinstellungen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    QWidget* baueKopf();
    QWidget* baueAktionen();
    QTableWidget* baueGitter(const char* name, int spalten, const QString& kopf);
    void fillTerminGrid();
    // The calendar's cells of the rows up to this one.
    void fuelleKalenderBis(int zeile);
    void fuelleKalenderImBlick();
    void zeigeSonderTage();
    // Everything for dtAktuellDatum; beimOeffnen: the first filling, which
    // writes the debug window's trace line of each step.
    void fuelle(bool beimOeffnen);
    // beimOeffnen: with the trace lines of the first filling.
    void fuelleAufgabenSpalte(bool beimOeffnen = false);
    void zeigeAufgabenZeilen(const QList<TAufgabenZeile>& zeilen);
    void aufgabeGeaendert(int zeile, int spalte);
    // After a refused save: the row's box as the database holds the task.
    void zeigeGespeichertenStand(int zeile, int aufgabeId);
    void verbindeBildlauf();
    void richteBildlaufEin();
    // Each row as high as its text wrapped at its column's width.
    void planeZeilenhoehen();
    void passeZeilenhoehenAn();
    void messeZeilenImBlick();
    int mindestHoehe(const QTableWidget* gitter) const;

    QLabel* m_lblTag = nullptr;
    QLabel* m_lblFeiertag = nullptr;
    QCheckBox* m_chkVerbergen = nullptr;
    QTableWidget* m_grdKalender = nullptr;
    QTableWidget* m_grdAufgaben = nullptr;
    QScrollBar* m_bildlauf = nullptr;
    bool m_fuellen = false;
    bool m_bildlaufLaeuft = false;
    bool m_zeilenhoehenGeplant = false;
    // The day's appointments; the calendar's cells are built for the rows
    // from the top as they are measured, the first m_kalenderGefuellt so far.
    std::vector<aTerminList> m_termine;
    int m_kalenderGefuellt = 0;
    // Per column (calendar, tasks): the rows from the top measured so far.
    std::array<int, 2> m_gemessen{0, 0};
    bool m_misst = false;
};

extern QPointer<TfrmAktuell> frmAktuell;
