#pragma once
// The record windows of every subsystem on a copy of the demo database, for
// the tests that drive them side by side: the copy opened in the folder
// with a fresh main ini, the settings loaded, scripted dialogs, no
// automatic postcode or bank code; afterwards the window dropped with its
// changes and the database closed.
#include "AuftragFensterTestHilfe.h"
#include "TestDateien.h"
#include "TestDemoDb.h"
#include "TestDialoge.h"
#include "TestOrdner.h"
#include "uDB.h"
#include "uFormMasterDetail.h"
#include "uGlobal.h"
#include "uSettings.h"

#include <QTemporaryDir>

inline TTestDialoge* bereiteDemoFensterVor(const QTemporaryDir& ordner)
{
    DBase = oeffneDemoKopie(ordner.path());
    sIniDatei = ordner.filePath(QStringLiteral("tarnisel.ini"));
    schreibeDatei(sIniDatei, {});
    TTestDialoge* dialoge = &installiereTestDialoge();
    ladeSettings(*DBase);
    nIdBasis = 0;
    PLZAuto = BLZAuto = 0;
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sBenutzer = QStringLiteral("quosk");
    return dialoge;
}

// The same frame for windows of every subsystem side by side, the orders
// window's included: its working date in June 2025 and the lookup caches
// loaded (bereiteAuftragsTestVor); afterwards schliesseAuftragsTest.
inline TTestDialoge* bereiteDemoAuftragsFensterVor(const QTemporaryDir& ordner)
{
    bereiteAuftragsTestVor(ordner);
    TTestDialoge* dialoge = &installiereTestDialoge();
    sProgPfad = testBinOrdner() + QStringLiteral("/");
    sBenutzer = QStringLiteral("quosk");
    nIdBasis = 0;
    PLZAuto = BLZAuto = 0;
    return dialoge;
}

inline void schliesseDemoFenster(TFormMasterDetail* fenster)
{
    if (fenster) {
        fenster->verwirfAenderungen();
        delete fenster;
    }
    DBase.reset();
}
