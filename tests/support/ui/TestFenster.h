#pragma once
// The common frame of the tests that drive a work window: a temporary
// folder with an empty main ini, the tab hooks recorded, scripted dialogs,
// every right and the program folder of the build; afterwards the registry
// emptied, the database closed and the tab hooks reset. A test class derives
// from TFensterTest, calls richteFensterEin() in its init() and, after
// closing its windows, raeumeFensterAuf() in its cleanup().
#include "../../controls/ControlsTestHilfe.h"
#include "TestDialoge.h"
#include "uArbeitsfenster.h"
#include "uDatensatzFenster.h"
#include "uFensterRegister.h"

#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the registered command and, once its modal dialog of type TDialog is
// up, `fuelle` on it; a dialog `fuelle` left open is closed. Fails the
// running test when the command fails or its dialog does not come up.
template <class TDialog>
void imDialog(const QString& befehl, std::function<void(TDialog*)> fuelle)
{
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        gesehen = true;
        fuelle(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    QVERIFY(fuehreBefehlAus(befehl));
    QVERIFY(gesehen);
}

// The window of that caption opened as the registry opens it
// (oeffneArbeitsfenster), in the size given and shown; none where it did not
// open.
template <class T>
T* oeffneRegistriertGezeigt(const QString& titel, int breite, int hoehe)
{
    auto* f = qobject_cast<T*>(oeffneArbeitsfenster(titel));
    if (f) {
        f->resize(breite, hoehe);
        f->show();
    }
    return f;
}

class TVL_Menu;

// The centre of entry `index` of a menu's level (0 the first, 1 the second),
// laid across a window or down its side.
QPoint seitenMenuePunkt(const TVL_Menu* menu, int ebene, int index);
// Clicks that entry as the user does, the mouse moved there first.
void klickeSeitenMenue(TVL_Menu* menu, int ebene, int index);

class TFensterTest : public QObject {
    Q_OBJECT

protected:
    void richteFensterEin();
    void raeumeFensterAuf();

    // The window opened as the registry opens it, in the size given, shown.
    template <class T>
    T* oeffneGezeigt(QPointer<T>& fenster, int breite = 1000, int hoehe = 600)
    {
        T* f = oeffneArbeitsfenster(fenster);
        f->resize(breite, hoehe);
        f->show();
        return f;
    }

    QTemporaryDir m_ordner;
    TTabProtokoll m_tabs;
    TTestDialoge* m_dialoge = nullptr;
};

// A window of another subsystem as far as a record window asks it for the
// rows of one record: the contexts it was asked for.
class TKontextProbe : public QWidget, public TDatensatzFenster {
    Q_OBJECT
public:
    using QWidget::QWidget;
    bool zeigeKontext(const QString& kontext) override
    {
        kontexte << kontext;
        return true;
    }
    QStringList kontexte;
};
