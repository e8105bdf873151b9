#pragma once
// Finding the controls of a window or dialog by their objectName, bringing
// one to the front, typing into a field, choosing in a box's list, clicking
// a radio button, and the modal dialog that is up.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QStackedWidget>
#include <QTabWidget>
#include <QPointer>
#include <QSignalSpy>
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
// Chooses entry `eintrag` in the box's list as the user does: the list
// opened from the keyboard (a list opened by a press of the mouse would take
// a quick click as that press's release), the entry taken with Enter or
// clicked. False unless the list closed and the box reported one choice.
inline bool waehleAusDerListe(QComboBox* box, int eintrag, bool mitEnter)
{
    QSignalSpy gewaehlt(box, &QComboBox::activated);
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* liste = box->view();
    if (!QTest::qWaitFor([liste] { return liste->isVisible(); }))
        return false;
    const QModelIndex index = liste->model()->index(eintrag, box->modelColumn());
    if (mitEnter) {
        liste->setCurrentIndex(index);
        QTest::keyClick(liste, Qt::Key_Return);
    } else {
        liste->scrollTo(index);
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(index).center());
    }
    return QTest::qWaitFor([liste] { return !liste->isVisible(); }) && gewaehlt.count() == 1
           && box->currentIndex() == eintrag;
}
// A click on a radio or check button's circle or box, where a click
// chooses it (the middle of a wide button may lie beside its text). False
// unless the button reported the click.
inline bool klickeKnopf(QAbstractButton* knopf)
{
    QSignalSpy geklickt(knopf, &QAbstractButton::clicked);
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(qMin(8, knopf->width() / 2), knopf->height() / 2));
    return geklickt.count() == 1;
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
