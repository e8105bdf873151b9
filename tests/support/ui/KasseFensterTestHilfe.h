#pragma once
// The frame of the cash-book window's tests: a copy of the demo database
// with its settings and the working date of 30 June 2025, scripted dialogs,
// and the print requests recorded instead of printed. A test class derives
// from TKasseFensterTest and adds its test slots.
#include "uDruckAnfrage.h"
#include "ufrmKasse.h"

#include <QObject>
#include <QTemporaryDir>

class TDBase;

class TKasseFensterTest : public QObject {
    Q_OBJECT

protected:
    TDBase& db();
    // The window opened as the registry opens it, sized and shown.
    TfrmKasse* oeffne();

    QTemporaryDir m_ordner;
    TDruckAnfrage m_anfrage;  // the last print request
    int m_drucke = 0;

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
};
