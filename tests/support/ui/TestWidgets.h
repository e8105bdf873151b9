#pragma once
// Finding the controls of a window or dialog by their objectName, bringing
// one to the front and typing into a field, and the modal dialog that is up.
#include <QApplication>
#include <QLineEdit>
#include <QObject>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// The child of that name and type; fails the running test when it is missing.
template <class T>
T* kindMitName(const QObject* eltern, const char* name)
{
    T* widget = eltern->findChild<T*>(QLatin1String(name));
    [&] { QVERIFY2(widget, name); }();
    return widget;
}

// The pages and tabs that hold the widget brought to the front.
inline void holeNachVorn(QWidget* w)
{
    for (QWidget* kind = w, *eltern = w->parentWidget(); eltern; kind = eltern, eltern = eltern->parentWidget()) {
        auto* stapel = qobject_cast<QStackedWidget*>(eltern);
        if (!stapel || stapel->indexOf(kind) < 0)
            continue;
        if (auto* reiter = qobject_cast<QTabWidget*>(stapel->parentWidget()))
            reiter->setCurrentWidget(kind);
        else
            stapel->setCurrentWidget(kind);
    }
}

// Types `text` over what the field holds, with the focus in it as the user
// has it (its window must be active), and with `verlassen` then leaves it
// by Tab. False when the focus did not go in, or not out again.
inline bool tippeUeber(QLineEdit* feld, const QString& text, bool verlassen)
{
    feld->setFocus();
    if (!feld->hasFocus()) return false;
    feld->selectAll();
    QTest::keyClicks(feld, text);
    if (verlassen) QTest::keyClick(feld, Qt::Key_Tab);
    return !verlassen || !feld->hasFocus();
}
// The wait of beimModalenDialog. It belongs to the application and ends
// once it has run its dialog's handler, or when disarmed: a test that
// expects no dialog disarms it, so that it neither polls on nor seizes a
// dialog of a later test. Letting the handle go leaves the wait armed.
class TDialogWarte {
public:
    explicit TDialogWarte(QTimer* warte) : m_warte(warte) {}
    // Ends the wait, unless it ran its handler already.
    void entwaffne()
    {
        if (!m_warte) return;
        m_warte->stop();
        m_warte->deleteLater();
    }
    // Whether it still waits for its dialog.
    bool wartet() const { return m_warte && m_warte->isActive(); }

private:
    QPointer<QTimer> m_warte;
};

// Runs `tun` on the modal dialog of type T once it is up (it runs its own
// event loop), however many events come before it. With a name, only on the
// dialog of that objectName: the modal dialogs before it are left to others.
// T may be QDialog or QWidget where any dialog will do.
template <class T, class Tun>
TDialogWarte beimModalenDialog(const char* name, Tun tun)
{
    auto* warte = new QTimer(QCoreApplication::instance());
    warte->setInterval(5);
    QObject::connect(warte, &QTimer::timeout, warte, [warte, name, tun] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || (name && dialog->objectName() != QLatin1String(name))) return;
        warte->stop();
        warte->deleteLater();
        tun(dialog);
    });
    warte->start();
    return TDialogWarte(warte);
}
template <class T, class Tun>
TDialogWarte beimModalenDialog(Tun tun)
{
    return beimModalenDialog<T>(nullptr, tun);
}

// While the returned watcher runs, shows every modal dialog to `sieh` as soon
// as it is up and closes it; stopping or destroying the watcher ends that.
inline std::unique_ptr<QTimer> schliesseJedenModalenDialog(std::function<void(QWidget*)> sieh)
{
    auto waechter = std::make_unique<QTimer>();
    waechter->setInterval(5);
    QObject::connect(waechter.get(), &QTimer::timeout, waechter.get(), [sieh = std::move(sieh)] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && dialog->isVisible()) {
            sieh(dialog);
            dialog->close();
        }
    });
    waechter->start();
    return waechter;
}
