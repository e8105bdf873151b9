#pragma once
// Finding the controls of a window or dialog by their objectName, and the
// modal dialog that is up.
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QTimer>

// The child of that name and type; fails the running test when it is missing.
template <class T>
T* kindMitName(const QObject* eltern, const char* name)
{
    T* widget = eltern->findChild<T*>(QLatin1String(name));
    [&] { QVERIFY2(widget, name); }();
    return widget;
}

// Runs `tun` on the modal dialog of type T once it is up (it runs its own
// event loop), however many events come before it.
template <class T, class Tun>
void beimModalenDialog(Tun tun)
{
    auto* warte = new QTimer;
    warte->setInterval(5);
    QObject::connect(warte, &QTimer::timeout, [warte, tun] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) return;
        warte->stop();
        warte->deleteLater();
        tun(dialog);
    });
    warte->start();
}
