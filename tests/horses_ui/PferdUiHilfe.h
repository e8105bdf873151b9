#pragma once
// Helpers of the horse and stable window tests (and of the other record
// windows): a named widget of a window, a click on the command bar, leaving
// a record, and answering the next modal dialog.
#include "../horses/PferdTestHilfe.h"
#include "TestMaus.h"
#include "uBefehlsLeiste.h"
#include "uDialogDienst.h"
#include "uStammFenster.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

template <class T>
T* kind(QWidget* fenster, const char* name)
{
    T* widget = fenster->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
}

// A click on an enabled entry of a window's command bar, as the user
// clicks it: the pointer moves onto it first.
inline void klickeBefehl(TBefehlsLeiste* leiste, int ebene, int id)
{
    QVERIFY(leiste->istAktiv(ebene, id));
    leiste->grab();  // lays the entries out
    const QPoint punkt = leiste->mitte(ebene, id);
    bewegeMaus(leiste, punkt);
    QTest::mouseClick(leiste, Qt::LeftButton, {}, punkt);
}

// Leaves the record the detail shows the way a user does: "Esc", "Gesamt"
// (the bar's first entry), "Pfeil" (the next record) or "Schliessen".
inline void verlasseDatensatz(TStammFenster* fenster, QWidget* feld, const QString& weg)
{
    if (weg == QLatin1String("Esc"))
        QTest::keyClick(feld, Qt::Key_Escape);
    else if (weg == QLatin1String("Gesamt"))
        klickeBefehl(fenster->befehle(), 0, TStammFenster::mDetail);
    else if (weg == QLatin1String("Pfeil"))
        klickeBefehl(fenster->befehle(), 0, TStammFenster::mVor);
    else
        fenster->schliesseFenster();
}

// Runs the function on the next modal dialog of that class once it shows.
template <class TDialog>
void beiDialog(std::function<void(TDialog*)> aktion)
{
    QTimer::singleShot(0, [aktion] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TDialog*>(w); d && d->isVisible()) {
                aktion(d);
                return;
            }
        QFAIL("no dialog");
    });
}
