#pragma once
// Shared set-up of the orders-window tests: a data folder with its main ini,
// DBase on a copy of the demo database with its settings, lookup caches and
// names loaded, the working date in June 2025 (the demo's last month), and
// the orders window opened and closed. The second currency's fields are
// hidden as in the default settings; ctest runs each test once more with
// them shown (TARNISEL_TEST_2TEWAEHRUNG=0).
#include "../controls/ControlsTestHilfe.h"
#include "TestDialoge.h"
#include "auftragListeU.h"
#include "uDB_Puffer.h"
#include "uDatum.h"
#include "uFormat.h"
#include "uSettings.h"
#include "uUhr.h"
#include "ufrmAuftrag.h"
#include "ufrmAuftragPosten.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

inline void bereiteAuftragsTestVor(const QTemporaryDir& ordner)
{
    neueHauptIni(ordner);
    oeffneDemoKopie(ordner);
    ladeSettings(*DBase);
    puffer_Zahlungsarten(*DBase);
    ladeTagUndMonatsnamen();
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(QDate(2025, 6, 15)));
    setzeTestUhr(QDateTime(QDate(2025, 6, 15), QTime(10, 0)));
    TfrmAuftrag::listenStand().kontext.clear();
    TfrmAuftrag::listenStand().auftragId = 0;
    bool gesetzt = false;
    ZweiteWaehrung = qEnvironmentVariableIntValue("TARNISEL_TEST_2TEWAEHRUNG", &gesetzt);
    if (!gesetzt)
        ZweiteWaehrung = 1;
    bNotizPlainText = false;
    // A double click in a catalogue list takes the row into the order (the
    // setting's other value opens the catalogue window, tested on its own).
    Doppelklick = 1;
    sSpracheKurz = QStringLiteral("de");
}

inline void schliesseAuftragsTest()
{
    if (frmAuftrag)
        delete frmAuftrag.data();
    setzeTestUhr({});
    DBase.reset();
}

// The amount field of the order's currency: the one the detail fills.
inline QLineEdit* betragsFeld(const TfrmAuftrag* f)
{
    return f->detail()->rbEuro->isChecked() ? f->detail()->editKostenEuro : f->detail()->editKosten;
}

template <class T>
T* kindVon(QWidget* eltern, const QString& name)
{
    T* widget = eltern->findChild<T*>(name);
    if (!widget)
        qWarning("missing child %s", qPrintable(name));
    return widget;
}
