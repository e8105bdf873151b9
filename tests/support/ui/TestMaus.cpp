/*
 * Builds mouse-move and wheel events at a widget point and hands them straight to the widget with
 * QApplication::sendEvent.
 */
#include "TestMaus.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

void bewegeMaus(QWidget* ziel, QPoint punkt, bool knopfGehalten)
{
    const Qt::MouseButtons knoepfe = knopfGehalten ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent ereignis(QEvent::MouseMove, punkt, ziel->mapToGlobal(punkt), Qt::NoButton, knoepfe, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ereignis);
}

void dreheRad(QWidget* ziel, QPoint punkt, int schritte)
{
    // Each step is 120 units of vertical angle delta, one notch of a standard wheel.
    QWheelEvent ereignis(punkt, ziel->mapToGlobal(punkt), QPoint(), QPoint(0, schritte * 120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ziel, &ereignis);
}
