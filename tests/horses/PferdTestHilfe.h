#pragma once
// Small helpers of the horse and stable tests: day numbers, the first value
// of a query as text, a named widget of a window, and answering the next
// modal dialog.
#include "TestDemoDb.h"
#include "TestMaus.h"
#include "uBefehlsLeiste.h"
#include "uDialogDienst.h"
#include "uStammFenster.h"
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

// The ways and answers every record window is tried with.
inline void verlassenFaelle()
{
    QTest::addColumn<QString>("weg");
    QTest::addColumn<int>("antwort");
    QTest::newRow("Esc, Ja") << "Esc" << int(TAntwort::Ja);
    QTest::newRow("Gesamt, Nein") << "Gesamt" << int(TAntwort::Nein);
    QTest::newRow("Pfeil, Abbrechen") << "Pfeil" << int(TAntwort::Abbrechen);
    QTest::newRow("Pfeil, Ja") << "Pfeil" << int(TAntwort::Ja);
    QTest::newRow("Schliessen, Abbrechen") << "Schliessen" << int(TAntwort::Abbrechen);
    QTest::newRow("Schliessen, Nein") << "Schliessen" << int(TAntwort::Nein);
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
