#pragma once
// The frame of the customer window's tests: the window opened as the
// registry opens it on a copy of the demo database, beside the side
// databases, with every right, scripted dialogs and the links it opens
// recorded instead of shown; afterwards its changes dropped and it closed.
// A test class derives from TBesitzerFensterTest and adds its test slots.
#include "TestWidgets.h"
#include "ufrmBesitzer.h"

#include <QList>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// What the customer window needs before it opens: DBase on a copy of the
// demo database in the folder, an empty main ini there, scripted dialogs,
// automatic postcode, bank code and debtor number, the side databases,
// every right and the address windows registered alone.
void bereiteBesitzerFensterVor(const QString& ordner);

class TBesitzerFensterTest : public QObject {
    Q_OBJECT

protected:
    template <class T>
    T* kind(const char* name)
    {
        return kindMitName<T>(m_fenster.data(), name);
    }
    TListenAnsicht* liste();
    // Clicks the side menu's entry (klickeSeitenMenue).
    void klickeMenue(int ebene, int index);
    // The names in the list, top to bottom.
    QStringList namen();
    QLineEdit* feld(const char* name) { return kind<QLineEdit>(name); }
    // Leaves the control with the tab key, as the user does.
    void verlasse(QWidget* widget);

    QTemporaryDir m_ordner;
    QList<QUrl> m_geoeffnet;
    QPointer<TfrmBesitzer> m_fenster;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};
