#pragma once
// Pointer moves delivered straight to a widget, without moving the screen
// pointer, so hover tests do not depend on the window system.
#include <QPoint>

class QWidget;

void bewegeMaus(QWidget* ziel, QPoint punkt, bool knopfGehalten = false);
void dreheRad(QWidget* ziel, QPoint punkt, int schritte);
