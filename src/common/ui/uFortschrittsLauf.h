#pragma once
// A long run in the user-interface thread that shows its progress on a bar
// (an import of hundreds of thousands of records in one transaction).
//
// While the guard lives the program takes no input: clicks, keys, the wheel
// and the window's close are dropped, not kept for later, so an impatient
// second click cannot start the run once more when it ends. The pointer
// waits. melde moves the bar; each time the bar has gone on by a hundredth
// the pending events run (paint, timers), so the bar is seen moving and the
// events cost nothing beside the run. At its end the guard drops what was
// typed or clicked meanwhile, then gives the pointer back.
#include "uFortschritt.h"

#include <QObject>
#include <QPointer>

class QProgressBar;
class QWidget;

class TFortschrittsLauf : public QObject {
public:
    // fenster: the window that runs; balken: its bar, set to 0 here.
    TFortschrittsLauf(QWidget* fenster, QProgressBar* balken);
    ~TFortschrittsLauf() override;
    TFortschrittsLauf(const TFortschrittsLauf&) = delete;
    TFortschrittsLauf& operator=(const TFortschrittsLauf&) = delete;

    // Step schritt of letzter (0 .. letzter).
    void melde(int schritt, int letzter);
    // melde as the callback a logic unit reports through.
    TFortschritt rueckmeldung();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QPointer<QWidget> m_fenster;
    QPointer<QProgressBar> m_balken;
    int m_gezeigt = -1;  // the hundredth the bar showed when the events last ran
};
