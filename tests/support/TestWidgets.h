#pragma once
// Finding the controls of a window or dialog by their objectName.
#include <QObject>
#include <QTest>

// The child of that name and type; fails the running test when it is missing.
template <class T>
T* kindMitName(const QObject* eltern, const char* name)
{
    T* widget = eltern->findChild<T*>(QLatin1String(name));
    [&] { QVERIFY2(widget, name); }();
    return widget;
}
