/*
 * Blocks user input across the whole application while one guard object lives, shows the wait
 * cursor and drives a progress bar. The constructor installs the guard as an application event
 * filter, and melde sets the bar and runs pending events only when the shown hundredth changes.
 * The destructor drains events while still filtering, then restores the cursor and removes the
 * filter.
 */
#include "uFortschrittsLauf.h"

#include <QApplication>
#include <QEvent>
#include <QProgressBar>
#include <QWidget>
#include <QWindow>

namespace {

// What a user does with mouse, keys, touch or pen, and drops.
bool istEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

}  // namespace

TFortschrittsLauf::TFortschrittsLauf(QWidget* fenster, QProgressBar* balken)
    : m_fenster(fenster), m_balken(balken)
{
    // On the application object the filter sees events for every object, so no window escapes the
    // block.
    QCoreApplication::instance()->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Range 0..1 at value 0 shows an empty bar until the first melde sets the real range.
    m_balken->setRange(0, 1);
    m_balken->setValue(0);
    QCoreApplication::processEvents();
}

TFortschrittsLauf::~TFortschrittsLauf()
{
    // Still filtered: what was clicked or typed during the run is dropped here.
    QCoreApplication::processEvents();
    QApplication::restoreOverrideCursor();
    QCoreApplication::instance()->removeEventFilter(this);
}

void TFortschrittsLauf::melde(int schritt, int letzter)
{
    if (!m_balken)
        return;
    // At least 1, so the division below never divides by zero.
    letzter = qMax(letzter, 1);
    if (m_balken->maximum() != letzter)
        m_balken->setRange(0, letzter);
    schritt = qBound(0, schritt, letzter);
    m_balken->setValue(schritt);
    // Widened so schritt*100 cannot overflow: 2500 of 10000 gives 25, and steps 2500..2599 run the
    // events only once.
    const int hundertstel = int(qint64(schritt) * 100 / letzter);
    if (hundertstel != m_gezeigt) {
        m_gezeigt = hundertstel;
        QCoreApplication::processEvents();
    }
}

TFortschritt TFortschrittsLauf::rueckmeldung()
{
    return [this](int schritt, int letzter) { melde(schritt, letzter); };
}

bool TFortschrittsLauf::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (istEingabe(ereignis->type()))
        return true;
    // A close aimed at the window or its native handle is refused and dropped, so the window stays
    // open.
    if (ereignis->type() == QEvent::Close && m_fenster &&
        (ziel == m_fenster.data() || ziel == m_fenster->windowHandle())) {
        ereignis->ignore();
        return true;
    }
    return false;
}
