#pragma once
// A window follows the stored data (folgeDaten), but never while a modal
// dialog is open: a handler of the window may be waiting in that dialog
// with rows of its lists in hand, which a refill would delete under it.
// The refresh then runs once the dialog is closed.
#include <QStringList>

#include <functional>

class QObject;

void folgeDatenImFenster(QObject* fenster, const QStringList& tabellen, std::function<void()> aktualisiere);
