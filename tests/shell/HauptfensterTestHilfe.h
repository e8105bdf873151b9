#pragma once
// Set-up shared by the tests of the main window and its menu: a fresh data
// folder beside the built program (its demo database copied anew), the clock
// at 9 o'clock of the given day, that day as the working date, every
// subsystem registered, printers taken as usable and the scripted dialogs.
#include "TestDialoge.h"
#include "TestOrdner.h"
#include "loginU.h"
#include "uDatum.h"
#include "uFensterRegister.h"
#include "uFormat.h"
#include "uGlobal.h"
#include "uIni.h"
#include "uMainForm.h"
#include "uMandant.h"
#include "uOrdner.h"
#include "uRechte.h"
#include "uRegistrierung.h"
#include "uUhr.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>

inline void bereiteHauptfensterTestVor(const QTemporaryDir& daten, const QDate& tag)
{
    setzeOrdner(daten.path(), testBinOrdner());
    setzeSprachabhaengigeNamen();
    QFile::remove(sIniDatei);
    {
        // The VAT-rate dialog asks at every start until it was closed once;
        // the tests that want it remove the key.
        TIniDatei ini(sIniDatei);
        ini.schreibeInt(QStringLiteral("Allgemein"), QStringLiteral("zeige_fenster_mwst"), 2);
        ini.speichere();
    }
    // Every test starts from a fresh copy of the demo.
    QFile::remove(daten.filePath(QStringLiteral("tarnisel_demo.db3")));
    QFile::remove(daten.filePath(QStringLiteral("tarnisel_demo.sql")));
    sBenutzer = QStringLiteral("quosk");
    setzeTestUhr(QDateTime(tag, QTime(9, 0)));
    tdArbeitsdatum = tDatumAus(tagesnummerAusDatum(heute()));
    ladeTagUndMonatsnamen();
    bStartAbbruch = false;
    autoaktuell = false;
    nRechte = 0xFFFF;
    Mandant = TMandant();
    leereRegister();
    registriereSubsysteme();
    TMainForm::setzeDruckerPruefung([] { return true; });
    installiereTestDialoge();
}

// The same, logged in as the main account on the demo database with every
// right, German, and the start's current-day view switched off.
inline void meldeHauptkontoAn(const QTemporaryDir& daten, const QDate& tag)
{
    bereiteHauptfensterTestVor(daten, tag);
    ladeStartIni();
    bereiteDatenbankPfadVor();
    QVERIFY(anmelden(sLoginDatum, sHauptkonto, QString(), {}));
    autoaktuell = false;
    nRechte = 0xFFFF;
    sSpracheKurz = QStringLiteral("de");
}
