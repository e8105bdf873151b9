#include "uRegistrierung.h"

#include "uAuftragsRegistrierung.h"
#include "uEinstellungenFenster.h"
#include "uFensterRegister.h"
#include "uFinanzRegistrierung.h"
#include "uHauptfenster.h"
#include "uHauptmenue.h"
#include "ufrmAuftragNeu.h"
#include "uPferdeFenster.h"
#include "uPlanerRegistrierung.h"
#include "uShellFenster.h"
#include "ufrmBesitzer.h"
#include "ufrmDrucken.h"
#include "ufrmKennwort.h"

#include <QApplication>

// Each subsystem's window library offers one function that registers its
// windows, commands and counters (e.g. registriereAdressFenster() in
// src/addresses/ui); its call is added here when the subsystem's windows
// land. Menu items whose window is not registered stay disabled.
void registriereSubsysteme()
{
    registriereHauptfensterZaehler();
    registriereShellFenster();
    registriereEinstellungsFenster();
    registriereFensterBefehle();
    registriereAdressenFenster();
    registriereDruckDialog();
    registrierePferdeFenster();
    registriereAuftragsFenster();
    registriereAuftragNeu();
    registrierePlanerFenster();
    registriereFinanzFenster();
    registriereBefehl(QStringLiteral("mnuBenutzer"), TModul::Frei, [] {
        TfrmKennwort dialog(QApplication::activeWindow());
        dialog.exec();
    });
}
