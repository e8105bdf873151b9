#pragma once
// Small helpers of the horse and stable tests: day numbers, the first value
// of a query as text, a named widget of a window, and answering the next
// modal dialog.
#include "TestDemoDb.h"
#include "uDB.h"
#include "uSchema.h"
#include "uFormat.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

inline double tag(int jahr, int monat, int tagImMonat, int stunde = 0)
{
    return tagesnummerAusDatumZeit(QDateTime(QDate(jahr, monat, tagImMonat), QTime(stunde, 0)));
}

// The first column of the query's first row; "<keine>" without a row.
inline QString feld(const QString& sql)
{
    const auto t = DBase->oeffneAbfrage(sql);
    return t->istEnde() ? QStringLiteral("<keine>") : t->feldAlsText(t->spaltenName(0));
}

// DBase on a fresh empty company database holding the rows of the script.
inline void oeffneFirmaMit(const QString& ordner, const QString& skript)
{
    DBase = oeffneLeereFirmenKopie(ordner);
    DBase->fuehreSkriptAus(skript);
    aktualisiereTabellenOffsets(*DBase);
}

template <class T>
T* kind(QWidget* fenster, const char* name)
{
    T* widget = fenster->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("missing widget %s", name);
    return widget;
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
